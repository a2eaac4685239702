/*
 * Turns the arrival of each flyer into an event, so that the flyers need not know who listens.
 */
#include "client/board_view/flyers/flyer_mediators.h"

#include "client/app/audio/audio_events.h"
#include "client/app/names/event_names.h"
#include "client/board_view/boosters/booster_events.h"
#include "client/match/turns/turn_events.h"

namespace Game::Gameplay {

void ScoreVfxMediator::OnArrivedDestination(int carryingScore, bool isDestroyedByRival) {
    // The side comes from who destroyed the piece, not from whose turn it is when the point lands.
    Fire(EventNames::UpdateScore, ScoreUpdateEvent{.IsPlayerTurn = !isDestroyedByRival, .Score = carryingScore});
}

void BoosterFillerVfxMediator::OnArrivedToDestinationPosition(bool isDestroyedByRival) {
    Fire(EventNames::UpdateBoosterProgressBar, UpdateBoosterProgressBarEventData{isDestroyedByRival});
}

void ExtraMoveBallMediator::OnExtraMoveArrived() {
    Fire(EventNames::PlayAudio, Audio::AudioEvent{Audio::AudioKey::ExtraMove});
}

} // namespace Game::Gameplay
