// The scene manager's rule for the back key and its short notice.
#include "RenderBridge/CCZqResizablePopupEx.h"
#include "Scene/cSceneManager.h"
#include "Util/GlobalTags.h"
#include "Util/cPopUpManager.h"

namespace {
constexpr int kBlockingPopups[] = {512, 513, 520, 249};
constexpr int kSafeComposeResultTag = 519;
constexpr float kNoticeLife = 1.0f;
}  // namespace

// Answers whether the back key may act now. Only the two wait indicators explain a refusal with a
// notice; a scene transition or one of the listed popups refuses silently.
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
    // Pressing back repeatedly keeps the one notice that is up, without adding more or prolonging
    // it.
    if (popups->getInstantPopupByTag(tagPOPMGR_instant_CCZqResizablePopupEx_Not_Back)) return;
    CCZqResizablePopupEx* notice = CCZqResizablePopupEx::simplePopup("spr/lobby_notice.zqspr", "server_alert_3", false);
    if (!notice) return;
    if (popups->instantPopupCurSceneAddChild(notice, tagPOPMGR_instant_CCZqResizablePopupEx_Not_Back, false) == -1) return;
    // The life is set only after the popup manager took the notice; it then goes away by itself
    // after 1 second.
    notice->timeToSayGoodbye(kNoticeLife, nullptr);
}

void cSceneManager::CloseKeyBackNotice() {
    cPopUpManager::sharedClass()->instantPopupCloseByTag(tagPOPMGR_instant_CCZqResizablePopupEx_Not_Back, true);
}
