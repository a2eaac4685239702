#pragma once

#include "client/app/game_namespace.h"
#include "client/framework/view/base_mediator.h"
#include "platform/engine/scene/scene_object.h"
#include "platform/engine/ui/controls/button.h"

namespace Game::Common {

ENUMERATION(ButtonType, Basic = 0, Toggle = 1, Open = 2, Close = 3);

/// The base of a mediator that answers the button on its own object.
class ButtonBase : public BaseMediator {
public:
    Button& GetButton() const { return Object().Get<Button>(); }

    RECORD(ButtonBase, BaseMediator);
    FIELD(ButtonType, buttonType);

protected:
    /// An override calls this.
    void OnCreate() override {
        GetButton().Clicked.Connect(UntilDestroyed(), [this] { OnButtonClicked(); });
    }

    virtual void OnButtonClicked() {}
};

} // namespace Game::Common
