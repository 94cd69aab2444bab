/*
 * Runs the snow-throwing mini game, in which one player throws at a target up, middle or down.
 * After initMiniGame and setMiniGameData, the end of the start animation calls
 * EndPlayResultWithReady, which opens the aim buttons. A press goes to the server through
 * sendBettingInfo, and the reply enters at SetBettingResult, which plays the throw. A first or
 * second hit leads back to the ready scene, and each reply also schedules the end display. The
 * End... callbacks finish through endOfGame. The last reply is kept in m_result, which the ready
 * scene and the snow stacks read.
 */
#include "WinterFestivalMapMiniGame.h"

#include <cstdio>
#include <cstring>
#include <new>

#include "screens/InGame/Board/CObjectBoard.h"
#include "screens/InGame/CCZqPopupX.h"
#include "ui/CCZqSpriteACT.h"
#include "screens/InGame/CObjectPlayer.h"
#include "screens/InGame/Framework/CInGameData.h"
#include "screens/InGame/Framework/CInGameSceneLink.h"
#include "WinterFestivalMap.h"
#include "WinterFestivalMapBlock.h"
#include "WinterFestivalMapUIHud.h"
#include "screens/InGame/cInGameHelper.h"
#include "client/cNet.h"
#include "ui/CCZqAnimationUILayerEx.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqMenuItemSprite.h"
#include "ui/CCZqUILayerEx.h"
#include "model/Account/cPlayer.h"
#include "engine/Log.h"
#include "zqrender/XSprAniData.h"

using bettingui::kFile;

namespace {

// Must hold each name GetStrSnowResource can build. A track missing here would not be hidden when
// the stacks are redrawn and could stay visible beside the right one.
const char* const kStackTracks[] = {"snow_up_1", "snow_middle_1", "snow_down_1",
                                    "snow_up_2", "snow_middle_2", "snow_down_2"};

const char* directionWord(int direction) {
    return direction == WinterFestivalMapMiniGame::kDirUp ? "up"
           : direction == WinterFestivalMapMiniGame::kDirMiddle ? "middle"
                                                                : "down";
}

// Changes a track's visibility through its override entry. The flag marks the visibility as
// overridden and bHidden carries the value, so both are set together. A null sprite or a scene
// without that track is left as it is, which lets callers try all names on any scene.
void hideTrack(CCZqSprite* sprite, const char* name, bool hidden) {
    if (!sprite || !sprite->aniGetTrack(name)) return;
    if (XOVERRIDETRACKINFO* info = sprite->aniGetOverrideTrackInfo(name)) {
        info->byFlags |= kOverrideVisible;
        info->bHidden = hidden ? 1 : 0;
    }
}

// The square the piece stands on at the moment of the call, or null if the player has no piece.
WinterFestivalMapBlock* squareOf(int player) {
    CObjectPlayer* piece = cInGameHelper::sharedClass()->GetPlayer(player, false);
    return piece ? WinterFestivalMap::getMapBlock(piece->getCurBlockNum()) : nullptr;
}

}  // namespace

// Returns an autoreleased game or null. The caller has to add it to a parent or retain it, or the
// pool releases it.
WinterFestivalMapMiniGame* WinterFestivalMapMiniGame::node() {
    auto* game = new (std::nothrow) WinterFestivalMapMiniGame();
    if (!game) return nullptr;
    if (!game->init()) {
        game->release();
        return nullptr;
    }
    game->autorelease();
    return game;
}

WinterFestivalMapMiniGame::~WinterFestivalMapMiniGame() = default;

// ---- names ----

std::string WinterFestivalMapMiniGame::GetStrSnowResource(int direction, int n) {
    // Scenes have pictures for one or two stacked snowballs only, so other counts give an empty
    // name. Middle with 2 gives "snow_middle_2".
    if (n != 1 && n != 2) return std::string();
    char name[32];
    std::snprintf(name, sizeof name, "snow_%s_%d", directionWord(direction), n);
    return name;
}

std::string WinterFestivalMapMiniGame::GetStrSnowMultiScene(int direction, int n) {
    if (n != 1 && n != 2) return std::string();
    char name[32];
    std::snprintf(name, sizeof name, "%s_%d_stack", directionWord(direction), n);
    return name;
}

std::string WinterFestivalMapMiniGame::getResultScene(int direction, bool success, int count) {
    // The throw scenes read 3 as down and every other direction but 1 as middle (the stacks and
    // history read every other direction as down).
    const char* word = direction == kDirUp ? "up" : direction == kDirDown ? "down" : "middle";
    // The count is padded to two digits: an upward second hit gives "up_success_02", a downward
    // miss with count 0 gives "down_fail_00".
    char name[40];
    std::snprintf(name, sizeof name, "%s_%s%02d", word, success ? "success_" : "fail_", count);
    return name;
}

// ---- building ----

bool WinterFestivalMapMiniGame::initMiniGame() {
    // Must succeed before the rest, since the layers used below are looked up in the loaded scene.
    if (!initWithMultiSceneOfFileForIngame(kFile, "Gamebg", true, kPopupOpenActionType_Default)) return false;
    setPopupCloseActionType(kPopupCloseActionType_None);
    adjustUINodeToPivot(false);
    setCommandTarget(this, &WinterFestivalMapMiniGame::OnCommand);
    preventTouchOutside(true);
    SetMultiple("<_layer>multi", kFile, "Num2");
    if (CCZqLayer* play = getAniPlayLayer()) {
        if (CCZqSpriteACT* start = CCZqSpriteACT::spriteMultiSceneWithFile(kFile, "start")) {
            // Played once and not looped, because its end is what opens the first round through
            // EndPlayResultWithReady.
            start->aniSetPlayLoop(false);
            start->playEndTarget(this, &WinterFestivalMapMiniGame::EndPlayResultWithReady);
            start->playAnimation();
            play->addChild(start, 0, kTagStart);
        }
    }
    if (CCZqAnimationUILayerEx* names = CCZqAnimationUILayerEx::createGameUI(kFile, "UserGame")) {
        names->setVisible(false);
        addChild(names, 2, kTagUserGame);
    }
    engine::Node* result = getResultLayer();
    // The aim buttons hang in the result layer, so without that layer they are not created, and
    // getAimLayer then returns null, which its callers here test for. They start hidden and are
    // shown by VisibleSelectBtn.
    if (CCZqAnimationUILayerEx* aim = result ? CCZqAnimationUILayerEx::createGameUI(kFile, "Gamebtn") : nullptr) {
        aim->setCommandTarget(this, &WinterFestivalMapMiniGame::OnCommand);
        aim->aniSetPlayLoop(true);
        aim->setVisible(false);
        const engine::Size size = result->getContentSize();
        aim->setPosition(engine::Vec2(size.width / 2, size.height / 2));
        result->addChild(aim, 2, kTagAimButtons);
    }
    return true;
}

CCZqLayer* WinterFestivalMapMiniGame::getAniPlayLayer() { return getControlAsCCZqLayer("<layer>PlayAnimation"); }

engine::Node* WinterFestivalMapMiniGame::getResultLayer() { return getControl("<layer>eft_Result"); }

// Looks the layer up by tag on each call instead of keeping a pointer, so it can't outlive the
// node.
CCZqAnimationUILayerEx* WinterFestivalMapMiniGame::getAimLayer() {
    engine::Node* result = getResultLayer();
    return result ? dynamic_cast<CCZqAnimationUILayerEx*>(result->getChildByTag(kTagAimButtons)) : nullptr;
}

bool WinterFestivalMapMiniGame::controlsBettor() const { return controlsSlot(); }

void WinterFestivalMapMiniGame::setMiniGameData(const SScBettingMacau* record) {
    cMiniGameBase::setMiniGameData(record);
    if (!record) return;
    cInGameHelper* helper = cInGameHelper::sharedClass();
    // The record names the target by its server number in the first reward key. It is turned into
    // the local player number that the HUD, the bonus effect and the snow removal use.
    m_target = helper->GetPNum_ByServPN(record->iMacauRewardKey[0]);
    // Buttons stay hidden and disabled until the ready callback opens the round, so no throw can
    // be sent during the start animation.
    VisibleSelectBtn(false);
    EnableSelectBtn(this, false);
    SetInfoHUD();
    for (const char* name : {"<scene>char", "<scene>effectHUD"})
        if (auto* sprite = dynamic_cast<CCZqSprite*>(getControl(name))) {
            sprite->aniSetPlayLoop(true);
            sprite->playAnimation();
        }
    // The mark shows only on the client that controls the thrower.
    SetCCNodeVisible(getControl("<scene>me"), controlsBettor());
}

void WinterFestivalMapMiniGame::SetInfoHUD() {
    cInGameHelper* helper = cInGameHelper::sharedClass();
    engine::Node* holder = getControl("<layer>gamehud");
    // Needs m_target, so setMiniGameData sets it before calling this.
    if (!holder || !helper->CheckPlayer(m_target, false)) return;
    // Removes the HUD of an earlier call, so a second call replaces it and doesn't stack another
    // on top.
    holder->removeChildByTag(kTagHud, true);
    CCZqUILayerEx* hud = CCZqUILayerEx::simpleUIForIngame(kFile, "Gamehud");
    if (!hud) return;
    holder->addChild(hud, 0, kTagHud);
    const struct {
        int player;
        const char* tcv;
        const char* name;
    } kRows[] = {{m_iPlayerSlot, "tcv1", "<text>userID_1"}, {m_target, "tcv2", "<text>userID_2"}};
    // Thrower and target are filled in separately. A missing piece leaves the colour as the scene
    // has it but still lets the name be set, and the reverse.
    for (const auto& row : kRows) {
        CObjectPlayer* piece = helper->GetPlayer(row.player, false);
        if (piece) {
            const int colour = piece->getColour();
            const engine::Color3B rgb(static_cast<uint8_t>(cInGameHelper::gettcvColor(colour, 0)),
                                      static_cast<uint8_t>(cInGameHelper::gettcvColor(colour, 1)),
                                      static_cast<uint8_t>(cInGameHelper::gettcvColor(colour, 2)));
            if (CCZqSprite* tcv = hud->getControlAsCCZqSprite(row.tcv)) {
                tcv->setColor(rgb);
                tcv->setOpacity(255);
            }
        }
        const cPlayer* player = helper->GetPlayerInfo(row.player);
        if (CCZqFont* text = hud->getControlAsCCZqFont(row.name))
            if (player) text->setText(player->GetUserInfo()->NickName);
    }
}

void WinterFestivalMapMiniGame::UpdateSmallCard() {
    for (CCZqSpriteACT*& icon : m_pHistoryIcon) {
        // The holder owns the icons. Once removed they may be destroyed, so the entry is cleared
        // in the same pass and no later call touches a dead icon.
        if (icon && icon->getParent()) icon->removeFromParentAndCleanup(true);
        icon = nullptr;
    }
    engine::Node* holder = getControl("<_layer>beforeCard");
    if (!holder) return;
    // Five icons share the height evenly. With a height of 200 they sit at 0, 40, 80, 120 and 160,
    // the first history entry at the bottom.
    const float step = holder->getContentSize().height / 5;
    for (int i = 0; i < 5; ++i) {
        const int value = m_iHistory[i];
        const char* scene = value == kDirUp ? "HistoryIcon_up" : value == kDirMiddle ? "HistoryIcon_middle" : "HistoryIcon_down";
        CCZqSpriteACT* icon = CCZqSpriteACT::spriteMultiSceneWithFile(kFile, scene);
        if (!icon) continue;
        icon->playAnimation();
        icon->setPosition(engine::Vec2(0, step * static_cast<float>(i)));
        holder->addChild(icon);
        m_pHistoryIcon[i] = icon;
    }
}

// ---- buttons ----

void WinterFestivalMapMiniGame::VisibleSelectBtn(bool visible) {
    CCZqAnimationUILayerEx* aim = getAimLayer();
    if (!aim) return;
    SetCCNodeVisible(aim, visible);
    if (visible) {
        // Rewound before playing, so each round starts the aim animation from its first frame and
        // not where the last one stopped.
        aim->aniSetCurrentTime(0);
        aim->playAnimation();
    } else {
        aim->stopAnimation();
    }
}

void WinterFestivalMapMiniGame::EnableSelectBtn(engine::Node*, bool on) {
    // Only switching on is refused to a watcher. Switching off goes through for everyone, so
    // callers can disable without asking who controls the thrower.
    if (on && !controlsBettor()) return;
    CCZqAnimationUILayerEx* aim = getAimLayer();
    if (!aim) return;
    for (const char* name : {"<btn>up", "<btn>middle", "<btn>down"})
        if (CCZqMenuItemSprite* button = aim->getControlAsCCZqMenuItemSprite(name)) button->setEnabled(on);
}

void WinterFestivalMapMiniGame::OnCommand(engine::Node*, void* name) {
    // A null name becomes an empty string, which matches none of the commands and is ignored. The
    // three directions send a throw, stop sends the same message with throwing false, and the bet
    // buttons send nothing here.
    const char* command = name ? static_cast<const char*>(name) : "";
    if (!std::strcmp(command, "<btn>up")) sendBettingInfo(kDirUp, true, false);
    else if (!std::strcmp(command, "<btn>middle")) sendBettingInfo(kDirMiddle, true, false);
    else if (!std::strcmp(command, "<btn>down")) sendBettingInfo(kDirDown, true, false);
    else if (!std::strcmp(command, "<btn>BtnStop")) sendBettingInfo(kDirStop, false, false);
    else if (!std::strcmp(command, "<btn>BtnBet1")) UpdateBattingMoney(24);
    else if (!std::strcmp(command, "<btn>BtnBet2")) UpdateBattingMoney(23);
    else if (!std::strcmp(command, "<btn>BtnBet3")) UpdateBattingMoney(22);
}

void WinterFestivalMapMiniGame::sendBettingInfo(int direction, bool throwing, bool reward) {
    // Only the client that controls the thrower sends; a watcher's command stays off the wire.
    if (!controlsBettor()) return;
    // All buttons are locked before the message goes out, so a second press can't send another
    // choice for the same round. EndPlayResultWithReady enables the aim and stop buttons again.
    EnableBetBtn(this, false);
    EnableSelectBtn(this, false);
    EnableStopBtn(this, false);
    if (cPlayer* player = playingPlayer())
        cNet::sharedClass()->SendCS_BETTING_MACAU(player->GetUserInfo()->UNum, player->GetPlayerNum(), direction,
                                                  m_iBettingMoneyType, throwing, reward);
    EnableBetBtn(this, false);
    // The choice is made, so the round's countdown must not run on while the reply is awaited.
    removeTimer();
}

// ---- snow stacks ----

void WinterFestivalMapMiniGame::AddSnowStackCount(int direction) {
    // Directions count from 1 and the array from 0, so kDirDown, 3, goes to entry 2. Anything
    // outside the three directions, such as a stop, is dropped.
    if (direction >= kDirUp && direction <= kDirDown) ++m_stack[direction - 1];
}

int WinterFestivalMapMiniGame::getSnowStackCount(int direction) const {
    return direction >= kDirUp && direction <= kDirDown ? m_stack[direction - 1] : 0;
}

void WinterFestivalMapMiniGame::OffSnowSprite(CCZqSprite* sprite) {
    // With a betting count of 0 the tracks keep the state the scene gives them.
    if (!sprite || m_result.cBettingCount == 0) return;
    for (const char* name : kStackTracks) hideTrack(sprite, name, true);
}

void WinterFestivalMapMiniGame::SetSnowStack(CCZqSprite* sprite) {
    if (!sprite || m_result.cBettingCount == 0) return;
    // All tracks are hidden first, then at most one per direction is shown. With up 2, middle 0
    // and down 1 only "snow_up_2" and "snow_down_1" are visible. A count of 2 doesn't show the
    // "_1" track as well, and a count of 3 shows none.
    OffSnowSprite(sprite);
    for (int direction = kDirUp; direction <= kDirDown; ++direction) {
        const int count = getSnowStackCount(direction);
        if (count == 1 || count == 2) hideTrack(sprite, GetStrSnowResource(direction, count).c_str(), false);
    }
}

// ---- the throws ----

void WinterFestivalMapMiniGame::EndPlayResultWithReady(engine::Node* node) {
    // The node is a child of the play layer, which is emptied below while this callback still
    // runs, so it has to be held first.
    holdForCallback(node);
    CCZqLayer* play = getAniPlayLayer();
    const int hits = m_result.cBettingCount;
    if (play) {
        play->removeAllChildrenWithCleanup(true);
        char scene[16];
        // The ready scenes are numbered by the coming throw: no hits gives "ready_01", two hits
        // give "ready_03".
        std::snprintf(scene, sizeof scene, "ready_%02d", hits + 1);
        if (CCZqSpriteACT* ready = CCZqSpriteACT::spriteMultiSceneWithFile(kFile, scene)) {
            ready->aniSetPlayLoop(true);
            ready->playAnimation();
            play->addChild(ready, 0, kTagReady);
            if (hits > 0 && m_result.bSucceedFlag != 0) {
                // The hit is counted here, after its throw scene has ended, and not when the reply
                // arrives. The throw scene thus still shows the old stacks and the new snowball
                // first appears in this ready scene.
                AddSnowStackCount(m_result.iBettingKind);
                SetSnowStack(ready);
            }
        }
    }
    VisibleSelectBtn(true);
    startTimer(0);
    const bool mine = controlsBettor();
    EnableSelectBtn(this, mine);
    // Stopping is offered from the second round on, once there is a hit to stop with.
    EnableStopBtn(this, mine && hits > 0);
}

void WinterFestivalMapMiniGame::SetBettingResult(const SScBettingMacauResult* result) {
    if (!result) return;
    removeTimer();
    // Follows the bet type in the reply, so a watching client shows the same bet as the thrower. A
    // stop reply leaves the type alone.
    if (result->iBettingMoneyType != m_iBettingMoneyType && result->bStopFlag == 0) {
        m_iBettingMoneyType = result->iBettingMoneyType;
        UpdateBattingMoney(result->iBettingMoneyType);
    }
    // Copied whole, because the callbacks that read it run long after this call. It must come
    // before SetSnowStack, which tests the betting count in it.
    std::memcpy(&m_result, result, sizeof m_result);
    m_bEndShown = false;
    if (!controlsBettor()) InitHighLowBtnDisableSpr(getAimLayer());
    VisibleSelectBtn(false);
    EnableSelectBtn(this, false);
    EnableStopBtn(this, false);
    // An end display may still be pending from the previous throw. It is dropped first so that it
    // can't fire in the middle of this one.
    unschedule(&cMiniGameBase::displayMiniGameEnd);
    m_endDelay = -1;
    if (result->bStopFlag != 0) {
        m_endDelay = 0;
        // A stop has no throw to show, so the end display is scheduled without a wait.
        scheduleOnce(&cMiniGameBase::displayMiniGameEnd, 0);
    } else {
        const bool hit = result->bSucceedFlag != 0;
        const int count = result->cBettingCount;
        const std::string name = getResultScene(result->iBettingKind, hit, count);
        CCZqLayer* play = getAniPlayLayer();
        float length = kDefaultResultLength;
        if (play) {
            play->removeAllChildrenWithCleanup(true);
            if (CCZqSpriteACT* scene = CCZqSpriteACT::spriteMultiSceneWithFile(kFile, name.c_str())) {
                // Only the first and second hit lead to another round. A miss or a third hit gets
                // no callback, so the buttons stay closed and the end display takes over.
                if (hit && count <= 2) scene->playEndTarget(this, &WinterFestivalMapMiniGame::EndPlayResultWithReady);
                scene->playAnimation();
                play->addChild(scene);
                // Draws the stacks from before this throw, as the new hit has not been counted
                // yet.
                SetSnowStack(scene);
                length = scene->aniGetLength();
                // A negative length is no usable duration, so the default is taken, the same as
                // when the scene or the play layer is missing.
                if (length < 0) length = kDefaultResultLength;
            } else {
                engine::log("WinterFestivalMapMiniGame: no result scene %s", name.c_str());
            }
        }
        // A result scene shorter than its lead shows the end at once rather than never.
        const float wait = length - (hit ? 1.0f : 0.5f);
        // The end display comes 1 s before a hit scene is over and 0.5 s before a miss scene is. A
        // scene of 3 s waits 2 s after a hit and 2.5 s after a miss, and a hit scene of 0.8 s
        // gives -0.2, which becomes 0.
        m_endDelay = wait > 0 ? wait : 0;
        scheduleOnce(&cMiniGameBase::displayMiniGameEnd, m_endDelay);
    }
    EnableBetBtn(this, false);
}

// ---- the end ----

void WinterFestivalMapMiniGame::endOfGame() {
    // The close may release the game while its callback still runs.
    holdForCallback(this);
    // Clears the snow from both players' squares before the game is hidden, whether it ended by a
    // loss, a stop or a perfect win.
    PlayerEffectMiniGameOut(0, 0);
    SetHideAction();
}

void WinterFestivalMapMiniGame::EndResultLose(engine::Node* node) {
    // Two objects are held on this path: the node that reported its end here, and the game itself
    // in endOfGame.
    holdForCallback(node);
    endOfGame();
}

void WinterFestivalMapMiniGame::EndBettingUserStop(engine::Node*) { endOfGame(); }

void WinterFestivalMapMiniGame::EndResultPerFactWinYou(engine::Node*) {
    // The bonus goes into the HUD popup, outside this game's own nodes, so it is started before
    // the game hides.
    ShowNotiPerfectWinBonus();
    endOfGame();
}

void WinterFestivalMapMiniGame::ShowNotiPerfectWinBonus() {
    // Uses the target's HUD and not the thrower's. If the HUD, its popup or the layer is missing,
    // only the effect is left out and the game still ends normally.
    WinterFestivalMapUIHud* hud = WinterFestivalMap::getMapHud(m_target);
    CCZqPopupX* popup = hud ? hud->getHudPopup() : nullptr;
    engine::Node* layer = popup ? popup->getControlX("<layer>minigame") : nullptr;
    if (!layer) return;
    const std::string file = CCZqSpriteACT::GetFileNameByPreLoad(kHudFile);
    if (CCZqSpriteACT* effect = CCZqSpriteACT::spriteMultiSceneWithFile(file.c_str(), "bobsleigh_mini")) {
        effect->setVolatilize(true);
        effect->playAnimation();
        layer->addChild(effect);
    }
}

void WinterFestivalMapMiniGame::PlayerEffectMiniGameOut(int, int) {
    cInGameHelper* helper = cInGameHelper::sharedClass();
    // The squares are found from where the pieces stand now. Each player is checked separately, so
    // a missing target doesn't keep the thrower's square from being cleared. The last argument is
    // true for the thrower's square and false for the target's.
    if (helper->CheckPlayer(m_iPlayerSlot, false))
        if (WinterFestivalMapBlock* square = squareOf(m_iPlayerSlot)) square->BLOCK_REMOVE_SNOW(0, nullptr, true);
    if (helper->CheckPlayer(m_target, false))
        if (WinterFestivalMapBlock* square = squareOf(m_target)) square->BLOCK_REMOVE_SNOW(0, nullptr, false);
}
