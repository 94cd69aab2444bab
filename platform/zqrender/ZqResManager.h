#pragma once
// Shared resources of the render library. A resource is found by (path, kind); the first
// FindOrNew makes it through the caller's factory, later ones share it. The object leaves the
// table when its last share is released. The table is locked, so loader threads may share it.
// The device hooks run on the GL thread after the context is lost or made again.
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "zqrender/ZqObject.h"
#include "zqrender/ZqThread.h"

class ZqResManager;
class ZqResObj;

// Load types handed to the load callbacks.
enum { ZqResManagerLoadTypeOther = 0, ZqResManagerLoadTypeFont = 6 };

// Told once for every resource the manager newly makes: (resource, its load name, load type).
using ZqResLoadCallback = void (*)(void* user, ZqResObj* resource, const char* name, int type);

class ZqResObj : public ZqObject {
public:
    const std::string& GetResPath() const { return m_resPath; }
    uint32_t GetResKind() const { return m_resKind; }
    // The GL context is gone: forget GL names without deleting them.
    virtual void OnLost() {}
    // A new context exists: make GL objects again; false when that failed.
    virtual bool OnRestore() { return true; }
    // Frees GL textures whose pictures are still kept (image retain mode); returns how many.
    virtual int OnReleaseRetainedTextures() { return 0; }
    // What the load callbacks are told: the resource's type (ZqResManager::kLoadType…) and the
    // name it is known by.
    virtual int GetLoadType() const { return ZqResManagerLoadTypeOther; }
    virtual std::string GetLoadName() const { return m_resPath; }

protected:
    ZqResObj() = default;
    ~ZqResObj() override = default;
    void OnLastRelease() override;

private:
    friend class ZqResManager;
    std::string m_resPath;
    uint32_t m_resKind = 0;
    bool m_registered = false;
};

// Makes the objects of one kind. onFind runs when an existing object is handed out again
// (the default shares it); onCleanup runs when the manager drops an object at Cleanup.
class ZqResObjFactory {
public:
    virtual ~ZqResObjFactory() = default;
    virtual ZqResObj* onNew(const char* path, uint32_t kind) = 0;
    virtual void onFind(ZqResObj* obj) { obj->Share(); }
    virtual void onCleanup(ZqResObj* obj) { obj->Release(); }
};

// A buffer read from a file or unpacked from a pack, shared like any resource.
class ZqFileData : public ZqResObj {
public:
    ZqFileData(unsigned char* buffer, size_t size) : m_buffer(buffer), m_size(size) {}
    unsigned char* getBuffer() const { return m_buffer; }
    size_t getSize() const { return m_size; }

protected:
    ~ZqFileData() override { delete[] m_buffer; }

private:
    unsigned char* m_buffer;
    size_t m_size;
};

class ZqResManager {
public:
    // Resource kinds of the library itself (others choose their own numbers).
    enum : uint32_t { kKindSprite = 0x00010001u };

    static ZqResManager* Singleton();

    // The shared object of (path, kind), made by factory when absent; the caller owns one share.
    // Null for a null path or factory, or when the factory fails.
    ZqResObj* FindOrNew(const char* path, uint32_t kind, ZqResObjFactory* factory);
    // Only looks; shares the object when found.
    ZqResObj* Find(const char* path, uint32_t kind);

    bool RestoreResource();
    void ProcessDeviceLost();
    bool ProcessDeviceRestore();
    // Frees the GL textures of sprites whose pictures are retained; returns how many were freed.
    int ReleaseSpriteTextureInImageRetainMode();

    // Load callbacks run on the thread that made the resource, after it entered the table and
    // before FindOrNew returns. A (callback, user) pair is registered once.
    void AddLoadCallback(ZqResLoadCallback callback, void* user);
    void RemoveLoadCallback(ZqResLoadCallback callback, void* user);

    int GetCount() const;
    // The bytes held by the file-data objects in the table.
    uint64_t GetTotalSize() const;
    // Drops the manager's link to every object (objects still shared live on, unlinked).
    void Cleanup();

private:
    friend class ZqResObj;
    ZqResManager() = default;
    void Unlink(ZqResObj* obj);

    using Key = std::pair<uint32_t, std::string>;
    mutable ZqCriticalSection m_lock;
    std::map<Key, ZqResObj*> m_table;
    std::vector<std::pair<ZqResLoadCallback, void*>> m_loadCallbacks;
};
