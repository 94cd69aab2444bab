// The protection price after a lost match. (The champion event's discount is not applied: the
// champion event records are not built yet.)
#include "InGame/CSceneGame.h"
#include "InGame/Framework/CInGameData.h"
#include "InGame/GameOverRecords.h"
#include "InGame/MapProcess/cMapBase.h"
#include "InGame/cInGameHelper.h"
#include "Scene/Lobby/cCloverRPDefence.h"
#include "Util/Account/cGlobal.h"
#include "Util/Account/cPlayer.h"
#include "Util/Data/GlobalGameConstants.h"

namespace {
// Rounds up for a of zero or more: 250 by 100 gives 2 with 50 left over, so 3. A divisor of zero
// or less gives 0 instead of dividing by zero.
int64_t ceilDiv(int64_t a, int64_t b) {
    if (b <= 0) return 0;
    return a / b + (a % b > 0 ? 1 : 0);
}
}  // namespace

// Prices the lost points first, cuts a clover price to what the player holds, and drops the price
// to zero when protection is free. The free check has to come last because it overrides the
// earlier steps.
void _stRPDefenceValue::set(const GAMEOVERUSERINFO& row) {
    const int64_t shield = row.iRankScoreShield;
    // The row's sign is dropped, so -250 and 250 both count as 250 points.
    rankScoreShield = shield < 0 ? -shield : shield;
    shieldInsuranceUse = row.bRPShieldInsuranceUse;
    hundredUnits = ceilDiv(rankScoreShield, 100);
    if (cCloverRPDefence::isFunctionOn()) {
        currencyValue = ceilDiv(rankScoreShield, GAMELOSE_RP_VALUE);
        cPlayer* me = cInGameHelper::sharedClass()->GetMyPlayerInfoInGame();
        if (me && !me->IsEnoughCurrency(CURRENCY_SOCIAL, currencyValue)) {
            // The clovers held cover held * GAMELOSE_RP_VALUE points and the rest goes
            // unprotected. Were that value 10, 95 points would cost 10 clovers; with 4 held the
            // price becomes 4 and 55 points are left over.
            const int64_t held = me->GetHaveCurrency(CURRENCY_SOCIAL);
            currencyValue = held;
            notDefenceScore = rankScoreShield - held * GAMELOSE_RP_VALUE;
        }
    } else {
        // Gold is charged by the started hundred: 250 points cost 300.
        currencyValue = hundredUnits * 100;
    }
    const int reason = cCloverRPDefence::checkFreeRPDefence(cGlobal::sharedClass()->getSelectSeedType());
    if ((reason >= 1 && reason <= 3) || (reason == 4 && cCloverRPDefence::isFunctionOn())) {
        currencyValue = 0;
        notDefenceScore = 0;
    }
}

// Call it after set: it checks currencyValue in the currency set priced it in, clovers with the
// feature on and gold with it off.
bool _stRPDefenceValue::isShow() const {
    const int reason = cCloverRPDefence::checkFreeRPDefence(cGlobal::sharedClass()->getSelectSeedType());
    if (reason >= 1 && reason <= 3) return true;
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
    for (const GAMEOVERUSERINFO& row : result->Gui) {
        if (row.userUID != me->GetUserInfo()->userUID) continue;
        if (!dual) {
            taken = &row;
            break;
        }
        if (!taken || taken->iRankScoreShield == 0 || row.iRankScoreShield > taken->iRankScoreShield) taken = &row;
    }
    // A player without a row gets an all-zero one, so set still runs and the price comes out as
    // zero.
    value.set(taken ? *taken : GAMEOVERUSERINFO{});
    return value;
}
