/*
 * Leads the player from the guide through the prize presentation to the board, and from the
 * finished game to its rewards. Closing the guide queues the start effect, which creates the board
 * hidden and reveals it when its animation ends. At the other end the clear popup plays its
 * animation, then opens the reward popup and removes the board. The popups find each other by tag
 * or order in cPopUpManager, not by stored pointers, and they draw on cDailyBonusGameManager for
 * cards, group and pair count.
 */
#include "cDailyBonusGamePopups.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "ui/CCZqAnimationUILayerEx.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqNode.h"
#include "ui/CCZqSprite.h"
#include "ui/CCZqUILayerEx.h"
#include "DailyBonusGamePrize.h"
#include "cDailyBonusGameManager.h"
#include "model/Account/cGlobal.h"
#include "model/GlobalTags.h"
#include "model/Mission/cBuffSystemManager.h"
#include "model/PopupOrders.h"
#include "ui/Text/StringUtil.h"
#include "model/cOption.h"
#include "model/cPopUpManager.h"
#include "model/cSoundManager.h"
#include "ui/Text/cStringTable.h"
#include "screens/Scene/cSceneManager.h"
#include "engine/MenuItem.h"

namespace {

using dailybonus::is;
using dailybonus::numbered;
using dailybonus::show;

constexpr int kPrizes = 4;
constexpr uint8_t kNone = 0xFF;

cDailyBonusGameManager* game() { return cDailyBonusGameManager::sharedClass(); }
cPopUpManager* popups() { return cPopUpManager::sharedClass(); }

// init() runs before autorelease(), so a popup that fails can be deleted directly. A successful
// one belongs to the autorelease pool and must be added to a scene or queue to survive.
template <class T>
T* built(T* popup) {
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

// Null both when no popup has the tag and when the one that has it is of another type, so callers
// need one check only.
cDailyBonusGamePopup* board() { return dynamic_cast<cDailyBonusGamePopup*>(popups()->getInstantPopupByTag(tagPOPMGR_DailyBonusGame)); }

void fillPrize(CCZqUILayer* view, const DAILY_BONUS_GAME_REWARD* row, const char* icon, const char* name) {
    if (!view) return;
    AddRewardIcon(view->getControlAsCCZqLayer(icon), row);
    if (CCZqFont* label = view->getControlAsCCZqFont(name)) label->setText(dailybonus::prizeName(row).c_str());
}

}  // namespace

// ---- the clear animation ----

cDailyBonusGameClearPopup* cDailyBonusGameClearPopup::node() { return built(new cDailyBonusGameClearPopup()); }

bool cDailyBonusGameClearPopup::init() {
    if (m_building) return CCZqPopupEx::init();
    // The count comes from the manager, because init() runs inside node(), before a caller can
    // hand m_result over with SetResult. The manager must therefore have received the result
    // before this popup is created.
    const int pairs = game()->getRewardCount();
    m_building = true;
    const char* animation = pairs == kPrizes ? "bonus_clear" : "bonus_quit";
    const bool made = initWithMultiSceneOfFile(dailybonus::kFile, animation, true, kPopupOpenActionType_Default);
    m_building = false;
    if (!made) return false;
    setTouchEnabled(true);
    if (CCZqFont* quit = getControlAsCCZqFont("<_text>quit")) {
        std::string line = cStringTable::sharedClass()->getText("v67_1183").c_str();
        STRINGUTIL::replace(line, "##number##", std::to_string(pairs).c_str());
        quit->setText(line.c_str());
    }
    // PlayEnd removes the board itself, so its close button is switched off while the animation
    // plays.
    if (cDailyBonusGamePopup* b = board())
        if (auto* close = dynamic_cast<engine::MenuItem*>(b->getControl("<btn>close"))) close->setEnabled(false);
    // The animation ends after its length.
    CCZqSprite* main = GetMainSpr();
    // The length is asked for under the same scene name that was loaded. Without a main sprite the
    // delay is 0, and the rewards follow as soon as the scheduler runs.
    scheduleOnce(&cDailyBonusGameClearPopup::playEndLater, main ? main->getMultiSceneLength(animation) : 0);
    return true;
}

void cDailyBonusGameClearPopup::playEndLater(float) { PlayEnd(nullptr); }

// Uses m_result, so SetResult must be called between node() and the end of the animation.
void cDailyBonusGameClearPopup::PlayEnd(engine::Node*) {
    if (cDailyBonusGameRewardPopup* reward = cDailyBonusGameRewardPopup::node()) {
        if (reward->InitPopup(&m_result)) popups()->instantPopupCurSceneAddChild(reward, tagPOPMGR_DailyBonusGameReward, true);
    }
    popups()->removeInstantPopupByTag(tagPOPMGR_DailyBonusGame);
    // Removing this popup may destroy it, so this stays the last step and nothing after it touches
    // a member.
    popups()->removeInstantPopupByTag(tagPOPMGR_DailyBonusGameClear);
}

// ---- the rewards ----

cDailyBonusGameRewardPopup* cDailyBonusGameRewardPopup::node() {
    auto* popup = new cDailyBonusGameRewardPopup();
    if (!popup->initWithMultiSceneOfFile(dailybonus::kFile, "bg_reward", true, kPopupOpenActionType_Default)) {
        delete popup;
        return nullptr;
    }
    popup->setCommandTarget(popup, &cDailyBonusGameRewardPopup::OnCommand);
    popup->autorelease();
    return popup;
}

// Rows keep the position of their entry: if entry 1 is empty, m_rows[1] stays null and entry 2
// still fills slot 2. The tutorial buttons rely on this.
bool cDailyBonusGameRewardPopup::InitPopup(const stSC_DAILY_BONUS_GAME_RESULT* result) {
    if (!result) return false;
    // A count past the four prizes is read as four.
    const int count = std::min<int>(result->RewardCount, kMaxRewards);
    // The layout is chosen by the number of rewards: three load "reward_3dea". If it can't be
    // loaded, the rows are still recorded and the popup still opens.
    CCZqUILayerEx* list = CCZqUILayerEx::simpleUI(dailybonus::kFile, numbered("reward_%dea", count).c_str());
    if (list) {
        list->setCommandTarget(this, &cDailyBonusGameRewardPopup::OnCommand);
        if (engine::Node* holder = getControl("<layer>reward")) holder->addChild(list);
    }
    for (int i = 0; i < count; ++i) {
        const BonusGameReward& reward = result->RewardList[i];
        if (reward.OrderNum == kNone || reward.Index == kNone) continue;  // an empty entry
        m_rows[i] = dailybonus::prizeRow(result->GroupID, reward.OrderNum, reward.Index);
        if (!list) continue;
        fillPrize(list, m_rows[i], numbered("<layer>item_%d", i).c_str(), numbered("<text>item_%d", i).c_str());
        // Hides the tag that does not apply: a directly received reward loses "tag_present" and
        // keeps "tag", the others the reverse.
        show(list, numbered(reward.IsDirectRecv != 0 ? "<scene>tag_present_%d" : "<scene>tag_%d", i).c_str(), false);
    }
    return true;
}

void cDailyBonusGameRewardPopup::OnCommand(engine::Node*, void* name) {
    cSoundManager::sharedClass()->PlaySE(dailybonus::kButtonSound, false);
    if (is(name, "<btn>ok")) {
        closePopup(nullptr);
        cBuffSystemManager::sharedClass()->CheckBuffDirectInfo();
        return;
    }
    static const char kTutorial[] = "<btn>view_tutorial_";
    const char* command = static_cast<const char*>(name);
    // The comparison leaves out the prefix's terminating zero, so what follows the prefix can be
    // read as the slot number.
    if (!command || std::strncmp(command, kTutorial, sizeof kTutorial - 1) != 0) return;
    const char* digits = command + sizeof kTutorial - 1;
    // Exactly one digit from 0 to 3 is accepted, which keeps the index inside m_rows:
    // "<btn>view_tutorial_2" opens row 2, an ending of "12" is ignored.
    if (std::strlen(digits) != 1 || digits[0] < '0' || digits[0] > '3') return;
    const DAILY_BONUS_GAME_REWARD* row = m_rows[digits[0] - '0'];
    // Null for a slot whose entry was empty.
    if (!row) return;
    // MultiScene is a fixed-size field that may be filled to its last byte without a terminator;
    // strnlen stops at its end and the string adds the terminator.
    const std::string scene(row->MultiScene, strnlen(row->MultiScene, sizeof row->MultiScene));
    // The guide is shown only if its scene could be built; otherwise the autorelease pool disposes
    // of it.
    if (cDailyBonusGameRewardGuidePopup* guide = cDailyBonusGameRewardGuidePopup::node())
        if (guide->CreateUI(scene.c_str())) popups()->instantPopupCurSceneAddChild(guide, tagPOPMGR_DailyBonusGameRewardGuide, true);
}

cDailyBonusGameRewardGuidePopup* cDailyBonusGameRewardGuidePopup::node() {
    auto* popup = new cDailyBonusGameRewardGuidePopup();
    // Only the base class is set up here, because the scene name is not known until CreateUI is
    // called.
    if (!popup->CCZqPopupEx::init()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

bool cDailyBonusGameRewardGuidePopup::CreateUI(const char* scene) {
    if (!scene || !*scene) return false;
    if (!initWithMultiSceneOfFile(dailybonus::kFile, scene, true, kPopupOpenActionType_Default)) return false;
    setCommandTarget(this, &cDailyBonusGameRewardGuidePopup::OnCommand);
    return true;
}

void cDailyBonusGameRewardGuidePopup::OnCommand(engine::Node*, void* name) {
    cSoundManager::sharedClass()->PlaySE(dailybonus::kButtonSound, false);
    if (is(name, "<btn>close")) closePopup(nullptr);
}

// ---- the start effect ----

cDailyBonusGameStartEffectPopup* cDailyBonusGameStartEffectPopup::node() { return built(new cDailyBonusGameStartEffectPopup()); }

bool cDailyBonusGameStartEffectPopup::init() {
    if (m_building) return CCZqPopupEx::init();
    m_building = true;
    const bool made = initWithMultiSceneOfFile(dailybonus::kFile, "bg_bonus", true, kPopupOpenActionType_Default);
    m_building = false;
    if (!made) return false;
    const DAILY_BONUS_GAME_REWARD* prizes[kPrizes] = {};
    // Eight cards fold into four prizes indexed by OrderNum; the second card of a pair writes the
    // same slot again. The range check keeps the index inside the array.
    for (int i = 0; i < cDailyBonusGameManager::kCards; ++i) {
        const BonusGameCard* card = game()->GetBonusGameCard(i);
        if (card && card->OrderNum < kPrizes)
            prizes[card->OrderNum] = dailybonus::prizeRow(game()->getGroupID(), card->OrderNum, card->Index);
    }
    CCZqAnimationUILayerEx* effect = CCZqAnimationUILayerEx::simpleUI(dailybonus::kFile, "bg_bonus_ef");
    // Each prize gets two separate views, one in the still scene and one in the animation, since a
    // node can have only one parent. Slot names count from 1, so prize 0 goes to "reward01".
    for (int order = 0; order < kPrizes; ++order) {
        if (engine::Node* slot = getControl(numbered("<layer>reward0%d", order + 1).c_str()))
            if (CCZqUILayerEx* view = CCZqUILayerEx::simpleUI(dailybonus::kFile, "view_reward")) {
                fillPrize(view, prizes[order], "<layer>reward_item", "<text>item");
                slot->addChild(view);
            }
        if (engine::Node* slot = effect ? effect->getControl(numbered("<_layer>reward0%d", order + 1).c_str()) : nullptr)
            if (CCZqUILayerEx* view = CCZqUILayerEx::simpleUI(dailybonus::kFile, "view_reward")) {
                fillPrize(view, prizes[order], "<layer>reward_item", "<text>item");
                slot->addChild(view);
            }
    }
    if (effect) {
        // Stays stopped and hidden until PlayEnd_First, which finds it again by kEffectTag.
        effect->stopAnimation();
        effect->setVisible(false);
        addChild(effect, kEffectZ, kEffectTag);
    }
    // The board is built now but kept invisible, so PlayEnd_Second normally only has to reveal it.
    if (cDailyBonusGamePopup* b = cDailyBonusGamePopup::node()) {
        b->setVisible(false);
        popups()->instantPopupCurSceneAddChild(b, tagPOPMGR_DailyBonusGame, true);
    }
    scheduleOnce(&cDailyBonusGameStartEffectPopup::PlayEnd_First, kFirstPart);
    return true;
}

void cDailyBonusGameStartEffectPopup::PlayEnd_First(float) {
    if (engine::Node* content = getUINode()) content->setVisible(false);
    auto* effect = dynamic_cast<CCZqAnimationUILayerEx*>(getChildByTag(kEffectTag));
    // Without the animation no end callback would arrive, so the second step is called directly;
    // otherwise the board would stay hidden.
    if (!effect) {
        PlayEnd_Second(nullptr);
        return;
    }
    effect->setVisible(true);
    // The callback is registered and the time rewound before playing, so the effect runs from its
    // start and its end leads to the board.
    effect->playEndTarget(this, &cDailyBonusGameStartEffectPopup::PlayEnd_Second);
    effect->aniSetCurrentTime(0);
    effect->playAnimation();
}

void cDailyBonusGameStartEffectPopup::PlayEnd_Second(engine::Node*) {
    // removeByOrder may drop the last reference to this popup; the extra one keeps it alive until
    // the function has finished.
    retain();
    popups()->removeByOrder(popup_order_daily_bonus_start_effect);
    cDailyBonusGamePopup* b = board();
    // Builds the board anew if the hidden one is missing or has been removed meanwhile.
    if (!b && (b = cDailyBonusGamePopup::node())) popups()->instantPopupCurSceneAddChild(b, tagPOPMGR_DailyBonusGame, true);
    if (b) {
        b->setVisible(true);
        b->ResetOpacity();
    }
    release();
}

// ---- the guide ----

cDailyBonusGameTutorialGuide* cDailyBonusGameTutorialGuide::node() { return built(new cDailyBonusGameTutorialGuide()); }

bool cDailyBonusGameTutorialGuide::init() {
    if (m_building) return CCZqPopupEx::init();
    m_building = true;
    const bool made = initWithMultiSceneOfFile(dailybonus::kFile, "pop_dailyGuide", true, kPopupOpenActionType_Default);
    m_building = false;
    if (!made) return false;
    setCommandTarget(this, &cDailyBonusGameTutorialGuide::OnCommand);
    // The mark starts hidden to agree with m_seen, which is false at first.
    show(this, "<_scene>nolook_check", false);
    return true;
}

void cDailyBonusGameTutorialGuide::OnCommand(engine::Node*, void* name) {
    cSoundManager::sharedClass()->PlaySE(dailybonus::kButtonSound, false);
    const char* command = static_cast<const char*>(name);
    // Compares the 11 characters of "<btn>nolook" only, so any button whose name begins that way
    // toggles the mark.
    if (command && std::strncmp(command, "<btn>nolook", 11) == 0) {
        m_seen = !m_seen;
        show(this, "<_scene>nolook_check", m_seen);
    } else if (is(name, "<btn>close")) {
        // The mark is stored only here, on closing, and in both states, so an unset mark is saved
        // as well.
        if (cOption* option = cGlobal::sharedClass()->getOption()) {
            option->setDailyBonusGameTutorialGuide(m_seen);
            option->SaveDailyBonusGameTutorial();
        }
        // The start effect is queued for the lobby before the guide closes, whichever way the mark
        // was left.
        if (cDailyBonusGameStartEffectPopup* start = cDailyBonusGameStartEffectPopup::node())
            popups()->insertOrderPopup(start, popup_order_daily_bonus_start_effect, SCENE_LOBBY, false, false);
        closePopup(nullptr);
    }
}
