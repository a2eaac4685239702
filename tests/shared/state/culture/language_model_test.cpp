/*
 * Turns a list of translations into a table by key and checks which keys are accepted.
 */
#include "shared/state/culture/language_model.h"

#include <gmock/gmock.h>

namespace ZQ::Tessaro::Shared {
namespace {

TranslationsModel Turkish(std::vector<LocalizedStringModel> texts) {
    return {.CountryCode = Country::CountryCode::Turkey, .Texts = std::move(texts)};
}

TEST(LanguageModel, IsMadeFromTranslationsWithDistinctKeys) {
    // Keys are compared with their case, so these two live side by side.
    const auto language = ConvertTo(Turkish({{"Play", "Oyna"}, {"play", "oyna"}}));
    EXPECT_EQ(language.CountryCode, Country::CountryCode::Turkey);
    EXPECT_EQ(language.KeyValues, (LanguageModel::TextTable{{"Play", "Oyna"}, {"play", "oyna"}}));

    // A repeated key is refused rather than overwritten, and so is a null key.
    EXPECT_THROW(ConvertTo(Turkish({{"Play", "Oyna"}, {"Play", "Başla"}})), std::invalid_argument);
    EXPECT_THROW(ConvertTo(Turkish({{std::nullopt, "Oyna"}})), std::invalid_argument);
}

} // namespace
} // namespace ZQ::Tessaro::Shared
