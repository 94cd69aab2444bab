// The buff manager's outside bytes: the seen-buff file "buffsystem.ini" and the bodies of the
// buff list (8205) and buff update (8206) messages.
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "cBuffSystemManager.h"
#include "engine/Log.h"
#include "zqrender/ZqFileUtils.h"

namespace {
// Written by SaveBuffInfo() and read back by LoadBuffInfo(), so a change to the layout has to be
// made on both sides.
constexpr const char* kBuffFile = "buffsystem.ini";
// One id and one start time per seen buff: a real file is a few hundred bytes.
constexpr long kBuffFileCap = 64 * 1024;

// The elements of a list, each ending at a '.'; text after the last '.' is not an element.
std::vector<std::string> dotted(const std::string& list) {
    // An empty stretch between two dots is kept as an empty element, which decimal() later
    // refuses. "12.7." gives "12" and "7", while "12.7" gives just "12".
    std::vector<std::string> out;
    size_t start = 0;
    for (size_t dot = list.find('.'); dot != std::string::npos; dot = list.find('.', start)) {
        out.push_back(list.substr(start, dot - start));
        start = dot + 1;
    }
    return out;
}

// A whole decimal number within the bounds; false for anything else (empty, junk, overflow).
bool decimal(const std::string& s, long long low, long long high, long long* out) {
    // Twenty characters are enough for the longest 64-bit value, the minimum with its minus sign.
    if (s.empty() || s.size() > 20) return false;
    char* end = nullptr;
    errno = 0;
    const long long v = std::strtoll(s.c_str(), &end, 10);
    // strtoll stops at the first character it cannot use, so an end short of the full length means
    // trailing junk, as in "12x". Overflow needs errno, because the clamped value could still lie
    // within the bounds.
    if (errno == ERANGE || end != s.c_str() + s.size() || v < low || v > high) return false;
    *out = v;
    return true;
}

template <class T>
T readAt(const char* body, size_t offset) {
    // Copied out because the offset need not be aligned for T. There is no bounds check here: the
    // caller must have compared the length first.
    T v;
    std::memcpy(&v, body + offset, sizeof v);
    return v;
}
}  // namespace

std::string cBuffSystemManager::buffFilePath() { return ZqFileUtils::GetAppSupportPath() + kBuffFile; }

void cBuffSystemManager::LoadBuffInfo() {
    const std::string path = buffFilePath();
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return;
    std::string content;
    char chunk[4096];
    size_t got = 0;
    while ((got = std::fread(chunk, 1, sizeof chunk, f)) > 0) {
        content.append(chunk, got);
        // The size is tested after each chunk, so at most one chunk beyond the cap is held before
        // the file is given up.
        if (content.size() > static_cast<size_t>(kBuffFileCap)) {
            std::fclose(f);
            engine::log("buffs: %s is larger than %ld bytes, left unread", kBuffFile, kBuffFileCap);
            return;
        }
    }
    std::fclose(f);
    // parseSeenText() clears the list first, so an empty file has to turn back here to leave the
    // list as it was.
    if (content.empty()) return;
    parseSeenText(content);
}

// The text is the ids, a comma, then the start times in the same order: "12.7.,1000.2000." gives
// buff 12 with start 1000 and buff 7 with start 2000. A second comma ends the times and what
// follows it is ignored. Malformed text leaves the list empty, since it is cleared first.
void cBuffSystemManager::parseSeenText(const std::string& content) {
    m_seenBuffList.clear();
    const size_t comma = content.find(',');
    if (comma == std::string::npos) return;
    const size_t next = content.find(',', comma + 1);
    const std::vector<std::string> ids = dotted(content.substr(0, comma));
    const std::vector<std::string> starts =
        dotted(content.substr(comma + 1, next == std::string::npos ? std::string::npos : next - comma - 1));
    if (ids.size() != starts.size()) return;
    std::vector<BUFF_SYSTEM_INFO> seen;
    for (size_t i = 0; i < ids.size(); ++i) {
        long long id = 0, start = 0;
        if (!decimal(ids[i], INT32_MIN, INT32_MAX, &id) || !decimal(starts[i], INT64_MIN, INT64_MAX, &start)) {
            engine::log("buffs: %s entry %zu is not a number pair; the seen list stays empty", kBuffFile, i);
            return;
        }
        BUFF_SYSTEM_INFO b;
        b.BuffCD = static_cast<int32_t>(id);
        b.StartDate = start;
        seen.push_back(b);
    }
    m_seenBuffList = std::move(seen);
}

void cBuffSystemManager::SaveBuffInfo() const {
    std::string text;
    if (!m_seenBuffList.empty()) {
        // Both loops run over the same list, so the n-th id and the n-th time belong together. The
        // dot after the last element is needed because dotted() drops an unterminated one.
        for (const BUFF_SYSTEM_INFO& b : m_seenBuffList) text += std::to_string(b.BuffCD) + ".";
        text += ",";
        for (const BUFF_SYSTEM_INFO& b : m_seenBuffList) text += std::to_string(b.StartDate) + ".";
    }
    FILE* f = std::fopen(buffFilePath().c_str(), "wb");
    if (!f) return;  // an unwritable folder loses the seen marks, nothing else
    if (!text.empty()) std::fwrite(text.data(), 1, text.size(), f);
    std::fclose(f);
}

// | offset | type              | field                                  |
// | 0      | u32               | count of owned records                 |
// | 4      | u32               | count2 of applied ids                  |
// | 8      | MY_BUFF_INFO[...] | count records of 44 bytes              |
// | ...    | int32[...]        | count2 applied buff ids                |
bool cBuffSystemManager::ReceiveBuffList(const char* body, int length) {
    if (!body || length < 8) {
        engine::log("buffs: list message of %d bytes has no counts; ignored", length);
        return false;
    }
    // Widened to 64 bits so that the size sum cannot wrap, however large the counts are. Counts of
    // 2 and 3 need 8 + 2 * 44 + 3 * 4 = 108 bytes; a longer body is accepted and its tail left
    // unread.
    const uint64_t count = readAt<uint32_t>(body, 0);
    const uint64_t applied = readAt<uint32_t>(body, 4);
    const uint64_t need = 8 + count * sizeof(MY_BUFF_INFO) + applied * sizeof(int32_t);
    if (need > static_cast<uint64_t>(length)) {
        engine::log("buffs: list message holds %d bytes, its counts %llu and %llu need %llu; ignored", length,
                    static_cast<unsigned long long>(count), static_cast<unsigned long long>(applied),
                    static_cast<unsigned long long>(need));
        return false;
    }
    const size_t idsAt = 8 + count * sizeof(MY_BUFF_INFO);
    std::vector<int32_t> appliedIds;
    for (uint64_t i = 0; i < applied; ++i) appliedIds.push_back(readAt<int32_t>(body, idsAt + i * sizeof(int32_t)));
    // The old list is dropped after the size check, so a refused message leaves it whole.
    m_ownedBuffList.clear();
    for (uint64_t i = 0; i < count; ++i) {
        const MY_BUFF_INFO r = readAt<MY_BUFF_INFO>(body, 8 + i * sizeof(MY_BUFF_INFO));
        BUFF_SYSTEM_INFO b;
        b.BuffCD = r.BuffCD;
        b.RemainCount = r.RemainCount;
        b.StartDate = r.StartDate;
        b.ExpireDate = r.ExpireDate;
        b.LastRewardDate = r.LastRewardDate;
        b.FurniturePassive = r.FurniturePassive;
        bool on = false;
        for (int32_t id : appliedIds) on = on || id == b.BuffCD;
        b.BuffState = on ? BUFF_STATE_ACTIVE : BUFF_STATE_LOCKED;
        AddBuffSystemInfo(&b);
    }
    CheckBuffState();
    updateUIEffect();
    return true;
}

// | offset | type                  | field                     |
// | 0      | u32                   | count                     |
// | 4      | BUFF_UPDATE_INFO[...] | count updates of 48 bytes |
bool cBuffSystemManager::ReceiveBuffUpdate(const char* body, int length, bool* extended) {
    // Reset before the checks, so a refused message cannot leave an earlier true behind.
    if (extended) *extended = false;
    if (!body || length < 4) {
        engine::log("buffs: update message of %d bytes has no count; ignored", length);
        return false;
    }
    const uint64_t count = readAt<uint32_t>(body, 0);
    const uint64_t need = 4 + count * sizeof(BUFF_UPDATE_INFO);
    if (need > static_cast<uint64_t>(length)) {
        engine::log("buffs: update message holds %d bytes, its count %llu needs %llu; ignored", length,
                    static_cast<unsigned long long>(count), static_cast<unsigned long long>(need));
        return false;
    }
    for (uint64_t i = 0; i < count; ++i) {
        const BUFF_UPDATE_INFO u = readAt<BUFF_UPDATE_INFO>(body, 4 + i * sizeof(BUFF_UPDATE_INFO));
        // Tested before the ownership look-up, so an update of a buff that is not owned still sets
        // the flag.
        if (u.UpdateReson == 4 && extended) *extended = true;
        BUFF_SYSTEM_INFO* owned = GetBuffSystemInfo(u.BuffInfo.BuffCD);
        if (!owned) continue;
        owned->RemainCount = u.BuffInfo.RemainCount;
        owned->StartDate = u.BuffInfo.StartDate;
        owned->ExpireDate = u.BuffInfo.ExpireDate;
        owned->LastRewardDate = u.BuffInfo.LastRewardDate;
    }
    // The loop changes end times but leaves BuffState alone, so the states are recomputed once
    // after it.
    CheckBuffState();
    return true;
}
