/*
 * Keeps two lists of playable maps in step: every accepted map goes into the map list, and also
 * into the selectable list unless it is the random map. Lists are filled either by AddMap, which
 * re-sorts the map list on each call, or by _addMap calls followed by one _sort. The lookups, the
 * stepping to a neighbour map and the random pick then read the map list, so stepping follows
 * whichever order was applied last.
 */
#include "CEnableMapInfo.h"

#include <cstdlib>
#include <cstring>

#include "cAccountHost.h"
#include "model/Data/ClientTableRecords.h"
#include "model/Data/cDataFileManager.h"

namespace {

const _stMapDisplayInfo* displayOf(int kind) { return gDataFileMan ? gDataFileMan->getMapDisplayInfo(kind) : nullptr; }

// The order value is the 32-bit integer at byte 8 of the raw row; memcpy reads it without needing
// the address to be aligned. The row must not be null.
int32_t displayOrder(const _stMapDisplayInfo* row) {
    int32_t v = 0;
    std::memcpy(&v, row->raw + 8, sizeof(v));
    return v;
}

bool needsDownload(int kind) { return cAccountHost::get().isNeedMapDownload(kind); }

// The one exchange sort: j moves before i only when it must.
template <class Before>
void exchangeSort(std::vector<_stMapEnable>& v, Before before) {
    // Written as i + 1 < size because size() - 1 would wrap to a huge unsigned value on an empty
    // list.
    for (size_t i = 0; i + 1 < v.size(); ++i)
        for (size_t j = i + 1; j < v.size(); ++j)
            if (before(v[j], v[i])) std::swap(v[i], v[j]);
}

}  // namespace

int GetRingArrayIdx(int i, int n) {
    if (n < 1) return 0;
    if (i >= n) return i % n;
    if (i < 0) {
        // Adds n as often as needed; the remainder keeps that exact for any i.
        const int r = i % n;
        // With n = 5, i = -7 gives r = -2 and so 3. For i = -10 the remainder is 0, and adding n
        // would return 5, one past the end.
        return r == 0 ? 0 : r + n;
    }
    return i;
}

bool CEnableMapInfo::rotationBefore(const _stMapEnable& a, const _stMapEnable& b) {
    // Testing a first makes two random-map entries compare as equal, so neither is swapped ahead
    // of the other.
    if (a.kind == kRandomMap) return false;
    if (b.kind == kRandomMap) return true;
    const bool aActive = a.state != 0;
    const bool bActive = b.state != 0;
    if (aActive != bActive) return !aActive;
    const bool aDownload = needsDownload(a.kind);
    const bool bDownload = needsDownload(b.kind);
    if (aDownload != bDownload) return !aDownload;
    return a.kind < b.kind;
}

bool CEnableMapInfo::displayBefore(const _stMapEnable& a, const _stMapEnable& b) {
    const bool aActive = a.state != 0;
    const bool bActive = b.state != 0;
    if (aActive != bActive) return aActive;
    const _stMapDisplayInfo* ra = displayOf(a.kind);
    const _stMapDisplayInfo* rb = displayOf(b.kind);
    // Handles a missing row before displayOrder reads it: a row beats no row, and two missing rows
    // tie.
    if (!ra || !rb) return ra != nullptr && rb == nullptr;
    return displayOrder(ra) < displayOrder(rb);
}

void CEnableMapInfo::Clear() {
    m_counter = 0;
    m_mapList.clear();
    m_selectableList.clear();
}

void CEnableMapInfo::_addMap(int kind, eMAP_ROTATION_STATE state) {
    if (kind == kIgnoredMap) return;
    _stMapEnable e;
    e.kind = kind;
    e.state = state;
    m_mapList.push_back(e);
    if (kind != kRandomMap) m_selectableList.push_back(e);
}

void CEnableMapInfo::AddMap(int kind, int state) {
    if (kind == kIgnoredMap) return;
    _stMapEnable e;
    e.kind = kind;
    e.state = state;
    m_mapList.push_back(e);
    exchangeSort(m_mapList, rotationBefore);
    if (kind != kRandomMap) m_selectableList.push_back(e);
}

void CEnableMapInfo::_sort() {
    exchangeSort(m_mapList, displayBefore);
    exchangeSort(m_selectableList, displayBefore);
}

void CEnableMapInfo::settingForAIMode() {
    // Starting from empty lists keeps a repeated call from adding each map twice.
    Clear();
    for (int kind = 0; kind < kAIMaps; ++kind)
        if (displayOf(kind)) _addMap(kind, eMAP_ROTATION_IN_DAY);
    _sort();
}

int CEnableMapInfo::FindIdx(int kind) const {
    for (size_t i = 0; i < m_mapList.size(); ++i)
        if (m_mapList[i].kind == kind) return static_cast<int>(i);
    return -1;
}

bool CEnableMapInfo::IsActive(int kind) const {
    const int i = FindIdx(kind);
    // The index is tested before the cast, since -1 as size_t would be far out of range.
    return i >= 0 && m_mapList[static_cast<size_t>(i)].state != 0;
}

int CEnableMapInfo::GetNextMapKind(int kind, int step) const {
    const int i = FindIdx(kind);
    if (i < 0) return 0;
    return m_mapList[static_cast<size_t>(GetRingArrayIdx(i + step, static_cast<int>(m_mapList.size())))].kind;
}

int CEnableMapInfo::GetRandomMapKind() const {
    if (m_mapList.size() < 2) return 0;
    bool any = false;
    for (const _stMapEnable& e : m_mapList)
        if (e.kind != kRandomMap && e.state != 0) any = true;
    if (!any) return 0;
    // Draws from the whole list and retries on a rejected entry; the check above ensures there is
    // something to hit, otherwise this would loop forever.
    for (;;) {
        const _stMapEnable& e = m_mapList[static_cast<size_t>(lrand48()) % m_mapList.size()];
        if (e.kind != kRandomMap && e.state != 0) return e.kind;
    }
}

std::vector<int> CEnableMapInfo::getUnActiveMapList() const {
    std::vector<int> out;
    for (const _stMapEnable& e : m_mapList)
        if (e.state == 0) out.push_back(e.kind);
    return out;
}
