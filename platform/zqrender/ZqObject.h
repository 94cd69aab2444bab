#pragma once
// The render library's counted base. An object starts with one share owned by its creator;
// Share() adds one, Release() drops one and deletes the object when none is left. Shared
// objects made through ZqResManager also leave its table when the last share goes.
#include <atomic>

class ZqObject {
public:
    ZqObject() = default;
    ZqObject(const ZqObject&) = delete;
    ZqObject& operator=(const ZqObject&) = delete;

    void Share() { ++m_shareCount; }
    // Returns the shares left (0 when the object was deleted).
    int Release();
    int GetShareCount() const { return m_shareCount.load(); }

    // Static helpers that accept null.
    static void Share(ZqObject* o) {
        if (o) o->Share();
    }
    template <typename T>
    static void Release(T*& o) {
        if (o) {
            o->Release();
            o = nullptr;
        }
    }

protected:
    virtual ~ZqObject() = default;
    // Called once before deletion; ZqResManager-made objects unlink themselves here.
    virtual void OnLastRelease() {}

private:
    // Atomic: loader threads share and release sprites too.
    std::atomic<int> m_shareCount{1};
};
