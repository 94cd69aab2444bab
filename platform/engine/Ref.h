#pragma once
// Reference counting for every engine object. A new object starts with one reference owned by
// its creator; autorelease() hands that reference to the pool, which the director drains once
// per frame. Factories return autoreleased objects (or null). The count itself is atomic: the
// render library's workers make nodes (preloaded sprites), and every node retains the
// director's services when it is made.
#include <atomic>
#include <cstdint>
#include <vector>

namespace engine {

class Ref {
public:
    virtual ~Ref();

    void retain();
    // Drops one reference; the object is deleted when none is left.
    void release();
    // Queues one release for the next drain of the current pool.
    Ref* autorelease();
    unsigned int getReferenceCount() const { return m_referenceCount.load(std::memory_order_relaxed); }

protected:
    Ref() = default;
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;

private:
    std::atomic<unsigned int> m_referenceCount{1};
};

// Retains every object put into it while it lives or until clear().
class AutoreleasePool {
public:
    AutoreleasePool();
    ~AutoreleasePool();
    AutoreleasePool(const AutoreleasePool&) = delete;
    AutoreleasePool& operator=(const AutoreleasePool&) = delete;

    void addObject(Ref* object);
    // Releases every queued object once; objects autoreleased during the drain go to the next one.
    void clear();
    bool contains(const Ref* object) const;
    std::size_t size() const { return m_objects.size(); }

    // The innermost live pool (a process-wide default pool exists from first use).
    static AutoreleasePool* current();

private:
    std::vector<Ref*> m_objects;
};

// Convenience for members holding a counted reference.
template <typename T>
inline void safeRetain(T* p) {
    if (p) p->retain();
}
template <typename T>
inline void safeRelease(T*& p) {
    if (p) {
        p->release();
        p = nullptr;
    }
}
// Assigns with retain-new-then-release-old, so self-assignment is safe.
template <typename T>
inline void assignRetained(T*& slot, T* value) {
    if (value) value->retain();
    if (slot) slot->release();
    slot = value;
}

}  // namespace engine
