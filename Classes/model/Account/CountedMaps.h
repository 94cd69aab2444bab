#pragma once
// Maps of counted objects where the map holds one reference to each value.
#include <map>

namespace countedmap {

template <class M>
void releaseMap(M& m) {
    for (auto& e : m)
        if (e.second) e.second->release();
    m.clear();
}

// The replaced objects are released: the map's reference to them goes with the map.
template <class M>
void replaceMap(M& m, const M& v) {
    if (&m == &v) return;
    for (auto& e : v)
        if (e.second) e.second->retain();
    releaseMap(m);
    m = v;
}

template <class T, class K>
T* findIn(const std::map<K, T*>& m, K key) {
    auto it = m.find(key);
    return it == m.end() ? nullptr : it->second;
}

// Finds or creates the object under key, one reference held by the map.
template <class T, class K>
T* findOrCreate(std::map<K, T*>& m, K key, bool* created = nullptr) {
    auto it = m.find(key);
    if (it != m.end() && it->second) {
        if (created) *created = false;
        return it->second;
    }
    T* obj = new T;
    m[key] = obj;
    if (created) *created = true;
    return obj;
}

template <class M, class K>
void releaseEntry(M& m, K key) {
    auto it = m.find(key);
    if (it == m.end()) return;
    if (it->second) it->second->release();
    m.erase(it);
}

}  // namespace countedmap
