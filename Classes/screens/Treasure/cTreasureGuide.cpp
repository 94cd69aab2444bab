/*
 * Asks whether to run the guide, remembers a refusal and starts the guide script. ShowQuestion and
 * CloseQuestion work on one popup tag, while StartGuideScript switches the global tutorial flag
 * and the out-game script state together, undoing both if loading fails.
 */
#include "cTreasureGuide.h"

#include <string>

#include "screens/Script/CScriptMgr.h"
#include "screens/Script/cLuaScript.h"
#include "screens/Script/cScriptSystem.h"
#include "model/Account/cGlobal.h"
#include "screens/Common/cMessageBox.h"
#include "model/cPopUpManager.h"
#include "engine/UserDefault.h"

namespace {
constexpr int kYesNoBox = 5;
}

cMessageBox* cTreasureGuide::ShowQuestion(int tag, const CCZqUILayer::CommandCallback& answers) {
    // The old box goes first, so the tag names one question at a time.
    cPopUpManager::sharedClass()->removeInstantPopupByTag(tag);
    cMessageBox* box = cMessageBox::ShowMessageBoxForPopupManagerTag(kYesNoBox, "s9371", "", tag, answers);
    if (box) box->SetBtnText("s9377", "s9376");
    return box;
}

void cTreasureGuide::CloseQuestion(int tag) { cPopUpManager::sharedClass()->removeInstantPopupByTag(tag); }

void cTreasureGuide::AnswerNo() {
    engine::UserDefault* settings = engine::UserDefault::getInstance();
    // The time is kept as decimal text, so a reader has to parse it back.
    settings->setStringForKey(kLastShownKey, std::to_string(cGlobal::sharedClass()->getServerTime()));
    settings->flush();
}

bool cTreasureGuide::StartGuideScript(engine::Node* parent, int zOrder, int kind) {
    cGlobal* g = cGlobal::sharedClass();
    g->setTreasureTutorial(true);
    CScriptMgr* scripts = CScriptMgr::sharedClass();
    if (g_pScriptSystem) g_pScriptSystem->ReleaseOutGameLayer();
    scripts->SetUseOutGameScript(true);
    engine::Node* layer = g_pScriptSystem ? g_pScriptSystem->getOutGameScriptLayer() : nullptr;
    // The layer is attached only while it has no parent, since a node can have just one.
    if (parent && layer && !layer->getParent()) parent->addChild(layer, zOrder, kScriptLayerTag);
    if (!scripts->LoadScript(kScript)) {
        // The flag, the script mode and the layer were set before the load, so each is taken back
        // here.
        g->setTreasureTutorial(false);
        scripts->SetUseOutGameScript(false);
        if (parent) parent->removeChildByTag(kScriptLayerTag, true);
        return false;
    }
    // The script's load runs between the manager's guard calls: its node is paused meanwhile.
    engine::Node* guard = scripts->getManagerNode();
    if (guard) guard->pause();
    if (cLuaScript* script = scripts->getRunningScript()) script->CallFn("Load", kind);
    if (guard) guard->resume();
    return true;
}
