/*
 * Moves jobs from m_queue to m_running and out again. RunThread only appends a job and makes sure
 * Update is scheduled; Update starts the front job, polls the threads and frees the first finished
 * job once any completion has run. Cancelling frees waiting jobs at once but only marks running
 * ones, because their thread objects must outlive the threads. Update unschedules itself when both
 * lists are empty.
 */
#include "cAsyncThreadManager.h"

#include <algorithm>
#include <cstdint>

#include "model/Data/cDataFileManager.h"
#include "ui/cPreLoadManager.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scheduler.h"

namespace {
cAsyncThreadManager* s_instance = nullptr;
}

cAsyncThreadManager* cAsyncThreadManager::sharedClass() {
    if (!s_instance) s_instance = new cAsyncThreadManager;
    return s_instance;
}

void cAsyncThreadManager::purgeSharedClass() {
    if (s_instance) s_instance->release();
    s_instance = nullptr;
}

cAsyncThreadManager::~cAsyncThreadManager() {
    // Update is stopped first, then cancelling releases the targets and empties the queue. What
    // remains in m_running is waited for, so this blocks until the longest job function returns.
    UnscheduleUpdate();
    CancelThreadData();
    // A running job's thread object is freed only once its thread has ended.
    for (_AsyncStruct* job : m_running) {
        if (job->thread) job->thread->Join();
        delete job->thread;
        delete job;
    }
    m_running.clear();
    m_addedPreLoad.clear();
}

void cAsyncThreadManager::RunThread(void* (*function)(void*), void* argument, engine::Ref* target,
                                    engine::Callback<> completion, int type) {
    if (cDataFileManager::sharedClass()->getClientOption(70) <= 0) return;
    auto* job = new _AsyncStruct;
    job->function = function;
    // Passed through and not freed by the manager, even when the job is cancelled.
    job->argument = argument;
    job->target = target;
    job->completion = completion;
    job->type = type;
    if (target) target->retain();
    m_queue.push_back(job);
    scheduleUpdate();
}

void cAsyncThreadManager::scheduleUpdate() {
    engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler();
    engine::Callback<float> update(this, &cAsyncThreadManager::Update);
    if (!scheduler->isScheduled(update)) scheduler->schedule(update, 0.0f, false);
}

void cAsyncThreadManager::UnscheduleUpdate() {
    if (engine::Director* director = engine::Director::peekInstance())
        director->getScheduler()->unschedule(engine::Callback<float>(this, &cAsyncThreadManager::Update));
}

void cAsyncThreadManager::Update(float) {
    if (m_queue.empty() && m_running.empty()) {
        UnscheduleUpdate();
        return;
    }
    // The limit is compared as unsigned: a negative option lets every job run.
    uint64_t limit = static_cast<uint64_t>(cDataFileManager::sharedClass()->getClientOption(71));
    if (static_cast<uint64_t>(m_running.size()) <= limit && !m_queue.empty()) {
        _AsyncStruct* job = m_queue.front();
        m_queue.erase(m_queue.begin());
        job->state = _AsyncStruct::kRunning;
        if (!job->thread) job->thread = new ZqThread;
        m_running.push_back(job);
        if (!job->thread->CreateThread(job->function, job->argument))
            engine::logError("cAsyncThreadManager: a job's thread could not be started");
    }
    for (auto it = m_running.begin(); it != m_running.end(); ++it) {
        _AsyncStruct* job = *it;
        if (!job->thread || job->thread->IsThreadRunning()) continue;
        // A job with no target ends without calling its completion.
        if (job->target && job->state != _AsyncStruct::kCancelled) {
            engine::Ref* target = job->target;
            // Cleared before the call so that a completion that cancels jobs does not release the
            // target a second time; the local pointer keeps the reference until the completion
            // returns.
            job->target = nullptr;
            if (job->completion) job->completion();
            target->release();
        }
        job->state = _AsyncStruct::kDone;
        m_running.erase(it);
        delete job->thread;
        delete job;
        // The erase invalidates the iterator, so the loop ends here and other finished jobs wait
        // for later frames.
        return;
    }
}

void cAsyncThreadManager::freeQueued(_AsyncStruct* job) {
    if (job->target) job->target->release();
    delete job->thread;
    delete job;
}

void cAsyncThreadManager::cancelRunning(_AsyncStruct* job) {
    if (job->target) job->target->release();
    job->target = nullptr;
    job->state = _AsyncStruct::kCancelled;
}

void cAsyncThreadManager::ClearQueueThreadData() {
    std::vector<_AsyncStruct*> queued;
    // Emptied before any job is freed: releasing a target can destroy it, and code run by that may
    // come back to this queue.
    queued.swap(m_queue);
    for (_AsyncStruct* job : queued) freeQueued(job);
}

void cAsyncThreadManager::ClearQueueThreadDataWithType(int type) {
    std::vector<_AsyncStruct*> kept;
    std::vector<_AsyncStruct*> dropped;
    // Both lists keep queue order, so the remaining jobs still start in the order they were added.
    for (_AsyncStruct* job : m_queue) (job->type == type ? dropped : kept).push_back(job);
    m_queue.swap(kept);
    for (_AsyncStruct* job : dropped) freeQueued(job);
}

void cAsyncThreadManager::CancelThreadData() {
    ClearQueueThreadData();
    for (_AsyncStruct* job : m_running) cancelRunning(job);
}

void cAsyncThreadManager::CancelThreadDataWithType(int type, bool removePreload) {
    ClearQueueThreadDataWithType(type);
    for (_AsyncStruct* job : m_running)
        if (job->type == type) cancelRunning(job);
    if (type == kPreloadType && removePreload) RemoveAddedListPreLoad();
}

void cAsyncThreadManager::RemoveAddedListPreLoad() {
    std::vector<std::string> keys;
    // Taken out first, so a repeated call finds nothing left to remove.
    keys.swap(m_addedPreLoad);
    for (const std::string& key : keys)
        if (!key.empty()) cPreLoadManager::sharedClass()->RemovePreLoad(key);
}

// The pointers are copied and jobs keeps them too, but the manager frees them from here on, so the
// caller must not delete them or add them again.
void cAsyncThreadManager::AddQueueThreadData(std::vector<_AsyncStruct*>& jobs) {
    m_queue.insert(m_queue.end(), jobs.begin(), jobs.end());
    // The update may have stopped while the jobs were set aside; without it they would never start.
    if (!m_queue.empty()) scheduleUpdate();
}
