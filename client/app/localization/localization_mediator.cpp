#include "client/app/localization/localization_mediator.h"

#include "client/app/localization/i_localization_service.h"
#include "client/app/names/event_names.h"
#include "platform/engine/engine.h"
#include "platform/engine/ui/translator.h"

namespace Game::Localization {

void LocalizationMediator::OnEnable() {
    FillTexts();
    Subscribe(EventNames::LocalizationChanged, &LocalizationMediator::FillTexts);
}

void LocalizationMediator::FillTexts() {
    const auto& localization = GetService<ILocalizationService>();
    auto& translator = GetEngine().Use<Translator>();
    // The lookup stays when this mediator goes, as that of a second overlay does.
    translator.SetLookup(translator, [&localization](const std::string& key) { return localization.GetWord(key); });
}

} // namespace Game::Localization
