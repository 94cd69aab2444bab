/*
 * Carries telegrams between state machines through three lists with different timing. Timed
 * telegrams wait for their due time and are delivered by a tick scheduled when the node enters.
 * Serial telegrams form a queue whose head is the running step, and someone must call the advance
 * to move on. Selectable telegrams wait until an advance finds no serial step left, then go out
 * together. Handlers may post, remove or clear during delivery, so flags defer changes that would
 * disturb a running loop. Queued telegrams belong to the messenger, which frees them.
 */
#include "CMessenger.h"

#include <sys/time.h>

#include <utility>

#include "CInGameData.h"
#include "CInGameSceneLink.h"
#include "engine/Scheduler.h"
#include "screens/Common/CStateMachine.h"

CMessenger* CMessenger::s_instance = nullptr;
std::function<int64_t()> CMessenger::s_timeSource;

CMessenger* CMessenger::sharedClass() {
    if (!s_instance) {
        s_instance = new CMessenger();
        s_instance->init();
    }
    return s_instance;
}

void CMessenger::purgeSharedClass() { purgeSharedClassNull(); }

CMessenger* CMessenger::purgeSharedClassNull() {
    CMessenger* released = s_instance;
    s_instance = nullptr;
    if (released) released->release();
    return released;
}

CMessenger::~CMessenger() {
    freeAll(m_pending);
    freeAll(m_serial);
    freeAll(m_selectable);
    freeAll(m_drainList);
    if (s_instance == this) s_instance = nullptr;
}

// Milliseconds, from the replaceable source when one is set, otherwise from the wall clock. Due
// times and the pause stamp must come from this same clock.
int64_t CMessenger::currentTime() {
    if (s_timeSource) return s_timeSource();
    timeval now{};
    gettimeofday(&now, nullptr);
    return static_cast<int64_t>(now.tv_sec) * 1000 + static_cast<int64_t>(now.tv_usec) / 1000;
}

// dueTime holds only the delay at this point; the timed send adds the clock later, so a telegram
// must not be sent twice.
void CMessenger::setCommTel(defaulTel* tel, int delayMs, CStateMachine* sender, CStateMachine* receiver, int id) {
    if (!tel) return;
    tel->dueTime = static_cast<int64_t>(delayMs);
    tel->sender = sender;
    tel->receiver = receiver;
    tel->msgId = id;
}

// Without a registered scene or a receiver nothing is accepted. During the invisible process only
// the fixed id range passes, plus the must-process ids when the caller allows them.
bool CMessenger::accepts(const defaulTel* tel, bool allowMustProcess) const {
    CInGameData* registry = CInGameData::instanceIfAny();
    CInGameSceneLink* scene = registry ? registry->getSceneGame() : nullptr;
    if (!scene || !tel->receiver) return false;
    if (!scene->getInVisibleProcess()) return true;
    if (tel->msgId >= kAlwaysFirstId && tel->msgId <= kAlwaysLastId) return true;
    return allowMustProcess && isMustProcessMsg(tel->msgId);
}

// Takes ownership in every case: a refused telegram is freed here, so the caller must not touch
// the pointer afterwards.
void CMessenger::sendMessage1(defaulTel* tel) {
    if (!tel) return;
    if (!accepts(tel, true)) {
        defaulTel::free(tel);
        return;
    }
    tel->dueTime += currentTime();
    m_pending.push_back(tel);
}

void CMessenger::sendMessage(int delayMs, CStateMachine* sender, CStateMachine* receiver, int id, long long a,
                             long long b, long long c, long long d) {
    (void)a, (void)b, (void)c, (void)d;
    // A delay of zero or less skips the list: the receiver's handler runs before this call
    // returns, on a telegram that lives on the stack. The handler must not keep or free it.
    if (delayMs <= 0) {
        defaulTel now{};
        setCommTel(&now, delayMs, sender, receiver, id);
        if (accepts(&now, false)) dispatch(&now);
        return;
    }
    defaulTel* tel = defaulTel::alloc(0);
    if (!tel) return;
    setCommTel(tel, delayMs, sender, receiver, id);
    if (!accepts(tel, false)) {
        defaulTel::free(tel);
        return;
    }
    tel->dueTime += currentTime();
    m_pending.push_back(tel);
}

void CMessenger::dispatch(defaulTel* tel) {
    if (tel && tel->receiver) tel->receiver->OnMessage(tel);
}

// An entry with a null sender matches the id from every sender.
bool CMessenger::removalMatches(const defaulTel* tel) const {
    auto range = m_deferredRemovals.equal_range(tel->msgId);
    for (auto it = range.first; it != range.second; ++it)
        if (!it->second || it->second == tel->sender) return true;
    return false;
}

void CMessenger::dispatchDelayedMessage(float dt) {
    (void)dt;
    if (m_dispatching) return;  // a handler stepping the clock must not start a second walk
    retain();                   // a handler may purge the messenger
    m_dispatching = true;
    // The count is fixed before the first handler runs, so telegrams posted by handlers wait for a
    // later tick even when already due.
    const size_t count = m_pending.size();
    const int64_t now = currentTime();
    for (size_t i = 0; i < count && i < m_pending.size(); ++i) {
        defaulTel* tel = m_pending[i];
        if (removalMatches(tel)) continue;
        // The comparison is strict: a telegram due exactly now waits. The receiver is tested at
        // delivery because an earlier handler may have cleared it.
        if (tel->dueTime < now && tel->receiver) tel->receiver->OnMessage(tel);
    }
    // Only the telegrams of this tick's walk are swept; later posts stay in order behind them.
    std::vector<defaulTel*> kept;
    kept.reserve(m_pending.size());
    const size_t walked = std::min(count, m_pending.size());
    for (size_t i = 0; i < m_pending.size(); ++i) {
        defaulTel* tel = m_pending[i];
        // Uses the same `now` as the walk, so a telegram that came due meanwhile is not freed
        // undelivered. With three pending and a fourth posted by a handler, walked is 3 and the
        // fourth stays unless it lost its receiver.
        const bool sweep = !tel->receiver || (i < walked && (tel->dueTime < now || removalMatches(tel)));
        if (sweep)
            defaulTel::free(tel);
        else
            kept.push_back(tel);
    }
    m_pending.swap(kept);
    m_deferredRemovals.clear();
    m_dispatching = false;
    release();
}

void CMessenger::removeMessage(int id, CStateMachine* sender) {
    // Erasing during the walk would shift the indexes it uses, so the request is noted and applied
    // by the walk and its sweep. A request for every sender replaces the narrower ones of that id.
    if (m_dispatching) {
        auto range = m_deferredRemovals.equal_range(id);
        if (!sender) {
            m_deferredRemovals.erase(range.first, range.second);
            m_deferredRemovals.emplace(id, nullptr);
            return;
        }
        for (auto it = range.first; it != range.second; ++it)
            if (!it->second || it->second == sender) return;
        m_deferredRemovals.emplace(id, sender);
        return;
    }
    std::vector<defaulTel*> kept;
    kept.reserve(m_pending.size());
    for (defaulTel* tel : m_pending) {
        if (tel->msgId == id && (!sender || tel->sender == sender))
            defaulTel::free(tel);
        else
            kept.push_back(tel);
    }
    m_pending.swap(kept);
}

bool CMessenger::isExistMessage(int id) const {
    for (const defaulTel* tel : m_pending)
        if (tel->msgId == id && tel->receiver) return true;
    return false;
}

// Milliseconds left for the first match in posting order, which need not be the earliest due. Due
// at 5000 with the clock at 4700 gives 300; an overdue telegram gives a negative number.
int CMessenger::GetMessageDelay(int id) const {
    for (const defaulTel* tel : m_pending)
        if (tel->msgId == id && tel->receiver) return static_cast<int>(tel->dueTime - currentTime());
    return -1;
}

// Only queues. A telegram posted to an empty queue becomes the head and counts as already running,
// so the next advance frees it without calling its receiver.
void CMessenger::sendSerializableMessage(defaulTel* tel) {
    if (!tel) return;
    if (!accepts(tel, true)) {
        defaulTel::free(tel);
        return;
    }
    m_serial.push_back(tel);
}

bool CMessenger::isNowScheduledSerializable(int id) const { return !m_serial.empty() && m_serial.front()->msgId == id; }

// A first step may start only on an empty queue; a later one only while its id is at the head.
bool CMessenger::enableDispatchSerializableMessage(bool first, int id) const {
    return first ? m_serial.empty() : isNowScheduledSerializable(id);
}

// Ends the running step and starts the next. With A and B queued, A is freed and B is delivered,
// and B stays at the head until the following call.
void CMessenger::dispatchSerializableMessage() {
    if (m_draining) return;  // a selectable handler advancing the queue again waits for this drain
    retain();
    if (!m_serial.empty()) {
        defaulTel::free(m_serial.front());
        m_serial.erase(m_serial.begin());
    }
    if (!m_serial.empty()) {
        defaulTel* head = m_serial.front();
        // While this flag is set, a clear or resume must leave the head allocated, because its
        // handler is still using it.
        m_deliveringSerial = true;
        if (head->receiver) head->receiver->OnMessage(head);
        m_deliveringSerial = false;
    } else {
        // Telegrams added while draining are kept for the next drain, not delivered in this one.
        m_drainList.swap(m_selectable);
        m_draining = true;
        for (size_t i = 0; i < m_drainList.size(); ++i) {
            defaulTel* tel = m_drainList[i];
            if (tel->receiver) tel->receiver->OnMessage(tel);
        }
        m_draining = false;
        freeAll(m_drainList);
    }
    release();
}

void CMessenger::sendSelectableMessage(defaulTel* tel) {
    if (!tel) return;
    if (!accepts(tel, true)) {
        defaulTel::free(tel);
        return;
    }
    m_selectable.push_back(tel);
}

// The list is emptied before the first telegram is freed, so it never holds a freed pointer.
void CMessenger::freeAll(std::vector<defaulTel*>& list) {
    std::vector<defaulTel*> doomed;
    doomed.swap(list);
    for (defaulTel* tel : doomed) defaulTel::free(tel);
}

void CMessenger::clear() {
    if (m_dispatching) {
        // Inside the tick the list stays in place; its telegrams lose their receiver and are
        // swept when the walk ends.
        for (defaulTel* tel : m_pending) tel->receiver = nullptr;
    } else {
        freeAll(m_pending);
    }
    dropSerialAndSelectable();
    m_mustProcess.clear();
}

// Matches by address in every list, since a telegram left behind would later call a machine that
// is gone. During a tick the pending ones are only marked, and the sweep frees them.
void CMessenger::forgetReceiver(const CStateMachine* receiver) {
    if (!receiver) return;
    auto mark = [receiver](std::vector<defaulTel*>& list) {
        for (defaulTel* tel : list)
            if (tel->receiver == receiver) tel->receiver = nullptr;
    };
    mark(m_pending);
    mark(m_serial);
    mark(m_selectable);
    mark(m_drainList);
    if (!m_dispatching) {
        std::vector<defaulTel*> kept;
        for (defaulTel* tel : m_pending) {
            if (tel->receiver)
                kept.push_back(tel);
            else
                defaulTel::free(tel);
        }
        m_pending.swap(kept);
    }
    {
        std::vector<defaulTel*> kept;
        for (defaulTel* tel : m_selectable) {
            if (tel->receiver)
                kept.push_back(tel);
            else
                defaulTel::free(tel);
        }
        m_selectable.swap(kept);
    }
    // The serial queue keeps its place (its head is the running step); a step without receiver
    // is freed when the queue advances past it.
}

void CMessenger::pause() { m_pauseStamp = currentTime(); }

// Shifts due times by the time away, so remaining delays survive. Due at 10000, paused at 8000 and
// resumed at 13000 becomes due at 15000, still 2000 ahead. Serial and selectable telegrams are
// dropped instead. A zero stamp means no pause is open.
void CMessenger::resume() {
    if (m_pauseStamp == 0) return;
    const int64_t away = currentTime() - m_pauseStamp;
    for (defaulTel* tel : m_pending) tel->dueTime += away;
    m_pauseStamp = 0;
    dropSerialAndSelectable();
}

void CMessenger::dropSerialAndSelectable() {
    if (m_deliveringSerial && !m_serial.empty()) {
        // The running step is still in its handler: it loses its receiver and goes with the
        // next advance.
        m_serial.front()->receiver = nullptr;
        for (size_t i = 1; i < m_serial.size(); ++i) defaulTel::free(m_serial[i]);
        m_serial.resize(1);
    } else {
        freeAll(m_serial);
    }
    // A drain under way delivers nothing more.
    for (defaulTel* tel : m_drainList) tel->receiver = nullptr;
    freeAll(m_selectable);
}

void CMessenger::onEnter() {
    engine::Node::onEnter();
    m_tickElapsed = 0;
    // Interval zero calls the tick every frame; dispatchTick does its own spacing.
    schedule(&CMessenger::dispatchTick, 0.0f);
}

void CMessenger::dispatchTick(float dt) {
    engine::Scheduler* scheduler = getScheduler();
    const float scale = scheduler ? scheduler->getTimeScale() : 1.0f;
    // Dividing by the time scale keeps the tick at real speed: at scale 2, a dt of 1/30 s counts
    // as 1/60 s.
    m_tickElapsed += scale > 0 ? static_cast<double>(dt) / scale : static_cast<double>(dt);
    // The same sliver as the scheduler's timers: 1/60 s stepped at 1/60 s fires every step.
    const double eps = 1e-4 * kTickInterval;
    if (m_tickElapsed + eps < kTickInterval) return;
    while (m_tickElapsed + eps >= kTickInterval) m_tickElapsed -= kTickInterval;
    // The tolerance can let the subtraction end slightly below zero, which would delay the next
    // tick.
    if (m_tickElapsed < 0) m_tickElapsed = 0;
    // A long frame gives one dispatch, however many intervals it covered; due times are compared
    // with the clock, so nothing is missed.
    dispatchDelayedMessage(kTickInterval);
}
