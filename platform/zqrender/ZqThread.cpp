/*
 * Starts and joins worker threads, runs queued jobs on a bounded set of threads, and provides a
 * re-entrant lock. ZqThread shares a reference-counted block with its worker, so the worker can
 * finish even after its routine has deleted the object. ZqWorkerPool guards its jobs, thread list
 * and idle count with one mutex, which its threads give up only to wait or to run a job.
 */
#include "zqrender/ZqThread.h"

#include "engine/Log.h"

#include <system_error>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

namespace {
// About 25 microseconds of retries before a waiter sleeps.
constexpr int kSpinTries = 64;
// One wait makes at most 64 × 16 = 1024 pauses before the thread blocks.
constexpr int kPausesPerTry = 16;

inline void cpuRelax() {
#if defined(__x86_64__) || defined(__i386__)
    _mm_pause();
#elif defined(__aarch64__)
    asm volatile("yield");
#endif
}
}  // namespace

ZqThread::ZqThread() = default;

ZqThread::~ZqThread() { joinOrDetach(); }

bool ZqThread::CreateThread(Routine routine, void* arg) {
    // Refused here because start() takes null as the subclass form, for which the default
    // ThreadProc does nothing.
    if (!routine) return false;
    return start(routine, arg);
}

bool ZqThread::CreateThread(void* arg) { return start(nullptr, arg); }

bool ZqThread::start(Routine routine, void* arg) {
    if (m_shared->running.load()) return false;
    // A finished thread must be joined before the object can start another one.
    if (m_thread.joinable()) {
        if (m_thread.get_id() == std::this_thread::get_id()) return false;
        m_thread.join();
    }
    m_routine = routine;
    std::shared_ptr<Shared> shared = m_shared;
    {
        std::lock_guard<std::mutex> lock(shared->gate);
        shared->handleStored = false;
    }
    // Set before the thread exists: set afterwards, it could overwrite the false of a worker that
    // has already finished.
    shared->running.store(true);
    try {
        m_thread = std::thread([this, arg, shared] {
            // The routine may delete this object; it must not run before the handle is stored.
            {
                std::unique_lock<std::mutex> lock(shared->gate);
                shared->stored.wait(lock, [&] { return shared->handleStored; });
            }
            ThreadProc(arg);
            // Goes through the captured shared pointer, since the object may be gone once
            // ThreadProc returns.
            shared->running.store(false);
        });
    } catch (const std::system_error& e) {
        shared->running.store(false);
        engine::logError("ZqThread: cannot start a thread: %s", e.what());
        return false;
    }
    {
        std::lock_guard<std::mutex> lock(shared->gate);
        shared->handleStored = true;
    }
    shared->stored.notify_all();
    return true;
}

void ZqThread::ThreadProc(void* arg) {
    if (m_routine) m_routine(arg);
}

void ZqThread::Join() {
    if (m_thread.joinable() && m_thread.get_id() != std::this_thread::get_id()) m_thread.join();
}

void ZqThread::Detach() {
    if (m_thread.joinable()) m_thread.detach();
}

void ZqThread::joinOrDetach() {
    if (!m_thread.joinable()) return;
    // A worker that releases its own owner ends up here on its own thread.
    if (m_thread.get_id() == std::this_thread::get_id())
        m_thread.detach();
    else
        m_thread.join();
}

ZqWorkerPool::ZqWorkerPool(int maxThreads) : m_max(maxThreads < 1 ? 1 : maxThreads) {}

ZqWorkerPool::~ZqWorkerPool() {
    std::vector<std::thread> threads;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stop = true;
        m_jobs.clear();
        // The threads are moved out and joined with the mutex released, because each one needs it
        // to see m_stop and leave Loop.
        threads.swap(m_threads);
    }
    m_wake.notify_all();
    for (std::thread& t : threads) t.join();
}

bool ZqWorkerPool::Run(Routine routine, void* arg) {
    if (!routine) return false;
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_stop) return false;
    m_jobs.emplace_back(routine, arg);
    // m_idle still counts threads that were notified but have not woken yet, hence the comparison
    // with the queue length. With one idle thread and one job already waiting, a second job gives
    // 1 < 2 and starts a thread.
    if (m_idle < int(m_jobs.size()) && int(m_threads.size()) < m_max) {
        try {
            m_threads.emplace_back([this] { Loop(); });
        } catch (const std::system_error& e) {
            engine::logError("ZqWorkerPool: cannot start a thread: %s", e.what());
            // If other threads exist, the job stays queued for them. Otherwise the last entry is
            // still this job, as the mutex has been held since it was added.
            if (m_threads.empty()) {
                m_jobs.pop_back();
                return false;
            }
        }
    }
    m_wake.notify_one();
    return true;
}

int ZqWorkerPool::GetThreadCount() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return int(m_threads.size());
}

void ZqWorkerPool::Loop() {
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        ++m_idle;
        // The condition is tested before sleeping, so a new thread finds the job that was queued
        // before it started.
        m_wake.wait(lock, [this] { return m_stop || !m_jobs.empty(); });
        --m_idle;
        if (m_stop) return;
        const std::pair<Routine, void*> job = m_jobs.front();
        m_jobs.pop_front();
        // Running unlocked lets other threads take jobs meanwhile and lets a job call Run itself.
        lock.unlock();
        job.first(job.second);
        lock.lock();
    }
}

void ZqCriticalSection::Lock() {
    const std::thread::id me = std::this_thread::get_id();
    // Must come before try_lock, since a std::mutex may not be locked again by the thread that
    // holds it.
    if (m_owner.load(std::memory_order_relaxed) == me) {
        ++m_depth;
        return;
    }
    bool got = m_mutex.try_lock();
    for (int i = 0; !got && i < kSpinTries; ++i) {
        for (int k = 0; k < kPausesPerTry; ++k) cpuRelax();
        got = m_mutex.try_lock();
    }
    if (!got) m_mutex.lock();
    m_owner.store(me, std::memory_order_relaxed);
    m_depth = 1;
}

void ZqCriticalSection::Unlock() {
    if (--m_depth > 0) return;
    // Cleared while the mutex is still held; after the unlock, this store could wipe out the id of
    // the next holder.
    m_owner.store(std::thread::id(), std::memory_order_relaxed);
    m_mutex.unlock();
}

bool ZqCriticalSection::TryLock() {
    const std::thread::id me = std::this_thread::get_id();
    if (m_owner.load(std::memory_order_relaxed) == me) {
        ++m_depth;
        return true;
    }
    // A single attempt, without the retries of Lock.
    if (!m_mutex.try_lock()) return false;
    m_owner.store(me, std::memory_order_relaxed);
    m_depth = 1;
    return true;
}
