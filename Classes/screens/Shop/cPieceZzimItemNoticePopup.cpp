/*
 * Shows a short notice of the wished piece shop offer after the player's pieces change, with a
 * gauge of pieces against price. showPopup either refreshes the notice already open or builds a
 * new one; both paths update the gauge and restart the closing timer. The gauge effect follows a
 * moment later and, when the player can afford the offer, a button to the shop appears after it.
 * The notice ends through the timer or that button, and both remove it by its tag.
 */
#include "cPieceZzimItemNoticePopup.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "ui/CCZqFont.h"
#include "ui/CCZqNode.h"
#include "ui/CCZqUILayerEx.h"
#include "ui/cImgNumber.h"
#include "PieceShopUi.h"
#include "model/Account/cInventory.h"
#include "model/Data/RondelItemManager.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "ui/CCZqMenuItemSpriteEx.h"
#include "ui/CCZqSprite.h"
#include "model/Shop/cNewPieceShop.h"
#include "screens/Scene/cSceneBase.h"
#include "screens/Scene/cSceneManager.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cPlayer.h"
#include "model/GlobalTags.h"
#include "screens/Common/cMessageBox.h"
#include "model/cPopUpManager.h"
#include "model/cSoundManager.h"
#include "ui/Text/cStringTable.h"

// A one-time switch: while false, the next showPopup shows nothing and sets it back to true.
bool cPieceZzimItemNoticePopup::s_isShow = true;

namespace {
constexpr int kButtonSound = 7;

// The wished offer while it is still on sale and not bought out.
const cNewPieceEventStoreInfo* liveWish() {
    cNewPieceShop* shop = cNewPieceShop::sharedClass();
    const cNewPieceEventStoreInfo* offer = shop->getNewPieceEventStoreInfo(shop->getShopPieceZzimIndex());
    if (!offer) return nullptr;
    const int kind = offer->getKind();
    // Kinds 1, 3 and 4 have a buy limit and kinds 2 to 4 an end time, so kinds 3 and 4 can drop
    // out either way. An end time of 0 or less never expires.
    const bool boughtOut = (kind == 1 || kind == 3 || kind == 4) && offer->getBuyCount() >= offer->getBuyLimit();
    const int64_t now = cGlobal::sharedClass()->getServerTime();
    const bool expired = kind >= 2 && kind <= 4 && offer->getEndTime() > 0 && now > offer->getEndTime();
    return boughtOut || expired ? nullptr : offer;
}
}  // namespace

void cPieceZzimItemNoticePopup::showPopup(long long previousPieces) {
    cPopUpManager* popups = cPopUpManager::sharedClass();
    // The notice is dropped, not queued, while one of these popups is open. The switch is set back
    // in that case too.
    if (popups->getInstantPopupByTag(tagPOPMGR_instant_cGachaResult) ||
        popups->getInstantPopupByTag(tagPOPMGR_instant_cCardBuyScene_CARDBUY) ||
        popups->getInstantPopupByTag(tagPOPMGR_instant_cLuckyItemPopup_Normal_Open_Befor) || !s_isShow) {
        s_isShow = true;
        return;
    }
    // A second gain while the notice is open reuses it, so the notices do not pile up and the
    // closing time starts again.
    if (auto* open = dynamic_cast<cPieceZzimItemNoticePopup*>(popups->getInstantPopupByTag(tagPOPMGR_instant_cPieceZzimItemPopup))) {
        open->UpdatePieceGauge(previousPieces);
        open->SetAutoClosePopup();
        return;
    }
    cPieceZzimItemNoticePopup* notice = node();
    // A false result is the normal outcome when there is no wish or it can no longer be bought.
    // The unused node is autoreleased.
    if (notice && notice->initPieceZzimItemNoticePopup(previousPieces))
        popups->instantPopupCurSceneAddChild(notice, tagPOPMGR_instant_cPieceZzimItemPopup, true);
}

cPieceZzimItemNoticePopup* cPieceZzimItemNoticePopup::node() {
    auto* popup = new cPieceZzimItemNoticePopup();
    if (!popup->CCZqPopupEx::init()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

// Needs a live wish and the lobby player before it builds anything. The argument is the piece
// count before the gain, which the gauge effect uses for its number.
bool cPieceZzimItemNoticePopup::initPieceZzimItemNoticePopup(long long previousPieces) {
    const cNewPieceEventStoreInfo* offer = liveWish();
    cPlayer* me = cGlobal::sharedClass()->GetMyPlayerInfoInLobby();
    if (!offer || !me) return false;
    const int64_t pieces = me->GetUserInfo()->newPiece;
    const int64_t price = offer->getPieceStore().iStore_Price;
    // Having exactly the price is enough: 100 pieces for a price of 100 choose the layout with the
    // shop button.
    m_enough = pieces >= price;
    const char* scene = m_enough ? "result_piece_buy" : "result_piece";
    if (!initWithMultiSceneOfFile(kFile, scene, false, kPopupOpenActionType_Default)) return false;
    if (CCZqSprite* main = GetMainSpr()) {
        // The notice stays open for the length of its main animation. The button's delay comes
        // from the same layout's script and is read only when the player has enough pieces.
        m_closeDelay = main->aniGetLength();
        if (m_enough) m_shopButtonDelay = main->getScriptDelay(scene, "ViewShopBtnTime");
    }
    setCommandTarget(this, &cPieceZzimItemNoticePopup::OnCommand);
    adjustUINodeToPivot(true);
    // The item is drawn and the shop button hidden first; the gauge effect started below may show
    // that button later.
    SetZzimItemUI();
    UpdatePieceGauge(previousPieces);
    SetAutoClosePopup();
    return true;
}

void cPieceZzimItemNoticePopup::SetZzimItemUI() {
    const cNewPieceEventStoreInfo* offer = liveWish();
    if (!offer) return;
    const _NEW_PIECE_STORE& row = offer->getPieceStore();
    pieceui::setLabel(this, "<text>item_name", offer->getName());
    pieceui::show(this, "<btn>piece_buy", false);
    CCZqLayer* item = getControlAsCCZqLayer("<layer>item");
    if (!item) return;
    // Clears the previous picture, so filling the layer again does not stack a second one on top.
    item->removeAllChildrenWithCleanup(true);
    const STORE_ITEM_INFO& first = row.items[0];
    const int32_t uid = first.iStore_Item_UID;
    // The pack test comes first, since a pack may also have a card as its first item. A single
    // item is shown by its card id if that is at least 1, otherwise by its stock id.
    if (cNewPieceShop::CheckPieceItemCount(&row))
        pieceui::addPackPicture(item, row);
    else if (uid >= 1)
        pieceui::addCardView(item, uid, first.iStore_Item_Grade);
    else
        pieceui::addRewardIcon(item, first.iStore_Item_StockID);
}

void cPieceZzimItemNoticePopup::UpdatePieceGauge(long long previousPieces) {
    cInventory* inventory = cGlobal::sharedClass()->getInventory();
    RondelItemManager* items = inventory ? inventory->getRondelItemManager() : nullptr;
    const _NEW_PIECE_STORE* row = items ? items->GetPieceStore(cNewPieceShop::sharedClass()->getShopPieceZzimIndex()) : nullptr;
    // The bar takes the current balance at once, with a negative balance shown as 0; only the
    // number and the effect wait.
    if (row) pieceui::fillGauge(this, std::max<int64_t>(pieceui::newPieces(), 0), row->iStore_Price);
    m_previous = previousPieces;
    auto* effect = dynamic_cast<CCZqUILayerEx*>(getChildByTag(kEffectTag));
    // The effect layer is created once and found again by its tag, so later updates replay the
    // same layer.
    if (!effect) {
        effect = CCZqUILayerEx::simpleUI(kFile, "result_piece_ef");
        if (effect) addChild(effect, 5, kEffectTag);
    }
    if (effect)
        if (CCZqSprite* main = effect->GetMainSpr()) {
            // Stopped and set to play once, so it waits for StartGaugeEff.
            main->aniSetPlayLoop(false);
            main->stopAnimation();
        }
    // Cancels a start that is still pending. Two updates within 0.2 seconds then give one effect,
    // with the gain counted from the newer previous value.
    stopActionByTag(kGaugeActionTag);
    engine::Action* later = engine::Sequence::create(engine::DelayTime::create(0.2f),
                                                     engine::CallFuncN::create([this](engine::Node* n) { StartGaugeEff(n); }),
                                                     nullptr);
    later->setTag(kGaugeActionTag);
    runAction(later);
}

void cPieceZzimItemNoticePopup::StartGaugeEff(engine::Node*) {
    if (auto* effect = dynamic_cast<CCZqUILayerEx*>(getChildByTag(kEffectTag))) {
        if (engine::Node* point = effect->getControl("<_layer>point_num")) {
            // Removes the number of an earlier gain before the new one is added.
            point->removeAllChildrenWithCleanup(true);
            // The gain is worked out from the balance now, not at the time of the update: 120
            // pieces with 100 before show "+20".
            const int64_t gain = std::max<int64_t>(pieceui::newPieces(), 0) - m_previous;
            if (cImgNumber* number = cImgNumber::ImgNumberWithFile("spr/pop_result.zqspr", "EventGoldmap_num")) {
                number->SetText(("+" + std::to_string(gain)).c_str(), true);
                point->addChild(number);
            }
        }
        if (CCZqSprite* main = effect->GetMainSpr()) main->playAnimation();
    }
    // The check mark is made anew each time so that its animation plays from the start.
    if (engine::Node* check = getControl("<layer>check")) {
        check->removeAllChildrenWithCleanup(true);
        if (CCZqSprite* mark = CCZqSprite::spriteMultiSceneWithFile(kFile, "result_piece_check")) {
            check->addChild(mark);
            mark->playAnimation();
        }
    }
    // A delay of 0 means the layout offers no shop button, so none is scheduled.
    if (m_shopButtonDelay > 0)
        runAction(engine::Sequence::create(engine::DelayTime::create(m_shopButtonDelay),
                                           engine::CallFunc::create(this, &cPieceZzimItemNoticePopup::ViewShopBtn), nullptr));
}

void cPieceZzimItemNoticePopup::ViewShopBtn() {
    // The check mark gives way to the button, which SetZzimItemUI had hidden.
    if (engine::Node* check = getControl("<layer>check")) check->removeAllChildrenWithCleanup(true);
    pieceui::show(this, "<btn>piece_buy", true);
}

void cPieceZzimItemNoticePopup::SetAutoClosePopup() {
    // Removing the old timer first makes the full delay count from now, also for a notice that was
    // already open.
    unschedule(&cPieceZzimItemNoticePopup::ClosePopupTimer);
    schedule(&cPieceZzimItemNoticePopup::ClosePopupTimer, m_closeDelay);
}

void cPieceZzimItemNoticePopup::ClosePopupTimer(float) {
    // A schedule repeats until removed, so the timer cancels itself on its first call.
    unschedule(&cPieceZzimItemNoticePopup::ClosePopupTimer);
    cPopUpManager* popups = cPopUpManager::sharedClass();
    // The popup under the tag is checked for its type, so the timer does not close a different
    // popup that uses the same tag.
    if (dynamic_cast<cPieceZzimItemNoticePopup*>(popups->getInstantPopupByTag(tagPOPMGR_instant_cPieceZzimItemPopup)))
        popups->removeInstantPopupByTag(tagPOPMGR_instant_cPieceZzimItemPopup);
}

void cPieceZzimItemNoticePopup::OnCommand(engine::Node*, void* name) {
    const char* command = static_cast<const char*>(name);
    if (!command) return;
    cSoundManager::sharedClass()->PlaySE(kButtonSound, false);
    if (std::strcmp(command, "<btn>piece_buy") != 0) return;
    // During a repeated class enchant the shop is not opened. The message is shown instead, and
    // the notice keeps running until its timer closes it.
    if (cGlobal::sharedClass()->getTryAgainClassEnchant()) {
        cMessageBox::ShowMessageBox(6, "s4480", "");
        return;
    }
    cPopUpManager::sharedClass()->removeInstantPopupByTag(tagPOPMGR_instant_cMaxSkillInventoryConfirmPopup);
    if (cSceneBase* scene = cSceneManager::sharedClass()->getCurScene()) scene->showItemShopPopup(3, 1);
    // The timer is cancelled before the notice is removed. The removal comes last because it may
    // release this object, so nothing of it may be used afterwards.
    unschedule(&cPieceZzimItemNoticePopup::ClosePopupTimer);
    cPopUpManager::sharedClass()->removeInstantPopupByTag(tagPOPMGR_instant_cPieceZzimItemPopup);
}
