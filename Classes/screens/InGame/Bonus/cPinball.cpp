/*
 * Runs a pinball betting game with a single shot at one of three holes that pay x2, x4 or x8. init
 * builds the static layers, InitBonusGame fills them from the start record, and InitEnd and
 * NextBtn then turn the hole intros into live buttons. shoot sends the one request, and
 * SetBettingResult plays the ball scene named by the server's path number. MiniGameAniEnd follows
 * with a result layer whose end closes the game. m_bMayPlay, m_bShot and m_bClosing are shared by
 * these steps and decide whether the holes can still be used.
 */
#include "cPinball.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "screens/InGame/Board/CObjectBoard.h"
#include "screens/InGame/CCZqPopupX.h"
#include "ui/CCZqSpriteACT.h"
#include "screens/InGame/CObjectBlock.h"
#include "screens/InGame/CObjectPlayer.h"
#include "screens/InGame/Framework/CInGameData.h"
#include "screens/InGame/cInGameHelper.h"
#include "client/cNet.h"
#include "ui/CCZqAnimationUILayerEx.h"
#include "ui/CCZqMenuItemSprite.h"
#include "ui/CCZqSpriteAction.h"
#include "ui/cImgNumber.h"
#include "screens/Scene/cSceneManager.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cPlayer.h"
#include "ui/cPreLoadManager.h"
#include "model/cUtil.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"

using namespace bettingui;

namespace {

// A hole passes through up to three nodes under the same tag: the intro sprite, the glow layer
// with its button and, once chosen, the select layer. Removing by tag before adding therefore
// swaps one stage for the next.
struct Hole {
    int tag;
    // The control inside the glow layer. OnCommand compares the incoming command with the same
    // name.
    const char* button;
    const char* intro;
    const char* glow;
    const char* select;
    // The control inside the select layer, which differs from the one in the glow layer.
    const char* selectButton;
    // The scene that InitMuitipleBtnDisableSpr sets as the disabled image on a client that does
    // not play.
    const char* disabled;
};
// By kind: 0 ×4, 1 ×2, 2 ×8.
const Hole kHoles[3] = {
    {cPinball::kTagButtonX4, "<btn>Btn_x4", "Btn_x4", "Btn_x4_Glow", "Btn_x4_Select", "<btn>Btn_x4_Select", "<btn>Btn_x4_d"},
    {cPinball::kTagButtonX2, "<btn>Btn_x2", "Btn_x2", "Btn_x2_Glow", "Btn_x2_Select", "<btn>Btn_x2_Select", "<btn>Btn_x2_d"},
    {cPinball::kTagButtonX8, "<btn>Btn_x8", "Btn_x8", "Btn_x8_Glow", "Btn_x8_Select", "<btn>Btn_x8_Select", "<btn>Btn_x8_d"},
};

// The kind can come from a server record, so a value outside 0 to 2 gives null instead of reading
// past the table.
const Hole* holeOfKind(int kind) { return kind >= 0 && kind <= 2 ? &kHoles[kind] : nullptr; }

const Hole* holeOfTag(int tag) {
    for (const Hole& hole : kHoles)
        if (hole.tag == tag) return &hole;
    return nullptr;
}

// Falls back to the given name when the preload manager has none for it. The text is copied into a
// std::string, so it outlives the local ZqString.
std::string preloaded(const char* file) {
    const ZqString name = cPreLoadManager::sharedClass()->getFileNameByPreLoad(file);
    return name.IsEmpty() ? std::string(file) : std::string(name.c_str());
}

CCZqSpriteACT* mapScene(const char* name) { return CCZqSpriteACT::spriteMultiSceneWithFile(cPinball::kMapFile, name); }

}  // namespace

// init already builds the layers here, so the returned object lacks just the record that
// InitBonusGame takes. It is autoreleased and needs a parent or a retain to live on.
cPinball* cPinball::node() {
    auto* game = new cPinball();
    if (!game->init()) {
        game->release();
        return nullptr;
    }
    game->autorelease();
    return game;
}

cPinball::~cPinball() = default;

// Sets up what does not depend on who plays. The slot and stake values are placeholders until
// InitBonusGame replaces them.
bool cPinball::init() {
    if (!cMiniGame::init()) return false;
    m_iPlayerSlot = 0;
    m_iUserNum = 0;
    m_iBettingMoneyType = 0;
    m_iSvrPNum = -1;
    const std::string file = preloaded(kFile);
    // 1.
    removeChildByTag(kTagBackground, true);
    if (CCZqPopupX* popup = CCZqPopupX::simplePopup(false, file.c_str(), "Gamebg", false)) {
        popup->adjustUINodeToPivot(false);
        // The buttons sit in this inner popup, but their commands are routed to the game object.
        popup->setCommandTarget(this, &cPinball::OnCommand);
        popup->preventTouchOutside(true);
        popup->removeChildByTag(kTagHurdle, true);
        if (CCZqAnimationUILayerEx* hurdle = CCZqAnimationUILayerEx::createGameUI(file.c_str(), "Gamebg_Hurdle"))
            popup->addChild(hurdle, 1, kTagHurdle);
        // Order -2 keeps the background below the names layer at 2 and the result layers at 50.
        addChild(popup, -2, kTagBackground);
    }
    // 2.
    removeChildByTag(kTagUserGame, true);
    if (CCZqAnimationUILayerEx* names = CCZqAnimationUILayerEx::createGameUI(file.c_str(), "UserGame")) {
        names->setVisible(false);
        addChild(names, 2, kTagUserGame);
    }
    // 3.
    const struct {
        const char* scene;
        int tag;
    } results[] = {{"Result_Lose", kTagResultLose}, {"Result_WinYou", kTagResultWinYou}, {"Result_WinMini", kTagResultWinMini}};
    // The result layers are made in advance, stopped and hidden, so the end of the game just picks
    // one by tag. Each reports its own end to onResultEnd, which closes the game.
    for (const auto& result : results) {
        CCZqAnimationUILayerEx* layer = CCZqAnimationUILayerEx::createGameUI(kFile, result.scene);
        if (!layer) continue;
        layer->stopAnimation();
        layer->setVisible(false);
        layer->playEndTarget(this, &cPinball::onResultEnd);
        addChild(layer, 50, result.tag);
    }
    return true;
}

CCZqPopupX* cPinball::getMiniGameBg() { return dynamic_cast<CCZqPopupX*>(getChildByTag(kTagBackground)); }

CCZqAnimationUILayerEx* cPinball::getUserNameLayer() { return child(kTagUserGame); }

CCZqAnimationUILayerEx* cPinball::child(int tag) const { return dynamic_cast<CCZqAnimationUILayerEx*>(getChildByTag(tag)); }

// Gives null until the hole's tag holds a UI layer with the named control, so callers have to skip
// a hole that is not ready. The const_cast is needed because getMiniGameBg is not const; nothing
// is changed through it.
CCZqMenuItemSprite* cPinball::holeButton(int tag, const char* name) const {
    CCZqPopupX* popup = const_cast<cPinball*>(this)->getMiniGameBg();
    auto* layer = popup ? dynamic_cast<CCZqUILayer*>(popup->getChildByTag(tag)) : nullptr;
    return layer ? dynamic_cast<CCZqMenuItemSprite*>(layer->getControl(name)) : nullptr;
}

// Guards the steps that concern the match itself, such as the piece's face, the timer and the
// dimming of the board.
bool cPinball::inMatchScene() { return cSceneManager::sharedClass()->getCurSceneID() == SCENE_INGAME; }

// Maps a path number to a scene: 1 to 5 are the x4 balls, 6 to 15 the x2 balls and 16 to 20 the x8
// balls, each group counted from 1. Path 12 gives X2_Ball_07 and path 16 gives X8_Ball_01. Any
// other path gives an empty name, which SetBettingResult handles by going on without a ball.
std::string cPinball::ballScene(int path) {
    char name[32] = {};
    if (path >= 1 && path <= 5) std::snprintf(name, sizeof name, "X4_Ball_0%d", path);
    else if (path >= 6 && path <= 15) std::snprintf(name, sizeof name, "X2_Ball_%02d", path - 5);
    else if (path >= 16 && path <= 20) std::snprintf(name, sizeof name, "X8_Ball_0%d", path - 15);
    return name;
}

// The tracks are numbered by rising multiple, x2, x4, x8, which is not the order of the kinds.
int cPinball::holeTrack(int kind) { return kind == kKindX4 ? 2 : kind == kKindX2 ? 1 : 3; }

// The multiples x2, x4 and x8 correspond to one, two and three wins in the shared prize rule. The
// -1 for an unknown kind tells UpdateBattingMoney to leave the shown prize alone.
long long cPinball::prizeFor(long long stake, int kind) {
    switch (kind) {
    case kKindX4: return prizeOf(stake, 2);
    case kKindX2: return prizeOf(stake, 1);
    case kKindX8: return prizeOf(stake, 3);
    default: return -1;
    }
}

// ---- start ----

bool cPinball::InitBonusGame(const SScBettingMacau* record) {
    // Without a record or a game scene it returns false before changing anything.
    if (!record || !CInGameData::sharedClass()->getSceneGame()) return false;
    cInGameHelper* helper = cInGameHelper::sharedClass();
    CCZqPopupX* popup = getMiniGameBg();
    // 1.
    m_iSvrPNum = record->iSvrPNum;
    // Needed before controlsSlot and playingPlayer, which work on the slot.
    m_iPlayerSlot = helper->GetPNum_ByServPN(m_iSvrPNum);
    if (!controlsSlot()) EnableBetBtn(false);
    // 2.
    cPlayer* player = playingPlayer();
    if (player && popup) {
        showText(popup->getControlX("<text>userID"), player->GetUserInfo()->NickName);
        if (inMatchScene()) {
            engine::Node* face = popup->getControlX("<_layer>playerImg");
            CObjectPlayer* piece = helper->GetPlayer(m_iPlayerSlot, false);
            if (face && piece)
                if (CCZqSpriteACT* sprite = piece->getFaceSpr(face, "hud_R"))
                    if (!sprite->getParent()) face->addChild(sprite);
            prepareTimer();
        }
    }
    // 3.
    if (popup) {
        for (int kind : {kKindX4, kKindX8, kKindX2}) {
            const Hole& hole = kHoles[kind];
            popup->removeChildByTag(hole.tag, true);
            CCZqSpriteACT* intro = mapScene(hole.intro);
            if (!intro) continue;
            // The intros wait on their first frame; InitEnd plays them when the popup has finished
            // opening.
            intro->stopAnimation();
            intro->playEndTarget(this, &cPinball::NextBtn);
            popup->addChild(intro, 2, hole.tag);
        }
        if (CCZqSpriteACT* arrow = mapScene("Arrow")) {
            arrow->aniSetPlayLoop(true);
            arrow->aniSetCurrentTime(0);
            arrow->playAnimation();
            popup->addChild(arrow, 5, kTagArrow);
        }
        if (CCZqAnimationUILayerEx* tip = CCZqAnimationUILayerEx::createGameUI(kMapFile, "ToolTip")) {
            // The tip is moved left by half the marker's width: a marker at x 300 that is 100 wide
            // puts it at x 250.
            if (engine::Node* at = popup->getControlX("<layer>Tooltip"))
                tip->setPosition(at->getPosition() - engine::Vec2(at->getContentSize().width / 2, 0));
            popup->addChild(tip, 5, kTagToolTip);
        }
    }
    // 4. The may-play flag needs control of the slot and no observed game.
    const cPlayer* mine = helper->GetMyControlPlayerInfoByNowTurn();
    // Requires that this device's player for the turn is the player of the slot, and that the slot
    // is controlled here. A missing player on either side leaves the flag false.
    m_bMayPlay = player && mine && mine->GetUserInfo()->userUID == player->GetUserInfo()->userUID && controlsSlot();
    if (CCZqAnimationUILayerEx* names = getUserNameLayer()) {
        names->setVisible(!m_bMayPlay);
        if (!m_bMayPlay) showText(names->getControl("<text>userName"), player ? player->GetUserInfo()->NickName : "");
    }
    // Has to follow the assignment above, since EnableBetBtn ignores a request to switch on while
    // the flag is false.
    if (m_bMayPlay) EnableBetBtn(true);
    // 5.
    if (player) m_iUserNum = player->GetUserInfo()->UNum;
    schedule(&cMiniGame::timerTick, kCountdownStep);
    std::memcpy(m_iHistory, record->iOpenCard, sizeof m_iHistory);
    // 6.
    m_iBettingMoneyType = kStartStake;
    // The game opens with x2 as its kind. The stake is set first because setMultiple redraws
    // buttons and prize from it.
    setMultiple(kKindX2, true);
    UpdateSmallCard();
    // 7.
    setScale(0);
    setVisible(true);
    // The popup grows from nothing to 1.2 and settles at 1.0, so InitEnd runs after 0.4 seconds.
    runAction(engine::Sequence::create(engine::ScaleTo::create(0.2f, 1.2f), engine::ScaleTo::create(0.2f, 1.0f),
                                       engine::CallFunc::create(this, &cPinball::InitEnd), nullptr));
    if (g_pObjBoard) g_pObjBoard->setBonusGameFlag(true);
    // Board and huds are dimmed to 100 here; SetHideAction brings them back to 255.
    if (inMatchScene()) {
        tintBoard(CCZqRecurseTintTo::create(0.4f, 100, 100, 100, false));
        tintHuds(0, 1.0f, 100);
    }
    return true;
}

// The cast picks out the tags that hold an intro sprite, so a hole whose intro could not be loaded
// is passed over.
void cPinball::InitEnd() {
    CCZqPopupX* popup = getMiniGameBg();
    if (!popup) return;
    for (int tag : {kTagButtonX4, kTagButtonX8, kTagButtonX2})
        if (auto* intro = dynamic_cast<CCZqSpriteACT*>(popup->getChildByTag(tag))) intro->playAnimation();
}

// Replaces a finished intro with the glow layer that carries the real button. The hole is found
// from the sprite's tag, so the three intros share this callback and may end in any order.
void cPinball::NextBtn(engine::Node* sprite) {
    CCZqPopupX* popup = getMiniGameBg();
    const Hole* hole = sprite ? holeOfTag(sprite->getTag()) : nullptr;
    if (!popup || !hole) return;
    CCZqAnimationUILayerEx* layer = CCZqAnimationUILayerEx::createGameUI(kMapFile, hole->glow);
    // The intro sprite ends in its own update: it stays alive until this frame is over.
    sprite->retain();
    sprite->autorelease();
    popup->removeChildByTag(hole->tag, true);
    if (!layer) return;
    // The disabled image is rewound and set to play once, so that EnableMultipleBtn can run it
    // from its start when the hole goes off.
    if (auto* button = dynamic_cast<CCZqMenuItemSprite*>(layer->getControl(hole->button)))
        if (CCZqSprite* disabled = button->getDisabledSprite()) {
            disabled->stopAnimation();
            disabled->aniSetCurrentTime(0);
            disabled->aniSetPlayLoop(false);
        }
    layer->setCommandTarget(this, &cPinball::OnCommand);
    popup->addChild(layer, 2, hole->tag);
    // A game shown to a watcher, or one whose choice has gone, keeps its holes off.
    if (!m_bMayPlay || m_bShot || m_bClosing) EnableMultipleBtn(false);
}

// Rebuilds the history row from m_iHistory. The old pointers are cleared even if the row cannot be
// found, so none is left pointing at a removed icon.
void cPinball::UpdateSmallCard() {
    for (CCZqSpriteACT*& icon : m_pHistoryIcon) {
        if (icon) icon->removeFromParentAndCleanup(true);
        icon = nullptr;
    }
    CCZqPopupX* popup = getMiniGameBg();
    engine::Node* row = popup ? popup->getControlX("<_layer>beforeCard") : nullptr;
    if (!row) return;
    for (int i = 0; i < MAX_MACAU_OPEN_CARD_NUM; ++i) {
        const int value = m_iHistory[i];
        // Values other than the x2 and x4 kinds are drawn as x8.
        const char* scene = value == kKindX2 ? "HistoryIcon_x2" : value == kKindX4 ? "HistoryIcon_x4" : "HistoryIcon_x8";
        CCZqSpriteACT* icon = CCZqSpriteACT::spriteSceneWithFile(kMapFile, scene);
        if (!icon) continue;
        icon->setPosition(engine::Vec2(0, kHistoryGap * static_cast<float>(i)));
        row->addChild(icon);
        m_pHistoryIcon[i] = icon;
    }
}

// ---- stake, multiple and buttons ----

void cPinball::UpdateBattingMoney(int id) {
    // The result is limited to this game's own stake range by the bounds passed in, and the stored
    // id is the one returned, not the one asked for.
    m_iBettingMoneyType = chooseStakeIn(m_iBettingMoneyType, id, m_iPlayerSlot, kFirstStake, kLastStake);
    drawStakeButtons(lookup(), m_iBettingMoneyType, m_bMayPlay, kStakeSum);
    // The prize depends on stake and kind together, so it is worked out again whenever either
    // changes.
    const long long prize = prizeFor(option(m_iBettingMoneyType), m_iBettingKind);
    if (prize >= 0) UpdateGainMoney(prize);
}

// An unknown kind leaves the sign and the current kind as they are, but the stake buttons and
// prize are still redrawn.
void cPinball::setMultiple(int kind, bool play) {
    const char* sign = kind == kKindX2 ? "Num2" : kind == kKindX8 ? "Num8" : kind == kKindX4 ? "Num4" : nullptr;
    if (sign) {
        CCZqPopupX* popup = getMiniGameBg();
        if (engine::Node* multi = popup ? popup->getControlX("<_layer>multi") : nullptr) {
            multi->removeAllChildrenWithCleanup(true);
            if (CCZqSpriteACT* scene = mapScene(sign)) {
                if (play) scene->playAnimation();
                multi->addChild(scene);
            }
        }
        // The kind is set before the redraw below, because UpdateBattingMoney prices the stake by
        // m_iBettingKind. This happens even when the sign itself cannot be drawn.
        setBettingKind(kind);
    }
    UpdateBattingMoney(m_iBettingMoneyType);
}

// Stakes and holes go on and off together, since both are fixed by the same shot.
void cPinball::EnableBetBtn(bool on) {
    if (on && !m_bMayPlay) return;
    enableStakeButtons(lookup(), on, m_iBettingMoneyType, kStakeSum);
    EnableMultipleBtn(on);
}

// Reaches just the holes that already have their glow button. One whose intro is still running is
// dealt with by NextBtn when its button appears.
void cPinball::EnableMultipleBtn(bool on) {
    if (on && !m_bMayPlay) return;
    for (int kind : {kKindX4, kKindX8, kKindX2}) {
        CCZqMenuItemSprite* button = holeButton(kHoles[kind].tag, kHoles[kind].button);
        if (!button) continue;
        button->setEnabled(on);
        if (!on)
            if (CCZqSprite* disabled = button->getDisabledSprite()) disabled->playAnimation();
    }
}

// The image is exchanged before the button is switched off, so the new one is what appears. Holes
// without a matching button are skipped.
void cPinball::InitMuitipleBtnDisableSpr(engine::Node*) {
    for (const Hole& hole : kHoles) {
        CCZqMenuItemSprite* button = holeButton(hole.tag, hole.button);
        if (!button) continue;
        if (CCZqSpriteACT* image = CCZqSpriteACT::spriteSceneWithFile(kMapFile, hole.disabled))
            button->setDisabledSprite(image);
        button->setEnabled(false);
    }
}

// Marks the chosen hole by swapping its node for the select layer. That layer is created first, so
// if it cannot be loaded the present node stays.
void cPinball::selectMultipleBtn(int kind) {
    const Hole* hole = holeOfKind(kind);
    CCZqPopupX* popup = getMiniGameBg();
    if (!hole || !popup) return;
    CCZqAnimationUILayerEx* layer = CCZqAnimationUILayerEx::createGameUI(kMapFile, hole->select);
    if (!layer) return;
    popup->removeChildByTag(hole->tag, true);
    // Order 7 puts the chosen hole above the ball, which is added at 6.
    popup->addChild(layer, 7, hole->tag);
    if (auto* button = dynamic_cast<CCZqMenuItemSprite*>(layer->getControl(hole->selectButton)))
        if (CCZqSprite* normal = button->getNormalSprite()) {
            normal->aniSetPlayLoop(false);
            normal->stopAnimation();
            normal->playAnimation();
        }
}

// Commands are dropped unless this client controls the slot, which covers the stake buttons too.
// The hole commands pass a second test of m_bMayPlay in shoot.
void cPinball::OnCommand(engine::Node*, void* name) {
    if (!controlsSlot()) return;
    const std::string command = commandName(name);
    if (command == "<btn>BtnBet1") UpdateBattingMoney(119);
    else if (command == "<btn>BtnBet2") UpdateBattingMoney(118);
    else if (command == "<btn>BtnBet3") UpdateBattingMoney(117);
    else if (command == "<btn>Btn_x4") shoot(kKindX4);
    else if (command == "<btn>Btn_x2") shoot(kKindX2);
    else if (command == "<btn>Btn_x8") shoot(kKindX8);
}

// Sends the chosen hole with the current stake. m_bShot is raised before the request goes out, so
// a second press has no effect even if it arrives before the buttons are off.
void cPinball::shoot(int kind) {
    if (!m_bMayPlay) return;
    if (m_bShot) return;
    m_bShot = true;
    cNet::sharedClass()->SendCS_BETTING_MACAU(m_iUserNum, m_iSvrPNum, kind, m_iBettingMoneyType, true, false);
    EnableBetBtn(false);
    removeTimer();
}

// ---- result ----

void cPinball::SetBettingResult(const SScBettingMacauResult* result) {
    // 1.
    removeTimer();
    CCZqPopupX* popup = getMiniGameBg();
    // The timer has been cleared by this point, even when there is no record or popup to go on
    // with.
    if (!result || !popup) return;
    // 2.
    m_bShot = true;
    // With m_bShot raised even where this client sent nothing, a late press cannot shoot, and an
    // intro that ends now has its hole switched off by NextBtn. The record is kept because
    // MiniGameAniEnd and SetHideAction read it later.
    std::memcpy(&m_result, result, sizeof m_result);
    m_iOpenedCard = result->iOpenedCardNum;
    m_bWin = result->bSucceedFlag != 0;
    m_tGainMoney = result->tGainMoney;
    std::memcpy(&m_skill, &result->stSkill, sizeof m_skill);
    // Taken from the record before setMultiple, so a watching client also shows the stake that was
    // played.
    m_iBettingMoneyType = result->iBettingMoneyType;
    const int kind = result->iBettingKind;
    setMultiple(kind, true);
    // Comes after setMultiple, which redraws the stake buttons using m_bMayPlay.
    EnableBetBtn(false);
    selectMultipleBtn(kind);
    // 3. Another player's game: this client does not control the result's slot, or watches.
    cInGameHelper* helper = cInGameHelper::sharedClass();
    const int slot = helper->GetPNum_ByServPN(result->iSvrPNum);
    if (!helper->IsEnableControlByClientPnum(slot) || cGlobal::sharedClass()->getWatchingObserveGame())
        InitMuitipleBtnDisableSpr(popup);
    // 4.
    const std::string name = ballScene(result->iOpenedCardNum);
    CCZqSpriteACT* ball = name.empty() ? nullptr : mapScene(name.c_str());
    if (ball) {
        ball->stopAnimation();
        ball->aniSetCurrentTime(0);
        ball->playEndTarget(this, &cPinball::MiniGameAniEnd);
        // Of the three back and three front tracks, the pair for the played hole stays visible.
        // For x4 the number is 2, so back_2 and front_2 show and the other four are hidden. This
        // is done before the scene starts to play.
        const int shown = holeTrack(kind);
        char track[32];
        for (const char* side : {"back", "front"})
            for (int n = 1; n <= 3; ++n) {
                std::snprintf(track, sizeof track, "<scene>%s_%d", side, n);
                if (XOVERRIDETRACKINFO* info = ball->aniGetOverrideTrackInfo(track)) {
                    info->byFlags |= kOverrideVisible;
                    info->bHidden = n == shown ? 0 : 1;
                }
            }
        ball->playAnimation();
        popup->addChild(ball, 6);
    } else {
        // A path that names no scene goes straight to the result.
        scheduleOnce([this](float) { MiniGameAniEnd(nullptr); }, 0, "cPinball.noBall");
    }
    // 5.
    for (int tag : {kTagHurdle, kTagArrow, kTagToolTip}) popup->removeChildByTag(tag, true);
}

// Runs at the end of the ball scene, or directly when there was no scene, and so takes its facts
// from the stored result, not from the node. A win on x8 gets the large result layer, other wins
// the small one.
void cPinball::MiniGameAniEnd(engine::Node*) {
    m_iCountDown = kCountdownStart;
    if (m_result.applyAbilityMacauWin != 0) showCardBuff(lookup());
    removeTimer();
    if (!m_bWin) return SetBettingLose();
    SetBettingUserStop(child(m_result.iBettingKind == kKindX8 ? kTagResultWinYou : kTagResultWinMini));
}

// Closing normally waits for the layer's end callback. If the layer is missing no callback would
// come, so the game closes at once.
void cPinball::SetBettingLose() {
    CCZqAnimationUILayerEx* lose = child(kTagResultLose);
    if (!lose) return SetHideAction();
    lose->setVisible(true);
    lose->playAnimation();
}

// Plays the win layer and writes the server's amount into it. As with a loss, a missing layer
// closes the game directly.
void cPinball::SetBettingUserStop(CCZqAnimationUILayerEx* layer) {
    if (!layer) return SetHideAction();
    layer->setVisible(true);
    layer->playAnimation();
    if (auto* money = dynamic_cast<cImgNumber*>(layer->getControl("<_imgNum>MoneyWin")))
        money->SetText(cUtil::NumToKorAccountMoney(m_tGainMoney, 4, true), false);
}

void cPinball::onResultEnd(engine::Node*) { SetHideAction(); }

// ---- close ----

void cPinball::SetHideAction() {
    // The tests come before the flag is raised, so a call made without scene or map data does not
    // use up the one close.
    if (m_bClosing || !CInGameData::sharedClass()->getSceneGame() || !CInGameData::getMapData()) return;
    m_bClosing = true;
    // The popup swells and shrinks for 0.3 seconds, is hidden, and is then removed from its
    // parent. The steps below do not wait for this.
    runAction(engine::Sequence::create(engine::ScaleTo::create(0.2f, 1.2f), engine::ScaleTo::create(0.1f, 0.0f),
                                       engine::Hide::create(),
                                       engine::CallFunc::create(this, &cMiniGame::CloseRemoveFromParent), nullptr));
    if (g_pObjBoard) {
        tintBoard(CCZqRecurseTintTo::create(0.4f, 255, 255, 255, false));
        // The blocks get their normal tint back one by one, with null entries in the list skipped.
        for (CObjectBlock* block : CInGameData::sharedClass()->getObjectBlocks())
            if (block) block->blockTintNormal(0.5f);
    }
    tintHuds(0, 1.0f, 255);
    if (g_pObjBoard) g_pObjBoard->setBonusGameFlag(false);
    // The client that played asks for the follow-up effect, once. The server's player number comes
    // from the stored result, so the result has to be in place before the close.
    if (m_bMayPlay && !m_bEffectSent) {
        m_bEffectSent = true;
        cNet::sharedClass()->SendCS_BETTING_PINBALL_EFFECT(m_result.iSvrPNum);
    }
}
