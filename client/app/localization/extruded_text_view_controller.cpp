/*
 * Gives every text below the object the same style and words. Enabling, and each
 * LocalizationChanged, runs Refresh, which looks the key up and hands the word to UpdateText.
 */
#include "client/app/localization/extruded_text_view_controller.h"

#include "client/app/localization/i_localization_service.h"
#include "client/app/names/event_names.h"
#include "platform/engine/scene/scene_object.h"
#include "platform/engine/ui/text.h"

namespace Game::Localization {

void ExtrudedTextViewController::OnEnable() {
    // OnDisable unsubscribes, so a language change made while disabled is caught up with here.
    Refresh();
    Subscribe(EventNames::LocalizationChanged, &ExtrudedTextViewController::Refresh);
}

void ExtrudedTextViewController::Refresh() {
    for (Text* layer : Object().FindAllInChildren<Text>(Search::IncludeInactive)) {
        layer->SetCharacterSpacing(_charSpace);
        layer->SetLineSpacing(_lineSpace);
        layer->SetFontSize(_size);
    }
    // Without a key the words stay as they were, and just the style is applied.
    if (!_localizationKey.empty()) UpdateText(GetService<ILocalizationService>().GetWord(_localizationKey));
}

void ExtrudedTextViewController::UpdateText(std::string_view text) {
    for (Text* layer : Object().FindAllInChildren<Text>(Search::IncludeInactive)) layer->SetText(text);
}

} // namespace Game::Localization
