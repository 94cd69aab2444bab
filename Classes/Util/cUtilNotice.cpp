// Guide notices: short text bubbles that explain a control, one at a time.
#include "InGame/CSceneGame.h"
#include "RenderBridge/CCZqResizablePopupEx.h"
#include "Util/cPopUpManager.h"
#include "Util/cUtil.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"

namespace {
constexpr const char* kGuideFile = "spr/lobby_bg.zqspr";
constexpr const char* kGuideScene = "guide_1";
constexpr float kGuideAutoClose = 3.0f;

CCZqResizablePopupEx* makeGuide(const char* text, bool closeOnOutsideTouch, bool autoClose) {
    CCZqResizablePopupEx* popup = CCZqResizablePopupEx::simplePopup(kGuideFile, kGuideScene, false,
                                                                    kPopupOpenActionType_VerticalScaleIn);
    if (!popup) return nullptr;
    popup->enableAutoCloseByTouch(true, closeOnOutsideTouch);
    popup->resizeWithText(text ? text : "", nullptr);
    if (autoClose)
        popup->runAction(engine::Sequence::create(engine::DelayTime::create(kGuideAutoClose),
                                                  engine::CallFunc::create(popup, &CCZqUILayer::destroyUI),
                                                  nullptr));
    return popup;
}
}  // namespace

CCZqResizablePopupEx* cUtil::ShowGuideNotice(const char* text, bool closeOnOutsideTouch, bool autoClose) {
    EndGuideNotice();
    CCZqResizablePopupEx* popup = makeGuide(text, closeOnOutsideTouch, autoClose);
    if (!popup) return nullptr;
    if (cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(popup, kGuideNoticeTag, true) == -1)
        return nullptr;
    return popup;
}

CCZqResizablePopupEx* cUtil::ShowGuideNotice(const char* text, int scene, bool closeOnOutsideTouch,
                                             bool autoClose) {
    EndGuideNotice();
    CCZqResizablePopupEx* popup = makeGuide(text, closeOnOutsideTouch, autoClose);
    if (!popup) return nullptr;
    cPopUpManager::sharedClass()->insertOrderPopup(popup, kGuideNoticeTag, scene, false, true);
    return popup;
}

CCZqResizablePopupEx* cUtil::ShowGuideNoticeIngame(const char* text, bool closeOnOutsideTouch,
                                                   bool autoClose) {
    CCZqResizablePopupEx* popup = makeGuide(text, closeOnOutsideTouch, autoClose);
    if (!popup) return nullptr;
    if (auto* game = dynamic_cast<CSceneGame*>(CInGameData::sharedClass()->getSceneGame())) {
        game->removeChildWithZorderTag(kGuideNoticeIngameZTag, true);
        game->addChildWithZorderTag(popup, kGuideNoticeIngameZTag);
    }
    return popup;
}

void cUtil::EndGuideNotice() {
    cPopUpManager::sharedClass()->removeInstantPopupByTag(kGuideNoticeTag);
}
