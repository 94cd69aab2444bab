// The scene's sprite preload on a worker thread: the names go through the scene preload queue
// to a job of the asynchronous job manager, and the completion comes back on the main thread.
#include <sys/time.h>

#include <cstdarg>
#include <string>
#include <vector>

#include "screens/Loading/StringLockQueue.h"
#include "cSceneBase.h"
#include "model/Data/cDataFileManager.h"
#include "model/cAsyncThreadManager.h"
#include "ui/cPreLoadManager.h"

namespace {
constexpr int kOptionPreloadThreads = 70;
}  // namespace

// The list ends at the first null or empty string, so a caller passes a null const char* after the
// last name; without it va_arg would read past the arguments. A null or empty first gives an empty
// list, which still clears the queue in the overload below.
void cSceneBase::ThreadPreLoad(bool reload, const char* first, ...) {
    std::vector<std::string> names;
    va_list rest;
    va_start(rest, first);
    for (const char* name = first; name && *name; name = va_arg(rest, const char*)) names.emplace_back(name);
    va_end(rest);
    ThreadPreLoad(reload, names);
}

void cSceneBase::ThreadPreLoad(bool reload, const std::vector<std::string>& names) {
    StringLockQueue* queue = StringLockQueue::SceneSingleton();
    // Names left over from an earlier call are dropped first. The queue is filled before the
    // option is read, so with the option at 0 or below the names stay queued and no job starts.
    queue->ClearQueue();
    for (const std::string& name : names) queue->AddQueue(name);
    cDataFileManager* data = cDataFileManager::sharedClass();
    if (!data || data->getClientOption(kOptionPreloadThreads) <= 0) return;
    cPreLoadManager* preload = cPreLoadManager::sharedClass();
    int added = 0;
    for (std::string name : names) {
        // The lock is taken anew for each name and released at the end of each pass, so the lookup
        // and the registration that follows from it happen under one hold.
        ZqAutoUnlock hold(preload->getLock());
        _CALLBACKDATA entry;
        entry.node = this;
        if (_PRELOADDATA* record = preload->GetPreLoadData(name)) {
            // A name that is already requested just gains this scene as a further listener. An
            // idle one is requested again when reload is set; in the remaining cases the record is
            // left as it is.
            if (record->state == cPreLoadManager::kStateRequested) {
                preload->AddPreLoadDataCallback(name, entry);
            } else if (record->state == cPreLoadManager::kStateIdle && reload) {
                std::string file = record->fileName;
                preload->AddPreLoadData(name, file, true, SCENE_NONE);
                preload->AddPreLoadDataCallback(name, entry);
                ++added;
            }
            continue;
        }
        std::string file = cPreLoadManager::getFileNameByMap(name.c_str()).str();
        preload->AddPreLoadData(name, file, true, SCENE_NONE);
        preload->AddPreLoadDataCallback(name, entry);
        ++added;
    }
    // With no new request there is no job, so the completion callback does not come from this call
    // and the complete flag keeps its earlier value.
    if (added == 0) return;
    m_bIsThreadLoadingComplete = false;
    gettimeofday(&m_ThreadLoadingStartTime, nullptr);
    // Start and end are equal until the callback sets the end, so the measured duration reads zero
    // while the job runs.
    m_ThreadLoadingEndTime = m_ThreadLoadingStartTime;
    cAsyncThreadManager::sharedClass()->RunThread(&cSceneBase::PreLoadThread, this, this,
                                                  &cSceneBase::callBackPreLoadComplete,
                                                  cAsyncThreadManager::kPreloadType);
}

void* cSceneBase::PreLoadThread(void*) {
    // Held until the function returns, so the whole drain of the queue, with the loading flag
    // raised and lowered around it, runs under the manager's lock.
    ZqAutoUnlock hold(cAsyncThreadManager::sharedClass()->getLock());
    cPreLoadManager* preload = cPreLoadManager::sharedClass();
    preload->setisLoading(true);
    std::string name;
    int left = 0;
    while (StringLockQueue::SceneSingleton()->GetQueue(name, left)) preload->AddPreLoad(name, true, SCENE_NONE);
    preload->setisLoading(false);
    return nullptr;
}

void cSceneBase::callBackPreLoadComplete() {
    // The flag and the end time are set before the hook, so an override of
    // OnCallBackPreLoadComplete already sees a finished load.
    m_bIsThreadLoadingComplete = true;
    gettimeofday(&m_ThreadLoadingEndTime, nullptr);
    OnCallBackPreLoadComplete();
}
