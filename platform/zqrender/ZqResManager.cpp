#include "zqrender/ZqResManager.h"

#include <condition_variable>
#include <mutex>
#include <set>
#include <vector>

#include "engine/Log.h"

void ZqResObj::OnLastRelease() {
    if (m_registered) ZqResManager::Singleton()->Unlink(this);
}

ZqResManager* ZqResManager::Singleton() {
    // Never destroyed: objects released during static destruction still unlink safely.
    static ZqResManager* manager = new ZqResManager;
    return manager;
}

namespace {
// Set while this thread runs the load callbacks, which hold the table lock: a FindOrNew from
// there cannot wait for another thread's make (that thread needs the lock to finish).
thread_local int t_callbackDepth = 0;

// The makes in progress of the one manager (it lives for the whole run), guarded by its lock:
// the factory runs outside the lock, so loader threads make different resources at the same
// time, and the key stays marked meanwhile, so one resource is made once.
std::set<std::pair<uint32_t, std::string>>& making() {
    static auto* keys = new std::set<std::pair<uint32_t, std::string>>;
    return *keys;
}
std::condition_variable_any& madeSignal() {
    static auto* signal = new std::condition_variable_any;
    return *signal;
}
// Threads waiting on madeSignal, guarded by the lock: a make wakes nobody when none waits, so
// loader threads making different resources do not meet in the signal's own lock.
int s_waiting = 0;
}  // namespace

ZqResObj* ZqResManager::FindOrNew(const char* path, uint32_t kind, ZqResObjFactory* factory) {
    if (!path || !factory) return nullptr;
    const Key key(kind, path);
    std::unique_lock<ZqCriticalSection> guard(m_lock);
    for (;;) {
        auto it = m_table.find(key);
        if (it != m_table.end()) {
            // An object whose last share is going on another thread is not handed out again.
            if (it->second->GetShareCount() > 0) {
                factory->onFind(it->second);
                return it->second;
            }
            it->second->m_registered = false;
            m_table.erase(it);
        }
        if (t_callbackDepth > 0 || making().find(key) == making().end()) break;
        // Another thread is making this one: wait for it, then share what it made (or make it
        // here when it failed).
        ++s_waiting;
        madeSignal().wait(guard);
        --s_waiting;
    }
    const bool marked = making().insert(key).second;
    ZqResObj* obj;
    {
        guard.unlock();
        obj = factory->onNew(path, kind);
        guard.lock();
    }
    if (marked) making().erase(key);
    if (s_waiting > 0) madeSignal().notify_all();
    if (!obj) return nullptr;
    auto it = m_table.find(key);
    if (it != m_table.end() && it->second->GetShareCount() > 0) {
        // Registered meanwhile by a make that could not wait (from a load callback): that one
        // stays the shared object.
        ZqResObj* registered = it->second;
        obj->Release();
        factory->onFind(registered);
        return registered;
    }
    if (it != m_table.end()) it->second->m_registered = false;
    obj->m_resPath = path;
    obj->m_resKind = kind;
    obj->m_registered = true;
    m_table[key] = obj;
    if (!m_loadCallbacks.empty()) {
        // A copy, so a callback may register or remove callbacks.
        const auto callbacks = m_loadCallbacks;
        const std::string name = obj->GetLoadName();
        const int type = obj->GetLoadType();
        ++t_callbackDepth;
        for (const auto& cb : callbacks) cb.first(cb.second, obj, name.c_str(), type);
        --t_callbackDepth;
    }
    return obj;
}

void ZqResManager::AddLoadCallback(ZqResLoadCallback callback, void* user) {
    if (!callback) return;
    std::lock_guard<ZqCriticalSection> guard(m_lock);
    for (const auto& cb : m_loadCallbacks)
        if (cb.first == callback && cb.second == user) return;
    m_loadCallbacks.emplace_back(callback, user);
}

void ZqResManager::RemoveLoadCallback(ZqResLoadCallback callback, void* user) {
    std::lock_guard<ZqCriticalSection> guard(m_lock);
    for (auto it = m_loadCallbacks.begin(); it != m_loadCallbacks.end(); ++it)
        if (it->first == callback && it->second == user) {
            m_loadCallbacks.erase(it);
            return;
        }
}

ZqResObj* ZqResManager::Find(const char* path, uint32_t kind) {
    if (!path) return nullptr;
    std::lock_guard<ZqCriticalSection> guard(m_lock);
    auto it = m_table.find(Key(kind, path));
    if (it == m_table.end() || it->second->GetShareCount() <= 0) return nullptr;
    it->second->Share();
    return it->second;
}

void ZqResManager::Unlink(ZqResObj* obj) {
    std::lock_guard<ZqCriticalSection> guard(m_lock);
    auto it = m_table.find(Key(obj->m_resKind, obj->m_resPath));
    if (it != m_table.end() && it->second == obj) m_table.erase(it);
    obj->m_registered = false;
}

// The hooks walk a snapshot, each object shared for the walk, so a hook may release others.
template <typename Fn>
static void forEachShared(ZqCriticalSection& lock, std::map<std::pair<uint32_t, std::string>, ZqResObj*>& table,
                          Fn fn) {
    std::vector<ZqResObj*> objs;
    {
        std::lock_guard<ZqCriticalSection> guard(lock);
        for (auto& e : table) {
            if (e.second->GetShareCount() <= 0) continue;
            e.second->Share();
            objs.push_back(e.second);
        }
    }
    for (ZqResObj* o : objs) {
        fn(o);
        o->Release();
    }
}

bool ZqResManager::RestoreResource() {
    bool ok = true;
    forEachShared(m_lock, m_table, [&](ZqResObj* o) {
        if (!o->OnRestore()) {
            engine::logError("ZqResManager: could not restore %s", o->GetResPath().c_str());
            ok = false;
        }
    });
    return ok;
}

void ZqResManager::ProcessDeviceLost() {
    forEachShared(m_lock, m_table, [](ZqResObj* o) { o->OnLost(); });
}

bool ZqResManager::ProcessDeviceRestore() { return RestoreResource(); }

int ZqResManager::ReleaseSpriteTextureInImageRetainMode() {
    int count = 0;
    forEachShared(m_lock, m_table, [&](ZqResObj* o) {
        if (o->GetResKind() == kKindSprite) count += o->OnReleaseRetainedTextures();
    });
    return count;
}

int ZqResManager::GetCount() const {
    std::lock_guard<ZqCriticalSection> guard(m_lock);
    return int(m_table.size());
}

uint64_t ZqResManager::GetTotalSize() const {
    std::lock_guard<ZqCriticalSection> guard(m_lock);
    uint64_t total = 0;
    for (const auto& entry : m_table)
        if (const auto* data = dynamic_cast<const ZqFileData*>(entry.second)) total += data->getSize();
    return total;
}

void ZqResManager::Cleanup() {
    std::lock_guard<ZqCriticalSection> guard(m_lock);
    for (auto& e : m_table) e.second->m_registered = false;
    m_table.clear();
}
