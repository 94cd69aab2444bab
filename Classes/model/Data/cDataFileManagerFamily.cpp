// Family, social and attendance display tables of the data-file manager.
#include <algorithm>
#include <cstring>
#include <random>

#include "model/Family/cFamilyMemberInfo.h"
#include "FamilyEmblemDraw.h"
#include "cDataFileManager.h"
#include "model/MathUtil.h"
#include "ui/Text/cStringTable.h"
#include "engine/Log.h"

namespace {

// Table text fields may fill their width without a terminator; strnlen stops at the width, where a
// plain C-string conversion would run on into the next field.
std::string fixedText(const char* field, size_t width) { return std::string(field, strnlen(field, width)); }

}  // namespace

// An installed m_textLookup replaces the string table entirely; there is no falling back to the
// table when it returns an empty text.
std::string cDataFileManager::familyText(const char* key) const {
    if (m_textLookup) return m_textLookup(key);
    return cStringTable::sharedClass()->getText(key).str();
}

// ---- loaders ----
bool cDataFileManager::LoadFamilyEmblem(const char* path) {
    // The vector keeps the file's order, while the map keyed by (type, id) serves the lookups.
    // Sorting by type first is what lets getFamilyEmblemList read one type as a contiguous range.
    if (!LoadExcelDataToVector(&m_stFamilyEmblemVec, path)) return false;
    for (const stFamilyEmblem& e : m_stFamilyEmblemVec) m_familyEmblems.emplace(std::make_pair(static_cast<int>(e.eType), static_cast<int>(e.id)), e);  // the first stays
    return true;
}

bool cDataFileManager::LoadFamilyEmblemColor(const char* path) {
    if (!LoadExcelDataToVector(&m_stFamilyEmblemColorVec, path)) return false;
    // A repeated id leaves the colour already in the map untouched, so the earlier record wins.
    for (const stFamilyEmblemColor& c : m_stFamilyEmblemColorVec) m_familyEmblemColors.emplace(static_cast<int>(c.id), c);
    return true;
}

bool cDataFileManager::LoadFamilyNotice(const char* path) {
    if (!LoadExcelDataToVector(&m_stFamilyNoticeVec, path)) return false;
    // The same id may occur under several kinds, so both go into the key; for a repeated pair the
    // earlier record is kept.
    for (const stFamilyNotice& n : m_stFamilyNoticeVec) m_familyNotices.emplace(std::make_pair(static_cast<int>(n.eKind), static_cast<int>(n.id)), n);
    return true;
}

bool cDataFileManager::LoadDiaAttendanceSet(const char* path) {
    std::vector<stDiaAttendanceSetParsing> rows;
    if (!LoadExcelDataToVector(&rows, path)) return false;
    // The copies below index rows 0 to 9 without further checks, so the count must be exact. A
    // refused file leaves the current set as it was.
    if (rows.size() != 10) {
        engine::logError("data file refused: \"%s\" must hold ten records, not %zu", path, rows.size());
        return false;
    }
    m_stDiaAttendanceSetParsingVec = rows;
    for (int i = 0; i < 7; ++i) m_diaAttendanceSet.dayValue[i] = rows[i].value;
    // Rows 7, 8 and 9 become extraValue[0] to [2]; the last of them is the number of friends
    // LoadDiaAttendanceDummyFriend tries to build.
    for (int i = 0; i < 3; ++i) m_diaAttendanceSet.extraValue[i] = rows[7 + i].value;
    return true;
}

// Pairs a drawn name with a drawn card skin of group 104, each used once, up to the set's
// tenth value. The attendance set must be loaded first.
bool cDataFileManager::LoadDiaAttendanceDummyFriend(const char* path) {
    // The skins come from the item manager, so it must exist and already hold its random skin map,
    // or the load fails.
    if (!m_pRondelItem) return false;
    if (!LoadExcelDataToVector(&m_stTreasurePvpNickNameVec, path)) return false;
    const auto& groups = m_pRondelItem->GetCharacterSkinMapRandom();
    auto group = groups.find(104);
    if (group == groups.end()) return false;
    // Skins and names are drawn from copies, because each drawn entry is erased; the table and the
    // manager's map stay whole.
    std::vector<CHARACTER_SKIN_RATE> skins = group->second;
    std::vector<stTreasurePvpNickName> names = m_stTreasurePvpNickNameVec;
    const int wanted = m_diaAttendanceSet.extraValue[2];
    int built = 0;
    // Stops at the smallest of the three limits: 20 wanted, 50 names and 12 skins give 12 friends.
    // Because each pass also shortens both lists, the loop can end earlier: built then meets the
    // shrinking size, so 12 skins run out of room after 6.
    while (built < wanted && built < static_cast<int>(names.size()) && built < static_cast<int>(skins.size())) {
        // The upper argument is taken from the current size, as both lists lose an entry per pass.
        const int s = GetRandomValue(0, static_cast<int>(skins.size()) - 1);
        const int n = GetRandomValue(0, static_cast<int>(names.size()) - 1);
        m_dummyFriends.push_back({fixedText(names[n].nickName, sizeof(names[n].nickName)), skins[s].characterType});
        // Erase after the push, which still reads both entries. Uniqueness is per row: a name
        // written twice in the table can be drawn twice.
        skins.erase(skins.begin() + s);
        names.erase(names.begin() + n);
        ++built;
    }
    return !m_dummyFriends.empty();
}

// ---- play times and regions ----
int cDataFileManager::getFamilyAllPlayTime() const { return m_stFamilyPlayTimeVec.empty() ? -1 : m_stFamilyPlayTimeVec.front().value; }

// Despite its name this returns the row's value, not its position. The match is exact and
// case-sensitive, and -1 means no such name.
int cDataFileManager::getFamilyPlayTimeIndex(const std::string& name) const {
    for (const stFamilyPlayTime& t : m_stFamilyPlayTimeVec)
        if (fixedText(t.name, sizeof(t.name)) == name) return t.value;
    return -1;
}

// The first row stands for the whole selection and the rows after it for its parts. A mask equal
// to the first row's value gives that single text; any other mask gives the matching parts joined
// by commas, or an empty string.
std::string cDataFileManager::getFamilyPlayTimeText(int mask) const {
    if (m_stFamilyPlayTimeVec.empty()) return std::string();
    const stFamilyPlayTime& all = m_stFamilyPlayTimeVec.front();
    if (mask == all.value) return familyText(fixedText(all.textKey, sizeof(all.textKey)).c_str());
    std::string out;
    for (size_t i = 1; i < m_stFamilyPlayTimeVec.size(); ++i) {
        const stFamilyPlayTime& t = m_stFamilyPlayTimeVec[i];
        // All bits of the row must be present in the mask. With rows of 1, 2 and 4, mask 5 lists
        // the first and third; a row of 3 would need both low bits and is skipped for mask 1.
        if ((mask & t.value) != t.value) continue;
        if (!out.empty()) out += ", ";
        out += familyText(fixedText(t.textKey, sizeof(t.textKey)).c_str());
    }
    return out;
}

int cDataFileManager::getFamilyPlayRegionIndex(const std::string& name) const {
    for (const stFamilyPlayRegion& r : m_stFamilyPlayRegionVec)
        if (fixedText(r.name, sizeof(r.name)) == name) return r.id;
    return -1;
}

// An unknown id gives 0, which a caller cannot tell from a row whose type is 0.
// getFamilyPlayRegionIndex uses -1 for its miss instead.
int cDataFileManager::getFamilyPlayRegionType(int id) const {
    for (const stFamilyPlayRegion& r : m_stFamilyPlayRegionVec)
        if (r.id == id) return r.type;
    return 0;
}

std::string cDataFileManager::getFamilyPlayRegionText(int id) const {
    for (const stFamilyPlayRegion& r : m_stFamilyPlayRegionVec)
        if (r.id == id) return familyText(fixedText(r.textKey, sizeof(r.textKey)).c_str());
    return std::string();
}

// ---- emblems, colours, notices ----
const stFamilyEmblem* cDataFileManager::getFamilyEmblem(int type, int id) const {
    auto it = m_familyEmblems.find(std::make_pair(type, id));
    return it == m_familyEmblems.end() ? nullptr : &it->second;
}

// Replaces the contents of out with pointers into the emblem map, so they must not outlive its
// entries. Emblems with equal displayOrder come in no guaranteed order, since std::sort is not
// stable.
void cDataFileManager::getFamilyEmblemList(int type, std::vector<const stFamilyEmblem*>& out) const {
    out.clear();
    // INT32_MIN is the smallest possible id, so lower_bound lands on the first emblem of the type,
    // and the walk ends where the type changes.
    for (auto it = m_familyEmblems.lower_bound(std::make_pair(type, INT32_MIN)); it != m_familyEmblems.end() && it->first.first == type; ++it)
        out.push_back(&it->second);
    std::sort(out.begin(), out.end(), [](const stFamilyEmblem* a, const stFamilyEmblem* b) { return a->displayOrder < b->displayOrder; });
}

const stFamilyEmblemColor* cDataFileManager::getFamilyEmblemColor(int id) const {
    auto it = m_familyEmblemColors.find(id);
    return it == m_familyEmblemColors.end() ? nullptr : &it->second;
}

// Lists the whole colour table under the same terms as getFamilyEmblemList: out is cleared first
// and the pointers belong to the map.
void cDataFileManager::getFamilyEmblemColorList(std::vector<const stFamilyEmblemColor*>& out) const {
    out.clear();
    for (const auto& kv : m_familyEmblemColors) out.push_back(&kv.second);
    std::sort(out.begin(), out.end(),
              [](const stFamilyEmblemColor* a, const stFamilyEmblemColor* b) { return a->displayOrder < b->displayOrder; });
}

namespace {
std::function<uint32_t()>& emblemSource() {
    // A function-local static is built on first use, so the setter works even during static
    // initialisation. The one instance is shared by all managers.
    static std::function<uint32_t()> source;
    return source;
}
}  // namespace

// Passing an empty function returns the draw to std::random_device.
void setFamilyEmblemRandomSource(std::function<uint32_t()> source) { emblemSource() = std::move(source); }

// Uniform over the table by rejection sampling, so no entry is favoured by the modulo.
const stEMBLEM_INFO* cDataFileManager::getFamilyEmblemRandomInfo() {
    // An empty table gets one default emblem with each part set to 1. It stays in the table, so
    // later calls draw from that single row.
    if (m_familyEmblemRandom.empty()) {
        stEMBLEM_INFO def{};
        for (int16_t& part : def.part) part = 1;
        m_familyEmblemRandom.push_back(def);
        return &m_familyEmblemRandom.back();
    }
    const uint64_t count = m_familyEmblemRandom.size();
    // For 10 entries the bucket is 429496729, so values from 4294967290 up are redrawn. A
    // replacement source must sooner or later return a value below that limit, or the loop does
    // not end.
    const uint64_t bucket = 4294967295ULL / count;
    std::random_device device;
    const std::function<uint32_t()>& source = emblemSource();
    uint64_t v;
    do {
        v = source ? source() : static_cast<uint32_t>(device());
    } while (v >= count * bucket);
    // Dividing by the bucket gives the index: 1000000000 / 429496729 is 2. Since v is below count
    // * bucket, the index stays under count.
    return &m_familyEmblemRandom[static_cast<size_t>(v / bucket)];
}

const stFamilyNotice* cDataFileManager::getFamilyNotice(int kind, int id) const {
    auto it = m_familyNotices.find(std::make_pair(kind, id));
    return it == m_familyNotices.end() ? nullptr : &it->second;
}

// ---- member orders ----
bool cDataFileManager::sortRegistration(const cFamilyMemberInfo* a, const cFamilyMemberInfo* b) {
    // Earliest join first. The comparison must stay strict, as std::sort requires; members with
    // equal times count as equivalent.
    const int64_t ta = a->getFamilyMemberInfo().JoinResultDT, tb = b->getFamilyMemberInfo().JoinResultDT;
    return ta < tb;
}

// Highest RP first, hence the reversed comparison.
bool cDataFileManager::sortRankingPoint(const cFamilyMemberInfo* a, const cFamilyMemberInfo* b) {
    const int64_t pa = a->getFamilyMemberInfo().RP, pb = b->getFamilyMemberInfo().RP;
    return pa > pb;
}

bool cDataFileManager::sortPopularPoint(const cFamilyMemberInfo* a, const cFamilyMemberInfo* b) { return a->getPopularPoint() > b->getPopularPoint(); }
