// The server messages the scripted match makes up: each record is zeroed, filled, framed under
// its id and played by the match scene's message entry before the call returns.
#include <cstring>

#include "screens/InGame/Board/CObjectBoard.h"
#include "screens/InGame/CObjectBlock.h"
#include "screens/InGame/CObjectPlayer.h"
#include "screens/InGame/CSceneGame.h"
#include "screens/InGame/Framework/CInGameData.h"
#include "screens/InGame/cInGameHelper.h"
#include "wire/CCommMsg.h"
#include "wire/CStructMsg.h"
#include "wire/MsgHeader.h"
#include "ScriptMatchRecords.h"
#include "cScriptSystem.h"
#include "model/Account/GlobalRecords.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cPlayer.h"
#include "model/Data/CRgnInfo.h"
#include "model/Data/DataFileLoader.h"
#include "engine/Log.h"

namespace {

// Stands for "no player" as the other side of a payment. playerRecord refuses it, so it has no
// balance to look up.
constexpr int kBank = -1;


// Writes each kind, so earlier contents do not survive: last = 2 sets kinds 0, 1 and 2 and clears
// the rest, while last = -1 clears them all.
void setBuildings(stSTRUCT_INFO& record, int last) {
    for (int k = 0; k < PROPERTY_KIND_MAX; ++k) record.stStruct[k] = k <= last ? 1 : 0;
}

}  // namespace

// Falls back to 0 without a room, which is still a usable index into the price table, unlike the
// -1 of roomMapKind.
int cScriptSystem::moneyGrade() {
    const ROOMINFO* room = cGlobal::sharedClass()->getRoomInfo();
    return room ? room->seedType : 0;
}

// The -1 given without a room is refused by GetRealConPrice, which then returns a price of 0.
int cScriptSystem::roomMapKind() {
    const ROOMINFO* room = cGlobal::sharedClass()->getRoomInfo();
    return room ? room->mapKind : -1;
}

// Null when there is no in-game data and also when the current scene is of another type. Methods
// that change script state test this first, so that state does not move on for a message nobody
// will play.
CSceneGame* cScriptSystem::matchScene() {
    CInGameData* data = CInGameData::instanceIfAny();
    return data ? dynamic_cast<CSceneGame*>(data->getSceneGame()) : nullptr;
}

bool cScriptSystem::ReceiveMadeUp(int id, const void* record, int size) {
    CSceneGame* scene = matchScene();
    if (!scene || !record || size < 0) return false;
    CCommMsg msg;
    // The header goes in before the record. A size of 0 is allowed and makes a message with a
    // header only.
    if (!msg.SetHeader(id) || (size > 0 && !msg.PushData(record, size))) {
        engine::log("cScriptSystem: no message buffer for made-up message %d", id);
        return false;
    }
    // The scene gets the body alone, so the pointer skips the header and the size leaves it out.
    // The buffer belongs to the local `msg`, so it is valid only during this call.
    scene->OnReceive(id, msg.GetBuffer() + nethdr::kHeaderSize, msg.GetTotalSize() - nethdr::kHeaderSize);
    return true;
}

// Ties a record type to its message id when compiling, and takes the size from the type so that
// callers cannot pass a wrong one.
template <typename T, int ID>
static bool receiveRecord(const T& record) {
    static_assert(static_cast<int>(sizeof(T)) == CStructMsg_B<T, ID>::RECORD_SIZE, "whole record");
    return cScriptSystem::ReceiveMadeUp(ID, &record, static_cast<int>(sizeof(T)));
}

// Turns a server player number, 0 to 3, into the helper's own slot number before the lookup. The
// two numberings must not be mixed: the methods here take server numbers, while GetPlayerInfo,
// GetPlayer and GetTotEstate are given slots.
cPlayer* cScriptSystem::playerRecord(int player) {
    cInGameHelper* helper = cInGameHelper::sharedClass();
    if (!helper || player < 0 || player > 3) return nullptr;
    const int slot = helper->GetPNum_ByServPN(player);
    return slot < 0 ? nullptr : helper->GetPlayerInfo(slot);
}

// An unknown player counts as having 0, so callers need no null test.
int64_t cScriptSystem::playerMoney(int player) {
    cPlayer* record = playerRecord(player);
    return record ? CObjectBoard::playerCash(record) : 0;
}

static CObjectBlock* boardSquare(int square) {
    cInGameHelper* helper = cInGameHelper::sharedClass();
    return helper && square >= 0 ? helper->GetBlock(square) : nullptr;
}

// The fallback of 0 cannot be told from a piece that really stands on square 0.
static int pieceSquare(int player) {
    cInGameHelper* helper = cInGameHelper::sharedClass();
    if (!helper || player < 0 || player > 3) return 0;
    const int slot = helper->GetPNum_ByServPN(player);
    const CObjectPlayer* piece = slot < 0 ? nullptr : helper->GetPlayer(slot, false);
    return piece ? piece->getCurBlockNum() : 0;
}

bool cScriptSystem::squareRecord(int square, stSTRUCT_INFO& out) {
    // Zeroed before the lookup, so callers that ignore the result still work on a defined record.
    // What they get is a copy; a change reaches the board only through setSquareRecord.
    out = zeroedRecord<stSTRUCT_INFO>();
    const CObjectBlock* block = boardSquare(square);
    if (!block) return false;
    out = block->getStructInfo();
    return true;
}

void cScriptSystem::setSquareRecord(int square, const stSTRUCT_INFO& record) {
    if (CObjectBlock* block = boardSquare(square)) block->setStructInfo(record);
}

void cScriptSystem::clearChanceCard(int player) {
    // Clear first, then set the player, or the clearing could wipe the number just stored.
    m_chanceCard.clear();
    m_chanceCard.player = player;
}

// ---- the turn ----

void cScriptSystem::DECISION_PLAY_TURN(int first) {
    auto record = zeroedRecord<SScDecisionPlayTurn>();
    record.iFirstTurnSvrPNum = first;
    if (!matchScene()) return;
    // Set before sending, because the scene handles the message inside the call below. Setting it
    // afterwards would overwrite any wait state chosen during that handling.
    m_waitState = 5;
    receiveRecord<SScDecisionPlayTurn, 4509>(record);
}

void cScriptSystem::TURN_CHANGED(int player, int leftTime, int leftTurns) {
    auto record = zeroedRecord<SScTurnChanged>();
    record.iSvrPNum = player;
    record.iLeftTurnToTheEnd = leftTurns;
    record.iLeftTime = leftTime;
    // Needs no scene test of its own: no script state changes here, and ReceiveMadeUp drops the
    // message when there is no match scene.
    receiveRecord<SScTurnChanged, 4511>(record);
}

void cScriptSystem::DICE_THROW(int /*unused*/, int die1, int die2, int player, int gauge) {
    if (!matchScene()) return;
    auto record = zeroedRecord<SScDoneThrowDice>();
    record.iSvrPNum = player;
    record.iDiceCount = 2;
    record.iDice1 = die1;
    record.iDice2 = die2;
    record.iThrowCount = 1;
    // Worked out from the dice rather than passed in: 3 and 3 give 1, 3 and 4 give 0.
    record.bDoubleFlag = die1 == die2 ? 1 : 0;
    record.bGageFlag = gauge != 0 ? 1 : 0;
    // Each skill is put into its own cleared state, which the zeroed bytes alone do not guarantee.
    for (ACTIVE_SKILL_INFO* skill :
         {&record.stSkillDiceFirstDouble, &record.stSkillDiceGage, &record.stSkillDiceValueBooster,
          &record.stSkillDiceRondelMoney, &record.stSkillDiceAbility, &record.stSkillDiceReverseMove})
        skill->Clear();
    // Only player 0's throw changes the wait state; for the others it stays as it was.
    if (player == 0) m_waitState = 5;
    m_oddEvenStep = false;
    SetCtrl(300, 0);
    receiveRecord<SScDoneThrowDice, 4513>(record);
}

void cScriptSystem::PLAYER_MOVE(int player, int destination, int moveType, int gate, bool reverse) {
    if (!matchScene()) return;
    auto record = zeroedRecord<SScMovePlayer>();
    record.iSvrPNum = player;
    record.iNewPos = destination;
    record.iMoveType = moveType;
    record.bReverse = reverse ? 1 : 0;
    record.iGatePos = gate;
    m_waitState = 5;
    // Done for whichever player moves. The step and tax for player 0 must be set after it, since
    // clearing would undo them.
    clearChanceCard(player);
    if (player == 0) {
        m_chanceCard.step = 5;
        m_chanceCard.taxPaid = 0;
    }
    receiveRecord<SScMovePlayer, 4514>(record);
}

void cScriptSystem::FINISH_WARNNING(int a, int b) {
    auto record = zeroedRecord<SScFinishWarning>();
    record.iA = a;
    record.iB = b;
    receiveRecord<SScFinishWarning, 4717>(record);
}

void cScriptSystem::CREATE_FESTIVAL(int s1, int s2, int s3) {
    if (!matchScene()) return;
    auto record = zeroedRecord<SScCreateFestival>();
    const int squares[3] = {s1, s2, s3};
    for (int i = 0; i < 3; ++i) {
        record.iRgnNum[i] = squares[i];
        stSTRUCT_INFO info;
        squareRecord(squares[i], info);
        // The flag is set on the copy that travels in the message; the board's own record is not
        // written here. A square that is not found sends a zeroed record with just this flag.
        info.bFestivalFlag = 1;
        record.stStructInfo[i] = info;
    }
    m_waitState = 5;
    receiveRecord<SScCreateFestival, 4709>(record);
}

// ---- the desert island (player 0 only) ----

void cScriptSystem::ISLAND_PAYKIND(int player, int kind, int a, int b) {
    if (player != 0) return;
    // Kind 1 ignores a and b and sends a fixed pay kind, kind 2 passes both on with two cleared
    // skills, and other kinds send nothing.
    if (kind == 1) {
        auto record = zeroedRecord<SScIslandPayKind>();
        record.iPayKind = 4;
        receiveRecord<SScIslandPayKind, 4718>(record);
    } else if (kind == 2) {
        auto record = zeroedRecord<SScIslandPay>();
        record.iA = a;
        record.iB = b;
        record.stSkill1 = clearedSkillRecord();
        record.stSkill2 = clearedSkillRecord();
        receiveRecord<SScIslandPay, 4626>(record);
    }
}

void cScriptSystem::ISLAND_CHARGE_CHOOSE(int player, int b, int /*unused*/) {
    if (player != 0) return;
    auto record = zeroedRecord<SScIslandChargeChoose>();
    // Counts down from three: b = 1 leaves 2 turns, b = 2 leaves 1.
    record.iLeftTurnToEscape = 3 - b;
    receiveRecord<SScIslandChargeChoose, 4606>(record);
}

// ---- squares and buildings ----

void cScriptSystem::START_STRUCT(int player, int square) {
    if (!matchScene()) return;
    // A negative square means "use the one kept in the chance card". This is why the card is
    // cleared only at the end of the method.
    if (square < 0) square = static_cast<int>(m_chanceCard.value);
    stSTRUCT_INFO info;
    if (squareRecord(square, info)) {
        // Only the flag changes; the owner number and buildings on the square are written back as
        // they were read.
        info.bOwnerFlag = 1;
        setSquareRecord(square, info);
    }
    // Keeps the resolved square, not the argument, which may have been negative.
    m_structSquare = square;
    auto record = zeroedRecord<SScChangeStructFree>();
    record.iSvrPNum = player;
    receiveRecord<SScChangeStructFree, 4602>(record);
    SetCtrl(200, 1);
    clearChanceCard(player);
}

void cScriptSystem::CHANGE_STRUCT_ASK(int player, int square, int last, int buildType) {
    if (!matchScene()) return;
    // Player 0 is sent the question and the method stops. Player 1 is not asked: the building and
    // its payment are played straight away. Other players get nothing.
    if (player == 0) {
        auto record = zeroedRecord<SScChangeStructAsk>();
        record.iRgnNum = square;
        record.iBuildType = buildType;
        receiveRecord<SScChangeStructAsk, 4603>(record);
        return;
    }
    if (player != 1) return;
    stSTRUCT_INFO board;
    if (squareRecord(square, board)) {
        board.OwnerServPNum = 1;
        setSquareRecord(square, board);
    }
    auto record = zeroedRecord<SScChangeStruct>();
    record.iSvrPNum = 1;
    record.iRgnNum = square;
    record.stStructInfo.bOwnerFlag = 1;
    record.stStructInfo.OwnerServPNum = 1;
    setBuildings(record.stStructInfo, last);
    record.stSkill = clearedSkillRecord();
    const stSTRUCT_INFO built = record.stStructInfo;
    receiveRecord<SScChangeStruct, 4604>(record);
    // Priced from the record just sent, not from the board, so the cost covers exactly kinds 0 to
    // `last`, whatever the square held before.
    const int64_t price = GetRealConPrice(roomMapKind(), square, &built, nullptr, 0.0, false, 0);
    // Sent after the building message, so the scene receives the building first and the payment
    // second.
    MONEY_STATE(1, 0, price, 0, kBank);
}

void cScriptSystem::CHANGE_STRUCT_BUILD(int player, int square, int last, bool refresh) {
    if (!matchScene()) return;
    auto record = zeroedRecord<SScChangeStruct>();
    record.iSvrPNum = player;
    record.iRgnNum = square;
    record.stStructInfo.bOwnerFlag = 1;
    record.stStructInfo.OwnerServPNum = player;
    record.stStructInfo.iPayTollCnt = 1;
    setBuildings(record.stStructInfo, last);
    record.stSkill = clearedSkillRecord();
    stSTRUCT_INFO board;
    // Only a square without an owner is claimed here. One already owned keeps its owner in the
    // board's record at this step.
    if (squareRecord(square, board) && board.bOwnerFlag == 0) {
        board.bOwnerFlag = 1;
        board.OwnerServPNum = player;
        setSquareRecord(square, board);
    }
    // A refresh hands the record straight to the board and sends no message. The claim above has
    // been made by then in either case. No money moves on either path, unlike in
    // CHANGE_STRUCT_ASK.
    if (refresh) {
        if (g_pObjBoard) g_pObjBoard->changeStructMsg(square, player, record.stStructInfo, 0, 4);
        return;
    }
    receiveRecord<SScChangeStruct, 4604>(record);
}

void cScriptSystem::RGN_CHANGED(int player, int square, int tollCount, int ownerFlag) {
    if (!matchScene()) return;
    auto record = zeroedRecord<SScRgnChanged>();
    record.iSvrPNum = player;
    record.iRgnNum = square;
    stSTRUCT_INFO info;
    // Starting from the board's record keeps the buildings already there; the lines below replace
    // only the owner, the land and the toll count. The result goes into the message and is not
    // written to the board here.
    squareRecord(square, info);
    info.bOwnerFlag = static_cast<uint8_t>(ownerFlag);
    info.OwnerServPNum = player;
    info.stStruct[PROPERTY_LAND] = 1;
    info.iPayTollCnt = tollCount;
    record.stStructInfo = info;
    receiveRecord<SScRgnChanged, 4605>(record);
}

bool cScriptSystem::IS_STRUCT(int player, int square, int kind) const {
    if (kind < 0 || kind > 4) return false;
    stSTRUCT_INFO info;
    if (!squareRecord(square, info)) return false;
    // The flag has to be tested as well as the number: an owner number of 0 is also what a zeroed
    // record holds, so an unowned square could otherwise pass as player 0's.
    return info.bOwnerFlag != 0 && info.OwnerServPNum == player && info.stStruct[kind] == 1;
}

// ---- money ----

int64_t cScriptSystem::GetRealConPrice(int mapKind, int square, const stSTRUCT_INFO* record,
                                       int64_t* discount, double ratio, bool firstOnly, int priceKind) {
    // Adds up the prices of the kinds built in `record`, read from the table row for this map,
    // money grade and square. An argument out of range, a null record or a missing table gives 0,
    // so callers cannot tell a failure from a free square.
    if (mapKind < 0 || mapKind >= 18 || !record || square < 0 || priceKind < 0 || priceKind > 3) return 0;
    const CRgnInfo* table = cGlobal::sharedClass()->getRgnInfo();
    const stMapRgnInfo* rgn = table ? table->GetMapRgnInfo(mapKind) : nullptr;
    const int grade = moneyGrade();
    // The square is held against the map's own count and also the fixed array size, so a count
    // larger than the array cannot lead the index past its end.
    if (!rgn || square >= rgn->i64BlockCount || square >= RGN_MAX_SQUARES || grade < 0 ||
        grade >= RGN_SEED_COUNT)
        return 0;
    const stRgnInfo& row = rgn->stBlock[grade][square];
    int64_t sum = 0;
    for (int k = 0; k < PROPERTY_KIND_MAX; ++k) {
        if (!CObjectBlock::IsStructBuild(*record, k)) continue;
        int64_t price = row.i64Price[k][priceKind];
        // A ratio takes that share off each price. With price 1000 and ratio 0.25, charged is 750,
        // 250 goes to the discount and 750 to the sum. With ratio 0 the discount is left
        // untouched.
        if (ratio != 0) {
            const int64_t charged =
                datafile::truncToInt64(static_cast<double>(price) - static_cast<double>(price) * ratio);
            // The saving is added to what the caller's variable already holds, so it must be
            // initialised, and it can run on over several calls.
            if (discount)
                *discount =
                    datafile::mulAddSaturated(1, *discount, datafile::mulAddSaturated(-1, charged, price));
            price = charged;
        }
        sum = datafile::mulAddSaturated(1, sum, price);
        // Stops after the first kind that is built, not simply after kind 0.
        if (firstOnly) break;
    }
    return sum;
}

int64_t cScriptSystem::taxOf(int player) const {
    const CRgnInfo* table = cGlobal::sharedClass()->getRgnInfo();
    const int64_t estate =
        g_pObjBoard ? g_pObjBoard->GetTotEstate(cInGameHelper::sharedClass()->GetPNum_ByServPN(player)) : 0;
    const double rate = table ? table->GetTaxRate(moneyGrade()) : 0.0;
    // The fraction is dropped: an estate of 1050 at a rate of 0.125 gives 131.25, so 131. Without
    // a board or a table the tax is 0.
    return datafile::truncToInt64(static_cast<double>(estate) * rate);
}

void cScriptSystem::MONEY_STATE(int source, int state, int64_t amount, int /*unused*/, int destination) {
    if (!matchScene()) return;
    auto record = zeroedRecord<SScPlayMoneyState>();
    record.iSrcSvrPNum = source;
    // The record carries finished balances beside the change. If the source has 1000, the
    // destination 500 and the amount is 300, it says 700, 800 and 300. This method stores neither
    // balance itself.
    record.tSrcPlayMoney = playerMoney(source) - amount;
    record.iDstSvrPNum = destination;
    record.tDstPlayMoney = destination == kBank ? 0 : playerMoney(destination) + amount;
    // The given amount is both the change and what the source's new money is taken from (the
    // computer's tax too: a separately computed tax could disagree with its new money).
    record.tChangedPlayMoney = amount;
    record.iMoneyState = state;
    record.stSkill = clearedSkillRecord();
    CStructMsg_B<SScPlayMoneyState, 4622> msg;
    // If the message cannot be built, the payment is dropped without a log line. The scene was
    // tested at the top, which the call through matchScene() below relies on.
    if (!msg.Set(&record)) return;
    matchScene()->OnReceive(4622, msg.GetBuffer() + nethdr::kHeaderSize,
                            msg.GetTotalSize() - nethdr::kHeaderSize);
}

void cScriptSystem::SCRIPT_MONEY_STATE(int source, int square, int state, int destination) {
    // The price column follows the money state: state 2 reads column 2, state 6 reads column 1 and
    // any other state reads column 0.
    const int priceKind = state == 2 ? 2 : state == 6 ? 1 : 0;
    stSTRUCT_INFO info;
    squareRecord(square, info);
    const int64_t price = GetRealConPrice(roomMapKind(), square, &info, nullptr, 0.0, false, priceKind);
    MONEY_STATE(source, state, price, 0, destination);
}

void cScriptSystem::WITHDRAW_MONEY(int player, int64_t amount, int kind) {
    if (!matchScene()) return;
    auto record = zeroedRecord<SScUserMoneyState>();
    record.iSvrPNum = player;
    // Both fields hold the balance as it is now; the amount is not added in and travels only in
    // the two changed-money fields.
    record.tUserMoney = record.tPlayMoney = playerMoney(player);
    record.tChangedPlayMoney = record.tChangedUserMoney = amount;
    record.bEffectFlag = 1;
    record.iUserMoneyKind = kind;
    record.fDelaySec = 200.0f;
    if (const stETC_ROOM_INFO* extra = cGlobal::sharedClass()->getEtcRoomInfo()) {
        static_assert(sizeof(stETC_ROOM_INFO) >= sizeof(int64_t), "the extra record holds the total gain");
        // The total gain is taken from the first eight bytes of the extra room record, copied as
        // bytes because that record has another type. Without the record the field stays 0.
        std::memcpy(&record.tWinTotGainMoney, extra, sizeof(int64_t));
    }
    record.stSkill = clearedSkillRecord();
    receiveRecord<SScUserMoneyState, 4623>(record);
}

void cScriptSystem::WITHDRAW(int player) {
    const CRgnInfo* table = cGlobal::sharedClass()->getRgnInfo();
    // Without a table the message still goes out, with an amount of 0.
    WITHDRAW_MONEY(player, table ? table->GetWithdrawMoney(moneyGrade()) : 0, 1);
}

void cScriptSystem::DOTOTAX(int player) {
    if (!matchScene()) return;
    const int slot = cInGameHelper::sharedClass()->GetPNum_ByServPN(player);
    const int64_t estate = g_pObjBoard ? g_pObjBoard->GetTotEstate(slot) : 0;
    const int64_t tax = taxOf(player);
    // Kept for either branch below, so the script can read the tax from the chance card later.
    m_chanceCard.value = tax;
    // Player 1 pays at once through a money message: with 1000 and a tax of 100, the new balance
    // is 900. Other players get the tax message, which shows tax and estate and carries no new
    // balance.
    if (player == 1) {
        auto record = zeroedRecord<SScPlayMoneyState>();
        record.iSrcSvrPNum = 1;
        record.tSrcPlayMoney = playerMoney(1) - tax;
        record.iDstSvrPNum = kBank;
        record.tChangedPlayMoney = tax;
        record.iMoneyState = 3;
        record.stSkill = clearedSkillRecord();
        receiveRecord<SScPlayMoneyState, 4622>(record);
        return;
    }
    auto record = zeroedRecord<SScTax>();
    record.iSvrPNum = player;
    record.tTotalTax = tax;
    record.tTotFortune = estate;
    record.stSkillFreeTax = clearedSkillRecord();
    receiveRecord<SScTax, 4616>(record);
}

void cScriptSystem::TAKE_OVER_ASK(int player, int square) {
    auto record = zeroedRecord<SScTakeOverDecide>();
    record.iSvrPNum = player;
    record.iRgnNum = square;
    receiveRecord<SScTakeOverDecide, 4612>(record);
}

void cScriptSystem::TAKE_OVER_OK(int player, int square) {
    if (!matchScene()) return;
    // Kept because `square` is replaced below when it is 0, which means "where the piece stands".
    // The chance card gets the argument as given, so a 0 stays 0 there.
    const int given = square;
    const int standing = pieceSquare(player);
    if (square == 0) square = standing;
    stSTRUCT_INFO info;
    squareRecord(standing, info);
    const CRgnInfo* table = cGlobal::sharedClass()->getRgnInfo();
    int64_t price = table ? table->GetRealTakePrice(0, moneyGrade(), standing, &info) : 0;
    if (player == 0) {
        const int slot = cInGameHelper::sharedClass()->GetPNum_ByServPN(0);
        const int ability = CObjectBoard::GetApplyAbility(6, slot);
        // The ability counts in thousandths: at a price of 2000, an ability of 150 takes off 300
        // and leaves 1700. Only player 0 gets this reduction.
        price -= datafile::truncToInt64(static_cast<double>(price) * ability / 1000.0);
    }
    // A player whose money exactly equals the price is refused too. No message has been sent and
    // no state changed by this point, so the refusal leaves no trace.
    if (price >= playerMoney(player)) return;
    stSTRUCT_INFO board;
    if (squareRecord(square, board)) {
        board.bOwnerFlag = 1;
        setSquareRecord(square, board);
    }
    auto record = zeroedRecord<SScTakeOverScript>();
    record.iTakerSvrPNum = player;
    record.iTakenSvrPNum = player == 1 ? 0 : 1;
    record.iRgnNum = standing;
    receiveRecord<SScTakeOverScript, 4613>(record);
    MONEY_STATE(player, 1, price, 0, player == 0 ? 1 : kBank);
    clearChanceCard(player);
    // Must follow clearChanceCard, which would wipe it.
    m_chanceCard.value = given;
}

void cScriptSystem::Bankruptcy(int player) {
    auto record = zeroedRecord<SScBankruptcy>();
    record.iSvrPNum = player;
    // An unknown player leaves the play state zeroed, and the message is still sent. The assertion
    // ties both sizes together, so the copy cannot run past either buffer if one of them changes.
    if (const cPlayer* p = playerRecord(player)) {
        static_assert(sizeof(record.PlayState) == cPlayer::kMatchStateSize, "the play state is 89 bytes");
        std::memcpy(record.PlayState, p->GetMatchState(), sizeof(record.PlayState));
    }
    receiveRecord<SScBankruptcy, 4617>(record);
}
