/*
 * Answers the announcement of a shuffle by waiting for `ShuffleDelay` and then playing the sound.
 */
#include "client/board_view/shuffle/shuffle_sound.h"

#include "client/app/data/piece_variables_container.h"
#include "client/app/names/event_names.h"
#include "platform/engine/audio/audio_source.h"
#include "platform/engine/scene/scene_object.h"
#include "platform/engine/task/waits.h"

namespace Game::Gameplay {

void ShuffleSound::OnCreate() {
    Subscribe(EventNames::ShuffleResultReceived, &ShuffleSound::Play);
}

Task ShuffleSound::Play() {
    // The event is fired when the board begins to show the shuffle, so without this wait the sound
    // would come early.
    co_await Delay(Containers::PieceVariablesContainer::Instance(GetEngine()).ShuffleDelay);
    Object().Get<AudioSource>().Play();
}

} // namespace Game::Gameplay
