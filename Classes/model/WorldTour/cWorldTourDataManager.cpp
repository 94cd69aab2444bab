/*
 * Holds the tour records by key and the single trip, and derives reward states, prices, texts and
 * completion figures from them, the item table and numbered options. Keys share one scheme: key /
 * 100 gives the continent, and continent * 100 is the continent's own record. Times are server
 * seconds, measured against cGlobal's clock. Setting a trip does not schedule its arrival timer;
 * that is a separate call. The region counts are filled from the item table on first need and kept
 * until Init or a reload.
 */
#include "cWorldTourDataManager.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <string>

#include "model/Account/OwnedItemRecords.h"
#include "model/Account/OwnedItems.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Data/ItemRecords.h"
#include "model/Data/MissionTableRecords.h"
#include "model/Data/RondelItemManager.h"
#include "ui/Text/StringUtil.h"
#include "ui/Text/cStringTable.h"
#include "engine/Callback.h"
#include "engine/Director.h"
#include "engine/Scheduler.h"

namespace {
cWorldTourDataManager* s_instance = nullptr;

constexpr int kOptionDiaPerMin = 206;
constexpr int kOptionMaxTravelContinent = 207;
constexpr int kOptionMinPerCell = 208;
constexpr int kOptionCellInBlock = 209;
// Stands in for the region count of a continent with no regions loaded, which keeps the percentage
// from dividing by zero.
constexpr int kNoRegionsDivisor = 10;

engine::Scheduler* scheduler() { return engine::Director::getInstance()->getScheduler(); }

RondelItemManager* itemTable() {
    cGlobal* g = cGlobal::sharedClass();
    return g ? g->getRondelItemManager() : nullptr;
}

int64_t option(int key) { return cGlobal::sharedClass()->GetOptionData(0, key); }

std::string text(const char* key) { return cStringTable::sharedClass()->getText(key).c_str(); }

// The field may be filled to its last byte with no zero, so the length is bounded by size. An
// empty key gives an empty string without a text lookup.
std::string keyText(const char* key, std::size_t size) {
    const std::string k(key, worldtour::keyLength(key, size));
    return k.empty() ? std::string() : text(k.c_str());
}

std::string twoDigits(int64_t v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02lld", static_cast<long long>(v));
    return buf;
}

// Uses the device's time zone. tm_year counts from 1900 and tm_mon from 0, hence the two
// corrections.
void putDate(std::string& s, int64_t when, const char* year, const char* month, const char* day) {
    const time_t t = static_cast<time_t>(when);
    tm local{};
    localtime_r(&t, &local);
    STRINGUTIL::replace(s, year, local.tm_year + 1900);
    STRINGUTIL::replace(s, month, local.tm_mon + 1);
    STRINGUTIL::replace(s, day, local.tm_mday);
}
}  // namespace

// ---- records ----

bool CSC_TRAVEL_WORLD_TOUR_INFO::Get(const char* data, int length) {
    // The length is checked before the first copy, so a short body changes no field. memcpy takes
    // the bytes at any alignment and in the order they come, so the host must be little-endian
    // like the records.
    if (!data || length < kBodySize) return false;
    std::memcpy(&departure, data, 4);
    std::memcpy(&destination, data + 4, 4);
    std::memcpy(&state, data + 8, 4);
    std::memcpy(&arrival, data + 12, 8);
    return true;
}

// ---- the manager ----

cWorldTourDataManager::cWorldTourDataManager() = default;

cWorldTourDataManager* cWorldTourDataManager::sharedClass() {
    if (!s_instance) s_instance = new cWorldTourDataManager;
    return s_instance;
}

cWorldTourDataManager* cWorldTourDataManager::peekSharedClass() { return s_instance; }

// The timer's callback points at this instance, so it is removed before the release, but only
// while a director exists to supply the scheduler. s_instance is cleared first so that anything
// run by the release finds no instance.
void cWorldTourDataManager::purgeSharedClass() {
    if (!s_instance) return;
    if (engine::Director::peekInstance()) s_instance->UnscheduleTravelingArrivalEndTimer();
    cWorldTourDataManager* old = s_instance;
    s_instance = nullptr;
    old->release();
}

void cWorldTourDataManager::Init() {
    m_regionCounts.clear();
    ClearWorldTourInfo();
    ClearTravelingWorldTourInfo();
    m_finalRewardGain = false;
}

void cWorldTourDataManager::ClearWorldTourInfo() { m_records.clear(); }

void cWorldTourDataManager::ClearTravelingWorldTourInfo() { m_trip = TRAVELING_WORLD_TOUR_INFO{}; }

void cWorldTourDataManager::AddWorldTourInfo(const WORLD_TOUR_INFO* info) {
    if (!info) return;
    const WORLD_TOUR_INFO copy = *info;
    m_records[copy.WorldTourKey] = copy;
}

void cWorldTourDataManager::DelWorldTourInfo(int key) { m_records.erase(key); }

// The pointer leads into the map: adding other records leaves it valid, but deleting this one or
// clearing the records does not.
const WORLD_TOUR_INFO* cWorldTourDataManager::GetWorldTourInfo(int key) const {
    auto it = m_records.find(key);
    return it == m_records.end() ? nullptr : &it->second;
}

// A stored record decides alone, and only the landing state passes. Without one, the key must be
// the trip's destination, with the arrival time reached (0 seconds left or less) and the reward
// not yet taken.
bool cWorldTourDataManager::IsEnableRegionReward(int key) const {
    if (const WORLD_TOUR_INFO* r = GetWorldTourInfo(key)) return r->State == EWORLDTOUR_LANDING;
    return key == m_trip.DestinationKey && GetTravelingRemainTime() < 1 && m_trip.State != EWORLDTOUR_TAKE_REWARD;
}

// Continent 3 is looked up under key 300, and the final reward's 1000 under 100000.
bool cWorldTourDataManager::CheckContinentRewardState(int continent) const {
    const WORLD_TOUR_INFO* r = GetWorldTourInfo(continent * 100);
    return r && r->State == EWORLDTOUR_TAKE_REWARD;
}

void cWorldTourDataManager::SetTravlingWorldTourInfo(int departure, int destination, int state, long long arrival) {
    m_trip.DepartureKey = departure;
    m_trip.DestinationKey = destination;
    m_trip.State = state;
    m_trip.ArrivalTime = arrival;
}

int64_t cWorldTourDataManager::GetTravelingRemainTime() const {
    return m_trip.ArrivalTime - cGlobal::sharedClass()->getServerTime();
}

// With 3725 seconds left the parts are 01, 02 and 05. Hours are not wrapped at 24, so a long trip
// shows its full hour count.
ZqString cWorldTourDataManager::GetStringTravelingRemainTime() const {
    const int64_t remaining = GetTravelingRemainTime();
    std::string s = text("v57_1341");
    STRINGUTIL::replace(s, "##Hour##", twoDigits(remaining / 3600).c_str());
    STRINGUTIL::replace(s, "##Min##", twoDigits((remaining / 60) % 60).c_str());
    STRINGUTIL::replace(s, "##Sec##", twoDigits(remaining % 60).c_str());
    return ZqString(s);
}

// The price comes from the seconds left and option 206, which is squeezed into int range before
// the cast. A negative price becomes 0, and a missing item table also gives 0.
int64_t cWorldTourDataManager::GetTravelingCompleteDiaCount() const {
    if (!itemTable()) return 0;
    const int64_t perMin = std::clamp<int64_t>(option(kOptionDiaPerMin), INT32_MIN, INT32_MAX);
    const int price = RondelItemManager::GetWorldTourDiaPerTime(GetTravelingRemainTime(), static_cast<int>(perMin));
    return std::max(price, 0);
}

// ---- the arrival timer ----

void cWorldTourDataManager::ScheduleTravelingArrivalEndTimer(float seconds) {
    UnscheduleTravelingArrivalEndTimer();
    scheduler()->schedule(engine::Callback<float>(this, &cWorldTourDataManager::TravelingArrivalEndTimer), 0.0f, 0,
                          seconds > 0 ? seconds : 0.0f, false);
}

void cWorldTourDataManager::UnscheduleTravelingArrivalEndTimer() {
    scheduler()->unschedule(engine::Callback<float>(this, &cWorldTourDataManager::TravelingArrivalEndTimer));
}

bool cWorldTourDataManager::isTravelingArrivalEndTimerScheduled() const {
    auto* self = const_cast<cWorldTourDataManager*>(this);
    return scheduler()->isScheduled(engine::Callback<float>(self, &cWorldTourDataManager::TravelingArrivalEndTimer));
}

void cWorldTourDataManager::TravelingArrivalEndTimer(float) {
    UnscheduleTravelingArrivalEndTimer();
    // The delay runs on engine time, so arrival is tested again against the server clock before
    // the listener hears of it.
    if (GetTravelingRemainTime() <= 0 && m_trip.State != EWORLDTOUR_TAKE_REWARD && m_listener) m_listener->UpdateTravelingArrival();
}

// ---- table rows and texts ----

bool cWorldTourDataManager::GetContinentInfo(int continent, _WORLD_TOUR_CONTINENT* out) const {
    RondelItemManager* items = itemTable();
    const _WORLD_TOUR_CONTINENT* row = items ? items->GetWorldTourContinent(continent) : nullptr;
    if (!row) return false;
    // A null out turns the call into a test for the row; on false, out is left untouched.
    if (out) *out = *row;
    return true;
}

bool cWorldTourDataManager::GetReginInfo(int key, _WORLD_TOUR_REGION* out) const {
    RondelItemManager* items = itemTable();
    const _WORLD_TOUR_REGION* row = items ? items->GetWorldTourRegion(key) : nullptr;
    if (!row) return false;
    if (out) *out = *row;
    return true;
}

ZqString cWorldTourDataManager::GetStringContinentName(int continent) const {
    _WORLD_TOUR_CONTINENT row;
    if (!GetContinentInfo(continent, &row)) return ZqString();
    return ZqString(keyText(row.ContinentNameKey, sizeof row.ContinentNameKey));
}

ZqString cWorldTourDataManager::GetStringRegionName(int key) const {
    _WORLD_TOUR_REGION row;
    if (!GetReginInfo(key, &row)) return ZqString();
    return ZqString(keyText(row.RegionNameKey, sizeof row.RegionNameKey));
}

int cWorldTourDataManager::MakeWorldTourKey(int continent, int region) const {
    return itemTable() ? RondelItemManager::MakeWorldTourKey(continent, region) : 0;
}

// The item table's travel time with options 209 (cells in a block), 208 (minutes a block) and
// 207 (the cap, also the time between continents).
int cWorldTourDataManager::GetTravelMin(int from, int to) const {
    RondelItemManager* items = itemTable();
    if (!items) return 0;
    // Options are 64-bit; a value beyond int range stops at the nearest limit, where a plain cast
    // could turn it into an unrelated number.
    auto asInt = [](int64_t v) { return static_cast<int>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); };
    return items->GetWorldTourTravelMin(from, to, asInt(option(kOptionCellInBlock)), asInt(option(kOptionMinPerCell)),
                                        asInt(option(kOptionMaxTravelContinent)));
}

// 125 minutes puts 2 and 5 into the text with both parts; 120 leaves no rest and takes the
// hours-only text.
ZqString cWorldTourDataManager::GetStringTravelTime(int from, int to) const {
    const int minutes = GetTravelMin(from, to);
    const int hours = minutes / 60;
    const int rest = minutes % 60;
    std::string s = text(rest == 0 ? "v57_1329" : "v57_1347");
    STRINGUTIL::replace(s, "##HourValue##", hours);
    if (rest != 0) STRINGUTIL::replace(s, "##MinValue##", rest);
    return ZqString(s);
}

int cWorldTourDataManager::GetFinalRewrdItemUID() const {
    _WORLD_TOUR_CONTINENT row;
    return GetContinentInfo(WORLD_TOUR_FINAL_REWARD_KEY, &row) ? row.ConquestRewardItemUID : 0;
}

bool cWorldTourDataManager::IsDisplayCharacterCard(int itemId, int cardItemId, int grade) {
    if (itemId <= 0 || cardItemId <= 0 || grade <= 0) return false;
    RondelItemManager* items = itemTable();
    const _ITEM_INFO* item = items ? items->GetItemInfo(itemId) : nullptr;
    return item && item->characterType > 0;
}

bool cWorldTourDataManager::CheckFinalRewardGain(int key) {
    if (key != WORLD_TOUR_FINAL_RECORD_KEY) return false;
    m_finalRewardGain = true;
    return true;
}

ZqString cWorldTourDataManager::GetStringWorldTourEventPeriod() const {
    std::string s = text("v58_1194");
    cInventory* inv = cGlobal::sharedClass()->getInventory();
    cEventInfo* event = inv ? inv->GetEventInfoByKind(EVENT_KIND_WORLD_TOUR) : nullptr;
    if (!event) return ZqString(s);
    const int64_t start = event->GetEventInfo()->START_DATETIME;
    const int64_t end = event->GetEventInfo()->END_DATETIME;
    putDate(s, end, "##ENDYY##", "##ENDMM##", "##ENDDD##");
    putDate(s, start, "##YY##", "##MM##", "##DD##");
    return ZqString(s);
}

// ---- region counts and completion ----

void cWorldTourDataManager::LoadEachContinentRegionCount() {
    m_regionCounts.clear();
    RondelItemManager* items = itemTable();
    if (!items) return;
    for (const auto& kv : items->GetWorldTourRegions()) ++m_regionCounts[static_cast<int>(kv.second.ContinentIdx)];
}

int cWorldTourDataManager::GetEachContinentRegionCount(int continent) {
    // Empty means not loaded yet. If the item table is still missing the map stays empty, so the
    // answer is 0 and the next call tries again.
    if (m_regionCounts.empty()) LoadEachContinentRegionCount();
    auto it = m_regionCounts.find(continent);
    return it == m_regionCounts.end() ? 0 : it->second;
}

// The continent's own record also matches, since 300 / 100 is 3 just as 301 / 100 is. The limit
// stops the count at the number of regions, which keeps the percentage at 100 or below.
int cWorldTourDataManager::GetCompleteContinentCount(int continent) {
    int limit = GetEachContinentRegionCount(continent);
    if (limit == 0) limit = kNoRegionsDivisor;
    int count = 0;
    for (const auto& kv : m_records) {
        if (count >= limit) break;
        if (kv.first / 100 == continent && kv.second.State == EWORLDTOUR_TAKE_REWARD) ++count;
    }
    return count;
}

int cWorldTourDataManager::CheckCompleteContinentPercent(int continent) {
    int regions = GetEachContinentRegionCount(continent);
    if (regions == 0) regions = kNoRegionsDivisor;
    // Multiplied before dividing to keep the precision: 3 of 7 regions gives 300 / 7 = 42, rounded
    // down.
    return GetCompleteContinentCount(continent) * 100 / regions;
}
