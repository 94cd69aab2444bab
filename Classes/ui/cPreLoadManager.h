#pragma once
// Sprite-animation nodes made ahead of time, so a screen takes a ready node instead of reading
// its ".zqspr" file when it opens. Preload threads register a key, then load it through
// AddPreLoad; the main thread takes or drops the nodes. It also turns a file name into its
// map-specific variant (the file in the folder of the room's map kind).
//
// AddPreLoad, RemovePreLoad and RemoveAllPreLoad hold the manager's re-entrant critical section
// (AddPreLoad re-enters it through RemovePreLoad); the registration calls and the lookups do
// not: the preload thread code orders them itself.
#include <atomic>
#include <list>
#include <map>
#include <string>

#include "ZqString.h"
#include "shell/SceneID.h"
#include "engine/Callback.h"
#include "engine/Node.h"
#include "zqrender/ZqThread.h"

class CCZqSprite;

// A completion the preload thread code registers for a key (its meaning is that code's).
struct _CALLBACKDATA {
    engine::Callback<engine::Node*, void*> callback;
    engine::Node* node = nullptr;
    void* data = nullptr;
};

struct _PRELOADDATA {
    std::string fileName;         // the file actually loaded (possibly the map variant)
    CCZqSprite* sprite = nullptr;  // one reference held, or null
    int state = 0;                // 0 cancelled or idle, 1 requested, 2 loaded
    SCENE scene = SCENE_NONE;
    bool keep = false;  // may survive its scene's clean-up
    std::list<_CALLBACKDATA> callbacks;
};

class cPreLoadManager : public engine::Node {
public:
    enum { kStateIdle = 0, kStateRequested = 1, kStateLoaded = 2 };
    static constexpr int kMapKindCount = 18;

    static cPreLoadManager* sharedClass();
    static void purgeSharedClass();
    static void purgeSharedClassNull() { purgeSharedClass(); }

    virtual std::map<std::string, _PRELOADDATA>* getDataList() { return &m_dataList; }
    virtual void setDataList(const std::map<std::string, _PRELOADDATA>& list) { m_dataList = list; }
    virtual bool getisLoading() const { return m_isLoading; }
    virtual void setisLoading(bool loading) { m_isLoading = loading; }

    void AddPreLoadData(std::string& key, std::string& file, bool keep, SCENE scene);
    void AddPreLoadDataCallback(std::string& key, _CALLBACKDATA& cb);
    // Loads one entry (on a worker or the main thread); a failed load leaves no sprite.
    void AddPreLoad(const std::string& key, bool keep, SCENE scene);

    CCZqSprite* GetPreLoad(const std::string& key);
    CCZqSprite* GetPreLoad(const std::string& key, std::string* file);
    _PRELOADDATA* GetPreLoadData(const std::string& key);
    void RemovePreLoad(const std::string& key);
    // Every entry goes to state 0; entries without a sprite stay, and so do keep-flagged entries
    // of scene when respectKeep; the others drop their sprite and go.
    void RemoveAllPreLoad(bool respectKeep, SCENE scene);

    // The map-specific variant of path for the current room's map kind, when it is on the
    // search path; else path.
    static ZqString getFileNameByMap(const char* path);
    static ZqString getFileNameByMapKind(const char* path, int kind);
    ZqString getFileNameByPreLoad(const char* key);

    // The lock preload thread code holds around its own lookups and registrations.
    ZqCriticalSection& getLock() { return m_lock; }

    ~cPreLoadManager() override;

private:
    cPreLoadManager() = default;
    static void releaseSprite(_PRELOADDATA& entry);

    std::map<std::string, _PRELOADDATA> m_dataList;
    std::atomic<bool> m_isLoading{false};
    ZqCriticalSection m_lock;
};
