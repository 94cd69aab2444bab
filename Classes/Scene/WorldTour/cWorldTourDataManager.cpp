/*
 * Keeps the single world tour data object and its one-shot arrival timer on the engine scheduler.
 * Init only counts its calls and takes the next InitOrder number, so its place among other
 * initialisations can be compared.
 */
#include "Scene/WorldTour/cWorldTourDataManager.h"

#include "Util/InitOrder.h"
#include "engine/Callback.h"
#include "engine/Director.h"
#include "engine/Scheduler.h"

namespace {
cWorldTourDataManager* s_instance = nullptr;

engine::Scheduler* scheduler() { return engine::Director::getInstance()->getScheduler(); }
}

cWorldTourDataManager* cWorldTourDataManager::sharedClass() {
    if (!s_instance) s_instance = new cWorldTourDataManager;
    return s_instance;
}

void cWorldTourDataManager::purgeSharedClass() {
    if (!s_instance) return;
    // peekInstance is asked first so that the timer is only touched while a director exists.
    if (engine::Director::peekInstance()) s_instance->UnscheduleTravelingArrivalEndTimer();
    cWorldTourDataManager* old = s_instance;
    // The pointer is cleared before the release, so sharedClass() cannot hand out the object being
    // released.
    s_instance = nullptr;
    old->release();
}

void cWorldTourDataManager::Init() {
    ++m_initCount;
    m_initStamp = InitOrder::next();
}

void cWorldTourDataManager::ScheduleTravelingArrivalEndTimer(float seconds) {
    // Dropping the pending timer first means a new call replaces the old wait. With no repeats the
    // delay alone decides when it fires; -3 seconds becomes 0.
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
    // Fires once; the world tour screen marks the arrival from the trip's record.
    UnscheduleTravelingArrivalEndTimer();
}
