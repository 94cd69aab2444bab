/*
 * Loads a main script, ticks it from a scheduled frame update and decides where the game goes once
 * it ends. Each tick first updates the script runtime and the script system, then calls the
 * script's "Update"; a result of 1 or more closes the script and starts a follow-up chosen by the
 * kind of script and the current scene. The in-game and out-game switches therefore have to
 * survive the closing until that choice is made. A scene reserved in the meantime is entered last.
 */
#include "CScriptMgr.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "screens/InGame/cInGameHelper.h"
#include "ui/CCZqScrollLayerEx.h"
#include "screens/Card/cItemListLayer.h"
#include "screens/Family/cFamilyManager.h"
#include "screens/Lobby/cClassSelectScene.h"
#include "screens/LuckyItem/cDeckScene.h"
#include "screens/LuckyItem/cLuckyItemEquipLayer.h"
#include "screens/LuckyItem/cLuckyItemInvenScene.h"
#include "screens/Patch/KaroPatchManager.h"
#include "screens/Patch/KaroPatchManager_Vestan.h"
#include "screens/Scene/cSceneManager.h"
#include "CLua.h"
#include "LuaSandbox.h"
#include "cLuaManager.h"
#include "cLuaScript.h"
#include "cScriptSystem.h"
#include "model/Account/cGlobal.h"
#include "model/cSoundManager.h"
#include "model/cTutorialManager.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scheduler.h"

CScriptMgr* CScriptMgr::tagCScriptMgr = nullptr;

namespace {

// Pauses the manager node around a call into the main script.
class PausedAround {
public:
    explicit PausedAround(engine::Node* node) : m_node(node) { m_node->pause(); }
    // Resuming in the destructor covers every way out of the enclosing scope, early returns
    // included.
    ~PausedAround() { m_node->resume(); }
    PausedAround(const PausedAround&) = delete;
    PausedAround& operator=(const PausedAround&) = delete;

private:
    engine::Node* m_node;
};

}  // namespace

CScriptMgr* CScriptMgr::sharedClass() {
    if (!tagCScriptMgr) tagCScriptMgr = new CScriptMgr;
    return tagCScriptMgr;
}

void CScriptMgr::purgeSharedClass() {
    CScriptMgr* manager = tagCScriptMgr;
    if (!manager) return;
    // Cleared before the release, so hasSharedClass already answers false to code that runs during
    // destruction.
    tagCScriptMgr = nullptr;
    manager->release();
}

CScriptMgr::CScriptMgr() {
    init();
    m_pLuaManager = new cLuaManager;
    m_pScriptSystem = new cScriptSystem;
    // A system a caller already put in place stays the one the game talks to.
    if (!g_pScriptSystem) g_pScriptSystem = m_pScriptSystem;
}

CScriptMgr::~CScriptMgr() {
    // The scheduled callback captures this, so it has to be gone before the members it uses are.
    engine::Director::getInstance()->getScheduler()->unscheduleAllForTarget(this);
    // The global is cleared just when it points at this manager's own system; one put in place by
    // a caller is left alone and not deleted here.
    if (g_pScriptSystem == m_pScriptSystem) g_pScriptSystem = nullptr;
    delete m_pScriptSystem;
    // The script goes before the runtime that created it is released.
    delete m_pScript;
    m_pScript = nullptr;
    if (m_pLuaManager) m_pLuaManager->release();
}

cScriptSystem* CScriptMgr::system() const {
    return g_pScriptSystem ? g_pScriptSystem : m_pScriptSystem;
}

void CScriptMgr::InitScriptSystem() {
    system()->Init();
}

// ---------------------------------------------------------------------------------------------
// The main script

bool CScriptMgr::LoadScript(const char* path) {
    // The running script is dropped before the new path is checked, so a refused path also ends
    // it.
    delete m_pScript;
    m_pScript = nullptr;
    if (!luasandbox::isRelativeContentPath(path)) {
        engine::logError("CScriptMgr: refused script path <%s>", path ? path : "");
        CloseScript(true);
        return false;
    }
    // With the out-game switch on, the system is left as it stands, so that switch has to be set
    // before the load.
    if (!m_bUseOutGameScript) InitScriptSystem();
    // The timer is registered on the first accepted load and then kept: closing a script does not
    // remove it, and later loads reuse it.
    if (!m_updateScheduled) {
        engine::Director::getInstance()->getScheduler()->schedule(
            [this](float elapsed) { updateFrame(elapsed); }, this, kFrameInterval, false,
            "CScriptMgr::updateFrame");
        m_updateScheduled = true;
    }
    // A path longer than 259 characters is cut in this record, while RunFile below still gets all
    // of it.
    std::snprintf(m_szLoadScritpName, sizeof m_szLoadScritpName, "%s", path);
    m_pScript = m_pLuaManager->CreateScript();
    // Any old reservation is cleared before the file runs, so one made by the new script while it
    // starts is kept.
    m_reserveChangeScene = 0;
    if (!m_pScript->RunFile(path, true)) {  // the runtime logged why
        CloseScript(true);
        return false;
    }
    m_bEnd = true;
    return true;
}

void CScriptMgr::CloseScript(bool reset) {
    delete m_pScript;
    m_pScript = nullptr;
    InitScriptSystem();
    // Without reset both switches keep their values, which updateFrame needs to tell which kind of
    // script has just ended.
    if (reset) {
        m_bUseInGameScript = false;
        SetUseOutGameScript(false);
    }
}

// ---------------------------------------------------------------------------------------------
// Switches

void CScriptMgr::SetUseInGameScript(bool on) {
    // The player info is set up or reset on a change of the switch; repeating the current value
    // leaves it alone.
    if (on != m_bUseInGameScript) {
        if (on)
            cInGameHelper::sharedClass()->SetMyPlayerInfoInGame();
        else
            cInGameHelper::sharedClass()->InitMyPlayerInfoInGame();
    }
    m_bUseInGameScript = on;
}

void CScriptMgr::SetUseOutGameScript(bool on) {
    m_bUseOutGameScript = on;
    cScriptSystem* scripts = system();
    if (!on) {
        // Switching on again keeps the layer that already exists.
        scripts->ReleaseOutGameLayer();
    } else if (!scripts->getOutGameScriptLayer()) {
        scripts->CreateOutGameLayer();
    }
}

bool CScriptMgr::getIsOutGameLayer() const {
    return m_bUseOutGameScript && system()->getOutGameScriptLayer() != nullptr;
}

// ---------------------------------------------------------------------------------------------
// Commands and the frame update

void CScriptMgr::OnCommand(engine::Node* sender, const char* command, int length) {
    // The sender is held weakly: the engine's notice that it left the scene comes through the
    // hook engine's adapter, so the hook engine must exist.
    if (sender) CLua::sharedClass();
    // The sender is recorded even when no main script is loaded.
    m_pEventNode = sender;
    if (!m_pScript) return;
    PausedAround paused(this);
    // A negative length is passed as 0, and a null command as empty text of length 0.
    m_pScript->CallFn("OnCommand", command ? command : "", command ? std::max(0, length) : 0);
}

void CScriptMgr::OnCommand(engine::Node* sender, const char* command, const char*) {
    OnCommand(sender, command, command ? static_cast<int>(std::char_traits<char>::length(command)) : 0);
}

void CScriptMgr::onNodeExit(engine::Node* node) {
    if (node && node == m_pEventNode) m_pEventNode = nullptr;
}

void CScriptMgr::updateFrame(float) {
    // The runtime and the system are ticked even while no script is loaded or no scene is current.
    m_pLuaManager->Update(kFrameMilliseconds);
    system()->Update(kFrameMilliseconds);
    cSceneManager* scenes = cSceneManager::sharedClass();
    if (!m_pScript || !scenes->getCurScene()) return;
    // Read before the call, so the follow-up goes by the scene this tick began in even if the
    // script changes it.
    const int scene = static_cast<int>(scenes->getCurSceneID());
    int result = 0;
    {
        // The inner block ends the pause before the script is closed and scenes are changed below.
        PausedAround paused(this);
        result = m_pScript->CallFn("Update", kFrameMilliseconds);
    }
    // 0 or less keeps the script running. For an in-game script, 1 ends it with the tutorial
    // follow-up, while 2 ends it with just the reserved scene, if there is one.
    if (result < 1) return;
    CloseScript(false);
    bool reserved = true;
    if (m_bUseOutGameScript) {
        // Releases the out-game layer before the follow-up touches the screen below.
        SetUseOutGameScript(false);
        reserved = outGameFollowUp(scene);
    } else if (result == 1) {
        inGameFollowUp();
    }
    // When the follow-up did not find its screen, the reservation is not carried out and stays
    // stored until it is overwritten or the next load clears it. 0 stands for no reservation.
    if (reserved && m_reserveChangeScene != 0) {
        const int next = m_reserveChangeScene;
        m_reserveChangeScene = 0;
        scenes->ChangeScene(static_cast<SCENE>(next), nullptr);
    }
}

bool CScriptMgr::outGameFollowUp(int scene) {
    cSceneManager* scenes = cSceneManager::sharedClass();
    switch (scene) {
        case SCENE_CLASS_SELECT: {
            auto* select = dynamic_cast<cClassSelectScene*>(scenes->getCurScene());
            if (!select) return false;
            select->SetVisibleTutorialGuideEffect(true);
            return true;
        }
        case SCENE_LUCKYITEM: {
            // after a lucky-item guide the equip list scrolls by touch again
            auto* lucky = dynamic_cast<cLuckyItemInvenScene*>(scenes->getCurScene());
            cLuckyItemEquipLayer* equip = lucky ? lucky->getLuckyItemEquipLayer() : nullptr;
            cLuckyItemListLayer* list = equip ? equip->getLuckyItemEquipListLayer() : nullptr;
            CCZqScrollLayerEx* scroll = list ? list->getScrollLayer() : nullptr;
            // Each step above passes null on, so a missing scene, layer or list ends up here.
            if (!scroll) return false;
            scroll->setTouchEnabled(true);
            return true;
        }
        case SCENE_TREASURE_INGAME:
            cSoundManager::sharedClass()->PlayBGM(3, true, true);
            scenes->ChangeScene(SCENE_CLASS_SELECT, nullptr);
            cGlobal::sharedClass()->setTreasureTutorial(false);
            return true;
        case SCENE_FAMILY_ENTER: {
            // after the family guide: a member goes home, anyone else enters the family screen
            // again, once the gap between two home entries has passed
            cFamilyManager* family = cFamilyManager::sharedClass();
            // Too soon after the last entry no scene is opened, but the answer is still true, so a
            // reserved scene can follow.
            if (!family->checkFamilyHomeConsecutiveEnterTime()) return true;
            if (family->isFamilyMember()) {
                const stFAMILY_INFO info = family->getFamilyInfo();
                family->changeFamilyHomeScene(&info, 0, false, 0);
            } else {
                scenes->ChangeScene(SCENE_FAMILY_ENTER, nullptr);
            }
            return true;
        }
        case SCENE_DECK: {
            auto* decks = dynamic_cast<cDeckScene*>(scenes->getCurScene());
            if (!decks) return false;
            decks->refreshUILayer();
            return true;
        }
        default:
            // Scenes without a follow-up of their own count as handled, which lets the reservation
            // through.
            return true;
    }
}

void CScriptMgr::inGameFollowUp() {
    cTutorialManager* tutorials = cTutorialManager::sharedClass();
    // Ends the tutorial first, so the check for cleared groups below sees the state after it.
    tutorials->endTutorial();
    SCENE next = tutorials->isAllClearMytutorialGroup() ? SCENE_CLASS_SELECT : SCENE_LOBBY;
    auto* vestan = dynamic_cast<KaroPatchManager_Vestan*>(KaroPatchManager::getInstance()->getState());
    // A patch mode other than 0 overrides both choices above.
    if (vestan && vestan->getPatchMode() != 0) next = SCENE_PATCH;
    cSceneManager::sharedClass()->ChangeScene(next, nullptr);
}

void CScriptMgr::RunningSceneInsertChild(engine::Node* parent, engine::Node* child, int zOrder) {
    // A child that already has a parent is left untouched, so it never sits in two child lists.
    if (!parent || !child || child->getParent()) return;
    // The member pointer is formed through CScriptMgr because a derived class may not reach a
    // protected member directly through a plain Node pointer.
    std::vector<engine::Node*>& children = parent->*(&CScriptMgr::m_children);
    // For children of z order 0, 1, 1, 5 and zOrder 1, the child goes before the 5, behind its
    // equals; with none greater it goes to the end. This counts on the list being sorted by z
    // order.
    auto at = std::find_if(children.begin(), children.end(),
                           [zOrder](const engine::Node* n) { return n->getLocalZOrder() > zOrder; });
    child->retain();
    children.insert(at, child);
    child->setParent(parent);
}

void CScriptMgr::onExit() {
    // The timer is paused and not removed, so m_updateScheduled still holds.
    engine::Director::getInstance()->getScheduler()->pauseTarget(this);
    engine::Node::onExit();
}
