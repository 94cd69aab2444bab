#pragma once
// Worker threads and locks of the render library. All game logic stays on the main thread;
// these serve the few workers (patch downloads, preloads, storage moves, log senders).
#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

// One worker thread. Start it with CreateThread(routine, arg), or subclass and override
// ThreadProc. The owner deletes the object; deleting a running thread waits for it to end,
// except from inside the thread itself, where it is detached instead.
class ZqThread {
public:
    typedef void* (*Routine)(void* arg);

    ZqThread();
    virtual ~ZqThread();
    ZqThread(const ZqThread&) = delete;
    ZqThread& operator=(const ZqThread&) = delete;

    // Starts routine(arg) on a new thread. False when this object's thread still runs,
    // when routine is null, or when the system cannot start a thread.
    bool CreateThread(Routine routine, void* arg);
    // Starts ThreadProc(arg) on a new thread (for subclasses); same failures.
    bool CreateThread(void* arg = nullptr);
    // True from a successful CreateThread until the routine has returned.
    bool IsThreadRunning() const { return m_shared->running.load(); }
    // Waits for the thread to end (no effect when none was started, or from the thread itself).
    void Join();
    // Lets the thread run on by itself, so deleting this object no longer waits for it. The
    // routine must then touch nothing of this object (the patch jobs' stop protocol uses it).
    void Detach();

protected:
    // Runs on the worker. The default calls the routine given to CreateThread.
    virtual void ThreadProc(void* arg);

private:
    bool start(Routine routine, void* arg);
    void joinOrDetach();

    std::thread m_thread;
    Routine m_routine = nullptr;
    // Shared with the worker, which may outlive this object when it deleted its owner.
    struct Shared {
        std::atomic<bool> running{false};
        std::mutex gate;
        std::condition_variable stored;  // the starter has stored the thread handle
        bool handleStored = false;
    };
    std::shared_ptr<Shared> m_shared = std::make_shared<Shared>();
};

// Threads that stay and run jobs one after another, so a caller that runs the same few jobs
// again and again (the match preload's workers) does not start a thread for each one. A job
// goes to an idle thread, else to a new thread while fewer than the most exist, else it waits
// for the first thread that finishes its job. Deleting the pool (never from one of its jobs)
// waits for the running jobs, drops the waiting ones and ends the threads.
class ZqWorkerPool {
public:
    typedef void* (*Routine)(void* arg);

    explicit ZqWorkerPool(int maxThreads);
    ~ZqWorkerPool();
    ZqWorkerPool(const ZqWorkerPool&) = delete;
    ZqWorkerPool& operator=(const ZqWorkerPool&) = delete;

    // Hands routine(arg) to the pool. False (the job dropped) for a null routine, or when the
    // pool has no thread and cannot start one.
    bool Run(Routine routine, void* arg);
    int GetThreadCount() const;

private:
    void Loop();

    const int m_max;
    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<std::pair<Routine, void*>> m_jobs;
    std::vector<std::thread> m_threads;
    int m_idle = 0;
    bool m_stop = false;
};

// A lock that the holding thread may take again (re-entrant). A thread that finds it held
// tries again for a few microseconds before it sleeps: the loaders hold their locks for about
// a microsecond, and a sleep with its wake-up costs them tens.
class ZqCriticalSection {
public:
    void Lock();
    void Unlock();
    bool TryLock();
    // Older names of the same operations.
    void Enter() { Lock(); }
    void Leave() { Unlock(); }
    // The standard library's names, so std::unique_lock and std::condition_variable_any take it.
    void lock() { Lock(); }
    void unlock() { Unlock(); }
    bool try_lock() { return TryLock(); }

private:
    std::mutex m_mutex;
    // The holder; only the holder reads its own id back, so relaxed order is enough.
    std::atomic<std::thread::id> m_owner{};
    unsigned m_depth = 0;
};

// Holds a critical section for the life of the scope. A null pointer holds nothing.
class ZqAutoUnlock {
public:
    explicit ZqAutoUnlock(ZqCriticalSection& cs) : m_cs(&cs) { m_cs->Lock(); }
    explicit ZqAutoUnlock(ZqCriticalSection* cs) : m_cs(cs) { if (m_cs) m_cs->Lock(); }
    ~ZqAutoUnlock() { if (m_cs) m_cs->Unlock(); }
    ZqAutoUnlock(const ZqAutoUnlock&) = delete;
    ZqAutoUnlock& operator=(const ZqAutoUnlock&) = delete;

private:
    ZqCriticalSection* m_cs;
};
