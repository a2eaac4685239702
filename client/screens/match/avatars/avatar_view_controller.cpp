#include "client/screens/match/avatars/avatar_view_controller.h"

#include "platform/core/text/unicode.h"
#include "platform/core/utf8.h"

namespace Game::Screens {
namespace {

/// A name that would shrink below this takes more lines, even if that breaks a word.
constexpr float SmallestSize = 30;
constexpr int MostLines = 3;
/// How far from an even break a blank may lie and be taken instead.
constexpr std::size_t Leeway = 2;

/// In lines of about the same number of letters, never cutting through what is drawn as one.
std::string InLines(std::string_view name, int lineCount) {
    const std::u32string characters = Platform::DecodeUtf8(name);
    std::u32string lines;
    std::size_t begin = 0;
    for (int line = 1; line < lineCount; ++line) {
        const std::size_t even = characters.size() * line / lineCount;
        std::size_t end = even;
        for (std::size_t offset = 0; offset <= Leeway && end == even; ++offset) {
            for (const std::size_t place : {even + offset, even - offset}) {
                if (place > begin && place < characters.size() && characters[place] == U' ') end = place;
            }
        }
        while (!Platform::IsClusterBoundary(characters, end)) ++end;
        const bool isAtBlank = end < characters.size() && characters[end] == U' ';
        lines.append(characters, begin, end - begin).push_back(U'\n');
        begin = isAtBlank ? end + 1 : end;
    }
    lines.append(characters, begin);
    return Platform::EncodeUtf8(lines);
}

} // namespace

void SetNameInLines(Text& text, std::string_view name) {
    text.SetText(name);
    for (int lineCount = 2; lineCount <= MostLines && text.Layout().FontSize < SmallestSize; ++lineCount) {
        text.SetText(InLines(name, lineCount));
    }
}

void AvatarViewController::Initialize(std::string_view avatarName, Country::CountryCode countryCode,
                                      const Sprite& profilePic) {
    SetNameInLines(*_nameText, avatarName);
    _flagMediator->UpdateFlag(countryCode);
    if (profilePic) _avatarImage->SetSprite(profilePic);
}

void AvatarViewController::UpdateAvatarVisualByTurn(bool isPlayerTurn) {
    const Color color = isPlayerTurn ? _activeColor : _passiveColor;
    _avatarImage->SetColor(color);
    _avatarFrame->SetColor(color);
    _nameText->SetColor(color);
    _flagImage->SetColor(color);
}

} // namespace Game::Screens
