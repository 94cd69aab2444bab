// Guide notices: short text bubbles that explain a control, one at a time.
#include "ui/CCZqResizablePopupEx.h"
#include "GuideNotice.h"
#include "cPopUpManager.h"
#include "cUtil.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"

namespace {
// Builds guide bubbles and keeps them to one at a time. Both show methods remove the previous
// bubble, build a new one and hand it to the popup manager under one shared tag, by which
// EndGuideNotice finds it again.
constexpr const char* kGuideFile = "spr/lobby_bg.zqspr";
constexpr const char* kGuideScene = "guide_1";
// In seconds, as the delay action expects.
constexpr float kGuideAutoClose = 3.0f;
}  // namespace

// Only builds the popup; the caller still has to attach it. Null text becomes an empty string
// before the bubble is sized.
CCZqResizablePopupEx* guidenotice::makeGuide(const char* text, bool closeOnOutsideTouch, bool autoClose) {
    CCZqResizablePopupEx* popup = CCZqResizablePopupEx::simplePopup(kGuideFile, kGuideScene, false,
                                                                    kPopupOpenActionType_VerticalScaleIn);
    if (!popup) return nullptr;
    popup->enableAutoCloseByTouch(true, closeOnOutsideTouch);
    popup->resizeWithText(text ? text : "", nullptr);
    // The delay must come first in the sequence, as the popup destroys itself in the second step.
    // The final null ends the argument list.
    if (autoClose)
        popup->runAction(engine::Sequence::create(engine::DelayTime::create(kGuideAutoClose),
                                                  engine::CallFunc::create(popup, &CCZqUILayer::destroyUI),
                                                  nullptr));
    return popup;
}

CCZqResizablePopupEx* cUtil::ShowGuideNotice(const char* text, bool closeOnOutsideTouch, bool autoClose) {
    // Done before the new bubble is built, so the old one goes even if building fails.
    EndGuideNotice();
    CCZqResizablePopupEx* popup = guidenotice::makeGuide(text, closeOnOutsideTouch, autoClose);
    if (!popup) return nullptr;
    // A result of -1 is reported as null, so the caller does not keep a popup that was not shown.
    if (cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(popup, kGuideNoticeTag, true) == -1)
        return nullptr;
    return popup;
}

// Queues the bubble with the manager for the given scene instead of adding it to the current one.
CCZqResizablePopupEx* cUtil::ShowGuideNotice(const char* text, int scene, bool closeOnOutsideTouch,
                                             bool autoClose) {
    EndGuideNotice();
    CCZqResizablePopupEx* popup = guidenotice::makeGuide(text, closeOnOutsideTouch, autoClose);
    if (!popup) return nullptr;
    cPopUpManager::sharedClass()->insertOrderPopup(popup, kGuideNoticeTag, scene, false, true);
    return popup;
}

void cUtil::EndGuideNotice() {
    cPopUpManager::sharedClass()->removeInstantPopupByTag(kGuideNoticeTag);
}
