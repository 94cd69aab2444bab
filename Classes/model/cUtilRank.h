#pragma once
// A small ordered list of (score, user key) pairs with a pending cache that a screen fills
// page by page and publishes in one step. At most one entry per key in the ranking list.
// Admission asks the client state's friend records: unknown keys and one-sided bookmarks
// are ignored.
#include <cstdint>
#include <string>
#include <vector>

struct _RankSortInfo {
    int64_t score = 0;
    std::string uid;
};

// The ordering: a higher score first (signed 64 bits).
bool compareRank(const _RankSortInfo& a, const _RankSortInfo& b);

class cUtilRank {
public:
    cUtilRank() = default;
    virtual ~cUtilRank() = default;

    void AddScoreInfo(const _RankSortInfo& info);
    void AddScoreInfoCache(const _RankSortInfo& info);
    void ApplyScoreCache();
    // Stable: equal scores keep their order of arrival.
    void Sort();
    // Empties the ranking list; the cache stays.
    void Clear() { m_list.clear(); }
    int GetCount() const { return static_cast<int>(m_list.size()); }
    // The 1-based position; -1 when absent or when the entry's score is negative.
    int GetRankScore(const std::string& uid) const;
    _RankSortInfo GetRankSortInfo(const std::string& uid) const;
    void UpdateRankScoreMyInfo(const _RankSortInfo& info);
    const std::vector<_RankSortInfo>& getList() const { return m_list; }

private:
    static bool admitted(const std::string& uid);
    std::vector<_RankSortInfo> m_list;
    std::vector<_RankSortInfo> m_cache;
};
