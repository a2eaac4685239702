/*
 * Sets the width of the name's box from a count of characters, not from measured text, on enabling
 * and whenever the user's name changes.
 */
#include "client/screens/meta/settings/settings_panel_profile_name_text_container_view_controller.h"

#include <algorithm>

#include "client/app/names/event_names.h"
#include "platform/core/utf8.h"
#include "platform/engine/scene/scene_object.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/text.h"

namespace Game::Screens {
namespace {

constexpr float CharacterWidth = 36;
constexpr float Padding = 30;

} // namespace

void SettingsPanelProfileNameTextContainerViewController::OnEnable() {
    FitToTexts();
    Subscribe(EventNames::UserNameChanged, [this] { FitToTexts(); });
}

void SettingsPanelProfileNameTextContainerViewController::FitToTexts() {
    std::size_t longest = 0;
    // Inactive texts count as well, so the box already fits one that is shown later.
    for (const Text* text : Object().FindAllInChildren<Text>(Search::IncludeInactive)) {
        longest = std::max(longest, Utf16Length(text->GetText()));
    }
    // Ten UTF-16 units give 10 * 36 + 30 = 390, cut to _maxWidth if that is less. A character
    // outside the basic plane counts as two units. Empty texts still leave 30.
    const float width = static_cast<float>(longest) * CharacterWidth + Padding;
    RectTransform::Of(Object()).SetSizeDelta({std::min(width, _maxWidth), 0});
}

} // namespace Game::Screens
