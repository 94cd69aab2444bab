/*
 * Builds message boxes from a type, two text keys and a button handler, and adds them to the
 * current scene. The ready-made boxes go through ShowMessageBox, which builds through
 * ShowMessageBoxNotAddChild, so each gives null when there is no scene or init fails.
 */
#include "Util/cMessageBox.h"

#include "Scene/cSceneBase.h"
#include "Scene/cSceneManager.h"
#include "Util/cStringTable.h"

cMessageBox* cMessageBox::ShowMessageBoxNotAddChild(int type, const char* text1, const char* text2,
                                                    const std::function<void()>& onButton) {
    cMessageBox* box = new cMessageBox;
    if (!box->init()) {
        delete box;
        return nullptr;
    }
    // A caller that does not add the box to a parent must retain it to keep it.
    box->autorelease();
    box->m_type = type;
    cStringTable* texts = cStringTable::sharedClass();
    box->m_text1 = text1 ? texts->getText(text1).str() : std::string();
    box->m_text2 = text2 ? texts->getText(text2).str() : std::string();
    box->m_onButton = onButton;
    return box;
}

cMessageBox* cMessageBox::ShowMessageBox(int type, const char* text1, const char* text2,
                                         const std::function<void()>& onButton) {
    cSceneBase* scene = cSceneManager::sharedClass()->getCurScene();
    if (!scene) return nullptr;
    cMessageBox* box = ShowMessageBoxNotAddChild(type, text1, text2, onButton);
    if (box) scene->addChild(box, 0, kMessageBoxTag);
    return box;
}

void cMessageBox::pressButton() {
    // The handler may change the scene and so drop the box; the extra reference keeps it alive to
    // the end, and the copied handler outlasts any change to m_onButton.
    retain();
    std::function<void()> handler = m_onButton;
    if (handler) handler();
    // The handler may already have taken the box off its parent.
    if (getParent()) removeFromParentAndCleanup(true);
    release();
}

cMessageBox* cMessageBox::ShowMessageBoxErrorDisconnect(const char* key, int) {
    return ShowMessageBox(6, key, nullptr, [] { cSceneManager::sharedClass()->ChangeScene(SCENE_INTRO); });
}

cMessageBox* cMessageBox::ShowMessageBoxNotEnoughSkillInventory() {
    return ShowMessageBox(kNotEnoughSkillInventoryType, nullptr, nullptr);
}

cMessageBox* cMessageBox::ShowMessageBoxNewVersion(int type) {
    cMessageBox* box = ShowMessageBox(kNewVersionType, nullptr, nullptr);
    // The two types stay apart: for type 2, getType gives 256 and getNewVersionType gives 2.
    if (box) box->m_newVersionType = type;
    return box;
}
