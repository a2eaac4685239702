/*
 * Chooses the header text and shows either the win or the lose ribbon, clearing the text of the
 * other.
 */
#include "client/screens/meta/game_end/ribbon_view_controller.h"

namespace Game::Screens {
namespace {

const char* WinKey(bool isSurrender, bool isTechnicalWin, bool isDraw) {
    // Tested first, so a draw is never announced as a surrender or technical win.
    if (isDraw) return "Draw";
    if (isSurrender) return "EnemySurrendered";
    return isTechnicalWin ? "GameEndTechnicalWinHeader" : "YouWon";
}

const char* LoseKey(bool isSurrender, bool isTechnicalWin) {
    if (isSurrender) return "YouSurrendered";
    return isTechnicalWin ? "GameEndTechnicalLoseHeader" : "YouLose";
}

} // namespace

// A draw must come with `isWin` true: it uses the win ribbon, and with both false-win and draw set
// neither ribbon would be active.
void RibbonViewController::SetRibbon(bool isWin, bool isSurrender, bool isTechnicalWin, bool isDraw) {
    const bool isLoss = !isWin && !isDraw;
    if (isLoss) {
        _loseTextObject->SetKey(LoseKey(isSurrender, isTechnicalWin));
        _winTextObject->SetText("");
    } else {
        _winTextObject->SetKey(WinKey(isSurrender, isTechnicalWin, isDraw));
        _loseTextObject->SetText("");
    }

    _winTextObject->Object().SetActive(isWin);
    _winBgObject->SetActive(isWin);
    _loseTextObject->Object().SetActive(isLoss);
    _loseBgObject->SetActive(isLoss);
}

// Borrows the lose ribbon for its own header, whatever the outcome was.
void RibbonViewController::SetServerFailure() {
    _loseTextObject->SetKey("ServerFailureHeader");
    _winTextObject->SetText("");
    _winTextObject->Object().SetActive(false);
    _winBgObject->SetActive(false);
    _loseTextObject->Object().SetActive(true);
    _loseBgObject->SetActive(true);
}

} // namespace Game::Screens
