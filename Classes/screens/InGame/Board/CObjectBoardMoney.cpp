// The money beside each HUD: the piles that follow a player's wealth, the HUD counters, and the
// flight of a payment between two players (out of the payer's corner, into the receiver's).
#include <cmath>
#include <cstdio>
#include <cstring>

#include "CObjectBoard.h"
#include "ui/CCZqSpriteACT.h"
#include "screens/InGame/CObjectBlock.h"
#include "screens/InGame/CObjectPlayer.h"
#include "screens/InGame/CUIHud.h"
#include "screens/InGame/Framework/CInGameData.h"
#include "screens/InGame/cInGameHelper.h"
#include "model/Account/GlobalRecords.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cPlayer.h"
#include "model/Data/CRgnInfo.h"
#include "model/Data/RgnRecords.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"

namespace {

// These three are values of iMoneyState that playMoney handles in its switch; states 3 and 5 are
// compared there as plain numbers, on map kind 1 only.
constexpr int kMoneyPlain = 0;
constexpr int kMoneyTransfer = 4;
constexpr int kMoneyBossAttack = 8;
constexpr int kPlayStateSecondTotal = 13;  // the play-state block's withdrawn total (int64)
constexpr float kPileFadeSeconds = 0.5f;
// Has to stay longer than the fade, because both run side by side: at 0.5 s the pile is invisible,
// at 0.6 s it is removed.
constexpr float kPileGoneSeconds = 0.6f;
// Used twice and must agree: playFlyScene sets it as the playing speed, and EffectFlyMoney divides
// the scene length by it.
constexpr float kFlySpeed = 1.2f;
constexpr float kLift = 25.0f;

// The room's starting money, the measure of every pile.
float startMoney() {
    // Gives 0 when the room or the table is missing. The thresholds built on it are then 0 too, so
    // an amount of zero or more falls into the top class.
    cGlobal* global = cGlobal::sharedClass();
    const ROOMINFO* room = global->getRoomInfo();
    const CRgnInfo* table = global->getRgnInfo();
    return table && room ? static_cast<float>(table->GetWithdrawInitMoney(room->seedType)) : 0.0f;
}

// Null means that nobody is present in the slot. CheckPlayer is asked first, and callers use the
// result both as a record and as a yes or no.
cPlayer* presentRecord(int slot) {
    cInGameHelper* helper = cInGameHelper::sharedClass();
    return helper->CheckPlayer(slot, false) ? helper->GetPlayerInfo(slot) : nullptr;
}

// The range test comes before the lookup, so a slot of -1 or one past the last gives null instead
// of reaching getObjectPlayer.
CObjectPlayer* pieceOf(int slot) {
    CInGameData* data = CInGameData::instanceIfAny();
    return data && slot >= 0 && slot < CObjectBoard::kSlots ? data->getObjectPlayer(slot) : nullptr;
}

// The three piles of a slot: the pile, the twice- and the four-times-start pile. Each is a board
// child of its own tag, so a pile the board dropped meanwhile is never touched again.
enum Pile { kPile = 0, kPileTwice = 1, kPileFourTimes = 2 };

// Slot 2 with the four-times pile gives 6100 + 6 + 2 = 6108. Four slots take up 6100 to 6111, so
// no other child of the board may use those tags.
constexpr int kTagMoneyPile = 6100;  // + 3 x client slot + pile

int pileTag(int slot, Pile which) { return kTagMoneyPile + 3 * slot + which; }

CCZqSpriteACT* heldPile(CObjectPlayer* piece, Pile which) {
    switch (which) {
    case kPile: return piece->getMoneySpr();
    case kPileTwice: return piece->getTwiceMoneySpr();
    default: return piece->getFourTimesMoneySpr();
    }
}

void holdPile(CObjectPlayer* piece, Pile which, CCZqSpriteACT* sprite) {
    switch (which) {
    case kPile: piece->setMoneySpr(sprite); break;
    case kPileTwice: piece->setTwiceMoneySpr(sprite); break;
    default: piece->setFourTimesMoneySpr(sprite); break;
    }
}

// The piece's pile when it is still on the board; a pile that went away is forgotten.
CCZqSpriteACT* livePile(CObjectBoard* board, CObjectPlayer* piece, int slot, Pile which) {
    // The board's child list decides, not the pointer kept by the piece. That pointer may be
    // stale, so it is only compared and replaced, never followed. No child, or a child of another
    // type, gives null.
    auto* onBoard = dynamic_cast<CCZqSpriteACT*>(board->getChildByTag(pileTag(slot, which)));
    if (onBoard != heldPile(piece, which)) holdPile(piece, which, onBoard);
    return onBoard;
}

// The pile scenes loop; a new sprite starts where the corner's piles stand.
void showPile(CObjectBoard* board, CObjectPlayer* piece, int slot, Pile which, int scene, int z, float scale,
              const engine::Vec2& offset) {
    // A pile already standing keeps its position, scale and z; those arguments count only when a
    // sprite has to be made. Loop and scene are set in both cases.
    CCZqSpriteACT* sprite = livePile(board, piece, slot, which);
    if (!sprite) {
        sprite = CCZqSpriteACT::spriteWithFile(CObjectBoard::kFlyMoneyAniFile);
        // livePile has already set the piece's pointer to null here, so a failed load leaves
        // nothing stale behind.
        if (!sprite) return;
        sprite->setPosition(engine::Vec2(offset.x, offset.y + kLift));
        sprite->setScale(scale);
        board->addChild(sprite, z, pileTag(slot, which));
        holdPile(piece, which, sprite);
    }
    sprite->aniSetPlayLoop(true);
    sprite->setMultiScene(scene, true);
}

void fadePileAway(CObjectBoard* board, CObjectPlayer* piece, int slot, Pile which) {
    CCZqSpriteACT* sprite = livePile(board, piece, slot, which);
    // The piece lets go at once, though the sprite stays on the board until its fade is over.
    holdPile(piece, which, nullptr);
    if (!sprite) return;
    sprite->setTag(-1);  // a new pile may take the tag while this one fades
    // The two actions run at the same time, so the removal waits for its own delay and not for the
    // end of the fade.
    sprite->runAction(engine::FadeTo::create(kPileFadeSeconds, 0));
    sprite->runAction(engine::Sequence::createWithTwoActions(engine::DelayTime::create(kPileGoneSeconds),
                                                             engine::RemoveSelf::create(true)));
}

// Takes the pile away at once, without a fade, when the other large pile replaces it.
void removePile(CObjectBoard* board, CObjectPlayer* piece, int slot, Pile which) {
    if (CCZqSpriteACT* sprite = livePile(board, piece, slot, which)) sprite->removeFromParentAndCleanup(true);
    holdPile(piece, which, nullptr);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// money classes

int CObjectBoard::GetEffectFlyMoneySprClass7(long long money, bool invert) {
    // Sorts an amount into classes 0 to 6 by its share of the starting money. With a start of
    // 1,000,000, 120,000 passes the 0.1 step and gives 2, or 4 when inverted. The tests run from
    // the highest step down, so the first match wins.
    const float h = startMoney();
    const float m = static_cast<float>(money);
    int level = 0;
    if (m >= 0.5f * h) level = 6;
    else if (m >= 0.4f * h) level = 5;
    else if (m >= 0.3f * h) level = 4;
    else if (m >= 0.2f * h) level = 3;
    else if (m >= 0.1f * h) level = 2;
    else if (m >= 0.05f * h) level = 1;
    return invert ? 6 - level : level;
}

// Classes run from 1 to 5 with no zero: anything under 5% of the starting money, negative amounts
// included, gives 1. With a start of 1,000,000, 120,000 gives 3.
int CObjectBoard::GetFlyMoneySprMidClass5(long long money) {
    const float h = startMoney();
    const float m = static_cast<float>(money);
    if (m >= 0.3f * h) return 5;
    if (m >= 0.2f * h) return 4;
    if (m >= 0.1f * h) return 3;
    if (m >= 0.05f * h) return 2;
    return 1;
}

// Corner 1 with 120,000 out of a start of 1,000,000, going out, gives "b_3_out". A corner outside
// the four takes the letter e.
std::string CObjectBoard::GetFlyMoneySprName(int corner, long long money, bool out) {
    static const char* const kLetters[] = {"a", "b", "c", "d"};
    const char* letter = corner >= 0 && corner < kSlots ? kLetters[corner] : "e";
    char name[32];
    std::snprintf(name, sizeof(name), "%s_%d_%s", letter, GetFlyMoneySprMidClass5(money), out ? "out" : "in");
    return name;
}

// Every corner gets the same neutral values, so in showPile a new pile stands at (0, 25), the 25
// being kLift.
void CObjectBoard::GetNowMoneyOffsetPos(int corner, float& scale, engine::Vec2& offset) {
    (void)corner;
    scale = 1.0f;
    offset = engine::Vec2(0, 0);
}

// ---------------------------------------------------------------------------------------------
// piles and HUD counters

void CObjectBoard::setNowMoneySpr(int slot) {
    // The slot is checked before it is turned into a corner. Slot finds the player, the piece and
    // the tags; corner picks the scenes.
    if (slot < 0 || slot >= kSlots) return;
    int z = m_mapKind == 12 || m_mapKind == 15 ? 158 : 0;
    const int corner = GetGamePositionByPNum(slot);
    if (m_mapKind == 12 && corner == 0) {
        // On map kind 12 the pile of corner 0 goes one step above node 6006, or above 6036 if the
        // first is absent. With neither it keeps 158. This affects new sprites only.
        engine::Node* above = getChildByTag(6006);
        if (!above) above = getChildByTag(6036);
        if (above) z = above->getLocalZOrder() + 1;
    }
    int base = 0;
    int pileBase = 0;
    switch (corner) {
    case 0: base = 219; pileBase = 0; break;
    case 1: base = 222; pileBase = 1; break;
    case 2: base = 221; pileBase = 2; break;
    case 3: base = 220; pileBase = 3; break;
    default: break;
    }
    float scale = 1.0f;
    engine::Vec2 offset;
    GetNowMoneyOffsetPos(corner, scale, offset);
    cPlayer* player = presentRecord(slot);
    CObjectPlayer* piece = pieceOf(slot);
    if (!player || !piece) return;
    const long long m = playerCash(player);
    // Without cash all three piles fade, including a large one left from richer times.
    if (m <= 0) {
        for (Pile which : {kPile, kPileTwice, kPileFourTimes}) fadePileAway(this, piece, slot, which);
        return;
    }
    const float h = startMoney();
    const auto money = static_cast<float>(m);
    // The two large piles replace each other: showing one removes the other at once. With a start
    // of 1,000,000, cash of 2,500,000 takes the twice pile and 4,000,000 the four-times pile.
    if (money >= 4.0f * h) {
        showPile(this, piece, slot, kPileFourTimes, base + 4, z, scale, offset);
        removePile(this, piece, slot, kPileTwice);
    } else if (money >= 2.0f * h) {
        showPile(this, piece, slot, kPileTwice, base, z, scale, offset);
        removePile(this, piece, slot, kPileFourTimes);
    }
    // The ordinary pile is shown beside a large one too. Its scenes lie in groups of four, one per
    // corner: corner 2 with class 3 gives 2 + 4 * 3 = 14.
    showPile(this, piece, slot, kPile, pileBase + 4 * GetEffectFlyMoneySprClass7(m, false), z, scale, offset);
}

// Does nothing when the slot has no HUD or no player record, so the counters keep their last
// values.
void CObjectBoard::changeHudMoney(int slot) {
    CUIHud* hud = getUIHud(slot);
    cPlayer* player = cInGameHelper::sharedClass()->GetPlayerInfo(slot);
    if (!hud || !player) return;
    const long long m = playerCash(player);
    int64_t bank = 0;
    // Copying the bytes avoids reading an int64 through a pointer that may not be aligned for it.
    std::memcpy(&bank, player->GetMatchState() + kPlayStateSecondTotal, sizeof(bank));
    hud->setAsset(m);
    hud->setTotalAsset(m + GetTotEstate(slot));
    hud->setBankMoney(bank);
}

// ---------------------------------------------------------------------------------------------
// a payment between two players

void CObjectBoard::playMoney(const SScPlayMoneyView& view) {
    cInGameHelper* helper = cInGameHelper::sharedClass();
    const SScPlayMoneyState& state = view.state;
    // The message names players by server number, while piles, HUDs and flights here use client
    // slots, so both are translated first.
    const int payer = helper->GetPNum_ByServPN(state.iSrcSvrPNum);
    const int receiver = helper->GetPNum_ByServPN(state.iDstSvrPNum);
    // These must be stored before AddMoneyEffect, because setEffectFlyMoney copies the members
    // into the flight. For an absent player the member keeps its earlier value.
    if (presentRecord(payer)) m_payerCashBefore = view.tSrcPrevMoney;
    if (presentRecord(receiver)) m_receiverCashBefore = view.tDstPrevMoney;
    // A side outside the four slots flies with money 0.
    const long long payerMoney = payer >= 0 && payer < kSlots ? m_payerCashBefore : 0;
    const long long receiverMoney = receiver >= 0 && receiver < kSlots ? m_receiverCashBefore : 0;
    const long long amount = state.tChangedPlayMoney;
    switch (state.iMoneyState) {
    case kMoneyPlain: return;
    case kMoneyTransfer:
        if (amount == 0) return;
        AddMoneyEffect(payer, payerMoney, receiver, receiverMoney, amount, 0, 0);
        BOARD_FLYING_MONEY(0, this, payer, receiver, 0);
        return;
    // Only fills in the flight record; unlike a transfer, it does not start the flight here.
    case kMoneyBossAttack: AddMoneyEffect(payer, payerMoney, receiver, receiverMoney, amount, 0, 0); return;
    default: break;
    }
    // The kind selects special scenes on map kind 1: state 3 gives 1, which changes the incoming
    // scene, and state 5 gives 2, which changes the outgoing one. Otherwise it stays 0.
    char kind = 0;
    if (m_mapKind == 1 && state.iMoneyState == 3) kind = 1;
    if (m_mapKind == 1 && state.iMoneyState == 5) {
        kind = 2;
        const CRgnInfo* table = cGlobal::sharedClass()->getRgnInfo();
        const stMapRgnInfo* map = table ? table->GetMapRgnInfo(m_mapKind) : nullptr;
        CInGameData* data = CInGameData::instanceIfAny();
        CObjectBlock* special = map && data ? data->getObjectBlock(map->iEventPos) : nullptr;
        // The block's front z-order serves as the child's tag here. This runs before the amount is
        // tested, so the child goes even when no money flies.
        if (special) removeChildByTag(special->getFrontZorder());
    }
    if (amount == 0) return;
    AddMoneyEffect(payer, payerMoney, receiver, receiverMoney, amount, 0, kind);
    BOARD_FLYING_MONEY(0, this, payer, receiver, kind);
}

void CObjectBoard::AddMoneyEffect(int payer, long long payerMoney, int receiver, long long receiverMoney,
                                  long long amount, float seconds, char kind) {
    // A zero amount leaves the previous flight record untouched, so callers that start a flight
    // test for zero themselves.
    if (amount == 0) return;
    setEffectFlyMoney(payer, payerMoney + amount, payerMoney, receiver, receiverMoney - amount, receiverMoney, amount,
                      true, seconds * 60.0f, kind);
}

// Works out every scene number of a flight in advance, so the effect methods only have to play
// them. There is one record, and each call overwrites the last.
void CObjectBoard::setEffectFlyMoney(int payer, long long payerMoneyA, long long payerMoneyB, int receiver,
                                     long long receiverMoneyA, long long receiverMoneyB, long long amount,
                                     bool showAmount, float frames, char kind) {
    (void)frames;
    FlyMoney& f = m_flyMoney;
    f.payer = payer;
    f.receiver = receiver;
    f.payerPrevMoney = m_payerCashBefore;
    f.receiverPrevMoney = m_receiverCashBefore;
    f.amount = amount;
    f.kind = kind;
    f.showAmount = showAmount;
    const int down = GetEffectFlyMoneySprClass5(amount, true);

    // Ordinary outgoing scenes lie in groups of five, four corners and one for the rest. With down
    // 2 and corner 3 this gives 28 + 10 + 3 = 41.
    f.outScene = kind == 2 ? 233 + down : 28 + 5 * down;
    // Pile scenes lie in rows of seven classes, one row per corner: class 4 at corner 2 gives 78 +
    // 4 + 14 = 96.
    f.payerPileA = 78 + GetEffectFlyMoneySprClass7(payerMoneyA, false);
    f.payerPileB = 113 + GetEffectFlyMoneySprClass7(payerMoneyB, false);
    const int from = GetGamePositionByPNum(payer);
    if (from >= 1 && from <= 3) {
        f.outScene += from;
        f.payerPileA += 7 * from;
        f.payerPileB += 7 * from;
    } else if (from != 0) {
        // A payer outside the corners uses the fifth scene of the group and the fifth pile row, 7
        // * 4 = 28.
        if (kind != 2) f.outScene += 4;
        f.payerPileA += 28;
        f.payerPileB += 28;
    }

    f.inScene = kind == 1 ? 228 + down : 53 + 5 * down;
    f.receiverPileA = 148 + GetEffectFlyMoneySprClass7(receiverMoneyA, false);
    f.receiverPileB = 183 + GetEffectFlyMoneySprClass7(receiverMoneyB, false);
    const int to = GetGamePositionByPNum(receiver);
    if (to >= 1 && to <= 3) {
        f.inScene += to;
        f.receiverPileA += 7 * to;
        f.receiverPileB += 7 * to;
    } else if (to != 0) {
        if (kind != 1) f.inScene += 4;
        // A receiver outside the corners has no pile scenes; InsideOutMoneyEffect skips the pair
        // on -1.
        f.receiverPileA = -1;
        f.receiverPileB = -1;
    }
}

// Plays the flight already held in m_flyMoney; payer and receiver only choose which piles to
// refresh. The receiver's pile is brought up to date before the tint, so that there is a sprite to
// tint.
void CObjectBoard::flyingMoney(int payer, int receiver) {
    const float t = EffectFlyMoney();
    if (presentRecord(payer)) setNowMoneySpr(payer);
    if (presentRecord(receiver)) {
        setNowMoneySpr(receiver);
        tintPileAfter(receiver, t);
    }
    // Must be set before the end is announced. If t is zero or negative, BOARD_FLY_MONEY_END
    // clears the flag inside the call, and setting it afterwards would leave it on.
    m_flightHold = true;
    BOARD_FLY_MONEY_END(static_cast<int>(std::lround(t * 1000.0f)), this);
}

// Starts both halves and returns the time until the flight counts as over. The incoming scene's
// length decides: 2.9 gives (2.9 - 0.5) / 1.2 = 2 seconds. A length of 0 gives -0.5, which
// flyingMoney turns into an immediate end.
float CObjectBoard::EffectFlyMoney() {
    float r = OutsideInMoneyEffect(1.0f, true, 0);
    r = InsideOutMoneyEffect(r);
    if (m_flyMoney.showAmount) BOARD_FLYMONEY_AMOUNT(500, this, m_flyMoney.amount, 1.5f);
    float t = r - 0.5f;
    if (t > 0) t /= kFlySpeed;
    return t;
}

// Returns the milliseconds left until the corner's stamp plus the gap is reached. If that moment
// is 2 seconds ahead of server time the result is 2000; if it has passed, 0. The stamp is only
// read here.
int CObjectBoard::moneyHudDelay(int corner) const {
    if (corner < 0 || corner >= kSlots) return 0;
    const long long wait = m_moneyHudStamp[corner] + kMoneyHudGapSeconds - cGlobal::sharedClass()->getServerTime();
    return wait >= 0 ? static_cast<int>(wait * 1000) : 0;
}

float CObjectBoard::playFlyScene(int scene, bool removeAtEnd, float lifetime) {
    // A negative scene, like a sprite that cannot be made, plays nothing and counts as length 0.
    if (scene < 0) return 0;
    CCZqSpriteACT* sprite = CCZqSpriteACT::spriteMultiSceneWithFile(kFlyMoneyAniFile, scene);
    if (!sprite) return 0;
    sprite->setVolatilize(removeAtEnd);
    // A flight scene plays from its start; a volatile one leaves when it has played.
    sprite->playAnimationVisible();
    sprite->setPositionY(sprite->getPositionY() + kLift);
    if (lifetime > 0) sprite->timeToSayGoodbye(lifetime);
    sprite->aniSetSpeed(kFlySpeed);
    addChild(sprite, ZORDER_FLY_MONEY);
    return sprite->aniGetLength();
}

float CObjectBoard::OutsideInMoneyEffect(float length, bool removeAtEnd, float lifetime) {
    const FlyMoney& f = m_flyMoney;
    const int corner = GetGamePositionByPNum(f.payer);
    const int d = moneyHudDelay(corner);
    const bool payerRecord = presentRecord(f.payer) != nullptr;
    float r = length;
    // With showAmount one flight scene plays; without it the payer's two pile scenes play, and the
    // second gives the length. The HUD telegram goes out on both paths, but only for a payer who
    // is present.
    if (f.showAmount) {
        r = playFlyScene(f.outScene, removeAtEnd, lifetime);
        if (payerRecord) BOARD_CHANGE_MONEY_HUD_EFFECT(d, this, false, corner, f.amount, f.payerPrevMoney);
        return r;
    }
    if (payerRecord) BOARD_CHANGE_MONEY_HUD_EFFECT(d, this, false, corner, f.amount, f.payerPrevMoney);
    playFlyScene(f.payerPileA, removeAtEnd, lifetime);
    return playFlyScene(f.payerPileB, removeAtEnd, lifetime);
}

float CObjectBoard::InsideOutMoneyEffect(float length) {
    const FlyMoney& f = m_flyMoney;
    const int corner = GetGamePositionByPNum(f.receiver);
    int d = moneyHudDelay(corner);
    // With a payer in the flight, the receiver's counter waits 2000 ms more on top of its own
    // delay. A payer of -1 means there is no paying side to wait for.
    if (f.payer != -1) d += 2000;
    const bool receiverRecord = presentRecord(f.receiver) != nullptr;
    float r = length;
    if (f.showAmount) {
        r = playFlyScene(f.inScene, true, 0);
        if (receiverRecord) BOARD_CHANGE_MONEY_HUD_EFFECT(d, this, true, corner, f.amount, f.receiverPrevMoney);
        return r;
    }
    if (receiverRecord) BOARD_CHANGE_MONEY_HUD_EFFECT(d, this, true, corner, f.amount, f.receiverPrevMoney);
    // Nothing to play here, so the length handed over from the outgoing half is returned
    // unchanged.
    if (f.receiverPileA < 0 && f.receiverPileB < 0) return r;
    playFlyScene(f.receiverPileA, true, 0);
    return playFlyScene(f.receiverPileB, true, 0);
}

void CObjectBoard::tintPileAfter(int slot, float seconds) {
    CObjectPlayer* piece = pieceOf(slot);
    CCZqSpriteACT* pile = piece ? livePile(this, piece, slot, kPile) : nullptr;
    if (!pile) return;
    // Waits, turns the pile to (64, 255, 255) in 0.1 s and back to white in another 0.1 s. A
    // negative wait counts as 0.
    pile->runAction(engine::Sequence::create(engine::DelayTime::create(seconds > 0 ? seconds : 0),
                                             engine::TintTo::create(0.1f, 64, 255, 255),
                                             engine::TintTo::create(0.1f, 255, 255, 255), nullptr));
}

// ---------------------------------------------------------------------------------------------
// telegrams

void CObjectBoard::BOARD_PLAY_MONEY(int delayMs, CStateMachine* sender, const SScPlayMoneyView* view) {
    if (delayMs > 0) {
        BoardArgs_PLAY_MONEY r{};
        // The view is stored by value, so the caller's pointer is not needed once the delay has
        // begun. has_view tells a missing view from an empty one.
        if (view) {
            r.view = *view;
            r.has_view = 1;
        }
        return post(delayMs, sender, BOARD_TEL_PLAY_MONEY, r);
    }
    if (view) playMoney(*view);
}

// The kind is carried in the telegram but not handed to flyingMoney, which uses the scenes chosen
// in m_flyMoney. A delayed flight therefore plays whatever that record holds when it starts.
void CObjectBoard::BOARD_FLYING_MONEY(int delayMs, CStateMachine* sender, int payer, int receiver, int kind) {
    if (delayMs > 0) {
        BoardArgs_FLYING_MONEY r{};
        r.payer = payer;
        r.receiver = receiver;
        r.kind = kind;
        return post(delayMs, sender, BOARD_TEL_FLYING_MONEY, r);
    }
    flyingMoney(payer, receiver);
}

void CObjectBoard::BOARD_FLY_MONEY_END(int delayMs, CStateMachine* sender) {
    // Only the direct route releases the hold; posting leaves it in place until the telegram is
    // due.
    if (delayMs > 0) return post(delayMs, sender, BOARD_TEL_FLY_MONEY_END, BoardArgsNone{});
    m_flightHold = false;
}

void CObjectBoard::BOARD_CHANGE_HUD_MONEY(int delayMs, CStateMachine* sender, int slot) {
    if (delayMs > 0) {
        BoardArgs_CHANGE_HUD_MONEY r{};
        r.slot = slot;
        return post(delayMs, sender, BOARD_TEL_CHANGE_HUD_MONEY, r);
    }
    changeHudMoney(slot);
}

void CObjectBoard::BOARD_PLAYER_FLOOR_MONEY_UPDATE(int delayMs, CStateMachine* sender, int slot) {
    if (delayMs > 0) {
        BoardArgs_PLAYER_FLOOR_MONEY_UPDATE r{};
        r.slot = slot;
        return post(delayMs, sender, BOARD_TEL_PLAYER_FLOOR_MONEY_UPDATE, r);
    }
    // Presence is tested when the work runs, not when it is posted, so a player who left during
    // the delay is passed over.
    if (presentRecord(slot)) setNowMoneySpr(slot);
}
