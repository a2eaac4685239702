#pragma once

#include "client/services/analytics_sdk/event/custom_event.h"

namespace VelkorGameAnalyticsSDK {

/// A session began, goes on or has ended. The SDK records these itself.
class SessionEvent final : public CustomEvent {
public:
    SessionEvent(Logger& log, SessionProgress progress) : CustomEvent(EventType::SESSION, log), Progress(progress) {}

    SessionProgress Progress;

private:
    void Fill(ModelEvent& record, const SessionState& session, const ClientContext& client) const override;
};

/// Describes the device. Its attributes are the hardware's, in place of any that were added.
class DeviceEvent final : public CustomEvent {
public:
    DeviceEvent(Logger& log, VelkorGameAnalyticsSDK::DeviceProgress progress)
        : CustomEvent(EventType::DEVICE_EVENT, log), DeviceProgress(progress) {}

    VelkorGameAnalyticsSDK::DeviceProgress DeviceProgress;

private:
    void Fill(ModelEvent& record, const SessionState& session, const ClientContext& client) const override;
};

/// Something that happened in one game.
class GameLogEvent final : public CustomEvent {
public:
    explicit GameLogEvent(Logger& log) : CustomEvent(EventType::GAME_LOG, log) {}

    OptionalText GameId;
    OptionalText GameType;
    int LogType = 0;
    int GameResult = 0;

private:
    void Fill(ModelEvent& record, const SessionState& session, const ClientContext& client) const override;
};

/// A change of a balance.
class EconomyEvent final : public CustomEvent {
public:
    explicit EconomyEvent(Logger& log) : CustomEvent(EventType::GAME_ECONOMY, log) {}

    std::int64_t Balance = 0;
    float Transaction = 0;
    OptionalText TransactionType;
    OptionalText Source;

private:
    void Fill(ModelEvent& record, const SessionState& session, const ClientContext& client) const override;
};

/// An event with a name and stages of the application's choosing.
class SpecialEvent final : public CustomEvent {
public:
    explicit SpecialEvent(Logger& log) : CustomEvent(EventType::SPECIAL_EVENT, log) {}

    OptionalText EventName;
    OptionalText StageFirst;
    OptionalText StageSecond;
    OptionalText StageThird;
    OptionalText StageFourth;
    VelkorGameAnalyticsSDK::ParentTable ParentTable{};

private:
    void Fill(ModelEvent& record, const SessionState& session, const ClientContext& client) const override;
};

/// A screen was opened after another.
class ScreenEvent final : public CustomEvent {
public:
    explicit ScreenEvent(Logger& log) : CustomEvent(EventType::SCREEN, log) {}

    OptionalText ScreenName;
    OptionalText AncientScreen;

private:
    void Fill(ModelEvent& record, const SessionState& session, const ClientContext& client) const override;
};

/// A failure in the application.
class ErrorEvent final : public CustomEvent {
public:
    explicit ErrorEvent(Logger& log) : CustomEvent(EventType::ERROR_EVENT, log) {}

    VelkorGameAnalyticsSDK::ErrorType ErrorType{};
    OptionalText ErrorSource;
    OptionalText ErrorMessage;

private:
    void Fill(ModelEvent& record, const SessionState& session, const ClientContext& client) const override;
};

/// The user asks for their data, or for its deletion.
class UserRequestEvent final : public CustomEvent {
public:
    explicit UserRequestEvent(Logger& log) : CustomEvent(EventType::USER_REQUEST, log) {}

    bool GdprDeletionStatus = false;
    bool GdprGetStatus = false;

private:
    void Fill(ModelEvent& record, const SessionState& session, const ClientContext& client) const override;
};

} // namespace VelkorGameAnalyticsSDK
