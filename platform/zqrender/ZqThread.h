#pragma once
// Worker threads and locks of the render library. All game logic stays on the main thread;
// these serve the few workers (patch downloads, preloads, storage moves, log senders).
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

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

// A lock that the holding thread may take again (re-entrant).
class ZqCriticalSection {
public:
    void Lock() { m_mutex.lock(); }
    void Unlock() { m_mutex.unlock(); }
    bool TryLock() { return m_mutex.try_lock(); }
    // Older names of the same operations.
    void Enter() { Lock(); }
    void Leave() { Unlock(); }

private:
    std::recursive_mutex m_mutex;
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
