#pragma once

#include "client/app/game_namespace.h"
#include "client/framework/persistence/i_persistence_service.h"
#include "client/ladder/screen/ladder_track.h"
#include "platform/engine/ui/rect_transform.h"

namespace Game::Ladder {

/// The two bars along the ladder: a light one up to the player's trophies, and a dark one up to the most they ever had.
class LadderLoadingBarViewController final : public Component {
public:
    /// The light bar grows or shrinks from where the last visit left it.
    void Initialize(const LadderTrack& track, int trophy, int rank, IPersistenceService& store);

private:
    RECORD(LadderLoadingBarViewController, Component);
    FIELD(Handle<RectTransform>, _lightBar);
    FIELD(Handle<RectTransform>, _darkBar);
};

} // namespace Game::Ladder
