/*
 * Runs the PvP tab: it draws the attack and defence marks, checks entry to both lobbies and passes
 * the login info answer on to be stored. init() puts the layout under tag 0 and initTreasurePvp()
 * fills it from the shared treasure data. Both doors test cards and dice first, then record the
 * current scene for the way back and change scene; a failed test opens the refusal popup instead.
 */
#include "cTreasurePvpMainMenuItem.h"

#include <cstring>

#include "ui/CCZqNode.h"
#include "screens/League/cTreasurePvpAttackLobby.h"
#include "screens/League/cTreasureSelectScene.h"
#include "cTreasureCanNotEnterPopupEx.h"
#include "cTreasureEnterCheck.h"
#include "cTreasureGuide.h"
#include "cTreasureLoginInfo.h"
#include "wire/NetProtocol.h"
#include "screens/Scene/cSceneManager.h"
#include "screens/Script/CScriptMgr.h"
#include "screens/Script/cScriptSystem.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cTreasureExternInfo.h"
#include "model/Account/TreasureLoginRecords.h"
#include "model/cSoundManager.h"
#include "ui/LayoutControls.h"

namespace {
constexpr const char* kFile = "spr/treasurehunt.zqspr";
constexpr int kButtonSound = 7;
constexpr int kMusic = 3;
// Card type tested for the defence, and also for an attack when the day has no PvP difficulty yet.
constexpr int kDefenceType = 6;

using uilayout::isCommand;

bool scriptHoldsTouches() { return g_pScriptSystem && g_pScriptSystem->getHoldTouch(); }

// A looping effect in the layer while on, else the layer emptied.
void mark(CCZqUILayer* bg, const char* layerName, const char* effectName, bool on) {
    CCZqLayer* layer = bg->getControlAsCCZqLayer(layerName);
    if (!layer) return;
    // Emptied in both cases, so a repeated call neither doubles the effect nor leaves an old one
    // behind when the mark is off.
    layer->removeAllChildren();
    if (!on) return;
    if (CCZqSprite* effect = CCZqSprite::spriteSceneWithFile(kFile, effectName)) {
        effect->aniSetPlayLoop(true);
        effect->playAnimation();
        layer->addChild(effect);
    }
}
}  // namespace

cTreasurePvpMainMenuItem* cTreasurePvpMainMenuItem::node() {
    auto* menu = new cTreasurePvpMainMenuItem();
    if (!menu->init()) {
        delete menu;
        return nullptr;
    }
    menu->autorelease();
    return menu;
}

bool cTreasurePvpMainMenuItem::init() {
    if (!CCZqUILayerEx::init()) return false;
    // init() succeeds even when the layout cannot be built; initTreasurePvp() then skips the
    // drawing but still handles music, guide and move flag.
    if (CCZqUILayerEx* bg = CCZqUILayerEx::simpleUI(kFile, "main_pvp")) {
        bg->setCommandTarget(this, &cTreasurePvpMainMenuItem::OnCommand);
        addChild(bg, 0, 0);
    }
    return true;
}

CCZqUILayerEx* cTreasurePvpMainMenuItem::getBgLayer() const { return dynamic_cast<CCZqUILayerEx*>(getChildByTag(0)); }

void cTreasurePvpMainMenuItem::initTreasurePvp() {
    cSoundManager::sharedClass()->PlayBGM(kMusic, true, false);
    cTreasureExternInfo* treasure = cTreasureExternInfo::sharedClass();
    if (CCZqUILayer* bg = dynamic_cast<CCZqUILayer*>(getChildByTag(0))) {
        for (const auto& pair : {std::make_pair("<scene>p1", "<_text>m1"), std::make_pair("<scene>p2", "<_text>m2")}) {
            engine::Node* picture = bg->getControl(pair.first);
            engine::Node* text = bg->getControl(pair.second);
            // The picture and its text are hidden as a pair: if the layout lacks one, the other
            // stays as it is.
            if (picture && text) {
                picture->setVisible(false);
                text->setVisible(false);
            }
        }
        // Both marks come from the stored data at the time of this call, so a login info answer
        // that arrives later shows only after another initTreasurePvp().
        mark(bg, "<_layer>defendEnd_eft", "main_DefendEnd_eft", treasure->IsDefendRewardAvailable());
        mark(bg, "<_layer>Puzzle_eft", "main_Puzzle_eft1", treasure->IsAttackAvailable());
        if (CCZqSprite* box = bg->getControlAsCCZqSprite("<scene>box")) box->setSceneWithName("Top_1", true);
    }
    // The tutorial flag has to be set before this call; OnCommandTreasureTutorialPopup() does so
    // ahead of its scene change.
    if (cGlobal::sharedClass()->getTreasureTutorial())
        cTreasureGuide::StartGuideScript(this, cTreasureGuide::kScriptLayerZOrder, 2);
    cGlobal::sharedClass()->setIsTreasureMove(false);
}

void cTreasurePvpMainMenuItem::OnReceive(char* body, int id, int length) {
    // Other messages are ignored. A body that fails the length check changes nothing, and the
    // result is not passed on.
    if (id == netid::SC_TREASURE_LOGIN_INFO) cTreasureLoginInfo::Receive(body, length);
}

void cTreasurePvpMainMenuItem::OnCommand(engine::Node*, void* command) {
    if (scriptHoldsTouches()) return;
    cSoundManager::sharedClass()->PlaySE(kButtonSound, false);
    cGlobal* global = cGlobal::sharedClass();
    cSceneManager* scenes = cSceneManager::sharedClass();
    const TreasureAttUser& att = cTreasureExternInfo::sharedClass()->getTreasureLoginInfo()->treasureAttUser;
    if (isCommand(command, "<btn>lobbyExit")) {
        // With the room-move flag set, the exit goes back through the recorded scenes instead of
        // changing straight to the lobby.
        if (global->getIsRoomMove()) global->PrevScene(SCENE_LOBBY, 0);
        else scenes->ChangeScene(SCENE_LOBBY);
    } else if (isCommand(command, "<btn>Btn_attack")) {
        // The daily limit is tested before cards and dice, so a player with no attacks left sees
        // that message and not the refusal popup.
        if (att.pvpDayCount >= global->GetOptionData(0, Type_Max_Today_Pvp)) {
            cTreasureEnterCheck::ShowTreasureErrorMessage(cTreasureEnterCheck::ENTER_NO_PVP_COUNT);
            return;
        }
        // PvP difficulties 1 to 3 are card types 4 to 6. With today's difficulty 2 the type is 5
        // and the lobby gets 5 - 3 = 2; with 0 the type is 6 and the lobby gets 3.
        const int type = att.pvpTodayDifficulty > 0 ? att.pvpTodayDifficulty + 3 : kDefenceType;
        if (!cTreasureEnterCheck::isTreasurePossibleUseCard(type, false) || !cTreasureEnterCheck::isTreasurePossibleUseDice(false)) {
            cTreasureCanNotEnterPopupEx::ShowPopup(type, false, cTreasureCanNotEnterPopupEx::OK_ATTACK_LOBBY);
            return;
        }
        // Recorded before ChangeScene(), while the current scene is still this one; the lobby's
        // way back depends on it.
        global->AddPrevScene(scenes->getCurSceneID(), 0);
        // The lobby scene gets its difficulty before it is entered. If the lookup or the cast
        // fails, the change still happens and the lobby keeps the difficulty it had.
        if (auto* lobby = dynamic_cast<cTreasurePvpAttackLobby*>(scenes->GetSceneBase(SCENE_TREASUREPVPATTACK)))
            lobby->setDifficult(type - 3);
        scenes->ChangeScene(SCENE_TREASUREPVPATTACK);
    } else if (isCommand(command, "<btn>Btn_defend")) {
        // The true flags ask for the defending side's cards and dice, where the attack door passes
        // false.
        if (cTreasureEnterCheck::isTreasurePossibleUseCard(kDefenceType, true) && cTreasureEnterCheck::isTreasurePossibleUseDice(true)) {
            global->AddPrevScene(scenes->getCurSceneID(), 0);
            scenes->ChangeScene(SCENE_TREASUREPVPDEFEND);
        } else {
            cTreasureCanNotEnterPopupEx::ShowPopup(kDefenceType, true, cTreasureCanNotEnterPopupEx::OK_DEFEND_LOBBY);
        }
    } else if (isCommand(command, "<btn>tuto")) {
        cTreasureGuide::ShowQuestion(cTreasureGuide::kPvpQuestionTag,
                                     CCZqUILayer::CommandCallback(this, &cTreasurePvpMainMenuItem::OnCommandTreasureTutorialPopup));
    }
}

void cTreasurePvpMainMenuItem::OnCommandTreasureTutorialPopup(engine::Node*, void* command) {
    if (isCommand(command, "<btn>yesBtn")) {
        // Set before the scene change because initTreasurePvp() reads it to start guide 2.
        cGlobal::sharedClass()->setTreasureTutorial(true);
        cSceneManager* scenes = cSceneManager::sharedClass();
        if (auto* select = dynamic_cast<cTreasureSelectScene*>(scenes->GetSceneBase(SCENE_TREASURE_SELECT)))
            select->setTab(cTreasureSelectScene::TAB_PVP);
        scenes->ChangeScene(SCENE_TREASURE_SELECT);
    } else if (isCommand(command, "<btn>noBtn")) {
        cTreasureGuide::AnswerNo();
    }
    // Closes the question for either answer, after a possible scene change has been asked for.
    cTreasureGuide::CloseQuestion(cTreasureGuide::kPvpQuestionTag);
}

void cTreasurePvpMainMenuItem::onKeyReleased(engine::EventKeyboard::KeyCode key, engine::Event*) {
    // The back key works only while the scene manager allows it and no script is running.
    if (key != engine::EventKeyboard::KeyCode::KEY_BACK || !cSceneManager::sharedClass()->GetKeyBackEnable()) return;
    if (CScriptMgr::sharedClass()->GetUseOutGameScript()) return;
    cGlobal::sharedClass()->PrevScene(SCENE_CLASS_SELECT, 0);
}
