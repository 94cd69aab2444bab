#pragma once
// The maps a match can be played on, as the match scene rebuilds them from the day's rotation
// (or the AI-match scene from the display table): the map list in rotation or display order,
// and the selectable list, the same entries without the random map (kind 18).
#include <cstdint>
#include <vector>

enum eMAP_ROTATION_STATE {
    eMAP_ROTATION_NO_DAY = 0,
    eMAP_ROTATION_IN_DAY = 1,
    eMAP_ROTATION_DISABLE = 2,
};

#pragma pack(push, 1)
struct _stMapEnable {
    int32_t kind = 0;
    int32_t state = eMAP_ROTATION_NO_DAY;  // active when not 0
};
#pragma pack(pop)
static_assert(sizeof(_stMapEnable) == 8, "_stMapEnable is 8 bytes");

#pragma pack(push, 1)
// One channel's map rotation of one day, as the server sends it: per map kind 0-17 one of the
// eMAP_ROTATION_STATE values.
struct MAP_ROTATION_IN_DAY {
    int32_t seedType;
    int32_t mapKind[18];
    int32_t openTimeIndex;
};
#pragma pack(pop)
static_assert(sizeof(MAP_ROTATION_IN_DAY) == 80, "MAP_ROTATION_IN_DAY is 80 bytes");

// i wrapped into 0 … n-1 (0 when n < 1).
int GetRingArrayIdx(int i, int n);

class CEnableMapInfo {
public:
    static constexpr int kRandomMap = 18;
    static constexpr int kIgnoredMap = 3;
    static constexpr int kAIMaps = 20;

    CEnableMapInfo() = default;
    void Clear();
    // Appends without sorting.
    void _addMap(int kind, eMAP_ROTATION_STATE state);
    // Appends and keeps the map list in rotation order (the selectable list is not sorted).
    void AddMap(int kind, int state);
    // Both lists in display order.
    void _sort();
    void settingForAIMode();
    bool CanSelectMap() const { return m_mapList.size() >= 2; }
    int FindIdx(int kind) const;
    bool IsActive(int kind) const;
    int GetNextMapKind(int kind, int step) const;
    // A random active kind other than 18, 0 when there is none (lrand48).
    int GetRandomMapKind() const;
    std::vector<int> getUnActiveMapList() const;

    const std::vector<_stMapEnable>& getMapList() const { return m_mapList; }
    const std::vector<_stMapEnable>& getSelectableMapList() const { return m_selectableList; }
    int getCounter() const { return m_counter; }

    // Rotation order: a goes before b (kind 18 last, inactive first, downloaded first, lower kind).
    static bool rotationBefore(const _stMapEnable& a, const _stMapEnable& b);
    // Display order: active first, maps with a display record first, lower display order first.
    static bool displayBefore(const _stMapEnable& a, const _stMapEnable& b);

private:
    int32_t m_counter = 0;
    std::vector<_stMapEnable> m_mapList;
    std::vector<_stMapEnable> m_selectableList;
};
