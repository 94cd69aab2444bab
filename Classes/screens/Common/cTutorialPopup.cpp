/*
 * Shows the scrollable list of tutorials. Show creates the popup, PreTutorialData turns the reward
 * table into entries keyed by list position, and CreateScroll makes a cStudyBtnSlot for each
 * entry. The rows handle their own presses; this class handles the Exit button. Entering the popup
 * over the class selection scene also switches off the guide script there.
 */
#include "cTutorialPopup.h"

#include <cstring>

#include "ui/CCZqScrollLayer.h"
#include "ui/CCZqUILayer.h"
#include "screens/Lobby/cClassSelectScene.h"
#include "screens/MapRes/MapResDownloadUI.h"
#include "screens/Scene/cSceneManager.h"
#include "screens/Script/CScriptMgr.h"
#include "screens/Script/cScriptSystem.h"
#include "model/Account/cGlobal.h"
#include "model/Data/RondelItemManager.h"
#include "model/cPopUpManager.h"
#include "model/cSoundManager.h"
#include "ui/Text/cStringTable.h"
#include "cStudyBtnSlot.h"
#include "model/cTutorialManager.h"

namespace {
RondelItemManager* itemTables() {
    cGlobal* global = cGlobal::sharedClass();
    return global ? global->getRondelItemManager() : nullptr;
}
// Narrows a 64-bit amount without wrapping: 3000000000 becomes 2147483647. The lower bound is its
// exact negative.
int clampReward(int64_t amount) {
    if (amount > 2147483647) return 2147483647;
    if (amount < -2147483647) return -2147483647;
    return static_cast<int>(amount);
}
}  // namespace

cTutorialPopup* cTutorialPopup::Show(bool flag) {
    auto* popup = new cTutorialPopup;
    const ePopupOpenActionType open = flag ? kPopupOpenActionType_None : kPopupOpenActionType_Default;
    // The popup is not autoreleased yet at this point, so a failed layout is deleted directly and
    // the caller gets null.
    if (!popup->initWithMultiSceneOfFile("spr/lobby_bg.zqspr", "Tuto_bg", true, open)) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    popup->setCommandTarget(popup, &cTutorialPopup::OnCommand);
    popup->adjustUINodeToPivot(true);
    // The rows are built before the popup is handed to the manager, so it enters the scene already
    // filled.
    popup->PreTutorialData();
    cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(popup, kInstantTag, true);
    return popup;
}

// Rebuilds the entries from scratch. Without item tables the count is 0 and the list comes out
// empty.
void cTutorialPopup::PreTutorialData() {
    m_entries.clear();
    RondelItemManager* items = itemTables();
    const int count = items ? items->GetTutorialInfoSize() : 0;
    for (int i = 0; i < count; ++i) {
        const TUTORIAL_REWARD_INFO* row = items->GetIndexToTutorialInfo(i);
        if (!row) continue;
        const TutorialInfoView info = TutorialInfoView::from(*row);
        // A negative map kind or list position keeps a table row out of the list.
        if (info.mapKind < 0 || info.listPosition < 0) continue;
        Put(info.titleKey, row->tutorialIndex, info.descriptionKey, clampReward(info.rewardAmount), info.listPosition,
            info.mapKind);
    }
    CreateScroll();
}

// The keys are copied into strings, with null stored as empty, so an entry does not depend on the
// table row after this call.
void cTutorialPopup::Put(const char* titleKey, int number, const char* descriptionKey, int reward, int listPosition,
                         int mapKind) {
    TutorialSetData entry;
    entry.number = number;
    entry.titleKey = titleKey ? titleKey : "";
    entry.descriptionKey = descriptionKey ? descriptionKey : "";
    entry.reward = reward;
    entry.mapKind = mapKind;
    m_entries.emplace(listPosition, entry);
}

// Can be run again on the same entries: old download covers are cleared from the updater and old
// rows from the list before new ones are made. The cleared state is read anew each time.
void cTutorialPopup::CreateScroll() {
    MapResDownloadCoverUIUpdater* updater = MapResDownloadCoverUIUpdater::getUpdater(this, true);
    if (updater) updater->clearList();
    CCZqScrollLayer* list = getControlAsCCZqScrollLayer("<scroll>list");
    if (!list) return;
    list->removeAllItems();
    // Item updates are held back while rows are added. The loop has to reach the unlock at its
    // end, so a row that fails uses continue and not return.
    list->lockUpdateItem();
    cStringTable* texts = cStringTable::sharedClass();
    int index = 0;
    for (auto& [position, entry] : m_entries) {
        (void)position;
        // Reset before building, so an entry whose row fails keeps null instead of a pointer to a
        // removed row.
        entry.slot = nullptr;
        entry.cleared = cTutorialManager::sharedClass()->GetTutorialClear(entry.number);
        cStudyBtnSlot* slot = cStudyBtnSlot::node();
        const bool built = slot->SetTutoData(index++, entry.number, texts->getText(entry.titleKey.c_str()).c_str(),
                                             texts->getText(entry.descriptionKey.c_str()).c_str(), entry.reward,
                                             entry.cleared);
        // The unbuilt slot is autoreleased and was added nowhere, so it needs no cleanup here.
        if (!built) continue;
        TutorialInfoView info;
        // The download cover is attached when the tutorial is known and the row's layout has a
        // place for it; otherwise the row is listed without one.
        if (cTutorialManager::getTutorialInfo(entry.number, info))
            if (engine::Node* cover = slot->getControl("<_layer>mapdowninfo"))
                MapResDownloadCoverUI::createUI(cover, info.mapKind, updater, "spr/character_matching.zqspr",
                                                "tuto_btn_mapres_cover");
        list->addItem(slot);
        entry.slot = slot;
    }
    list->unlockUpdateItem();
}

void cTutorialPopup::onEnter() {
    CCZqPopupEx::onEnter();
    onEnterClassSelect();
}

// Acts when class selection is the current scene; over other scenes the guide script keeps its
// state. The tutorial icon of that scene's channel layer is hidden as well, if the layer and icon
// exist.
void cTutorialPopup::onEnterClassSelect() {
    cSceneManager* scenes = cSceneManager::sharedClass();
    if (scenes->getCurSceneID() != SCENE_CLASS_SELECT) return;
    CScriptMgr::sharedClass()->SetUseOutGameScript(false);
    if (auto* scene = dynamic_cast<cClassSelectScene*>(scenes->getCurScene()))
        if (auto* layer = dynamic_cast<CCZqUILayer*>(scene->getChildByTag(cClassSelectScene::tagChannelLayer)))
            if (engine::Node* icon = layer->getControl("<_scene>tutoicon")) icon->setVisible(false);
}

void cTutorialPopup::OnCommand(engine::Node*, void* data) {
    const char* name = static_cast<const char*>(data);
    if (!name || std::strcmp(name, "<btn>Exit") != 0) return;
    // While a running guide script holds touches, Exit is ignored and the popup stays open.
    if (CScriptMgr::sharedClass()->GetUseOutGameScript() && g_pScriptSystem && g_pScriptSystem->getHoldTouch()) return;
    cSoundManager::sharedClass()->PlaySE(7, false);
    // Undoes the request that a row press leaves in cStudyBtnSlot::OnCommand, so closing the list
    // by hand does not bring it back when class selection starts again.
    if (auto* scene = dynamic_cast<cClassSelectScene*>(
            cSceneManager::sharedClass()->GetSceneBase(SCENE_CLASS_SELECT)))
        scene->setShowTutorialPopupOnStart(false);
    closePopup(nullptr);
}
