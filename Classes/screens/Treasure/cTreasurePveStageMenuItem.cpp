/*
 * Draws the three difficulty maps of the stage tab and turns a press on one into a dice choice or
 * a refusal. init() puts the layout under tag 0, and initTreasurePve() then fills it from the
 * stored treasure login info, so that info must be in place before the call. initTreasurePve() can
 * be called again to redraw the maps after the record changes. A map button runs through
 * OnCommand() to CheckDifficult(), which picks the popup.
 */
#include "cTreasurePveStageMenuItem.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "ui/CCZqFont.h"
#include "ui/CCZqMenuItemSprite.h"
#include "ui/CCZqNode.h"
#include "cTreasureCanNotEnterPopupEx.h"
#include "cTreasureEnterCheck.h"
#include "cTreasureGuide.h"
#include "cTreasureItemSelectPopup.h"
#include "screens/Scene/cSceneManager.h"
#include "screens/Script/CScriptMgr.h"
#include "screens/Script/cScriptSystem.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cTreasureExternInfo.h"
#include "model/Account/TreasureLoginRecords.h"
#include "model/cSoundManager.h"
#include "ui/Text/cStringTable.h"
#include "ui/LayoutControls.h"
#include "ui/Text/UiText.h"

namespace {
constexpr const char* kFile = "spr/treasurehunt.zqspr";
constexpr int kButtonSound = 7;
constexpr int kMusic = 3;
constexpr int kGuideZOrder = 3;
constexpr int kMapEffectTag = 1;

using uilayout::isCommand;

bool scriptHoldsTouches() { return g_pScriptSystem && g_pScriptSystem->getHoldTouch(); }

std::string numbered(const char* format, int n) {
    char name[64];
    std::snprintf(name, sizeof name, format, n);
    return name;
}

// Plays the animation from its first frame; a control the layout lacks arrives here as null and is
// skipped.
void restart(CCZqSprite* sprite) {
    if (!sprite) return;
    sprite->aniSetCurrentTime(0);
    sprite->playAnimation();
}
}  // namespace

cTreasurePveStageMenuItem* cTreasurePveStageMenuItem::node() {
    auto* menu = new cTreasurePveStageMenuItem();
    if (!menu->init()) {
        delete menu;
        return nullptr;
    }
    // The result is autoreleased, so the caller has to add it to a parent to keep it.
    menu->autorelease();
    return menu;
}

bool cTreasurePveStageMenuItem::init() {
    if (!CCZqUILayerEx::init()) return false;
    // A layout that cannot be built does not fail init(): the menu then has no child 0, and the
    // code that looks it up by tag 0 tests for null.
    if (CCZqUILayerEx* bg = CCZqUILayerEx::simpleUI(kFile, "main_map2")) {
        bg->setCommandTarget(this, &cTreasurePveStageMenuItem::OnCommand);
        addChild(bg, 0, 0);
    }
    return true;
}

CCZqUILayerEx* cTreasurePveStageMenuItem::getBgLayer() const { return dynamic_cast<CCZqUILayerEx*>(getChildByTag(0)); }

void cTreasurePveStageMenuItem::initTreasurePve() {
    cSoundManager::sharedClass()->PlayBGM(kMusic, true, false);
    const TreasureAttUser& att = cTreasureExternInfo::sharedClass()->getTreasureLoginInfo()->treasureAttUser;
    m_isReady = 0;
    m_possibleDiff = att.pveClearDifficulty;
    if (CCZqUILayer* bg = dynamic_cast<CCZqUILayer*>(getChildByTag(0))) {
        // Reaching the daily limit closes all three maps, whatever the day's choice is.
        const bool limited = att.pveDayCount >= cGlobal::sharedClass()->GetOptionData(0, Type_Max_Today_Pve);
        const int today = att.pveTodayDifficulty;
        const int cleared = att.pveClearDifficulty;
        const char* lockKey = "";
        if (limited) {
            lockKey = "s9239";
            uilayout::setLabel(bg, "<text>notice", uitext::text("s9234"));
            uilayout::setLabel(bg, "<text>notice2", uitext::text("s9235"));
        } else if (today >= 1 && today <= 3) {
            static const char* const kDayKeys[] = {"s9236", "s9237", "s9238"};
            // The range test above keeps the index within 0 to 2. Outside it lockKey stays empty,
            // and each closed map picks its own text below.
            lockKey = kDayKeys[today - 1];
        }
        for (int i = 1; i <= 3; ++i) {
            if (engine::Node* mark = bg->getControl(numbered("<_scene>today%d", i).c_str())) mark->setVisible(i == today);
            // Maps 1 to 3 take the texts s7408, s7409 and s7410.
            uilayout::setLabel(bg, numbered("<_text>info%d", i), uitext::text(numbered("s74%02d", i + 7).c_str()));
            // Without a choice for the day, map 1 is open along with the maps up to
            // pveClearDifficulty; with a choice, only that map is. For example, cleared 2 and
            // today 0 open maps 1 and 2, while today 3 opens map 3 alone. The PvE win popup raises
            // pveClearDifficulty to the next difficulty, which is how finishing map 1 opens map 2.
            const bool open = !limited && (today < 1 ? (cleared >= i || i == 1) : i == today);
            CCZqSprite* lock = bg->getControlAsCCZqSprite(numbered("<_scene>open%d", i).c_str());
            CCZqMenuItemSprite* button = bg->getControlAsCCZqMenuItemSprite(numbered("<btn>map%d", i).c_str());
            CCZqFont* lockText = bg->getControlAsCCZqFont(numbered("<_text>open%d", i).c_str());
            if (open) {
                if (lock) lock->setVisible(false);
                restart(lock);
                if (button) button->setEnabled(true);
                if (lockText) lockText->setVisible(false);
                if (CCZqLayer* effects = bg->getControlAsCCZqLayer(numbered("<_layer>eft_map_%d", i).c_str())) {
                    // The old effect goes first, so that repeated calls do not stack effects on
                    // the same map.
                    effects->removeChildByTag(kMapEffectTag, true);
                    if (CCZqSprite* effect = CCZqSprite::spriteSceneWithFile(kFile, numbered("main_eft_map_%d", i).c_str())) {
                        effect->aniSetPlayLoop(true);
                        effect->playAnimation();
                        effects->addChild(effect, 0, kMapEffectTag);
                    }
                }
            } else {
                if (button) button->setEnabled(false);
                // The limit or day text wins over the map's own text. The key is null only for map
                // 1, when today is above 3; its label then keeps the text it had.
                const char* key = *lockKey ? lockKey : i == 2 ? "s9240" : i == 3 ? "s9241" : nullptr;
                if (lockText) {
                    if (key) lockText->setText(cStringTable::sharedClass()->getText(key).c_str());
                    lockText->setVisible(true);
                }
                if (lock) lock->setVisible(true);
                restart(lock);
            }
        }
        if (CCZqSprite* box = bg->getControlAsCCZqSprite("<scene>box")) box->setSceneWithName("Top_2", true);
    }
    if (cGlobal::sharedClass()->getTreasureTutorial())
        cTreasureGuide::StartGuideScript(this, kGuideZOrder, 1);
    cGlobal::sharedClass()->setIsTreasureMove(false);
}

// Both checks are made for the attacking side, and the popup is chosen by them alone. The verdict
// is asked for separately once the popup is up, and only values above 1 bring a message.
void cTreasurePveStageMenuItem::CheckDifficult(int difficulty) {
    m_difficult = difficulty;
    if (cTreasureEnterCheck::isTreasurePossibleUseCard(difficulty, false) && cTreasureEnterCheck::isTreasurePossibleUseDice(false))
        cTreasureItemSelectPopup::Show(difficulty);
    else
        cTreasureCanNotEnterPopupEx::ShowPopup(difficulty, false, cTreasureCanNotEnterPopupEx::OK_ITEM_SELECT);
    const int verdict = cTreasureEnterCheck::GetCheckDifficultToEnterType(difficulty, true, true);
    if (verdict > 1) cTreasureEnterCheck::ShowTreasureErrorMessage(verdict);
}

void cTreasurePveStageMenuItem::ShowTutorialItemSelectPopup() { cTreasureItemSelectPopup::Show(1); }

void cTreasurePveStageMenuItem::OnCommand(engine::Node*, void* command) {
    // Tested before the sound, so a press during a script that holds touches stays silent.
    if (scriptHoldsTouches()) return;
    cSoundManager::sharedClass()->PlaySE(kButtonSound, false);
    if (isCommand(command, "<btn>lobbyExit")) {
        cSceneManager::sharedClass()->ChangeScene(SCENE_LOBBY);
    } else if (isCommand(command, "<btn>lobbyBack")) {
        // Unlike the exit button, this goes back through the recorded scenes, with
        // SCENE_CLASS_SELECT passed along.
        cGlobal::sharedClass()->PrevScene(SCENE_CLASS_SELECT, 0);
    } else {
        for (int i = 1; i <= 3; ++i)
            if (isCommand(command, numbered("<btn>map%d", i).c_str())) CheckDifficult(i);
    }
}

void cTreasurePveStageMenuItem::OnCommandTreasureTutorialPopup(engine::Node*, void* command) {
    if (isCommand(command, "<btn>yesBtn")) cTreasureGuide::StartGuideScript(this, kGuideZOrder, 1);
    else if (isCommand(command, "<btn>noBtn")) cTreasureGuide::AnswerNo();
    // Runs for both answers, so the question closes whichever button was pressed.
    cTreasureGuide::CloseQuestion(cTreasureGuide::kQuestionTag);
}

void cTreasurePveStageMenuItem::onKeyReleased(engine::EventKeyboard::KeyCode key, engine::Event*) {
    if (key != engine::EventKeyboard::KeyCode::KEY_BACK || !cSceneManager::sharedClass()->GetKeyBackEnable()) return;
    // The key is ignored while m_isReady is 1 or a script runs; initTreasurePve() resets m_isReady
    // to 0.
    if (m_isReady == 1 || CScriptMgr::sharedClass()->GetUseOutGameScript()) return;
    cGlobal::sharedClass()->PrevScene(SCENE_CLASS_SELECT, 0);
}
