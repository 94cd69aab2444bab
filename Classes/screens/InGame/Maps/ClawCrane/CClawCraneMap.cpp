/*
 * Turns server messages about a crane pull into timed steps on the board and sends the local
 * player's answers back. A pull goes from the choice of a doll to the choice of a square and a
 * last effect, with m_pullingPlayer, m_chosenGoods, m_targetSquare and m_pullOutResult carrying it
 * from one message to the next. OnReceive checks the body size before receiveCrane reads fixed
 * layouts and hands them to the PROCESS methods. Requests with a delay are posted to this map as
 * telegrams and run again from OnMessage. The map also tracks one money bomb and turns device
 * shakes into disturb presses.
 */
#include "engine/ActionInstant.h"
#include "screens/InGame/MapProcess/MapFactory.h"
#include "CClawCraneMap.h"

#include <cmath>
#include <cstring>
#include <new>

#include "ui/CCZqSpriteACT.h"
#include "screens/InGame/CObjectBlock.h"
#include "screens/InGame/CObjectPlayer.h"
#include "screens/InGame/CSceneGame.h"
#include "screens/InGame/MapProcess/SkillMessageSupport.h"
#include "CClawCraneMapBlock.h"
#include "CClawCraneMapPlayer.h"
#include "ClawCraneTel.h"
#include "cClawCranBoard.h"
#include "cClawCraneMiniGame.h"
#include "CClawCraneMapResult.h"
#include "wire/CCommMsg.h"
#include "wire/NetProtocol.h"
#include "screens/InGame/CCZqPopupX.h"
#include "client/cNet.h"
#include "screens/Script/CScriptMgr.h"
#include "screens/Script/cScriptSystem.h"
#include "model/Account/GlobalRecords.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cPlayer.h"
#include "model/Data/CRgnInfo.h"
#include "model/Data/GlobalGameConstants.h"
#include "model/Data/ItemRecords.h"
#include "model/Data/RgnRecords.h"
#include "model/Data/RondelItemManager.h"
#include "model/Data/cDataFileManager.h"
#include "model/cSoundManager.h"
#include "engine/Event.h"
#include "zqrender/ZqModel.h"

using namespace skillmsg;

namespace {

// The two telegram ids that the product alert looks for in the queue before it times its own
// notices.
constexpr int kTelBoardPopNotice = 139;
constexpr int kTelPieceSkillItemEffect = 28;
constexpr int kNoticeZ = 0x4000;
constexpr int kClientOptionAccelerometer = 78;
constexpr int kTurnStatePlayTurnDoneEffect = 4;
constexpr const char* kNoticeFile = "spr/pop_notice.zqspr";

// Holds the replaceable clock behind tick(). The function-local static is built on first use and
// shared by every map object; while it is empty, tick() falls back to the application's tick.
std::function<int64_t()>& tickSource() {
    static std::function<int64_t()> source;
    return source;
}

// The payload of every telegram this map posts to itself. Field a carries a goods kind, a square,
// a server player number or a product type, depending on the id; b carries the "used" flag.
// OnMessage decodes all ids with this one struct, so a new telegram must use it too.
struct SendArgs {
    int32_t a = 0;
    int32_t b = 0;
};

// The body length in bytes that each handled id needs. A result of -1 means that receiveCrane has
// no use for the id, while 0 is a real size for a message without a body, so callers must test for
// a negative value and not for zero.
int bodySize(int id) {
    switch (id) {
    case clawcrane::SC_PULL_OUT_DOLL_CHOICE: return 92;
    case clawcrane::SC_PULL_OUT_DOLL_CHOICE_DONE: return 20;
    case clawcrane::SC_PULL_OUT_BUILD_POS_CHOICE:
    case clawcrane::SC_PULL_OUT_BUILD_POS_CHOICE_DONE: return 8;
    case clawcrane::SC_PULL_OUT_BUILD_POS_CHOICE_DONE_LAST_EFFECT: return 4;
    case clawcrane::SC_PULL_OUT_FAIL: return 12;
    case clawcrane::SC_MONEY_BOMB_INFO: return 28;
    case clawcrane::SC_SEND_BUFF_STATE: return 11;
    case clawcrane::SC_SEND_CRANE_END_JACKPOT: return 0;
    case clawcrane::SC_CRANE_ADD_PRODUCT_ALERT: return 24;
    case clawcrane::SC_SEND_GAME_INFO_CLANEMAP: return 108;
    case netid::SC_TURN_STATE: return 17;
    case netid::SC_BANKRUPTCY: return 93;
    case netid::SC_AUTOPLAY: return 5;
    case netid::SC_UPDATE_PLAYSTATE: return 8;
    default: return -1;
    }
}

// The square index wrapped once into 0 .. count-1.
int wrapSquare(int square, int count) {
    // With 32 squares, -1 becomes 31 and 33 becomes 1. One step is all it does, so an index more
    // than a full lap outside the board stays out of range.
    if (square < 0) return square + count;
    if (square >= count) return square - count;
    return square;
}

// A popup from the notice file that waits its main sprite's length, fades out over 0.25 s and
// closes itself; L (seconds) is its main sprite's length, 0 when it cannot be made.
float openFadingNotice(const char* scene, int zorder, int tag, bool pivot) {
    CStateMachine* stage = sceneNode();
    if (!stage) return 0;
    CCZqSpriteACT* popup = CCZqSpriteACT::spriteMultiSceneWithFile(kNoticeFile, scene);
    if (!popup) return 0;
    // The length is read once and serves both as the wait before the fade and as the result; the
    // 0.25 s of the fade is not part of it, so callers that need the full time add it themselves.
    const float length = popup->aniGetLength();
    (void)pivot;
    popup->setVolatilize(false);
    popup->aniSetPlayLoop(false);
    popup->playAnimation();
    popup->runAction(engine::Sequence::create(std::vector<engine::FiniteTimeAction*>{engine::DelayTime::create(length), engine::FadeTo::create(0.25f, 0), engine::RemoveSelf::create()}));
    // An older notice under the same z-order and tag is taken away first, so a second notice
    // replaces it instead of lying on top of it.
    stage->removeChildWithZorderTag(zorder, tag);
    stage->addChildWithZorderTag(popup, zorder, tag);
    return length;
}

}  // namespace

CClawCraneMap::CClawCraneMap() { m_bomb.init(); }
CClawCraneMap::~CClawCraneMap() = default;

CClawCraneMap* CClawCraneMap::node() { return mapfactory::initialised(new (std::nothrow) CClawCraneMap()); }

CClawCraneMap* CClawCraneMap::getMapProcess() { return mapProcessAs<CClawCraneMap>(); }
// The casts in these getters give null both for a missing object and for one of another map's
// class, so each caller has to test the result.
cClawCranBoard* CClawCraneMap::getMapBoard() { return dynamic_cast<cClawCranBoard*>(g_pObjBoard); }
CClawCraneMapPlayer* CClawCraneMap::getMapPlayer(int slot) {
    if (!helper()->CheckPlayer(slot, false)) return nullptr;
    return dynamic_cast<CClawCraneMapPlayer*>(pieceOf(slot));
}
CClawCraneMapBlock* CClawCraneMap::getMapBlock(int index) {
    // Because of this range test callers may pass -1 for "no square" and simply get null.
    if (index < 0 || index >= squareCount()) return nullptr;
    return dynamic_cast<CClawCraneMapBlock*>(squareOf(index));
}

void CClawCraneMap::setTickSource(std::function<int64_t()> source) { tickSource() = std::move(source); }
int64_t CClawCraneMap::tick() { return tickSource() ? tickSource()() : static_cast<int64_t>(zqAppTimeTick()); }

// The value depends on the number of players at the start and on the team flag of the room, so the
// same type can differ between rooms. Without tables or a room the answer is 0, which a caller
// can't tell from a stored 0.
int CClawCraneMap::craneOption(int type) {
    const CRgnInfo* tables = cGlobal::sharedClass()->getRgnInfo();
    const ROOMINFO* info = room();
    if (!tables || !info) return 0;
    return tables->GetCraneOption(type, info->startUserNum, info->cTeamFlag);
}

// The players controlled from this device: one normally, two in dual control mode. An entry can be
// null, and checkPossibleBuyDisturbCountItem tests for that.
std::vector<cPlayer*> CClawCraneMap::devicePlayers() {
    std::vector<cPlayer*> players{helper()->GetMyPlayerInfoInGame()};
    if (helper()->IsDualControlMode()) players.push_back(helper()->GetTeamDualB_PlayerInfo());
    return players;
}

// The buff state's first four bytes: pull-out disturb count, held count, purchases, take-over.
int CClawCraneMap::usedBlockingCount(const cPlayer* player) {
    // Takes bits 8 to 15, and availableBlocking takes bits 16 to 23. A state of 0x00020300 gives 3
    // here and 2 there. The unsigned cast keeps the sign bit out of the shift.
    return player ? static_cast<int>((static_cast<uint32_t>(player->GetBuffStateValue()) >> 8) & 0xFFu) : 0;
}
int CClawCraneMap::availableBlocking(const cPlayer* player) {
    return player ? static_cast<int>((static_cast<uint32_t>(player->GetBuffStateValue()) >> 16) & 0xFFu) : 0;
}

// ---- messages ----

void CClawCraneMap::OnReceive(int id, char* data, int length) {
    // The base class handles each message first; the crane's own reaction below then works on the
    // state the base has left.
    cMapBase::OnReceive(id, data, length);
    if (id == netid::SC_TURN_CHANGED) {
        // A new turn must not inherit the last pull, so the target, the press counters and a crane
        // still in motion are all reset.
        m_targetSquare = -1;
        resetDisturbPresses();
        return originCraneMode();
    }
    if (id == netid::SC_DO_TO_THROW_DICE) return originCraneMode();
    if (id == netid::SC_BETTING_MACAU || id == netid::SC_BETTING_MACAU_RESULT)
        return ReceiveBettingMiniGame(data, id, length);
    if (id == netid::SC_INVISIBLE_PROCESS_END) {
        if (g_pObjBoard && g_pObjBoard->getGameInfoPanel()) g_pObjBoard->getGameInfoPanel()->setVisible(true);
        return;
    }
    // A size of 0 passes this test on purpose, since the jackpot message has an empty body. After
    // takeBody has accepted the length, receiveCrane can read its fixed offsets without further
    // checks.
    const int need = bodySize(id);
    if (need < 0) return;
    const char* at = nullptr;
    if (!takeBody("CClawCraneMap", id, data, length, need, &at)) return;
    receiveCrane(at, id, need);
}

// Picks the reaction by id. Bodies are copied into structs with memcpy and not cast, because the
// buffer need not be aligned for them. Most branches tolerate a missing board, since messages can
// arrive while getMapBoard() gives null.
void CClawCraneMap::receiveCrane(const char* body, int id, int length) {
    (void)length;
    cClawCranBoard* board = getMapBoard();
    switch (id) {
    case netid::SC_TURN_STATE:
        if (board && at<int32_t>(body, 4) == kTurnStatePlayTurnDoneEffect) board->BOARD_MAP_HELP(3000, this);
        return;
    case netid::SC_BANKRUPTCY: {
        const int slot = helper()->GetPNum_ByServPN(at<int32_t>(body, 0));
        if (board) board->disableBuyDisturbButton(slot);
        return;
    }
    case netid::SC_AUTOPLAY: {
        const int server = at<int32_t>(body, 0);
        if (board && helper()->IsEnableControlByServerPnum(server))
            board->updateDisturbCount(helper()->GetPNum_ByServPN(server));
        return;
    }
    case netid::SC_UPDATE_PLAYSTATE:
    case clawcrane::SC_SEND_BUFF_STATE: {
        // Both messages lead to the same refresh, but the server's player number stands at offset
        // 4 in the play state and at offset 0 in the buff state.
        const int server = at<int32_t>(body, id == netid::SC_UPDATE_PLAYSTATE ? 4 : 0);
        if (board) board->updateDisturbCount(helper()->GetPNum_ByServPN(server));
        return;
    }
    case clawcrane::SC_PULL_OUT_DOLL_CHOICE: {
        SScPullOutDollChoice m{};
        std::memcpy(&m, body, sizeof m);
        return PROCESS_SC_PULL_OUT_DOLL_CHOICE(m);
    }
    case clawcrane::SC_PULL_OUT_DOLL_CHOICE_DONE: {
        // The goods record starts after the first four bytes. It is stored even without a board,
        // because the later square and last-effect messages decide by its kind.
        std::memcpy(&m_chosenGoods, body + 4, sizeof m_chosenGoods);
        if (board) board->BOARD_CRANE_PICK_CHOICE_DOLL(0, this, m_chosenGoods.iGachaType, false);
        return;
    }
    case clawcrane::SC_PULL_OUT_BUILD_POS_CHOICE: return PROCESS_SC_PULL_OUT_BUILD_POS_CHOICE(body);
    case clawcrane::SC_PULL_OUT_BUILD_POS_CHOICE_DONE: return PROCESS_SC_PULL_OUT_BUILD_POS_CHOICE_DONE(body);
    case clawcrane::SC_PULL_OUT_BUILD_POS_CHOICE_DONE_LAST_EFFECT: return PROCESS_SC_PULL_OUT_BUILD_POS_CHOICE_DONE_LAST_EFFECT();
    case clawcrane::SC_PULL_OUT_FAIL: {
        SScPullOutFail m{};
        std::memcpy(&m, body, sizeof m);
        return PROCESS_SC_PULL_OUT_FAIL(m);
    }
    case clawcrane::SC_MONEY_BOMB_INFO: {
        SScMoneyBombInfo m{};
        std::memcpy(&m, body, sizeof m);
        return PROCESS_SC_MONEY_BOMB_INFO(m);
    }
    case clawcrane::SC_SEND_CRANE_END_JACKPOT: {
        // The flag is set and the levers change even when no scene is there; only the popup needs
        // one. The flag stays until the next doll choice clears it.
        m_jackpot = true;
        for (int i = 0; i < squareCount(); ++i)
            if (CClawCraneMapBlock* block = getMapBlock(i)) block->BLOCK_CRANECENTER_APPEAR_GOLD_LEVER(0, this);
        CStateMachine* stage = sceneNode();
        if (!stage) return;
        if (CCZqSpriteACT* popup = CCZqSpriteACT::spriteMultiSceneWithFile(kNoticeFile, "chancepop")) {
            popup->aniSetPlayLoop(false);
            popup->playAnimation();
            popup->runAction(engine::Sequence::create(std::vector<engine::FiniteTimeAction*>{engine::DelayTime::create(popup->aniGetLength()), engine::RemoveSelf::create()}));
            stage->addChildWithZorderTag(popup, kNoticeZ, 0);
        }
        return;
    }
    case clawcrane::SC_CRANE_ADD_PRODUCT_ALERT: {
        SScCraneAddProductAlert m{};
        std::memcpy(&m, body, sizeof m);
        return PROCESS_SC_CRANE_ADD_PRODUCT_ALERT(m);
    }
    case clawcrane::SC_SEND_GAME_INFO_CLANEMAP: {
        SScSendGameInfoCraneMap m{};
        std::memcpy(&m, body, sizeof m);
        return PROCESS_SC_SEND_GAME_INFO_CLANEMAP(m);
    }
    default: return;
    }
}

// Slots without a piece, or with a piece of another class, come out of the cast as null and are
// skipped.
void CClawCraneMap::resetDisturbPresses() {
    for (int slot = 0; slot < cInGameHelper::kSlots; ++slot)
        if (auto* piece = dynamic_cast<CClawCraneMapPlayer*>(pieceOf(slot))) piece->setDisturbPresses(0);
}

void CClawCraneMap::PROCESS_SC_PULL_OUT_DOLL_CHOICE(const SScPullOutDollChoice& m) {
    // Only the low 32 bits of the server time are kept as the seed, so 0x100000005 becomes 5.
    // Clients given the same time therefore get the same seed.
    m_craneSeed = static_cast<uint32_t>(static_cast<uint64_t>(m.i64ServerTime) & 0xFFFFFFFFu);
    // The state of the last pull is cleared before the board is tested, so an old result or target
    // can't leak into this pull even when the method returns early.
    m_pullOutResult = 0;
    m_pullingPlayer = helper()->GetPNum_ByServPN(m.iSvrPNum);
    m_targetSquare = -1;
    resetDisturbPresses();
    m_jackpot = false;
    cClawCranBoard* board = getMapBoard();
    if (!board) return;
    std::memcpy(m_goodsList, m.PullOutInfo, sizeof m_goodsList);
    board->BOARD_INVISIBLE_DICE_BTN(0, this);
    board->BOARD_DEFAULT_FOCUS(0, this);
    // Steps of an earlier crane run may still be waiting in the queue; they are dropped here so
    // that they don't fire in the middle of the new run.
    for (int id = cClawCranBoard::TEL_END_CRANE_OPEN_ANIMATION; id <= cClawCranBoard::TEL_CRANE_END; ++id)
        CMessenger::sharedClass()->removeMessage(id, nullptr);
    bool event = false;
    for (const stPullOutInfo& goods : m_goodsList) event = event || goods.iGachaType == PULL_CHOICE_TYPE_EVENT;
    int delay = 0;
    // The event notice is shown once and then held back until an event pull succeeds, when the
    // last effect clears the flag again.
    if (!m_eventNoticeShown && event) {
        originCraneMode();
        m_eventNoticeShown = true;
        // The crane starts when the notice begins to fade: a length of 2.5 s gives a delay of 2500
        // ms. If the notice can't be made, the length is 0 and the crane starts at once.
        delay = static_cast<int>(openFadingNotice("chancepop2", kNoticeZ, 0, false) * 1000.0f);
    }
    board->BOARD_CRANE_START(delay, this, m.iSvrPNum, false);
}

// Event goods need no choice of a square. The device that controls the pulling player answers at
// once with the square its piece stands on, while other devices do nothing. For all other kinds
// the board lets the square be chosen within the given range.
void CClawCraneMap::PROCESS_SC_PULL_OUT_BUILD_POS_CHOICE(const char* body) {
    const int server = at<int32_t>(body, 0);
    const int range = at<int32_t>(body, 4);
    if (m_chosenGoods.iGachaType == PULL_CHOICE_TYPE_EVENT) {
        // The second test matters when nobody is known: if both numbers were -1 they would be
        // equal, and -1 would go on to pieceOf.
        if (helper()->GetMyControlPlayerClientPnumByNowTurn() != m_pullingPlayer || m_pullingPlayer < 0) return;
        CObjectPlayer* piece = pieceOf(m_pullingPlayer);
        if (piece) SEND_NET_PULL_OUT_BUILD_POS_CHOICE_DONE(0, this, piece->getCurBlockNum());
        return;
    }
    (void)server;
    if (cClawCranBoard* board = getMapBoard()) board->BOARD_CHOICE_POS_FOR_DROP_DOLL(0, this, range);
}

// Marks the target square with an arrow and an emphasis, and for magnet goods also the iValue
// squares on each side. With target 1, iValue 2 and 32 squares, the neighbours are 31, 0, 2 and 3.
// The target is left out of the loop because it gets its own kind of emphasis below.
void CClawCraneMap::showTarget(int target, const stPullOutInfo& goods) {
    const int count = squareCount();
    if (goods.iGachaType == PULL_CHOICE_TYPE_MAGNET && count > 0)
        for (int i = target - goods.iValue; i <= target + goods.iValue; ++i) {
            const int square = wrapSquare(i, count);
            if (square == target) continue;
            if (CClawCraneMapBlock* block = getMapBlock(square)) block->BLOCK_FLOOR_EMPHASIS_EFFECT(0, this, true);
        }
    if (CClawCraneMapBlock* block = getMapBlock(target)) {
        block->BLOCK_GOODS_DROP_POSITION_ARROW_EFFECT(0, this);
        block->BLOCK_FLOOR_EMPHASIS_EFFECT(0, this, false);
    }
}

// The square is settled, so the camera goes to it, the marks appear, the camera returns after 1000
// ms and the crane sets off. The delays are all counted from now, not from one step to the next,
// so changing one means checking the others.
void CClawCraneMap::PROCESS_SC_PULL_OUT_BUILD_POS_CHOICE_DONE(const char* body) {
    const int server = at<int32_t>(body, 0);
    const int slot = helper()->GetPNum_ByServPN(server);
    if (slot != m_pullingPlayer) m_pullingPlayer = slot;
    // Success is assumed from here on. A later fail message may change it to 2 for a blocked pull
    // or 0 for a failed one before the last effect reads it.
    m_pullOutResult = 1;
    m_targetSquare = at<int32_t>(body, 4);
    // Only building goods occupy a square, so every other kind passes -1 to clear it.
    setPullOutBlock(m_chosenGoods.iGachaType == PULL_CHOICE_TYPE_BUILD ? m_targetSquare : -1);
    cClawCranBoard* board = getMapBoard();
    if (!board) return;
    if (CStateMachine* stage = sceneNode()) stage->removeChildWithZorderTag(0x1000, 72);
    board->BOARD_BLOCK_FOCUS(0, this, m_targetSquare, 300, 100);
    showTarget(m_targetSquare, m_chosenGoods);
    board->BOARD_DEFAULT_FOCUS(1000, this);
    int journey = 1700;
    // When the pull can be disturbed, the warning takes the 1700 ms slot and the crane's journey
    // moves back to 3000 ms, which leaves 1300 ms for the warning.
    if (isPossibleDisturbTurn()) {
        board->BOARD_PREPARE_CRANE_MOVE_WARNING(1700, this, server);
        journey = 3000;
    }
    board->BOARD_CRANE_MOVE_TO_BLOCK(journey, this, m_targetSquare);
}

// Closes the pull according to m_pullOutResult: 1 lets the crane finish with success, 2 shakes it,
// and 0 ends it without a prize. The result must therefore be final when this message comes.
void CClawCraneMap::PROCESS_SC_PULL_OUT_BUILD_POS_CHOICE_DONE_LAST_EFFECT() {
    cClawCranBoard* board = getMapBoard();
    if (!board) return;
    if (m_pullOutResult == 1) {
        // A successful event pull allows the notice to be shown again for the next event goods.
        if (m_chosenGoods.iGachaType == PULL_CHOICE_TYPE_EVENT) m_eventNoticeShown = false;
        board->BOARD_CRANE_MOVE_SUCCESS(0, this);
        board->setShowDisturbButton(false);
    } else if (m_pullOutResult == 2) {
        board->BOARD_CRANE_SHAKE(0, this, 2);
    } else if (m_pullOutResult == 0) {
        // Nothing of the failed run may play on, so its waiting steps are removed before the end
        // step is issued. In the other order the loop would reach up to TEL_CRANE_END and could
        // remove what was just posted.
        for (int id = cClawCranBoard::TEL_CRANE_START; id <= cClawCranBoard::TEL_CRANE_END; ++id)
            CMessenger::sharedClass()->removeMessage(id, nullptr);
        board->BOARD_CRANE_END(0, this, helper()->GetMyControlPlayerClientPnumByNowTurn() == m_pullingPlayer);
    }
    // The square given to setPullOutBlock is kept after a success only; a blocked or failed pull
    // gives it up.
    if (m_pullOutResult != 1) setPullOutBlock(-1);
    board->removeChildWithTag(cClawCranBoard::kTagDropMarks);
}

// Three outcomes arrive here. A blocked pull sets the result to 2, a failed attempt to block
// leaves the result as it is and merely shakes the crane, and the remaining type sets it to 0. The
// disturb button is switched off only on devices that don't control the disturbing player.
void CClawCraneMap::PROCESS_SC_PULL_OUT_FAIL(const SScPullOutFail& m) {
    m_disturbingPlayer = helper()->GetPNum_ByServPN(m.iBlockingPNum);
    cClawCranBoard* board = getMapBoard();
    if (!board) return;
    const int mine = helper()->GetMyControlPlayerClientPnumByNowTurn();
    const bool disturberHere = helper()->IsEnableControlByServerPnum(m.iBlockingPNum);
    switch (m.iFailType) {
    case PULL_OUT_FAIL_TYPE_BLOCKING:
        m_pullOutResult = 2;
        // The effect request may already be waiting with a delay. It is removed first and then
        // sent at once by the pulling player's device, so that the server doesn't get it twice.
        CMessenger::sharedClass()->removeMessage(TEL_SEND_NET_PULL_OUT_BUILD_POS_CHOICE_DONE_EFFECT, nullptr);
        if (mine == m_pullingPlayer && mine >= 0) SEND_NET_PULL_OUT_BUILD_POS_CHOICE_DONE_EFFECT(0, this);
        if (!disturberHere) board->setEnableDisturbButton(false, false, true);
        return;
    case PULL_OUT_FAIL_TYPE_BLOCKING_FAIL: board->BOARD_CRANE_SHAKE(0, this, 1); return;
    case PULL_OUT_FAIL_TYPE_NONE:
        m_pullOutResult = 0;
        if (!disturberHere) board->setEnableDisturbButton(false, false, true);
        return;
    default: return;
    }
}

// True when the record names an owner and a square that exists on the board. The bomb handlers ask
// this before they touch the old square.
bool CClawCraneMap::knowsBomb() const {
    return m_bomb.info.iOwner != -1 && m_bomb.info.iRgnNum != -1 && squareOf(m_bomb.info.iRgnNum) != nullptr;
}

// True only between the message that a piece is moving onto the bomb and the next bomb message,
// because bActive is set in that one branch.
bool CClawCraneMap::isBombExplosionPos(int square) const {
    return m_bomb.bActive && m_bomb.info.iOwner != -1 && m_bomb.info.iRgnNum != -1 && m_bomb.info.iRgnNum == square;
}

// Keeps the single bomb record in step with the server. The two helpers act on the record as it
// stands, so they must run before init() and the new data overwrite the old square; otherwise the
// old bomb's picture would stay on the board.
void CClawCraneMap::PROCESS_SC_MONEY_BOMB_INFO(const SScMoneyBombInfo& m) {
    auto explodeKnown = [this](bool own) {
        if (!knowsBomb()) return;
        if (CClawCraneMapBlock* block = getMapBlock(m_bomb.info.iRgnNum)) block->BLOCK_BOME_EXPLOSION(0, this, own);
    };
    auto deleteKnown = [this] {
        if (!knowsBomb()) return;
        if (CClawCraneMapBlock* block = getMapBlock(m_bomb.info.iRgnNum)) block->BLOCK_BOMB_DELETE(0, this);
    };
    switch (m.iBombType) {
    case BOMB_TYPE_CREATE:
        // A bomb that is still known goes off first, since the record has room for one only.
        explodeKnown(true);
        m_bomb.init();
        m_bomb.info = m.MoneyBombInfo;
        if (CClawCraneMapBlock* block = getMapBlock(m_bomb.info.iRgnNum))
            block->BLOCK_BOMB_CREATE(0, this, m_bomb.info.iOwner);
        return;
    case BOMB_TYPE_EXPLOSION_MOVE:
        m_bomb.init();
        m_bomb.bActive = true;
        m_bomb.bEnemyBomb = m.bEnemyBomb != 0;
        m_bomb.info = m.MoneyBombInfo;
        // While invisibleProcess() holds, the bomb just stored is taken off its square and the
        // record is reset at once.
        if (invisibleProcess()) {
            deleteKnown();
            m_bomb.init();
        }
        return;
    case BOMB_TYPE_EXPLOSION: {
        // The picture on the square is removed without a blast there, because the explosion is
        // shown on the piece of the player named in the message.
        deleteKnown();
        m_bomb.init();
        m_bomb.bEnemyBomb = m.bEnemyBomb != 0;
        m_bomb.info = m.MoneyBombInfo;
        if (auto* piece = dynamic_cast<CClawCraneMapPlayer*>(pieceOf(helper()->GetPNum_ByServPN(m.iSvrPNum))))
            piece->bombExplosionEffect(nullptr);
        return;
    }
    case BOMB_TYPE_CREATE_EXPLOSION:
        explodeKnown(true);
        m_bomb.init();
        m_bomb.bEnemyBomb = m.bEnemyBomb != 0;
        m_bomb.info = m.MoneyBombInfo;
        // The new bomb goes off as soon as it is recorded; BLOCK_BOMB_CREATE is not called for it.
        if (CClawCraneMapBlock* block = getMapBlock(m_bomb.info.iRgnNum)) block->BLOCK_BOME_EXPLOSION(0, this, false);
        return;
    default:
        explodeKnown(true);
        m_bomb.init();
        return;
    }
}

// Announces new products one after another. It first ends a running crane and clears the alarms on
// the pieces, then waits for notices already shown or queued before its own begin.
void CClawCraneMap::PROCESS_SC_CRANE_ADD_PRODUCT_ALERT(const SScCraneAddProductAlert& m) {
    CStateMachine* stage = sceneNode();
    if (stage) {
        originCraneMode();
        for (int slot = 0; slot < cInGameHelper::kSlots; ++slot)
            if (CObjectPlayer* piece = pieceOf(slot)) piece->PLAYER_DELETE_ALARM(0, this, false);
    }
    const CRgnInfo* tables = cGlobal::sharedClass()->getRgnInfo();
    if (!tables) return;
    int delay = 0;
    // A notice still in the queue costs a wait of 3500 ms, and one already on the stage 3000 ms.
    // With neither, the first product notice opens immediately.
    if (CMessenger::sharedClass()->isExistMessage(kTelBoardPopNotice) ||
        CMessenger::sharedClass()->isExistMessage(kTelPieceSkillItemEffect))
        delay = 3500;
    else if (stage && (stage->getChildWithZorderTag(kNoticeZ, 30) || stage->getChildWithZorderTag(kNoticeZ, 28)))
        delay = 3000;
    // Each notice reports its length, and that moves the next one back: a start at 3000 ms and a
    // length of 2000 ms put the second at 5000 ms. Empty entries and types without a table row
    // take no time.
    for (int type : m.iProductType) {
        if (type == -1 || !tables->GetPullOutType(type)) continue;
        int length = 0;
        RECV_NET_APPEAR_CRANE_GOODS_NOTICE(delay, this, type, &length);
        delay += length;
    }
}

// Rebuilds a pull in progress from one snapshot by replaying its steps without delay. It stops at
// the first part that is not decided yet: no pulling player, no chosen goods, or no target. The
// board gets true in the extra argument of its start and pick steps, where the live messages pass
// false.
void CClawCraneMap::PROCESS_SC_SEND_GAME_INFO_CLANEMAP(const SScSendGameInfoCraneMap& m) {
    cClawCranBoard* board = getMapBoard();
    if (!board) return;
    if (m.iPullOutPNum == -1) return board->BOARD_CRANE_END(0, this, true);
    m_pullingPlayer = helper()->GetPNum_ByServPN(m.iPullOutPNum);
    if (!pieceOf(m_pullingPlayer)) return;
    std::memcpy(m_goodsList, m.PullOutInfo, sizeof m_goodsList);
    m_chosenGoods = m.ChoiceInfo;
    board->BOARD_CRANE_START(0, this, m.iPullOutPNum, true);
    if (m_chosenGoods.iGachaType == -1) return;
    board->BOARD_CRANE_PICK_CHOICE_DOLL(0, this, m_chosenGoods.iGachaType, true);
    m_targetSquare = m.iTargetRgnPos;
    if (m_targetSquare == -1) return;
    showTarget(m_targetSquare, m_chosenGoods);
    m_pullOutResult = 1;
    board->BOARD_CRANE_MOVE_TO_BLOCK(0, this, m_targetSquare);
}

// Shows the notice of one product, or posts itself as a telegram when a delay is given. A product
// type of 7 uses the scene "additem_7_pop". The length is written in both cases, so the caller can
// time the next notice before this one has opened.
void CClawCraneMap::RECV_NET_APPEAR_CRANE_GOODS_NOTICE(int delayMs, CStateMachine* sender, int typeId, int* length) {
    if (length) *length = 0;
    char scene[32];
    std::snprintf(scene, sizeof scene, "additem_%d_pop", typeId);
    if (delayMs >= 1) {
        clawcrane::postTel(this, delayMs, sender, TEL_RECV_NET_APPEAR_CRANE_GOODS_NOTICE, SendArgs{typeId, 0});
        // The popup doesn't exist yet, so its length is looked up from the file. This value is the
        // plain animation time, while the immediate path below adds the fade.
        if (length) *length = static_cast<int>(CCZqSpriteACT::getAniLengthZqUILayer(kNoticeFile, scene) * 1000.0f);
        return;
    }
    if (!sceneNode()) return;
    const float seconds = openFadingNotice(scene, kNoticeZ, 75, true);
    // An animation of 2 s gives 2250 ms. A popup that couldn't be made still counts as 250 ms.
    if (length) *length = seconds > 0 ? static_cast<int>((seconds + 0.25f) * 1000.0f) : 250;
    if (g_pObjBoard && seconds > 0) {
        // The backdrop belongs to the latest notice: an older one is removed first, and the new
        // one leaves when its notice starts to fade.
        g_pObjBoard->removeChildByTag(-99);
        if (CCZqSpriteACT* back = CCZqSpriteACT::spriteMultiSceneWithFile(kNoticeFile, "centerPopupBack")) {
            back->runAction(engine::Sequence::create(std::vector<engine::FiniteTimeAction*>{engine::DelayTime::create(seconds), engine::RemoveSelf::create()}));
            g_pObjBoard->addChild(back, -99, -99);
        }
    }
}

// Ends the crane if it is in one of the steps 1 to 8 and drops the board telegrams still waiting
// for it. The step goes back to 0 even without a board, so a second call finds nothing to end.
void CClawCraneMap::originCraneMode() {
    cClawCranBoard* board = getMapBoard();
    if (board && m_craneStep >= 1 && m_craneStep <= 8) {
        for (int id = cClawCranBoard::TEL_END_CRANE_OPEN_ANIMATION; id <= cClawCranBoard::TEL_CRANE_END; ++id)
            CMessenger::sharedClass()->removeMessage(id, nullptr);
        board->BOARD_CRANE_END(0, this, false);
    }
    m_craneStep = 0;
}

// ---- the goods and dolls ----

std::vector<stPullOutInfo> CClawCraneMap::getPullOutInfoList() const {
    // An entry with kind -1 is an empty place in the fixed array and is left out, so the list can
    // be shorter than the array or empty.
    std::vector<stPullOutInfo> out;
    for (const stPullOutInfo& goods : m_goodsList)
        if (goods.iGachaType != -1) out.push_back(goods);
    return out;
}

// The headline goods of a kind are those with the highest value among the rows that are not
// excluded. On equal values the earlier row stays. A result with kind -1 means that no row was
// found.
stPullOutInfo CClawCraneMap::getDelegateInfo(int kind) const {
    stPullOutInfo best;
    const CRgnInfo* tables = cGlobal::sharedClass()->getRgnInfo();
    if (!tables) return best;
    for (const stCraneProbability& row : tables->GetCraneProbabilityList()) {
        if (row.iGachaType != kind || row.bExclusion != 0) continue;
        if (best.iGachaType == -1 || row.iValue > best.iValue) {
            best.iGachaType = kind;
            best.iValue = row.iValue;
        }
    }
    return best;
}

// Fills a pair of goods for display, one of them the real one. The headline goods always stand
// second; if they are the real ones, a shuffled candidate goes first, otherwise the real goods do.
// With values 1, 2, 3 and headline 3, a real 2 gives the pair 2 and 3, and a real 3 gives 1 or 2
// in front of 3.
bool CClawCraneMap::getRandomPullOutInfo(int kind, stCRANE_MAP_PULL_OUT_INFO* out, const stPullOutInfo& actual,
                                         uint32_t seed) const {
    const CRgnInfo* tables = cGlobal::sharedClass()->getRgnInfo();
    CObjectPlayer* piece = pieceOf(m_pullingPlayer);
    if (!tables || !piece || !out) return false;
    // The weights are stored per side of the board, so the pulling piece's position decides which
    // goods may appear. The range test protects the index side - 1 below.
    const int side = CRgnInfo::GetLineNum(piece->getCurBlockNum());
    if (side < 1 || side > 4) return false;
    const stPullOutInfo headline = getDelegateInfo(kind);
    std::vector<stPullOutInfo> candidates;
    for (const stCraneProbability& row : tables->GetCraneProbabilityList()) {
        if (row.iGachaType != kind || row.bExclusion != 0 || row.iLineWeight[side - 1] <= 0) continue;
        stPullOutInfo info;
        info.iGachaType = kind;
        info.iValue = row.iValue;
        // The headline is kept out of the candidates, or the pair could show the same goods twice.
        if (isSamePullOutInfo(info, headline)) continue;
        candidates.push_back(info);
    }
    // Up to here out is untouched, so a caller that gets false still has its old contents.
    if (candidates.empty()) return false;
    // The order depends on the seed alone for a given list, so devices with the same seed and the
    // same rows pick the same decoy.
    clawcrane::craneShuffle(candidates, seed);
    *out = stCRANE_MAP_PULL_OUT_INFO{};
    if (isSamePullOutInfo(actual, headline)) {
        out->first = candidates.front();
        out->second = actual;
        out->bSecondReal = true;
    } else {
        out->first = actual;
        out->bFirstReal = true;
        out->second = headline;
    }
    out->bFirstValid = out->bSecondValid = true;
    return true;
}

// Finds the first row with this kind and value, excluded rows included. The pointer leads into the
// table's own list and must not be freed.
const stCraneProbability* CClawCraneMap::getCraneProbability(int kind, int value) const {
    const CRgnInfo* tables = cGlobal::sharedClass()->getRgnInfo();
    if (!tables) return nullptr;
    for (const stCraneProbability& row : tables->GetCraneProbabilityList())
        if (row.iGachaType == kind && row.iValue == value) return &row;
    return nullptr;
}

int CClawCraneMap::getPullOutTypeResourceValue(const stPullOutInfo* info) const {
    if (!info) return -1;
    if (info->iGachaType != PULL_CHOICE_TYPE_EVENT) return info->iValue;
    RondelItemManager* items = cGlobal::sharedClass()->getRondelItemManager();
    const _EVENT_CRANE_SPACIAL_PULLOUT* row = items ? items->GetEventCraneSpacialPullOut(info->iValue) : nullptr;
    // The landed 359-byte event row names only its key and weight; its art grade has no known
    // field, so event goods name no grade.
    (void)row;
    return -1;
}

// Turns played are the maximum less those left: with 30 and 25 that makes 5, which is then
// compared with the first turn in which disturbing is allowed.
bool CClawCraneMap::isPossibleDisturbTurn() const {
    const ROOMINFO* info = room();
    if (!info) return false;
    const int played = info->shMAXGameTurnCount - info->shLeftGameTurnCount;
    return played >= BLOCKING_START_TURN;
}

// Returns 0 as soon as one player on this device can buy the item. Otherwise the code comes from
// the last player tested: 6 bankrupt, 1 purchase limit reached, 2 too many held, 3 not on sale.
// Code 4 stands for missing data.
int CClawCraneMap::checkPossibleBuyDisturbCountItem() const {
    const CRgnInfo* tables = cGlobal::sharedClass()->getRgnInfo();
    RondelItemManager* items = cGlobal::sharedClass()->getRondelItemManager();
    const _ITEM_INFO* item = items ? items->GetItemInfo(clawcrane::kDisturbItem) : nullptr;
    if (!tables || !room() || !item) return 4;
    int code = 5;
    const int limit = craneOption(TYPE_LIMIT_ADD_BLOCKING_COUNT);
    const int maximum = craneOption(TYPE_MAX_HAVE_BLOCKING_COUNT);
    for (cPlayer* player : devicePlayers()) {
        if (!player) return 4;
        // The item's duration is used as the number that a purchase adds. With 3 held, a duration
        // of 2 and a maximum of 4, the sum 5 is too high and the code is 2.
        const int64_t duration = item->duration;
        // The order of the tests decides which reason is reported when several apply, and
        // bankruptcy comes first.
        if (player->IsBankrupt()) code = 6;
        else if (availableBlocking(player) >= limit) code = 1;
        else if (usedBlockingCount(player) + duration > maximum) code = 2;
        else if (item->isOnSale == 0) code = 3;
        else return 0;
    }
    return code;
}

// ---- timers and the accelerometer ----

bool CClawCraneMap::addTimerUIInLayer(engine::Node* layer, int seconds) {
    if (!layer || seconds <= 0) return false;
    CCZqSpriteACT* timer = CCZqSpriteACT::spriteMultiSceneWithFile("spr/Bg_Timer.zqspr", "BgTimer");
    if (!timer) return false;
    const engine::Rect box = timer->getBoundingBox();
    const engine::Size size = layer->getContentSize();
    // The timer is stretched to the layer on each axis separately. A zero size skips that axis,
    // which avoids a division by zero and a timer scaled to nothing.
    if (size.width > 0 && box.size.width > 0) timer->setScaleX(timer->getScaleX() * size.width / box.size.width);
    if (size.height > 0 && box.size.height > 0) timer->setScaleY(timer->getScaleY() * size.height / box.size.height);
    timer->setVolatilize(true);
    timer->aniSetPlayLoop(false);
    timer->playAnimation();
    // The animation starts part of the way in, so that less of it is left for a shorter time: 4
    // seconds start it at 5.0.
    timer->aniSetCurrentTime(static_cast<float>(9 - seconds));
    layer->addChild(timer);
    return true;
}

// Works on the current map and does nothing when another kind of map is running. The sensor goes
// on only if the caller asks for it and the client option allows it; without the data manager the
// option counts as off.
void CClawCraneMap::setDeviceAccelermeter(bool on) {
    CClawCraneMap* map = getMapProcess();
    if (!map) return;
    const bool allowed = gDataFileMan && gDataFileMan->getClientOption(kClientOptionAccelerometer) != 0;
    map->setAccelerometerEnabled(on && allowed);
}

void CClawCraneMap::onAcceleration(engine::Acceleration* acceleration, engine::Event* event) {
    (void)event;
    // Shakes count only in crane step 5; in other steps the samples are dropped and the last
    // reading stays as it was.
    if (!acceleration || m_craneStep != 5) return;
    const int64_t now = tick();
    const int64_t dt = now - m_lastAccelTime;
    // Samples that come 100 ms or less after the last accepted one are ignored and not stored, so
    // a change is measured against that accepted reading. This also limits how fast presses can
    // follow each other.
    if (dt <= 100) return;
    // The change in the sum of the three axes per unit of time. At 200 ms between samples the
    // factor is 50, so the sum has to change by more than 3.0 to pass 150.
    const double v = std::fabs((acceleration->x + acceleration->y + acceleration->z - m_lastAccelX - m_lastAccelY -
                                m_lastAccelZ) /
                               static_cast<double>(dt) * 10000.0);
    if (v > 150.0)
        if (cClawCranBoard* board = getMapBoard()) board->onCommandPressDisturbButton(nullptr, nullptr);
    m_lastAccelX = acceleration->x;
    m_lastAccelY = acceleration->y;
    m_lastAccelZ = acceleration->z;
    m_lastAccelTime = now;
}

void CClawCraneMap::onExit() {
    // The sensor is switched off before the base class takes the map down, so no more samples are
    // requested for it.
    setAccelerometerEnabled(false);
    cMapBase::onExit();
}

// ---- requests ----

bool CClawCraneMap::sendsFor(cPlayer** player) const {
    *player = helper()->GetMyControlPlayerInfoByNowTurn();
    // False when this device doesn't control the player whose turn it is. The requests that use it
    // then end without sending anything.
    return *player != nullptr;
}

// The pattern of the SEND_NET methods: with a delay of 1 ms or more the call is posted and
// OnMessage repeats it with delay 0, which sends it. The player is looked up only at that moment,
// so a turn that changed during the delay decides who sends, or whether anything is sent.
void CClawCraneMap::SEND_NET_PULL_OUT_DOLL_CHOICE_DONE(int delayMs, CStateMachine* sender, int kind, bool used) {
    if (delayMs >= 1)
        return clawcrane::postTel(this, delayMs, sender, TEL_SEND_NET_PULL_OUT_DOLL_CHOICE_DONE, SendArgs{kind, used ? 1 : 0});
    cPlayer* player = nullptr;
    if (!sendsFor(&player)) return;
    const SCsPullOutDollChoiceDone body{player->GetPlayerNum(), kind, used ? 1 : 0};
    sendRequestBody("CClawCraneMap", clawcrane::CS_PULL_OUT_DOLL_CHOICE_DONE, &body, sizeof body);
}

void CClawCraneMap::SEND_NET_PULL_OUT_DOLL_CHOICE_DONE_EFFECT(int delayMs, CStateMachine* sender) {
    if (delayMs >= 1) return clawcrane::postTel(this, delayMs, sender, TEL_SEND_NET_PULL_OUT_DOLL_CHOICE_DONE_EFFECT, SendArgs{});
    cPlayer* player = nullptr;
    if (!sendsFor(&player)) return;
    const int32_t body = player->GetPlayerNum();
    sendRequestBody("CClawCraneMap", clawcrane::CS_PULL_OUT_DOLL_CHOICE_DONE_EFFECT, &body, sizeof body);
}

void CClawCraneMap::SEND_NET_PULL_OUT_BUILD_POS_CHOICE_DONE(int delayMs, CStateMachine* sender, int square) {
    if (delayMs >= 1)
        return clawcrane::postTel(this, delayMs, sender, TEL_SEND_NET_PULL_OUT_BUILD_POS_CHOICE_DONE, SendArgs{square, 0});
    cPlayer* player = nullptr;
    if (!sendsFor(&player)) return;
    const SCsPullOutBuildPosChoiceDone body{player->GetPlayerNum(), square};
    sendRequestBody("CClawCraneMap", clawcrane::CS_PULL_OUT_BUILD_POS_CHOICE_DONE, &body, sizeof body);
}

void CClawCraneMap::SEND_NET_PULL_OUT_BUILD_POS_CHOICE_DONE_EFFECT(int delayMs, CStateMachine* sender) {
    if (delayMs >= 1)
        return clawcrane::postTel(this, delayMs, sender, TEL_SEND_NET_PULL_OUT_BUILD_POS_CHOICE_DONE_EFFECT, SendArgs{});
    cPlayer* player = nullptr;
    if (!sendsFor(&player)) return;
    const int32_t body = player->GetPlayerNum();
    sendRequestBody("CClawCraneMap", clawcrane::CS_PULL_OUT_BUILD_POS_CHOICE_DONE_EFFECT, &body, sizeof body);
}

void CClawCraneMap::SEND_NET_PULL_OUT_BUILD_POS_CHOICE_DONE_LAST_EFFECT(int delayMs, CStateMachine* sender) {
    if (delayMs >= 1) return clawcrane::postTel(this, delayMs, sender, TEL_SEND_NET_PULL_OUT_BUILD_POS_CHOICE_DONE_LAST_EFFECT, SendArgs{});
    cPlayer* player = nullptr;
    if (!sendsFor(&player)) return;
    const int32_t body = player->GetPlayerNum();
    sendRequestBody("CClawCraneMap", clawcrane::CS_PULL_OUT_BUILD_POS_CHOICE_DONE_LAST_EFFECT, &body, sizeof body);
}

// Unlike the others, this request doesn't depend on the current turn, because the one who disturbs
// is not the one who pulls. The disturber's server number therefore comes from the caller and
// travels in the telegram.
void CClawCraneMap::SEND_NET_PULL_OUT_BLOCKING(int delayMs, CStateMachine* sender, int disturberServer) {
    if (delayMs >= 1) return clawcrane::postTel(this, delayMs, sender, TEL_SEND_NET_PULL_OUT_BLOCKING, SendArgs{disturberServer, 0});
    if (!helper()->GetMyPlayerInfoInGame()) return;
    const int32_t body = disturberServer;
    sendRequestBody("CClawCraneMap", clawcrane::CS_PULL_OUT_BLOCKING, &body, sizeof body);
}

// Repeats delayed calls with delay 0, which is what keeps them from being posted again without
// end. The original sender is passed on. The notice gets a null length because its caller had the
// length when it was posted.
void CClawCraneMap::OnMessage(defaulTel* tel) {
    if (!baseTelegram(tel)) return;
    const SendArgs args = clawcrane::telArgs<SendArgs>(tel);
    switch (tel->msgId) {
    case TEL_SEND_NET_PULL_OUT_DOLL_CHOICE_DONE: return SEND_NET_PULL_OUT_DOLL_CHOICE_DONE(0, tel->sender, args.a, args.b != 0);
    case TEL_SEND_NET_PULL_OUT_DOLL_CHOICE_DONE_EFFECT: return SEND_NET_PULL_OUT_DOLL_CHOICE_DONE_EFFECT(0, tel->sender);
    case TEL_SEND_NET_PULL_OUT_BUILD_POS_CHOICE_DONE: return SEND_NET_PULL_OUT_BUILD_POS_CHOICE_DONE(0, tel->sender, args.a);
    case TEL_SEND_NET_PULL_OUT_BUILD_POS_CHOICE_DONE_EFFECT: return SEND_NET_PULL_OUT_BUILD_POS_CHOICE_DONE_EFFECT(0, tel->sender);
    case TEL_SEND_NET_PULL_OUT_BUILD_POS_CHOICE_DONE_LAST_EFFECT: return SEND_NET_PULL_OUT_BUILD_POS_CHOICE_DONE_LAST_EFFECT(0, tel->sender);
    case TEL_SEND_NET_PULL_OUT_BLOCKING: return SEND_NET_PULL_OUT_BLOCKING(0, tel->sender, args.a);
    case TEL_RECV_NET_APPEAR_CRANE_GOODS_NOTICE: return RECV_NET_APPEAR_CRANE_GOODS_NOTICE(0, tel->sender, args.a, nullptr);
    default: return;
    }
}

// The list is cleared before it is filled, so entries from another map don't remain. The ids run
// from 351 to 369 and from 371 to 376; 370 is not among them.
void CClawCraneMap::initMustVisibleMsg() {
    CMessenger* messenger = CMessenger::sharedClass();
    messenger->clearMustProcessMsg();
    for (int id = 351; id <= 369; ++id) messenger->addMustProcessMsg(id);
    for (int id = 371; id <= 376; ++id) messenger->addMustProcessMsg(id);
}

// Swaps files behind fixed music and effect numbers, so code that plays an effect by number needs
// no knowledge of this map.
void CClawCraneMap::initSoundFileName() {
    cSoundManager* sound = cSoundManager::sharedClass();
    sound->setBGMFileNameChange(1, "Music/GamePlay14.mp3");
    sound->setBGMFileNameChange(2, "Music/GamePlayCrAfter.mp3");
    sound->setBGMFileNameChange(10, "Music/GamePlay14_1.mp3");
    static const struct {
        int id;
        const char* file;
    } kVoices[] = {{17, "Sound/voice/cr_ChanceCardAtt_A01.mp3"},   {21, "Sound/voice/cr_ChanceCardWantCity_A01.mp3"},
                   {35, "Sound/voice/cr_TakeOver1_A01.mp3"},       {36, "Sound/voice/cr_TakeOver1_A02.mp3"},
                   {37, "Sound/voice/cr_TakeOver2_A01.mp3"},       {39, "Sound/voice/cr_WorldTour_A01.mp3"}};
    for (const auto& v : kVoices) sound->setEffectFileNameChange(static_cast<SE>(v.id), v.file);
}

engine::Node* CClawCraneMap::createResultPopup() { return CClawCraneMapResult::node(); }

cMiniGame* CClawCraneMap::createBettingMiniGame() { return cClawCraneMiniGame::node(); }
