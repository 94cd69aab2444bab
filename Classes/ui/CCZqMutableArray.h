#pragma once
// An array of retained counted objects (a vector of pointers): addObject retains, the array
// releases what it holds when emptied with release or destroyed.
#include <cstddef>
#include <vector>

#include "engine/Ref.h"

template <class T>
class CCZqMutableArray : public engine::Ref {
public:
    CCZqMutableArray() = default;
    CCZqMutableArray(const CCZqMutableArray&) = delete;
    CCZqMutableArray& operator=(const CCZqMutableArray&) = delete;
    ~CCZqMutableArray() override { removeAllObjects(true); }

    void addObject(T p) {
        if (!p) return;
        p->retain();
        m_items.push_back(p);
    }
    void removeAllObjects(bool release) {
        if (release)
            for (T p : m_items) p->release();
        m_items.clear();
    }
    T getObjectAtIndex(int i) const {
        return i >= 0 && static_cast<size_t>(i) < m_items.size() ? m_items[static_cast<size_t>(i)] : nullptr;
    }
    int count() const { return static_cast<int>(m_items.size()); }
    const std::vector<T>& data() const { return m_items; }

private:
    std::vector<T> m_items;
};
