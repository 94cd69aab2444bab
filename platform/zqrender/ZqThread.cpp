#include "zqrender/ZqThread.h"

#include "engine/Log.h"

#include <system_error>

ZqThread::ZqThread() = default;

ZqThread::~ZqThread() { joinOrDetach(); }

bool ZqThread::CreateThread(Routine routine, void* arg) {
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
    shared->running.store(true);
    try {
        m_thread = std::thread([this, arg, shared] {
            // The routine may delete this object; it must not run before the handle is stored.
            {
                std::unique_lock<std::mutex> lock(shared->gate);
                shared->stored.wait(lock, [&] { return shared->handleStored; });
            }
            ThreadProc(arg);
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
