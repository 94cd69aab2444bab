/*
 * Offers to buy back the lost cards of a duel and sends the request when the player accepts. Show
 * creates the popup, fills it from the outcome and hands it to the popup manager; OnCommand later
 * works from the outcome, price and kind kept in the members. Both steps pick the cards by testing
 * win[i] against LOSE, so the cards drawn are the cards sent. The dice is read from the duel
 * scene, and is left out of both when another scene is current.
 */
#include "cTreasureRetryPopup.h"

#include <cstring>
#include <string>
#include <vector>

#include "client/cNet.h"
#include "ui/CCZqFont.h"
#include "screens/Card/cCardInfoScene.h"
#include "screens/League/cTreasureInGameScene.h"
#include "TreasureUi.h"
#include "screens/Scene/cSceneManager.h"
#include "model/Account/PlayerRecords.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Account/cPlayer.h"
#include "model/Data/ItemRecords.h"
#include "model/cPopUpManager.h"
#include "model/cSoundManager.h"
#include "ui/Text/cStringTable.h"
#include "model/cUtil.h"

namespace {
constexpr int kButtonSound = 7;
constexpr int kDiaShop = 2;

cTreasureInGameScene* currentDuel() { return dynamic_cast<cTreasureInGameScene*>(cSceneManager::sharedClass()->getCurScene()); }
}  // namespace

cTreasureRetryPopup* cTreasureRetryPopup::node() {
    auto* popup = new cTreasureRetryPopup();
    popup->autorelease();
    return popup;
}

// Either failure returns null and leaves the popup to the autorelease made in node(), so the
// caller has nothing to free.
cTreasureRetryPopup* cTreasureRetryPopup::Show(const TreasureAttackStartInfo& outcome, int price, int kind) {
    cTreasureRetryPopup* popup = node();
    if (!popup->InitPopup(outcome, price, kind)) return nullptr;
    if (cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(popup, kTag, true) < 0) return nullptr;
    return popup;
}

bool cTreasureRetryPopup::InitPopup(const TreasureAttackStartInfo& outcome, int price, int kind) {
    m_outcome = outcome;
    m_price = price;
    m_kind = kind;
    int lost = 0;
    // Each lost card adds 1: losses in slots 0 and 2 give 2 and open "ReStartpop_2", while 3
    // losses open "ReStartpop_1".
    for (int i = 0; i < 3; ++i) lost += m_outcome.win[i] == TreasureAttackStartInfo::LOSE;
    if (!initWithMultiSceneOfFile(cTreasureInGameScene::kFile, lost == 3 ? "ReStartpop_1" : "ReStartpop_2", true,
                                  kPopupOpenActionType_Default))
        return false;
    setCommandTarget(this, &cTreasureRetryPopup::OnCommand);
    cInventory* inventory = cGlobal::sharedClass()->getInventory();
    int n = 0;
    for (int i = 0; i < 3; ++i) {
        if (m_outcome.win[i] != TreasureAttackStartInfo::LOSE) continue;
        const TreasureItem card = TreasureSetCard(m_outcome.treasureAttackInfo.bytes, i);
        // n counts lost cards, not slots, so losses in slots 0 and 2 fill card1 and card2. It
        // advances even when the item is unknown, which leaves that holder empty.
        CCZqLayer* holder = getControlAsCCZqLayer(treasureui::numbered("<layer>card%d", ++n).c_str());
        const _ITEM_INFO* info = inventory ? inventory->GetItemInfo(card.ItemInfoUID) : nullptr;
        cCardInfoScene* face = holder && info ? cCardInfoScene::create() : nullptr;
        if (face && face->InitCardInfo_ItemInfo_HideLevel(info, card.gradeType, nullptr, false)) holder->addChild(face);
    }
    if (cTreasureInGameScene* duel = currentDuel()) {
        const _ITEM_INFO* dice = inventory ? inventory->GetItemInfo(duel->getSelectDice().ItemInfoUID) : nullptr;
        if (dice) {
            // The name index is copied with its length capped at the array size, so one that fills
            // the array without a closing zero is not read past its end.
            if (CCZqFont* name = getControlAsCCZqFont("<text>name"))
                name->setText(cStringTable::sharedClass()
                                 ->getText(std::string(dice->itemNameIndex, strnlen(dice->itemNameIndex, sizeof dice->itemNameIndex)).c_str())
                                 .c_str());
            if (CCZqLayer* icon = getControlAsCCZqLayer("<layer>dice")) cUtil::AddItemIcon(icon, dice, -1, false);
        }
    }
    cPlayer* me = cGlobal::sharedClass()->GetMyPlayerInfoInLobby();
    if (CCZqFont* ok = getControlAsCCZqFont("<_text>ok")) ok->setText(cUtil::NumToMoney(m_price).c_str());
    if (CCZqFont* dia = getControlAsCCZqFont("<_text>Alldia"))
        dia->setText(cUtil::NumToMoney(me ? me->GetHaveCurrency(CURRENCY_COIN) : 0).c_str());
    return true;
}

void cTreasureRetryPopup::OnCommand(engine::Node*, void* command) {
    cPlayer* me = cGlobal::sharedClass()->GetMyPlayerInfoInLobby();
    if (!me) return;
    cSoundManager::sharedClass()->PlaySE(kButtonSound, false);
    if (treasureui::isCommand(command, "<btn>close")) {
        closePopup(nullptr);
    } else if (treasureui::isCommand(command, "<btn>ok")) {
        cTreasureInGameScene* duel = currentDuel();
        // A balance equal to the price is enough: with a price of 50, 50 goes on to the revive and
        // 49 to the shop.
        if (me->GetHaveCurrency(CURRENCY_COIN) < m_price) {
            if (duel) duel->setState(cTreasureInGameScene::kShopState);
            cSceneManager::sharedClass()->BuildGotoShop(kDiaShop, false);
        } else {
            std::vector<TreasureItem> revive;
            for (int i = 0; i < 3; ++i)
                if (m_outcome.win[i] == TreasureAttackStartInfo::LOSE)
                    revive.push_back(TreasureSetCard(m_outcome.treasureAttackInfo.bytes, i));
            // The dice goes in after the cards, so three lost cards make a list of four entries.
            if (duel) revive.push_back(duel->getSelectDice());
            cSceneManager::sharedClass()->BuildIndicator(true);
            // The price is not part of the request, and nothing is deducted here; m_price is
            // compared and displayed only.
            cNet::sharedClass()->SendCS_TREASURE_CARD_DICE_REVIVE(revive, 1, m_kind);
        }
        // Closes after either choice, without waiting for the answer to the request.
        closePopup(nullptr);
    }
}
