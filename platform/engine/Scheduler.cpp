#include "engine/Scheduler.h"

#include <algorithm>
#include <unordered_set>

#include "engine/Log.h"
#include "engine/ScriptEngine.h"

namespace engine {

struct Scheduler::Timer {
    TimerFunction callback;
    std::string key;
    Callback<float> member;  // set for member timers, which match by it instead of a key
    void* target = nullptr;
    // Double accumulators keep float frame steps from drifting past an interval boundary.
    double interval = 0;
    double delay = 0;
    double elapsed = 0;
    unsigned int repeat = REPEAT_FOREVER;
    unsigned int timesExecuted = 0;
    bool useDelay = false;
    bool cancelled = false;
    bool paused = false;  // script entries only; target timers pause with their target
    uint64_t frameAdded = 0;

    bool runForever() const { return repeat == REPEAT_FOREVER; }
    bool exhausted() const { return !runForever() && timesExecuted > repeat; }

    void fire(float dt) {
        ++timesExecuted;
        if (callback) callback(dt);
    }

    // Advances the timer; returns true once it has fired its last time.
    bool tick(double dt) {
        // A sliver of the interval absorbs float rounding: 0.1 s stepped at 0.02 s must fire on
        // the fifth step, not the sixth.
        const double eps = 1e-4 * std::max(interval, 1e-3);
        elapsed += dt;
        if (useDelay) {
            if (elapsed + eps < delay) return false;
            elapsed -= delay;
            useDelay = false;
            fire(static_cast<float>(delay));
            if (cancelled || exhausted()) return true;
        }
        if (interval <= 0) {
            float step = static_cast<float>(elapsed);
            elapsed = 0;
            fire(step);
            return cancelled || exhausted();
        }
        while (elapsed + eps >= interval) {
            elapsed -= interval;
            if (elapsed < 0) elapsed = 0;
            fire(static_cast<float>(interval));
            if (cancelled || exhausted()) return true;
        }
        return false;
    }
};

// Small enough that the entry and its shared count fill one cache line: the per-frame walk
// reads one line per entry. The callback of a non-member update lives behind a pointer.
struct Scheduler::UpdateEntry {
    bool cancelled = false;
    bool paused = false;
    uint16_t hotOffset = 0;  // where in the target the call reads first, fetched ahead by the walk
    int priority = 0;
    uint64_t frameAdded = 0;
    void* target = nullptr;
    UpdateCall call = nullptr;
    std::unique_ptr<TimerFunction> callback;

    void setCallback(const TimerFunction& f) { callback = f ? std::make_unique<TimerFunction>(f) : nullptr; }
};

struct Scheduler::TargetTimers {
    void* target = nullptr;
    bool paused = false;
    std::vector<std::shared_ptr<Timer>> timers;
};

struct Scheduler::ScriptEntry {
    unsigned int id = 0;
    int handler = 0;
    Timer timer;
    bool cancelled = false;
};

namespace {
uint64_t g_frame = 0;  // frames started by any scheduler; marks additions made during a frame

// The per-frame update walk goes over plain pointers (no reference counting per entry, no
// allocation per frame); entries removed while it runs are kept here until it ends.
struct UpdateWalk {
    int depth = 0;
    std::vector<void*> snapshot;  // reused by the outermost walk
    std::vector<std::shared_ptr<void>> retired;
};
thread_local UpdateWalk t_updateWalk;

// The offset of hot inside the target, 0 when hot is not given or lies outside its first 64 KiB.
uint16_t hotOffsetOf(const void* target, const void* hot) {
    const auto base = reinterpret_cast<std::uintptr_t>(target), at = reinterpret_cast<std::uintptr_t>(hot);
    return hot && at >= base && at - base <= UINT16_MAX ? static_cast<uint16_t>(at - base) : 0;
}

template <typename Entry>
void retireWhileWalking(const std::shared_ptr<Entry>& entry) {
    if (t_updateWalk.depth > 0) t_updateWalk.retired.push_back(entry);
}
}

Scheduler::Scheduler() = default;

Scheduler::~Scheduler() = default;

void Scheduler::update(float dt) {
    ++g_frame;
    // A frame run from inside a callback leaves the pruning to the outer frame, whose walk
    // over the targets is still under way.
    const bool outer = !m_updating;
    m_updating = true;
    runMainThreadFunctions();
    double scaled = static_cast<double>(dt) * m_timeScale;
    runUpdates(static_cast<float>(scaled));
    runTimers(static_cast<float>(scaled));
    runScriptEntries(static_cast<float>(scaled));
    if (!outer) return;
    m_updating = false;
    pruneEmptyTargets();
}

// ----- per-frame updates -----

void Scheduler::scheduleUpdate(void* target, int priority, bool paused, const TimerFunction& callback) {
    scheduleUpdateCall(target, priority, paused, nullptr, callback, nullptr);
}

void Scheduler::scheduleUpdateCall(void* target, int priority, bool paused, UpdateCall call,
                                   const TimerFunction& callback, const void* hot) {
    auto live = m_updateOf.find(target);
    if (live != m_updateOf.end()) {
        UpdateEntry* entry = live->second;
        if (entry->priority == priority) {
            entry->paused = paused;
            entry->call = call;
            entry->hotOffset = hotOffsetOf(target, hot);
            entry->setCallback(callback);
            return;
        }
        unscheduleUpdate(target);
    }
    auto entry = std::make_shared<UpdateEntry>();
    entry->target = target;
    entry->priority = priority;
    entry->paused = paused;
    entry->call = call;
    entry->hotOffset = hotOffsetOf(target, hot);
    entry->setCallback(callback);
    entry->frameAdded = m_updating ? g_frame : 0;
    m_updateOf[target] = entry.get();
    // Most updates join at the end (the same priority as the last): appended without a search,
    // whose probes would read entries all over the heap.
    if (m_updates.empty() || m_updates.back()->priority <= priority) {
        m_updates.push_back(std::move(entry));
        return;
    }
    auto at = std::upper_bound(m_updates.begin(), m_updates.end(), priority,
                               [](int p, const std::shared_ptr<UpdateEntry>& e) { return p < e->priority; });
    m_updates.insert(at, std::move(entry));
}

void Scheduler::unscheduleUpdate(void* target) {
    auto live = m_updateOf.find(target);
    if (live == m_updateOf.end()) return;
    UpdateEntry* entry = live->second;
    m_updateOf.erase(live);
    cancelUpdate(*entry);
    // Compacting once half the list is cancelled keeps removal constant on average.
    if (m_cancelledUpdates * 2 > m_updates.size()) compactUpdates();
}

void Scheduler::cancelUpdate(UpdateEntry& entry) {
    entry.cancelled = true;
    ++m_cancelledUpdates;
}

void Scheduler::compactUpdates() {
    if (m_cancelledUpdates == 0) return;
    // The removed entries are destroyed once the list is whole again: a callback's captures may
    // reach back into the scheduler as they go.
    std::vector<std::shared_ptr<UpdateEntry>> removed;
    removed.reserve(m_cancelledUpdates);
    std::size_t kept = 0;
    for (std::size_t i = 0; i < m_updates.size(); ++i) {
        if (m_updates[i]->cancelled) {
            retireWhileWalking(m_updates[i]);
            removed.push_back(std::move(m_updates[i]));
        } else {
            if (kept != i) m_updates[kept] = std::move(m_updates[i]);
            ++kept;
        }
    }
    m_updates.resize(kept);
    m_cancelledUpdates = 0;
}

bool Scheduler::isUpdateScheduled(void* target) const { return m_updateOf.count(target) != 0; }

void Scheduler::runUpdates(float dt) {
    UpdateWalk& walk = t_updateWalk;
    if (walk.depth == 0) compactUpdates();
    std::vector<void*> local;
    std::vector<void*>& snapshot = walk.depth == 0 ? walk.snapshot : local;
    // Grown when needed and never cleared (its slots past count are not read), then filled by
    // index: a plain copy, without zeroing it first or a capacity check per entry.
    const std::size_t count = m_updates.size();
    if (snapshot.size() < count) snapshot.resize(count);
    void** out = snapshot.data();
    const std::shared_ptr<UpdateEntry>* in = m_updates.data();
    for (std::size_t i = 0; i < count; ++i) out[i] = in[i].get();
    ++walk.depth;
    // Each entry and its target lie apart on the heap: the walk fetches the entries kAhead × 2
    // places ahead and their targets' data kAhead ahead, so a call rarely waits for memory.
    // (A retired entry stays alive to the walk's end; a fetch of a freed target is harmless.)
    constexpr std::size_t kAhead = 8;
    for (std::size_t i = 0; i < count; ++i) {
        if (i + 2 * kAhead < count) __builtin_prefetch(out[i + 2 * kAhead]);
        if (i + kAhead < count) {
            const UpdateEntry* ahead = static_cast<const UpdateEntry*>(out[i + kAhead]);
            __builtin_prefetch(ahead->target);
            __builtin_prefetch(static_cast<const char*>(ahead->target) + ahead->hotOffset);
        }
        UpdateEntry* entry = static_cast<UpdateEntry*>(out[i]);
        if (entry->cancelled || entry->paused || entry->frameAdded == g_frame) continue;
        if (entry->call)
            entry->call(entry->target, dt);
        else if (entry->callback)
            (*entry->callback)(dt);
    }
    --walk.depth;
    if (walk.depth == 0) walk.retired.clear();
}

// ----- interval callbacks -----

Scheduler::TargetTimers* Scheduler::findTarget(const void* target) const {
    auto it = m_targetOf.find(target);
    return it == m_targetOf.end() ? nullptr : &*it->second;
}

Scheduler::TargetTimers& Scheduler::targetFor(void* target, bool paused) {
    if (TargetTimers* found = findTarget(target)) return *found;
    m_targets.emplace_back();
    TargetTimers& t = m_targets.back();
    t.target = target;
    t.paused = paused;
    m_targetOf[target] = std::prev(m_targets.end());
    return t;
}

void Scheduler::addTimer(const std::shared_ptr<Timer>& timer, void* target, bool paused) {
    timer->frameAdded = m_updating ? g_frame : 0;
    TargetTimers& t = targetFor(target, paused);
    for (auto& existing : t.timers) {
        bool same = timer->member ? existing->member == timer->member
                                  : (!existing->member && existing->key == timer->key);
        if (!same) continue;
        if (existing->exhausted()) {
            // Armed again from inside its own last run: the spent timer gives way to the new one.
            existing->cancelled = true;
            existing = timer;
            return;
        }
        // Scheduling again changes the interval and keeps the timer's progress.
        existing->interval = timer->interval;
        return;
    }
    t.timers.push_back(timer);
}

void Scheduler::schedule(const TimerFunction& callback, void* target, float interval, unsigned int repeat, float delay,
                         bool paused, const std::string& key) {
    if (!callback || key.empty()) {
        logError("Scheduler::schedule: a callback and a key are required");
        return;
    }
    auto timer = std::make_shared<Timer>();
    timer->callback = callback;
    timer->key = key;
    timer->target = target;
    timer->interval = std::max(0.0f, interval);
    timer->repeat = repeat;
    timer->delay = std::max(0.0f, delay);
    timer->useDelay = delay > 0;
    addTimer(timer, target, paused);
}

void Scheduler::schedule(const Callback<float>& member, float interval, unsigned int repeat, float delay,
                         bool paused) {
    if (!member) {
        logError("Scheduler::schedule: a member callback needs a target and a member");
        return;
    }
    auto timer = std::make_shared<Timer>();
    timer->callback = member;
    timer->member = member;
    timer->target = member.target();
    timer->interval = std::max(0.0f, interval);
    timer->repeat = repeat;
    timer->delay = std::max(0.0f, delay);
    timer->useDelay = delay > 0;
    addTimer(timer, member.target(), paused);
}

void Scheduler::removeTimer(void* target, const std::function<bool(const Timer&)>& match) {
    TargetTimers* t = findTarget(target);
    if (!t) return;
    for (auto it = t->timers.begin(); it != t->timers.end(); ++it) {
        if (match(**it)) {
            (*it)->cancelled = true;
            t->timers.erase(it);
            break;
        }
    }
    // Outside a frame no other target is empty: this one alone may need pruning.
    if (!m_updating && t->timers.empty()) pruneTarget(target);
}

void Scheduler::unschedule(const std::string& key, void* target) {
    removeTimer(target, [&key](const Timer& timer) { return !timer.member && timer.key == key; });
}

void Scheduler::unschedule(const Callback<float>& member) {
    removeTimer(member.target(), [&member](const Timer& timer) { return timer.member == member; });
}

bool Scheduler::isScheduled(const std::string& key, const void* target) const {
    TargetTimers* t = findTarget(target);
    if (!t) return false;
    return std::any_of(t->timers.begin(), t->timers.end(),
                       [&key](const std::shared_ptr<Timer>& timer) { return !timer->member && timer->key == key; });
}

bool Scheduler::isScheduled(const Callback<float>& member) const {
    TargetTimers* t = findTarget(member.target());
    if (!t) return false;
    return std::any_of(t->timers.begin(), t->timers.end(),
                       [&member](const std::shared_ptr<Timer>& timer) { return timer->member == member; });
}

void Scheduler::runTimers(float dt) {
    // Targets added during the loop are appended and start next frame; none leaves the list
    // before the frame ends.
    if (m_targets.empty()) return;
    const auto last = std::prev(m_targets.end());
    for (auto at = m_targets.begin();; ++at) {
        TargetTimers* t = &*at;
        const bool isLast = at == last;
        if (t->paused) {
            if (isLast) break;
            continue;
        }
        auto snapshot = t->timers;
        for (auto& timer : snapshot) {
            if (timer->cancelled || timer->frameAdded == g_frame) continue;
            if (t->paused) break;
            if (timer->tick(dt) && !timer->cancelled) {
                timer->cancelled = true;
                auto& list = t->timers;
                list.erase(std::remove(list.begin(), list.end(), timer), list.end());
            }
        }
        if (isLast) break;
    }
}

void Scheduler::pruneEmptyTargets() {
    for (auto it = m_targets.begin(); it != m_targets.end();) {
        if (it->timers.empty()) {
            m_targetOf.erase(it->target);
            it = m_targets.erase(it);
        } else {
            ++it;
        }
    }
}

void Scheduler::pruneTarget(const void* target) {
    auto it = m_targetOf.find(target);
    if (it == m_targetOf.end() || !it->second->timers.empty()) return;
    m_targets.erase(it->second);
    m_targetOf.erase(it);
}

void Scheduler::unscheduleAllForTarget(void* target) {
    TargetTimers* t = findTarget(target);
    if (t) {
        for (auto& timer : t->timers) timer->cancelled = true;
        t->timers.clear();
    }
    unscheduleUpdate(target);
    if (!m_updating && t) pruneTarget(target);
}

void Scheduler::unscheduleAll() { unscheduleAllWithMinPriority(PRIORITY_NON_SYSTEM_MIN); }

void Scheduler::unscheduleAllWithMinPriority(int minPriority) {
    for (auto& t : m_targets) {
        for (auto& timer : t.timers) timer->cancelled = true;
        t.timers.clear();
    }
    for (auto& entry : m_updates) {
        if (entry->cancelled || entry->priority < minPriority) continue;
        m_updateOf.erase(entry->target);
        cancelUpdate(*entry);
    }
    compactUpdates();
    for (auto& entry : m_scriptEntries) entry->cancelled = true;
    m_scriptEntries.clear();
    if (!m_updating) pruneEmptyTargets();
}

// ----- pausing -----

void Scheduler::pauseTarget(void* target) {
    if (TargetTimers* t = findTarget(target)) t->paused = true;
    auto live = m_updateOf.find(target);
    if (live != m_updateOf.end()) live->second->paused = true;
}

void Scheduler::resumeTarget(void* target) {
    if (TargetTimers* t = findTarget(target)) t->paused = false;
    auto live = m_updateOf.find(target);
    if (live != m_updateOf.end()) live->second->paused = false;
}

bool Scheduler::isTargetPaused(void* target) const {
    if (TargetTimers* t = findTarget(target)) return t->paused;
    auto live = m_updateOf.find(target);
    return live != m_updateOf.end() && live->second->paused;
}

std::vector<void*> Scheduler::pauseAllTargetsWithMinPriority(int minPriority) {
    std::vector<void*> paused;
    std::unordered_set<void*> noted;
    auto note = [&paused, &noted](void* target) {
        if (noted.insert(target).second) paused.push_back(target);
    };
    for (auto& t : m_targets) {
        t.paused = true;
        note(t.target);
    }
    for (auto& entry : m_updates) {
        if (entry->cancelled || entry->priority < minPriority) continue;
        entry->paused = true;
        note(entry->target);
    }
    return paused;
}

void Scheduler::resumeTargets(const std::vector<void*>& targets) {
    for (void* target : targets) resumeTarget(target);
}

// ----- script timers -----

unsigned int Scheduler::scheduleScriptFunc(int handler, float interval, bool paused) {
    auto entry = std::make_shared<ScriptEntry>();
    entry->id = m_nextScriptEntryId++;
    if (m_nextScriptEntryId == 0) m_nextScriptEntryId = 1;
    entry->handler = handler;
    entry->timer.interval = std::max(0.0f, interval);
    entry->timer.paused = paused;
    entry->timer.frameAdded = m_updating ? g_frame : 0;
    entry->timer.callback = [handler](float dt) {
        if (ScriptEngine* engine = ScriptEngineManager::getInstance()->getScriptEngine())
            engine->executeSchedule(handler, dt, nullptr);
    };
    m_scriptEntries.push_back(entry);
    return entry->id;
}

void Scheduler::unscheduleScriptEntry(unsigned int entryId) {
    for (auto it = m_scriptEntries.begin(); it != m_scriptEntries.end(); ++it) {
        if ((*it)->id == entryId) {
            (*it)->cancelled = true;
            (*it)->timer.cancelled = true;
            m_scriptEntries.erase(it);
            return;
        }
    }
}

bool Scheduler::isScriptEntryScheduled(unsigned int entryId) const {
    return std::any_of(m_scriptEntries.begin(), m_scriptEntries.end(),
                       [entryId](const std::shared_ptr<ScriptEntry>& e) { return e->id == entryId; });
}

void Scheduler::runScriptEntries(float dt) {
    auto snapshot = m_scriptEntries;
    for (auto& entry : snapshot) {
        if (entry->cancelled || entry->timer.paused || entry->timer.frameAdded == g_frame) continue;
        entry->timer.tick(dt);
    }
}

// ----- main-thread functions -----

void Scheduler::performFunctionInMainThread(std::function<void()> function) {
    std::lock_guard<std::mutex> lock(m_functionsMutex);
    m_functions.push_back(std::move(function));
}

void Scheduler::runMainThreadFunctions() {
    std::vector<std::function<void()>> pending;
    {
        std::lock_guard<std::mutex> lock(m_functionsMutex);
        pending.swap(m_functions);
    }
    for (auto& f : pending)
        if (f) f();
}

std::size_t Scheduler::timerCount() const {
    std::size_t n = m_scriptEntries.size();
    for (auto& t : m_targets) n += t.timers.size();
    return n;
}

}  // namespace engine
