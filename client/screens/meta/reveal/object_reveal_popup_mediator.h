#pragma once

#include <vector>

#include "client/framework/screen/single_scene_mediator.h"
#include "client/screens/meta/reveal/reveal_events.h"
#include "platform/engine/assets/template.h"

namespace Game::Screens {

/// The panel of one reveal type.
struct RevealPanelModel {
    RECORD(RevealPanelModel);
    FIELD(Screens::RevealType, RevealType);
    FIELD(Template, Panel);
};

/// The popup that celebrates what the player has just received.
class ObjectRevealPopupMediator final : public SingleSceneMediator {
    void WillAppear(const SceneData& data, const Payload& param) override;

    RECORD(ObjectRevealPopupMediator, SingleSceneMediator);
    FIELD(Handle<SceneObject>, _panelContainer);
    FIELD(std::vector<RevealPanelModel>, _panels);
    /// For a type that has no panel to bring one.
    FIELD(Handle<SceneObject>, _spareCloseButton);
};

} // namespace Game::Screens
