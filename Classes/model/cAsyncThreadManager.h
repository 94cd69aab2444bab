#pragma once
// Runs a function on a render-library thread and, once it has finished, calls a completion
// member of an engine object on the main thread. Jobs wait in a queue; a per-frame update on
// the director's scheduler starts at most one and reaps at most one each frame, keeping the
// number running within client option 71. Client option 70 at 0 or below turns the mechanism
// off: nothing is queued and no completion ever comes.
//
// Everything but the job functions runs on the main thread. A job's target is retained from
// RunThread until the job is reaped or cancelled. A cancelled job's thread runs on unobserved;
// the manager's destruction waits for the threads still running before it frees their jobs.
#include <string>
#include <vector>

#include "engine/Callback.h"
#include "engine/Ref.h"
#include "zqrender/ZqThread.h"

struct _AsyncStruct {
    enum { kQueued = 0, kRunning = 1, kDone = 2, kCancelled = 3 };
    void* (*function)(void*) = nullptr;
    void* argument = nullptr;
    engine::Ref* target = nullptr;  // retained while the job lives (may be null)
    engine::Callback<> completion;  // may be empty
    ZqThread* thread = nullptr;     // once started
    int type = 0;                   // the caller's (1 for preload jobs)
    int state = kQueued;
};

class cAsyncThreadManager : public engine::Ref {
public:
    static constexpr int kPreloadType = 1;

    static cAsyncThreadManager* sharedClass();
    static void purgeSharedClass();
    static void purgeSharedClassNull() { purgeSharedClass(); }

    void RunThread(void* (*function)(void*), void* argument, engine::Ref* target, engine::Callback<> completion,
                   int type);
    template <class T>
    void RunThread(void* (*function)(void*), void* argument, T* target, void (T::*completion)(), int type) {
        RunThread(function, argument, target,
                  target && completion ? engine::Callback<>(target, completion) : engine::Callback<>(), type);
    }

    void Update(float dt);
    void UnscheduleUpdate();

    void ClearQueueThreadData();
    void ClearQueueThreadDataWithType(int type);
    void CancelThreadData();
    void CancelThreadDataWithType(int type, bool removePreload);
    // Removes every non-empty key the preload jobs registered from the sprite preloader.
    void RemoveAddedListPreLoad();
    void SwapQueueThreadData(std::vector<_AsyncStruct*>& other) { m_queue.swap(other); }
    void AddQueueThreadData(std::vector<_AsyncStruct*>& jobs);

    const std::vector<_AsyncStruct*>& getQueue() const { return m_queue; }
    const std::vector<_AsyncStruct*>& getRunning() const { return m_running; }
    std::vector<std::string>& getAddedPreLoadList() { return m_addedPreLoad; }
    ZqCriticalSection& getLock() { return m_lock; }

    ~cAsyncThreadManager() override;

private:
    cAsyncThreadManager() = default;
    void scheduleUpdate();
    static void freeQueued(_AsyncStruct* job);
    static void cancelRunning(_AsyncStruct* job);

    std::vector<_AsyncStruct*> m_queue;
    std::vector<_AsyncStruct*> m_running;
    ZqCriticalSection m_lock;
    std::vector<std::string> m_addedPreLoad;
};
