// Guide notices: short text bubbles that explain a control, one at a time.
#include "InGame/Framework/CInGameData.h"
#include "InGame/Framework/CInGameSceneLink.h"
#include "Util/CStateMachine.h"
#include "RenderBridge/CCZqResizablePopupEx.h"
#include "Util/cPopUpManager.h"
#include "Util/cUtil.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"

namespace {
constexpr const char* kGuideFile = "spr/lobby_bg.zqspr";
constexpr const char* kGuideScene = "guide_1";
constexpr float kGuideAutoClose = 3.0f;

// Builds the bubble without attaching it to anything; each caller decides where it goes. Null text
// is shown as empty text.
CCZqResizablePopupEx* makeGuide(const char* text, bool closeOnOutsideTouch, bool autoClose) {
    CCZqResizablePopupEx* popup = CCZqResizablePopupEx::simplePopup(kGuideFile, kGuideScene, false,
                                                                    kPopupOpenActionType_VerticalScaleIn);
    if (!popup) return nullptr;
    popup->enableAutoCloseByTouch(true, closeOnOutsideTouch);
    popup->resizeWithText(text ? text : "", nullptr);
    // The timer runs as an action on the popup itself: after 3 seconds the sequence calls the
    // popup's own destroyUI.
    if (autoClose)
        popup->runAction(engine::Sequence::create(engine::DelayTime::create(kGuideAutoClose),
                                                  engine::CallFunc::create(popup, &CCZqUILayer::destroyUI),
                                                  nullptr));
    return popup;
}
}  // namespace

// Shows the bubble on the current scene. The earlier one is removed before the new one is built,
// so it is gone even when building fails.
CCZqResizablePopupEx* cUtil::ShowGuideNotice(const char* text, bool closeOnOutsideTouch, bool autoClose) {
    EndGuideNotice();
    CCZqResizablePopupEx* popup = makeGuide(text, closeOnOutsideTouch, autoClose);
    if (!popup) return nullptr;
    // The popup manager answers -1 when it did not add the popup; the caller then gets null and
    // not a pointer to a bubble that isn't shown.
    if (cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(popup, kGuideNoticeTag, true) == -1)
        return nullptr;
    return popup;
}

// Takes a scene number and passes the bubble to the popup manager's insertOrderPopup instead of
// adding it to the current scene at once. No result is checked here, so a non-null return says
// only that the bubble was built.
CCZqResizablePopupEx* cUtil::ShowGuideNotice(const char* text, int scene, bool closeOnOutsideTouch,
                                             bool autoClose) {
    EndGuideNotice();
    CCZqResizablePopupEx* popup = makeGuide(text, closeOnOutsideTouch, autoClose);
    if (!popup) return nullptr;
    cPopUpManager::sharedClass()->insertOrderPopup(popup, kGuideNoticeTag, scene, false, true);
    return popup;
}

// Hangs the bubble on the match scene itself, bypassing the popup manager, and so does not call
// EndGuideNotice.
CCZqResizablePopupEx* cUtil::ShowGuideNoticeIngame(const char* text, bool closeOnOutsideTouch,
                                                   bool autoClose) {
    CCZqResizablePopupEx* popup = makeGuide(text, closeOnOutsideTouch, autoClose);
    if (!popup) return nullptr;
    // The match scene is a state machine that registers itself with the in-game data.
    if (auto* game = dynamic_cast<CStateMachine*>(CInGameData::sharedClass()->getSceneGame())) {
        // The previous bubble under this tag is removed before the new one is added; in the
        // reverse order the removal could hit the new one.
        game->removeChildWithZorderTag(kGuideNoticeIngameZTag, 0);
        game->addChildWithZorderTag(popup, kGuideNoticeIngameZTag, 0);
    }
    return popup;
}

// Works by the tag that both ShowGuideNotice forms use. The in-game bubble has its own tag and
// parent, and is replaced in ShowGuideNoticeIngame.
void cUtil::EndGuideNotice() {
    cPopUpManager::sharedClass()->removeInstantPopupByTag(kGuideNoticeTag);
}
