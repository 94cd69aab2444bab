/*
 * Builds the taxi map's board, makes its pieces taxi pieces and shows the notice for a refused
 * pick. The running board is found through the global board pointer, and the notice goes on the
 * match scene, not on the board.
 */
#include "InGame/Maps/Taxi/TaxiMapBoard.h"

#include "InGame/Framework/CInGameData.h"
#include "InGame/Framework/CInGameSceneLink.h"
#include "InGame/Maps/Taxi/TaxiMapNoLapCountUserPopup.h"
#include "InGame/Maps/Taxi/TaxiMapPlayer.h"
#include "Util/CStateMachine.h"
#include "engine/Log.h"

TaxiMapBoard* TaxiMapBoard::createBoard(int kind) {
    auto* board = new TaxiMapBoard();
    if (!board->init()) {
        delete board;
        return nullptr;
    }
    board->autorelease();
    // From here the board belongs to the autorelease pool, so only the init failure above deletes
    // it directly.
    if (!board->initBoard(kind)) {
        engine::logError("TaxiMapBoard: the board of map kind %d was not built", kind);
        return nullptr;  // autoreleased: the pool frees it
    }
    return board;
}

// The cast gives null both when no board is running and when the running board is of another map.
TaxiMapBoard* TaxiMapBoard::current() { return dynamic_cast<TaxiMapBoard*>(g_pObjBoard); }

CObjectPlayer* TaxiMapBoard::createObjectPlayer(const _ITEM_INFO* item, int colour, int slot) {
    return TaxiMapPlayer::createPlayer(item, colour, slot);
}

void TaxiMapBoard::ShowNoLapCountUserEffect() {
    CInGameData* data = CInGameData::instanceIfAny();
    auto* scene = data ? dynamic_cast<CStateMachine*>(data->getSceneGame()) : nullptr;
    if (scene) {
        scene->removeChildByFrontBitTag(kFrontPickLayer);
        // An earlier notice with the same tag goes first, so repeated refusals do not stack
        // notices.
        scene->removeChildWithZorderTag(kPopupZ, kTagNoLapCountPopup);
        TaxiMapNoLapCountUserPopup* popup = TaxiMapNoLapCountUserPopup::node();
        if (popup && popup->initPopup()) scene->addChildWithZorderTag(popup, kPopupZ, kTagNoLapCountPopup);
    }
    // Runs even when there is no match scene or the notice could not be made, so the focus is
    // restored either way.
    BOARD_DEFAULT_FOCUS(0, this);
}
