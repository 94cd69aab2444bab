// The match messages of character skills and lucky items that change how pieces move and which
// squares a player may choose: the choices the server waits for (selectable squares for the
// device that controls the player, an alarm bubble on the others), the extra and puppet throws,
// the skill activations, stun bubbles and black holes.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "screens/InGame/Board/CAlarmBoard.h"
#include "ui/CCZqSpriteACT.h"
#include "SkillMessageSupport.h"
#include "cMapBase.h"
#include "screens/InGame/Maps/Slime/CSlimeBoard.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqResizablePopup.h"
#include "model/Account/cPlayer.h"
#include "model/Data/CRgnInfo.h"
#include "model/Data/RgnRecords.h"
#include "model/Data/cDataFileManager.h"
#include "model/cOption.h"
#include "model/cSoundManager.h"
#include "model/cUtil.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Director.h"

using namespace skillmsg;

namespace {

// Square selection states.
constexpr int kStateNone = 20;
constexpr int kStateLineMove = 21;
constexpr int kStateSpecialRgn = 22;
constexpr int kStateLandmarkBuild = 23;
constexpr int kStateShadowMove = 24;
constexpr int kStateRemoteTakeOver = 25;
constexpr int kStateSpecialMove = 29;
// The black hole choice marks the other way round from the rest: the chosen square gets kStateNone
// and all the others get this state.
constexpr int kStateBlackHoleOther = 10;

constexpr int kSoundMyTurn = 34;
constexpr int kSoundBlackHole = 21;
constexpr int kTowerMap = 5;
constexpr int kSpecialRgnPopupTag = 63;
constexpr const char* kLuckySpr = "spr/GameEffectBoardLuckyitem.zqspr";
constexpr int kDelayedThrowMs = 2000;
constexpr int kArrivalMarkMs = 1500;
// The mark follows the dice by the same interval in both cases: 1500 ms after a throw at once, and
// 2000 + 1500 = 3500 ms when the throw itself waits 2000 ms.
constexpr int kArrivalMarkDelayedMs = 3500;

// The extra-throw skill that also shows its own alarm.
constexpr int kSkillJustOneAlarm = 173;

void playSound(int effect) {
    if (cSoundManager* sound = cSoundManager::sharedClass()) sound->PlaySE(static_cast<SE>(effect), false);
}

bool arrivalPreviewOn() {
    cOption* option = cGlobal::sharedClass()->getOption();
    return option && option->getArrivalPos();
}

// Every square of the map in the state `pick` chooses (kStateNone for the others).
template <class Pick>
void markSquares(CStateMachine* sender, Pick pick) {
    // Squares that do not qualify are written too, with the state pick returns for them, so
    // nothing of an earlier choice stays selectable. pick is called for squares that exist and
    // gets the index and the non-null square.
    for (int i = 0; i < squareCount(); ++i)
        if (CObjectBlock* square = squareOf(i)) square->changeState(pick(i, square));
    (void)sender;
}

void alarmOn(CStateMachine* sender, int slot, int alarm, int durationMs, int delayMs = 0) {
    // A slot without a piece raises no alarm. The handlers below write `return alarmOn(...)` to
    // show the notice on a device that does not control the player and leave in the same
    // statement.
    if (CObjectPlayer* piece = pieceOf(slot)) piece->PLAYER_ALARM(delayMs, sender, alarm, durationMs);
}

void hideArrivalMark(CStateMachine* sender, int slot) {
    CObjectPlayer* piece = pieceOf(slot);
    if (g_pObjBoard && piece) g_pObjBoard->BOARD_ARRIVAL_MARK(0, sender, piece->getCurBlockNum(), 0, slot, nullptr);
}

bool onPieceLine(int square, int pieceSquare) {
    const int perSide = blocksPerSide();
    // Both squares must lie on the same side of the board. The perSide test comes first, so a map
    // with no known side length gives false and the line check is not reached.
    return perSide > 0 && CInGameData::checkBlockNumInLineNum(square, CRgnInfo::GetLineNum(pieceSquare), perSide);
}

const stRgnInfo* regionOf(int square) {
    const stMapRgnInfo* map = CInGameData::getMapData();
    if (!map || !onMap(square)) return nullptr;
    // The table is picked by the room's seed type. With no room, a negative seed, or one equal to
    // RGN_SEED_COUNT or above, table 0 is used, so the index stays inside the array.
    const int seed = room() ? room()->seedType : 0;
    return &map->stBlock[seed >= 0 && seed < RGN_SEED_COUNT ? seed : 0][square];
}

// The first step of a finished throw: the thrower's dice sit at its piece, which plays its
// throw and drops the arrival preview.
void throwStart(CStateMachine* sender, int slot) {
    CObjectPlayer* piece = pieceOf(slot);
    // Without a piece or a board none of the three steps runs. The dice are placed before the
    // piece starts its throw.
    if (!piece || !g_pObjBoard) return;
    g_pObjBoard->BOARD_INIT_POSITION_DICE(0, sender, slot);
    piece->PLAYER_ACTIVITY_DICE(0, sender);
    g_pObjBoard->BOARD_ARRIVAL_POSISTION(0, sender, false, 0, false, false, static_cast<SKILL_TYPE>(0));
}

void activateOnly(CStateMachine* sender, int serverPnum) {
    for (int i = 0; i < cInGameHelper::kSlots; ++i) {
        CObjectPlayer* piece = pieceOf(i);
        if (!piece) continue;
        // One pass settles all slots: the matching player becomes active and the other pieces
        // inactive. If no slot has the number, no piece is left active.
        if (helper()->GetServPNum_ByPN(i) == serverPnum) piece->PLAYER_ACTIVE(0, sender);
        else piece->PLAYER_DEACTIVE(0, sender);
    }
}

// Adds a deferred effect to a piece's trigger list.
void addTrigger(CObjectPlayer* piece, int skill, int playerA, int square, int playerB,
                const ACTIVE_SKILL_INFO* record) {
    if (!piece) return;
    MovePosTrigger trigger;
    trigger.skill = static_cast<SKILL_TYPE>(skill);
    trigger.playerA = playerA;
    trigger.square = square;
    trigger.playerB = playerB;
    // The record is optional. Skills that already showed their banner on arrival pass null and the
    // trigger's banner keeps its default; skills that hold it back until the trigger fires pass
    // the record.
    if (record) trigger.banner = *record;
    piece->getMovePosTriggers().push_back(trigger);
}

bool isOneOf(int type, std::initializer_list<int> list) {
    for (int v : list)
        if (v == type) return true;
    return false;
}

// The map's world-tour square and the square the olympics stand on (-1 none).
int worldTourSquare() {
    const stMapRgnInfo* map = CInGameData::getMapData();
    return map ? map->iTravelPos : -1;
}
int olympicSquare() {
    for (int i = 0; i < squareCount(); ++i)
        if (CObjectBlock* square = squareOf(i))
            if (square->getStructInfo().cOlympicCnt != 0) return i;
    return -1;
}

// The skill-185 effect sprite of an effect name, played once on the piece or at the centre.
void playChangeEffects(int count, int characterType, int subId, CObjectPlayer* owner) {
    // The sub id picks a suffix: 1102 gives "2", hence CharacterEffect2 and CenterEffect2. Any id
    // outside the three leaves the suffix empty and looks up the bare names.
    const char* n = subId == 1101 ? "1" : subId == 1102 ? "2" : subId == 1103 ? "3" : "";
    cDataFileManager* files = cDataFileManager::sharedClass();
    if (!files) return;
    const std::string character = std::string("CharacterEffect") + n;
    const std::string centre = std::string("CenterEffect") + n;
    auto nameAt = [](const stSKillEffectChangeInfo* info, int offset) {
        // One byte more than the 64 copied and zeroed in full, so the text ends properly even when
        // the name fills its whole field.
        char text[65] = {};
        std::memcpy(text, info->raw + offset, 64);
        return std::string(text);
    };
    if (const stSKillEffectChangeInfo* info = files->getSkillChangeInfo(185, count, characterType, character.c_str())) {
        // The two names are 64-byte fields placed back to back: the file at 76 and the scene at 76
        // + 64 = 140. The centre effect below reads its record the same way.
        const std::string file = nameAt(info, 76), scene = nameAt(info, 140);
        if (CCZqSpriteACT* sprite = CCZqSpriteACT::spriteMultiSceneWithFile(file.c_str(), scene.c_str())) {
            sprite->playAnimationVisible(true, false);
            if (owner) owner->addChild(sprite, 7);
        }
    }
    if (const stSKillEffectChangeInfo* info = files->getSkillChangeInfo(185, count, characterType, centre.c_str())) {
        const std::string file = nameAt(info, 76), scene = nameAt(info, 140);
        if (CCZqSpriteACT* sprite = CCZqSpriteACT::spriteUILayerMultiSceneWithFile(file.c_str(), scene.c_str())) {
            sprite->playAnimationVisible(true, false);
            const engine::Size win = engine::Director::getInstance()->getWinSize();
            sprite->setPosition(engine::Vec2(win.width / 2, win.height / 2));
            if (g_pObjBoard) g_pObjBoard->addChild(sprite, 3106, 3106);
        }
    }
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// choices the server waits for

void cMapBase::RECV_SC_FORCE_LANDMARK_BUILD_CHOICE(const char* body, int length) {
    // The player number is the second word, at byte 4, which is why 8 bytes are required. The same
    // holds for the special region choice below.
    if (!longEnough(8150, length, 8) || !g_pObjBoard) return;
    const int player = at<int32_t>(body, 4);
    const int slot = helper()->GetPNum_ByServPN(player);
    // All devices get the message, but just the one that controls the player goes on to mark
    // squares; the others show alarm 57 over the player's piece and stop.
    if (!helper()->IsEnableControlByServerPnum(player)) return alarmOn(this, slot, 57, 0);
    markSquares(this, [&](int, CObjectBlock* square) {
        const stSTRUCT_INFO& info = square->getStructInfo();
        const bool city = square->getRgnType() == PosType_State;
        const bool mine = info.bOwnerFlag != 0 && info.OwnerServPNum == player;
        // A square is offered when it is a city, is owned by this very player and has no landmark
        // yet. The other squares are set back to no state.
        return city && mine && !CObjectBlock::IsStructBuild(info, PROPERTY_LANDMARK) ? kStateLandmarkBuild : kStateNone;
    });
    g_pObjBoard->BOARD_POP_FORCE_LANDMARK_CHOICE(0, this);
}

void cMapBase::RECV_SC_MOVE_SPECIAL_RGN_CHOICE(const char* body, int length) {
    if (!longEnough(8173, length, 8) || !g_pObjBoard) return;
    const int player = at<int32_t>(body, 4);
    const int slot = helper()->GetPNum_ByServPN(player);
    const int kind = mapKind();
    // The branches go from the most specific audience down: the controlling device gets the
    // selection, the others a notice that depends on the map kind, and on the remaining kinds a
    // bubble on the piece. The order matters because the controller must be caught before the map
    // kinds.
    if (helper()->IsEnableControlByServerPnum(player)) {
        markSquares(this, [](int, CObjectBlock* square) { return square->IsSpecialRgn() ? kStateSpecialRgn : kStateNone; });
        g_pObjBoard->BOARD_POP_MOVE_SPECIALRGN_CHOICE(0, this);
        if (kind == kTowerMap) g_pObjBoard->BOARD_POP_SELECT_TOWER_NOTICE(0, this);
    } else if (kind == kTowerMap) {
        alarmOn(this, slot, 48, 0);
    } else if (kind == 12 || kind == 13 || kind == 15) {
        CStateMachine* scene = sceneNode();
        if (CCZqSpriteACT* popup = CCZqSpriteACT::spriteMultiSceneWithFile("spr/pop_notice.zqspr",
                                                                           "Pop_Move_SpecialRgn_Choice")) {
            popup->playAnimationVisible();
            if (scene) scene->addChildWithZorderTag(popup, kFrontChoicePopups, kSpecialRgnPopupTag);
        }
    } else if (CObjectPlayer* piece = pieceOf(slot)) {
        piece->PLAYER_ALARM_MOVE_SPECIALRGN_CHOICE(0, this);
    }
    // Reached by all the branches above, so the timer stops on the devices that merely watch as
    // well.
    g_pObjBoard->BOARD_STOP_TIMER(0, this);
}

void cMapBase::RECV_SC_SHADOW_FORCE_MOVE_CHOICE(const char* body, int length) {
    if (!longEnough(8175, length, 20) || !g_pObjBoard) return;
    const int player = at<int32_t>(body, 0);
    const int slot = helper()->GetPNum_ByServPN(player);
    if (!helper()->IsEnableControlByServerPnum(player)) {
        // The alarm is requested before the bubble is looked up, since the following lines put the
        // player's nickname into that bubble. If no bubble, text control or player record is
        // found, the text is left as it is.
        alarmOn(this, slot, 69, 0);
        const cPlayer* record = helper()->GetPlayerInfo(slot);
        engine::Node* bubble =
            g_pAlarmBoard ? g_pAlarmBoard->ALARM_GET(CAlarmBoard::kKindPiece, CAlarmBoard::GetTagConvertPNum(slot)) : nullptr;
        auto* popup = dynamic_cast<CCZqResizablePopup*>(bubble);
        if (CCZqFont* body = popup && record ? popup->getBodyTextControl() : nullptr) {
            std::string text = body->getText().c_str();
            const std::string key = "##username##";
            const std::string name = record->GetUserInfo()->NickName;
            // The search goes on after the inserted name, which may itself hold the key.
            for (size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + name.size()))
                text.replace(at, key.size(), name);
            body->setText(text.c_str());
        }
        return;
    }
    // Starts all false, so a square is offered only if one of the four entries names it; a square
    // named twice is simply set twice. An entry of -1 is passed over without a log line.
    bool listed[kMaxSquares] = {};
    for (int k = 0; k < 4; ++k) {
        const int square = at<int32_t>(body, 4 + 4 * k);
        // A listed square outside the map is skipped rather than indexed.
        if (onMap(square)) listed[square] = true;
        else if (square != -1) engine::logError("cMapBase: shadow move offers square %d off the map; skipped", square);
    }
    markSquares(this, [&](int i, CObjectBlock*) { return listed[i] ? kStateShadowMove : kStateNone; });
    g_pObjBoard->BOARD_POP_SHADOW_FORCEMOVE_CHOICE(0, this);
    g_pObjBoard->BOARD_DEFAULT_FOCUS(0, this);
}

void cMapBase::RECV_SC_REMOTE_TAKE_OVER_CHOICE(const char* body, int length) {
    if (!longEnough(8177, length, 4) || !g_pObjBoard) return;
    const int player = at<int32_t>(body, 0);
    const int slot = helper()->GetPNum_ByServPN(player);
    if (!helper()->IsEnableControlByServerPnum(player)) return alarmOn(this, slot, 71, 0);
    CObjectPlayer* piece = pieceOf(slot);
    // With no piece, from is -1 and the test below fails for each square, so nothing is offered
    // instead of a line being worked out from a square that does not exist.
    const int from = piece ? piece->getCurBlockNum() : -1;
    markSquares(this, [&](int i, CObjectBlock* square) {
        const stSTRUCT_INFO& info = square->getStructInfo();
        const bool enemy = info.bOwnerFlag != 0 && helper()->checkEnemyBySvrPnum(info.OwnerServPNum, player);
        // A square must pass all of these: same side as the piece, owned by an enemy of the
        // player, no landmark, and a city.
        const bool ok = from >= 0 && onPieceLine(i, from) && enemy &&
                        !CObjectBlock::IsStructBuild(info, PROPERTY_LANDMARK) && square->getRgnType() == PosType_State;
        return ok ? kStateRemoteTakeOver : kStateNone;
    });
    g_pObjBoard->BOARD_POP_REMOTE_TAKE_OVER_CHOICE(0, this, 0);
    g_pObjBoard->BOARD_DEFAULT_FOCUS(0, this);
}

void cMapBase::RECV_SC_LINE_WANT_MOVE(const char* body, int length) {
    if (!longEnough(8159, length, 8) || !g_pObjBoard) return;
    const int player = at<int32_t>(body, 0);
    const bool flag = at<int32_t>(body, 4) != 0;
    const int slot = helper()->GetPNum_ByServPN(player);
    // Done before the control test, so the old arrival mark goes away on the watching devices too.
    hideArrivalMark(this, slot);
    if (helper()->GetMyControlPlayerServerPnumByNowTurn() != player) return alarmOn(this, slot, 62, 0);
    // Choice windows that are still open are taken down before the new choice is put up.
    if (CStateMachine* scene = sceneNode()) scene->removeChildByFrontBitTag(kFrontChoicePopups);
    CObjectPlayer* piece = pieceOf(slot);
    const int from = piece ? piece->getCurBlockNum() : -1;
    const int perSide = blocksPerSide();
    markSquares(this, [&](int i, CObjectBlock* square) {
        const int type = square->getRgnType();
        // The piece's own square is left out, and i % perSide != 0 leaves out the corners: with 8
        // squares to a side those are 0, 8, 16 and 24. Types 8 and 3 and disabled squares are
        // refused too.
        const bool ok = from >= 0 && i != from && onPieceLine(i, from) && perSide > 0 && i % perSide != 0 &&
                        type != 8 && type != 3 && square->getStructInfo().bDisable == 0;
        return ok ? kStateLineMove : kStateNone;
    });
    g_pObjBoard->BOARD_POP_LINE_WANT_MOVE(0, this, flag);
}

void cMapBase::RECV_SC_SPECIAL_MOVE_BLOCK_CHOICE(const char* body, int length) {
    if (!longEnough(20024, length, 4) || !g_pObjBoard) return;
    // Tested before anything is read, so a device that is watching a match gets neither the
    // selection nor the alarm.
    if (cGlobal::sharedClass()->getWatchingObserveGame()) return;
    const int player = at<int32_t>(body, 0);
    const int slot = helper()->GetPNum_ByServPN(player);
    if (!helper()->IsEnableControlByServerPnum(player)) return alarmOn(this, slot, 58, 0);
    CObjectPlayer* piece = pieceOf(slot);
    const int from = piece ? piece->getCurBlockNum() : -1;
    markSquares(this, [&](int i, CObjectBlock* square) {
        const stRgnInfo* region = regionOf(i);
        // A square with no region record counts as 0 and so fails the test for 2 or 3 below. The
        // piece may stay on no square it already occupies, hence i != from.
        const int move = region ? region->cReserved : 0;
        const bool ok = square->getStructInfo().bDisable == 0 && i != from && (move == 2 || move == 3);
        return ok ? kStateSpecialMove : kStateNone;
    });
    g_pObjBoard->BOARD_POP_SELECT_SPECIAL_MOVE_BLOCK(0, this);
}

void cMapBase::RECV_SC_BLACKHOLE_CHOOSE(const char* body, int length) {
    if (!longEnough(4722, length, 12 + kSkillBytes) || !g_pObjBoard) return;
    const int player = at<int32_t>(body, 0), kind = at<int32_t>(body, 4), chosen = at<int32_t>(body, 8);
    const ACTIVE_SKILL_INFO skill = at<ACTIVE_SKILL_INFO>(body, 12);
    const int slot = helper()->GetPNum_ByServPN(player);
    // The banner and the slime board's item state come before the control test, so all devices
    // show them; the selection after it is for the controlling device alone.
    if (skillPresent(skill)) banner(0, this, slot, skill);
    if (kind == 2 && mapKind() == kSlimeMap)
        if (auto* slime = dynamic_cast<CSlimeBoard*>(g_pObjBoard)) slime->setItemState(4);
    if (!helper()->IsEnableControlByServerPnum(player)) return;
    markSquares(this, [&](int i, CObjectBlock*) { return i == chosen ? kStateNone : kStateBlackHoleOther; });
    g_pObjBoard->BOARD_SELECT_BLACKHOLE_NOTICE(0, this);
    playSound(kSoundBlackHole);
    g_pObjBoard->BOARD_DEFAULT_FOCUS(0, this);
}

void cMapBase::RECV_SC_TRAVEL_MYLAND_MOVE_CHOICE(const char* body, int length) {
    if (!longEnough(18000, length, 4) || !g_pObjBoard) return;
    const int player = at<int32_t>(body, 0);
    if (!helper()->IsEnableControlByServerPnum(player)) return alarmOn(this, helper()->GetPNum_ByServPN(player), 73, 0);
    // The choice waits for the messages with ids 178 to 181 still pending in the messenger, and
    // their delays are added up rather than compared. With 300 ms and 500 ms pending and nothing
    // for the other two, it opens after 800 ms.
    int delay = 0;
    for (int id = 178; id <= 181; ++id) {
        const int pending = CMessenger::sharedClass()->GetMessageDelay(id);
        if (pending > 0) delay += pending;
    }
    g_pObjBoard->BOARD_TRAVEL_MYLAND_MOVE_CHOICE(delay, this, player);
}

void cMapBase::RECV_SC_DICE_RANGE_MOVE(const char* body, int length) {
    if (!longEnough(18002, length, 16) || !g_pObjBoard) return;
    const int player = at<int32_t>(body, 0), a = at<int32_t>(body, 4), b = at<int32_t>(body, 8);
    const bool flag = at<int32_t>(body, 12) != 0;
    const int slot = helper()->GetPNum_ByServPN(player);
    if (!helper()->IsEnableControlByServerPnum(player)) return alarmOn(this, slot, 79, 0);
    g_pObjBoard->BOARD_ARRIVAL_MARK(0, this, -1, 0, slot, nullptr);
    g_pObjBoard->BOARD_DICE_RANGE_WANT_MOVE(0, this, a, b, flag, player);
}

void cMapBase::RECV_SC_STRATEGIC_WITHDRAWAL(const char* body, int length) {
    if (!longEnough(18003, length, 4) || !g_pObjBoard) return;
    const int player = at<int32_t>(body, 0);
    if (!helper()->IsEnableControlByServerPnum(player)) return alarmOn(this, helper()->GetPNum_ByServPN(player), 80, 0);
    g_pObjBoard->BOARD_STRATEGIC_WITHDRAWAL(0, this, player);
}

void cMapBase::RECV_SC_COST_YES_OR_NO_CHOICE(const char* body, int length) {
    if (!longEnough(20038, length, 20) || !g_pObjBoard) return;
    const int player = at<int32_t>(body, 0), square = at<int32_t>(body, 4), kind = at<int32_t>(body, 8);
    const int64_t cost = at<int64_t>(body, 12);
    const int slot = helper()->GetPNum_ByServPN(player);
    if (kind == 179) {
        // The question waits until the running block effect has played out: its length times the
        // part still to go. A 2-second sprite at a progress of 0.25 gives 1000 * 2 * 0.75 = 1500
        // ms. With no such sprite the delay stays 0.
        int remaining = 0;
        if (engine::Node* top = g_pObjBoard->getChildByTag(CObjectBoard::m_blockEffectTopZorder | 0x159a))
            if (auto* sprite = dynamic_cast<CCZqSpriteACT*>(top))
                remaining = static_cast<int>(1000.0f * sprite->aniGetLength() * (1.0f - sprite->aniGetProgressRatio()));
        g_pObjBoard->BOARD_POP_STRUCT_ASK(remaining, this, square, player, 0, 179);
        return;
    }
    const cPlayer* record = helper()->GetPlayerInfo(slot);
    // A player without a record is shown with 0 cash; the question itself still opens.
    const long long cash = record ? record->GetPlayMoney() : 0;
    g_pObjBoard->BOARD_POP_COST_YES_OR_NO_CHOICE(0, this, cash, slot, square, kind, cost);
}

void cMapBase::RECV_SC_USE_DICE_FUNC(const char* body, int length) {
    if (!longEnough(4711, length, 17) || !g_pObjBoard) return;
    const int player = at<int32_t>(body, 0), function = at<int32_t>(body, 4);
    const uint8_t flag = at<uint8_t>(body, 8);
    // The value follows a single flag byte, so it starts at the odd offset 9 and ends at 17, the
    // length required above.
    const int64_t value = at<int64_t>(body, 9);
    // The player's record is updated before the board is told, so the new dice function is in
    // place when the board handles it.
    if (cPlayer* record = helper()->GetPlayerInfo(helper()->GetPNum_ByServPN(player))) record->SetDiceFunc(value, flag);
    g_pObjBoard->BOARD_USE_DICE_FUNC(0, this, function, player);
}

// ---------------------------------------------------------------------------------------------
// extra and puppet throws

void cMapBase::RECV_SC_JUST_ONE_THROW_DICE(const char* body, int length) {
    if (!longEnough(8155, length, 12) || !g_pObjBoard) return;
    const int player = at<int32_t>(body, 0), skillType = at<int32_t>(body, 8);
    const int slot = helper()->GetPNum_ByServPN(player);
    // Runs on all devices, ahead of the control test, so they agree on which piece is active
    // whoever throws.
    activateOnly(this, player);
    if (helper()->IsEnableControlByServerPnum(player)) {
        CObjectPlayer* piece = pieceOf(slot);
        if (piece && arrivalPreviewOn()) {
            const cPlayer* record = helper()->GetPlayerInfo(slot);
            // The preview starts from the piece's present square and takes over the player's
            // reverse and double movement, the same two settings the finished throw uses for its
            // destination.
            g_pObjBoard->BOARD_ARRIVAL_POSISTION(0, this, true, piece->getCurBlockNum(),
                                                 record && record->GetMoveReverse(), record && record->GetMoveTwice(),
                                                 static_cast<SKILL_TYPE>(skillType));
        }
        // Set before the button is shown, so the mode is already right for a press. The device
        // that does not control the player keeps its mode and has the button hidden.
        m_nDiceButtonMode = 2;
        g_pObjBoard->BOARD_VISIBLE_DICE_BTN(0, this, player);
        g_pObjBoard->BOARD_DEFAULT_FOCUS(0, this);
        playSound(kSoundMyTurn);
    } else {
        g_pObjBoard->BOARD_INVISIBLE_DICE_BTN(0, this);
    }
    if (skillType == kSkillJustOneAlarm) alarmOn(this, slot, 91, kAlarmMs);
}

void cMapBase::RECV_SC_DONE_THROW_JUST_ONE_DICE(const char* body, int length) {
    if (!longEnough(8158, length, 20 + kSkillBytes) || !g_pObjBoard) return;
    const int player = at<int32_t>(body, 0);
    const int dice[3] = {at<int32_t>(body, 4), at<int32_t>(body, 8), at<int32_t>(body, 12)};
    const bool isDouble = at<int32_t>(body, 16) != 0;
    const ACTIVE_SKILL_INFO skill = at<ACTIVE_SKILL_INFO>(body, 20);
    const int slot = helper()->GetPNum_ByServPN(player);
    throwStart(this, slot);
    g_pObjBoard->BOARD_STOP_TIMER(0, this);
    g_pObjBoard->BOARD_INVISIBLE_DICE_BTN(0, this);
    // Dice of 0 or less add nothing. For 3, 4 and -1 the total is 7, or 14 when the player moves
    // twice as far. The third die counts here, although just the first two are passed to the
    // board's throw.
    int total = 0;
    for (int die : dice)
        if (die > 0) total += die;
    const cPlayer* record = helper()->GetPlayerInfo(slot);
    if (record && record->GetMoveTwice()) total *= 2;
    CObjectPlayer* piece = pieceOf(slot);
    // Without a piece there is no starting square, and -1 stands for no destination.
    const int destination =
        piece ? CalcThrowDiceDestBlock(piece->getCurBlockNum(), total, record && record->GetMoveReverse()) : -1;
    m_nDiceButtonMode = 2;
    g_pObjBoard->BOARD_DICE_THROW(0, this, dice[0], dice[1], slot, isDouble);
    // The mark waits 1500 ms while the dice are thrown at once.
    g_pObjBoard->BOARD_ARRIVAL_MARK(kArrivalMarkMs, this, destination, 1, slot, nullptr);
    if (piece) piece->PLAYER_DELETE_ALARM(0, this);
    banner(0, this, slot, skill);
}

void cMapBase::RECV_SC_MARIONETTE_START(const char* body, int length) {
    if (!longEnough(8132, length, 8) || !g_pObjBoard) return;
    const int thrower = at<int32_t>(body, 0), puppet = at<int32_t>(body, 4);
    // Earlier alarms are removed from all pieces before the thrower is made active.
    for (int i = 0; i < cInGameHelper::kSlots; ++i)
        if (CObjectPlayer* piece = pieceOf(i)) piece->PLAYER_DELETE_ALARM(0, this);
    activateOnly(this, thrower);
    // Stays 0 when the intro sprite cannot be loaded, so the button, preview and puppet effect
    // below start at once instead of waiting for an intro that does not play.
    int d = 0;
    if (CCZqSpriteACT* intro = CCZqSpriteACT::spriteMultiSceneWithFile(kLuckySpr, "zombie_dice")) {
        const float length = intro->aniGetLength();
        // The wait is the intro's length plus half a second, in whole milliseconds: a 1.5-second
        // intro gives 2000. The fade-out below runs for the same time, so the sprite is gone when
        // the throw opens.
        d = static_cast<int>(std::lround(1000.0 * (length + 0.5)));
        intro->playAnimationVisible(true, false);
        intro->runAction(engine::FadeOut::create(length + 0.5f));
        addChild(intro);
    }
    for (int i = 0; i < cInGameHelper::kSlots; ++i)
        if (CObjectPlayer* piece = pieceOf(i)) piece->setMarionette(true);
    const int puppetSlot = helper()->GetPNum_ByServPN(puppet);
    CObjectPlayer* puppetPiece = pieceOf(puppetSlot);
    if (helper()->IsEnableControlByServerPnum(thrower)) {
        g_pObjBoard->BOARD_VISIBLE_DICE_BTN(d, this, thrower);
        // The button belongs to the thrower, but the preview starts from the puppet's square,
        // because the puppet is the piece that will move.
        if (arrivalPreviewOn() && puppetPiece)
            g_pObjBoard->BOARD_ARRIVAL_POSISTION(d, this, true, puppetPiece->getCurBlockNum(), false, false,
                                                 static_cast<SKILL_TYPE>(0));
    } else {
        g_pObjBoard->BOARD_INVISIBLE_DICE_BTN(d, this);
    }
    if (puppetPiece) puppetPiece->PLAYER_MAIONETTE_EFFECT_START(d, this);
}

void cMapBase::RECV_SC_DONE_THROW_MARIONETTE_DICE(const char* body, int length) {
    if (!longEnough(8133, length, 24 + kSkillBytes) || !g_pObjBoard) return;
    const int thrower = at<int32_t>(body, 0);
    const int dice[3] = {at<int32_t>(body, 4), at<int32_t>(body, 8), at<int32_t>(body, 12)};
    const bool isDouble = at<int32_t>(body, 16) != 0;
    const int puppet = at<int32_t>(body, 20);
    const ACTIVE_SKILL_INFO skill = at<ACTIVE_SKILL_INFO>(body, 24);
    const int throwerSlot = helper()->GetPNum_ByServPN(thrower);
    const int puppetSlot = helper()->GetPNum_ByServPN(puppet);
    throwStart(this, throwerSlot);
    g_pObjBoard->BOARD_STOP_TIMER(0, this);
    g_pObjBoard->BOARD_INVISIBLE_DICE_BTN(0, this);
    banner(0, this, throwerSlot, skill);
    // The dice come from the wire: the sum and the square are worked out in 64 bits, so that no
    // value of them overflows before the board's count folds it.
    const int64_t total = int64_t{dice[0]} + dice[1] + dice[2];
    // Stays -1 when the puppet has no piece to start from.
    int destination = -1;
    if (CObjectPlayer* piece = pieceOf(puppetSlot)) {
        const int s = piece->getCurBlockNum();
        const CObjectBlock* square = squareOf(s);
        const int jump = square ? square->getStructInfo().iGateBlock : 0;
        const int count = squareCount();
        // A gate square moves the start: the first step lands on the gate's target, so one is
        // taken off the total. With a target of 20 and a total of 7 the piece reaches 26. Without
        // a gate it is the plain sum.
        const int64_t reached = jump != 0 ? int64_t{jump} + total - 1 : int64_t{s} + total;
        // Folds the sum onto the board in both directions. On 32 squares, 30 + 7 = 37 becomes 5; 2
        // - 5 = -3 leaves a remainder of -3, and adding 32 gives 29. If the map has no squares,
        // the sum is clamped to the int range so the cast stays defined.
        destination = count > 0 ? static_cast<int>(((reached % count) + count) % count)
                                : static_cast<int>(std::clamp<int64_t>(reached, INT32_MIN, INT32_MAX));
    }
    const bool delayed = g_pObjBoard->getDelayedThrow();
    // If the board asks for a delayed throw, both the dice and the mark move back by the same 2000
    // ms, so the mark still follows the dice by 1500 ms.
    g_pObjBoard->BOARD_DICE_THROW(delayed ? kDelayedThrowMs : 0, this, dice[0], dice[1], throwerSlot, isDouble);
    g_pObjBoard->BOARD_ARRIVAL_MARK(delayed ? kArrivalMarkDelayedMs : kArrivalMarkMs, this, destination, 1, puppetSlot,
                                    nullptr);
}

// ---------------------------------------------------------------------------------------------
// skill activations

void cMapBase::RECV_SC_SKILL_ACTIVE(const char* body, int length) {
    if (!longEnough(8033, length, 52) || !g_pObjBoard) return;
    const int owner = at<int32_t>(body, 0), target = at<int32_t>(body, 4), square = at<int32_t>(body, 8);
    // The skill record fills bytes 12 to 43, and the float with the seconds follows it at 44.
    const ACTIVE_SKILL_INFO skill = at<ACTIVE_SKILL_INFO>(body, 12);
    const int subId = skill.child_skill;  // byte 40: the record's eighth word
    const float seconds = boundedSkillSeconds(at<float>(body, 44));
    const int value = at<int32_t>(body, 48);
    const int ownerSlot = slotInPlay(owner);
    // The owner must be in play, or the whole message is dropped. The target is optional: its slot
    // comes from a plain lookup, and the cases that use its piece test it first.
    if (ownerSlot < 0) return;
    const int targetSlot = helper()->GetPNum_ByServPN(target);
    CObjectPlayer* ownerPiece = pieceOf(ownerSlot);
    CObjectPlayer* targetPiece = pieceOf(targetSlot);
    // Both delays come from the one float: D keeps its fraction, W drops it.
    const int D = static_cast<int>(1000.0f * seconds);
    // With 2.75 seconds D is 2750 and W is 2000. The cases below are split between the two, so
    // swapping one for the other shifts an effect by up to a second.
    const int W = 1000 * static_cast<int>(seconds);
    const int type = skill.iSkillType;

    // The holding skills (and the taxi's, 187) stay with the target's piece without a banner;
    // 161, 172 and 175 show theirs when their trigger fires.
    const bool kept = isOneOf(type, {114, 709, 186, 187});
    if (kept && targetPiece) targetPiece->setKeptSkill(skill);
    if (!kept && !isOneOf(type, {161, 172, 175}) && skill.iSkillUID >= 1) {
        int argument = 1;
        // The banner argument is 2 for types 177 to 181 and 747, follows the sub id for 185, and
        // is 1 for the rest.
        if ((type >= 177 && type <= 181) || type == 747) argument = 2;
        else if (type == 185) argument = subId == 1101 ? 1 : subId == 1102 ? 2 : subId == 1103 ? 3 : 1;
        banner(W, this, ownerSlot, skill, argument);
    }
    // Comes after the banner and the kept skill, so a type outside 1 to 2000 may still show a
    // banner but starts no effect.
    if (type < 1 || type > 2000) return;

    switch (type) {
    case 58:
    case 62: ownerPiece->setMovingSkillEff(static_cast<SKILL_TYPE>(type)); break;
    case 133: ownerPiece->setMoveStartSkillEff(static_cast<SKILL_TYPE>(type)); break;
    case 61:
    case 168: ownerPiece->PLAYER_ALARM(D, this, 47, kAlarmMs); break;
    case 159: ownerPiece->PLAYER_EFFECT_SKILL_ITEM(W, this, 159, -1); break;
    case 87:
        // Hung on the target's piece and bound to the square where the owner stands now, so a
        // later move by the owner does not shift it. Case 97 takes its square from the message
        // instead, and has the owner as first player.
        if (targetPiece) addTrigger(targetPiece, 87, targetSlot, ownerPiece->getCurBlockNum(), ownerSlot, nullptr);
        break;
    case 97:
        if (targetPiece) addTrigger(targetPiece, 97, ownerSlot, square, -1, nullptr);
        break;
    case 110: ownerPiece->PLAYER_ADD_JACKKNIFE_EX_EX_EFFECT(0, this); break;
    case 114:
    case 709:
    case 186:
        // The second argument is true when the owner sits in a slot other than 0. The skill itself
        // was stored on the target's piece further up.
        if (targetPiece) targetPiece->setStopSkill(true, ownerSlot != 0);
        break;
    case 142: ownerPiece->PLAYER_ALARM(W, this, 78, kAlarmMs); break;
    case 147:
        // A square off the map becomes a null block before the lookup, so the alarm is simply not
        // raised.
        if (CObjectBlock* block = onMap(square) ? squareOf(square) : nullptr) block->BLOCK_ALARM(W, this, 82, kAlarmMs);
        break;
    case 149:
    case 165:
    case 188:
        if (targetPiece && helper()->CheckPlayer(targetSlot, false))
            targetPiece->PLAYER_EFFECT_TOLL_ADD_MULTI(W, this, value);
        break;
    case 158: ownerPiece->PLAYER_ALARM(0, this, 85, kAlarmMs); break;
    case 161:
        // Bound to the world-tour square and given the skill record, since no banner was shown
        // above for this type. Without map data the square is -1.
        addTrigger(ownerPiece, 161, -1, worldTourSquare(), ownerSlot, &skill);
        ownerPiece->setTour(true);
        break;
    case 163:
        ownerPiece->PLAYER_ACTIVITY_SUCCESS(0, this);
        ownerPiece->PLAYER_EFFECT_SKILL_ITEM(0, this, 163, -1);
        break;
    case 167: ownerPiece->PLAYER_ALARM(0, this, 89, kAlarmMs); break;
    case 172: {
        const int olympic = olympicSquare();
        // If no square holds the olympics, nothing is queued, and as type 172 is excluded from the
        // banner above, none appears.
        if (olympic >= 0) addTrigger(ownerPiece, 172, ownerSlot, olympic, -1, &skill);
        break;
    }
    case 175: addTrigger(ownerPiece, 175, ownerSlot, square, -1, &skill); break;
    case 177:
    case 181: ownerPiece->PLAYER_ALARM(0, this, 93, kAlarmMs); break;
    case 178:
        // The old alarms are deleted first. Raising alarm 95 before this loop would let the loop
        // delete it again from the owner's piece.
        for (int i = 0; i < cInGameHelper::kSlots; ++i)
            if (helper()->CheckPlayer(i, true))
                if (CObjectPlayer* piece = pieceOf(i)) piece->PLAYER_DELETE_ALARM(0, this);
        ownerPiece->PLAYER_ALARM(0, this, 95, kAlarmMs);
        break;
    case 179: ownerPiece->PLAYER_ALARM(0, this, 3, kAlarmMs); break;
    case 182: ownerPiece->PLAYER_EFFECT_LUCKY_ITEM_GAMBLERS_HIDDEN_TICKET(W, this, skill.iSkillUID, targetSlot); break;
    case 185: {
        const cPlayer* record = helper()->GetPlayerInfo(ownerSlot);
        playChangeEffects(skill.iSkillUID, cUtil::GetCharType(const_cast<cPlayer*>(record)), subId, ownerPiece);
        break;
    }
    default:
        // The types that just play their item effect share one call, with the delay that keeps its
        // fraction. A type not listed here or above does nothing in this switch.
        if (isOneOf(type, {70, 71, 74, 76, 79, 88, 99, 136, 139, 162, 164, 176, 184, 731}))
            ownerPiece->PLAYER_EFFECT_SKILL_ITEM(D, this, type, -1);
        break;
    }
}

void cMapBase::RECV_SC_SKILL_ITEM_EFFECT(const char* body, int length) {
    if (!longEnough(8032, length, 65) || !g_pObjBoard) return;
    // The fields read here begin at byte 17; what comes before is not used. The skill record
    // covers 25 to 56, so b is at 57 and magnet at 61, ending at the required 65.
    const int player = at<int32_t>(body, 17), a = at<int32_t>(body, 21);
    const ACTIVE_SKILL_INFO skill = at<ACTIVE_SKILL_INFO>(body, 25);
    const int b = at<int32_t>(body, 57), magnet = at<int32_t>(body, 61);
    const int slot = slotInPlay(player);
    if (slot < 0) return;
    CObjectPlayer* piece = pieceOf(slot);
    // Both values are stored on the piece before the effect starts, so the effect can find them
    // there.
    piece->setSkillItemValues(a, b);
    piece->PLAYER_EFFECT_SKILL_ITEM(0, this, skill.iSkillType, -1);
    // Types 115 and 119 play their effect without a banner.
    if (skill.iSkillType != 115 && skill.iSkillType != 119) banner(0, this, slot, skill);
    if (magnet == 1) PROCESS_MAGNET_FOR_MAP_FUNCTION(a, b, 1, false, 0);
}

void cMapBase::RECV_SC_SKILL_DICE_SPEED(const char* body, int length) {
    if (!longEnough(8131, length, 4 + kSkillBytes) || !g_pObjBoard) return;
    const int player = at<int32_t>(body, 0);
    const ACTIVE_SKILL_INFO skill = at<ACTIVE_SKILL_INFO>(body, 4);
    const int slot = helper()->GetPNum_ByServPN(player);
    if (skillPresent(skill)) {
        banner(0, this, slot, skill);
        if (CObjectPlayer* piece = pieceOf(slot)) piece->PLAYER_ACTIVITY_SUCCESS(0, this);
    }
    const int mine = helper()->GetMyControlPlayerServerPnumByNowTurn();
    // The players' values follow the skill record: server number n at 36 + 4n.
    const int offset = 36 + 4 * mine;
    // Server number 2 has its value at 36 + 8 = 44 and so needs at least 48 bytes. The length test
    // at the top covers just the part before the values, hence this second one. A negative number
    // means no player here to read for, and the speed is left alone.
    if (mine < 0 || offset + 4 > length) return;
    const int v = at<int32_t>(body, offset);
    // 0 means no change, so the present speed and flag are kept.
    if (v == 0) return;
    if (CObjectBoard::DiceSpeedHolder* holder = g_pObjBoard->getDiceSpeedHolder()) {
        const float normal = g_pObjBoard->getDefaultDiceSpeed();
        // 1 restores the default speed, and other values multiply it: 3 gives three times the
        // default. The result is worked out from the default and not from the current speed, so
        // repeated messages do not add up.
        holder->speed = v == 1 ? normal : static_cast<float>(v) * normal;
        g_pObjBoard->setDiceSpeedUp(v != 1);
    } else {
        g_pObjBoard->setDiceSpeedUp(false);
    }
}

// ---------------------------------------------------------------------------------------------
// stun bubbles and black holes

void cMapBase::RECV_SC_STUN_BUBBLE_STATE(const char* body, int length) {
    if (!longEnough(8160, length, 16)) return;
    const int player = at<int32_t>(body, 0), kind = at<int32_t>(body, 4), square = at<int32_t>(body, 8);
    const int flag = at<int32_t>(body, 12);
    const int slot = slotInPlay(player);
    if (slot < 0) return;
    // Whatever kind follows, the arrival mark on the piece's present square is hidden first.
    hideArrivalMark(this, slot);
    CObjectPlayer* piece = pieceOf(slot);
    if (kind == 3 && flag == 0) {
        // If the bubble is on another square, the piece just remembers the trap there. If the
        // piece already stands on that square, the bubble closes around it at once and the
        // square's trap effect is updated with 0.
        if (square != piece->getCurBlockNum()) {
            piece->setStunTrap(square);
        } else {
            piece->PLAYER_ADD_STUN_BUBBLE_EFFECT(0, this, square);
            if (CObjectBlock* block = squareOf(square)) block->BLOCK_EFFECT_STUNBUBBLE_TRAP(0, this, 0);
        }
    } else if (kind == 6 && flag == 0) {
        CStateMachine* scene = sceneNode();
        // While a mini game is on the scene, the end of the bubble is put off by 5500 ms. The
        // stored trap is cleared right away in either case.
        const bool miniGame = scene && scene->getChildByFrontBitTag(kFrontMiniGame);
        piece->PLAYER_END_STUN_BUBBLE_EFFECT(miniGame ? 5500 : 0, this);
        piece->clearStunTrap();
    }
}

void cMapBase::RECV_SC_STUN_BUBBLE_TRAP(const char* body, int length) {
    if (!longEnough(18001, length, 12)) return;
    // The value is the third word, at byte 8; the word between the two is not read.
    const int square = at<int32_t>(body, 0), value = at<int32_t>(body, 8);
    if (!onMap(square)) return;
    if (CObjectBlock* block = squareOf(square)) block->BLOCK_EFFECT_STUNBUBBLE_TRAP(0, this, value);
}

void cMapBase::RECV_SC_BLACKHOLE_SET(const char* body, int length) {
    if (!longEnough(4723, length, 8) || !g_pObjBoard) return;
    const int white = at<int32_t>(body, 0), black = at<int32_t>(body, 4);
    // Both squares are checked before anything is cleared, so a message with a square off the map
    // leaves the present holes and their effects as they were.
    if (!onMap(white) || !onMap(black)) {
        engine::logError("cMapBase: black hole on squares %d and %d off the map; skipped", white, black);
        return;
    }
    g_pObjBoard->BOARD_CLEAR_BLACKHOLE_EFFECT(0, this);
    // Equal squares mean that the holes are to go: all values are set to 0, and no end effects or
    // new holes follow.
    if (white == black) {
        for (int i = 0; i < squareCount(); ++i)
            if (CObjectBlock* block = squareOf(i)) {
                block->SetBlackHoleValue(0);
                block->SetSandHellValue(0);
            }
    } else {
        for (int i = 0; i < squareCount(); ++i) {
            CObjectBlock* block = squareOf(i);
            if (!block) continue;
            // The old value is read before it is reset, because it decides which end effect plays:
            // 1 is a black hole, 2 a white one. Resetting first would lose that.
            const int was = block->GetBlackHoleValue();
            if (was == 1) g_pObjBoard->BOARD_END_BLACKHOLE_EFFECT(0, this, i);
            else if (was == 2) g_pObjBoard->BOARD_END_WHITEHOLE_EFFECT(0, this, i);
            block->SetBlackHoleValue(0);
            block->SetSandHellValue(0);
        }
        // Set after the loop, which zeroes all squares. If a new hole lies on a square that had
        // one, the old one is ended first and the new value then stays.
        if (CObjectBlock* block = squareOf(black)) block->SetBlackHoleValue(1);
        if (CObjectBlock* block = squareOf(white)) block->SetBlackHoleValue(2);
        g_pObjBoard->BOARD_START_BLACKHOLE_EFFECT(0, this, black);
        g_pObjBoard->BOARD_START_WHITEHOLE_EFFECT(0, this, white);
    }
    // Stands after both branches, so the slime board drops its item effect whether holes were set
    // or removed.
    if (mapKind() == kSlimeMap)
        if (auto* slime = dynamic_cast<CSlimeBoard*>(g_pObjBoard)) slime->deleteUseItemEffect(4);
}
