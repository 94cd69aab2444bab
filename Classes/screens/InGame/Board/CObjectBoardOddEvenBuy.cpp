// The odd/even buttons when the player has no uses left: while a purchase is possible they wear
// the buy skins and open the purchase offer; otherwise their plain skins and press handlers.
#include <string>
#include <vector>

#include "CObjectBoard.h"
#include "screens/InGame/Popup/COddEvenBuyPopUp.h"
#include "screens/InGame/cInGameHelper.h"
#include "ui/CCZqMenuItemSprite.h"
#include "screens/Script/cScriptSystem.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Account/cPlayer.h"
#include "model/Data/GlobalGameConstants.h"
#include "model/Data/ItemRecords.h"

namespace {

// Switches the odd/even buttons between choosing and buying. setEnableOddEvenBuySprite asks
// isOddEvenBuyEnable which mode applies, then sets skins and press targets to match. In buying
// mode a press reaches showOddEvenBuyPopup, which works out the offer afresh, checks the money and
// opens the purchase popup. oddEvenOffer supplies item, price and currency to both steps, and
// m_oddEvenSkin remembers which skin each button was last given here.
constexpr int kCoins = 2;
constexpr int kGold = 5;
constexpr int kNoticeTag = 30;
constexpr int kOfferTag = 48;

// Anything but coins is read as gold, matching oddEvenOffer, which reduces every item to one of
// these two. Without a player record the amount is 0.
long long heldOf(int currency) {
    const cPlayer* me = cGlobal::sharedClass()->GetMyPlayerInfoInLobby();
    if (!me) return 0;
    return currency == kCoins ? me->GetHaveCoin() : me->GetHaveGold();
}

}  // namespace

void CObjectBoard::skinOddEvenButton(CCZqMenuItemSprite* button, const char* file, const std::string& base) {
    if (!button || !file) return;
    // A button seen for the first time gets a new entry here, which is then filled with its skin
    // name.
    std::string& worn = m_oddEvenSkin[button];
    // The map knows only skins put on by this method, not the selected look a press gives. That is
    // why a forced change has to erase the entry first.
    if (worn == base) return;
    worn = base;
    button->setMultiSceneOfFile(file, base.c_str(), (base + "_s").c_str(), (base + "_d").c_str());
}

bool CObjectBoard::isOddEvenBuyEnable() {
    // Nothing is sold during AI play or in a tutorial.
    if (cGlobal::sharedClass()->getAiPlayFlag()) return false;
    if (g_pScriptSystem && g_pScriptSystem->IsScriptLayer()) return false;
    const cPlayer* player = cInGameHelper::sharedClass()->GetMyControlPlayerInfoByNowTurn();
    if (!player) return false;
    // Buying opens only when the last use is gone and the purchase limit has not been reached.
    return player->GetOddEvenPurchased() < MAX_AVAILABLE_DICE_COUNT && player->GetOddEvenRemain() < 1;
}

CObjectBoard::OddEvenOffer CObjectBoard::oddEvenOffer(const cPlayer* player) const {
    OddEvenOffer offer;
    const cInventory* inventory = cGlobal::sharedClass()->getInventory();
    // An offer without an item means nothing can be sold, so callers test item before using the
    // other fields.
    if (!inventory || !player) return offer;
    std::vector<const _ITEM_INFO*> items;
    inventory->GetItemTypeItemList(kOddEvenItemType, items);
    // The item's display order is its place in the purchase sequence of a match.
    for (const _ITEM_INFO* item : items)
        if (item && item->displayOrder == player->GetOddEvenPurchased() + 1) {
            // With no purchases so far the item of display order 1 is offered, after one purchase
            // that of order 2.
            offer.item = item;
            break;
        }
    // When no item has the wanted place in the sequence, a fixed item is offered instead.
    if (!offer.item) offer.item = inventory->GetItemInfo(kOddEvenFallbackItem);
    if (!offer.item) return offer;
    offer.itemId = offer.item->itemInfoUID;
    offer.price = static_cast<long long>(offer.item->sellPrice);
    offer.currency = offer.item->currencyType == kCoins ? kCoins : kGold;
    return offer;
}

void CObjectBoard::setEnableOddEvenBuySprite(CCZqMenuItemSprite* odd, CCZqMenuItemSprite* even, OddEvenPress onOdd,
                                             OddEvenPress onEven, const char* file) {
    for (CCZqMenuItemSprite* b : {odd, even})
        if (b) b->setVisible(true);
    cPlayer* player = cInGameHelper::sharedClass()->GetMyControlPlayerInfoByNowTurn();
    if (isOddEvenBuyEnable()) {
        const OddEvenOffer offer = oddEvenOffer(player);
        const bool canPay = offer.item && heldOf(offer.currency) >= offer.price;
        // A greyed button stays enabled below, so a player who cannot pay still gets the notice
        // when pressing it.
        const bool greyed = m_bOddEvenEmptyLook || !canPay;
        skinOddEvenButton(odd, file, greyed ? "Odd_empty2" : "Odd_empty");
        skinOddEvenButton(even, file, greyed ? "Even_empty2" : "Even_empty");
        for (CCZqMenuItemSprite* b : {odd, even}) {
            if (!b) continue;
            // This replaces the choice handler, so the plain mode has to set its own handlers
            // again further down.
            b->setTarget(this, &CObjectBoard::showOddEvenBuyPopup);
            b->setEnabled(true);
        }
        return;
    }
    // The plain skins also undo a selected look, so they are always put on.
    m_oddEvenSkin.erase(odd);
    m_oddEvenSkin.erase(even);
    skinOddEvenButton(odd, file, "Odd");
    skinOddEvenButton(even, file, "Even");
    if (odd && onOdd) odd->setTarget(this, onOdd);
    if (even && onEven) even->setTarget(this, onEven);
    // Reaching this point with no uses left means that buying is ruled out too, so both buttons
    // are disabled. With uses left their enabled state is not touched.
    if (!player || player->GetOddEvenRemain() < 1)
        for (CCZqMenuItemSprite* b : {odd, even})
            if (b) b->setEnabled(false);
}

void CObjectBoard::showOddEvenBuyPopup(engine::Ref* sender) {
    CStateMachine* scene = stageScene();
    cPlayer* player = cInGameHelper::sharedClass()->GetMyControlPlayerInfoByNowTurn();
    if (!scene || !player || !cGlobal::sharedClass()->getInventory()) return;
    const OddEvenOffer offer = oddEvenOffer(player);
    if (!offer.item) return;
    if (heldOf(offer.currency) < offer.price) {
        // An earlier notice is removed first so that repeated presses do not stack them.
        scene->removeChildWithZorderTag(LAYER_DECISION, kNoticeTag);
        BOARD_POP_NOTICE(0, this, "popNoCoin");
        return;
    }
    // Checked again at the press, because uses or purchases may have changed since the skins were
    // put on.
    if (!isOddEvenBuyEnable()) return;
    int set = -1;
    // The sender's identity gives the set the purchase is for. The null test matters because a
    // button that was never made is also null and would otherwise match.
    if (sender && (sender == m_pOddBtn || sender == m_pEvenBtn)) set = ODD_EVEN_SET_DICE;
    else if (sender && (sender == m_pBossOddBtn || sender == m_pBossEvenBtn)) set = ODD_EVEN_SET_BOSS;
    else if (sender && (sender == m_pBaseOddBtn || sender == m_pBaseEvenBtn)) set = ODD_EVEN_SET_BASE_ATTACK;
    if (set < 0) return;
    for (int layer : {0x4000, 0x40000, 0x80000}) scene->removeChildByFrontBitTag(layer);
    COddEvenBuyPopUp* popup = COddEvenBuyPopUp::node();
    // The item's duration is the number of uses it holds.
    if (!popup || !popup->initOddEvenBuyPopUp(static_cast<int>(offer.item->duration), static_cast<int>(offer.price),
                                              offer.currency, set, offer.itemId))
        return;
    scene->addChildWithZorderTag(popup, LAYER_DECISION, kOfferTag);
}
