/*
 * Finds the panel that matches the payload's reveal type, creates it inside the container and
 * hands it the objects to present.
 */
#include "client/screens/meta/reveal/object_reveal_popup_mediator.h"

#include <stdexcept>

#include "client/screens/meta/reveal/base_reveal_panel_mediator.h"
#include "platform/core/lists.h"
#include "platform/engine/scene/scene_object.h"

namespace Game::Screens {

void ObjectRevealPopupMediator::WillAppear(const SceneData& data, const Payload& param) {
    SingleSceneMediator::WillAppear(data, param);
    const auto& [type, objects] = param.As<ObjectRevealPopupParams>();

    const auto row = FindFirst(_panels, &RevealPanelModel::RevealType, type);
    // Comes before the throw, so a type without a row has its close button even when the exception
    // leaves this method.
    _spareCloseButton->SetActive(!row);
    if (!IsDefined(type)) throw std::out_of_range(fmt::format("There is no reveal type {}.", type));
    if (row) row->Panel.Instantiate(*_panelContainer).Get<BaseRevealPanelMediator>().Initialize(objects);
}

} // namespace Game::Screens
