/*
 * Implements shared ownership by counting, with a stack of pools that postpone releases.
 * autorelease() queues the object in the top pool, and clear() later gives up one reference per
 * queued entry.
 */
#include "engine/Ref.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/ScriptEngine.h"

namespace engine {
namespace {

// Never destroyed: pools and objects may still be touched by other statics at exit.
std::vector<AutoreleasePool*>& poolStack() {
    static auto* stack = new std::vector<AutoreleasePool*>();
    return *stack;
}

}  // namespace

Ref::~Ref() {
    // A script may still hold this object; its script engine forgets it.
    if (ScriptEngine* script = ScriptEngineManager::getInstance()->getScriptEngine())
        script->removeScriptObjectByObject(this);
}

void Ref::retain() { m_referenceCount.fetch_add(1, std::memory_order_relaxed); }

void Ref::release() {
    // A compare-exchange loop instead of a plain subtraction keeps a count of zero from wrapping
    // round to a huge value; a failed exchange reloads count and tries again.
    unsigned int count = m_referenceCount.load(std::memory_order_relaxed);
    do {
        if (count == 0) {
            logError("Ref::release on an object with no references left");
            return;
        }
    } while (!m_referenceCount.compare_exchange_weak(count, count - 1, std::memory_order_acq_rel,
                                                     std::memory_order_relaxed));
    // count holds the value before the decrement, so 1 means this call took the last reference.
    if (count == 1) delete this;
}

Ref* Ref::autorelease() {
    AutoreleasePool::current()->addObject(this);
    return this;
}

AutoreleasePool::AutoreleasePool() { poolStack().push_back(this); }

AutoreleasePool::~AutoreleasePool() {
    clear();
    auto& stack = poolStack();
    // Removes by value, so pools need not be destroyed in reverse order of creation.
    stack.erase(std::remove(stack.begin(), stack.end(), this), stack.end());
}

void AutoreleasePool::addObject(Ref* object) { m_objects.push_back(object); }

void AutoreleasePool::clear() {
    std::vector<Ref*> drained;
    // Destructors run by these releases may autorelease more objects; the swap sends those to
    // m_objects instead of the vector being walked.
    drained.swap(m_objects);
    for (Ref* object : drained) object->release();
}

bool AutoreleasePool::contains(const Ref* object) const {
    return std::find(m_objects.begin(), m_objects.end(), object) != m_objects.end();
}

AutoreleasePool* AutoreleasePool::current() {
    auto& stack = poolStack();
    if (stack.empty()) {
        // The default pool lives for the whole process.
        static AutoreleasePool* defaultPool = new AutoreleasePool();
        (void)defaultPool;
    }
    return stack.back();
}

}  // namespace engine
