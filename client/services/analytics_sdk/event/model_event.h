/*
 * Declares the flat record shared by all event kinds and the enumerations it uses. Events fill it,
 * `DeliveryClient` stores it as JSON text and reads it back for sending. One struct serves all
 * kinds, so most fields of a given record stay at their default and are omitted from the stored
 * form. Whether a type's default is a meaningful value therefore matters when a field is added.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "client/services/analytics_sdk/event/attribute_map.h"
#include "platform/core/enumeration.h"
#include "platform/core/record.h"

namespace VelkorGameAnalyticsSDK {

// Written into each converted event as `SDKVersion`.
inline constexpr std::string_view ServiceVersion = "1.0.19";

// `CustomEvent` refuses `UNDEFINED`, so 0 marks a record whose type was not set.
ENUMERATION(EventType, UNDEFINED = 0, SESSION, DEVICE_EVENT, GAME_LOG, GAME_ECONOMY, SPECIAL_EVENT, SCREEN, ERROR_EVENT,
            USER_REQUEST);
// Starts at 1 so that `START` differs from the default 0 and is stored. Records of other kinds
// hold 0 and omit the field.
ENUMERATION(SessionProgress, START = 1, UPDATE, END);
// Starts at 1 for the same reason: 0 means that the record is not about the device.
ENUMERATION(DeviceProgress, APP_INIT_EVENT = 1, APP_STARTED);
ENUMERATION(ErrorType, WARNING = 0, CRITICAL);
// `CLIENT` equals the default, so the stored form does not name it.
ENUMERATION(EventSource, CLIENT = 0, BACKEND);
/// The collector's table that an event goes to.
ENUMERATION(ParentTable, UNDEFINED = 0, SCREEN, GAMELOG, GAMEECONOMY, GAMEEVENT);

/// On the wire, none and empty are two things.
using OptionalText = std::optional<std::string>;

/// The flat record that every kind of event becomes. Its JSON is the form in which the collector gets it.
struct ModelEvent {
    // Compiled once, in its file: an event has many texts to copy and free.
    ModelEvent();
    ModelEvent(const ModelEvent& other);
    // Being `noexcept` lets a growing `std::vector` of records move them; otherwise it would copy
    // all their texts.
    ModelEvent(ModelEvent&& other) noexcept;
    ModelEvent& operator=(const ModelEvent& other);
    ModelEvent& operator=(ModelEvent&& other) noexcept;
    ~ModelEvent();

    /// Throws `JsonError`.
    static ModelEvent FromStoredForm(std::string_view text);
    /// Indented, and without the fields that hold their default.
    std::string ToStoredForm() const;

    RECORD(ModelEvent);
    // The first argument is the JSON key, which often differs from the member's name; changing it
    // also makes rows stored earlier unreadable for that field. The type is qualified because the
    // member has the same name and hides it within the struct.
    FIELD_AS("eventName", VelkorGameAnalyticsSDK::EventType, EventType);
    FIELD_AS("sessionId", OptionalText, SessionId);
    FIELD_AS("userId", OptionalText, UserId);
    // The one field that is written even when empty.
    FIELD_AS("gameData", AttributeMap, Attributes);
    FIELD_AS("version", OptionalText, Version);
    // Whole seconds since the epoch; `EventDateMS` holds the same instant in milliseconds.
    FIELD_AS("eventDate", std::int64_t, TimestampUtc);
    FIELD_AS("eventDateMS", std::int64_t, EventDateMS);
    FIELD_AS("deviceId", OptionalText, DeviceId);
    FIELD_AS("deviceProgress", VelkorGameAnalyticsSDK::DeviceProgress, DeviceProgress);
    FIELD_AS("platform", OptionalText, Platform);
    FIELD_AS("appVersion", OptionalText, AppVersion);
    FIELD_AS("deviceBrand", OptionalText, DeviceMake);
    FIELD_AS("deviceModel", OptionalText, DeviceModel);
    FIELD_AS("osVersion", OptionalText, PlatformVersion);
    FIELD_AS("language", OptionalText, PhoneLocale);
    // A balance of 0 is omitted, so it looks the same as one that was not set.
    FIELD_AS("balance", std::int64_t, Balance);
    FIELD_AS("transaction", float, Transaction);
    FIELD_AS("transactionType", OptionalText, TransactionType);
    FIELD_AS("source", OptionalText, Source);
    FIELD_AS("gameId", OptionalText, GameId);
    FIELD_AS("gameType", OptionalText, GameType);
    FIELD_AS("logType", int, LogType);
    FIELD_AS("gameResult", int, GameResult);
    FIELD_AS("screenName", OptionalText, ScreenName);
    FIELD_AS("ancientScreen", OptionalText, AncientScreen);
    FIELD_AS("sessionProgress", VelkorGameAnalyticsSDK::SessionProgress, SessionProgress);
    // Optional, unlike the timestamps below, so a session of length 0 is stored as 0 and only a
    // missing duration is omitted.
    FIELD_AS("duration", std::optional<std::int64_t>, SessionDuration);
    FIELD_AS("startTimestamp", std::int64_t, StartTimestampUtc);
    // Stays 0, and so absent, while the session has no stop time.
    FIELD_AS("stopTimestamp", std::int64_t, StopTimestampUtc);
    FIELD_AS("specialEventName", OptionalText, SpecialEventName);
    FIELD_AS("stage1", OptionalText, StageFirst);
    FIELD_AS("stage2", OptionalText, StageSecond);
    FIELD_AS("stage3", OptionalText, StageThird);
    FIELD_AS("stage4", OptionalText, StageFourth);
    FIELD_AS("errorType", VelkorGameAnalyticsSDK::ErrorType, ErrorType);
    FIELD_AS("errorMessage", OptionalText, ErrorMessage);
    FIELD_AS("errorSource", OptionalText, ErrorSource);
    FIELD_AS("idfa", OptionalText, Idfa);
    FIELD_AS("gdprDeletionStatus", bool, GdprDeletionStatus);
    FIELD_AS("gdprGetStatus", bool, GdprGetStatus);
    FIELD_AS("SDKVersion", OptionalText, SDKVersion);
    // `UNDEFINED` is omitted, so a table appears only when the event names one.
    FIELD_AS("parentTable", VelkorGameAnalyticsSDK::ParentTable, ParentTable);
    FIELD_AS("eventSource", VelkorGameAnalyticsSDK::EventSource, EventSource);
    FIELD_AS("buildNumber", int, BuildNumber);
    FIELD_AS("gameName", OptionalText, GameName);
};

} // namespace VelkorGameAnalyticsSDK
