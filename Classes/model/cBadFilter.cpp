/*
 * Checks and masks chat text against a word list held in memory as case-folded strings sorted by
 * byte length. load fills the list, and the queries fold the incoming text the same way, so a
 * plain substring search ignores ASCII case. The yes-or-no check and getBadstring stop at the
 * first hit, while the masking overload repeats findLongest until nothing is left to replace. With
 * no words loaded, the searches find nothing.
 */
#include "cBadFilter.h"

#include <algorithm>
#include <cstring>

#include "engine/Log.h"
#include "engine/Utf8Cut.h"
#include "zqrender/ZqFileUtils.h"
#include "zqrender/ZqStringUtil.h"

namespace {
constexpr int kMaxMasksPerWord = 1024;
}

void cBadFilter::init() {
    // A failed load leaves the list empty, so the next init tries again.
    if (m_words.empty()) load("Data/Badfilter.dat", LETTERCASE_UPPER);
}

bool cBadFilter::load(const char* path, enLetterCase mode) {
    m_letterCase = mode;
    m_words.clear();
    unsigned long size = 0;
    unsigned char* data = path ? ZqFileUtils::GetFileData(path, "rb", &size) : nullptr;
    if (!data) return false;
    size_t pos = 0;
    // pos stays at or below size, so the unsigned subtraction cannot wrap; a record needs four
    // bytes for its length before memcpy reads it.
    while (size >= 5 && size - pos >= 4) {
        int32_t length;
        std::memcpy(&length, data + pos, 4);
        pos += 4;
        if (length < 0 || static_cast<uint64_t>(length) > size - pos) {
            engine::logError("cBadFilter: %s has a word length %d with %lu bytes left; the list ends there", path,
                             length, static_cast<unsigned long>(size - pos));
            break;
        }
        // The key is the byte length, not the character count; a zero length adds no word, and
        // reading goes on with the next record.
        if (length > 0) m_words.emplace(length, fold(std::string(reinterpret_cast<char*>(data + pos), length)));
        pos += static_cast<size_t>(length);
    }
    delete[] data;
    return true;
}

std::string cBadFilter::fold(const std::string& s) const {
    std::string out = s;
    for (char& c : out) {
        if (m_letterCase == LETTERCASE_UPPER) {
            if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        } else if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return out;
}

void cBadFilter::replaceLetterCase(ZqString& text) const { text = fold(text.str()); }

int cBadFilter::CheckBadChat(const ZqString& text, bool noSpace) const {
    if (noSpace && text.str().find(' ') != std::string::npos) return 1;
    const std::string folded = fold(text.str());
    for (const auto& w : m_words)
        if (!w.second.empty() && folded.find(w.second) != std::string::npos) return 2;
    return 0;
}

ZqString cBadFilter::getBadstring(const ZqString& text) const {
    const std::string folded = fold(text.str());
    for (const auto& w : m_words)
        if (!w.second.empty() && folded.find(w.second) != std::string::npos) return ZqString(w.second);
    return ZqString();
}

bool cBadFilter::findLongest(const std::string& folded, const std::string& masked, size_t& pos,
                             const std::string*& word) const {
    // Walking backwards gives the longest words first, so with AB and ABC listed, ABC is masked
    // whole instead of leaving a C.
    for (auto it = m_words.rbegin(); it != m_words.rend(); ++it) {
        const std::string& w = it->second;
        if (w.empty()) continue;
        for (size_t p = folded.find(w); p != std::string::npos; p = folded.find(w, p + 1)) {
            if (std::find(masked.begin() + p, masked.begin() + p + w.size(), 1) != masked.begin() + p + w.size())
                continue;  // would match inside a mask put in earlier
            pos = p;
            word = &w;
            return true;
        }
    }
    return false;
}

int cBadFilter::CheckBadChat(const ZqString& text, char* out, int capacity, const char* mask) const {
    if (!out || capacity < 1) return 0;
    const std::string maskText = mask ? mask : "";
    std::string current = text.str();
    std::string masked(current.size(), 0);  // 1 for bytes of an inserted mask
    bool changed = false;
    size_t pos = 0;
    const std::string* word = nullptr;
    // Positions found in the folded copy fit current, since fold changes bytes in place and keeps
    // the length.
    while (findLongest(fold(current), masked, pos, word)) {
        const int chars = std::min(zqUTF8CharNum(word->c_str()), kMaxMasksPerWord);
        std::string masks;
        for (int i = 0; i < chars; ++i) masks += maskText;
        current.replace(pos, word->size(), masks);
        // masked must change in step with current: with the mask #, AB in xABy gives x##y and the
        // flags 0, 1, 1, 0.
        masked.replace(pos, word->size(), masks.size(), 1);
        changed = true;
    }
    if (changed) {
        // A masked text longer than the field keeps whole characters only.
        const size_t n = engine::utf8CutLength(current.data(), current.size(), static_cast<size_t>(capacity - 1));
        std::memcpy(out, current.data(), n);
        out[n] = '\0';
    }
    return 0;
}
