#pragma once

#include "client/app/game_namespace.h"
#include "platform/engine/particles/particle_emitter.h"
#include "platform/engine/tween/tween.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/rect_transform.h"

namespace Game::Screens {

/// A reel of faces that runs under a circling magnifying glass until a rival is found.
class MatchMakingEnemySearchViewController final : public Component {
public:
    /// Starts afresh if they are running.
    void StartSearchingAnimations();
    void PlayMatchFoundAnimation();
    /// Holds the reel, the glass and the radar while nothing is being looked for, and lets them go on where they were.
    void SetSearching(bool isSearching);

private:
    void OnStart() override { StartSearchingAnimations(); }

    RECORD(MatchMakingEnemySearchViewController, Component);
    FIELD(Handle<SceneObject>, _enemySearchContainer);
    FIELD(Handle<RectTransform>, _characterSheetImage);
    FIELD(Handle<RectTransform>, _magnifyingGlassImage);
    FIELD(Handle<RectTransform>, _magnifyingGlassRotatingCircleCenter);
    FIELD(Handle<Image>, _matchFoundShineImage);
    FIELD(Handle<ParticleEmitter>, _radar);

    Tween _characterSheetSequence;
    Tween _magnifyingGlassSequence;
    Tween _matchFoundSequence;
    bool _isSearching = true;
};

} // namespace Game::Screens
