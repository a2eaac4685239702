/*
 * Answers questions about a country from one constant table: its code, name, phone code and flag
 * file, and in reverse the country that a code or name belongs to. `GetInfo` finds the row for an
 * enumerator, and the other functions of `Country` work from the copy that it returns. Flag files
 * are named in two ways, after the code or after the full name, and both go through
 * `FlagFileName`. The table never changes at run time, so the functions share no mutable state and
 * may be called in any order.
 */
#include "shared/state/culture/country.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/core/text.h"
#include "platform/core/utf8.h"

namespace ZQ::Tessaro::Shared {
namespace {

using enum Country::CountryCode;

// A row of the table: the enumerator that `GetInfo` searches by, and what it hands out for it.
struct Entry {
    Country::CountryCode Member;
    CountryInfoAttribute Info;
};

/// In the order declared, so that the first entry for a number is the one that counts.
constexpr Entry Countries[] = {
    {Afghanistan, {"af", "Afghanistan", 93}},
    {Albania, {"al", "Albania", 355}},
    {Algeria, {"dz", "Algeria", 213}},
    {Andorra, {"ad", "Andorra", 376}},
    {Angola, {"ao", "Angola", 244}},
    {Antarctica, {"aq", "Antarctica", 672}},
    {Argentina, {"ar", "Argentina", 54}},
    {Armenia, {"am", "Armenia", 374}},
    {Aruba, {"aw", "Aruba", 297}},
    {Australia, {"en", "Australia", 61}},
    {Austria, {"at", "Austria", 43}},
    {Azerbaijan, {"az", "Azerbaijan", 994}},
    {Bahrain, {"bh", "Bahrain", 973}},
    {Bangladesh, {"bd", "Bangladesh", 880}},
    {Belarus, {"by", "Belarus", 375}},
    {Belgium, {"be", "Belgium", 32}},
    {Belize, {"bz", "Belize", 501}},
    {Benin, {"bj", "Benin", 229}},
    {Bhutan, {"bt", "Bhutan", 975}},
    {Bolivia, {"bo", "Plurinational State Of Bolivia", 591}},
    {BosniaHerzegovina, {"ba", "Bosnia And Herzegovina", 387}},
    {Botswana, {"bw", "Botswana", 267}},
    {Brazil, {"br", "Brazil", 55}},
    {BruneiDarussalam, {"bn", "Brunei Darussalam", 673}},
    {Bulgaria, {"bg", "Bulgaria", 359}},
    {BurkinaFaso, {"bf", "Burkina Faso", 226}},
    {Myanmar, {"mm", "Myanmar", 95}},
    {Burundi, {"bi", "Burundi", 257}},
    {Cambodia, {"kh", "Cambodia", 855}},
    {Cameroon, {"cm", "Cameroon", 237}},
    {Canada, {"ca", "Canada", 1}},
    {CapeVerde, {"cv", "Cape Verde", 238}},
    {CentralAfricanRepublic, {"cf", "Central African Republic", 236}},
    {Chad, {"td", "Chad", 235}},
    {Chile, {"cl", "Chile", 56}},
    {China, {"cn", "China", 86}},
    {ChristmasIsland, {"cx", "Christmas Island", 61}},
    {CocosIslands, {"cc", "Cocos (keeling) Islands", 61}},
    {Colombia, {"co", "Colombia", 57}},
    {Comoros, {"km", "Comoros", 269}},
    {Congo, {"cg", "Congo", 242}},
    {DemocraticRepublicCongo, {"cd", "The Democratic Republic Of The Congo", 243}},
    {CookIslands, {"ck", "Cook Islands", 682}},
    {CostaRica, {"cr", "Costa Rica", 506}},
    {Croatia, {"hr", "Croatia", 385}},
    {Cuba, {"cu", "Cuba", 53}},
    {Cyprus, {"cy", "Cyprus", 357}},
    {CzechRepublic, {"cz", "Czech Republic", 420}},
    {Denmark, {"dk", "Denmark", 45}},
    {Djibouti, {"dj", "Djibouti", 253}},
    {Timorleste, {"tl", "Timor-leste", 670}},
    {Ecuador, {"ec", "Ecuador", 593}},
    {Egypt, {"eg", "Egypt", 20}},
    {ElSalvador, {"sv", "El Salvador", 503}},
    {EquatorialGuinea, {"gq", "Equatorial Guinea", 240}},
    {Eritrea, {"er", "Eritrea", 291}},
    {Estonia, {"ee", "Estonia", 372}},
    {Ethiopia, {"et", "Ethiopia", 251}},
    {FalklandIslands4FverBritish, {"fk", "Falkland Islands", 500}},
    {FaroeIslands, {"fo", "Faroe Islands", 298}},
    {Fiji, {"fj", "Fiji", 679}},
    {Finland, {"fi", "Finland", 358}},
    {France, {"fr", "France", 33}},
    {FrenchPolynesia, {"pf", "French Polynesia", 689}},
    {Gabon, {"ga", "Gabon", 241}},
    {Gambia, {"gm", "Gambia", 220}},
    {Georgia, {"ge", "Georgia", 995}},
    {Germany, {"de", "Germany", 49}},
    {Ghana, {"gh", "Ghana", 233}},
    {Gibraltar, {"gi", "Gibraltar", 350}},
    {Greece, {"gr", "Greece", 30}},
    {Greenland, {"gl", "Greenland", 299}},
    {Guatemala, {"gt", "Guatemala", 502}},
    {Guinea, {"gn", "Guinea", 224}},
    {Guineabissau, {"gw", "Guinea-bissau", 245}},
    {Guyana, {"gy", "Guyana", 592}},
    {Haiti, {"ht", "Haiti", 509}},
    {Honduras, {"hn", "Honduras", 504}},
    {HongKong, {"hk", "Hong Kong", 852}},
    {Hungary, {"hu", "Hungary", 36}},
    {India, {"in", "India", 91}},
    {Indonesia, {"id", "Indonesia", 62}},
    {Iran, {"ir", "Islamic Republic Of Iran", 98}},
    {Iraq, {"iq", "Iraq", 964}},
    {Ireland, {"ie", "Ireland", 353}},
    {IsleOfMan, {"im", "Isle Of Man", 44}},
    {Israel, {"il", "Israel", 972}},
    {Italy, {"it", "Italy", 39}},
    {CoteDivoire, {"ci", "Côte D'ivoire", 225}},
    {Japan, {"jp", "Japan", 81}},
    {Jordan, {"jo", "Jordan", 962}},
    {Kazakhstan, {"kz", "Kazakhstan", 7}},
    {Kenya, {"ke", "Kenya", 254}},
    {Kiribati, {"ki", "Kiribati", 686}},
    {Kuwait, {"kw", "Kuwait", 965}},
    {Kyrgyzstan, {"kg", "Kyrgyzstan", 996}},
    {LaoPeoplesDR, {"la", "Lao People's Democratic Republic", 856}},
    {Latvia, {"lv", "Latvia", 371}},
    {Lebanon, {"lb", "Lebanon", 961}},
    {Lesotho, {"ls", "Lesotho", 266}},
    {Liberia, {"lr", "Liberia", 231}},
    {Libya, {"ly", "Libya", 218}},
    {Liechtenstein, {"li", "Liechtenstein", 423}},
    {Lithuania, {"lt", "Lithuania", 370}},
    {Luxembourg, {"lu", "Luxembourg", 352}},
    {Macao, {"mo", "Macao", 853}},
    {Macedonia, {"mk", "Macedonia", 389}},
    {Madagascar, {"mg", "Madagascar", 261}},
    {Malawi, {"mw", "Malawi", 265}},
    {Malaysia, {"my", "Malaysia", 60}},
    {Maldives, {"mv", "Maldives", 960}},
    {Mali, {"ml", "Mali", 223}},
    {Malta, {"mt", "Malta", 356}},
    {MarshallIslands, {"mh", "Marshall Islands", 692}},
    {Mauritania, {"mr", "Mauritania", 222}},
    {Mauritius, {"mu", "Mauritius", 230}},
    {Mayotte, {"yt", "Mayotte", 262}},
    {Mexico, {"mx", "Mexico", 52}},
    {Micronesia, {"fm", "Federated States Of Micronesia", 691}},
    {Moldova, {"md", "Republic Of Moldova", 373}},
    {Monaco, {"mc", "Monaco", 377}},
    {Mongolia, {"mn", "Mongolia", 976}},
    {Montenegro, {"me", "Montenegro", 382}},
    {Morocco, {"ma", "Morocco", 212}},
    {Mozambique, {"mz", "Mozambique", 258}},
    {Namibia, {"na", "Namibia", 264}},
    {Nauru, {"nr", "Nauru", 674}},
    {Nepal, {"np", "Nepal", 977}},
    {Netherlands, {"nl", "Netherlands", 31}},
    {NewCaledonia, {"nc", "New Caledonia", 687}},
    {NewZealand, {"en", "New Zealand", 64}},
    {Nicaragua, {"ni", "Nicaragua", 505}},
    {Niger, {"ne", "Niger", 227}},
    {Nigeria, {"ng", "Nigeria", 234}},
    {Niue, {"nu", "Niue", 683}},
    {NorthKorea, {"kp", "Democratic People's Republic Of Korea", 850}},
    {Norway, {"no", "Norway", 47}},
    {Oman, {"om", "Oman", 968}},
    {Pakistan, {"pk", "Pakistan", 92}},
    {Palau, {"pw", "Palau", 680}},
    {Panama, {"pa", "Panama", 507}},
    {PapuaNewGuinea, {"pg", "Papua New Guinea", 675}},
    {Paraguay, {"py", "Paraguay", 595}},
    {Peru, {"pe", "Peru", 51}},
    {Philippines, {"ph", "Philippines", 63}},
    {Pitcairn, {"pn", "Pitcairn", 870}},
    {Poland, {"pl", "Poland", 48}},
    {Portugal, {"pt", "Portugal", 351}},
    {PuertoRico, {"pr", "Puerto Rico", 1}},
    {Qatar, {"qa", "Qatar", 974}},
    {Romania, {"ro", "Romania", 40}},
    {RussianFederation, {"ru", "Russian Federation", 7}},
    {Rwanda, {"rw", "Rwanda", 250}},
    {SaintBarthélemy, {"bl", "Saint Barthélemy", 590}},
    {Samoa, {"ws", "Samoa", 685}},
    {SanMarino, {"sm", "San Marino", 378}},
    {SaoTomeAndPrincipe, {"st", "Sao Tome And Principe", 239}},
    {SaudiArabia, {"sa", "Saudi Arabia", 966}},
    {Senegal, {"sn", "Senegal", 221}},
    {Serbia, {"rs", "Serbia", 381}},
    {Seychelles, {"sc", "Seychelles", 248}},
    {SierraLeone, {"sl", "Sierra Leone", 232}},
    {Singapore, {"sg", "Singapore", 65}},
    {Slovakia, {"sk", "Slovakia", 421}},
    {Slovenia, {"si", "Slovenia", 386}},
    {SolomonIslands, {"sb", "Solomon Islands", 677}},
    {Somalia, {"so", "Somalia", 252}},
    {SouthAfrica, {"za", "South Africa", 27}},
    {SouthKorea, {"kr", "Republic Of Korea", 82}},
    {Spain, {"es", "Spain", 34}},
    {SriLanka, {"lk", "Sri Lanka", 94}},
    {SaintHelena, {"sh", "Saint Helena, Ascension And Tristan Da Cunha", 290}},
    {SaintPierreMiquelon, {"pm", "Saint Pierre And Miquelon", 508}},
    {Sudan, {"sd", "Sudan", 249}},
    {Suriname, {"sr", "Suriname", 597}},
    {Swaziland, {"sz", "Swaziland", 268}},
    {Sweden, {"se", "Sweden", 46}},
    {Switzerland, {"ch", "Switzerland", 41}},
    {SyrianArabRepublic, {"sy", "Syrian Arab Republic", 963}},
    {Taiwan, {"tw", "Taiwan, Province Of China", 886}},
    {Tajikistan, {"tj", "Tajikistan", 992}},
    {Tanzania, {"tz", "United Republic Of Tanzania", 255}},
    {Thailand, {"th", "Thailand", 66}},
    {Togo, {"tg", "Togo", 228}},
    {Tokelau, {"tk", "Tokelau", 690}},
    {Tonga, {"to", "Tonga", 676}},
    {Tunisia, {"tn", "Tunisia", 216}},
    {Turkey, {"tr", "Turkey", 90}},
    {Turkmenistan87, {"tm", "Turkmenistan", 993}},
    {Tuvalu, {"tv", "Tuvalu", 688}},
    {UnitedArabEmirates, {"ae", "United Arab Emirates", 971}},
    {Uganda, {"ug", "Uganda", 256}},
    {UnitedKingdom, {"en", "United Kingdom", 44, "uk"}},
    {Ukraine, {"ua", "Ukraine", 380}},
    {Uruguay, {"uy", "Uruguay", 598}},
    {UnitedStates, {"en", "United States", 1, "us"}},
    {Uzbekistan, {"uz", "Uzbekistan", 998}},
    {Vanuatu, {"vu", "Vanuatu", 678}},
    {vaticanCity, {"va", "Vatican City", 39}},
    {HolySee, {"va", "Holy See", 39}},
    {Venezuela, {"ve", "Bolivarian Republic Of Venezuela", 58}},
    {VietNam, {"vn", "Viet Nam", 84}},
    {WallisFutuna, {"wf", "Wallis And Futuna", 681}},
    {Yemen, {"ye", "Yemen", 967}},
    {Zambia, {"zm", "Zambia", 260}},
    {Zimbabwe, {"zw", "Zimbabwe", 263}},
};

/// The names hold no letter beyond Latin-1, where a capital and its small letter lie a fixed distance apart.
std::string ToLower(std::string_view text) {
    // Decoding comes first because an accented letter takes two bytes in UTF-8. Shifting single
    // bytes would miss such letters or spoil the text.
    auto letters = Platform::DecodeUtf8(text);
    for (char32_t& letter : letters) {
        // The second range runs from U+00C0 to U+00DE. The multiplication sign, U+00D7, lies
        // inside it but is no letter, and the shift would turn it into the division sign, U+00F7.
        const bool isCapital =
            (letter >= U'A' && letter <= U'Z') || (letter >= U'À' && letter <= U'Þ' && letter != U'×');
        // The distance is 32 in both ranges: `B` goes from 66 to 98, and `Ô` from U+00D4 to
        // U+00F4.
        if (isCapital) letter += U'a' - U'A';
    }
    return Platform::EncodeUtf8(letters);
}

// Builds the file name for both kinds of flag. An empty stem gives an empty string instead of a
// name with nothing after the dash, so callers can test for a missing flag.
std::string FlagFileName(std::string_view stem, std::string_view extension) {
    // Just the stem is put in small letters. The extension is used as given and must come without
    // its dot, since the format adds one.
    return stem.empty() ? "" : fmt::format("flag-{}.{}", ToLower(stem), extension);
}

} // namespace

// Names the flag after the code: for Costa Rica, `cr` with the extension `png` gives
// `flag-cr.png`. `Country::GetFlagSprite` uses the full name instead, so the two need differently
// named files.
std::string CountryInfoAttribute::FlagSprite(std::string_view extension) const {
    return FlagFileName(Code, extension);
}

namespace Country {

// Searches the table from the top, so when two enumerators share a number both get the row that
// stands first. The cost grows with the table's length, as there is no index.
CountryInfoAttribute GetInfo(CountryCode country) {
    const auto entry = std::ranges::find(Countries, country, &Entry::Member);
    // An enumerator without a row gets a default-made attribute, not an exception, and the getters
    // below pass on whatever that holds.
    return entry != std::end(Countries) ? entry->Info : CountryInfoAttribute{};
}

// Gives the table's code in capitals, so `tr` becomes `TR`.
std::string GetCountryCode(CountryCode country) {
    std::string code(GetInfo(country).Code);
    // This arithmetic is right just for the letters a to z: `t` is 116 - 97 + 65 = 84, which is
    // `T`. A code in the table must therefore hold no capital, digit or accented letter.
    for (char& letter : code) letter = static_cast<char>(letter - 'a' + 'A');
    return code;
}

// Copies the name into a string of the caller's own, with the capitals and the word order of the
// table.
std::string GetCountryName(CountryCode country) {
    return std::string(GetInfo(country).Name);
}

// The number has no plus sign or leading zeros. It does not identify a country, since Canada,
// Puerto Rico and the United States all have 1. The largest in the table, 998, fits well within 16
// bits.
std::int16_t GetPhoneCode(CountryCode country) {
    return GetInfo(country).PhoneCode;
}

// Names the flag after the country's full name: Costa Rica with `png` gives `flag-costa_rica.png`.
std::string GetFlagSprite(CountryCode country, std::string_view extension) {
    // Spaces alone are replaced. Commas, brackets, apostrophes and accented letters stay in the
    // file name, so Guinea-bissau keeps its dash. Changing a name in the table therefore also
    // changes the file that is looked for.
    return FlagFileName(Platform::ReplaceAll(GetInfo(country).Name, " ", "_"), extension);
}

// Finds a country by its code or its full name, whatever the case of the search text. The whole
// text must match: `costa` does not find Costa Rica, and spaces around the text are not trimmed.
CountryCode GetEnum(std::string_view searchField) {
    const auto sought = ToLower(searchField);
    auto countries = Platform::ValuesOf<CountryCode>();
    // Sorting by number settles which country wins when several match. The code `en`, for example,
    // stands in the rows of Australia, New Zealand, the United Kingdom and the United States, and
    // the one with the lowest enumerator is returned, wherever its row is.
    std::ranges::sort(countries);
    for (const auto country : countries) {
        // Going through `GetInfo` means that enumerators with the same number are compared against
        // the same row, the first one. Each step scans the table again, so keep the result if it
        // is needed often.
        const auto info = GetInfo(country);
        // The code is compared as it stands, which relies on the table holding it in small
        // letters, while the name is lowered on both sides. `CÔTE D'IVOIRE` thus finds its row,
        // but the same text without the accent does not.
        if (info.Code == sought || ToLower(info.Name) == sought) return country;
    }
    // No match gives the enumerator value zero, not an error, so a caller has to allow for that
    // value.
    return CountryCode{};
}

} // namespace Country

} // namespace ZQ::Tessaro::Shared
