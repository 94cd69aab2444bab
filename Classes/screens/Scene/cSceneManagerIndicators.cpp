// The scene manager's wait indicators, the stay-reconnect state and the soft keyboard.
#include "screens/InGame/CSceneGame.h"
#include "ui/CCZqUILayer.h"
#include "screens/Lobby/cIndicatorPopup.h"
#include "cSceneBase.h"
#include "cSceneManager.h"
#include "model/Account/cGlobal.h"
#include "model/GlobalTags.h"
#include "model/cPopUpManager.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/IMEDispatcher.h"

// Shows and hides the wait indicators, tells whether a stay-reconnect is shown and detaches the
// soft keyboard. The plain and match indicators are instant popups under their own tags, and the
// match one takes precedence: while it is up, this overload neither shows nor hides anything. The
// overload with a tag puts its indicator on the current layer instead. Asking for an indicator
// that is already up keeps it and does not restart its timeout.
void cSceneManager::BuildIndicator(bool show) {
    if (!getCurScene()) return;
    cPopUpManager* popups = cPopUpManager::sharedClass();
    if (dynamic_cast<cMatchIndicatorPopup*>(popups->getInstantPopupByTag(kMatchIndicatorTag))) return;
    // The disconnect notice turns a show request into a hide, so an indicator is never added while
    // that notice is up.
    if (!show || popups->getInstantPopupByTag(kDisconnectNoticeTag)) {
        popups->removeInstantPopupByTag(kIndicatorTag);
        return;
    }
    if (dynamic_cast<cIndicatorPopup*>(popups->getInstantPopupByTag(kIndicatorTag))) return;
    cIndicatorPopup* indicator = cIndicatorPopup::node();
    if (!indicator || popups->instantPopupCurSceneAddChild(indicator, kIndicatorTag, kIndicatorZOrder, false) == -1)
        return;
    // A lost answer never blocks the screen for longer than this.
    indicator->runAction(engine::Sequence::create(engine::DelayTime::create(kIndicatorTimeout),
                                                  engine::CallFunc::create(indicator, &CCZqUILayer::destroyUI),
                                                  nullptr));
}

// This form sets no timeout: the indicator stays on the layer until a call with show false and the
// same tag. Hide it while the same layer is current, since the tag is looked up only there.
void cSceneManager::BuildIndicator(bool show, int tag) {
    cSceneBase* scene = getCurScene();
    if (!scene) return;
    if (!show) {
        scene->removeChildByTag(tag);
        return;
    }
    if (dynamic_cast<cIndicatorPopup*>(scene->getChildByTag(tag))) return;
    if (cIndicatorPopup* indicator = cIndicatorPopup::node()) scene->addChild(indicator, kTaggedIndicatorZOrder, tag);
}

void cSceneManager::BuildIndicatorPopup(bool show) {
    cPopUpManager* popups = cPopUpManager::sharedClass();
    if (!show) {
        popups->removeInstantPopupByTag(kMatchIndicatorTag);
        return;
    }
    if (!dynamic_cast<cMatchIndicatorPopup*>(popups->getInstantPopupByTag(kMatchIndicatorTag))) {
        cMatchIndicatorPopup* indicator = cMatchIndicatorPopup::node();
        if (indicator &&
            popups->instantPopupCurSceneAddChild(indicator, kMatchIndicatorTag, kMatchIndicatorZOrder, false) != -1) {
            indicator->runAction(engine::Sequence::create(
                engine::DelayTime::create(kMatchIndicatorTimeout),
                engine::CallFunc::create(indicator, &CCZqUILayer::destroyUI), nullptr));
        }
    }
    // Every show request reaches this line, even when the indicator was already up or could not be
    // added; a hide request returns earlier and leaves the invitation popup alone.
    popups->removeInstantPopupByTag(tagPOPMGR_instant_cFriendInvitePopup_cFriendInviteFailedPopup);
}

void cSceneManager::HideKeyboard() {
    engine::IMEDispatcher* ime = engine::IMEDispatcher::sharedDispatcher();
    if (engine::IMEDelegate* attached = ime->getAttachedDelegate()) attached->detachWithIME();
}

bool cSceneManager::IsStayReconnected() const {
    // The pinned state wins over both the global switch and the popups, so it must be unpinned
    // before they count again.
    if (m_bStayReconnecting) return true;
    if (!cGlobal::sharedClass()->getStayReconnect()) return false;
    if (m_curSceneID == SCENE_INGAME) {
        // Scripts can write the scene id without changing the layer, so the layer's type is
        // checked as well. A game scene without a reconnect child still falls through to the popup
        // test below.
        auto* game = dynamic_cast<CSceneGame*>(m_pCurScene);
        if (game && game->getChildByFrontBitTag(kReconnectGameBits)) return true;
    }
    return cPopUpManager::sharedClass()->getInstantPopupByTag(kReconnectPopupTag) != nullptr;
}
