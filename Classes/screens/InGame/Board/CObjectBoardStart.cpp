// The match start on the board: the champion banner, the four HUDs in seat order from this
// device's seat, the match clock, the music and the players who already left play.
#include "CObjectBoard.h"
#include "screens/InGame/CCZqPopupX.h"
#include "screens/InGame/Popup/CUIPopUp.h"
#include "screens/InGame/CObjectBlock.h"
#include "ui/CCZqFont.h"
#include "screens/Script/cScriptSystem.h"
#include "model/Data/CRgnInfo.h"
#include "model/Data/ItemRecords.h"
#include "model/Data/RondelItemManager.h"
#include "model/cSoundManager.h"
#include "model/cUtil.h"
#include "ui/CCZqSpriteACT.h"
#include "screens/InGame/CObjectPlayer.h"
#include "screens/InGame/CSceneGame.h"
#include "screens/InGame/CUIHud.h"
#include "screens/InGame/Framework/CInGameData.h"
#include "screens/InGame/cInGameHelper.h"
#include "model/Account/GlobalRecords.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cPlayer.h"

namespace {
// Prepares the board's display for a match: setStartInfo rebuilds the banner and the HUDs,
// schedules the clock and, when asked for a start, plays the music and clears away bankrupt
// players. The room's seat list holds server player numbers while m_huds is indexed by this
// device's own slots, where slot 0 is the local player, so the code converts between the two
// through cInGameHelper. GetTotEstate and playerCash supply the total asset a HUD opens with. The
// scene is the board's parent and may be absent, in which case the HUDs are still made but not
// added to it.
bool scriptLayerRunsNow() { return g_pScriptSystem && g_pScriptSystem->IsScriptLayer(); }
}  // namespace

CUIHud* CObjectBoard::createUIHudByMap() { return CUIHud::creatUIHud(); }
void CObjectBoard::hudSetRanking(CUIHud* hud) { hud->setRanking(); }
void CObjectBoard::hudSetMuteChat(CUIHud* hud) { hud->setMuteChatInterface(); }

namespace {
// Tolerates a missing HUD, popup or control, so the caller need not know which HUDs exist.
void hideHudControl(CUIHud* hud, const char* name) {
    CCZqPopupX* popup = hud ? hud->getHudPopup() : nullptr;
    if (engine::Node* control = popup ? popup->getControlX(name) : nullptr) control->setVisible(false);
}
}  // namespace

// Adds up the real price of the squares a slot owns, walking the whole board on each call. A slot
// out of range, or a missing room or price table, gives 0.
long long CObjectBoard::GetTotEstate(int slot) const {
    if (slot < 0 || slot >= kSlots) return 0;
    const ROOMINFO* room = cGlobal::sharedClass()->getRoomInfo();
    const CRgnInfo* table = gGlobal ? gGlobal->getRgnInfo() : nullptr;
    if (!room || !table) return 0;
    cInGameHelper* helper = cInGameHelper::sharedClass();
    long long total = 0;
    for (CObjectBlock* square : CInGameData::sharedClass()->getObjectBlocks()) {
        if (!square) continue;
        const stSTRUCT_INFO& info = square->getStructInfo();
        // The owner flag is tested first, so the owner number of an unowned square is not looked
        // up.
        if (info.bOwnerFlag == 0 || helper->GetPNum_ByServPN(info.OwnerServPNum) != slot) continue;
        total += table->GetRealConPrice(room->mapKind, room->seedType, square->getBlockIndex(), &info, nullptr, 0.0,
                                        false);
    }
    return total;
}

// Can run again during a match: the old banner and HUDs are taken down before new ones are added.
// With start false it stops before the music and the bankrupt players.
void CObjectBoard::setStartInfo(bool start) {
    CStateMachine* scene = stageScene();
    cGlobal* global = cGlobal::sharedClass();
    cInGameHelper* helper = cInGameHelper::sharedClass();
    // 1.
    if (scene) scene->removeChildByFrontBitTag(LAYER_CHAMPION);
    // 2. The champion league's banner.
    if (scene && global->getSelectGameType() == 6) {
        if (CCZqSpriteACT* banner = CCZqSpriteACT::spriteUILayerMultiSceneWithFile("spr/hud.zqspr", "ingame_champion")) {
            cPlayer* own = helper->GetPlayerInfo(0);
            const ROOMINFO* room = global->getRoomInfo();
            if (CCZqFont* text = banner->getControlAsCCZqFont("<_text>cp_victory"))
                text->setText(cUtil::NumToMoney(own ? own->GetHaveCurrency(static_cast<CURRENCY_TYPE>(16)) : 0, 0, "_").c_str());
            if (CCZqFont* text = banner->getControlAsCCZqFont("<_text>league"))
                text->setText(cUtil::NumToMoney(room ? room->championLeagueId : 0, 0, "_").c_str());
            scene->addChildWithZorderTag(banner, LAYER_CHAMPION, 0);
        }
    }
    // 3. The HUDs, walking the seat list from this device's seat.
    const stETC_ROOM_INFO* etc = global->getEtcRoomInfo();
    // Stays 0 when there is no seat list or the local player is not in it, so the walk then begins
    // at seat 0.
    int ownSeat = 0;
    for (int seat = 0; etc && seat < kSlots; ++seat)
        if (etc->seatSvrPNum(seat) == helper->GetServPNum_ByPN(0)) {
            ownSeat = seat;
            break;
        }
    RondelItemManager* items = global->getRondelItemManager();
    for (int n = 0; n < kSlots; ++n) {
        // Starts at the local player's seat and wraps: own seat 2 gives the order 2, 3, 0, 1.
        const int seat = (ownSeat + n) % kSlots;
        // Without a seat list the seat number itself serves as the server number.
        const int serverSlot = etc ? etc->seatSvrPNum(seat) : seat;
        const int slot = helper->GetPNum_ByServPN(serverSlot);
        if (slot < 0 || slot >= kSlots) continue;
        if (m_huds[slot] && m_huds[slot]->isRunning()) m_huds[slot]->removeFromParent();
        // Cleared before the player checks, so a slot that gets no new HUD holds null instead of
        // the one just removed.
        m_huds[slot] = nullptr;
        if (!helper->CheckPlayer(slot, false)) continue;
        cPlayer* player = helper->GetPlayerInfo(slot);
        CUIHud* hud = createUIHudByMap();
        if (!hud || !player) continue;
        m_huds[slot] = hud;
        const _ITEM_INFO* card = items ? items->GetItemInfo(player->GetUserInfo()->stCharInfo.itemInfoUID) : nullptr;
        hud->doHud(card, serverSlot, GetGamePositionByPNum(slot), false);
        // The total asset is property plus cash: squares worth 300 and 200 in cash open the HUD at
        // 500.
        hud->setHud(player, GetTotEstate(slot) + playerCash(player), 1, player->IsBankrupt());
        if (scene) scene->addChild(hud, ZORDER_HUD, slot);
        setNowMoneySpr(slot);
    }
    // 4.
    schedule(&CObjectBoard::limitTimeCallbak, 1.0f);
    // 5.
    if (scriptLayerRunsNow()) {
        hideHudControl(m_huds[0], "<_scene>player_me");
        hideHudControl(m_huds[0], "<_scene>player_dual_a");
        hideHudControl(m_huds[1], "<_scene>player_dual_b");
    }
    if (!start) return;
    // 6.
    cSoundManager::sharedClass()->PlayBGM(1, true, false);
    for (int slot = 0; slot < kSlots; ++slot) {
        cPlayer* player = helper->GetPlayerInfo(slot);
        // Players already bankrupt at the start lose their cash in the model and on the HUD, their
        // chance card marker goes, and their piece is hidden. The shadow is a separate object that
        // may be missing, so it is checked and hidden on its own.
        if (!player || !player->IsBankrupt()) continue;
        player->SetPlayMoney(0);
        if (CUIHud* hud = m_huds[slot]) {
            hud->setAsset(0);
            hud->setTotalAsset(0);
        }
        removeChildByTag(tagCHANCE_CARD_MARKER + slot);
        if (CObjectPlayer* piece = CInGameData::sharedClass()->getObjectPlayer(slot)) {
            piece->setVisible(false);
            if (piece->getShadow()) piece->getShadow()->setVisible(false);
        }
    }
}

// A null player counts as no cash.
long long CObjectBoard::playerCash(const cPlayer* player) { return player ? player->GetPlayMoney() : 0; }

bool CObjectBoard::isInGamePopup(engine::Node* node) { return dynamic_cast<CUIPopUp*>(node) != nullptr; }

// Null when the board has no parent or the parent is not a CStateMachine, so callers have to check
// the result.
CStateMachine* CObjectBoard::stageScene() const { return dynamic_cast<CStateMachine*>(getParent()); }
