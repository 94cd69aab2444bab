/*
 * Lets the player pick one of three PvP difficulties and sends the opponent search for it. A tap
 * on a mode button goes through onCommand, which asks cTreasureEnterCheck whether enough cards can
 * play, then either hands the mode to SelectMode or shows a timed hint. SelectMode redraws the
 * three buttons and keeps the choice in m_mode, which the OK command later reads. InitPopup must
 * load the scene before anything else, since the controls are looked up by name in it.
 */
#include "cTreasureDifficultChoicePopup.h"

#include <cstring>

#include "client/cNet.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqMenuItemSprite.h"
#include "ui/CCZqNode.h"
#include "ui/CCZqResizablePopupEx.h"
#include "screens/League/cTreasurePvpAttackLobby.h"
#include "screens/League/cTreasureSelectScene.h"
#include "cTreasureEnterCheck.h"
#include "screens/Scene/cSceneManager.h"
#include "model/Account/cGlobal.h"
#include "ui/Text/StringUtil.h"
#include "model/cPopUpManager.h"
#include "model/cSoundManager.h"
#include "ui/Text/cStringTable.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "ui/LayoutControls.h"

namespace {
constexpr const char* kFile = "spr/treasurehunt.zqspr";
constexpr int kButtonSound = 7;

struct ModeControls {
    const char *button, *plain, *chosen, *effect, *sign, *text, *refusal;
};
// Row order carries meaning: row i is mode i + 1 and card type i + 4, so row 0 is mode 1 with type
// 4 and row 2 is mode 3 with type 6. Moving a row changes what its button selects.
constexpr ModeControls kModes[3] = {
    {"<btn>easy", "btn_easy", "btn_easy_s", "<layer>selectEft_easy", "<layer>easy_signeft", "s7967", "s8009"},
    {"<btn>normal", "btn_normal", "btn_normal_s", "<layer>selectEft_nomal", "<layer>nomal_signeft", "s7968", "s8010"},
    {"<btn>hard", "btn_hard", "btn_hard_s", "<layer>selectEft_hard", "<layer>hard_signeft", "s7969", "s8011"},
};

using uilayout::isCommand;

void addLoop(CCZqLayer* layer, const char* scene) {
    // An effect already under the tag is kept, so choosing the same mode again neither stacks a
    // second loop nor restarts the running one.
    if (!layer || layer->getChildByTag(cTreasureDifficultChoicePopup::kSelectEffectTag)) return;
    if (CCZqSprite* effect = CCZqSprite::spriteSceneWithFile(kFile, scene)) {
        effect->aniSetPlayLoop(true);
        effect->playAnimation();
        layer->addChild(effect, 1, cTreasureDifficultChoicePopup::kSelectEffectTag);
    }
}

void setModeText(CCZqUILayer* popup, const char* control, const char* key, const std::string& mode) {
    CCZqFont* label = popup->getControlAsCCZqFont(control);
    if (!label) return;
    std::string text = cStringTable::sharedClass()->getText(key).c_str();
    STRINGUTIL::replace(text, "##mode##", mode.c_str());
    label->setText(text.c_str());
}
}  // namespace

cTreasureDifficultChoicePopup* cTreasureDifficultChoicePopup::node() {
    auto* popup = new cTreasureDifficultChoicePopup();
    if (!popup->InitPopup()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

bool cTreasureDifficultChoicePopup::InitPopup() {
    if (!initWithMultiSceneOfFile(kFile, "start_pop", true, kPopupOpenActionType_Default)) return false;
    preventTouchOutside(true);
    setCommandTarget(this, &cTreasureDifficultChoicePopup::onCommand);
    // Runs after the scene is loaded because it needs the controls, and it gives m_mode a value so
    // OK works without a prior tap.
    SelectMode(3);
    return true;
}

void cTreasureDifficultChoicePopup::SelectMode(int mode) {
    if (mode < 1 || mode > 3) return;
    for (int i = 0; i < 3; ++i) {
        const ModeControls& c = kModes[i];
        CCZqMenuItemSprite* button = getControlAsCCZqMenuItemSprite(c.button);
        CCZqLayer* effect = getControlAsCCZqLayer(c.effect);
        CCZqLayer* sign = getControlAsCCZqLayer(c.sign);
        // For mode 2 only i = 1 takes the chosen look; rows 0 and 2 lose their loops and go back
        // to the plain scene.
        if (i != mode - 1) {
            for (engine::Node* n : {static_cast<engine::Node*>(button), static_cast<engine::Node*>(effect),
                                    static_cast<engine::Node*>(sign)})
                if (n) n->removeChildByTag(kSelectEffectTag, true);
            if (button) button->setSceneOfFile(kFile, c.plain, nullptr, nullptr);
        } else {
            if (button) button->setSceneOfFile(kFile, c.chosen, nullptr, nullptr);
            addLoop(effect, "pop_select_effect");
            addLoop(sign, "start_pop_signeft");
        }
    }
    const std::string modeText = cStringTable::sharedClass()->getText(kModes[mode - 1].text).c_str();
    setModeText(this, "<text>info1", "s7963", modeText);
    setModeText(this, "<text>info2", "s7964", modeText);
    m_mode = mode;
}

void cTreasureDifficultChoicePopup::ShowInstantPopup(const std::string& key) {
    cPopUpManager* popups = cPopUpManager::sharedClass();
    popups->instantPopupCloseByTag(kHintTag, true);
    CCZqResizablePopupEx* hint =
        CCZqResizablePopupEx::simplePopup("spr/lobby_bg.zqspr", "guide_1", false, kPopupOpenActionType_VerticalScaleIn);
    if (!hint) return;
    hint->enableAutoCloseByTouch(true, true);
    hint->resizeWithText(cStringTable::sharedClass()->getText(key.c_str()).c_str(), nullptr);
    // A negative result means the hint was not added, so no timer is started on it.
    if (popups->instantPopupCurSceneAddChild(hint, kHintTag, false) < 0) return;
    // The callback captures nothing and closes by tag, so it holds no pointer to this popup, which
    // may be gone when the delay ends.
    hint->runAction(engine::Sequence::create(engine::DelayTime::create(kHintSeconds),
                                             engine::CallFunc::create([] { RemoveInstantPopup(); }), nullptr));
}

void cTreasureDifficultChoicePopup::RemoveInstantPopup() { cPopUpManager::sharedClass()->instantPopupCloseByTag(kHintTag, true); }

void cTreasureDifficultChoicePopup::onCommand(engine::Node*, void* command) {
    cSoundManager::sharedClass()->PlaySE(kButtonSound, false);
    for (int i = 0; i < 3; ++i) {
        if (!isCommand(command, kModes[i].button)) continue;
        // Button index 1 checks type 5 and selects mode 2; false picks the attack rest time. A
        // refused mode leaves m_mode and the buttons as they were.
        if (cTreasureEnterCheck::isTreasurePossibleUseCard(i + 4, false)) SelectMode(i + 1);
        else ShowInstantPopup(kModes[i].refusal);
        return;
    }
    cSceneManager* scenes = cSceneManager::sharedClass();
    if (isCommand(command, "<btn>ok") && m_mode > 0) {
        if (auto* lobby = dynamic_cast<cTreasurePvpAttackLobby*>(scenes->getCurScene())) {
            lobby->setDifficult(m_mode);
            lobby->SetCardList(false);
        }
        cNet::sharedClass()->SendCS_TREASURE_USER_SEARCH(m_mode);
    } else if (isCommand(command, "<btn>close")) {
        // The tab is set before going back, so the select scene already stands on its PvP tab when
        // it returns.
        if (auto* select = dynamic_cast<cTreasureSelectScene*>(scenes->GetSceneBase(SCENE_TREASURE_SELECT)))
            select->setTab(cTreasureSelectScene::TAB_PVP);
        cGlobal::sharedClass()->PrevScene(SCENE_TREASURE_SELECT, 0);
    }
}
