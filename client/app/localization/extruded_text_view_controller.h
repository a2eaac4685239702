#pragma once

#include <string>
#include <string_view>

#include "client/app/game_namespace.h"
#include "client/framework/view/base_mediator.h"
#include "platform/engine/text/text_style.h"

namespace Game::Localization {

/// A title with depth: it gives the texts that are stacked below its object the same words, size and spacing.
class ExtrudedTextViewController final : public BaseMediator {
public:
    const std::string& LocalizationKey() const { return _localizationKey; }
    /// If it has a key, that takes over again when it is next enabled or the language changes.
    void UpdateText(std::string_view text);

private:
    void OnEnable() override;
    void OnDisable() override { UnsubscribeAll(); }
    void Refresh();

    RECORD(ExtrudedTextViewController, BaseMediator);
    FIELD(std::string, _localizationKey);
    FIELD(float, _size, TextStyle().Size);
    FIELD(float, _charSpace);
    FIELD(float, _lineSpace);
};

} // namespace Game::Localization
