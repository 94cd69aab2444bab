/*
 * Shows a short text box on the current scene and takes it off again after a delay. Each request
 * records its text and count, then builds the box and registers it with the popup manager under
 * one tag, so a new box replaces the one before.
 */
#include "Util/cBookMarkNoticeBox.h"

#include "Scene/cSceneBase.h"
#include "Scene/cSceneManager.h"
#include "Util/cPopUpManager.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Log.h"

std::string cBookMarkNoticeBox::s_lastText;
int cBookMarkNoticeBox::s_count = 0;

cBookMarkNoticeBox* cBookMarkNoticeBox::ShowNoticeBox(const char* text) {
    cSceneManager* scenes = cSceneManager::sharedClass();
    cSceneBase* scene = scenes->getCurScene();
    if (!scene) return nullptr;
    // With no current scene the text and count stay as they were; when the layout fails, both have
    // already changed.
    s_lastText = text ? text : "";
    ++s_count;
    scene->removeChildByTag(kDictionaryDetailTag, true);
    const char* layout = scenes->getCurSceneID() == SCENE_INGAME ? "server_alert_ingame" : "server_alert_2";
    auto* box = new cBookMarkNoticeBox();
    if (!box->initWithMultiSceneOfFile("spr/lobby_notice.zqspr", layout, false,
                                       kPopupOpenActionType_Default)) {
        engine::logError("cBookMarkNoticeBox: layout %s could not be built", layout);
        // The box is not autoreleased yet, so it is deleted directly.
        delete box;
        return nullptr;
    }
    box->autorelease();
    box->resizeWithText(s_lastText.c_str(), nullptr);
    box->enableAutoCloseByTouch(true, false);
    box->runAction(engine::Sequence::create(engine::DelayTime::create(kShowSeconds),
                                            engine::RemoveSelf::create(), nullptr));
    cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(box, kInstantTag, true);
    return box;
}

void cBookMarkNoticeBox::removeNoticeBox() {
    cPopUpManager::sharedClass()->removeInstantPopupByTag(kInstantTag);
}
