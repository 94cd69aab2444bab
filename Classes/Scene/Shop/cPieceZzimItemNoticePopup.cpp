/*
 * Tells the player, after a gain of pieces, how far the wished piece-shop offer is from being
 * affordable. showPopup either refreshes the notice already open or builds a new one, and the
 * notice closes itself after a delay. Its buy button leads to the item shop. The popup manager's
 * tag ensures one notice at a time, and both the timer and the button remove it by that tag.
 */
#include "Scene/Shop/cPieceZzimItemNoticePopup.h"

#include <cstring>

#include "RenderBridge/CCZqFont.h"
#include "RenderBridge/CCZqMenuItemSpriteEx.h"
#include "RenderBridge/CCZqSprite.h"
#include "Scene/Shop/cNewPieceShop.h"
#include "Scene/cSceneBase.h"
#include "Scene/cSceneManager.h"
#include "Util/Account/cGlobal.h"
#include "Util/Account/cPlayer.h"
#include "Util/GlobalTags.h"
#include "Util/cMessageBox.h"
#include "Util/cPopUpManager.h"
#include "Util/cSoundManager.h"
#include "Util/cStringTable.h"

// While false, the next showPopup shows nothing and sets it back to true, so one false skips one
// notice.
bool cPieceZzimItemNoticePopup::s_isShow = true;

namespace {
constexpr int kButtonSound = 7;

// The wished offer while it is still on sale and not bought out.
const cNewPieceEventStoreInfo* liveWish() {
    cNewPieceShop* shop = cNewPieceShop::sharedClass();
    const cNewPieceEventStoreInfo* offer = shop->getNewPieceEventStoreInfo(shop->getShopPieceZzimIndex());
    if (!offer) return nullptr;
    const int kind = offer->getKind();
    // These two tests repeat the kind rules of cNewPieceShop's IsBoughtOut and IsExpired, so a
    // change to one must be made in the other. Kind 1 has only a buy limit, kind 2 only an end
    // time, and kinds 3 and 4 have both.
    const bool boughtOut = (kind == 1 || kind == 3 || kind == 4) && offer->getBuyCount() >= offer->getBuyLimit();
    const int64_t now = cGlobal::sharedClass()->getServerTime();
    const bool expired = kind >= 2 && kind <= 4 && offer->getEndTime() > 0 && now > offer->getEndTime();
    return boughtOut || expired ? nullptr : offer;
}
}  // namespace

void cPieceZzimItemNoticePopup::showPopup(long long previousPieces) {
    cPopUpManager* popups = cPopUpManager::sharedClass();
    if (popups->getInstantPopupByTag(tagPOPMGR_instant_cGachaResult) ||
        popups->getInstantPopupByTag(tagPOPMGR_instant_cCardBuyScene_CARDBUY) ||
        popups->getInstantPopupByTag(tagPOPMGR_instant_cLuckyItemPopup_Normal_Open_Befor) || !s_isShow) {
        // A call blocked by one of the three popups also lands here and uses up a pending skip.
        s_isShow = true;
        return;
    }
    // A second gain while the notice is open moves its gauge and restarts the closing delay
    // instead of stacking another popup.
    if (auto* open = dynamic_cast<cPieceZzimItemNoticePopup*>(popups->getInstantPopupByTag(tagPOPMGR_instant_cPieceZzimItemPopup))) {
        open->UpdatePieceGauge(previousPieces);
        open->SetAutoClosePopup();
        return;
    }
    cPieceZzimItemNoticePopup* notice = node();
    // With no live wish, no player or no layout the init fails, and the unattached notice is left
    // to the autorelease pool.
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

bool cPieceZzimItemNoticePopup::initPieceZzimItemNoticePopup(long long previousPieces) {
    const cNewPieceEventStoreInfo* offer = liveWish();
    cPlayer* me = cGlobal::sharedClass()->GetMyPlayerInfoInLobby();
    if (!offer || !me) return false;
    const int64_t pieces = me->GetUserInfo()->newPiece;
    const int64_t price = offer->getPieceStore().iStore_Price;
    // Having exactly the price is enough: with a price of 100, 100 pieces pick "result_piece_buy"
    // and 99 pick "result_piece".
    m_enough = pieces >= price;
    const char* scene = m_enough ? "result_piece_buy" : "result_piece";
    if (!initWithMultiSceneOfFile(kFile, scene, false, kPopupOpenActionType_Default)) return false;
    if (CCZqSprite* main = GetMainSpr()) {
        // The notice stays as long as its main animation runs, so this must be set before
        // SetAutoClosePopup below reads it.
        m_closeDelay = main->aniGetLength();
        if (m_enough) m_shopButtonDelay = main->getScriptDelay(scene, "ViewShopBtnTime");
    }
    setCommandTarget(this, &cPieceZzimItemNoticePopup::OnCommand);
    const _NEW_PIECE_STORE& row = offer->getPieceStore();
    // The stored name may lack a terminator; the zeroed extra byte ends the string-table key.
    char key[sizeof row.cStore_Name + 1] = {};
    std::memcpy(key, row.cStore_Name, sizeof row.cStore_Name);
    if (CCZqFont* name = getControlAsCCZqFont("<text>item_name")) name->setText(cStringTable::sharedClass()->getText(key).c_str());
    // The button starts hidden in both scenes, even when the pieces suffice.
    if (CCZqMenuItemSpriteEx* buy = getControlAsCCZqMenuItemSpriteEx("<btn>piece_buy")) buy->setVisible(false);
    UpdatePieceGauge(previousPieces);
    SetAutoClosePopup();
    return true;
}

void cPieceZzimItemNoticePopup::SetAutoClosePopup() {
    // Dropping the running timer first gives a refreshed notice the full delay again.
    unschedule(&cPieceZzimItemNoticePopup::ClosePopupTimer);
    schedule(&cPieceZzimItemNoticePopup::ClosePopupTimer, m_closeDelay);
}

void cPieceZzimItemNoticePopup::ClosePopupTimer(float) {
    // Stopping the timer on its first call makes it fire once.
    unschedule(&cPieceZzimItemNoticePopup::ClosePopupTimer);
    cPopUpManager* popups = cPopUpManager::sharedClass();
    // The tag is looked up again, so nothing is removed if the notice has gone or another class
    // holds the tag.
    if (dynamic_cast<cPieceZzimItemNoticePopup*>(popups->getInstantPopupByTag(tagPOPMGR_instant_cPieceZzimItemPopup)))
        popups->removeInstantPopupByTag(tagPOPMGR_instant_cPieceZzimItemPopup);
}

void cPieceZzimItemNoticePopup::OnCommand(engine::Node*, void* name) {
    const char* command = static_cast<const char*>(name);
    if (!command) return;
    // The sound plays for every named command, before the buy button is singled out.
    cSoundManager::sharedClass()->PlaySE(kButtonSound, false);
    if (std::strcmp(command, "<btn>piece_buy") != 0) return;
    // In this state the shop stays shut: the player gets a message, and the notice remains with
    // its closing timer still running.
    if (cGlobal::sharedClass()->getTryAgainClassEnchant()) {
        cMessageBox::ShowMessageBox(6, "s4480", "");
        return;
    }
    cPopUpManager::sharedClass()->removeInstantPopupByTag(tagPOPMGR_instant_cMaxSkillInventoryConfirmPopup);
    if (cSceneBase* scene = cSceneManager::sharedClass()->getCurScene()) scene->showItemShopPopup(3, 1);
    // The timer is stopped before the removal, which comes last because it may free this object;
    // no member may be touched after it.
    unschedule(&cPieceZzimItemNoticePopup::ClosePopupTimer);
    cPopUpManager::sharedClass()->removeInstantPopupByTag(tagPOPMGR_instant_cPieceZzimItemPopup);
}
