#include "zqrender/ZqResManager.h"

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

ZqResObj* ZqResManager::FindOrNew(const char* path, uint32_t kind, ZqResObjFactory* factory) {
    if (!path || !factory) return nullptr;
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    auto it = m_table.find(Key(kind, path));
    if (it != m_table.end()) {
        // An object whose last share is going on another thread is not handed out again.
        if (it->second->GetShareCount() > 0) {
            factory->onFind(it->second);
            return it->second;
        }
        it->second->m_registered = false;
        m_table.erase(it);
    }
    ZqResObj* obj = factory->onNew(path, kind);
    if (!obj) return nullptr;
    obj->m_resPath = path;
    obj->m_resKind = kind;
    obj->m_registered = true;
    m_table[Key(kind, path)] = obj;
    if (!m_loadCallbacks.empty()) {
        // A copy, so a callback may register or remove callbacks.
        const auto callbacks = m_loadCallbacks;
        const std::string name = obj->GetLoadName();
        const int type = obj->GetLoadType();
        for (const auto& cb : callbacks) cb.first(cb.second, obj, name.c_str(), type);
    }
    return obj;
}

void ZqResManager::AddLoadCallback(ZqResLoadCallback callback, void* user) {
    if (!callback) return;
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    for (const auto& cb : m_loadCallbacks)
        if (cb.first == callback && cb.second == user) return;
    m_loadCallbacks.emplace_back(callback, user);
}

void ZqResManager::RemoveLoadCallback(ZqResLoadCallback callback, void* user) {
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    for (auto it = m_loadCallbacks.begin(); it != m_loadCallbacks.end(); ++it)
        if (it->first == callback && it->second == user) {
            m_loadCallbacks.erase(it);
            return;
        }
}

ZqResObj* ZqResManager::Find(const char* path, uint32_t kind) {
    if (!path) return nullptr;
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    auto it = m_table.find(Key(kind, path));
    if (it == m_table.end() || it->second->GetShareCount() <= 0) return nullptr;
    it->second->Share();
    return it->second;
}

void ZqResManager::Unlink(ZqResObj* obj) {
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    auto it = m_table.find(Key(obj->m_resKind, obj->m_resPath));
    if (it != m_table.end() && it->second == obj) m_table.erase(it);
    obj->m_registered = false;
}

// The hooks walk a snapshot, each object shared for the walk, so a hook may release others.
template <typename Fn>
static void forEachShared(std::recursive_mutex& lock, std::map<std::pair<uint32_t, std::string>, ZqResObj*>& table,
                          Fn fn) {
    std::vector<ZqResObj*> objs;
    {
        std::lock_guard<std::recursive_mutex> guard(lock);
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
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    return int(m_table.size());
}

uint64_t ZqResManager::GetTotalSize() const {
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    uint64_t total = 0;
    for (const auto& entry : m_table)
        if (const auto* data = dynamic_cast<const ZqFileData*>(entry.second)) total += data->getSize();
    return total;
}

void ZqResManager::Cleanup() {
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    for (auto& e : m_table) e.second->m_registered = false;
    m_table.clear();
}
