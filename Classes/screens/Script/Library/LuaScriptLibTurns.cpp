// The script library's turn functions of the scripted match: who starts, the dice, the moves,
// the island, chance cards, taxes, take-overs, bankruptcy, the end warning, the olympic and
// travel choices and the tutorial's dice gauges. Made-up messages carry server player numbers;
// pieces and HUDs are indexed by client number.
#include <cstdlib>
#include <vector>

#include "screens/InGame/Board/CObjectBoard.h"
#include "screens/InGame/CObjectBlock.h"
#include "screens/InGame/CObjectPlayer.h"
#include "screens/InGame/CSceneGame.h"
#include "screens/InGame/Framework/CInGameData.h"
#include "screens/InGame/MapProcess/cMapBase.h"
#include "screens/InGame/Popup/CCharInfoPopUp.h"
#include "screens/InGame/cInGameHelper.h"
#include "wire/CCommMsg.h"
#include "wire/NetProtocol.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqSprite.h"
#include "LuaScriptArgs.h"
#include "LuaScriptLib.h"
#include "LuaScriptMatch.h"
#include "screens/InGame/Maps/WinterFestival/WinterFestivalRecords.h"
#include "ScriptLibRecords.h"
#include "screens/Script/ScriptMatchRecords.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cPlayer.h"
#include "model/Data/CRgnInfo.h"
#include "model/Data/ItemRecords.h"
#include "model/Data/RondelItemManager.h"
#include "model/cUtil.h"
#include "engine/Log.h"
#include "zqrender/XSprAniData.h"

using namespace luaargs;
using namespace luamatch;
using scriptrecords::clearedSkill;
using scriptrecords::zeroed;

namespace {

// Lets a Lua script play a match step by step. The functions read their arguments from the Lua
// stack and then take one of two paths: a direct call on the script system, the board or a piece,
// or a zeroed server record that is filled and handed to the match as if the server had sent it. A
// step the script has to wait out starts its action first and then returns through waitForEvent.
// Where the scene, system, board or piece a function tests for is absent, the call does nothing
// and the script gets no error. The table at the end binds the functions to their script names.
constexpr int kCharInfoLayer = 0x40000;
constexpr int kCharInfoTag = 43;
// Delay in milliseconds given to the answers the script makes for a player other than 0, so they
// follow the choice message instead of coinciding with it.
constexpr int kSendAfterMs = 1000;

// The piece of a server player number.
CObjectPlayer* pieceOfServer(int player) {
    cInGameHelper* helper = cInGameHelper::sharedClass();
    return helper ? piece(helper->GetPNum_ByServPN(player)) : nullptr;
}

// Region information of map 0, or null while the region table is absent; the caller has to test
// it.
const stMapRgnInfo* mapZero() {
    const CRgnInfo* table = cGlobal::sharedClass()->getRgnInfo();
    return table ? table->GetMapRgnInfo(0) : nullptr;
}

// Call this last, after the action has been started: it only waits if that action has put the
// script system into kWaitEvent. In any other state it returns 0 and the script runs straight on.
int waitForEvent(lua_State* L) {
    if (!system() || system()->getWaitState() != cScriptSystem::kWaitEvent) return 0;
    return waitHere(L);
}

// ---- dice and turns ----

int LuaSetDiceNum(lua_State* L) {
    const int unused = num(L, 1);
    const int first = num(L, 2);
    const int second = num(L, 3);
    const int player = num(L, 4);
    const int kind = opt(L, 5);
    // The fifth script argument is reduced to 0 or 1 here, so a script value of 3 arrives as 1.
    if (system()) system()->DICE_THROW(unused, first, second, player, kind != 0 ? 1 : 0);
    return 0;
}

int LuaChanceCardOpen(lua_State* L) {
    const int delay = num(L, 1);
    const int player = num(L, 2);
    const int card = num(L, 3);
    if (!system()) return 0;
    // The script system learns of the card and the popup hold is released before the board is
    // asked to open the popup. A negative delay counts as 0, so -200 opens it at once.
    system()->OpenChanceCard(player, card);
    system()->setPopupHold(false);
    if (g_pObjBoard)
        g_pObjBoard->BOARD_POP_CHANCECARD_OPEN(delay > 0 ? delay : 0, nullptr, player, card, false);
    return 0;
}

// Turn order by who plays first, then the made-up turn-order decision; waits for it.
int decision(lua_State* L, int first) {
    CSceneGame* scene = matchScene();
    if (!scene || !system()) return 0;
    // The value in first is a client slot: that slot gets order 0 and the other gets 1. With first
    // = 1, slot 0 plays second. A slot without a player or without a HUD on the board keeps the
    // order it had, but the decision below is still made.
    for (int slot : {0, 1}) {
        if (!scene->CheckPlayerPNum(slot, false) || !g_pObjBoard || !g_pObjBoard->getUIHud(slot)) continue;
        if (CObjectPlayer* p = piece(slot)) p->setTurnOrder(slot == first ? 0 : 1);
    }
    system()->DECISION_PLAY_TURN(first);
    return waitForEvent(L);
}

// Client slot 1 starts, so the player in slot 0 goes second.
int LuaDecisionPlay(lua_State* L) {
    return decision(L, 1);
}

// Client slot 0 starts.
int LuaDecisionMyPlay(lua_State* L) {
    return decision(L, 0);
}

int LuaPlayerMove(lua_State* L) {
    const int player = num(L, 1);
    const int destination = num(L, 2);
    const bool reverse = flag(L, 3);
    const int gate = opt(L, 4);
    const int moveType = opt(L, 5);
    if (!system()) return 0;
    // The script gives reverse, gate, move type in that order, while PLAYER_MOVE takes move type,
    // gate, reverse. Keep the swap when either side changes.
    system()->PLAYER_MOVE(player, destination, moveType, gate, reverse);
    return waitForEvent(L);
}

int LuaEnableDice(lua_State* L) {
    const int show = num(L, 1);
    const int mode = num(L, 2);
    if (!g_pObjBoard) return 0;
    cInGameHelper* helper = cInGameHelper::sharedClass();
    // A mode above 0 arms the odd/even step and gives the player whose turn it is one use of it.
    // This comes before the button is shown and before a press below, so both find the step
    // already armed.
    if (mode > 0) {
        if (system()) system()->setOddEvenStep(true);
        if (cPlayer* player = helper->GetMyControlPlayerInfoByNowTurn()) player->SetOddEvenRemain(1);
    }
    if (show != 0)
        g_pObjBoard->BOARD_VISIBLE_DICE_BTN(0, nullptr, helper->GetMyControlPlayerServerPnumByNowTurn());
    else
        g_pObjBoard->BOARD_INVISIBLE_DICE_BTN(0, nullptr);
    // Modes 2 and 3 also press the odd or even button for the player, whatever show says. Mode 1
    // arms the step and leaves the press open. For example, show 1 with mode 2 arms the step,
    // shows the dice button and then presses odd.
    if (mode == 2) g_pObjBoard->pressOddButton(nullptr);
    if (mode == 3) g_pObjBoard->pressEvenButton(nullptr);
    return 0;
}

int LuaEnableDiceOddEven(lua_State* L) {
    const int on = num(L, 1);
    if (g_pObjBoard) g_pObjBoard->setEnableOddEvenButton(on != 0);
    return 0;
}

int LuaVisibleDiceOddEven(lua_State* L) {
    const int on = num(L, 1);
    if (g_pObjBoard) g_pObjBoard->setVisibleOddEventButton(on != 0);
    return 0;
}

int LuaVisibleBoardPannel(lua_State* L) {
    const int on = num(L, 1);
    if (g_pObjBoard) g_pObjBoard->setVisibleBoardPannel(on != 0);
    return 0;
}

int LuaTurnChanged(lua_State* L) {
    const int player = num(L, 1);
    const int a = num(L, 2);
    const int b = num(L, 3);
    if (system()) system()->TURN_CHANGED(player, a, b);
    return 0;
}

int LuaStopTimer(lua_State*) {
    if (g_pObjBoard) g_pObjBoard->BOARD_STOP_TIMER(0, nullptr);
    return 0;
}

int LuaFestival(lua_State* L) {
    const int a = num(L, 1);
    const int b = num(L, 2);
    const int c = num(L, 3);
    if (!system()) return 0;
    // The festival is started first; the wait below depends on the state this call leaves in the
    // script system.
    system()->CREATE_FESTIVAL(a, b, c);
    return waitForEvent(L);
}

// ---- the island, the end warning, chance cards, money ----

int LuaIslandOpen(lua_State* L) {
    const int player = num(L, 1);
    const int spent = num(L, 2);
    const int pay = num(L, 3);
    // Only player 0 gets the island choice. For any other number the call is dropped and the
    // script goes on without a sign of it.
    if (system() && player == 0) system()->ISLAND_CHARGE_CHOOSE(player, spent, pay);
    return 0;
}

int LuaIslandPay(lua_State* L) {
    const int player = num(L, 1);
    // Pay kind 1 carries no further values, so both are 0. Its counterpart LuaIsLandCard uses kind
    // 2 and passes two values from the script. Both act for player 0 alone.
    if (system() && player == 0) system()->ISLAND_PAYKIND(player, 1, 0, 0);
    return 0;
}

int LuaIsLandCard(lua_State* L) {
    const int player = num(L, 1);
    const int a = num(L, 2);
    const int b = num(L, 3);
    if (system() && player == 0) system()->ISLAND_PAYKIND(player, 2, a, b);
    return 0;
}

int LuaCheckFinish(lua_State* L) {
    const int player = num(L, 1);
    const int at = num(L, 2);
    if (system()) system()->FINISH_WARNNING(player, at);
    return 0;
}

int LuaReturnChanceCard(lua_State* L) {
    const int player = num(L, 1);
    const int card = num(L, 2);
    const int unused = num(L, 3);
    if (system()) system()->RETURN_CHANCECARD(player, card, unused);
    return 0;
}

int LuaTax(lua_State* L) {
    const int player = num(L, 1);
    if (system()) system()->DOTOTAX(player);
    return 0;
}

int LuaTakeOverAsk(lua_State* L) {
    const int player = num(L, 1);
    const int at = num(L, 2);
    if (system()) system()->TAKE_OVER_ASK(player, at);
    return 0;
}

int LuaTakeOverOK(lua_State* L) {
    const int player = num(L, 1);
    const int at = num(L, 2);
    if (system()) system()->TAKE_OVER_OK(player, at);
    return 0;
}

int LuaWithDraw(lua_State* L) {
    const int player = num(L, 1);
    if (system()) system()->WITHDRAW(player);
    return 0;
}

int LuaBankruptcy(lua_State* L) {
    const int player = num(L, 1);
    if (system()) system()->Bankruptcy(player);
    return 0;
}

int LuaMoneyState(lua_State* L) {
    const int player = num(L, 1);
    const int at = num(L, 2);
    const int kind = num(L, 3);
    const int receiver = num(L, 4);
    const int64_t amount = opt64(L, 5);
    if (!system()) return 0;
    // The amount picks the path. A nonzero amount goes out as given and the square is not used:
    // player 0, square 5, kind 2, receiver 1, amount 3000 becomes MONEY_STATE(0, 2, 3000, 0, 1).
    // With amount 0 the square is passed instead and no amount is named, so a script cannot ask
    // for an explicit transfer of 0.
    if (amount != 0)
        system()->MONEY_STATE(player, kind, amount, 0, receiver);
    else
        system()->SCRIPT_MONEY_STATE(player, at, kind, receiver);
    return 0;
}

// ---- pieces and squares ----

int LuaForceMove(lua_State* L) {
    // The first argument is a client slot, unlike the server number that LuaPlayerMove takes. This
    // moves the piece directly, sends no message and does not make the script wait.
    const int slot = num(L, 1);
    const int destination = num(L, 2);
    const int type = opt(L, 3);
    CObjectPlayer* p = piece(slot);
    if (!p) return 0;
    p->PLAYER_FORCEMOVE(1, nullptr, destination, type);
    // The walk target and the destination are set to the same square, so the piece holds no older
    // goal once the forced move has been ordered.
    p->setWalkTarget(destination);
    p->setDestBlockNum(destination);
    return 0;
}

int LuaForceDelete(lua_State* L) {
    const int slot = num(L, 1);
    // Goes straight to the closing step of a bankruptcy on the piece, by client slot.
    // LuaBankruptcy instead goes through the script system with the player number.
    if (CObjectPlayer* p = piece(slot)) p->PLAYER_BANKRUPT_END(0, nullptr);
    return 0;
}

int LuaSetArriveRgn(lua_State* L) {
    const int first = opt(L, 1);
    const int second = opt(L, 2);
    if (!system()) return 0;
    // Only stores the two squares in the script system; nothing moves here, so set them before the
    // step that reads them.
    system()->setOwnSquare(first);
    system()->setTargetSquare(second);
    return 0;
}

int LuaPlayerStartPos(lua_State* L) {
    const int slot = opt(L, 1);
    const int at = opt(L, 2);
    CObjectPlayer* p = piece(slot);
    if (!p) return 0;
    // Current and destination square are made equal, so the piece stands still on its start
    // square. The refresh comes after both, so it works from the new values.
    p->setCurBlockNum(at);
    p->setDestBlockNum(at);
    p->refresh();
    const stMapRgnInfo* map = mapZero();
    // A start on the travel square of map 0 also plays that square's tour effect. Without region
    // data or without a block at the square, the piece is placed all the same.
    if (map && at == map->iTravelPos)
        if (CObjectBlock* tour = square(at)) tour->BLOCK_EFFECT_TOUR(0, nullptr);
    return 0;
}

int LuaOlympicChooss(lua_State* L) {
    const int at = opt(L, 1);
    const int player = opt(L, 2);
    if (!system()) return 0;
    // The player and square are stored before the message is handed over, so whatever handles it
    // already finds them in the script system.
    system()->setUserNum(player);
    system()->setOwnSquare(at);
    auto record = zeroed<SScOlympicChoose>();
    record.iSvrPNum = player;
    // The count comes from the block itself; if there is no block at the square, it stays 0 from
    // the zeroed record.
    if (CObjectBlock* block = square(at)) record.iOlympicCount = block->getStructInfo().cOlympicCnt;
    record.stSkill = clearedSkill();
    receive(netid::SC_CREATE_OLYMPIC_CHOOSE, record);
    // For player 0 the work ends with the choice message, which leaves the answer open. For any
    // other number the script answers itself: the olympic is created on the given square and the
    // alarm on that player's piece is removed, both after 1000 ms.
    if (player == 0) return 0;
    if (cMapBase* process = mapProcess()) process->NET_CREATE_OLYMPIC(kSendAfterMs, nullptr, at, true);
    if (CObjectPlayer* p = pieceOfServer(player)) p->PLAYER_DELETE_ALARM(kSendAfterMs, nullptr);
    return 0;
}

// The travel choice: the 40-byte record, then a list of one int 0 (count u16, then the ints).
int LuaTravelChooseSet(lua_State* L) {
    const int at = opt(L, 1);
    const int player = opt(L, 2);
    const int moveType = opt(L, 3);
    cScriptSystem* s = system();
    if (!s) return 0;
    s->setMoveType(moveType);
    s->setUserNum(player);
    s->setOwnSquare(at);
    // Without a match scene only the message is skipped; the stored values above and the move
    // below do not depend on it.
    if (matchScene()) {
        auto record = zeroed<SScSpaceTravelChoose>();
        record.iSvrPNum = player;
        record.stSkillFreeSpaceTravel = clearedSkill();
        record.iTravelType = 0;
        const uint16_t count = 1;
        const int32_t only = 0;
        // The tail follows the record without padding: 40 + 2 + 4 = 46 bytes, with the count at
        // offset 40 and the int at offset 42. That int is not aligned to 4, which is why the parts
        // are copied with memcpy and not written through a struct.
        std::vector<char> body(sizeof record + sizeof count + sizeof only);
        std::memcpy(body.data(), &record, sizeof record);
        std::memcpy(body.data() + sizeof record, &count, sizeof count);
        std::memcpy(body.data() + sizeof record + sizeof count, &only, sizeof only);
        cScriptSystem::ReceiveMadeUp(netid::SC_SPACE_TRAVEL_CHOOSE, body.data(),
                                     static_cast<int>(body.size()));
    }
    // As with the olympic choice, player 0 stops here with the choice open, and any other player
    // is answered for and moved by the script.
    if (player == 0) return 0;
    if (cMapBase* process = mapProcess()) process->NET_SPACE_TRAVEL(kSendAfterMs, nullptr, at, true);
    if (CObjectPlayer* p = pieceOfServer(player)) p->PLAYER_DELETE_ALARM(kSendAfterMs, nullptr);
    // The delay is set before the move is ordered. Unlike LuaPlayerMove, this function does not
    // wait for the move, so the script continues at once.
    s->SetDelay(5000);
    s->PLAYER_MOVE(player, at, moveType, 0, false);
    if (g_pObjBoard) g_pObjBoard->BOARD_ARRIVAL_MARK(0, nullptr, 11, 1, player, nullptr);
    return 0;
}

// Two dice from the 48-bit generator, drawn again until their sum is not the excluded total;
// the board throws them.
int LuaExceptNumberDiceThrow(lua_State* L) {
    const int total = num(L, 1);
    if (!g_pObjBoard) return 0;
    int first = 0, second = 0;
    do {
        // lrand48 is never negative, so the remainder is 0 to 5 and each die 1 to 6. The loop ends
        // because one total excludes at most 6 of the 36 pairs, which is the case for 7. A total
        // outside 2 to 12 excludes nothing and the first draw stands.
        first = static_cast<int>(lrand48() % 6) + 1;
        second = static_cast<int>(lrand48() % 6) + 1;
    } while (first + second == total);
    // The pair is stored on the board first because throwDice is not given the dice.
    g_pObjBoard->setNextDice(first, second);
    g_pObjBoard->throwDice(0, &CObjectBoard::throwDiceEndNothing);
    return 0;
}

// The character info popup's dice-control gauge filled to its end.
int LuaDiceCtrlMaxGauge(lua_State*) {
    CSceneGame* scene = matchScene();
    cInGameHelper* helper = cInGameHelper::sharedClass();
    cPlayer* player = scene && helper ? helper->GetPlayerInfo(0) : nullptr;
    // A player found here also proves that the scene exists, since the lookup was made only with a
    // scene; the popup search below relies on that.
    if (!player) return 0;
    const stCHARINFO* card = player->getCardOwnedItemInfo();
    cGlobal* global = cGlobal::sharedClass();
    const _ITEM_INFO* item = global->getItemInfo(card->itemInfoUID);
    auto* popup = dynamic_cast<CCharInfoPopUp*>(scene->getChildWithZorderTag(kCharInfoLayer, kCharInfoTag));
    RondelItemManager* items = global->getRondelItemManager();
    if (!item || !popup || !items) return 0;
    // Both arrays start at zero, so a card without dice (item -1) adds nothing to the sum below.
    int cardValues[13] = {};
    int diceValues[13] = {};
    const int cardType = item->characterType;
    const int grade = card->gradeType;
    const int experience = card->EnchantExp;
    if (!items->GetCharacterTypeAbilityInfo(cardType, grade, experience, cardValues)) return 0;
    const int dice = card->EquipDiceItemInfoUID;
    const int diceEnchant = card->EquipDiceEnchantNum;
    if (dice != -1 && !items->GetDiceAbilityInfo(dice, diceEnchant, diceValues)) return 0;
    // The two values at index 5 are added and a sum below -74 leaves the popup as it is. Card -80
    // with dice 5 gives -75 and stops; card -80 with dice 6 gives -74 and goes on.
    if (cardValues[5] + diceValues[5] < -74) return 0;
    CCZqLayer* row = popup->getControlAsCCZqLayer("<layer>gage_6");
    if (row) {
        // The bar is kept under tag 3 of its row and made only when missing, so calling this
        // repeatedly fills the same bar instead of stacking new ones.
        auto* bar = dynamic_cast<CCZqSprite*>(row->getChildByTag(3));
        if (!bar) {
            bar = CCZqSprite::spriteMultiSceneWithFile("spr/gauge.zqspr", "gauge_4");
            if (bar) row->addChild(bar, 0, 3);
        }
        if (bar) {
            bar->setVisible(true);
            cUtil::UpdateGauge(row, bar, 1.0f, true);
        }
    }
    if (CCZqFont* number = popup->getControlAsCCZqFont("<text>diceNum_6")) number->setText("");
    return 0;
}

// The board's power gauge replaced by the tutorial's: one sweep per given seconds (1 s for a
// time of 0 or less); modes above 0 show only the tutorial zone of that number.
int LuaGaugebarEasyModeChange(lua_State* L) {
    const int mode = num(L, 1);
    const float given = numF(L, 2);
    if (!g_pObjBoard) return 0;
    const float seconds = given > 0.0f ? given : 1.0f;
    // The old gauge leaves the board and its pointer is cleared before the new one is loaded. If
    // loading then fails, the board holds no gauge and not a pointer to a removed sprite; the old
    // speed is kept meanwhile.
    if (CCZqSprite* old = g_pObjBoard->getDiceGauge()) old->removeFromParentAndCleanup(true);
    g_pObjBoard->setDiceGauge(nullptr, g_pObjBoard->getGaugeSpeed());
    const char* scene = mode == 0 ? "Gage" : "Gage_tuto";
    CCZqSprite* gauge = CCZqSprite::spriteSceneWithFile(CObjectBoard::kGaugeSprFile, scene);
    if (!gauge) return 0;
    // Speed is length divided by the wanted time: a scene of length 3 swept in 1.5 s needs speed
    // 2, and in 6 s speed 0.5. The same value is handed to the board with the gauge, so the two
    // agree.
    const float speed = gauge->aniGetLength() / seconds;
    gauge->aniSetSpeed(speed);
    gauge->aniSetPlayLoop(true);
    // The gauge starts hidden, and so do the zones added below, since a child is not drawn while
    // its parent is invisible.
    gauge->setVisible(false);
    if (mode != 0) {
        if (CCZqSprite* zones =
                CCZqSprite::spriteMultiSceneWithFile(CObjectBoard::kGaugeSprFile, "Gage_tuto_ef")) {
            // All four zone tracks are gone through so that the others are hidden explicitly. Mode
            // 2 shows ef2 and hides ef1, ef3 and ef4; a nonzero mode outside 1 to 4 hides all
            // four.
            for (int zone = 1; zone <= 4; ++zone) {
                const std::string track = "<scene>ef" + std::to_string(zone);
                if (XOVERRIDETRACKINFO* info = zones->aniGetOverrideTrackInfo(track.c_str())) {
                    // The flag marks visibility as overridden so that bHidden counts; it is added
                    // with OR to keep other overrides on the track.
                    info->byFlags |= kOverrideVisible;
                    info->bHidden = zone == mode ? 0 : 1;
                }
            }
            zones->aniSetPlayLoop(true);
            zones->playAnimation();
            gauge->addChild(zones);
        }
    }
    g_pObjBoard->setDiceGauge(gauge, speed);
    g_pObjBoard->setGaugeMode(0);
    g_pObjBoard->addChild(gauge, CObjectBoard::ZORDER_GAUGE);
    return 0;
}

int LUA_BOARD_ARRIVAL_MARK(lua_State* L) {
    const int at = num(L, 1);
    const int show = num(L, 2);
    if (g_pObjBoard) g_pObjBoard->BOARD_ARRIVAL_MARK(0, nullptr, at, show != 0 ? 1 : 0, 0, nullptr);
    return 0;
}

// ---- messages made here ----

int LuaGameNotify(lua_State* L) {
    // The record is zeroed first, as in the functions below, so fields the script does not supply
    // reach the handler as 0.
    auto record = zeroed<SScGameNotify>();
    record.iSvrPNum = num(L, 1);
    record.iGameNotifyKind = num(L, 2);
    record.iGameNotifyExtra = num(L, 3);
    receive(netid::SC_GAME_NOTIFY, record);
    return 0;
}

int LUA_SC_MOVE_PLAYER(lua_State* L) {
    auto record = zeroed<SScMovePlayer>();
    record.iSvrPNum = num(L, 1);
    record.iNewPos = num(L, 2);
    record.iMoveType = num(L, 3);
    record.bReverse = num(L, 4) != 0 ? 1 : 0;
    receive(netid::SC_MOVE_PLAYER, record);
    return 0;
}

int LuaRecvForceMove(lua_State* L) {
    auto record = zeroed<SScForceMovePlayer>();
    record.iSvrPNum = num(L, 1);
    record.iNewPos = num(L, 2);
    record.iType = num(L, 3);
    // This takes the message path and needs a map process. LuaForceMove makes a similar move
    // directly on the piece.
    if (mapProcess()) receive(netid::SC_FORCE_MOVE_PLAYER, record);
    return 0;
}

int LUA_SC_FORCE_MOVE_SELECT_PLAYER(lua_State* L) {
    auto record = zeroed<SScForceMoveSelectPlayer>();
    record.iSvrPNum = num(L, 1);
    // Script arguments 2 to 5 fill the four positions in order, so argument 2 is iNewPos[0]; the
    // move type follows as argument 6.
    for (int i = 0; i < 4; ++i) record.iNewPos[i] = num(L, i + 2);
    record.iMoveType = num(L, 6);
    record.stSkill = clearedSkill();
    receive(netid::SC_FORCE_MOVE_SELECT_PLAYER, record);
    return 0;
}

int LUA_SC_SEND_GK_STATE(lua_State* L) {
    auto record = zeroed<SScSendGKState>();
    record.iSvrPNum = num(L, 1);
    auto state = zeroed<stGKState>();
    // The counters are cut to one byte: 256 becomes 0 and -1 becomes 255, so the script has to
    // keep them within 0 to 255.
    state.cRipoffPricesTurn = static_cast<uint8_t>(num(L, 2));
    state.cAccidentTurn = static_cast<uint8_t>(num(L, 3));
    state.stSkillRipOff = clearedSkill();
    state.cMoveReverse = static_cast<uint8_t>(num(L, 4));
    state.cReverseType = static_cast<uint8_t>(num(L, 5));
    state.cMoveX2 = static_cast<uint8_t>(num(L, 6));
    state.cMoveChanceCard = static_cast<uint8_t>(num(L, 7));
    state.cMoveStart = static_cast<uint8_t>(num(L, 8));
    state.bJackKnife_Buff = num(L, 9) != 0 ? 1 : 0;
    // This flag is fixed at 0, while the state beside it comes from script argument 10.
    state.bPassUserPush_Buff = 0;
    state.cPassUserPushBuffState = static_cast<uint8_t>(num(L, 10));
    record.stGKState = state;
    receive(netid::SC_SEND_GK_STATE, record);
    return 0;
}

int LuaChanceCardUseEffect(lua_State* L) {
    const int player = num(L, 1);
    const int card = num(L, 2);
    cInGameHelper* helper = cInGameHelper::sharedClass();
    const int slot = helper ? helper->GetPNum_ByServPN(player) : -1;
    // A missing helper gives -1, which this range check turns away together with numbers that map
    // to no slot from 0 to 3.
    if (slot < 0 || slot > 3) return 0;
    // Takes the card out of the player's own record; no message is made and nothing is displayed
    // from here.
    if (cPlayer* record = helper->GetPlayerInfo(slot)) record->ChanceCardDel(card);
    return 0;
}

}  // namespace

// The strings are the names scripts call, so renaming one breaks scripts while renaming a function
// does not. The null pair must stay last, because registration reads on until it meets a null
// name.
const luaL_Reg kScriptLibTurns[] = {
    {"SET_DICE", LuaSetDiceNum},
    {"SET_CCARD", LuaChanceCardOpen},
    {"DECISION_PLAY", LuaDecisionPlay},
    {"DECISION_MYPLAY", LuaDecisionMyPlay},
    {"PLAYER_MOVE", LuaPlayerMove},
    {"ENABLE_DICE", LuaEnableDice},
    {"ENABLE_DICE_ODD_EVEN", LuaEnableDiceOddEven},
    {"VISIBLE_DICE_ODD_EVEN", LuaVisibleDiceOddEven},
    {"VISIBLE_BOARD_PANNEL", LuaVisibleBoardPannel},
    {"TURN_CHANGED", LuaTurnChanged},
    {"STOP_TIMER", LuaStopTimer},
    {"FESTIVAL", LuaFestival},
    {"ISLAND_OPEN", LuaIslandOpen},
    {"ISLAND_PAY", LuaIslandPay},
    {"ISLAND_CARD", LuaIsLandCard},
    {"CHECK_FINISH", LuaCheckFinish},
    {"RETURN_CCARD", LuaReturnChanceCard},
    {"DOTAX", LuaTax},
    {"TAKE_OVER_ASK", LuaTakeOverAsk},
    {"TAKE_OVER_OK", LuaTakeOverOK},
    {"WITHDRAW", LuaWithDraw},
    {"BANKRUPTCY", LuaBankruptcy},
    {"MONEY_STATE", LuaMoneyState},
    {"FORCE_MOVE", LuaForceMove},
    {"FORCE_DELETE", LuaForceDelete},
    {"SET_ARRIVE_RGN", LuaSetArriveRgn},
    {"SET_START_POS", LuaPlayerStartPos},
    {"OLYMPIC_SETTING", LuaOlympicChooss},
    {"TRAVEL_SETTING", LuaTravelChooseSet},
    {"EXCEPT_NUMBER_DICE_THROW", LuaExceptNumberDiceThrow},
    {"DICE_CTRL_MAX_GAUGE", LuaDiceCtrlMaxGauge},
    {"GAUGEBAR_EASYMODE_CHANGE", LuaGaugebarEasyModeChange},
    {"LUA_BOARD_ARRIVAL_MARK", LUA_BOARD_ARRIVAL_MARK},
    {"GAME_NOTIFY", LuaGameNotify},
    {"LUA_SC_MOVE_PLAYER", LUA_SC_MOVE_PLAYER},
    {"RECV_FORCE_MOVE", LuaRecvForceMove},
    {"LUA_SC_FORCE_MOVE_SELECT_PLAYER", LUA_SC_FORCE_MOVE_SELECT_PLAYER},
    {"LUA_SC_SEND_GK_STATE", LUA_SC_SEND_GK_STATE},
    {"CHANCE_CARD_USE_EFFECT", LuaChanceCardUseEffect},
    {nullptr, nullptr},
};
