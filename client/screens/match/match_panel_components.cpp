/*
 * Registers the components of the match screen's working panels in the table it is given.
 * AddMatchScreenComponents calls it as its last step, so a caller that uses that function must not
 * call this one as well. It keeps no state of its own.
 */
#include "client/screens/match/match_panel_components.h"

#include "client/screens/match/boosters/booster_button_view_controller.h"
#include "client/screens/match/boosters/booster_mediator.h"
#include "client/screens/match/chat/chat_button_mediator.h"
#include "client/screens/match/chat/chat_container_mediator.h"
#include "client/screens/match/chat/emote_buttons.h"
#include "client/screens/match/outage/game_reconnect_panel_mediator.h"
#include "client/screens/match/outage/technical_win_panel_mediator.h"
#include "client/screens/match/selection/make_selection_on_board_mediator.h"
#include "client/screens/match/settings/in_game_settings_panel_view_controller.h"
#include "client/screens/match/tools/tool_mediator.h"

namespace Game::Screens {

void AddMatchPanelComponents(ComponentTable& components) {
    components.Add<BoosterMediator>();
    components.Add<BoosterViewController>();
    components.Add<BoosterButtonViewController>();

    components.Add<ToolMediator>();
    components.Add<ToolItemViewController>();

    components.Add<MakeSelectionOnBoardMediator>();
    components.Add<SelectionFocusPanelViewController>();

    components.Add<ChatButtonMediator>();
    components.Add<ChatContainerMediator>();
    components.Add<ChatContainerViewController>();
    components.Add<ChatEmojiButtonViewController>();
    components.Add<ChatTextButtonViewController>();
    components.Add<ReceivedChatMessageViewController>();

    components.Add<InGameSettingsPanelViewController>();

    // Both outage mediators below look this type up on their own object, so one view class serves
    // two panels. Their base, OutagePanelMediator, is not listed: it has pure virtual methods, and
    // no object can be made of it.
    components.Add<OutagePanelViewController>();
    components.Add<GameReconnectPanelMediator>();
    components.Add<TechnicalWinPanelMediator>();
}

} // namespace Game::Screens
