#pragma once
// Timers of the main loop. Per-frame updates run in priority order (lower first); interval
// callbacks fire once per elapsed interval, so a step longer than the interval fires several
// times and intervals that don't divide the frame time keep no drift. Targets are not retained:
// a target unschedules itself before it dies (nodes do so in cleanup and their destructor).
//
// Everything may be (un)scheduled from inside a callback: removal takes effect at once (the
// removed callback does not run again, even later in the same frame), additions run from the
// next frame.
#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Node.h"
#include "engine/Ref.h"

namespace engine {

class Scheduler : public Ref {
public:
    // Priorities of per-frame updates; system updates run first.
    static constexpr int PRIORITY_SYSTEM = -2147483647 - 1;
    static constexpr int PRIORITY_NON_SYSTEM_MIN = PRIORITY_SYSTEM + 1;

    using TimerFunction = std::function<void(float)>;

    Scheduler();
    ~Scheduler() override;

    // Advances every timer by dt × time scale.
    void update(float dt);
    void setTimeScale(float scale) { m_timeScale = scale; }
    float getTimeScale() const { return m_timeScale; }

    // ----- per-frame updates -----
    void scheduleUpdate(void* target, int priority, bool paused, const TimerFunction& callback);
    // Calls target->update(dt) each frame. hot, when given, is the target's member its update reads
    // first: the walk fetches its cache line a few entries ahead.
    template <typename T>
    void scheduleUpdate(T* target, int priority, bool paused, const void* hot = nullptr) {
        scheduleUpdateCall(static_cast<void*>(target), priority, paused, &callUpdate<T>, TimerFunction(), hot);
    }
    void unscheduleUpdate(void* target);
    bool isUpdateScheduled(void* target) const;

    // ----- interval callbacks -----
    // interval 0 fires every frame; repeat counts the runs after the first (REPEAT_FOREVER);
    // delay postpones the first run. Scheduling an existing key again changes its interval.
    void schedule(const TimerFunction& callback, void* target, float interval, unsigned int repeat, float delay,
                  bool paused, const std::string& key);
    void schedule(const TimerFunction& callback, void* target, float interval, bool paused, const std::string& key) {
        schedule(callback, target, interval, REPEAT_FOREVER, 0, paused, key);
    }
    // A member callback's target is its timer's target.
    void schedule(const Callback<float>& callback, float interval, unsigned int repeat, float delay, bool paused);
    void schedule(const Callback<float>& callback, float interval, bool paused) {
        schedule(callback, interval, REPEAT_FOREVER, 0, paused);
    }
    void unschedule(const std::string& key, void* target);
    void unschedule(const Callback<float>& callback);
    bool isScheduled(const std::string& key, const void* target) const;
    bool isScheduled(const Callback<float>& callback) const;

    // Removes the updates and callbacks of one target, or of every target (system-priority
    // updates survive unscheduleAll, as the director's own services depend on them).
    void unscheduleAllForTarget(void* target);
    void unscheduleAll();
    void unscheduleAllWithMinPriority(int minPriority);

    // ----- pausing -----
    void pauseTarget(void* target);
    void resumeTarget(void* target);
    bool isTargetPaused(void* target) const;
    // Pauses every target whose updates run at or above the priority; returns them for resume.
    std::vector<void*> pauseAllTargetsWithMinPriority(int minPriority);
    std::vector<void*> pauseAllTargets() { return pauseAllTargetsWithMinPriority(PRIORITY_SYSTEM); }
    void resumeTargets(const std::vector<void*>& targets);

    // ----- script timers -----
    // A timer for the script engine: fires the handler through the registered script engine
    // every interval. Returns the entry id (never 0).
    unsigned int scheduleScriptFunc(int handler, float interval, bool paused);
    void unscheduleScriptEntry(unsigned int entryId);
    bool isScriptEntryScheduled(unsigned int entryId) const;

    // Queues a function to run on the main thread at the start of the next update; the one
    // thread-safe operation.
    void performFunctionInMainThread(std::function<void()> function);

    std::size_t timerCount() const;

private:
    struct Timer;
    struct UpdateEntry;
    struct ScriptEntry;
    struct TargetTimers;

    // A plain function and the target (the per-frame walk calls it without a std::function), or a
    // callback when the function is null.
    using UpdateCall = void (*)(void* target, float dt);
    template <typename T>
    static void callUpdate(void* target, float dt) {
        static_cast<T*>(target)->update(dt);
    }
    void scheduleUpdateCall(void* target, int priority, bool paused, UpdateCall call,
                            const TimerFunction& callback, const void* hot);

    TargetTimers* findTarget(const void* target) const;
    TargetTimers& targetFor(void* target, bool paused);
    void addTimer(const std::shared_ptr<Timer>& timer, void* target, bool paused);
    void removeTimer(void* target, const std::function<bool(const Timer&)>& match);
    void runUpdates(float dt);
    void runTimers(float dt);
    void runScriptEntries(float dt);
    void runMainThreadFunctions();
    void pruneEmptyTargets();
    void pruneTarget(const void* target);
    void cancelUpdate(UpdateEntry& entry);
    void compactUpdates();

    float m_timeScale = 1;
    // Sorted by priority, then arrival. A cancelled entry stays until the list is compacted
    // (the walk skips it), so that removal does not shift the list.
    std::vector<std::shared_ptr<UpdateEntry>> m_updates;
    std::size_t m_cancelledUpdates = 0;
    std::unordered_map<const void*, UpdateEntry*> m_updateOf;  // each target's live entry
    std::list<TargetTimers> m_targets;  // in arrival order
    std::unordered_map<const void*, std::list<TargetTimers>::iterator> m_targetOf;
    std::vector<std::shared_ptr<ScriptEntry>> m_scriptEntries;
    unsigned int m_nextScriptEntryId = 1;
    bool m_updating = false;

    std::mutex m_functionsMutex;
    std::vector<std::function<void()>> m_functions;
};

}  // namespace engine
