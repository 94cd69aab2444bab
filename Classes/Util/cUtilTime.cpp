// Day marks of the offers shown after purchases.
#include <cstdlib>
#include <ctime>

#include "Util/Account/cGlobal.h"
#include "Util/Account/cPlayer.h"
#include "Util/Data/GlobalDataManager.h"
#include "Util/LocalizeUtils.h"
#include "Util/cUtil.h"
#include "engine/UserDefault.h"

namespace {
constexpr int kRebuyDaysOption = 64;
constexpr int kDiscountOfferFuncID = 2;
constexpr int64_t kDaySeconds = 86400;

// Today's day of the month on the device's local calendar; 0 when the clock cannot be read.
int localDayOfMonth() {
    time_t now = time(nullptr);
    tm local{};
    if (!localtime_r(&now, &local)) return 0;
    return local.tm_mday;
}
}  // namespace

bool cUtil::checkRebuyDate() {
    cGlobal* global = cGlobal::sharedClass();
    cPlayer* me = global ? global->GetMyPlayerInfoInLobby() : nullptr;
    if (!me) return false;
    GlobalDataManager* data = global->getGlobalDataManager();
    // Without the data manager the wait is 0 days, so a last purchase at any earlier second
    // already passes.
    const int64_t days = data ? data->GetOptionData(global->getSelectSeedType(), kRebuyDaysOption) : 0;
    // The comparison is strict: with 3 days the gap must exceed 259200 seconds, and exactly 259200
    // still gives false.
    return global->getServerTime() - me->getIAPRecordLastDate() > days * kDaySeconds;
}

bool cUtil::isShowEventPopupForDiamond(bool, bool) {
    if (!checkRebuyDate()) return false;
    if (!LocalizeUtils::IsEnableFuncID(kDiscountOfferFuncID)) return false;
    // No null check is needed, because checkRebuyDate has already returned false without a player
    // record.
    const cPlayer* me = cGlobal::sharedClass()->GetMyPlayerInfoInLobby();
    if (me->getIAPRecordCount() <= 0 || me->GetUserInfo()->iDayLooseNum <= 1) return false;
    // Passes for one remainder in ten and is drawn anew on each call, so repeated calls can answer
    // differently.
    if (lrand48() % 10 != 1) return false;
    const int today = localDayOfMonth();
    if (today == 0) return false;
    // The default 0 matches no real day of the month, so a device without a stored day passes. The
    // day is only read here, not stored.
    return today != engine::UserDefault::getInstance()->getIntegerForKey("saw_discount_diamond", 0);
}
