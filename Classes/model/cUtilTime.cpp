// cUtil: remaining times, UTC and local conversions, once-a-day marks and the timing of the
// shop's offer popups.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "model/Account/cGlobal.h"
#include "model/Account/cPlayer.h"
#include "model/Data/GlobalDataManager.h"
#include "model/Data/cDataFileManager.h"
#include "LocalizeUtils.h"
#include "cOption.h"
#include "cPopUpManager.h"
#include "ui/Text/StringUtil.h"
#include "ui/Text/cStringTable.h"
#include "cUtil.h"
#include "engine/UserDefault.h"

namespace {
constexpr int kFirstRebuyOrder = 42;
constexpr const char* kFirstDateKey = "FIRSTDATE";
constexpr const char* kDiscountDateKey = "saw_discount_diamond";
constexpr const char* kDiscountCountKey = "saw_discount_diamond_count";

int64_t deviceNow() { return cGlobal::sharedClass()->getDeviceTime(); }

// gmtime_r fills the caller's struct, so no conversion overwrites the result of another through a
// shared buffer. On false the callers stop before they read out.
bool utcNow(tm& out) {
    time_t now = static_cast<time_t>(deviceNow());
    return gmtime_r(&now, &out) != nullptr;
}

bool localNow(tm& out) {
    time_t now = static_cast<time_t>(deviceNow());
    return localtime_r(&now, &out) != nullptr;
}

// Today's UTC mark: "%d%d" of the years since 1900 and the 0-based day of the year.
bool todayMark(std::string& out) {
    tm t{};
    if (!utcNow(t)) return false;
    char mark[32];
    std::snprintf(mark, sizeof mark, "%d%d", t.tm_year, t.tm_yday);
    out = mark;
    return true;
}

// Today's local first-date mark. Each field has its width, so 12 February (month 1, day 12)
// and 2 December (month 11, day 2) no longer give the same text.
bool firstDateMark(std::string& out) {
    tm t{};
    if (!localNow(t)) return false;
    char mark[32];
    std::snprintf(mark, sizeof mark, "%03d%02d%02d", t.tm_year, t.tm_mon, t.tm_mday);
    out = mark;
    return true;
}

// Pads to two digits but never cuts: 5 gives "05" and 123 gives "123". The cast makes the argument
// match %lld whatever type int64_t is on the platform.
std::string remainField(int64_t value) {
    char text[32];
    std::snprintf(text, sizeof text, "%02lld", static_cast<long long>(value));
    return text;
}

cGlobal* client() { return cGlobal::sharedClass(); }
cPlayer* ownPlayer() { return client()->GetMyPlayerInfoInLobby(); }
cOption* option() { return client()->getOption(); }
int64_t clientOption(int n) { return cDataFileManager::sharedClass()->getClientOption(n); }
}  // namespace

bool IsLeapYear(short year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

// Packs UTC time into one sortable number, with the year since 1900, a 0-based month and
// five-minute slots. 7 March 2025, 14:37 gives 12502071407: 125, 02, 07, 14, then slot 37 / 5 = 7.
// It stays the same within a slot, and 0 means the conversion failed.
int64_t cUtil::getNowInt64UTC() {
    tm t{};
    if (!utcNow(t)) return 0;
    return int64_t(t.tm_year) * 100000000 + int64_t(t.tm_mon) * 1000000 + int64_t(t.tm_mday) * 10000 +
           int64_t(t.tm_hour) * 100 + t.tm_min / 5;
}

// Fills whichever placeholders the table text has. 3725 seconds give 01, 02 and 05. Hours don't
// roll over into days, so 90000 seconds show 25 hours.
std::string cUtil::MakeRemainTimeStr(int64_t seconds, const char* key) {
    std::string text = cStringTable::sharedClass()->getText(key).str();
    ReplaceAll(text, "##remaintime##", remainField(seconds / 3600));
    ReplaceAll(text, "##remainminute##", remainField(seconds % 3600 / 60));
    ReplaceAll(text, "##remainsecond##", remainField(seconds % 3600 % 60));
    return text;
}

// With humanFields the year is the full one and the month runs from 1, so such a result must not
// go into mkgmtime or mktime, which expect raw tm fields. If the conversion fails, the fields
// start from zero.
tm cUtil::convertTimeToLocaltime(long t, bool humanFields) {
    tm out{};
    time_t when = static_cast<time_t>(t);
    tm local{};
    if (localtime_r(&when, &local)) out = local;
    if (humanFields) {
        out.tm_year += 1900;
        out.tm_mon += 1;
    }
    return out;
}

// Reads the fields as UTC, without the time zone that mktime would apply. For 1 March 2024, 00:00
// it counts 19723 days up to 2024, then 31 + 29 for the months, which gives 19783 days or
// 1709251200 seconds. A null pointer gives 0.
int cUtil::mkgmtime(const tm* t) {
    if (!t) return 0;
    static const int kMonthDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    int year = 1900 + t->tm_year;
    int64_t days = 0;
    for (int y = 1970; y < year; ++y) days += IsLeapYear(static_cast<short>(y)) ? 366 : 365;
    for (int m = 0; m < t->tm_mon && m < 12; ++m) days += kMonthDays[m] + (m == 1 && IsLeapYear(static_cast<short>(year)) ? 1 : 0);
    // tm_mday starts at 1, so one day of 86400 seconds comes off again at the end.
    int64_t seconds = days * 86400 + int64_t(t->tm_min) * 60 + int64_t(t->tm_hour) * 3600 + int64_t(t->tm_mday) * 86400 +
                      t->tm_sec - 86400;
    return static_cast<int>(seconds);
}

// Subtracts from 24:00:00 with borrows. At 22:30:15 the two hours left become 1 h 30 min, then 1 h
// 29 min 45 s, which is 5385 seconds. Exactly at midnight the answer is a full day, 86400.
int64_t cUtil::GetRemainingTimeUntilMidnight() {
    tm* now = client()->getNowTime();
    if (!now) return 0;
    int64_t hours = 24 - (now->tm_hour > 23 ? 24 : now->tm_hour);
    int64_t minutes = 0;
    int64_t seconds = 0;
    if (now->tm_min > 0) {
        minutes = 60 - now->tm_min;
        --hours;
    }
    if (now->tm_sec > 0) {
        seconds = 60 - now->tm_sec;
        // On a full hour minutes is still 0, so the seconds borrow from the hour: 22:00:15 leaves
        // 1 h 59 min 45 s.
        if (--minutes < 0) {
            minutes = 59;
            --hours;
        }
    }
    return hours * 3600 + minutes * 60 + seconds;
}

// The microsecond part may be negative and corrects the seconds: from 1.9 s to 3.1 s is 2000 - 800
// = 1200 ms. The sum is done in double and narrowed only at the end.
float cUtil::timedifference_msec(timeval start, timeval end) {
    return static_cast<float>((end.tv_sec - start.tv_sec) * 1000.0 + (end.tv_usec - start.tv_usec) / 1000.0);
}

// ----- day marks -----

bool cUtil::CheckLastDateIsToday(const char* key) {
    std::string today;
    if (!key || !todayMark(today)) return false;
    return engine::UserDefault::getInstance()->getStringForKey(key, "") == today;
}

void cUtil::SetLastDateAsToday(const char* key) {
    std::string today;
    if (!key || !todayMark(today)) return;
    engine::UserDefault* store = engine::UserDefault::getInstance();
    store->setStringForKey(key, today);
    store->flush();
}

// Asks only whether some mark is stored, whichever day it names.
bool cUtil::isLastDate(const char* key) {
    if (!key) return false;
    return !engine::UserDefault::getInstance()->getStringForKey(key, "").empty();
}

void cUtil::ClearLastDate(const char* key) {
    if (!key) return;
    engine::UserDefault* store = engine::UserDefault::getInstance();
    store->setStringForKey(key, "");
    store->flush();
}

bool cUtil::TodayIsFirstDate() {
    std::string today;
    if (!firstDateMark(today)) return false;
    return engine::UserDefault::getInstance()->getStringForKey(kFirstDateKey, "") == today;
}

void cUtil::ResetFirstDate() {
    std::string today;
    if (!firstDateMark(today)) return;
    engine::UserDefault* store = engine::UserDefault::getInstance();
    store->setStringForKey(kFirstDateKey, today);
    store->flush();
}

// ----- offer popups -----

bool cUtil::CheckDiaPopupDate() {
    tm t{};
    cOption* opt = option();
    if (!opt || !localNow(t)) return false;
    return t.tm_yday != opt->getShowDiaPopupDate();
}

// The gap must exceed the option's days: with a value of 7, exactly 604800 seconds is still false
// and one second more is true.
bool cUtil::CheckDiaLastDate() {
    cPlayer* me = ownPlayer();
    if (!me) return false;
    return client()->getServerTime() - me->getIAPRecordLastDate() > client()->GetOptionData(64) * 86400;
}

// Same test as CheckDiaLastDate, but the number of days comes from the table of the selected seed
// type.
bool cUtil::checkRebuyDate() {
    cPlayer* me = ownPlayer();
    if (!me) return false;
    // Without the seed tables the option counts as 0 days.
    GlobalDataManager* data = client()->getGlobalDataManager();
    int64_t days = data ? data->GetOptionData(client()->getSelectSeedType(), 64) : 0;
    return client()->getServerTime() - me->getIAPRecordLastDate() > days * 86400;
}

bool cUtil::CheckFirstBuyPopup(bool flag) {
    cOption* opt = option();
    if (!opt) return false;
    // Option 18 is the number of showings from which the chance moves from option 21 to 22.
    // Without the flag the pair is 19 and 20.
    int index = opt->getShowFirstBuyPopupCount() >= clientOption(18) ? 22 : 21;
    if (!flag) index -= 2;
    // The draw is 0 to 99, so an option of 30 passes for 0 to 29, 30 times in 100. An option of 0
    // never passes and 100 always does.
    return lrand48() % 100 < clientOption(index);
}

// Both arguments are ignored. It needs at least one purchase record and iDayLooseNum of 2 or more,
// then a one in ten draw. It records nothing itself: writeDiscountDiamondPopupShowDate stores the
// day that the last line compares.
bool cUtil::isShowEventPopupForDiamond(bool, bool) {
    cPlayer* me = ownPlayer();
    if (!me || !checkRebuyDate()) return false;
    if (!LocalizeUtils::IsEnableFuncID(LOCALIZE_WEND_FUNCID_AGAINPAY)) return false;
    if (me->getIAPRecordCount() <= 0 || me->GetUserInfo()->iDayLooseNum <= 1) return false;
    if (lrand48() % 10 != 1) return false;
    tm t{};
    if (!localNow(t)) return false;
    // The default 0 is no day of a month, so a player without a stored day passes.
    return t.tm_mday != engine::UserDefault::getInstance()->getIntegerForKey(kDiscountDateKey, 0);
}

// Writes only for players with no purchase record, and caps the value at 10, so 14 is stored as
// 10.
void cUtil::writeDiscountDiamondPopupShowCount(int count) {
    cPlayer* me = ownPlayer();
    if (!me || me->getIAPRecordCount() != 0) return;
    engine::UserDefault* store = engine::UserDefault::getInstance();
    store->setIntegerForKey(kDiscountCountKey, count < 10 ? count : 10);
    store->flush();
}

void cUtil::writeDiscountDiamondPopupShowDate() {
    tm t{};
    if (!localNow(t)) return;
    engine::UserDefault* store = engine::UserDefault::getInstance();
    store->setIntegerForKey(kDiscountDateKey, t.tm_mday);
    store->flush();
}

void cUtil::closeEventPopup() {
    cPopUpManager* popups = cPopUpManager::sharedClass();
    popups->removeByOrder(1);
    popups->removeByOrder(2);
}

void cUtil::CloseFirstRebuyPopup() { cPopUpManager::sharedClass()->removeByOrder(kFirstRebuyOrder); }

// ----- start-tutorial state -----

bool cUtil::IsTutorialState(int state) { return CurrentTutorialState() == state; }

void cUtil::SetTutorialState(int state) {
    if (cOption* opt = option()) opt->setStartTutorialState(state);
}

// Without an option object the state reads as 0, so IsTutorialState(0) is then true and
// SetTutorialState does nothing.
int cUtil::CurrentTutorialState() {
    cOption* opt = option();
    return opt ? opt->getStartTutorialState() : 0;
}
