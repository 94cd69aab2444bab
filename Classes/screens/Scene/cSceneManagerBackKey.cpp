// The scene manager's rule for the back key and its short notice.
#include "ui/CCZqResizablePopupEx.h"
#include "cSceneManager.h"
#include "model/GlobalTags.h"
#include "model/cPopUpManager.h"
#include "ui/Text/cStringTable.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"

namespace {
// Lucky-item opening, gacha result, card-pack purchase, cube view.
constexpr int kBlockingPopups[] = {512, 513, 520, 249};
constexpr int kSafeComposeResultTag = 519;
}  // namespace

// The tests run in order and the first hit refuses the key. A transition counts whether the stored
// flag or the live check reports it. Only a wait indicator answers with the notice; a transition
// or a blocking popup refuses silently.
bool cSceneManager::GetKeyBackEnable() {
    if (getIsSceneTransition() || isTransitionRunning()) return false;
    cPopUpManager* popups = cPopUpManager::sharedClass();
    if (popups->getInstantPopupByTag(kIndicatorTag) || popups->getInstantPopupByTag(kMatchIndicatorTag)) {
        ShowKeyBackNotice();
        return false;
    }
    for (int tag : kBlockingPopups)
        if (popups->getInstantPopupByTag(tag)) return false;
    return popups->getInstantPopupByTag(kSafeComposeResultTag) == nullptr;
}

void cSceneManager::ShowKeyBackNotice() {
    cPopUpManager* popups = cPopUpManager::sharedClass();
    // Pressing back again while the notice is up neither stacks a second one nor extends the life
    // of the first.
    if (popups->getInstantPopupByTag(kBackNoticeTag)) return;
    CCZqResizablePopupEx* notice = CCZqResizablePopupEx::simplePopup("spr/lobby_notice.zqspr", "server_alert_3", false);
    if (!notice) return;
    notice->resizeWithText(cStringTable::sharedClass()->getText("s4100").c_str(), nullptr);
    notice->adjustUINodeToPivot(true);
    // A result of -1 means the notice was not put up, so no closing timer is started on it.
    if (popups->instantPopupCurSceneAddChild(notice, kBackNoticeTag, false) == -1) return;
    // The notice carries its own timer: after kBackNoticeLife (1 second) it is closed through its
    // tag, so the callback needs no pointer to it.
    notice->runAction(engine::Sequence::create(engine::DelayTime::create(kBackNoticeLife),
                                               engine::CallFunc::create(this, &cSceneManager::CloseKeyBackNotice),
                                               nullptr));
}

void cSceneManager::CloseKeyBackNotice() { cPopUpManager::sharedClass()->instantPopupCloseByTag(kBackNoticeTag, true); }
