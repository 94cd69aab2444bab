// The match start on the board: the champion banner, the four HUDs in seat order from this
// device's seat, the match clock, the music and the players who already left play.
#include "InGame/Board/CObjectBoard.h"
#include "InGame/CCZqSpriteACT.h"
#include "InGame/CObjectPlayer.h"
#include "InGame/CSceneGame.h"
#include "InGame/CUIHud.h"
#include "InGame/Framework/CInGameData.h"
#include "InGame/cInGameHelper.h"
#include "Util/Account/GlobalRecords.h"
#include "Util/Account/cGlobal.h"
#include "Util/Account/cPlayer.h"

namespace {
// Null when there is no match data or its scene is not a CSceneGame, so callers test the result.
CSceneGame* matchScene() {
    CInGameData* data = CInGameData::instanceIfAny();
    return data ? dynamic_cast<CSceneGame*>(data->getSceneGame()) : nullptr;
}
}  // namespace

CUIHud* CObjectBoard::createUIHudByMap() { return CUIHud::create(0, 0); }
void CObjectBoard::hudSetRanking(CUIHud* hud) { (void)hud; }
void CObjectBoard::hudSetMuteChat(CUIHud* hud) { (void)hud; }
bool CObjectBoard::isInGamePopup(engine::Node* node) { (void)node; return false; }

// Reached from BOARD_SET_STARTINFO once no delay is left. The HUDs are rebuilt on every call;
// start only decides whether the bankrupt players are handled at the end.
void CObjectBoard::setStartInfo(CStateMachine* sender, bool start) {
    ++m_trace.startInfoCount;
    m_trace.startInfoSender = sender;
    m_trace.startInfoRefresh = start;
    CSceneGame* scene = matchScene();
    if (scene) scene->removeChildByFrontBitTag(LAYER_CHAMPION);
    cGlobal* global = cGlobal::sharedClass();
    cInGameHelper* helper = cInGameHelper::sharedClass();
    // 3. The HUDs, walking the seat list from this device's seat.
    const stETC_ROOM_INFO* etc = global->getEtcRoomInfo();
    int ownSeat = 0;
    // Finds the seat whose server number belongs to client slot 0. Without a room record, or
    // without a match, the walk starts at seat 0.
    for (int seat = 0; etc && seat < kSlots; ++seat)
        if (etc->seatSvrPNum(seat) == helper->GetServPNum_ByPN(0)) ownSeat = seat;
    for (int n = 0; n < kSlots; ++n) {
        // Wraps round the table: with four seats and ownSeat 2 the order is 2, 3, 0, 1.
        const int seat = (ownSeat + n) % kSlots;
        const int serverSlot = etc ? etc->seatSvrPNum(seat) : seat;
        const int slot = helper->GetPNum_ByServPN(serverSlot);
        if (slot < 0 || slot >= kSlots) continue;
        if (m_huds[slot] && m_huds[slot]->isRunning()) m_huds[slot]->removeFromParent();
        // Cleared before the player check, so a slot whose player is gone keeps no pointer to its
        // old HUD.
        m_huds[slot] = nullptr;
        if (!helper->CheckPlayer(slot, false)) continue;
        CUIHud* hud = createUIHudByMap();
        if (!hud) continue;
        m_huds[slot] = hud;
        hud->setClientPNum(slot);
        if (scene) scene->addChild(hud, ZORDER_HUD, slot);
        setNowMoneySpr(slot);
    }
    // 4.
    schedule(&CObjectBoard::limitTimeCallbak, 1.0f);
    // A refresh stops here, with the HUDs and the clock renewed.
    if (!start) return;
    // 6.
    for (int slot = 0; slot < kSlots; ++slot) {
        cPlayer* player = helper->GetPlayerInfo(slot);
        if (!player || !player->IsBankrupt()) continue;
        removeChildByTag(tagCHANCE_CARD_MARKER + slot);
        // The piece may not exist, and its shadow is hidden separately.
        if (CObjectPlayer* piece = CInGameData::sharedClass()->getObjectPlayer(slot)) {
            piece->setVisible(false);
            if (piece->getShadow()) piece->getShadow()->setVisible(false);
        }
    }
}
