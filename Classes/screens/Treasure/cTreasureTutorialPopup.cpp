/*
 * Shows a paged tutorial with a checkbox for not seeing it again. InitPop loads all pages at once
 * as children tagged by page index, and turning a page only switches which one is visible. The
 * checkbox choice is held in m_neverView while the popup is open.
 */
#include "cTreasureTutorialPopup.h"

#include <algorithm>
#include <cstring>

#include "ui/CCZqMenuItemSprite.h"
#include "shell/SceneID.h"
#include "model/cPopUpManager.h"
#include "model/cSoundManager.h"
#include "engine/UserDefault.h"
#include "ui/LayoutControls.h"

namespace {
constexpr const char* kStageFile = "spr/treasurehunt_stage.zqspr";
constexpr const char* kNeverViewKey = "TreasureTutorialNeverView";
constexpr int kButtonSound = 7;

using uilayout::isCommand;
}  // namespace

cTreasureTutorialPopup* cTreasureTutorialPopup::node() {
    auto* popup = new cTreasureTutorialPopup();
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

cTreasureTutorialPopup* cTreasureTutorialPopup::ShowForSelectScene() {
    cTreasureTutorialPopup* popup = node();
    if (!popup || !popup->InitPop()) return nullptr;
    cPopUpManager* popups = cPopUpManager::sharedClass();
    // A tutorial already queued under this order and scene is taken out before the new one goes
    // in.
    popups->removeByOrderAndScene(kOrder, SCENE_TREASURE_SELECT);
    popups->insertOrderPopup(popup, kOrder, SCENE_TREASURE_SELECT, false, true);
    return popup;
}

bool cTreasureTutorialPopup::InitPop() {
    m_page = 0;
    m_neverView = engine::UserDefault::getInstance()->getBoolForKey(kNeverViewKey, false);
    for (int i = 0; i < kPageCount; ++i) {
        // Layout names count from 1 and tags from 0, so page 0 is "Pop_mapinfo1". One page that
        // fails to load fails the whole popup.
        const std::string scene = "Pop_mapinfo" + std::to_string(i + 1);
        CCZqPopupEx* page = CCZqPopupEx::simplePopup(kStageFile, scene.c_str(), true, kPopupOpenActionType_Default);
        if (!page) return false;
        page->preventTouchOutside(true);
        // The pages send their buttons to this popup, so one handler serves them all.
        page->setCommandTarget(this, &cTreasureTutorialPopup::onCommand);
        page->setVisible(i == 0);
        addChild(page, 0, i);
    }
    ToggleNeverViewButton();
    return true;
}

void cTreasureTutorialPopup::SetTutorialPage(int page) {
    // Clamped, so "next" on the last page and "previous" on the first stay where they are.
    m_page = std::clamp(page, 0, kPageCount - 1);
    for (int i = 0; i < kPageCount; ++i)
        if (engine::Node* p = getChildByTag(i)) p->setVisible(i == m_page);
}

// Does not flip the flag itself: it redraws the box on each page from m_neverView, so the pages
// agree whichever is visible. The flip is made in onCommand.
void cTreasureTutorialPopup::ToggleNeverViewButton() {
    const char* scene = m_neverView ? "checkbox_btn_s" : "checkbox_btn";
    for (int i = 0; i < kPageCount; ++i)
        if (auto* page = dynamic_cast<CCZqUILayer*>(getChildByTag(i)))
            if (CCZqMenuItemSprite* box = page->getControlAsCCZqMenuItemSprite("<btn>checkbox"))
                box->setSceneOfFile(kStageFile, scene, nullptr, nullptr);
}

void cTreasureTutorialPopup::onCommand(engine::Node*, void* command) {
    cSoundManager::sharedClass()->PlaySE(kButtonSound, false);
    if (isCommand(command, "<btn>next")) {
        SetTutorialPage(m_page + 1);
    } else if (isCommand(command, "<btn>previous")) {
        SetTutorialPage(m_page - 1);
    } else if (isCommand(command, "<btn>checkbox")) {
        m_neverView = !m_neverView;
        ToggleNeverViewButton();
    } else if (isCommand(command, "<btn>close")) {
        engine::UserDefault* settings = engine::UserDefault::getInstance();
        // The choice is stored only on this button; until then a tick changes just the member.
        settings->setBoolForKey(kNeverViewKey, m_neverView);
        settings->flush();
        closePopup(nullptr);
    }
}
