/*
 * Copies each event kind's own fields into the flat record. `CustomEvent` calls `Fill` last, after
 * the common fields are set, so a kind can also override those, as `DeviceEvent` does with the
 * attributes. Values left at their default later drop out of the stored JSON.
 */
#include "client/services/analytics_sdk/event/client_events.h"

#include <stdexcept>

#include "client/services/analytics_sdk/identity/client_context.h"
#include "client/services/analytics_sdk/session/session_state.h"

namespace VelkorGameAnalyticsSDK {

void SessionEvent::Fill(ModelEvent& record, const SessionState& session, const ClientContext&) const {
    // Checked before anything is written, and thrown out of the conversion to the caller. A start
    // or an update may lack a stop time.
    if (Progress == SessionProgress::END && !session.StopTime)
        throw std::invalid_argument("Session stop time can not be null");

    record.StartTimestampUtc = UnixSeconds(session.StartTime);
    record.SessionDuration = session.Duration;
    record.SessionProgress = Progress;
    // Otherwise the field keeps 0 and is left out of the stored form.
    if (session.StopTime) record.StopTimestampUtc = UnixSeconds(*session.StopTime);
}

void DeviceEvent::Fill(ModelEvent& record, const SessionState&, const ClientContext& client) const {
    const HookedPlatformInfo& device = client.PlatformInfo();
    record.DeviceProgress = DeviceProgress;
    record.DeviceModel = device.Model;
    record.PlatformVersion = device.PlatformVersion;
    record.PhoneLocale = device.Locale;

    // Clears only the record's copy; the event keeps the attributes that were added to it.
    record.Attributes = {};
    // Each hardware field becomes an attribute under its own key. `Set` is called directly, so the
    // null and name length checks of `AddJsonAttribute` do not apply.
    Platform::ForEachField(device.Hardware, [&record](Platform::FieldInfo field, const auto& value) {
        record.Attributes.Set(field.Key, Platform::ToJson(value));
    });
}

// A `LogType` or `GameResult` of 0 is left out of the stored form, while a text set to empty is
// written.
void GameLogEvent::Fill(ModelEvent& record, const SessionState&, const ClientContext&) const {
    record.GameId = GameId;
    record.GameType = GameType;
    record.LogType = LogType;
    record.GameResult = GameResult;
}

void EconomyEvent::Fill(ModelEvent& record, const SessionState&, const ClientContext&) const {
    record.Balance = Balance;
    record.Transaction = Transaction;
    record.TransactionType = TransactionType;
    record.Source = Source;
}

void SpecialEvent::Fill(ModelEvent& record, const SessionState&, const ClientContext&) const {
    // Goes out as `specialEventName`, because the key `eventName` holds the event type.
    record.SpecialEventName = EventName;
    record.StageFirst = StageFirst;
    record.StageSecond = StageSecond;
    record.StageThird = StageThird;
    record.StageFourth = StageFourth;
    record.ParentTable = ParentTable;
}

void ScreenEvent::Fill(ModelEvent& record, const SessionState&, const ClientContext&) const {
    record.ScreenName = ScreenName;
    // Unset when no screen came before, and then absent from the JSON.
    record.AncientScreen = AncientScreen;
}

void ErrorEvent::Fill(ModelEvent& record, const SessionState&, const ClientContext&) const {
    // `WARNING` is 0, the default, so only `CRITICAL` appears in the stored form.
    record.ErrorType = ErrorType;
    record.ErrorSource = ErrorSource;
    record.ErrorMessage = ErrorMessage;
}

void UserRequestEvent::Fill(ModelEvent& record, const SessionState&, const ClientContext&) const {
    // Only a flag that is true reaches the stored form.
    record.GdprDeletionStatus = GdprDeletionStatus;
    record.GdprGetStatus = GdprGetStatus;
}

} // namespace VelkorGameAnalyticsSDK
