// The square's effects: the sprite factories, word pops, held panels, one-shot marks and simple
// selection states, and the routing of their telegrams. Nothing here changes the game state;
// the server decided before the telegram was sent.
#include <cstdio>
#include <string>

#include "screens/InGame/Board/CAlarmBoard.h"
#include "screens/InGame/Board/CObjectBoard.h"
#include "ui/CCZqSpriteACT.h"
#include "CObjectBlock.h"
#include "CObjectPlayer.h"
#include "screens/InGame/Framework/CInGameData.h"
#include "screens/InGame/Framework/CInGameSceneLink.h"
#include "screens/InGame/Framework/defaulTel.h"
#include "cInGameHelper.h"
#include "model/Account/cPlayer.h"
#include "screens/Script/cScriptSystem.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"

namespace {

// Draws the square's passing effects as sprites on the board, on the square itself or on the
// square's parent. OnEffectMessage unpacks a telegram and calls the matching handler with a delay
// of 0; a handler given a positive delay posts its own telegram and returns without drawing.
// Drawing goes through the side-based factories and the shared helpers for chains, words, panels
// and single marks. Tags are the memory between calls: a later effect finds and replaces an
// earlier one by its tag, while the looping festival sprite is tracked through m_festivalKeep.
constexpr const char* kLuckySpr = "spr/GameEffectBoardLuckyitem.zqspr";
constexpr const char* kTextSpr = "spr/GameEffectText.zqspr";
constexpr const char* kMonopolySpr = "spr/GameEffectMonopoly.zqspr";
constexpr const char* kBlackOutSpr = "spr/GameEffectBlackOut.zqspr";
constexpr const char* kBuffSpr = "spr/GameEffectBuff.zqspr";
constexpr const char* kWarningSpr = "spr/GameEffectBlockWarning.zqspr";

// Copies the telegram's arguments into a struct of the expected type. On failure it logs the
// actual and the expected byte counts and returns false, and the caller must then skip the
// handler, since out can't be relied on to hold real arguments.
template <class Args>
bool effectArgs(const defaulTel* tel, Args* out) {
    if (tel->get(0, out)) return true;
    engine::logError("CObjectBlock: effect telegram %d with %zu argument bytes, %zu expected; ignored", tel->msgId,
                     tel->argSize(), sizeof(Args));
    return false;
}

// Builds the scene name from a format that must hold exactly one integer conversion, because side
// is the only argument passed. The name is cut at 63 characters, so a longer format would ask for
// a scene that doesn't exist under that name.
CCZqSpriteACT* sideSprite(const char* file, const char* format, int side) {
    char scene[64];
    std::snprintf(scene, sizeof scene, format, side);
    return CCZqSpriteACT::spriteMultiSceneWithFile(file, scene);
}

// Converts the animation length from seconds to the milliseconds that delays use: 1.5 s gives
// 1500. A sprite that failed to load counts as 0, so callers can measure before they check for
// null.
float aniMs(CCZqSpriteACT* sprite) { return sprite ? 1000.0f * sprite->aniGetLength() : 0.0f; }

}  // namespace

// Routes one effect telegram and tells the caller whether its id belongs here. The handlers get a
// delay of 0, which makes them act at once; passing the original delay on would post the same
// telegram again and the effect would never be drawn. The original sender is handed through so
// that a handler that posts a follow-up can keep it.
bool CObjectBlock::OnEffectMessage(defaulTel* tel) {
    CStateMachine* from = tel->sender;
    BlockArgsOne one{};
    BlockArgsThreeWords three{};
    switch (tel->msgId) {
    case BLOCK_TEL_EFFECT_FESTIVAL: BLOCK_EFFECT_FESTIVAL(0, from); return true;
    case BLOCK_TEL_EFFECT_REWARD_TOLL_DOUBLE: BLOCK_EFFECT_REWARD_TOLL_DOUBLE(0, from); return true;
    // A telegram with unusable arguments still returns true: its id was recognised, so the caller
    // shouldn't offer it elsewhere. The same holds for the other cases that go through effectArgs.
    case BLOCK_TEL_EFFECT_ATTACK_INCREASE:
        if (effectArgs(tel, &one)) BLOCK_EFFECT_ATTACK_INCREASE(0, from, one.value);
        return true;
    case BLOCK_TEL_EFFECT_OLYMPIC: BLOCK_EFFECT_OLYMPIC(0, from); return true;
    case BLOCK_TEL_MONOPOLY_TEXT: BLOCK_MONOPOLY_TEXT(0, from); return true;
    case BLOCK_TEL_DELETE_OLYMPIC: BLOCK_DELETE_OLYMPIC(0, from); return true;
    case BLOCK_TEL_EFFECT_BLOCK_FIREWORKS: BLOCK_EFFECT_BLOCK_FIREWORKS(0, from); return true;
    case BLOCK_TEL_EFFECT_TOLLS_FIREWORK: BLOCK_EFFECT_TOLLS_FIREWORK(0, from); return true;
    case BLOCK_TEL_EFFECT_START_RANDOM_TAKE_OVER: BLOCK_EFFECT_START_RANDOM_TAKE_OVER(0, from); return true;
    case BLOCK_TEL_LUCKY_ITEM_I_GO_LOWCOST_START:
        BLOCK_EFFECT_LUCKY_ITEM_I_GO_LOWCOST_ENEMY_GO_HIGHCOST_START(0, from);
        return true;
    case BLOCK_TEL_LUCKY_ITEM_I_GO_LOWCOST_END:
        BLOCK_EFFECT_LUCKY_ITEM_I_GO_LOWCOST_ENEMY_GO_HIGHCOST_END(0, from);
        return true;
    case BLOCK_TEL_RECOM:
        if (effectArgs(tel, &one)) BLOCK_RECOM(0, from, one.value);
        return true;
    case BLOCK_TEL_EFFECT_CHANCECARD_ICON:
        if (effectArgs(tel, &one)) BLOCK_EFFECT_CHANCECARD_ICON(0, from, one.value);
        return true;
    case BLOCK_TEL_EARTHQUAKE_BOUNCE: BLOCK_EARTHQUAKE_BOUNCE(0, from); return true;
    case BLOCK_TEL_INCOMING_BOSS_METEO: BLOCK_INCOMING_BOSS_METEO(0, from); return true;
    case BLOCK_TEL_INCOMING_BOSS_SANDSTORM: BLOCK_INCOMING_BOSS_SANDSTORM(0, from); return true;
    case BLOCK_TEL_EFFECT_BOSS_ATTACK: BLOCK_EFFECT_BOSS_ATTACK(0, from); return true;
    case BLOCK_TEL_EFFECT_DEFENCE_BUFF:
        if (effectArgs(tel, &one)) BLOCK_EFFECT_DEFENCE_BUFF(0, from, one.value);
        return true;
    case BLOCK_TEL_EFFECT_BASECAMP_DEFENCE_BUFF: BLOCK_EFFECT_BASECAMP_DEFENCE_BUFF(0, from); return true;
    case BLOCK_TEL_SELECT_OLYMPIC: BLOCK_SELECT_OLYMPIC(0, from); return true;
    case BLOCK_TEL_EFFECT_ODD_EVEN:
        // The flag travels as an integer, 1 or 0, because BlockArgsOne carries one value; it is
        // turned back into a bool here.
        if (effectArgs(tel, &one)) BLOCK_EFFECT_ODD_EVEN(0, from, one.value != 0);
        return true;
    case BLOCK_TEL_DELETE_ALARM: BLOCK_DELETE_ALARM(0, from); return true;
    case BLOCK_TEL_DELETE_MONOPOLY: BLOCK_DELETE_MONOPOLY(0, from); return true;
    case BLOCK_TEL_EFFECT_TOLL_MULTI_STEAL_LOCK:
        if (effectArgs(tel, &one)) BLOCK_EFFECT_TOLL_MULTI_STEAL_LOCK(0, from, one.value);
        return true;
    case BLOCK_TEL_EFFECT_OLYMPIC_BLOCK: BLOCK_EFFECT_OLYMPIC_BLOCK(0, from); return true;
    case BLOCK_TEL_EFFECT_END_OLYMPIC: BLOCK_EFFECT_END_OLYMPIC(0, from); return true;
    case BLOCK_TEL_DELETE_EFFECT_OLYMPIC: BLOCK_DELETE_EFFECT_OLYMPIC(0, from); return true;
    case BLOCK_TEL_EFFECT_ISLAND: BLOCK_EFFECT_ISLAND(0, from); return true;
    case BLOCK_TEL_EFFECT_WAITING_TOUR: BLOCK_EFFECT_WAITING_TOUR(0, from); return true;
    case BLOCK_TEL_EFFECT_START_TOUR: BLOCK_EFFECT_START_TOUR(0, from); return true;
    case BLOCK_TEL_DELETE_EFFECT_START_TOUR: BLOCK_DELETE_EFFECT_START_TOUR(0, from); return true;
    case BLOCK_TEL_EFFECT_START_GAMBLERS_HIDDEN_TICKET:
        BLOCK_EFFECT_START_LUCKYITEM_GAMBLERS_HIDDEN_TICKET(0, from);
        return true;
    case BLOCK_TEL_EFFECT_END_GAMBLERS_HIDDEN_TICKET:
        BLOCK_EFFECT_END_LUCKYITEM_GAMBLERS_HIDDEN_TICKET(0, from);
        return true;
    case BLOCK_TEL_EFFECT_LUCKY_ITEM_BEST_HEAVEY_EQUIP:
        if (effectArgs(tel, &three)) BLOCK_EFFECT_LUCKY_ITEM_BEST_HEAVEY_EQUIP(0, from, three.word0, three.word1, three.word2);
        return true;
    // The bomb telegram carries the whole update record rather than one of the small argument
    // structs, so the type posted by BLOCK_EFFECT_BOMB and the type read here have to stay the
    // same.
    case BLOCK_TEL_EFFECT_BOMB: {
        SScSetBomberUpdate record{};
        if (effectArgs(tel, &record)) BLOCK_EFFECT_BOMB(0, from, record);
        return true;
    }
    case BLOCK_TEL_EFFECT_BOMB_FIRE_EFFECT: {
        // The field order in this struct matters on the posting side, where it is filled by
        // position: defence, attack, damage, kind.
        BlockArgsBombFire fire{};
        if (effectArgs(tel, &fire)) BLOCK_EFFECT_BOMB_FIRE_EFFECT(0, from, fire.defence, fire.attack, fire.damage, fire.kind);
        return true;
    }
    // An unknown id is reported as not handled. A new effect needs a case here as well as a
    // handler, or its delayed form will not reach the handler through this switch.
    default:
        return false;
    }
}

// ---- sprite factories ----

CCZqSpriteACT* CObjectBlock::GetOneMomentStopGetSprite() { return sideSprite(kLuckySpr, "Stop_%d_d", m_side + 1); }
CCZqSpriteACT* CObjectBlock::GetOneMomentStopEndSprite() { return sideSprite(kLuckySpr, "Stop_%d_c", m_side + 1); }
// The scene names count sides from 1 while m_side counts from 0, hence the + 1 in these factories.
// The two-digit format matters too: m_side 0 gives "Lock_build_01_start", not
// "Lock_build_1_start". The start, idle and end looks are put together by
// BlockEffectTollMultiStealLockLogic.
CCZqSpriteACT* CObjectBlock::GetMultiStealLockStartSprite() {
    return sideSprite(kLuckySpr, "Lock_build_%02d_start", m_side + 1);
}
CCZqSpriteACT* CObjectBlock::GetMultiStealLockIdleSprite() {
    return sideSprite(kLuckySpr, "Lock_build_%02d_idle", m_side + 1);
}
CCZqSpriteACT* CObjectBlock::GetMultiStealLockEndSprite() {
    return sideSprite(kLuckySpr, "Lock_build_%02d_end", m_side + 1);
}
CCZqSpriteACT* CObjectBlock::GetGamblerOlimInstallFrontSprite() {
    return sideSprite(kLuckySpr, "gambler_olim_start_%d_front", m_side + 1);
}
CCZqSpriteACT* CObjectBlock::GetGamblerOlimIdleFrontSprite() {
    return sideSprite(kLuckySpr, "gambler_olim_idle_%d_front", m_side + 1);
}
CCZqSpriteACT* CObjectBlock::GetGamblerOlimDestroyFrontSprite() {
    return sideSprite(kLuckySpr, "gambler_olim_destroy_%d_front", m_side + 1);
}
CCZqSpriteACT* CObjectBlock::GetGamblerOlimInstallBackSprite() {
    return sideSprite(kLuckySpr, "gambler_olim_start_%d_back", m_side + 1);
}
CCZqSpriteACT* CObjectBlock::GetGamblerOlimIdleBackSprite() {
    return sideSprite(kLuckySpr, "gambler_olim_idle_%d_back", m_side + 1);
}
CCZqSpriteACT* CObjectBlock::GetGamblerOlimDestroyBackSprite() {
    return sideSprite(kLuckySpr, "gambler_olim_destroy_%d_back", m_side + 1);
}
// The ticket scenes don't depend on the side, so the name is fixed. The open, idle and close
// looks, front and back, are used as one set of six by the handler that starts the ticket.
CCZqSpriteACT* CObjectBlock::GetGamblerHiddenTicketOepnFrontSprite() {
    return CCZqSpriteACT::spriteMultiSceneWithFile(kLuckySpr, "HiddenTicket_Open_front");
}
CCZqSpriteACT* CObjectBlock::GetGamblerHiddenTicketIdleFrontSprite() {
    return CCZqSpriteACT::spriteMultiSceneWithFile(kLuckySpr, "HiddenTicket_Idle_front");
}
CCZqSpriteACT* CObjectBlock::GetGamblerHiddenTicketCloseFrontSprite() {
    return CCZqSpriteACT::spriteMultiSceneWithFile(kLuckySpr, "HiddenTicket_Closed_front");
}
CCZqSpriteACT* CObjectBlock::GetGamblerHiddenTicketOepnBackSprite() {
    return CCZqSpriteACT::spriteMultiSceneWithFile(kLuckySpr, "HiddenTicket_Open_back");
}
CCZqSpriteACT* CObjectBlock::GetGamblerHiddenTicketIdleBackSprite() {
    return CCZqSpriteACT::spriteMultiSceneWithFile(kLuckySpr, "HiddenTicket_Idle_back");
}
CCZqSpriteACT* CObjectBlock::GetGamblerHiddenTicketCloseBackSprite() {
    return CCZqSpriteACT::spriteMultiSceneWithFile(kLuckySpr, "HiddenTicket_Closed_back");
}
CCZqSpriteACT* CObjectBlock::GetBlockSelectKeepSprite() { return getEffectKeepSpr(ZqString("Select"), 0, -1); }
// Corner squares have their own scenes, chosen by the index and the number of squares on a line.
// With m_side 1 a plain square gets "Eft_Block_Yellow_02" and a corner gets
// "Eft_Block_Yellow_Corner_02"; the red version below picks in the same way.
CCZqSpriteACT* CObjectBlock::GetBlockWarningYellowSprite() {
    if (isCorner(m_index, m_lineBlockNum)) return sideSprite(kWarningSpr, "Eft_Block_Yellow_Corner_0%d", m_side + 1);
    return sideSprite(kWarningSpr, "Eft_Block_Yellow_0%d", m_side + 1);
}
CCZqSpriteACT* CObjectBlock::GetBlockWarningRedSprite() {
    if (isCorner(m_index, m_lineBlockNum)) return sideSprite(kWarningSpr, "Eft_Block_Red_Corner_0%d", m_side + 1);
    return sideSprite(kWarningSpr, "Eft_Block_Red_0%d", m_side + 1);
}

// ---- chained sprites ----

void CObjectBlock::BlockEffectEndAniLoop(int tag, int z, const engine::Vec2& at,
                                         std::initializer_list<CCZqSpriteACT*> sprites) {
    if (!board()) return;
    // The old look goes first, even if the new chain turns out to be empty. Two children under one
    // tag would leave the later lookups by tag with the wrong one.
    board()->removeChildByTag(tag, true);
    CCZqSpriteACT* first = nullptr;
    CCZqSpriteACT* previous = nullptr;
    for (CCZqSpriteACT* sprite : sprites) {
        // A sprite that failed to load ends the chain: those before it still play, those after it
        // are dropped. If the first one is missing, nothing is added.
        if (!sprite) break;
        sprite->setPosition(at);
        if (!first) {
            first = sprite;
            sprite->playAnimationVisible(true, false);
        } else {
            sprite->playAnimationVisible(true, false);
            // Only the first sprite is added to the board by this method. The others hang on their
            // predecessor and follow when it finishes, so a chain {start, idle} puts start on the
            // board and links idle behind it.
            previous->addNextSpr(sprite, nullptr, 0);
        }
        previous = sprite;
    }
    // The last look of the chain (the first, in a chain of one) stays and keeps looping; the
    // earlier ones vanish when done.
    if (previous) previous->playAnimationVisible(false, true);
    if (first) board()->addChild(first, z, tag);
}

// Plays a chain once under a tag, with no look left looping at the end. It clears the old holder
// of the tag, so calling it with a closing animation swaps the lasting look for its ending in one
// step.
void CObjectBlock::BlockEffectNotLoop(int tag, int z, const engine::Vec2& at,
                                      std::initializer_list<CCZqSpriteACT*> sprites) {
    if (!board()) return;
    board()->removeChildByTag(tag, true);
    BlockInstantEffect(z, at, sprites);
    // The instant form adds without a tag; the first sprite takes it here.
    if (sprites.size() > 0 && *sprites.begin()) (*sprites.begin())->setTag(tag);
}

// Plays a chain once with no tag, so a later call can't find or replace it by one: two calls in a
// row show both chains together. As in the looping form, a null sprite cuts the chain at that
// point, and only the first sprite is added to the board.
void CObjectBlock::BlockInstantEffect(int z, const engine::Vec2& at, std::initializer_list<CCZqSpriteACT*> sprites) {
    if (!board()) return;
    CCZqSpriteACT* first = nullptr;
    CCZqSpriteACT* previous = nullptr;
    for (CCZqSpriteACT* sprite : sprites) {
        if (!sprite) break;
        sprite->setPosition(at);
        sprite->playAnimationVisible(true, false);
        if (!first) first = sprite;
        else previous->addNextSpr(sprite, nullptr, 0);
        previous = sprite;
    }
    if (first) board()->addChild(first, z);
}

// ---- word pops ----

void CObjectBlock::wordPop(const char* scene, float raise) {
    CCZqSpriteACT* word = CCZqSpriteACT::spriteMultiSceneWithFile(kTextSpr, scene);
    if (!word || !board()) return;
    word->setPosition(getBlockCenterByBoard() + engine::Vec2(0, raise));
    word->playAnimationVisible(true, false);
    board()->addChild(word, kWordPopZ);
}

void CObjectBlock::BLOCK_EFFECT_FESTIVAL(int delayMs, CStateMachine* sender) {
    // The delayed form used throughout: post the telegram and return. BlockArgsOne{0} is a filler
    // for handlers that take no argument; the routing switch doesn't read it. Whatever follows
    // this line runs only when the delay has been used up, so it sees the state of that later
    // moment.
    if (delayMs > 0) return post(delayMs, sender, BLOCK_TEL_EFFECT_FESTIVAL, BlockArgsOne{0});
    AddFestivealEffect();
    wordPop("Festival", 80.0f);
    // Unlike the other word effects, this one also stops the running script process. The pointer
    // is checked because the handler can run without a script system.
    if (g_pScriptSystem) g_pScriptSystem->StopProcess();
}

void CObjectBlock::BLOCK_EFFECT_REWARD_TOLL_DOUBLE(int delayMs, CStateMachine* sender) {
    if (delayMs > 0) return post(delayMs, sender, BLOCK_TEL_EFFECT_REWARD_TOLL_DOUBLE, BlockArgsOne{0});
    AddFestivealEffect();
    wordPop("Festival2", 80.0f);
}

void CObjectBlock::BLOCK_EFFECT_ATTACK_INCREASE(int delayMs, CStateMachine* sender, int level) {
    if (delayMs > 0) return post(delayMs, sender, BLOCK_TEL_EFFECT_ATTACK_INCREASE, BlockArgsOne{level});
    // The festival look is played for whatever level arrives; the level decides the word alone.
    // Level 1 pops "Attack2" and level 2 pops "Attack3", so the word is one above the level, and
    // another level shows no word.
    AddFestivealEffect();
    if (level == 1) wordPop("Attack2", 80.0f);
    else if (level == 2) wordPop("Attack3", 80.0f);
}

void CObjectBlock::BLOCK_EFFECT_OLYMPIC(int delayMs, CStateMachine* sender) {
    if (delayMs > 0) return post(delayMs, sender, BLOCK_TEL_EFFECT_OLYMPIC, BlockArgsOne{0});
    // The side mark is skipped on corners, and on squares that look neither left nor right, where
    // scene stays null. The word below is shown in each of these cases.
    if (!isCorner(m_index, m_lineBlockNum)) {
        const char* scene = isLookingToLeftBlock() ? "location_bottom_001"
                            : isLookingToRightBlock() ? "location_bottom_002"
                                                      : nullptr;
        if (scene)
            if (CCZqSpriteACT* mark = CCZqSpriteACT::spriteMultiSceneWithFile("spr/GameEffectOlympic.zqspr", scene)) {
                mark->playAnimationVisible(true, false);
                // The mark is a child of the square, so its position is relative to the square,
                // unlike the word, which is placed in board coordinates.
                mark->setPosition(engine::Vec2(0, 10));
                addChild(mark);
            }
    }
    wordPop("Worldcup", 80.0f);
}

void CObjectBlock::BLOCK_MONOPOLY_TEXT(int delayMs, CStateMachine* sender) {
    if (delayMs > 0) return post(delayMs, sender, BLOCK_TEL_MONOPOLY_TEXT, BlockArgsOne{0});
    wordPop("ColorMonopoly", 100.0f);
}

// ---- festival keep sprite ----

void CObjectBlock::AddFestivealEffect() {
    CCZqSpriteACT* start = GetFestivalStartSprite();
    if (!start || !board()) return;
    start->setVolatilize(true);
    start->setPosition(getBlockOriginByBoard());
    start->playAnimationVisible(true, false);
    // This test keeps the loop single. Without it a second festival effect would create another
    // loop and overwrite the pointer to the first, which RemoveFestivalEffect could then no longer
    // reach.
    if (!m_festivalKeep) {
        if (CCZqSpriteACT* keep = GetFestivalKeepSprite()) {
            keep->setPosition(getBlockOriginByBoard());
            keep->aniSetPlayLoop(true);
            start->addNextSpr(keep, &m_festivalKeep, 0);
            // The pointer is set as soon as the loop is linked, not when it first shows, so
            // another call during the opening already counts the loop as present.
            m_festivalKeep = keep;
            m_festivalOff = false;
        }
    }
    board()->addChild(start, m_baseZorder + 1, m_index + kTagFestivalStart);
}

// Fades the looping sprite out in 0.3 s and removes it after 0.4 s, so the fade is complete before
// the node goes. Both actions run side by side.
void CObjectBlock::RemoveFestivalEffect() {
    if (!m_festivalKeep) return;
    m_festivalKeep->runAction(engine::FadeTo::create(0.3f, 0));
    m_festivalKeep->runAction(engine::Sequence::create(engine::DelayTime::create(0.4f), engine::RemoveSelf::create(true),
                                                       nullptr));
    // Cleared at once, while the sprite is still fading: a festival that starts in the meantime
    // then gets a loop of its own, and a second removal does nothing.
    m_festivalKeep = nullptr;
}

void CObjectBlock::BLOCK_DELETE_MONOPOLY(int delayMs, CStateMachine* sender) {
    if (delayMs > 0) return post(delayMs, sender, BLOCK_TEL_DELETE_MONOPOLY, BlockArgsOne{0});
    RemoveFestivalEffect();
}

// ---- held panels ----

void CObjectBlock::heldPanel(const char* effect) {
    engine::Node* parent = getParent();
    if (!parent) return;
    const int tag = GetFestivalPanelZorder();
    // Removal comes before the test for null because it is the whole job of the clearing call. It
    // also means that a panel name with no sprites leaves the square without a panel.
    parent->removeChildByTag(tag, true);
    if (!effect) return;
    CCZqSpriteACT* start = getEffectStartSpr(ZqString(effect), 0, -1);
    CCZqSpriteACT* keep = getEffectKeepSpr(ZqString(effect), 0, -1);
    CCZqSpriteACT* shown = start ? start : keep;
    if (!shown) return;
    if (start && keep) {
        start->setVolatilize(true);
        keep->aniSetPlayLoop(true);
        start->addNextSpr(keep, nullptr, 0);
    }
    // The panel is a sibling of the square under the same parent, so the square's own position can
    // be used unchanged.
    shown->setPosition(getPosition());
    shown->playAnimationVisible();
    parent->addChild(shown, tag, tag);
}

void CObjectBlock::BLOCK_OPEN_FESTIVAL(int delayMs, CStateMachine* sender) {
    if (delayMs > 0) return post(delayMs, sender, BLOCK_TEL_OPEN_FESTIVAL, BlockArgsOne{0});
    heldPanel("Festival");
}

void CObjectBlock::BLOCK_OPEN_OLYMPIC(int delayMs, CStateMachine* sender) {
    if (delayMs > 0) return post(delayMs, sender, BLOCK_TEL_OPEN_OLYMPIC, BlockArgsOne{0});
    heldPanel("Olympic");
}

void CObjectBlock::BLOCK_OPEN_BIGFESTIVAL(int delayMs, CStateMachine* sender) {
    if (delayMs > 0) return post(delayMs, sender, BLOCK_TEL_OPEN_BIGFESTIVAL, BlockArgsOne{0});
    heldPanel("BigFestival");
}

void CObjectBlock::BLOCK_OPEN_ATTACK_INCREASE(int delayMs, CStateMachine* sender, int level) {
    if (delayMs > 0) return post(delayMs, sender, BLOCK_TEL_OPEN_ATTACK_INCREASE, BlockArgsOne{level});
    char name[32];
    // The panel names count one above the level: level 1 opens "Attack2X", level 2 opens
    // "Attack3X". This matches the words that BLOCK_EFFECT_ATTACK_INCREASE pops.
    std::snprintf(name, sizeof name, "Attack%dX", level + 1);
    heldPanel(name);
}

void CObjectBlock::BLOCK_OPEN_ATTACK_AND_FESTIVAL(int delayMs, CStateMachine* sender, int level) {
    if (delayMs > 0) return post(delayMs, sender, BLOCK_TEL_OPEN_ATTACK_AND_FESTIVAL, BlockArgsOne{level});
    char name[32];
    // The longest result is 14 letters, 11 characters of number, the X and the terminator, 27 in
    // all, so 32 is enough for an int.
    std::snprintf(name, sizeof name, "AttackFestival%dX", level + 1);
    heldPanel(name);
}

void CObjectBlock::BLOCK_DELETE_FESTIVAL_OLYMPIC(int delayMs, CStateMachine* sender) {
    if (delayMs > 0) return post(delayMs, sender, BLOCK_TEL_DELETE_FESTIVAL_OLYMPIC, BlockArgsOne{0});
    heldPanel(nullptr);
}

void CObjectBlock::BLOCK_DELETE_OLYMPIC(int delayMs, CStateMachine* sender) {
    if (delayMs > 0) return post(delayMs, sender, BLOCK_TEL_DELETE_OLYMPIC, BlockArgsOne{0});
    heldPanel(nullptr);
    // The panels share one slot, so an olympic panel has displaced the festival one. If the record
    // still has a festival and no olympic count, the festival panel is opened again 200 ms later.
    // The record therefore has to be up to date before this runs.
    if (m_structInfo.bFestivalFlag != 0 && m_structInfo.cOlympicCnt == 0) BLOCK_OPEN_FESTIVAL(200, sender);
}

// ---- one-shot marks ----

void CObjectBlock::oneShotOnBoard(const char* file, const char* scene, const engine::Vec2& at, int z, int tag) {
    CCZqSpriteACT* sprite = CCZqSpriteACT::spriteMultiSceneWithFile(file, scene);
    if (!sprite || !board()) return;
    sprite->setPosition(at);
    sprite->playAnimationVisible(true, false);
    board()->addChild(sprite, z, tag);
}

void CObjectBlock::BLOCK_EFFECT_BLOCK_FIREWORKS(int delayMs, CStateMachine* sender) {
    if (delayMs > 0) return post(delayMs, sender, BLOCK_TEL_EFFECT_BLOCK_FIREWORKS, BlockArgsOne{0});
    CCZqSpriteACT* sprite = CCZqSpriteACT::spriteMultiSceneWithFile(kMonopolySpr, "Fireworks");
    if (!sprite) return;
    sprite->setPosition(getBlockCenterByBlock());
    sprite->playAnimationVisible(true, false);
    // Added to the square itself, which is why the centre is taken in the square's coordinates and
    // not in the board's.
    addChild(sprite);
}

void CObjectBlock::BLOCK_EFFECT_TOLLS_FIREWORK(int delayMs, CStateMachine* sender) {
    if (delayMs > 0) return post(delayMs, sender, BLOCK_TEL_EFFECT_TOLLS_FIREWORK, BlockArgsOne{0});
    oneShotOnBoard(kLuckySpr, "firework_festival", getBlockCenterByBoard(), kWordPopZ, -1);
}

void CObjectBlock::BLOCK_EFFECT_START_RANDOM_TAKE_OVER(int delayMs, CStateMachine* sender) {
    if (delayMs > 0) return post(delayMs, sender, BLOCK_TEL_EFFECT_START_RANDOM_TAKE_OVER, BlockArgsOne{0});
    oneShotOnBoard(kLuckySpr, "emptyhouse_block", getBlockCenterByBoard(), kWordPopZ, kTagRandomTakeOver);
}

void CObjectBlock::BLOCK_EFFECT_MARATHONE_TAKEOVER() {
    oneShotOnBoard(kLuckySpr, "marathon_redcard", getBlockCenterByBoard(), CObjectBoard::m_blockEffectTopZorder,
                   kTagMarathon);
}

int CObjectBlock::BLOCK_EFFECT_LUCKY_ITEM_I_GO_LOWCOST_ENEMY_GO_HIGHCOST_START(int delayMs, CStateMachine* sender) {
    // The sprite is loaded before the delay is looked at because the caller gets its length in
    // both cases. In the delayed case this sprite serves for measuring alone, and the telegram's
    // own call loads the one that is shown.
    CCZqSpriteACT* sprite = CCZqSpriteACT::spriteMultiSceneWithFile(kLuckySpr, "Cross_rush_up");
    const int length = static_cast<int>(aniMs(sprite));
    if (delayMs > 0) {
        post(delayMs, sender, BLOCK_TEL_LUCKY_ITEM_I_GO_LOWCOST_START, BlockArgsOne{0});
        // The length doesn't include the delay: a 1.2 s animation posted with a delay of 500
        // returns 1200, and a caller waiting for the end has to add the 500 itself. A missing
        // sprite returns 0.
        return length;
    }
    if (sprite && board()) {
        sprite->setPosition(getBlockPositionByPlayer());
        sprite->playAnimationVisible(true, false);
        board()->addChild(sprite, CObjectBoard::m_blockEffectTopZorder + 10);
    }
    return length;
}

int CObjectBlock::BLOCK_EFFECT_LUCKY_ITEM_I_GO_LOWCOST_ENEMY_GO_HIGHCOST_END(int delayMs, CStateMachine* sender) {
    CCZqSpriteACT* sprite = CCZqSpriteACT::spriteMultiSceneWithFile(kLuckySpr, "Cross_rush_down");
    const int length = static_cast<int>(aniMs(sprite));
    if (delayMs > 0) {
        post(delayMs, sender, BLOCK_TEL_LUCKY_ITEM_I_GO_LOWCOST_END, BlockArgsOne{0});
        return length;
    }
    if (sprite && board()) {
        sprite->setPosition(getBlockPositionByPlayer());
        sprite->playAnimationVisible(true, false);
        board()->addChild(sprite, CObjectBoard::m_blockEffectTopZorder + 10);
    }
    return length;
}

void CObjectBlock::BLOCK_RECOM(int delayMs, CStateMachine* sender, int scene) {
    if (delayMs > 0) return post(delayMs, sender, BLOCK_TEL_RECOM, BlockArgsOne{scene});
    // Here the scene is chosen by number, straight from the telegram, rather than by name.
    CCZqSpriteACT* sprite = CCZqSpriteACT::spriteMultiSceneWithFile("spr/Block_Recom.zqspr", scene);
    if (!sprite || !board()) return;
    sprite->setPosition(getBlockCenterByBoard());
    sprite->playAnimationVisible(true, false);
    board()->addChild(sprite, CObjectBoard::m_blockEffectTopZorder + 1);
}

void CObjectBlock::BLOCK_EFFECT_CHANCECARD_ICON(int delayMs, CStateMachine* sender, int scene) {
    if (delayMs > 0) return post(delayMs, sender, BLOCK_TEL_EFFECT_CHANCECARD_ICON, BlockArgsOne{scene});
    // The defence popups give way to the icon.
    if (CInGameData* data = CInGameData::instanceIfAny())
        if (auto* match = dynamic_cast<CStateMachine*>(data->getSceneGame())) {
            // The popups are found by the pair of z order and tag, so these numbers must match the
            // ones they were added with. They are removed even if the icon itself then fails to
            // load.
            match->removeChildWithZorderTag(0x4000, 40);
            match->removeChildWithZorderTag(0x4000, 39);
        }
    CCZqSpriteACT* icon = getEffectStartSpr(ZqString("ChanceIcon"), scene, -1);
    if (!icon || !getParent()) return;
    icon->setPosition(getPosition());
    icon->playAnimationVisible(true, false);
    getParent()->addChild(icon, kChanceIconZ);
}

void CObjectBlock::BLOCK_EARTHQUAKE_BOUNCE(int delayMs, CStateMachine* sender) {
    if (delayMs > 0) return post(delayMs, sender, BLOCK_TEL_EARTHQUAKE_BOUNCE, BlockArgsOne{0});
    // The square shakes first and on its own account: a missing sprite or parent drops the picture
    // but not the movement.
    blockEarthquake();
    CCZqSpriteACT* sprite = sideSprite(kBlackOutSpr, "earthquake_%d_a", m_side + 1);
    if (!sprite || !getParent()) return;
    sprite->setPosition(getPosition());
    sprite->playAnimationVisible(true, false);
    getParent()->addChild(sprite, m_frontZorder + 2);
}

void CObjectBlock::BLOCK_INCOMING_BOSS_METEO(int delayMs, CStateMachine* sender) {
    if (delayMs > 0) return post(delayMs, sender, BLOCK_TEL_INCOMING_BOSS_METEO, BlockArgsOne{0});
    blockEarthquake();
    CCZqSpriteACT* sprite = sideSprite(kBlackOutSpr, "bossAttack_meteo_%d_a", m_side + 1);
    if (!sprite || !getParent()) return;
    sprite->setPosition(getPosition());
    sprite->playAnimationVisible(true, false);
    getParent()->addChild(sprite, m_frontZorder + 2);
}

void CObjectBlock::BLOCK_INCOMING_BOSS_SANDSTORM(int delayMs, CStateMachine* sender) {
    if (delayMs > 0) return post(delayMs, sender, BLOCK_TEL_INCOMING_BOSS_SANDSTORM, BlockArgsOne{0});
    CCZqSpriteACT* sprite = sideSprite(kBlackOutSpr, "bossAttack_sandstrom_%d_on", m_side + 1);
    if (!sprite || !getParent()) return;
    sprite->setPosition(getPosition());
    sprite->playAnimationVisible(true, false);
    getParent()->addChild(sprite, m_frontZorder + 2);
}

void CObjectBlock::BLOCK_EFFECT_BOSS_ATTACK(int delayMs, CStateMachine* sender) {
    if (delayMs > 0) return post(delayMs, sender, BLOCK_TEL_EFFECT_BOSS_ATTACK, BlockArgsOne{0});
    CCZqSpriteACT* sprite = sideSprite(kBlackOutSpr, "lightattack_%d", m_side + 1);
    if (!sprite || !getParent()) return;
    sprite->setPosition(getPosition());
    sprite->playAnimationVisible(true, false);
    getParent()->addChild(sprite);
    // Added without a z order, then passed to reOrderBlockEffect, which gets a sprite that already
    // has its parent.
    reOrderBlockEffect(sprite);
}

void CObjectBlock::BLOCK_EFFECT_DEFENCE_BUFF(int delayMs, CStateMachine* sender, int level) {
    if (delayMs > 0) return post(delayMs, sender, BLOCK_TEL_EFFECT_DEFENCE_BUFF, BlockArgsOne{level});
    char scene[32];
    // Side first, then level: m_side 2 with level 1 gives "buff1_3_1".
    std::snprintf(scene, sizeof scene, "buff1_%d_%d", m_side + 1, level);
    CCZqSpriteACT* sprite = CCZqSpriteACT::spriteMultiSceneWithFile(kBuffSpr, scene);
    if (!sprite || !board()) return;
    sprite->setPosition(getBlockOriginByBoard() + engine::Vec2(0, 10));
    sprite->playAnimationVisible(true, false);
    // Without a board object to ask for the top value, the square's own base order is used
    // instead.
    board()->addChild(sprite, (g_pObjBoard ? g_pObjBoard->getBlockTopValue() : m_baseZorder));
}

void CObjectBlock::BLOCK_EFFECT_BASECAMP_DEFENCE_BUFF(int delayMs, CStateMachine* sender) {
    if (delayMs > 0) return post(delayMs, sender, BLOCK_TEL_EFFECT_BASECAMP_DEFENCE_BUFF, BlockArgsOne{0});
    // The flag is read when the effect is due, not when it is posted, so a buff that has ended
    // during the delay shows nothing.
    if (!m_campBuff) return;
    CCZqSpriteACT* sprite = CCZqSpriteACT::spriteMultiSceneWithFile(kBuffSpr, "buff_loop_level1");
    if (!sprite || !board()) return;
    sprite->setPosition(getBlockCenterByBoard() + engine::Vec2(0, 10));
    sprite->playAnimationVisible(true, false);
    board()->addChild(sprite, (g_pObjBoard ? g_pObjBoard->getBlockTopValue() : m_baseZorder));
}

void CObjectBlock::BLOCK_EFFECT_PERSONAL_AIRPLANE() {
    // The tour look is opened first and returns early if it is already up, while the single
    // animation after it plays either way. There is no delayed form of this method.
    BLOCK_EFFECT_TOUR(0, nullptr);
    oneShotOnBoard("spr/GameEffectBoardLuckyItem.zqspr", "personal_worldtour", getBlockPositionByPlayer(),
                   m_frontZorder + 1, -1);
}

// ---- simple states ----

void CObjectBlock::BLOCK_SELECT_OLYMPIC(int delayMs, CStateMachine* sender) {
    if (delayMs > 0) return post(delayMs, sender, BLOCK_TEL_SELECT_OLYMPIC, BlockArgsOne{0});
    changeState(2);
}

void CObjectBlock::BLOCK_EFFECT_ODD_EVEN(int delayMs, CStateMachine* sender, bool flag) {
    if (delayMs > 0) return post(delayMs, sender, BLOCK_TEL_EFFECT_ODD_EVEN, BlockArgsOne{flag ? 1 : 0});
    if (flag) renderBlockSelect(true);
    else if (board()) board()->removeChildByTag(kTagPointSelect, true);
}

void CObjectBlock::BLOCK_DELETE_ALARM(int delayMs, CStateMachine* sender) {
    if (delayMs > 0) return post(delayMs, sender, BLOCK_TEL_DELETE_ALARM, BlockArgsOne{0});
    // The alarm board is asked by kind and square index, so this clears the alarm for this square
    // and not those of other kinds.
    if (g_pAlarmBoard) g_pAlarmBoard->ALARM_DELETE(CAlarmBoard::kKindSquare, m_index, false);
}

void CObjectBlock::BLOCK_EFFECT_TOLL_MULTI_STEAL_LOCK(int delayMs, CStateMachine* sender, int kind) {
    if (delayMs > 0) return post(delayMs, sender, BLOCK_TEL_EFFECT_TOLL_MULTI_STEAL_LOCK, BlockArgsOne{kind});
    BlockEffectTollMultiStealLockLogic(kind);
}

// Kind 1 plays the start and settles into the idle loop, kind 2 plays the end once, and kind 3
// restores the idle loop without a start if the record says the lock is on. Kind 0 changes
// nothing. Other values, and kind 3 with the lock off, remove the look.
void CObjectBlock::BlockEffectTollMultiStealLockLogic(int kind) {
    if (kind == 0 || !board()) return;
    // One tag for the lock's start, idle and end, so a new look replaces the last. The tag is a
    // base plus the square index, which works as long as the tag bases lie further apart than the
    // number of squares.
    const int tag = m_index + kTagStealLock, z = m_baseZorder + 8;
    const engine::Vec2 at = getBlockCenterByBoard();
    if (kind == 1) {
        BlockEffectEndAniLoop(tag, z, at, {GetMultiStealLockStartSprite(), GetMultiStealLockIdleSprite()});
    } else if (kind == 2) {
        BlockEffectNotLoop(tag, z, at, {GetMultiStealLockEndSprite()});
    } else if (kind == 3 && m_structInfo.bMultiStealLock != 0) {
        board()->removeChildByTag(tag, true);
        if (CCZqSpriteACT* idle = GetMultiStealLockIdleSprite()) {
            idle->setPosition(at);
            idle->playAnimationVisible(false, true);
            board()->addChild(idle, z, tag);
        }
    } else {
        board()->removeChildByTag(tag, true);
    }
}

// The record keeps a signed byte while m_counterCache keeps the full int, so v has to stay within
// -128 to 127 for the two to agree. SetSandHellValue writes the same cache, which therefore holds
// whichever counter was set last.
void CObjectBlock::SetBlackHoleValue(int v) {
    m_structInfo.cBlackHole = static_cast<int8_t>(v);
    m_counterCache = v;
}

void CObjectBlock::SetSandHellValue(int v) {
    m_structInfo.cSandHell = static_cast<int8_t>(v);
    m_counterCache = v;
}

