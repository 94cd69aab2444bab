/*
 * Sells the random chance card of the room and lets the player redraw it or buy the angel card
 * instead. The first popup sends the purchase and closes. The result popup reads the held card
 * from RandomGoldCardID, can play an effect before showing it, and then adds the angel offer. The
 * player's record and the current price row are looked up anew at each step rather than kept, so
 * each step checks them again. Purchases leave through sendPurchase and nothing here waits for the
 * answer. After node(), the Init method must run to fill in price and card.
 */
#include "cMagicItemPopup.h"

#include <cstring>
#include <string>

#include "client/cNet.h"
#include "ui/CCZqSprite.h"
#include "RoomUi.h"
#include "cRoomItemScene.h"
#include "screens/Scene/cSceneManager.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Account/cPlayer.h"
#include "model/Data/ItemRecords.h"
#include "model/Data/RondelItemManager.h"
#include "model/Data/ShopTableRecords.h"
#include "model/GlobalTags.h"
#include "model/Mission/cBuffSystemManager.h"
#include "ui/Text/SafeFormat.h"
#include "screens/Common/cMessageBox.h"
#include "model/cPopUpManager.h"
#include "model/cSoundManager.h"
#include "model/cUtil.h"

using uilayout::setLabel;
using roomui::show;

namespace {

constexpr const char* kFile = cRoomItemScene::kFile;
constexpr const char* kEffectFile = "spr/lobby_itemeffect_chance.zqspr";
constexpr int kButtonSound = 7;
constexpr int kIconTag = 0;

USERINFO* ownRecord() {
    cPlayer* me = cGlobal::sharedClass()->GetMyPlayerInfoInLobby();
    return me ? me->GetUserInfo() : nullptr;
}
// The pricedItem lookups in these popups run only after this check has passed; buyAngel relies on
// the one made in OnCommand.
bool haveTables() {
    cInventory* inventory = cGlobal::sharedClass()->getInventory();
    return inventory && inventory->getRondelItemManager();
}
// A null command becomes an empty string, which matches no button.
std::string command(void* name) {
    return name ? static_cast<const char*>(name) : "";
}
void playButton() {
    cSoundManager::sharedClass()->PlaySE(kButtonSound, false);
}
std::string money(const _ITEM_INFO* item) {
    return cUtil::NumToMoney(cRoomItemScene::wholePrice(item)).c_str();
}

// The held card's name and icon; the name is empty for a kind without one.
void cardOf(int kind, int mapKind, std::string& name, std::string& icon) {
    cGlobal* g = cGlobal::sharedClass();
    // This icon stays for a kind not listed below, and for kind 7 when the map has no icon name of
    // its own.
    icon = "ChanceCard_0";
    name.clear();
    switch (kind) {
        case 7:
            // The island card is the one kind whose name and icon depend on the map, so mapKind
            // matters only here.
            name = g->getMapEscapeIslandCardString(mapKind);
            if (!g->getEscapeIslandCardSceneName(mapKind).empty())
                icon = g->getEscapeIslandCardSceneName(mapKind);
            break;
        case 16:
            name = uitext::text("s1892");
            icon = "ChanceCard_2";
            break;
        case 17:
            name = uitext::text("s1893");
            icon = "ChanceCard_3";
            break;
        case 20:
            name = uitext::text("s1894");
            icon = "ChanceCard_4";
            break;
        default:
            break;
    }
}

void putIcon(CCZqUILayer* popup, const std::string& icon) {
    CCZqLayer* layer = popup->getControlAsCCZqLayer("<layer>itemIcon");
    if (!layer) return;
    // The previous icon is taken off by its tag first; otherwise a second call would stack a new
    // icon on the old one.
    layer->removeChildByTag(kIconTag, true);
    cUtil::AddItemIcon(layer, icon.c_str(), kIconTag, false);
}

void sendPurchase(int itemId) {
    // Buys exactly one piece. Without an own record nothing is sent, and the caller is not told.
    if (USERINFO* me = ownRecord()) cNet::sharedClass()->SendCS_BUY_INSTANCE_ITEM(me->UNum, itemId, 1);
}

}  // namespace

// ---- the first draw ----

cMagicItemPopup* cMagicItemPopup::node() {
    auto* popup = new cMagicItemPopup;
    if (!popup->build()) {
        delete popup;
        return nullptr;
    }
    // The popup belongs to the autorelease pool from here on, so the caller must attach it to a
    // parent to keep it and must not delete it.
    popup->autorelease();
    return popup;
}

bool cMagicItemPopup::build() {
    if (!initWithMultiSceneOfFile(kFile, "itempopup", true, kPopupOpenActionType_Default)) return false;
    preventTouchOutside(true);
    setCommandTarget(this, &cMagicItemPopup::OnCommand);
    return true;
}

void cMagicItemPopup::InitMagicItemPopup() {
    const INSTANT_PRICE_INFO* row = cRoomItemScene::currentPriceRow();
    const _ITEM_INFO* card =
        haveTables() && row ? cRoomItemScene::pricedItem(row->RandomChanceCardNo) : nullptr;
    // Without a price row or card record the texts and icon stay as the layout has them.
    if (!card) return;
    setLabel(this, "<text>popBtnText", money(card));
    setLabel(this, "<text>popitemInfor",
            uitext::text(roomui::field(card->itemDescIndex, sizeof card->itemDescIndex).c_str()));
    cRoomItemScene::setCurrencyIcon(this, "<_scene>icon_", card->currencyType);
    putIcon(this, "ChanceCard_0");
}

void cMagicItemPopup::OnCommand(engine::Node*, void* name) {
    playButton();
    const std::string c = command(name);
    if (c == "<btn>closeBtn") {
        closePopup(nullptr);
    } else if (c == "<btn>okBtn") {
        const INSTANT_PRICE_INFO* row = cRoomItemScene::currentPriceRow();
        // The row is fetched again at the press, so the item bought is the one priced now, not the
        // one shown when the popup opened. The popup closes even when the checks fail and nothing
        // is sent.
        if (ownRecord() && haveTables() && row) sendPurchase(row->RandomChanceCardNo);
        closePopup(nullptr);
    }
}

// ---- the angel card warning ----

cCheckRebuyAngelCardPopup* cCheckRebuyAngelCardPopup::node() {
    auto* popup = new cCheckRebuyAngelCardPopup;
    if (!popup->build()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

bool cCheckRebuyAngelCardPopup::build() {
    if (!initWithMultiSceneOfFile(kFile, "itempopup_1", true, kPopupOpenActionType_None)) return false;
    preventTouchOutside(true);
    setCommandTarget(this, &cCheckRebuyAngelCardPopup::OnCommand);
    return true;
}

void cCheckRebuyAngelCardPopup::OnCommand(engine::Node*, void*) {
    // Every command only dismisses the warning. The redraw itself needs a second press of the ok
    // button in the result popup, which remembers that the warning was given.
    playButton();
    closePopup(nullptr);
}

// ---- the drawn card ----

cMagicItemResultPopup* cMagicItemResultPopup::node() {
    auto* popup = new cMagicItemResultPopup;
    if (!popup->build()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

bool cMagicItemResultPopup::build() {
    if (!initWithMultiSceneOfFile(kFile, "itempopup_2", true, kPopupOpenActionType_Default)) return false;
    preventTouchOutside(true);
    setCommandTarget(this, &cMagicItemResultPopup::OnCommand);
    if (CCZqSprite* effect = CCZqSprite::spriteMultiSceneWithFile(kEffectFile, "Item_ChanceCard")) {
        // The effect is attached stopped and hidden, and waits for SetEffect to start it.
        effect->stopAnimation();
        effect->setVisible(false);
        if (engine::Node* icon = getControl("<layer>itemIcon")) effect->setPosition(icon->getPosition());
        effect->playEndTarget(this, &cMagicItemResultPopup::EndEffect);
        // The effect hangs on the content node and only borrows the icon layer's position, so
        // hiding the icon does not hide the effect. getEffect must choose the same parent, or its
        // lookup by tag finds nothing.
        engine::Node* content = getUINode() ? getUINode() : this;
        content->addChild(effect, 0, kEffectTag);
    }
    return true;
}

CCZqSprite* cMagicItemResultPopup::getEffect() const {
    engine::Node* content = getUINode() ? getUINode() : const_cast<cMagicItemResultPopup*>(this);
    return dynamic_cast<CCZqSprite*>(content->getChildByTag(kEffectTag));
}

CCZqUILayer* cMagicItemResultPopup::getAngelLayer() const {
    engine::Node* holder = getControl("<layer>angel");
    return holder ? roomui::asUI(holder->getChildByTag(kAngelLayerTag)) : nullptr;
}

bool cMagicItemResultPopup::InitMagicItemResultPopup(bool withEffect, int mapKind) {
    // Each showing starts unconfirmed, so the angel card warning is due again.
    m_rebuyConfirmed = false;
    USERINFO* me = ownRecord();
    if (!me) return false;
    cGlobal* g = cGlobal::sharedClass();
    // The flag is raised by buyAngel and closeMessageBox when an angel card purchase is sent. In
    // that case the player gets a message instead of the drawn card.
    if (g->getIsAngelCardResult()) {
        cMessageBox::ShowMessageBox(6, "s3513", nullptr);
        return false;
    }
    const INSTANT_PRICE_INFO* row = cRoomItemScene::currentPriceRow();
    const _ITEM_INFO* rebuy =
        haveTables() && row ? cRoomItemScene::pricedItem(row->RebuyRandomChanceCardNo) : nullptr;
    if (!rebuy) return false;
    setLabel(this, "<text>popBtnText", money(rebuy));
    // With the effect, the offer waits for ShowInfo at the end of the animation. Calling it here
    // as well would bring the offer up while the card is still concealed.
    if (!withEffect) updateAngelChance();
    std::string name;
    std::string icon;
    cardOf(me->RandomGoldCardID, mapKind, name, icon);
    // A card kind without a name leaves title, text, currency icon and card icon untouched, yet
    // the popup still counts as ready to show.
    if (!name.empty()) {
        setLabel(this, "<text>popTitle", name);
        std::string info;
        // If the text does not accept the name as its argument, it is shown unformatted.
        if (!SafeFormat::format(info, uitext::text("s1871").c_str(), "s", name.c_str())) info = uitext::text("s1871");
        setLabel(this, "<text>popInfor1", info);
        cRoomItemScene::setCurrencyIcon(this, "<_scene>icon_", rebuy->currencyType);
        putIcon(this, icon);
    }
    // This must come after putIcon, because SetEffect hides the icon that is in the layer at that
    // moment.
    if (withEffect) SetEffect();
    return true;
}

void cMagicItemResultPopup::VisibleControl(bool visible) {
    for (const char* name :
         {"<text>popBtnText", "<text>popTitle", "<text>popInfor1", "<text>popInfor2", "<text>popInfor3",
          "<_scene>icon_", "<_secne>textbuy", "<btn>cardselect", "<btn>okBtn"})
        show(this, name, visible);
    if (engine::Node* icon = getControl("<layer>itemIcon"))
        if (!icon->getChildren().empty()) icon->getChildren().front()->setVisible(visible);
}

void cMagicItemResultPopup::SetEffect() {
    VisibleControl(false);
    CCZqSprite* effect = getEffect();
    // Without an effect there is no end callback to bring the controls back, so they are shown at
    // once.
    if (!effect) {
        ShowInfo();
        return;
    }
    effect->setVisible(true);
    effect->aniSetCurrentTime(0.0f);
    // The end target is set again for each run, because effectSkip clears it.
    effect->playEndTarget(this, &cMagicItemResultPopup::EndEffect);
    effect->playAnimation();
}

void cMagicItemResultPopup::EndEffect(engine::Node*) {
    if (CCZqSprite* effect = getEffect()) effect->setVisible(false);
    ShowInfo();
}

void cMagicItemResultPopup::ShowInfo() {
    VisibleControl(true);
    updateAngelChance();
}

void cMagicItemResultPopup::effectSkip() {
    CCZqSprite* effect = getEffect();
    // The effect is visible only while it runs, so later touches stop here and do not rebuild the
    // angel offer.
    if (!effect || !effect->isVisible()) return;
    // Clearing the end target before stopping leaves the direct call below as the only one that
    // ends the effect.
    effect->playEndTarget(static_cast<cMagicItemResultPopup*>(nullptr), &cMagicItemResultPopup::EndEffect);
    effect->stopAnimation();
    EndEffect(effect);
}

bool cMagicItemResultPopup::onTouchBegan(engine::Touch* touch, engine::Event* event) {
    // Any touch silences the sound and ends a running effect, and is then still handled as a
    // normal popup touch.
    cSoundManager::sharedClass()->StopSE();
    effectSkip();
    return CCZqPopupEx::onTouchBegan(touch, event);
}

void cMagicItemResultPopup::updateAngelChance() {
    USERINFO* me = ownRecord();
    const INSTANT_PRICE_INFO* row = cRoomItemScene::currentPriceRow();
    const _ITEM_INFO* angel =
        me && haveTables() && row ? cRoomItemScene::pricedItem(row->AngelChanceCardNo) : nullptr;
    // Someone already holding the angel card gets no offer. Returning here also leaves an offer
    // that is already on display unchanged.
    if (!angel || me->RandomGoldCardID == cRoomItemScene::kGoldCardAngel) return;
    engine::Node* holder = getControl("<layer>angel");
    CCZqUILayerEx* offer = CCZqUILayerEx::simpleUI(kFile, "itempopup_2_angel");
    if (!holder || !offer) return;
    offer->setCommandTarget(this, &cMagicItemResultPopup::OnCommand);
    offer->setVisible(true);
    // The old offer makes way for the new one, so repeated calls leave a single layer under this
    // tag.
    holder->removeChildByTag(kAngelLayerTag, true);
    show(offer, "<_scene>free_count", false);
    show(offer, "<_text>free_count", false);
    show(offer, "<_btn>angel", true);
    show(offer, "<_btn>angel_free", false);
    setLabel(offer, "<_text>angel", money(angel));
    cBuffSystemManager* buffs = cBuffSystemManager::sharedClass();
    const BUFF_SYSTEM_INFO* counted = buffs->GetBuffInfoByEffectType(cRoomItemScene::kBuffFreeAngelCount);
    // The unlimited buff is tested first and shows price 0 without a counter. Only without it does
    // the counted buff matter: with RemainCount 3 the counter text gets 3 in place of ##COUNT##
    // and the price is 0. With a count of 0 the normal price stays.
    if (buffs->GetBuffInfoByEffectType(cRoomItemScene::kBuffFreeAngel)) {
        setLabel(offer, "<_text>angel", "0");
    } else if (counted && counted->RemainCount > 0) {
        show(offer, "<_scene>free_count", true);
        show(offer, "<_text>free_count", true);
        setLabel(offer, "<_text>free_count",
                roomui::replaced("v59_1375", "##COUNT##", std::to_string(counted->RemainCount)));
        setLabel(offer, "<_text>angel", "0");
    }
    // The angel button waits until the offer's animation has played.
    roomui::enable(offer, "<_btn>angel", false);
    CCZqSprite* sprite = offer->GetMainSpr();
    const float length = sprite ? sprite->getMultiSceneLength("itempopup_2_angel") : 0.0f;
    // Removing a pending timer first makes the wait start over for the new offer. Without a main
    // sprite the length is 0, so the button is released at the next timer run.
    unschedule(&cMagicItemResultPopup::EndAngelAni);
    schedule(&cMagicItemResultPopup::EndAngelAni, length);
    holder->addChild(offer, 0, kAngelLayerTag);
}

void cMagicItemResultPopup::EndAngelAni(float) {
    // A scheduled call repeats until it is removed, so the first run takes itself off.
    unschedule(&cMagicItemResultPopup::EndAngelAni);
    roomui::enable(getAngelLayer(), "<_btn>angel", true);
}

// The caller must have checked that the own record and the price row exist, as OnCommand does. A
// free purchase skips the price lookup and the coin check but sends the same item.
void cMagicItemResultPopup::buyAngel(bool free) {
    const INSTANT_PRICE_INFO* row = cRoomItemScene::currentPriceRow();
    if (!free) {
        const _ITEM_INFO* angel = row ? cRoomItemScene::pricedItem(row->AngelChanceCardNo) : nullptr;
        if (!angel) {
            closePopup(nullptr);
            return;
        }
        // Only the free coins count here (the panel's own check counts the paid ones too).
        if (ownRecord()->Coin < cRoomItemScene::wholePrice(angel)) {
            cSceneManager::sharedClass()->BuildGotoShop(2, false);
            closePopup(nullptr);
            return;
        }
    }
    // The flag is set before the request goes out, so that it is already in place when
    // InitMagicItemResultPopup next asks for it.
    cGlobal::sharedClass()->setIsAngelCardResult(true);
    sendPurchase(row->AngelChanceCardNo);
    closePopup(nullptr);
}

void cMagicItemResultPopup::OnCommand(engine::Node*, void* name) {
    playButton();
    USERINFO* me = ownRecord();
    const INSTANT_PRICE_INFO* row = cRoomItemScene::currentPriceRow();
    if (!me || !haveTables() || !row) return;
    const std::string c = command(name);
    cRoomItemScene* panel = cRoomItemScene::currentPanel();
    if (c == "<btn>okBtn") {
        // With an angel card in hand, the first press only opens the warning and returns. The
        // second press finds m_rebuyConfirmed set and goes on to the purchase.
        if (!m_rebuyConfirmed && me->RandomGoldCardID == cRoomItemScene::kGoldCardAngel) {
            if (cCheckRebuyAngelCardPopup* warning = cCheckRebuyAngelCardPopup::node())
                cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(
                    warning, tagPOPMGR_instant_CCZqPopupEx_AngelCardRebuyCheckPopup, true);
            m_rebuyConfirmed = true;
            return;
        }
        if (const _ITEM_INFO* rebuy = cRoomItemScene::pricedItem(row->RebuyRandomChanceCardNo)) {
            // What the panel already counts as cost is reserved before the redraw is priced. With
            // 1000 gold, a cost of 300 and a redraw price of 800, 700 is left and the purchase is
            // refused.
            const int64_t cost = panel ? panel->GetCheckCost() : 0;
            int64_t left;
            // A difference that does not fit is clamped to the end it ran past: a positive cost
            // can only overflow downwards, a negative one only upwards. The comparison below then
            // still gives the right answer.
            if (__builtin_sub_overflow(me->Gold, cost, &left)) left = cost > 0 ? INT64_MIN : INT64_MAX;
            if (left < cRoomItemScene::wholePrice(rebuy)) {
                cMessageBox::ShowMessageBox(6, "s2080", nullptr);
                if (panel) panel->UpdateGoldCard();
            } else {
                sendPurchase(row->RebuyRandomChanceCardNo);
            }
        }
        closePopup(nullptr);
    } else if (c == "<btn>closeBtn" || c == "<btn>cardselect") {
        // Leaving with the card kept has the panel refresh its gold card display, if there is a
        // panel.
        if (panel) panel->UpdateGoldCard();
        closePopup(nullptr);
    } else if (c == "<_btn>angel") {
        bool refreshed = false;
        const bool free = cRoomItemScene::angelCardIsFree(refreshed);
        // When the check reports a refresh, the offer is rebuilt to show the current price or
        // count; the purchase below uses the free state returned by that same check.
        if (refreshed) updateAngelChance();
        buyAngel(free);
    } else if (c == "<_btn>angel_free") {
        buyAngel(true);
    }
}

void cMagicItemResultPopup::closeMessageBox(engine::Node*, void* name) {
    playButton();
    if (!cSceneManager::sharedClass()->getCurScene()) return;
    // The message box is closed whatever the answer; the purchase needs the yes button and a price
    // row.
    cPopUpManager::sharedClass()->instantPopupCloseByTag(tagPOPMGR_instant_cMessageBox_BUY_ANGLECARD, true);
    const INSTANT_PRICE_INFO* row = cRoomItemScene::currentPriceRow();
    if (!ownRecord() || !cGlobal::sharedClass()->getInventory() || !row || command(name) != "<btn>yesBtn")
        return;
    cGlobal::sharedClass()->setIsAngelCardResult(true);
    sendPurchase(row->AngelChanceCardNo);
    closePopup(nullptr);
}
