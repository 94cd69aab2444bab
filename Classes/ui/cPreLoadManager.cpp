/*
 * Keeps a map from key to a sprite node loaded in advance, together with its file name, scene and
 * keep flag. A key is registered as requested, AddPreLoad makes the node and stores it, the
 * lookups hand it out and the remove calls give its reference back. Those releases go through
 * releaseSprite, which moves them to the main thread. The class also finds the map version of a
 * file name, which AddPreLoad uses to notice that a loaded node belongs to another map kind.
 */
#include "cPreLoadManager.h"

#include <cstdio>
#include <map>
#include <mutex>
#include <tuple>

#include "CCZqSprite.h"
#include "cToolkitHost.h"
#include "zqrender/ZqFileUtils.h"
#include "engine/Director.h"
#include "engine/Scheduler.h"
#include "zqrender/ZqSystem.h"

#include <thread>

namespace {
cPreLoadManager* s_instance = nullptr;
std::thread::id s_mainThread;  // the thread that made the manager: the engine's main thread
}

cPreLoadManager* cPreLoadManager::sharedClass() {
    if (!s_instance) {
        // The first call must come from the main thread, because releaseSprite compares against
        // the id stored here.
        s_mainThread = std::this_thread::get_id();
        s_instance = new cPreLoadManager;
        s_instance->init();
    }
    return s_instance;
}

void cPreLoadManager::purgeSharedClass() {
    if (s_instance) s_instance->release();
    s_instance = nullptr;
}

// Blocks, polling, until the loading flag is cleared, so the code that set it must still be able
// to clear it.
cPreLoadManager::~cPreLoadManager() {
    while (m_isLoading) zqSleep(100);
    RemoveAllPreLoad(false, SCENE_NONE);
    for (auto& entry : m_dataList) releaseSprite(entry.second);
    m_dataList.clear();
}

void cPreLoadManager::releaseSprite(_PRELOADDATA& entry) {
    CCZqSprite* sprite = entry.sprite;
    // The pointer is cleared before the release, so the entry does not refer to a node that is
    // gone. Off the main thread, the reference lives on until the queued function runs.
    entry.sprite = nullptr;
    if (!sprite) return;
    // A node ends on the main thread: its end leaves the director's scheduler and actions.
    if (std::this_thread::get_id() == s_mainThread) {
        sprite->release();
        return;
    }
    engine::Director::getInstance()->getScheduler()->performFunctionInMainThread([sprite] { sprite->release(); });
}

void cPreLoadManager::AddPreLoadData(std::string& key, std::string& file, bool keep, SCENE scene) {
    auto it = m_dataList.find(key);
    if (it == m_dataList.end()) {
        _PRELOADDATA entry;
        entry.fileName = file;
        entry.state = kStateRequested;
        entry.scene = scene;
        entry.keep = keep;
        m_dataList.emplace(key, std::move(entry));
        return;
    }
    _PRELOADDATA& entry = it->second;
    entry.fileName = file;
    entry.keep = keep;
    entry.scene = scene;
    entry.state = kStateRequested;
    // Registering a known key again drops its node but keeps its callbacks.
    releaseSprite(entry);
}

void cPreLoadManager::AddPreLoadDataCallback(std::string& key, _CALLBACKDATA& cb) {
    // An unknown key gets an empty, idle entry here, for which getFileNameByPreLoad answers the
    // key itself.
    m_dataList[key].callbacks.push_back(cb);
}

void cPreLoadManager::AddPreLoad(const std::string& key, bool keep, SCENE scene) {
    CCZqSprite* sprite = nullptr;
    // Looked up before the lock: it asks the file system, and the other loaders wait while the
    // lock is held.
    const std::string file = getFileNameByMap(key.c_str()).str();
    {
        ZqAutoUnlock hold(m_lock);
        auto it = m_dataList.find(key);
        if (it != m_dataList.end()) sprite = it->second.sprite;
        // A node already loaded from the right file only changes scene; the keep argument counts
        // only when a new entry is made.
        if (sprite && it != m_dataList.end()) {
            it->second.scene = scene;
            if (it->second.fileName != file) {
                // Loaded for another map kind: load it again from this one's file.
                RemovePreLoad(key);
                // RemovePreLoad has erased the entry, so the iterator must not be used any more;
                // clearing sprite lets the load below go on.
                sprite = nullptr;
            }
        }
    }
    if (sprite) return;
    // The file is read with the lock free, so the map may change meanwhile and the entry is looked
    // up afresh below. On failure a registered entry stays as it is, without a node.
    CCZqSprite* made = CCZqSprite::newWithFile(file.c_str());
    if (!made) return;
    ZqAutoUnlock hold(m_lock);
    auto it = m_dataList.find(key);
    if (it != m_dataList.end()) {
        // Another loader may have filled the entry meanwhile; its node is not leaked.
        releaseSprite(it->second);
        it->second.state = kStateLoaded;
        it->second.sprite = made;
        it->second.scene = scene;
        return;
    }
    _PRELOADDATA entry;
    entry.fileName = file;
    entry.sprite = made;
    entry.state = kStateLoaded;
    entry.scene = scene;
    entry.keep = keep;
    m_dataList.emplace(key, std::move(entry));
}

CCZqSprite* cPreLoadManager::GetPreLoad(const std::string& key) {
    auto it = m_dataList.find(key);
    return it == m_dataList.end() ? nullptr : it->second.sprite;
}

CCZqSprite* cPreLoadManager::GetPreLoad(const std::string& key, std::string* file) {
    auto it = m_dataList.find(key);
    if (file) *file = it == m_dataList.end() ? std::string() : it->second.fileName;
    return it == m_dataList.end() ? nullptr : it->second.sprite;
}

_PRELOADDATA* cPreLoadManager::GetPreLoadData(const std::string& key) {
    auto it = m_dataList.find(key);
    return it == m_dataList.end() ? nullptr : &it->second;
}

void cPreLoadManager::RemovePreLoad(const std::string& key) {
    ZqAutoUnlock hold(m_lock);
    auto it = m_dataList.find(key);
    // An entry without a node stays, so a registration waiting for its load is not lost.
    if (it == m_dataList.end() || !it->second.sprite) return;
    releaseSprite(it->second);
    m_dataList.erase(it);
}

void cPreLoadManager::RemoveAllPreLoad(bool respectKeep, SCENE scene) {
    ZqAutoUnlock hold(m_lock);
    for (auto it = m_dataList.begin(); it != m_dataList.end();) {
        _PRELOADDATA& entry = it->second;
        entry.state = kStateIdle;
        if (!entry.sprite || (entry.keep && respectKeep && entry.scene == scene)) {
            ++it;
            continue;
        }
        releaseSprite(entry);
        it = m_dataList.erase(it);
    }
}

ZqString cPreLoadManager::getFileNameByMap(const char* path) {
    const int kind = cToolkitHost::get().getRoomMapKind();
    if (kind < 0) return ZqString(path);
    return getFileNameByMapKind(path, kind);
}

namespace {

// The map versions of content files found so far, by map kind, package-only lookup and path:
// a turn of a match asks for the same files again, and most have no map version, which the
// file lookups do not keep. Kept while the content folders and lookups stand.
struct MapFileCache {
    std::mutex lock;
    uint64_t generation = 0;
    std::map<std::tuple<int, bool, std::string>, std::string> files;
};

MapFileCache& mapFiles() {
    static MapFileCache cache;
    return cache;
}

}  // namespace

ZqString cPreLoadManager::getFileNameByMapKind(const char* path, int kind) {
    if (!path || kind < 0 || kind >= kMapKindCount) return ZqString(path);
    MapFileCache& cache = mapFiles();
    // Read before the search and compared again before storing, so that an answer found under old
    // folders is not kept as a current one.
    const uint64_t generation = ZqFileUtils::LookupGeneration();
    auto key = std::make_tuple(kind, ZqFileUtils::sm_findOnlyPackage.load(), std::string(path));
    {
        std::lock_guard<std::mutex> hold(cache.lock);
        if (cache.generation != generation) {
            cache.files.clear();
            cache.generation = generation;
        }
        auto it = cache.files.find(key);
        if (it != cache.files.end()) return ZqString(it->second);
    }
    char folder[16];
    // Kind 3 shares the folder of kind 0. For kind 5 the path gets m5/ between its folder and its
    // file name.
    std::snprintf(folder, sizeof folder, "m%d/", kind == 3 ? 0 : kind);
    std::string variant = ZqFileUtils::ExtractFolder(path) + folder + ZqFileUtils::ExtractFileName(path);
    // The search returning its input unchanged is taken as not found; the plain path is then the
    // answer, and is cached too.
    const std::string file = ZqFileUtils::FindFileBySearchPath(variant.c_str(), true) == variant ? std::string(path) : variant;
    std::lock_guard<std::mutex> hold(cache.lock);
    if (cache.generation == generation) cache.files.emplace(std::move(key), file);
    return ZqString(file);
}

ZqString cPreLoadManager::getFileNameByPreLoad(const char* key) {
    if (!key) return ZqString();
    auto it = m_dataList.find(key);
    if (it == m_dataList.end()) return getFileNameByMap(key);
    return it->second.fileName.empty() ? ZqString(key) : ZqString(it->second.fileName);
}
