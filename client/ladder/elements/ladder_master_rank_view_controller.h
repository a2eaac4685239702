/*
 * Writes the trophy count it is given into a text, as a plain number without separators.
 */
#pragma once

#include "client/app/game_namespace.h"
#include "platform/engine/ui/text.h"

namespace Game::Ladder {

class LadderMasterRankViewController final : public Component {
public:
    void SetTrophy(int trophy) { _trophyText->SetText(std::to_string(trophy)); }

private:
    RECORD(LadderMasterRankViewController, Component);
    FIELD(Handle<Text>, _trophyText);
};

} // namespace Game::Ladder
