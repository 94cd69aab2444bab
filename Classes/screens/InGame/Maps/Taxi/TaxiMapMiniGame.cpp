/*
 * Runs the taxi map's staged left-or-right betting game. The opening scene's end calls
 * EndPlayResultWithReady, which shows the buttons, puts up the idle scene and starts the timer.
 * OnCommand sends the choice, and SetBettingResult then hides the buttons, plays the scene for the
 * outcome and schedules the end display. A win in stage 1 or 2 leads back to
 * EndPlayResultWithReady when its scene ends. The last result, the current position and m_bMayPlay
 * are shared by these steps and decide the scene names and the button layer in use.
 */
#include "TaxiMapMiniGame.h"

#include <cstdio>
#include <algorithm>
#include <cstring>
#include <vector>

#include "ui/CCZqSpriteACT.h"
#include "TaxiMinigameAnimationLayer.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqNode.h"
#include "ui/CCZqAnimationUILayerEx.h"
#include "model/Account/GlobalRecords.h"
#include "model/Account/cGlobal.h"
#include "model/Data/ClientTableRecords.h"
#include "model/Data/cDataFileManager.h"
#include "model/MathUtil.h"
#include "ui/Text/StringUtil.h"
#include "ui/Text/cStringTable.h"
#include "ui/CCZqMenuItemSprite.h"
#include "engine/Log.h"

using bettingui::kFile;

TaxiMapMiniGame* TaxiMapMiniGame::node() {
    auto* game = new TaxiMapMiniGame();
    if (!game->init()) {
        // A failed init gives back the one reference held from new. On success the pool holds it,
        // so the caller must attach or retain the game to keep it.
        game->release();
        return nullptr;
    }
    game->autorelease();
    return game;
}

// Reduces a board square type to the position used in scene names and dialogue. Types other than
// 4, 5, 6 and 9 become TAXI_BONUS_POS_NONE.
int TaxiMapMiniGame::positionOf(int squareType) {
    switch (squareType) {
    case 4: return TAXI_BONUS_POS_START;
    case 5: return TAXI_BONUS_POS_ISLAND;
    case 6: return TAXI_BONUS_POS_WORLD_TOUR;
    case 9: return TAXI_BONUS_POS_EVENT;
    default: return TAXI_BONUS_POS_NONE;
    }
}

// Builds the name of a result scene from the side, outcome, stage and two position numbers. For a
// left win with c 2 and d 3, stage 1 gives "success_left_002_003" and stage 3 gives
// "success_left_002_air". The test for c being 0 comes first, so c 0 with d 3 gives
// "success_left_003" in any stage.
std::string TaxiMapMiniGame::getStrResultMultiScene(int side, bool success, int stage, int c, int d) {
    char name[64];
    if (success) {
        const char* base = side == kSideLeft ? "success_left" : "success_right";
        if (c == 0) std::snprintf(name, sizeof name, "%s_%03d", base, d);
        else if (stage == 3) std::snprintf(name, sizeof name, "%s_%03d_air", base, c);
        else std::snprintf(name, sizeof name, "%s_%03d_%03d", base, c, d);
    } else {
        const char* base = side == kSideLeft ? "fail_left" : "fail_right";
        // Failures put the stage directly after the side and ignore d: a right-hand loss in stage
        // 2 gives "fail_right02_001_fail" for c 1 and "fail_right02" for c 0.
        if (c != 0) std::snprintf(name, sizeof name, "%s%02d_%03d_fail", base, stage, c);
        else std::snprintf(name, sizeof name, "%s%02d", base, stage);
    }
    return name;
}

// ---- building ----

bool TaxiMapMiniGame::initMiniGame() {
    // Only this load can make the method fail. The layers and scenes after it are optional, and
    // one that cannot be made is simply left out.
    if (!initWithMultiSceneOfFileForIngame(kFile, "Gamebg", true, kPopupOpenActionType_None)) return false;
    setPopupCloseActionType(kPopupCloseActionType_None);
    adjustUINodeToPivot(false);
    setCommandTarget(static_cast<cMiniGameBase*>(this), &cMiniGameBase::OnCommand);
    preventTouchOutside(true);
    SetMultiple("<_layer>multi", kFile, "Num2");
    engine::Node* result = getResultLayer();
    const std::string file = CCZqSpriteACT::GetFileNameByPreLoad(kFile);
    if (!file.empty() && result) {
        const engine::Size size = result->getContentSize();
        const engine::Vec2 centre(size.width / 2, size.height / 2);
        // Both button layers are built whatever the player's role, because selectLayer picks
        // between them later. They start hidden, and only this one is given the game's OnCommand
        // as its target.
        if (CCZqAnimationUILayerEx* ready = CCZqAnimationUILayerEx::createGameUI(kFile, "ready")) {
            ready->setCommandTarget(this, &TaxiMapMiniGame::OnCommand);
            ready->setVisible(false);
            ready->setPosition(centre);
            result->addChild(ready, 2, kTagReadyLayer);
        }
        if (CCZqAnimationUILayerEx* watching = CCZqAnimationUILayerEx::createGameUI(kFile, "ready_observer")) {
            watching->setVisible(false);
            watching->setPosition(centre);
            result->addChild(watching, 2, kTagObserverLayer);
        }
    }
    if (CCZqLayer* play = getAniPlayLayer()) {
        if (CCZqSpriteACT* opening = CCZqSpriteACT::spriteMultiSceneWithFile(kFile, "opening")) {
            // Must not loop: the end callback set on the next line is what moves the game on to
            // its first stage.
            opening->aniSetPlayLoop(false);
            opening->playEndTarget(this, &TaxiMapMiniGame::EndPlayResultWithReady);
            opening->playAnimation();
            play->addChild(opening, 0, kTagOpening);
        }
    }
    playOpeningDialogue();
    if (auto* fx = dynamic_cast<CCZqSprite*>(getControl("<scene>fx"))) {
        if (!fx->aniIsPlaying()) {
            fx->aniSetCurrentTime(0);
            fx->playAnimation();
        }
        fx->aniSetPlayLoop(true);
    }
    if (CCZqAnimationUILayerEx* names = CCZqAnimationUILayerEx::createGameUI(kFile, "UserGame")) {
        names->setVisible(false);
        addChild(names, 2, kTagUserGame);
    }
    return true;
}

void TaxiMapMiniGame::setMiniGameData(const SScBettingMacau* record) {
    cMiniGameBase::setMiniGameData(record);
    // The buttons stay hidden until EndPlayResultWithReady opens a stage.
    VisibleSelectBtn(false);
}

CCZqLayer* TaxiMapMiniGame::getAniPlayLayer() { return getControlAsCCZqLayer("<layer>PlayAnimation"); }

engine::Node* TaxiMapMiniGame::getResultLayer() { return getControl("<layer>eft_Result"); }

void TaxiMapMiniGame::UpdateSmallCard() {
    // Indexed directly by the history value. Entry 0 is a filler, and the range check in the loop
    // keeps it from being used.
    static const char* const kIcons[5] = {nullptr, "HistoryIcon_back", "HistoryIcon_left", "HistoryIcon_front",
                                          "HistoryIcon_right"};
    // Iterates by reference so that the member pointers themselves are cleared. This happens
    // before the holder is looked up, so no pointer to a removed icon is left if the holder is
    // missing.
    for (CCZqSpriteACT*& icon : m_pHistoryIcon) {
        if (icon && icon->getParent()) icon->removeFromParentAndCleanup(true);
        icon = nullptr;
    }
    engine::Node* holder = getControl("<_layer>beforeCard");
    if (!holder) return;
    const float step = holder->getContentSize().width / 5;
    for (int i = 0; i < 5; ++i) {
        const int value = m_iHistory[i];
        if (value < 1 || value > 4) continue;
        CCZqSpriteACT* icon = CCZqSpriteACT::spriteMultiSceneWithFile(kFile, kIcons[value]);
        if (!icon) continue;
        icon->playAnimation();
        // The place follows the history index, so a skipped value leaves a gap. In a holder 200
        // wide the step is 40, and entry 2 sits at x 80.
        icon->setPosition(engine::Vec2(step * static_cast<float>(i), 0));
        holder->addChild(icon);
        m_pHistoryIcon[i] = icon;
    }
}

// ---- dialogues ----

int TaxiMapMiniGame::getDialogTextRandomIndex(int a, int b) {
    // Returns -1 when the data tables, the room or a fitting dialogue set is missing. dialogueText
    // accepts that value and turns it into empty text.
    const ROOMINFO* room = cGlobal::sharedClass()->getRoomInfo();
    if (!gDataFileMan || !room) return -1;
    const std::vector<int> sets = gDataFileMan->getDialogIndexContainerByMap(room->mapKind, a, b);
    if (sets.empty()) return -1;
    return sets[static_cast<size_t>(GetRandomValue(0, static_cast<int>(sets.size()) - 1))];
}

std::string TaxiMapMiniGame::dialogueText(int set, bool first) {
    const stDialogBalloonInfo* row = gDataFileMan && set >= 0 ? gDataFileMan->getDialogBalloonSet(set) : nullptr;
    if (!row) return std::string();
    // The row holds two text keys in fields of 16 bytes, at offsets 16 and 32. A key that fills
    // its field has no terminator, so its length is capped at 16 before it is copied.
    const char* key = reinterpret_cast<const char*>(row->raw + (first ? 16 : 32));
    const std::string bounded(key, strnlen(key, 16));
    return bounded.empty() ? std::string() : std::string(cStringTable::sharedClass()->getText(bounded.c_str()).c_str());
}

std::string TaxiMapMiniGame::sideText() const {
    // Depends on m_lastSide, which SetBettingResult stores before it asks for this text.
    return cStringTable::sharedClass()->getText(m_lastSide == kSideLeft ? "tx_s1373" : "tx_s1374").c_str();
}

void TaxiMapMiniGame::playDialogue(const char* scene, const std::string& sulkie, const std::string& denis) {
    CCZqLayer* play = getAniPlayLayer();
    if (!play) return;
    CCZqAnimationUILayerEx* balloon = CCZqAnimationUILayerEx::createGameUI(kFile, scene);
    if (!balloon) return;
    // Each speaker has a separate text control; an empty string blanks the one with nothing to say
    // in this scene.
    if (CCZqFont* text = balloon->getControlAsCCZqFont("<_text>sulkie")) text->setText(sulkie.c_str());
    if (CCZqFont* text = balloon->getControlAsCCZqFont("<_text>denis")) text->setText(denis.c_str());
    // Balloons share one tag, so a new one replaces the old one instead of covering it.
    play->removeChildByTag(kTagDialogue, true);
    play->addChild(balloon, 2, kTagDialogue);
    runAction(engine::Sequence::create(engine::DelayTime::create(balloon->aniGetLength()),
                                       engine::CallFuncN::create(this, &TaxiMapMiniGame::EndPlayDialogBalloon), nullptr));
}

void TaxiMapMiniGame::EndPlayDialogBalloon(engine::Node*) {
    if (CCZqLayer* play = getAniPlayLayer()) play->removeChildByTag(kTagDialogue, true);
}

void TaxiMapMiniGame::playOpeningDialogue() {
    // One set is drawn for both speakers, so the line and its reply belong together.
    const int set = getDialogTextRandomIndex(1, 2);
    playDialogue("Dialogue1", dialogueText(set, true), dialogueText(set, false));
}

void TaxiMapMiniGame::playIdleDialogue() {
    static const char* const kPlaces[5] = {"", "tx_s1365", "tx_s1366", "tx_s1367", "tx_s1368"};
    std::string text = dialogueText(getDialogTextRandomIndex(2, 1), true);
    // A position outside 1 to 4 gives an empty place name. The replacement below still runs then,
    // so the raw marker does not reach the screen.
    const std::string place = m_position >= 1 && m_position <= 4 ? cStringTable::sharedClass()->getText(kPlaces[m_position]).c_str() : "";
    STRINGUTIL::replace(text, "##location##", place.c_str());
    playDialogue("Dialogue3", text, std::string());
}

// ---- the choice ----

engine::Node* TaxiMapMiniGame::selectLayer() {
    // The player's and the watcher's buttons are two children of the result layer, and m_bMayPlay
    // decides which one the show, hide and enable calls act on. Null when the layer or that child
    // is missing.
    engine::Node* result = getResultLayer();
    return result ? result->getChildByTag(m_bMayPlay ? kTagReadyLayer : kTagObserverLayer) : nullptr;
}

void TaxiMapMiniGame::EnableSelectBtn(engine::Node*, bool on) {
    auto* layer = dynamic_cast<CCZqUILayer*>(selectLayer());
    if (!layer) return;
    for (const char* name : {"<btn>BtnLeft", "<btn>BtnRight"})
        if (auto* button = dynamic_cast<CCZqMenuItemSprite*>(layer->getControl(name))) button->setEnabled(on);
}

void TaxiMapMiniGame::VisibleSelectBtn(bool visible) { SetCCNodeVisible(selectLayer(), visible); }

void TaxiMapMiniGame::OnCommand(engine::Node*, void* name) {
    // A null name becomes an empty string, which matches no button and keeps null away from
    // strcmp.
    const char* command = name ? static_cast<const char*>(name) : "";
    if (!std::strcmp(command, "<btn>BtnLeft")) sendBettingInfo(kSideLeft, true, false);
    else if (!std::strcmp(command, "<btn>BtnRight")) sendBettingInfo(kSideRight, true, false);
    else if (!std::strcmp(command, "<btn>BtnStop")) sendBettingInfo(0, false, false);
}

void TaxiMapMiniGame::playBlinkerEff(int side) {
    engine::Node* result = getResultLayer();
    if (!result) return;
    // Watchers have their own variant of the scene: a left choice plays "btn_L_win" for the player
    // and "btn_L_win_observer" for a watcher.
    std::string scene = side == kSideLeft ? "btn_L_win" : "btn_R_win";
    if (!m_bMayPlay) scene += "_observer";
    CCZqSpriteACT* blinker = CCZqSpriteACT::spriteMultiSceneWithFile(kFile, scene.c_str());
    if (!blinker) return;
    const engine::Size size = result->getContentSize();
    blinker->setPosition(engine::Vec2(size.width / 2, size.height / 2));
    blinker->setVolatilize(true);
    blinker->aniSetCurrentTime(0);
    blinker->playAnimation();
    result->addChild(blinker, 2, m_bMayPlay ? kTagReadyLayer : kTagObserverLayer);
}

// ---- stages ----

void TaxiMapMiniGame::EndPlayResultWithReady(engine::Node* node) {
    // Has to come first: the node whose animation just ended is a child of the play layer, which
    // is emptied right below.
    holdForCallback(node);
    CCZqLayer* play = getAniPlayLayer();
    if (play) play->removeAllChildrenWithCleanup(true);
    VisibleSelectBtn(true);
    // Stage of the last result. The idle scene is numbered one further, so after stage 1 the game
    // waits in "idle_2".
    const int stage = m_result.cBettingCount;
    if (play) {
        play->removeChildByTag(kTagIdle, true);
        const std::string scene = "idle_" + std::to_string(stage + 1);
        if (TaxiMinigameAnimationLayer* idle = TaxiMinigameAnimationLayer::createGameUI(kFile, scene.c_str())) {
            idle->aniSetPlayLoop(true);
            idle->playAnimation();
            play->addChild(idle, 0, kTagIdle);
            // Before the first result there is no reached square to name, so the place label,
            // block mark and idle line are left out.
            if (stage > 0) {
                // Leaves only the label of the current position: at position 3, text1, text2 and
                // text4 are taken out of use.
                for (int i = 1; i <= 4; ++i)
                    if (i != m_position) idle->unuseControl(("<scene>text" + std::to_string(i)).c_str());
                if (engine::Node* block = idle->getControl("<layer>block")) {
                    if (CCZqSpriteACT* mark =
                            CCZqSpriteACT::spriteMultiSceneWithFile(kFile, ("block" + std::to_string(m_position)).c_str())) {
                        mark->playAnimation();
                        // The mark is a child of the block layer but must be drawn at the idle
                        // scene's origin, so that origin is converted through world space into the
                        // block's coordinates.
                        mark->setPosition(block->convertToNodeSpace(idle->convertToWorldSpace(engine::Vec2(0, 0))));
                        block->addChild(mark);
                    }
                }
                playIdleDialogue();
            }
        }
    }
    startTimer(0);
}

void TaxiMapMiniGame::SetBettingResult(const SScBettingMacauResult* result) {
    if (!result) return;
    removeTimer();
    m_lastSide = result->iBettingKind;
    // Saved before m_position is overwritten, because the scene name below needs both where the
    // taxi was and where it is now.
    m_previousPosition = m_position;
    m_position = positionOf(result->iMacauExtraInfo);
    if (result->iBettingMoneyType != m_iBettingMoneyType && result->bStopFlag == 0)
        UpdateBattingMoney(result->iBettingMoneyType);
    // The whole record is copied, so EndPlayResultWithReady can read the stage later without
    // relying on the caller's pointer.
    std::memcpy(&m_result, result, sizeof m_result);
    m_bEndShown = false;
    if (!m_bMayPlay) InitHighLowBtnDisableSpr(selectLayer());
    VisibleSelectBtn(false);
    EnableStopBtn(this, false);
    // Cancels an end display still pending from an earlier result, so it cannot fire in the middle
    // of this one.
    unschedule(&cMiniGameBase::displayMiniGameEnd);
    m_endDelay = -1;
    if (result->bStopFlag != 0) {
        m_endDelay = 0;
        scheduleOnce(&cMiniGameBase::displayMiniGameEnd, 0);
    } else {
        const bool success = result->bSucceedFlag != 0;
        const int stage = result->cBettingCount;
        int c = 0, d = m_position;
        // When the position changes, c is the old one and d the new: a left win in stage 1 from 1
        // to 3 plays "success_left_001_003". When it stays the same, c is made up: 2 for the
        // start, 0 for no position, otherwise one less than the position.
        if (m_position == m_previousPosition)
            c = m_position == TAXI_BONUS_POS_START ? 2 : m_position == TAXI_BONUS_POS_NONE ? 0 : m_position - 1;
        else
            c = m_previousPosition;
        const std::string name = getStrResultMultiScene(m_lastSide, success, stage, c, d);
        CCZqLayer* play = getAniPlayLayer();
        if (play) {
            play->removeAllChildrenWithCleanup(true);
            float length = 0;
            if (CCZqSpriteACT* scene = CCZqSpriteACT::spriteMultiSceneWithFile(kFile, name.c_str())) {
                // Only wins in stages 1 and 2 continue to another choice; a loss or a later win
                // gets no such callback and is left to the end display.
                if (success && stage <= 2) scene->playEndTarget(this, &TaxiMapMiniGame::EndPlayResultWithReady);
                scene->playAnimation();
                play->addChild(scene);
                if (success) playDialogue("Dialogue2", std::string(), sideText());
                else playDialogue("Dialogue4", dialogueText(getDialogTextRandomIndex(3, 1), true), sideText());
                length = scene->aniGetLength();
                if (!success) {
                    // A failure waits for the scene's lose moment; without one, the usual 4 s.
                    length = scene->getScriptInfo(name.c_str(), "<layer>LOSE") ? scene->getScriptDelay(name.c_str(), "<layer>LOSE")
                                                                             : kDefaultResultLength;
                }
                // A negative time cannot be used as a delay, so it falls back to the default
                // length.
                if (length < 0) length = kDefaultResultLength;
            } else {
                engine::log("TaxiMapMiniGame: no result scene %s", name.c_str());
            }
            // A won stage too short for its one-second lead shows its end at once.
            m_endDelay = success ? std::max(0.0f, length - 1.0f) : length;
            // A won scene of 5 s shows its end after 4 s, and one of 0.6 s at once. A loss whose
            // script puts the lose moment at 2.2 s waits exactly that long.
            scheduleOnce(&cMiniGameBase::displayMiniGameEnd, m_endDelay);
        }
    }
    playBlinkerEff(m_lastSide);
    EnableBetBtn(this, false);
}

// A loss and a stop by the player close the game in the same way, through the hide action; the
// sender is not used.
void TaxiMapMiniGame::EndResultLose(engine::Node*) { SetHideAction(); }

void TaxiMapMiniGame::EndBettingUserStop(engine::Node*) { SetHideAction(); }
