// The world tour messages. Records are kept whichever scene is shown; the animations run only
// while the world tour scene is the current one. A body whose count does not fit its bytes is
// dropped whole.
#include <cstring>
#include <string>
#include <vector>

#include "wire/MessageRoutes.h"
#include "wire/NetProtocol.h"
#include "screens/Lobby/cLobbyScene.h"
#include "WorldTourTags.h"
#include "WorldTourUi.h"
#include "cWorldTourMaps.h"
#include "cWorldTourPopups.h"
#include "cWorldTourScene.h"
#include "screens/Scene/cSceneManager.h"
#include "model/Account/OwnedItems.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Data/ClientTableRecords.h"
#include "model/Data/cDataFileManager.h"
#include "model/ResultCodes.h"
#include "ui/Text/StringUtil.h"
#include "model/cPopUpManager.h"
#include "model/cUtil.h"
#include "engine/Log.h"

namespace {

using worldtour::tour;
using worldtour::popups;
using worldtour::scenes;

using Handler = void (cWorldTourScene::*)(char*, int);

// The same id picks the push text row and names the scheduled push, so onRewards can cancel what
// onTrip sent.
constexpr int kArrivalPush = 109;

// For a handler that reads the body directly, the number beside the id equals the bytes it reads
// unchecked: 4 for one int32, 8 for kind and count, 2 for a 16-bit count, 0 for the reset. It must
// grow with the handler's fixed head.
constexpr netroute::Route<Handler> kRoutes[] = {
    {netid::SC_RESULT, 4, &cWorldTourScene::onResult},
    {netid::SC_EVENT_STOP, 8, &cWorldTourScene::onEventStop},
    {netid::CSC_EVENT_STOP_LIST, 2, &cWorldTourScene::onEventStopList},
    {netid::CSC_WORLD_TOUR_INFO_LIST, 8, &cWorldTourScene::onRecords},
    {netid::CSC_TRAVEL_WORLD_TOUR_INFO, CSC_TRAVEL_WORLD_TOUR_INFO::kBodySize, &cWorldTourScene::onTrip},
    {netid::CSC_WORLD_TOUR_REWARD, 4, &cWorldTourScene::onRewards},
    {netid::CSC_INITIALIZE_WORLD_TOUR, 0, &cWorldTourScene::onReset},
};
static_assert(netroute::Sorted(kRoutes), "routes sorted by id");


// Copies the bytes instead of casting the pointer, because a value may lie at an unaligned place:
// the ids of the stop list start at byte 2. T must be trivially copyable, and the caller has to
// know that the bytes are there.
template <class T>
T read(const char* at) {
    T v;
    std::memcpy(&v, at, sizeof v);
    return v;
}

// count records of size bytes fit after the first `at` bytes of the body (64-bit arithmetic).
bool fits(int length, int at, int64_t count, int size) {
    // Three event ids after a 2-byte count need 2 + 3 * 8 = 26 bytes: a body of 25 fails, one of
    // 30 passes and its tail is ignored. A negative count is refused first, as it would shrink the
    // sum.
    return count >= 0 && static_cast<int64_t>(at) + count * size <= static_cast<int64_t>(length);
}

// The key lies in a 16-byte field that need not end in a zero byte, hence strnlen. The title key
// sits at 4 and the text key right after it at 20. An empty key skips the text lookup.
std::string pushText(const _ClientPush& row, size_t at) {
    const char* p = reinterpret_cast<const char*>(row.raw + at);
    const std::string key(p, strnlen(p, 16));
    return key.empty() ? std::string() : worldtour::text(key.c_str());
}

void removeIndicator() { scenes()->BuildIndicator(false); }

}  // namespace

void cWorldTourScene::OnReceive(int id, char* body, int length) {
    if (const auto* route = netroute::Admit(kRoutes, "world tour scene", id, body, length)) (this->*route->handler)(body, length);
}

// 4100: a refused request while an instant completion waits frees the screen again.
void cWorldTourScene::onResult(char* body, int) {
    const int32_t code = read<int32_t>(body);
    // Both ends of the code range count. Other codes, and codes that come while nothing waits,
    // change nothing, since m_busy marks the wait that this may end.
    if (!m_busy || code < RC_ERROR_WORLD_TOUR_EVENT_OFF || code > RC_ERROR_WORLD_TOUR_FUNC_OFF) return;
    m_busy = false;
    SetTouchEnableBaseInfor(true);
}

void cWorldTourScene::onEventStop(char* body, int) { eventStop(read<int64_t>(body)); }

void cWorldTourScene::onEventStopList(char* body, int length) {
    const uint16_t count = read<uint16_t>(body);
    if (!fits(length, 2, count, 8)) {
        engine::log("world tour scene: event stop list of %d entries in %d bytes; dropped", count, length);
        return;
    }
    for (int i = 0; i < count; ++i) eventStop(read<int64_t>(body + 2 + i * 8));
}

// Ids of unknown events or of another kind stop here, so the list handler can pass on each id
// unfiltered. What follows depends on the scene shown: the tour gets the end notice, the lobby a
// refreshed button, other scenes nothing.
void cWorldTourScene::eventStop(long long eventId) {
    cInventory* inv = cGlobal::sharedClass()->getInventory();
    cEventInfo* event = inv ? inv->GetEventInfo(eventId) : nullptr;
    if (!event || event->GetEventInfo()->KIND != EVENT_KIND_WORLD_TOUR) return;
    const SCENE current = scenes()->getCurSceneID();
    if (current == SCENE_WORLD_TOUR && getCurrent() == this) {
        // On the tour scene a stop message counts once the event is over: its state is 0 or its
        // end time lies before the server's. The lobby refreshes its button without this test.
        const bool ended = event->GetEventInfo()->STATE == 0 || event->GetEventInfo()->END_DATETIME < cGlobal::sharedClass()->getServerTime();
        if (!ended) return;
        // Removing the old notice first keeps a list with several ended ids from stacking notices.
        popups()->removeInstantPopupByTag(tagPOPMGR_instant_cWorldTourEndNoticePopup);
        if (cWorldTourEndNoticePopup* notice = cWorldTourEndNoticePopup::node())
            if (notice->InitWorldTourEndNoticePopup(-1, false))
                popups()->instantPopupCurSceneAddChild(notice, tagPOPMGR_instant_cWorldTourEndNoticePopup, false);
        unschedule(&cWorldTourScene::UpdateDisplayTimer);
    } else if (current == SCENE_LOBBY) {
        if (auto* lobby = dynamic_cast<cLobbyScene*>(scenes()->GetSceneBase(SCENE_LOBBY))) lobby->UpdateWorldTourBtnState();
    }
}

// 8190: kind, count, records. Kind 2 replaces the records and the trip.
void cWorldTourScene::onRecords(char* body, int length) {
    const int32_t kind = read<int32_t>(body);
    const int32_t count = read<int32_t>(body + 4);
    if (!fits(length, 8, count, sizeof(WORLD_TOUR_INFO))) {
        engine::log("world tour scene: %d records in %d bytes; dropped", count, length);
        return;
    }
    // Clearing waits until the size check has passed, so a dropped body leaves the old records and
    // trip in place. Any other kind adds to what is stored.
    if (kind == 2) {
        tour()->ClearWorldTourInfo();
        tour()->ClearTravelingWorldTourInfo();
    }
    for (int i = 0; i < count; ++i) {
        const WORLD_TOUR_INFO record = read<WORLD_TOUR_INFO>(body + 8 + i * static_cast<int>(sizeof(WORLD_TOUR_INFO)));
        tour()->AddWorldTourInfo(&record);
        tour()->CheckFinalRewardGain(record.WorldTourKey);
    }
}

// 8191: the trip.
void cWorldTourScene::onTrip(char* body, int length) {
    CSC_TRAVEL_WORLD_TOUR_INFO trip;
    if (!trip.Get(body, length)) return;
    tour()->SetTravlingWorldTourInfo(trip.departure, trip.destination, trip.state, trip.arrival);
    // A key is the continent times 100 plus a remainder for the region: 305 lies on continent 3. A
    // departure of -1 divides to 0 and so plays no take-off.
    const int from = trip.departure / 100;
    const int to = trip.destination / 100;
    if (getCurrent() == this) {
        if (trip.state == EWORLDTOUR_TAKEOFF && from > 0) {
            if (from == to) {
                SetAirplaneState(WORLD_TOUR_AIRPLANE_TAKEOFF, false);
                if (GuideRuns()) TutorialAirplaneMove();
                PlayAirplaneTakeOffEffect("cloud_in_eft_airplane", &cWorldTourScene::callbackEndMapInEffect);
            } else {
                SetAirplaneState(WORLD_TOUR_AIRPLANE_TAKEOFF, true);
                ChangeToWorldTourMap();
            }
        }
        UpdateTravelWorldTour(from, to, trip.departure, trip.destination);
    }
    if (trip.state == EWORLDTOUR_TAKEOFF) {
        // Arrival 1000 at server time 400 leaves 600, and that one number times both the push and
        // the arrival timer. The timer starts even when the push table has no row.
        const int64_t remaining = trip.arrival - cGlobal::sharedClass()->getServerTime();
        if (const _ClientPush* row = cDataFileManager::sharedClass()->GetClientPush(kArrivalPush)) {
            std::string title = pushText(*row, 4);
            STRINGUTIL::replace(title, "##TravelName##", tour()->GetStringRegionName(trip.destination).c_str());
            const std::string text = pushText(*row, 20);
            cUtil::SendClientPush(kArrivalPush, remaining, title.c_str(), text.c_str(), false);
        }
        tour()->ScheduleTravelingArrivalEndTimer(static_cast<float>(remaining));
    }
    removeIndicator();
}

// 8192: count, rewards.
void cWorldTourScene::onRewards(char* body, int length) {
    const int32_t count = read<int32_t>(body);
    if (!fits(length, 4, count, sizeof(WORLD_TOUR_ALL_INFO))) {
        engine::log("world tour scene: %d rewards in %d bytes; dropped", count, length);
        return;
    }
    std::vector<WORLD_TOUR_ALL_INFO> records;
    bool finalGained = false;
    int continent = 0;
    int completed = 0;
    // This is a copy, because the loop may rewrite the stored trip while later records are still
    // compared with the old destination.
    const TRAVELING_WORLD_TOUR_INFO trip = tour()->GetTravelingWorldTourInfo();
    for (int i = 0; i < count; ++i) {
        const WORLD_TOUR_ALL_INFO all = read<WORLD_TOUR_ALL_INFO>(body + 4 + i * static_cast<int>(sizeof(WORLD_TOUR_ALL_INFO)));
        const WORLD_TOUR_INFO record = all.Tour;
        tour()->AddWorldTourInfo(&record);
        records.push_back(all);
        if (!finalGained) finalGained = tour()->CheckFinalRewardGain(record.WorldTourKey);
        if (record.WorldTourKey == trip.DestinationKey)
            tour()->SetTravlingWorldTourInfo(-1, record.WorldTourKey, record.State, record.LandingTime);
        // The final record is stored and listed like the others but leaves the popup's continent
        // alone.
        if (record.WorldTourKey == WORLD_TOUR_FINAL_RECORD_KEY) continue;
        continent = record.WorldTourKey / 100;
        // Key 305 with its reward taken passes and completes the trip; key 300 has remainder 0 and
        // just sets the continent. The push and the timer are cancelled so that neither reports an
        // arrival already rewarded.
        if (record.WorldTourKey % 100 > 0 && record.State == EWORLDTOUR_TAKE_REWARD) {
            cUtil::CancelNotification(kArrivalPush);
            tour()->UnscheduleTravelingArrivalEndTimer();
            SetAirplaneState(WORLD_TOUR_AIRPLANE_NONE, false);
            completed = record.WorldTourKey;
        }
    }
    if (records.empty()) return;
    if (cWorldTourDetailMap* detail = GetWorldTourDetailMap()) detail->HideContinentRewardAndName();
    popups()->removeInstantPopupByTag(tagPOPMGR_instant_cWorldTourRewardPopup);
    if (cWorldTourRewardPopup* reward = cWorldTourRewardPopup::node()) {
        reward->InitWorldTourRewardPopup(continent, completed, records, finalGained);
        popups()->instantPopupCurSceneAddChild(reward, tagPOPMGR_instant_cWorldTourRewardPopup, false);
    }
    removeIndicator();
    popups()->removeInstantPopupByTag(tagPOPMGR_instant_cWorldTourDirectCompletePopup);
    SetTouchEnableBaseInfor(true);
    m_busy = false;
}

// 8193: the tour was reset.
void cWorldTourScene::onReset(char*, int) {
    removeIndicator();
    if (getCurrent() == this) ResetWorldTour();
}
