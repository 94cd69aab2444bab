// The scripted match's telegrams and square taps: the match asks the script system what the
// server would answer; it calls the scenario script and makes up the next server message.
#include <cstring>

#include "screens/InGame/Board/CObjectBoard.h"
#include "screens/InGame/CObjectBlock.h"
#include "screens/InGame/CObjectPlayer.h"
#include "screens/InGame/CSceneGame.h"
#include "screens/InGame/Framework/CInGameData.h"
#include "screens/InGame/Framework/CMessenger.h"
#include "screens/InGame/Framework/defaulTel.h"
#include "screens/InGame/MapProcess/MapProcessMessages.h"
#include "screens/InGame/MapProcess/MapProcessRecords.h"
#include "screens/InGame/MapProcess/cMapBase.h"
#include "screens/InGame/Maps/Adventure/cAdventureMap.h"
#include "screens/InGame/Maps/ThemePark/cThemeParkMap.h"
#include "screens/InGame/cInGameHelper.h"
#include "wire/NetProtocol.h"
#include "ui/CCZqSprite.h"
#include "CScriptMgr.h"
#include "ScriptMatchRecords.h"
#include "cLuaScript.h"
#include "screens/Script/MapHooks/cScriptDominianMap.h"
#include "screens/Script/MapHooks/cScriptFrozenMap.h"
#include "screens/Script/MapHooks/cScriptPlanetMap.h"
#include "screens/Script/MapHooks/cScriptPosControlMap.h"
#include "screens/Script/MapHooks/cScriptTempleMap.h"
#include "screens/Script/MapHooks/cScriptZombieMap.h"
#include "cScriptSystem.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cPlayer.h"
#include "model/Data/CRgnInfo.h"
#include "model/Data/DataFileLoader.h"
#include "model/cSoundManager.h"
#include "engine/Log.h"

namespace {

// Stands for the bank where a player number is expected. pieceOf refuses negative numbers, so
// onMoneyPlayed finds no piece to animate on the bank's side of a payment.
constexpr int kBank = -1;
constexpr int kMapKindConquest = 6;
constexpr int kMapKindZombie = 7;
constexpr int kMapKindTemple = 8;
constexpr int kMapKindPosControl = 9;
constexpr int kMapKindFrozen = 10;
constexpr int kMapKindPlanet = 15;
constexpr int kWindowTag = 9;
// The two states tapChangeCityFirst gives to squares while a city is being chosen.
// AllSquaresNormal puts every square back to state 1 afterwards.
constexpr int kStateSelectable = 8;
constexpr int kStateNotSelectable = 20;
constexpr int kSoundChangeCity = 21;
// The zombie map's attack-dice request.
constexpr int kTelZombieAttackDice = 399;

// Reads a T from the telegram's body at a byte offset. The offset and type must match what the
// sender packed, for example two one-byte flags at 0 and 1 in onChanceCardConfirmed. The value
// starts zeroed, so a get that writes nothing yields zero.
template <typename T>
T arg(const defaulTel* tel, size_t offset) {
    T value{};
    tel->get(offset, &value);
    return value;
}


// Without map data this is 0, so loops over the squares simply do not run.
int squareCount() {
    const stMapRgnInfo* map = CInGameData::getMapData();
    return map ? static_cast<int>(map->i64BlockCount) : 0;
}

// Rejects negative indexes here but leaves the upper bound to GetBlock, so callers loop below
// squareCount and still check for null.
CObjectBlock* square(int index) {
    cInGameHelper* helper = cInGameHelper::sharedClass();
    return helper && index >= 0 ? helper->GetBlock(index) : nullptr;
}

// The cast yields null when the current scene is not a match scene. Callers have to test the
// result before use.
cMapBase* mapProcess() {
    CInGameData* data = CInGameData::instanceIfAny();
    auto* scene = data ? dynamic_cast<CSceneGame*>(data->getSceneGame()) : nullptr;
    return scene ? scene->getMapProcess() : nullptr;
}

// Takes a server player number from 0 to 3 and turns it into the helper's own slot number first,
// since GetPlayer is asked by slot. Any other number, or a player without a slot, gives null.
CObjectPlayer* pieceOf(int player) {
    cInGameHelper* helper = cInGameHelper::sharedClass();
    if (!helper || player < 0 || player > 3) return nullptr;
    const int slot = helper->GetPNum_ByServPN(player);
    return slot < 0 ? nullptr : helper->GetPlayer(slot, false);
}

// Answers 0 when there is no piece, which a caller cannot tell apart from a piece standing on
// square 0.
int standingSquare(int player) {
    const CObjectPlayer* piece = pieceOf(player);
    return piece ? piece->getCurBlockNum() : 0;
}


// The main script's function, with the manager paused; 0 without a main script.
int mainCall(const char* name, const int* values, int count) {
    if (!CScriptMgr::hasSharedClass()) return 0;
    CScriptMgr* manager = CScriptMgr::sharedClass();
    cLuaScript* main = manager->getRunningScript();
    if (!main) return 0;
    engine::Node* node = manager->getManagerNode();
    // Every early return comes before this pause, so the manager node is not left paused when no
    // script runs.
    node->pause();
    const int answer = main->CallFn(name, values, count);
    node->resume();
    return answer;
}

}  // namespace

// ---- calls into the scenario script ----

int cScriptSystem::scenarioCall(const char* name, const int* values, int count) {
    // Wraps directCall with the manager node paused. With no manager the node is null and the
    // script is still called, only without the pause.
    engine::Node* node = CScriptMgr::hasSharedClass() ? CScriptMgr::sharedClass()->getManagerNode() : nullptr;
    if (node) node->pause();
    const int answer = directCall(name, values, count);
    if (node) node->resume();
    return answer;
}

// Calls the scenario without pausing the manager node. The answer is -1 when no scenario is set,
// unlike mainCall, which gives 0, so callers testing for 0 see a different case here.
int cScriptSystem::directCall(const char* name, const int* values, int count) {
    cLuaScript* scenario = m_scenario;
    if (!scenario) return -1;
    // The script pointer was copied first, so this guard and the call use the same script even if
    // m_scenario changes meanwhile. The guard lives until the function returns and so spans the
    // whole call.
    Running running(*this, scenario);
    return scenario->CallFn(name, values, count);
}

int cScriptSystem::scenarioCall(const char* name, int value) {
    return scenarioCall(name, &value, 1);
}

// Folds the gauge's progress into a value that climbs to 100 at the middle and falls again. A
// ratio of 0.25 gives p = 25 and 50, 0.5 gives 100, and 0.75 gives 2 * (100 - 75) = 50. A full
// ratio of 1.0 wraps to p = 0, and 0 is raised to 1, so the script does not receive 0.
int cScriptSystem::DiceGaugeValue(float ratio) {
    const int p = static_cast<int>(ratio * 100.0f) % 100;
    const int g = p > 50 ? 2 * (100 - p) : 2 * p;
    return g == 0 ? 1 : g;
}

void cScriptSystem::AllSquaresNormal() {
    const int count = squareCount();
    for (int i = 0; i < count; ++i)
        if (CObjectBlock* block = square(i)) block->changeState(1);
}

// Posts a copy of the telegram with the same sender, receiver and id, so the same handler can take
// it up again later. The delay is at least 1: a count of 5 gives 6, and a count of 0 gives 1. If
// the copy cannot be made, the telegram is dropped.
void cScriptSystem::resendLater(const defaulTel* tel) {
    defaulTel* copy = defaulTel::clone(tel);
    if (!copy) return;
    CMessenger* messenger = CMessenger::sharedClass();
    const int delay = m_delayCount > 0 ? m_delayCount + 1 : 1;
    CMessenger::setCommTel(copy, delay, tel->sender, tel->receiver, tel->msgId);
    messenger->sendMessage1(copy);
}

// ---- the script layers ----

engine::Node* cScriptSystem::GetScriptLayer() const {
    if (!CScriptMgr::hasSharedClass()) return nullptr;
    CScriptMgr* manager = CScriptMgr::sharedClass();
    // The in-game setting is tested first, so it wins when both settings are on, and the out-game
    // layer is not used as a fallback when the match scene is absent.
    if (manager->GetUseInGameScript()) {
        CSceneGame* scene = matchScene();
        return scene ? scene->GetScriptLayer() : nullptr;
    }
    return manager->GetUseOutGameScript() ? m_outGameScriptLayer : nullptr;
}

engine::Node* cScriptSystem::GetCurrentScriptLayer() const {
    CSceneGame* scene = matchScene();
    // This variant needs a match scene and an active script layer even for the out-game layer.
    // Here the out-game setting wins when both are on, the opposite of GetScriptLayer.
    if (!scene || !IsScriptLayer()) return nullptr;
    const bool outGame = CScriptMgr::hasSharedClass() && CScriptMgr::sharedClass()->GetUseOutGameScript();
    return outGame ? m_outGameScriptLayer : scene->GetScriptLayer();
}

// ---- telegrams ----

void cScriptSystem::OnMessage(const defaulTel* tel) {
    if (!tel) return;
    const int mapKind = roomMapKind();
    // The map's hook sees the telegram before the general handling and does not consume it, so the
    // switch below still runs. The room has one map kind, so at most one hook is called.
    if (mapKind == kMapKindConquest && m_dominianHook) m_dominianHook->OnMessage(tel);
    if (mapKind == kMapKindTemple && m_templeHook) m_templeHook->OnMessage(tel);
    if (mapKind == kMapKindPosControl && m_posControlHook) m_posControlHook->OnMessage(tel);
    if (mapKind == kMapKindZombie && m_zombieHook) m_zombieHook->OnMessage(tel);
    switch (tel->msgId) {
        // Both attack requests go through one handler, which treats their first four bytes alike.
        case kTelZombieAttackDice:
        case cAdventureMap::TEL_MAP_ATTACK_BOSS:
            onAttackDiceTelegram(tel);
            break;
        case TEL_MAP_DONE_THROW: onDiceTelegram(tel); break;
        case TEL_MAP_DONE_MOVE_PLAYER: onMoveEnded(); break;
        case TEL_MAP_CHANGE_STRUCT: onStructBought(tel); break;
        case TEL_MAP_ISLAND_CHARGE_PAY: onIslandPay(tel); break;
        case TEL_MAP_CHANCE_CARD_CHECK: onChanceCardConfirmed(tel); break;
        case TEL_MAP_CREATE_OLYMPIC: onOlympicChosen(arg<int32_t>(tel, 0)); break;
        case TEL_MAP_SPACE_TRAVEL: onTravelChosen(arg<int32_t>(tel, 0)); break;
        case TEL_MAP_BLACKHOLE: onBlackHoleChosen(arg<int32_t>(tel, 0)); break;
        case TEL_MAP_CHANGE_STRUCT_SHOW:
            // The player is read from the card record, so the question must be asked before the
            // record is cleared on the next line.
            CHANGE_STRUCT_ASK(m_chanceCard.player, arg<int32_t>(tel, 0), 0, 0);
            m_chanceCard.clear();
            SetCtrl(100, 1);
            break;
        case TEL_MAP_TAX_CHECK: onTaxConfirmed(); break;
        case TEL_MAP_TAKE_OVER: onTakeOverAnswer(arg<uint8_t>(tel, 0) != 0); break;
        case TEL_MAP_DECIDED_PLAY_TURN: onTurnCardPicked(arg<int32_t>(tel, 0)); break;
        case cThemeParkMap::TEL_MAP_THEMEPARK_GATE_SELECT: onGateChosen(arg<int32_t>(tel, 0)); break;
        case TEL_MAP_PLAY_USER_MONEY_STATE: onMoneyPlayed(tel); break;
        case TEL_MAP_ATTACK_THROW_DICE_DONE: setButtonClick(123); break;
        default: break;
    }
}

void cScriptSystem::onAttackDiceTelegram(const defaulTel* tel) {
    // While the script is in its delay wait, the request is put back in the queue and the scenario
    // is not asked yet. The handler runs again when the copy arrives.
    if (m_waitState == kWaitDelay) return resendLater(tel);
    const int answer = scenarioCall("AttackDiceCheck", arg<int32_t>(tel, 0));
    if (!g_pObjBoard) return;
    // A nonzero answer hides the boss dice button and 0 shows it. Without a scenario the answer is
    // -1, which also hides it.
    if (answer != 0)
        g_pObjBoard->BOARD_BOSS_INVISIBLE_DICE_BTN(0, nullptr);
    else
        g_pObjBoard->BOARD_BOSS_VISIBLE_DICE_BTN(0, nullptr, 0);
}

void cScriptSystem::onDiceTelegram(const defaulTel* tel) {
    if (m_waitState == kWaitDelay) return resendLater(tel);
    CCZqSprite* gauge = g_pObjBoard ? g_pObjBoard->getDiceGauge() : nullptr;
    // A missing board or gauge counts as ratio 0, which DiceGaugeValue turns into 1. The scenario
    // is asked before click 0 is recorded.
    scenarioCall("DiceCheck", DiceGaugeValue(gauge ? gauge->aniGetProgressRatio() : 0.0f));
    setButtonClick(0);
}

void cScriptSystem::onMoveEnded() {
    // In auto play the landing square is played at once for the acting side. Otherwise the
    // scenario decides what follows, and only the chance card case below does more here.
    if (m_auto) {
        setButtonClick(6);
        if (playerRecord(m_actingSide)) ProcessBoardBlock(m_actingSide, standingSquare(m_actingSide));
        return;
    }
    // Only a card at step 5 whose tax is still unpaid goes on. All other moves just record click
    // 6.
    if (m_chanceCard.step != 5 || m_chanceCard.taxPaid != 0) {
        setButtonClick(6);
        return;
    }
    // For player 1 the move ends here without recording a click.
    if (m_chanceCard.player == 1) return;
    setButtonClick(6);
    if (m_chanceCard.kind == 10) {
        DOTOTAX(m_chanceCard.player);
        // Marks the tax as asked for, so a further end of move takes the plain branch above
        // instead of starting the tax again. onTaxConfirmed also needs this mark before it takes
        // the money outside auto play.
        m_chanceCard.taxPaid = 1;
    }
}

void cScriptSystem::onStructBought(const defaulTel* tel) {
    const int at = arg<int32_t>(tel, 0);
    setButtonClick(4);
    CompleteActionType(2);
    // The chosen cells are copied before any message is delivered, so the rest of the method works
    // on one fixed choice.
    const stSTRUCT_CELL cell = m_structCell;
    stSTRUCT_INFO current;
    squareRecord(at, current);
    stSTRUCT_INFO chosen = zeroedRecord<stSTRUCT_INFO>();
    auto record = zeroedRecord<SScChangeStruct>();
    record.iSvrPNum = 0;
    record.iRgnNum = at;
    stSTRUCT_INFO built = current;
    built.bOwnerFlag = 1;
    built.OwnerServPNum = 0;
    // Keeps two records apart: chosen holds only what is new and sets the price, while built holds
    // everything that will stand on the square. If kinds 0 and 1 are picked and kind 0 already
    // stands, chosen has kind 1 alone and built has both.
    for (int k = 0; k < PROPERTY_KIND_MAX; ++k) {
        if (cell.cCell[k] == 0) continue;
        if (current.stStruct[k] == 0) chosen.stStruct[k] = 1;
        built.stStruct[k] = 1;
    }
    record.stStructInfo = built;
    record.stSkill = clearedSkillRecord();
    ReceiveMadeUp(netid::SC_CHANGE_STRUCT, &record, static_cast<int>(sizeof(record)));
    if (const cPlayer* player = playerRecord(0)) {
        stSTRUCT_INFO board;
        if (squareRecord(at, board)) {
            // Done after the message has been delivered, on a freshly read record, so that the
            // owner number is written over the delivered state and the buildings are kept.
            board.OwnerServPNum = player->GetPlayerNum();
            setSquareRecord(at, board);
        }
    }
    int64_t price = GetRealConPrice(roomMapKind(), at, &chosen, nullptr, 0.0, false, 0);
    const int ability = CObjectBoard::GetApplyAbility(4, cInGameHelper::sharedClass()->GetPNum_ByServPN(0));
    // The ability is a discount in thousandths. A price of 200000 with an ability of 50 loses
    // 200000 * 50 / 1000 = 10000 and becomes 190000.
    price -= datafile::truncToInt64(static_cast<double>(price) * ability / 1000.0);
    MONEY_STATE(0, 0, price, 0, kBank);
    // The last building kind counts as a second completed action, on top of action 2 recorded
    // above.
    if (built.stStruct[PROPERTY_KIND_MAX - 1] != 0) CompleteActionType(4);
}

void cScriptSystem::onIslandPay(const defaulTel* tel) {
    const int choice = arg<int32_t>(tel, 0);
    // Choice 1 records click 2 and pays the escape charge. Any other choice is only recorded, for
    // example choice 0 as click 1. Without a region table the charge is 0.
    setButtonClick(choice + 1);
    if (choice != 1) return;
    const CRgnInfo* table = cGlobal::sharedClass()->getRgnInfo();
    MONEY_STATE(0, 0, table ? table->GetEscapeCharge(moneyGrade()) : 0, 0, kBank);
}

void cScriptSystem::onChanceCardConfirmed(const defaulTel* tel) {
    const bool first = arg<uint8_t>(tel, 0) != 0;
    const bool second = arg<uint8_t>(tel, 1) != 0;
    setButtonClick(100, !m_popupHold);
    // Player and card are copied before the main script runs, so the messages below follow the
    // confirmed card even if the script call changes m_chanceCard.
    const int player = m_chanceCard.player;
    const int card = m_chanceCard.kind;
    if (CScriptMgr::hasSharedClass() && CScriptMgr::sharedClass()->getRunningScript()) {
        // The card's kind flag: byte 17 of its table record.
        int kindFlag = 0;
        if (const CRgnInfo* table = cGlobal::sharedClass()->getRgnInfo()) {
            const stGoldenKeyInfo& info = table->GetGkTypeData(card);
            // The flag is copied out as a raw byte, so the table record's layout must keep it at
            // offset 17. The assertion only catches a record that has become too short, not one
            // whose fields have moved.
            uint8_t byte17 = 0;
            static_assert(sizeof(stGoldenKeyInfo) > 17, "the kind flag is byte 17");
            std::memcpy(&byte17, reinterpret_cast<const uint8_t*>(&info) + 17, 1);
            kindFlag = byte17;
        }
        // The kind flag decides which of the two telegram bytes counts. With flag 0, first true
        // and second false, the script receives 0. With a nonzero flag it would receive 1.
        const int values[4] = {player, card, kindFlag, (kindFlag != 0 ? first : second) ? 1 : 0};
        mainCall("ChanceCardInfo", values, 4);
    }
    // Cards 12 and 5 need a made-up server message to open their square choice, and card 32 is
    // stored in the player's match state. Other cards need nothing more at this point.
    if (card == 12) {
        const int32_t body[2] = {12, player};
        ReceiveMadeUp(netid::SC_CHANCE_CARD_BLOCK_SELECT, body, static_cast<int>(sizeof(body)));
    } else if (card == 32) {
        if (cPlayer* record = playerRecord(player)) record->GetMatchState()[cPlayer::kMatchChanceCard] = 32;
    } else if (card == 5) {
        struct {
            int32_t player;
            int32_t zero;
            ACTIVE_SKILL_INFO skill;
        } body = {player, 0, clearedSkillRecord()};
        // The body is sent as raw bytes, so its size must match the message exactly: two four-byte
        // numbers leave 32 bytes for the skill record.
        static_assert(sizeof(body) == 40, "the olympic choice is 40 bytes");
        ReceiveMadeUp(netid::SC_CREATE_OLYMPIC_CHOOSE, &body, static_cast<int>(sizeof(body)));
    }
    setButtonClick(5);
}

void cScriptSystem::onOlympicChosen(int at) {
    // A wrong square leaves the notice and the marked squares in place, so the player can tap
    // again. The scenario hears 0 for this, but only when the current user is 0.
    if (ownSquareDiffers(at)) {
        if (m_userNum == 0) {
            const int no = 0;
            directCall("Olympic", &no, 1);
        }
        return;
    }
    AllSquaresNormal();
    if (g_pObjBoard) g_pObjBoard->BOARD_POP_DELETE_OLYMPIC_NOTICE(0, nullptr);
    auto record = zeroedRecord<SScCreateOlympic>();
    record.iSvrPNum = m_userNum;
    record.iRgnNum = at;
    stSTRUCT_INFO info;
    squareRecord(at, info);
    // The message carries the square's present record with its olympic count raised by one. This
    // method does not write the square itself; the change travels through ReceiveMadeUp.
    info.cOlympicCnt = static_cast<uint8_t>(info.cOlympicCnt + 1);
    record.stSturctInfo = info;
    ReceiveMadeUp(netid::SC_OLYMPIC_MOVED, &record, static_cast<int>(sizeof(record)));
    // The scenario is told of success after the message, so it runs on a board that has already
    // been handed the new olympic.
    if (m_userNum == 0) {
        const int done = 1;
        directCall("Olympic", &done, 1);
    }
}

void cScriptSystem::onTravelChosen(int at) {
    // Unlike the olympic choice, a wrong square is ignored without telling the scenario.
    if (ownSquareDiffers(at)) return;
    if (g_pObjBoard) g_pObjBoard->BOARD_DELETE_TOUR_NOTICE(0, nullptr);
    AllSquaresNormal();
    if (CSceneGame* scene = matchScene()) {
        CSC_SPACE_TRAVEL msg;
        // The message is built as a full packet, header included, while OnReceive is given only
        // the body. Pointer and size must therefore both be adjusted by the header size.
        if (msg.Set(m_userNum, at, {0}))
            scene->OnReceive(netid::SC_SPACE_TRAVEL, msg.GetBuffer() + nethdr::kHeaderSize,
                             msg.GetTotalSize() - nethdr::kHeaderSize);
    }
    if (m_userNum != 0) return;
    const int values[3] = {0, at, m_travelValue};
    const int answer = directCall("Travel", values, 3);
    setButtonClick(100);
    // The travel value is kept while the scenario answers nonzero, so the next call passes it
    // again. A missing scenario answers -1 and also keeps it.
    if (answer == 0) m_travelValue = 0;
}

void cScriptSystem::onBlackHoleChosen(int at) {
    squareChosen(at, &CObjectBoard::BOARD_DELETE_BLACKHOLE_NOTICE, netid::SC_BLACKHOLE_SET, "BlackHole");
}

void cScriptSystem::onGateChosen(int at) {
    squareChosen(at, &CObjectBoard::BOARD_DELETE_POPUP_ARRIVAL_GATE, netid::THEMEPARK_FORCE_GATE_SET,
                 "ThemePark_Gate_Select");
}

void cScriptSystem::squareChosen(int at, void (CObjectBoard::*closeNotice)(int, CStateMachine*), int message,
                                 const char* answer) {
    // Shared by the black hole and gate choices. A wrong square answers 0 to the scenario and
    // leaves the notice open for another try. A right one closes the notice, resets the squares,
    // delivers the message and only then answers 1.
    if (ownSquareDiffers(at)) {
        scenarioCall(answer, 0);
        return;
    }
    if (g_pObjBoard) (g_pObjBoard->*closeNotice)(0, nullptr);
    AllSquaresNormal();
    // The two numbers are the square where player 0 stands and the chosen square, in that order.
    const int32_t body[2] = {standingSquare(0), at};
    ReceiveMadeUp(message, body, static_cast<int>(sizeof(body)));
    scenarioCall(answer, 1);
}

void cScriptSystem::onTaxConfirmed() {
    if (m_auto || m_chanceCard.taxPaid != 0) {
        // Amount and player come from the card record, so the payment has to precede the clear
        // below. When neither condition holds, nothing is paid and the record stays, yet action 9
        // is still completed.
        MONEY_STATE(m_chanceCard.player, 3, m_chanceCard.value, 0, kBank);
        setButtonClick(7);
        m_chanceCard.clear();
    }
    CompleteActionType(9);
}

void cScriptSystem::onTakeOverAnswer(bool accepted) {
    if (accepted) {
        // Only auto play carries out the takeover here. In a guided match the recorded click 9, or
        // 8 for a refusal, leaves the next step to the script. Action 7 is completed either way.
        if (m_auto) TAKE_OVER_OK(m_actingSide, 0);
        setButtonClick(9);
    } else {
        setButtonClick(8);
    }
    CompleteActionType(7);
}

void cScriptSystem::onTurnCardPicked(int position) {
    auto mine = zeroedRecord<SScDecidedPlayTurn>();
    mine.iSvrPNum = 0;
    mine.iSelectTurnCardPos = position;
    mine.bSelectedDoneFlag = 1;
    ReceiveMadeUp(netid::SC_DECIDED_PLAY_TURN, &mine, static_cast<int>(sizeof(mine)));
    if (g_pObjBoard) {
        g_pObjBoard->BOARD_DECIDED_PLAY_TURN_ANI(500, nullptr);
        g_pObjBoard->BOARD_DECIDED_PLAY_TURN_ANI_END(3000, nullptr);
    }
    auto other = zeroedRecord<SScDecidedPlayTurn>();
    other.iSvrPNum = 1;
    // The opponent takes the other of the first two cards: position 0 leaves 1, and position 1
    // leaves 0. Any other position gives the opponent 0.
    other.iSelectTurnCardPos = position == 0 || position == 1 ? 1 - position : 0;
    other.bSelectedDoneFlag = 1;
    ReceiveMadeUp(netid::SC_DECIDED_PLAY_TURN, &other, static_cast<int>(sizeof(other)));
    CompleteActionType(0);
}

void cScriptSystem::onMoneyPlayed(const defaulTel* tel) {
    const auto view = arg<SScPlayMoneyView>(tel, 0);
    // The delay is packed directly behind the money view, so its offset is the size of that record
    // and moves with it.
    const int delay = arg<int32_t>(tel, sizeof(SScPlayMoneyView));
    const int state = view.state.iMoneyState;
    const int source = view.state.iSrcSvrPNum;
    const int destination = view.state.iDstSvrPNum;
    // State 2 animates both sides, the source failing and the destination succeeding. State 3
    // shows only the source failing, 5 only the destination succeeding, and 6 only the destination
    // failing.
    if (state == 2 || state == 3)
        if (CObjectPlayer* piece = pieceOf(source)) piece->PLAYER_ACTIVITY_FAIL(delay, nullptr);
    if (CObjectPlayer* piece = pieceOf(destination)) {
        if (state == 2 || state == 5)
            piece->PLAYER_ACTIVITY_SUCCESS(delay, nullptr);
        else if (state == 6)
            piece->PLAYER_ACTIVITY_FAIL(delay, nullptr);
    }
    // Both players' displays are refreshed whatever the state, even when no animation was played.
    if (cPlayer* record = playerRecord(source)) record->setHudUpdate(true);
    if (cPlayer* record = playerRecord(destination)) record->setHudUpdate(true);
}

// ---- square taps ----

void cScriptSystem::clickBlock(CStateMachine* sender, int tapKind, int at) {
    const int mapKind = roomMapKind();
    // As with telegrams, the map's hook gets the tap first and the general handling follows
    // regardless.
    if (mapKind == kMapKindPosControl && m_posControlHook) m_posControlHook->ClickBlock(sender, tapKind, at);
    if (mapKind == kMapKindPlanet && m_planetHook) m_planetHook->ClickBlock(sender, tapKind, at);
    if (mapKind == kMapKindConquest && m_dominianHook) m_dominianHook->ClickBlock(sender, tapKind, at);
    if (mapKind == kMapKindTemple && m_templeHook) m_templeHook->ClickBlock(sender, tapKind, at);
    if (mapKind == kMapKindFrozen && m_frozenHook) m_frozenHook->ClickBlock(sender, tapKind, at);
    cMapBase* map = mapProcess();
    switch (tapKind) {
        case 2:
            if (map) map->NET_CREATE_OLYMPIC(0, sender, at, true);
            break;
        case 3:
            if (map) map->NET_SPACE_TRAVEL(0, sender, at, true);
            break;
        case 10:
            if (map) map->NET_BLACKHOLE(0, sender, at, true);
            break;
        case 4: tapFreeBuild(at); break;
        case 7: tapChangeCityFirst(at); break;
        case 8: tapChangeCitySecond(at); break;
        case 11:
            // The cast also covers a missing map process, since casting null gives null, so the
            // tap is ignored on any other map.
            if (auto* park = dynamic_cast<cThemeParkMap*>(map)) park->NET_THEMEPARK_GATE_SELECT(0, sender, at);
            break;
        default: break;
    }
}

void cScriptSystem::tapFreeBuild(int at) {
    // Only the square the scenario is waiting for reacts. Other taps are dropped without an answer
    // to the script.
    if (at != m_structSquare) return;
    cMapBase* map = mapProcess();
    // Square 0 is left out of the request by the lower bound. The cleanup and click 11 below
    // happen even when no request could be sent.
    if (map && at > 0 && at < squareCount()) map->NET_CHANGE_STRUCT_SHOW(0, g_pObjBoard, at, true);
    if (g_pObjBoard) {
        g_pObjBoard->removeChildWithZorderTag(CObjectBoard::LAYER_DECISION, kWindowTag);
        g_pObjBoard->removeChildByTag(CObjectBoard::tagCENTER_BACKDROP, true);
    }
    setButtonClick(11);
    AllSquaresNormal();
}

void cScriptSystem::tapChangeCityFirst(int at) {
    // First half of the city exchange: the player must tap the expected own square, and any other
    // tap answers 0 and changes nothing on the board.
    if (at != m_ownSquare) {
        const int no = 0;
        directCall("ChangeCityMySelect", &no, 1);
        return;
    }
    const int count = squareCount();
    for (int i = 0; i < count; ++i) {
        CObjectBlock* block = square(i);
        if (!block) continue;
        block->blockTintNormal(0.25f);
        const stSTRUCT_INFO& info = block->getStructInfo();
        const bool unowned = info.bOwnerFlag == 0;
        const bool landmark = info.stStruct[PROPERTY_KIND_MAX - 1] != 0;
        // Squares that are unowned or hold the last building kind cannot be exchanged. The owner's
        // identity is not compared, so the player's own cities become selectable too.
        block->changeState(unowned || landmark ? kStateNotSelectable : kStateSelectable);
    }
    cSoundManager::sharedClass()->PlaySE(kSoundChangeCity, false);
    if (g_pObjBoard) g_pObjBoard->BOARD_POP_CHANCECARD_DOUBLE_SELECT_NOTICE_EXCHANGE(0, nullptr, 1);
    const int yes = 1;
    directCall("ChangeCityMySelect", &yes, 1);
}

void cScriptSystem::tapChangeCitySecond(int at) {
    if (at != m_targetSquare) {
        const int no = 0;
        directCall("ChangeCity", &no, 1);
        return;
    }
    stSTRUCT_INFO target;
    squareRecord(at, target);
    stSTRUCT_INFO own;
    squareRecord(m_ownSquare, own);
    const int defender = target.OwnerServPNum;
    // These shared block fields are filled before the message is delivered, so code run by the
    // delivery finds the current exchange in them.
    CObjectBlock::m_AttackFlag = 1;
    CObjectBlock::m_targetServerPNum = defender;
    CObjectBlock::m_TargetRgnNum = at;
    CObjectBlock::m_MyRgnNum = m_ownSquare;
    auto record = zeroedRecord<SScChangeCity>();
    record.iAttackerSvrPNum = CObjectBlock::m_AttackUserNum;
    record.iDefenderSvrPNum = defender;
    // The My fields carry the tapped square and the Op fields the player's own, the reverse of the
    // block fields above. With own square 5 and target 12, iMyRgnNum is 12 and iOpRgnNum is 5.
    // Each number must stay paired with its own structure record.
    record.iMyRgnNum = at;
    record.stMyStructInfo = target;
    record.iOpRgnNum = m_ownSquare;
    record.stOpStructInfo = own;
    ReceiveMadeUp(netid::SC_CHANCE_CARD_EXCHANGE, &record, static_cast<int>(sizeof(record)));
    AllSquaresNormal();
    if (g_pObjBoard) {
        g_pObjBoard->BOARD_POP_CHANCECARD_DOUBLE_SELECT_DEL_NOTICE(800, nullptr);
        g_pObjBoard->BOARD_POP_CHANCECARD_DOUBLE_SELECT_NOTICE_EXCHANGE(0, nullptr, 2);
    }
    const int yes = 1;
    directCall("ChangeCity", &yes, 1);
}

// ---- playing a landing square ----

void cScriptSystem::ProcessBoardBlock(int player, int at) {
    const stMapRgnInfo* map = CInGameData::getMapData();
    const int grade = moneyGrade();
    // The square is checked against both the array size and the map's real count, and the grade
    // against its range, because both index the table below.
    if (!map || at < 0 || at >= RGN_MAX_SQUARES || at >= map->i64BlockCount || grade < 0 || grade >= RGN_SEED_COUNT)
        return;
    const int kind = map->stBlock[grade][at].iPosType;
    switch (kind) {
        case PosType_Start: CompleteActionType(3); return;
        case PosType_DesertedIsland:
        case PosType_Prison: ISLAND_CHARGE_CHOOSE(player, 1, 0); return;
        case PosType_Tax: DOTOTAX(player); return;
        default: break;
    }
    // Only buildable or purchasable kinds go on: the three named ones and everything from
    // PosType_Gate upwards.
    if (kind != PosType_State && kind != PosType_Tour && kind != PosType_Beach && kind < PosType_Gate) return;
    stSTRUCT_INFO info;
    squareRecord(at, info);
    // On another player's square the money step comes before the takeover question. An unowned or
    // own square leads to the building question instead.
    if (info.bOwnerFlag != 0 && info.OwnerServPNum != player) {
        SCRIPT_MONEY_STATE(player, at, 2, 0);
        TAKE_OVER_ASK(player, 0);
        return;
    }
    CHANGE_STRUCT_ASK(player, at, 0, 0);
}

void cScriptSystem::RETURN_CHANCECARD(int player, int card, int /*unused*/) {
    // Only these two cards move the piece to a special square: 8 to the start, after a withdrawal,
    // and 10 to the tax square, where onMoveEnded begins the tax. Without map data the target is
    // square 0.
    if (card != 8 && card != 10) return;
    const CRgnInfo* table = cGlobal::sharedClass()->getRgnInfo();
    const stMapRgnInfo* map = table ? table->GetMapRgnInfo(0) : nullptr;
    if (card == 8) {
        WITHDRAW_MONEY(m_chanceCard.player, table ? table->GetWithdrawMoney(moneyGrade()) : 0, 1);
        PLAYER_MOVE(player, map ? map->iStartPos : 0, 0, 0, false);
        return;
    }
    PLAYER_MOVE(player, map ? map->iTaxPos : 0, 0, 0, false);
}
