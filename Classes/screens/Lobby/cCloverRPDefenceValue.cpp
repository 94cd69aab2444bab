// The protection price after a lost match.
#include "screens/InGame/CSceneGame.h"
#include "screens/InGame/Framework/CInGameData.h"
#include "model/InGame/GameOverRecords.h"
#include "screens/InGame/MapProcess/cMapBase.h"
#include "screens/InGame/cInGameHelper.h"
#include "cCloverRPDefence.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cPlayer.h"
#include "model/Data/GlobalGameConstants.h"
#include "model/Data/InterfaceTableRecords.h"
#include "model/Data/cDataFileManager.h"
#include "engine/Log.h"

namespace {
// Rounds up for a non-negative a: 250 by 100 gives 3, 300 by 100 also gives 3. A divisor of zero
// or less gives 0 instead of a division.
int64_t ceilDiv(int64_t a, int64_t b) {
    if (b <= 0) return 0;
    return a / b + (a % b > 0 ? 1 : 0);
}
}  // namespace

void _stRPDefenceValue::set(const GAMEOVERUSERINFO& row) {
    const int64_t shield = row.iRankScoreShield;
    // The shield may arrive with either sign; the prices below work on its size.
    rankScoreShield = shield < 0 ? -shield : shield;
    shieldInsuranceUse = row.bRPShieldInsuranceUse;
    hundredUnits = ceilDiv(rankScoreShield, 100);
    if (cCloverRPDefence::isFunctionOn()) {
        // A non-positive clover value from the option table would divide by zero; the offer is
        // then not shown (isShow).
        if (GAMELOSE_RP_VALUE <= 0) {
            engine::logError("_stRPDefenceValue::set: clover value %d is not positive, no protection price",
                             GAMELOSE_RP_VALUE);
            return;
        }
        currencyValue = ceilDiv(rankScoreShield, GAMELOSE_RP_VALUE);
        cPlayer* me = cInGameHelper::sharedClass()->GetMyPlayerInfoInGame();
        // With too few clovers the offer shrinks to what the player holds. If one clover covered
        // 100 points, a shield of 250 would cost 3; a player with 2 pays 2, notDefenceScore
        // becomes 50 and getRPDefenceScore gives 200.
        if (me && !me->IsEnoughCurrency(CURRENCY_SOCIAL, currencyValue)) {
            const int64_t held = me->GetHaveCurrency(CURRENCY_SOCIAL);
            currencyValue = held;
            notDefenceScore = rankScoreShield - held * GAMELOSE_RP_VALUE;
        }
    } else {
        // With the feature off the price is in gold, the points rounded up to a full hundred: 250
        // points cost 300.
        currencyValue = hundredUnits * 100;
    }
    // Comes after the price so that a free reason overrides it, including a part left unprotected
    // for lack of clovers.
    const int reason = cCloverRPDefence::checkFreeRPDefence(cGlobal::sharedClass()->getSelectSeedType());
    if ((reason >= 1 && reason <= 3) || (reason == 4 && cCloverRPDefence::isFunctionOn())) {
        currencyValue = 0;
        notDefenceScore = 0;
    } else if (reason == 4) {
        if (const stChampionLeagueEventValue* event = cDataFileManager::sharedClass()->getActiveChampionEvent(1)) {
            // With the feature off the champion event lowers the gold price by a percentage: 300
            // with a value of 30 gives 210, and fractions are cut off.
            const double discount = static_cast<double>(currencyValue) * (event->value[2] / 100.0);
            currencyValue = static_cast<int64_t>(static_cast<double>(currencyValue) - discount);
        }
    }
}

bool _stRPDefenceValue::isShow() const {
    // The reason is worked out anew at each call, so the answer can change after set when a buff
    // or event ends.
    const int reason = cCloverRPDefence::checkFreeRPDefence(cGlobal::sharedClass()->getSelectSeedType());
    if (reason >= 1 && reason <= 3) return true;
    if (cCloverRPDefence::isFunctionOn() && GAMELOSE_RP_VALUE <= 0) return false;
    return cPlayer::checkMyCurrency(cCloverRPDefence::isFunctionOn() ? CURRENCY_SOCIAL : CURRENCY_GOLD, currencyValue);
}

_stRPDefenceValue cCloverRPDefence::getRPDefenceValue() {
    _stRPDefenceValue value;
    CInGameData* data = CInGameData::instanceIfAny();
    auto* scene = data ? dynamic_cast<CSceneGame*>(data->getSceneGame()) : nullptr;
    cPlayer* me = cInGameHelper::sharedClass()->GetMyPlayerInfoInGame();
    cMapBase* map = scene ? scene->getMapProcess() : nullptr;
    if (!scene || !me || !map) return value;
    const GAMEOVERRESULT* result = map->getGameOverResult();
    const bool dual = me->GetMatchState()[87] != 0;
    const GAMEOVERUSERINFO* taken = nullptr;
    // Without the dual state the first row of the player is taken. With it the player can have
    // several rows, and the search goes on past the first: of shields 0 and 120, the row with 120
    // is kept.
    for (const GAMEOVERUSERINFO& row : result->Gui) {
        if (row.userUID != me->GetUserInfo()->userUID) continue;
        if (!dual) {
            taken = &row;
            break;
        }
        if (!taken || taken->iRankScoreShield == 0 || row.iRankScoreShield > taken->iRankScoreShield) taken = &row;
    }
    // A player without a row still goes through set, with an empty row.
    value.set(taken ? *taken : GAMEOVERUSERINFO{});
    return value;
}
