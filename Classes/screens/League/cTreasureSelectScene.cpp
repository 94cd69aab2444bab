/*
 * Shows the treasure selection screen: a tab bar switches between a stage menu and a PvP menu that
 * sit in two layers of one background. OnInit builds that background once, while OnStartScene
 * rebuilds the tab bar and both menus on each entry and then applies m_tab. Button presses arrive
 * in OnCommand, and server messages pass through the route table in OnReceive. An attack-ready
 * reply combines the server's records with the choices held by the stage menu, hands them to the
 * in-game scene and opens the stage map popup. Children are found again by tag rather than through
 * stored pointers, so each lookup can give null and is tested.
 */
#include "cTreasureSelectScene.h"

#include <cstring>
#include <string>

#include "wire/MatchRecords.h"
#include "wire/MessageRoutes.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqMenuItemSprite.h"
#include "ui/CCZqNode.h"
#include "ui/CCZqUILayer.h"
#include "cTreasureInGameScene.h"
#include "screens/Treasure/TreasureReadyRecords.h"
#include "screens/Treasure/cTreasureGuide.h"
#include "screens/Treasure/cTreasureLoginInfo.h"
#include "screens/Treasure/cTreasurePveStageMenuItem.h"
#include "screens/Treasure/cTreasurePvpMainMenuItem.h"
#include "screens/Treasure/cTreasureStageAnimationLayer.h"
#include "screens/Treasure/cTreasureTutorialPopup.h"
#include "screens/Scene/cSceneManager.h"
#include "screens/Script/CScriptMgr.h"
#include "screens/Script/cScriptSystem.h"
#include "model/Account/OwnedItems.h"
#include "model/Account/TreasureLoginRecords.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Account/cTreasureExternInfo.h"
#include "model/Data/GlobalGameConstants.h"
#include "ui/Text/SafeFormat.h"
#include "model/cOption.h"
#include "model/cPopUpManager.h"
#include "model/cSoundManager.h"
#include "ui/Text/cStringTable.h"
#include "engine/Scene.h"
#include "ui/LayoutControls.h"

namespace {
constexpr const char* kFile = "spr/treasurehunt.zqspr";
constexpr int kButtonSound = 7;

using uilayout::isCommand;

// Gives null when the background is missing, so callers need just one test for both a missing
// background and a missing layer.
CCZqLayer* bgLayer(const cSceneBase* scene, const char* name) {
    CCZqUILayer* bg = scene->getBG();
    return bg ? bg->getControlAsCCZqLayer(name) : nullptr;
}
}  // namespace

engine::Scene* cTreasureSelectScene::scene() { return createScene<cTreasureSelectScene>(SCENE_TREASURE_SELECT); }

// Two-step creation: a failed init deletes the object by hand because it is not yet in the
// autorelease pool. On success the pool holds it, so the caller must add it to a parent or retain
// it to keep it alive.
cTreasureSelectScene* cTreasureSelectScene::node() {
    auto* layer = new cTreasureSelectScene;
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool cTreasureSelectScene::OnInit() {
    BuildBaseUI("lobbyBg_Treasure2", "myInforBg", this, &cTreasureSelectScene::OnCommand);
    return true;
}

// Null until OnStartScene has added the tab bar, which is a child of the background and not of the
// scene itself.
CCZqUILayer* cTreasureSelectScene::getTabLayer() const {
    CCZqUILayer* bg = getBG();
    return bg ? dynamic_cast<CCZqUILayer*>(bg->getChildByTag(kTabLayerTag)) : nullptr;
}

cTreasurePveStageMenuItem* cTreasureSelectScene::getPveMenu() const {
    CCZqLayer* stage = bgLayer(this, "<layer>stage");
    return stage ? dynamic_cast<cTreasurePveStageMenuItem*>(stage->getChildByTag(cTreasurePveStageMenuItem::kTag)) : nullptr;
}

cTreasurePvpMainMenuItem* cTreasureSelectScene::getPvpMenu() const {
    CCZqLayer* pvp = bgLayer(this, "<layer>pvp");
    return pvp ? dynamic_cast<cTreasurePvpMainMenuItem*>(pvp->getChildByTag(cTreasurePvpMainMenuItem::kTag)) : nullptr;
}

// Runs on each entry, so everything it adds is first removed by tag. The order matters: the tab
// bar and menus must exist before updateTab at the end can switch them.
void cTreasureSelectScene::OnStartScene() {
    CCZqUILayer* bg = getBG();
    if (!bg) return;
    bg->removeChildByTag(kTabLayerTag, true);
    CCZqUILayer* tabs = CCZqUILayer::simpleUI(kFile, "channel_Treasure");
    if (!tabs) return;
    tabs->setCommandTarget(this, &cTreasureSelectScene::OnCommand);
    bg->addChild(tabs, 0, kTabLayerTag);
    CCZqMenuItemSprite* tab1 = tabs->getControlAsCCZqMenuItemSprite("<btn>TreasureSubTab1");
    CCZqMenuItemSprite* tab2 = tabs->getControlAsCCZqMenuItemSprite("<btn>TreasureSubTab2");
    if (!tab1 || !tab2) return;
    // Either of the two skip flags is enough to hide the guide button.
    if (cOption* options = cGlobal::sharedClass()->getOption())
        if (options->getSkipTreasureSelectTutorial() || options->getSkipTreasureInGameTutorial())
            if (engine::Node* tuto = bg->getControl("<btn>tuto")) tuto->setVisible(false);
    tab1->setEnabled(false);
    tab2->setEnabled(true);

    CCZqLayer* stage = bg->getControlAsCCZqLayer("<layer>stage");
    CCZqLayer* pvp = bg->getControlAsCCZqLayer("<layer>pvp");
    if (!stage || !pvp) return;
    // Without this removal a second entry would stack another menu under the same tag, and
    // getPveMenu or getPvpMenu could return the old one.
    stage->removeChildByTag(cTreasurePveStageMenuItem::kTag, true);
    pvp->removeChildByTag(cTreasurePvpMainMenuItem::kTag, true);
    if (cTreasurePveStageMenuItem* menu = cTreasurePveStageMenuItem::node()) {
        menu->initTreasurePve();
        stage->addChild(menu, 0, cTreasurePveStageMenuItem::kTag);
    }
    if (cTreasurePvpMainMenuItem* menu = cTreasurePvpMainMenuItem::node()) {
        menu->initTreasurePvp();
        pvp->addChild(menu, 0, cTreasurePvpMainMenuItem::kTag);
    }

    // The looping effect hangs under the tab bar, so it goes away with the bar on the next entry
    // and needs no removal of its own.
    if (cTreasureExternInfo::sharedClass()->IsDefendRewardAvailable())
        if (CCZqLayer* mark = tabs->getControlAsCCZqLayer("<layer>event_treasure_1"))
            if (CCZqSprite* effect = CCZqSprite::spriteSceneWithFile(kFile, "treasure_def")) {
                effect->aniSetPlayLoop(true);
                effect->playAnimation();
                mark->addChild(effect);
            }

    cGlobal* global = cGlobal::sharedClass();
    if (engine::Node* puzzle = bg->getControl("<scene>event_puzzle")) {
        // The puzzle mark needs both a running event and a high enough player level; otherwise it
        // is hidden.
        const bool on = global->checkValidEvent(kPuzzleEventKind) && global->GetMyLevel() >= TREASURE_LIMIT_JOIN_LEVEL;
        puzzle->setVisible(on);
        if (on) {
            cInventory* inventory = global->getInventory();
            cEventInfo* event = inventory ? inventory->GetEventInfoByKind(kPuzzleEventKind) : nullptr;
            if (!event) return;
            // The option is a percentage on top of the normal 100, turned into a multiplier: 50
            // gives (50 + 100) / 100.0 = 1.5. Dividing by 100.0 keeps the fraction that integer
            // division would drop.
            const double rate = (event->GetEventInfo()->CONDITION_OPTION[0] + 100) / 100.0;
            if (CCZqFont* info = bg->getControlAsCCZqFont("<_text>info")) {
                // The text is a content format: used only when it takes exactly one number.
                const std::string format = cStringTable::sharedClass()->getText("s9657").c_str();
                std::string text;
                if (!SafeFormat::format(text, format.c_str(), "f", rate)) text = format;
                info->setText(text.c_str());
            }
        }
    }
    // Replaces the provisional button states set above with those for the remembered tab.
    updateTab(m_tab);
}

// Shows one content layer and disables the button of the open tab, so it can't be pressed again.
// For TAB_PVP the stage layer is hidden, the first button is enabled and the second disabled.
void cTreasureSelectScene::updateTab(int tab) {
    m_tab = tab;
    CCZqUILayer* tabs = getTabLayer();
    CCZqLayer* stage = bgLayer(this, "<layer>stage");
    CCZqLayer* pvp = bgLayer(this, "<layer>pvp");
    CCZqMenuItemSprite* tab1 = tabs ? tabs->getControlAsCCZqMenuItemSprite("<btn>TreasureSubTab1") : nullptr;
    CCZqMenuItemSprite* tab2 = tabs ? tabs->getControlAsCCZqMenuItemSprite("<btn>TreasureSubTab2") : nullptr;
    if (!stage || !pvp || !tab1 || !tab2 || (tab != TAB_STAGE && tab != TAB_PVP)) return;
    stage->setVisible(tab == TAB_STAGE);
    pvp->setVisible(tab == TAB_PVP);
    tab1->setEnabled(tab != TAB_STAGE);
    tab2->setEnabled(tab == TAB_STAGE);
}

// Resetting the tab here makes the next entry open on the stage menu.
void cTreasureSelectScene::OnEndScene() {
    if (CScriptMgr::sharedClass()->GetUseOutGameScript()) CScriptMgr::sharedClass()->SetUseOutGameScript(false);
    m_tab = TAB_STAGE;
}

void cTreasureSelectScene::OnCommand(engine::Node*, void* command) {
    // While a script holds touch, the command is dropped before the click sound and before any
    // scene change.
    if (g_pScriptSystem && g_pScriptSystem->getHoldTouch()) return;
    cSoundManager::sharedClass()->PlaySE(kButtonSound, false);
    if (isCommand(command, "<btn>lobbyBack")) {
        cGlobal::sharedClass()->PrevScene(SCENE_CLASS_SELECT, 0);
    } else if (isCommand(command, "<btn>lobbyExit")) {
        cSceneManager::sharedClass()->ChangeScene(SCENE_LOBBY);
    } else if (isCommand(command, "<btn>TreasureSubTab1")) {
        updateTab(TAB_STAGE);
    } else if (isCommand(command, "<btn>TreasureSubTab2")) {
        updateTab(TAB_PVP);
    } else if (isCommand(command, "<btn>giude")) {
        cTreasureTutorialPopup::ShowForSelectScene();
    } else if (isCommand(command, "<btn>tuto")) {
        cTreasureGuide::ShowQuestion(cTreasureGuide::kQuestionTag,
                                     CCZqUILayer::CommandCallback(this, &cTreasureSelectScene::OnCommandTreasureTutorialPopup));
    }
}

// The question closes after either answer, and also on a command that matches neither button.
void cTreasureSelectScene::OnCommandTreasureTutorialPopup(engine::Node*, void* command) {
    if (isCommand(command, "<btn>yesBtn")) cTreasureGuide::StartGuideScript(this, cTreasureGuide::kScriptLayerZOrder, 1);
    else if (isCommand(command, "<btn>noBtn")) cTreasureGuide::AnswerNo();
    cTreasureGuide::CloseQuestion(cTreasureGuide::kQuestionTag);
}

// The flag is saved before the running script is stopped and its layer removed, and the guide
// button is then hidden at once instead of on the next entry.
void cTreasureSelectScene::SkipTreasureSelectTutorial() {
    cOption* options = cGlobal::sharedClass()->getOption();
    if (!options) return;
    options->setSkipTreasureSelectTutorial(true);
    options->SaveData();
    CScriptMgr::sharedClass()->SetUseOutGameScript(false);
    cGlobal::sharedClass()->setTreasureTutorial(false);
    removeChildByTag(cTreasureGuide::kScriptLayerTag, true);
    if (options->getSkipTreasureSelectTutorial())
        if (CCZqUILayer* bg = getBG())
            if (engine::Node* tuto = bg->getControl("<btn>tuto")) tuto->setVisible(false);
}

// The back key sends the back button's own command, so both leave the scene by the same path.
void cTreasureSelectScene::onKeyReleased(engine::EventKeyboard::KeyCode key, engine::Event*) {
    if (key != engine::EventKeyboard::KeyCode::KEY_BACK || !cSceneManager::sharedClass()->GetKeyBackEnable()) return;
    if (CCZqUILayer* bg = getBG()) bg->sendCommand("<btn>lobbyBack");
}

void cTreasureSelectScene::OnReceive(int id, char* body, int length) {
    using Handler = void (cTreasureSelectScene::*)(char*, int);
    // Each size must match what its handler reads. RecvAttackReady ignores the length and copies
    // two records back to back, so its entry is the sum of both sizes; changing those copies means
    // changing this entry too.
    static constexpr netroute::Route<Handler> kRoutes[] = {
        {netid::SC_TREASURE_LOGIN_INFO, static_cast<int>(sizeof(TREASURE_LOGIN_INFO)) + 4,
         &cTreasureSelectScene::RecvTreasureLoginInfo},
        {netid::SC_TREASURE_ATTACK_READY, static_cast<int>(sizeof(TreasureAttackReadyInfo) + sizeof(ACTIVE_SKILL_INFO)),
         &cTreasureSelectScene::RecvAttackReady},
    };
    if (auto* route = netroute::Admit(kRoutes, "cTreasureSelectScene", id, body, length))
        (this->*route->handler)(body, length);
}

void cTreasureSelectScene::RecvTreasureLoginInfo(char* body, int length) {
    // The scene's PvP menu takes the login info in (the scene itself only when its layout has no PvP
    // menu): the record is stored and the defence check asked once.
    if (cTreasurePvpMainMenuItem* menu = getPvpMenu()) menu->OnReceive(body, netid::SC_TREASURE_LOGIN_INFO, length);
    else cTreasureLoginInfo::Receive(body, length);
}

void cTreasureSelectScene::RecvAttackReady(char* body, int) {
    cSceneManager* scenes = cSceneManager::sharedClass();
    // A reply that arrives after the player has left is dropped before it touches the shared login
    // record or opens a popup.
    if (scenes->getCurSceneID() != SCENE_TREASURE_SELECT) return;
    TreasureAttackReadyInfo ready;
    ACTIVE_SKILL_INFO skill;
    // The body is a plain byte buffer with no promised alignment, so the records are copied out
    // instead of being read through a cast pointer.
    std::memcpy(&ready, body, sizeof ready);
    std::memcpy(&skill, body + sizeof ready, sizeof skill);
    TREASURE_LOGIN_INFO* login = cTreasureExternInfo::sharedClass()->getTreasureLoginInfo();
    // Written into the shared login record before the menu is looked up, so the difficulty is kept
    // even when there is no stage menu.
    login->treasureAttUser.pveTodayDifficulty = ready.difficulty;
    cTreasurePveStageMenuItem* menu = getPveMenu();
    if (!menu) return;
    // The in-game scene is filled before the map is shown. If it is absent or of another type the
    // cast gives null, and the map still opens.
    if (auto* duel = dynamic_cast<cTreasureInGameScene*>(scenes->GetSceneBase(SCENE_TREASURE_INGAME))) {
        duel->setReadyInfo(ready);
        duel->setActiveSkillInfo(skill);
        duel->setSelectDice(menu->getDiceItem());
        duel->setSelectLuckyItem(menu->getLuckyItem());
    }
    cTreasureStageAnimationLayer* map = cTreasureStageAnimationLayer::node();
    if (!map) return;
    map->setReadyInfo(ready);
    map->setCurrentStage(login->treasureAttUser.pveNextPveStage);
    map->setSelectDiff(menu->getDifficult());
    map->SetStageMoveAnimation();
    map->preventTouchOutside(true);
    cPopUpManager* popups = cPopUpManager::sharedClass();
    // Closing by tag first means a repeated reply replaces the open map instead of adding a second
    // one.
    popups->instantPopupCloseByTag(cTreasureStageAnimationLayer::kTag, true);
    popups->instantPopupCurSceneAddChild(map, cTreasureStageAnimationLayer::kTag, false);
}
