// A payment between two players (SC_PLAY_MONEY_STATE): the skill that caused it, the toll popup
// on the payer's square, the sounds, the board's transfer animation and both cash records.
#include <cstdlib>
#include <cstring>

#include "screens/InGame/Board/CObjectBoard.h"
#include "screens/InGame/CObjectBlock.h"
#include "screens/InGame/CObjectPlayer.h"
#include "screens/InGame/CSceneGame.h"
#include "screens/InGame/Framework/CInGameData.h"
#include "cMapBase.h"
#include "screens/InGame/cInGameHelper.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cPlayer.h"
#include "model/Data/CRgnInfo.h"
#include "model/cSoundManager.h"
#include "engine/Log.h"

namespace {

// Handles one payment message from raw bytes to screen and records. The body is copied into a
// local state, the skill behind it gets its effects, and both server player numbers are turned
// into local ones. A toll popup and sounds follow when both players have records. The cash held
// before the payment is then captured in a view, which feeds the board's transfer and the timed
// follow-up, and only after that are the new balances written. That order matters, because the
// view needs the old cash.
constexpr int kMoneyToll = 2;
constexpr int kMoneyBossAttack = 8;
// A player out of play has no cash here: 0 for the view, nothing written.
int64_t cashOf(const cPlayer* player) { return player ? player->GetPlayMoney() : 0; }

void setCash(cPlayer* player, int64_t cash) {
    if (player) player->SetPlayMoney(cash);
}

void playSE(int id) { cSoundManager::sharedClass()->PlaySE(static_cast<SE>(id), false); }

}  // namespace

void cMapBase::RECV_SC_PLAY_MONEY_STATE(const char* body, int length) {
    SScPlayMoneyState state{};
    // The dispatcher passes its table size, 76, as the length, so the struct may not grow past 76
    // bytes unless that row grows too. The cast keeps the comparison signed, so a negative length
    // is refused.
    if (!body || length < static_cast<int>(sizeof(state))) {
        engine::logError("cMapBase: money state of %d bytes, %zu expected; ignored", length, sizeof(state));
        return;
    }
    std::memcpy(&state, body, sizeof(state));
    CObjectBoard* board = g_pObjBoard;
    if (!board) return;
    cInGameHelper* helper = cInGameHelper::sharedClass();
    CInGameData* data = CInGameData::sharedClass();
    auto* scene = dynamic_cast<CSceneGame*>(data->getSceneGame());
    if (scene) {
        scene->removeChildWithZorderTag(0x4000, 40);
        scene->removeChildWithZorderTag(0x4000, 39);
    }
    int hold = 0;
    // The hold is not added to delayMs: it goes separately to the toll popup and to the closing
    // NET_PLAY_USER_MONEY_STATE call.
    if (board->getMoneyDelayFlag()) {
        board->setDelayedThrow(true);
        hold = 2000;
    }
    const int delayMs = static_cast<int>(1000.0f * state.fDelaySec);

    // The skill that moved the money.
    const int owner = helper->GetPNum_ByServPN(state.iSkillSvrPNum);
    const int skill = state.stSkill.iSkillType;
    if (helper->CheckPlayer(owner, false) && state.stSkill.iSkillUID >= 1) {
        if (skill != 15 && skill != 172 && skill != 182) {
            // These four skills show their effect together with the delayed payment; the others
            // start at once. With fDelaySec 1.5, skill 22 waits 1500 and skill 17 waits 0.
            const bool late = skill == 126 || skill == 127 || skill == 22 || skill == 34;
            board->BOARD_HUD_LUCKY_EFFECT(late ? delayMs : 0, this, owner, state.stSkill, 1);
        }
        CObjectPlayer* ownerPiece = data->getObjectPlayer(owner);
        if (skill == 17) {
            // A share of the money in play: the panel shows the new total; no other skill work.
            CObjectBoard::setTotalGameMoney(CObjectBoard::getTotalGameMoney() + state.tChangedPlayMoney);
            board->refreshTotalGameMoney(CObjectBoard::getTotalGameMoney());
        }
        if (skill == 15 && ownerPiece) ownerPiece->setMoneySkill(state.stSkill, state.tChangedPlayMoney);
        if (skill == 16 && ownerPiece)
            if (CObjectBlock* square = data->getObjectBlock(ownerPiece->getCurBlockNum()))
                square->BLOCK_EFFECT_CHANCECARD_ICON(0, this, 0);
        const int receiver = helper->GetPNum_ByServPN(state.iDstSvrPNum);
        const int payer = helper->GetPNum_ByServPN(state.iSrcSvrPNum);
        if (skill == 178 && helper->CheckPlayer(receiver, false) && helper->CheckPlayer(payer, false) && payer != 0)
            if (CObjectPlayer* piece = data->getObjectPlayer(receiver)) {
                piece->PLAYER_ALARM(0, this, 94, 4000);
                // The square's words are the skill's grade (the record's count) and the payer.
                if (CObjectBlock* square = data->getObjectBlock(piece->getCurBlockNum()))
                    square->BLOCK_EFFECT_LUCKY_ITEM_NOT_FOR_SALE(0, this, state.stSkill.iLimitSkill_RemainCount, payer);
            }
        if (skill == 181 && ownerPiece) ownerPiece->PLAYER_EFFECT_SKILL_ITEM(0, this, 181, state.stSkill.iLimitSkill_RemainCount);
        // The effect is set on the payer's piece, not on the skill owner's.
        if (skill == 56)
            if (CObjectPlayer* piece = data->getObjectPlayer(payer)) piece->setMoveEndSkillEff(static_cast<SKILL_TYPE>(56));
    }

    const int payer = helper->GetPNum_ByServPN(state.iSrcSvrPNum);
    const int receiver = helper->GetPNum_ByServPN(state.iDstSvrPNum);
    // A side that is not in play gets a null record: it counts as 0 cash and is never written,
    // while the other side is still updated.
    cPlayer* payerRecord = helper->CheckPlayer(payer, false) ? helper->GetPlayerInfo(payer) : nullptr;
    cPlayer* receiverRecord = helper->CheckPlayer(receiver, false) ? helper->GetPlayerInfo(receiver) : nullptr;
    if (payerRecord && receiverRecord) {
        if (state.iMoneyState == kMoneyToll && state.tChangedPlayMoney != 0) {
            // Must be read before the clear on the next line, which covers every player and runs
            // even if no square is found for the popup.
            const long long original = GetPlayerOriginalToll(payer);
            ClearAllPlayerOriginalToll();
            CObjectPlayer* piece = data->getObjectPlayer(payer);
            CObjectBlock* square = piece ? data->getObjectBlock(piece->getCurBlockNum()) : nullptr;
            if (square) square->BLOCK_EFFECT_TOLLS(hold, this, payer, state.tChangedPlayMoney, original, false);
        }
        if (helper->IsEnableControlByServerPnum(state.iSrcSvrPNum)) playSE(38);
        if (helper->IsEnableControlByServerPnum(state.iDstSvrPNum)) {
            const CRgnInfo* rgn = gGlobal ? gGlobal->getRgnInfo() : nullptr;
            const ROOMINFO* room = gGlobal ? gGlobal->getRoomInfo() : nullptr;
            // With an initial sum of 1000 the limit is 500: receiving 501 plays 28, receiving 500
            // plays 26 or 27 at random. Without region or room data the limit is 0, so any
            // positive amount plays 28.
            const int64_t half = rgn && room ? rgn->GetWithdrawInitMoney(room->seedType) / 2 : 0;
            playSE(state.tChangedPlayMoney > half ? 28 : 26 + static_cast<int>(lrand48() % 2));
        }
        // Nothing moved and both balances already match, so the animation and the writes are
        // skipped. A zero amount with a differing balance goes on, so the records still take the
        // server's figures.
        if (cashOf(payerRecord) == state.tSrcPlayMoney && cashOf(receiverRecord) == state.tDstPlayMoney &&
            state.tChangedPlayMoney == 0)
            return;
    }

    SScPlayMoneyView view{};
    view.state = state;
    view.tSrcPrevMoney = cashOf(payerRecord);
    view.tDstPrevMoney = cashOf(receiverRecord);
    board->setPlayMoneyBefore(view.tSrcPrevMoney, view.tDstPrevMoney);
    if (state.iMoneyState != 0) {
        // The board call takes a pointer and a delay, so it gets a slot from the scene rather than
        // the local view, which ends with this method. Without a slot only the animation is lost;
        // the cash is still written.
        SScPlayMoneyView* slot = scene ? scene->GetUsablePlayMoneyState() : nullptr;
        if (slot) {
            *slot = view;
            board->BOARD_PLAY_MONEY(delayMs, this, slot);
        } else {
            engine::logError("cMapBase: no money-state slot; the transfer of %lld is not animated",
                             static_cast<long long>(state.tChangedPlayMoney));
        }
    }
    int answerAt = delayMs;
    // Adds two seconds for the transfer: a 1.5 second delay gives 3500. State 0 has no transfer
    // and keeps 1500; a boss attack adds its own delay on top of the 3500.
    if (state.iMoneyState != 0) answerAt = static_cast<int>(1000.0f * (state.fDelaySec + 2.0f));
    if (state.iMoneyState == kMoneyBossAttack) answerAt += board->GetZombieKingAttackHudUIUpdateDelay();
    NET_PLAY_USER_MONEY_STATE(answerAt, this, view, hold);
    // The balances are the server's absolute figures, not sums worked out from the changed amount,
    // so handling the same message twice leaves the same cash.
    setCash(payerRecord, state.tSrcPlayMoney);
    setCash(receiverRecord, state.tDstPlayMoney);
}
