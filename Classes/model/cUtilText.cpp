/*
 * Converts between the client's codes and text: result codes, scene numbers and player colours
 * become strings, numeric strings become integers, and JSON trees are printed. A result code is
 * first mapped to a string table key through a table of ranges, and the text is then fetched by
 * that key. The two integer parsers share one strict digit reader and differ only in the limit
 * they pass and in how they apply the sign. Nothing here keeps state between calls; the text
 * functions read the shared string table.
 */
#include <cjson/cJSON.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "ui/CCZqSprite.h"
#include "ui/Text/StringUtil.h"
#include "ui/Text/cStringTable.h"
#include "cUtil.h"

namespace {

// Result codes with a text of their own: codes lo..hi map onto consecutive keys from
// prefix + first, or all onto that one key when same is set.
struct ResultCodeKeys {
    // Both ends belong to the range, and a single code has lo equal to hi.
    int lo, hi;
    const char* prefix;
    int first;
    // With same set, each code in the range shares one key: 1020 and 1021 both give "s5677".
    bool same;
};

// Codes that no range covers, such as 5, fall through to the "rc" key in GetResultCodeKey. The
// first matching row wins, so a new range must not overlap an earlier one.
const ResultCodeKeys kResultCodeKeys[] = {
    {0, 4, "s", 1770, false},       {6, 9, "s", 1775, false},       {13, 13, "s", 1779, false},
    {15, 15, "s", 2147, false},     {16, 16, "s", 2146, false},     {17, 18, "s", 1780, false},
    {20, 30, "s", 1782, false},     {32, 34, "s", 1793, false},     {36, 36, "s", 1796, false},
    {39, 40, "s", 1797, false},     {41, 41, "s", 1980, false},     {42, 42, "s", 2014, false},
    {43, 43, "s", 2161, false},     {45, 50, "s", 1799, false},     {54, 58, "s", 1805, false},
    {69, 70, "s", 1810, false},     {71, 73, "s", 1924, false},     {74, 74, "s", 1812, false},
    {75, 76, "s", 4624, false},     {77, 83, "s", 1813, false},     {84, 86, "s", 1921, false},
    {89, 89, "s", 1820, false},     {90, 90, "s", 3321, false},     {91, 98, "s", 1821, false},
    {99, 99, "s", 1920, false},     {102, 103, "s", 2682, false},   {110, 110, "s", 3351, false},
    {1000, 1000, "gs", 1023, false}, {1001, 1001, "gs", 1026, false}, {1010, 1014, "s", 3691, false},
    {1017, 1017, "s", 4216, false}, {1018, 1018, "s", 5107, false}, {1019, 1019, "s", 5106, false},
    {1020, 1021, "s", 5677, true},  {1023, 1023, "s", 4751, false}, {1029, 1029, "s", 4201, false},
    {1031, 1032, "s", 7581, true},  {1033, 1033, "s", 7582, false}, {1034, 1034, "s", 7981, false},
    {1035, 1047, "s", 7584, false}, {1048, 1054, "s", 7956, false}, {1055, 1055, "s", 7922, false},
    {1056, 1065, "s", 7971, false}, {1066, 1073, "s", 7329, false}, {1074, 1075, "s", 7350, false},
    {1076, 1077, "s", 7579, false}, {1079, 1083, "gs", 3020, false}, {1087, 1090, "s", 9753, false},
    {1091, 1093, "s", 5419, false}, {1094, 1095, "s", 10561, true}, {1096, 1098, "s", 10562, false},
    {1099, 1099, "s", 10564, false}, {1100, 1100, "s", 10565, false}, {1101, 1101, "s", 10566, false},
    {1102, 1102, "tr", 2667, false}, {1103, 1103, "s", 11489, false}, {1109, 1109, "s", 11745, false},
    {1110, 1110, "s", 11746, false}, {1111, 1111, "s", 11744, false}, {1112, 1112, "s", 11747, false},
    {1113, 1113, "s", 11748, false}, {1116, 1116, "s", 10472, false}, {1119, 1119, "s", 11443, false},
    {1142, 1142, "gs", 3235, false},
};

// Digits after an optional "-", accumulated in 64 bits and refused past limit (the magnitude
// the target type can hold for that sign).
bool parseStrict(const std::string& text, uint64_t positiveLimit, uint64_t& magnitude, bool& negative) {
    // Accepts only an optional minus followed by digits: an empty text, a lone "-", a plus sign,
    // spaces or trailing characters are refused. "-0" is accepted as 0.
    if (text.empty()) return false;
    size_t i = 0;
    negative = text[0] == '-';
    if (negative) ++i;
    if (i >= text.size()) return false;
    // The negative side reaches one further: 2147483647 is the limit for positive 32-bit values,
    // but 2147483648 is allowed after a minus.
    const uint64_t limit = negative ? positiveLimit + 1 : positiveLimit;
    uint64_t v = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c < '0' || c > '9') return false;
        const uint64_t d = static_cast<uint64_t>(c - '0');
        // Tests v * 10 + d against the limit without computing it, so v cannot overflow. With
        // limit 2147483647 and v 214748364, a 7 passes because (limit - 7) / 10 is 214748364,
        // while an 8 is refused because the quotient drops to 214748363.
        if (v > (limit - d) / 10) return false;
        v = v * 10 + d;
    }
    magnitude = v;
    return true;
}

}  // namespace

std::string cUtil::GetResultCodeKey(int code) {
    for (const ResultCodeKeys& k : kResultCodeKeys) {
        if (code < k.lo || code > k.hi) continue;
        // The offset within the range moves the key number: code 8 lies in 6..9, which starts at
        // 1775, so it gives "s1777".
        return k.prefix + std::to_string(k.same ? k.first : k.first + (code - k.lo));
    }
    return "rc" + std::to_string(code);
}

// An unlisted code is looked up as well, under its "rc" key.
ZqString cUtil::GetStringForResultCode(int code) {
    return cStringTable::sharedClass()->getText(GetResultCodeKey(code).c_str());
}

std::string cUtil::ReplaceCurMaxString(const char* key, int cur, int max) {
    // Works on a copy, so the marks in the string table's own text stay in place for the next
    // call.
    std::string text = cStringTable::sharedClass()->getText(key).str();
    STRINGUTIL::replace(text, "##CUR##", cur);
    STRINGUTIL::replace(text, "##MAX##", max);
    return text;
}

std::string cUtil::ReplaceHistoryString(const char* key, int win, int lose, int total) {
    std::string text = cStringTable::sharedClass()->getText(key).str();
    STRINGUTIL::replace(text, "##WIN##", win);
    STRINGUTIL::replace(text, "##LOSE##", lose);
    STRINGUTIL::replace(text, "##TOTAL##", total);
    return text;
}

bool cUtil::StringToInt(const std::string& text, int32_t& out) {
    uint64_t mag = 0;
    bool negative = false;
    // On failure out keeps its old value, so callers must check the result before using it.
    if (!parseStrict(text, 2147483647ULL, mag, negative)) return false;
    // The sign is applied in 64 bits because the magnitude 2147483648 does not fit a positive
    // int32_t.
    out = negative ? static_cast<int32_t>(-static_cast<int64_t>(mag)) : static_cast<int32_t>(mag);
    return true;
}

bool cUtil::StringToInt64(const std::string& text, int64_t& out) {
    uint64_t mag = 0;
    bool negative = false;
    if (!parseStrict(text, 9223372036854775807ULL, mag, negative)) return false;
    // Negating unsigned lets the magnitude 9223372036854775808 become the most negative value,
    // which a signed negation could not reach without overflow.
    out = negative ? static_cast<int64_t>(0 - mag) : static_cast<int64_t>(mag);
    return true;
}

// Appends to out without clearing it. Each character of delimiters separates on its own, and runs
// of them give no empty tokens: "a,,b," split at "," gives "a" and "b". A text made only of
// delimiters adds nothing.
void cUtil::tokenize(const std::string& text, std::vector<std::string>& out, const std::string& delimiters) {
    size_t start = text.find_first_not_of(delimiters);
    while (start != std::string::npos) {
        const size_t end = text.find_first_of(delimiters, start);
        out.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) break;
        start = text.find_first_not_of(delimiters, end);
    }
}

bool cUtil::convertJSONtoString(std::string* out, cJSON* json, bool formatted) {
    if (!out) return false;
    // Cleared before json is checked, so a null tree leaves an empty string and not an old result.
    out->clear();
    if (!json) return false;
    char* printed = formatted ? cJSON_Print(json) : cJSON_PrintUnformatted(json);
    if (printed) {
        *out = printed;
        // The printed buffer was allocated by cJSON and has to go back through its own free
        // function, after the text has been copied out.
        cJSON_free(printed);
    }
    return true;
}

// The names are string literals, so callers may keep the pointer and must not free it. The numbers
// have gaps: 18, 19, 23 and 33 get the unknown name, like any number outside the list.
const char* cUtil::getSceneStringName(int scene) {
    switch (scene) {
    case 0: return "SCENE_NONE";
    case 1: return "SCENE_INTRO";
    case 2: return "SCENE_PATCH";
    case 3: return "SCENE_LOGIN";
    case 4: return "SCENE_LOBBY";
    case 5: return "SCENE_CHARCREATE";
    case 6: return "SCENE_CLASS_SELECT";
    case 7: return "SCENE_TREASURE_SELECT";
    case 8: return "SCENE_MATCH";
    case 9: return "SCENE_ROOM";
    case 10: return "SCENE_INGAMELOADING";
    case 11: return "SCENE_INGAME";
    case 12: return "SCENE_INVENTORY";
    case 13: return "SCENE_INVENTORYDICE";
    case 14: return "SCENE_AIMATCH";
    case 15: return "SCENE_LUCKYITEM";
    case 16: return "SCENE_BOOKMARK_FRIEND";
    case 17: return "SCENE_EASYMODE";
    case 20: return "SCENE_CUBE";
    case 21: return "SCENE_CHAMPION_LEAGUE";
    case 22: return "SCENE_COLLECTION";
    case 24: return "SCENE_TREASURESCRAMBLE_LOBBY";
    case 25: return "SCENE_TREASUREPVPATTACK";
    case 26: return "SCENE_TREASUREPVPDEFEND";
    case 27: return "SCENE_TREASURE_INGAME";
    case 28: return "SCENE_GUIDE";
    case 29: return "SCENE_WORLD_TOUR";
    case 30: return "SCENE_FAMILY_ENTER";
    case 31: return "SCENE_FAMILY_HOME";
    case 32: return "SCENE_DECK";
    case 34: return "RESTORE_TAG_END";
    case 35: return "SCENE_RECONNECT";
    default: return "[[UNKNOWN_SCENE]]";
    }
}

ZqString cUtil::getPlayerColorStr(int colour) {
    switch (colour) {
    case 1: return ZqString("Blue");
    case 2: return ZqString("Yellow");
    case 3: return ZqString("Green");
    case 4: return ZqString("Pink");
    case 5: return ZqString("Skyblue");
    // 0 and any number outside 1..5 count as red, so the result is never empty.
    default: return ZqString("Red");
    }
}

// Looks the track up by name first and falls back to the index when no name is given or the name
// finds nothing. Null comes back for a null sprite and when the index lookup finds nothing either.
XOVERRIDETRACKINFO* cUtil::getPlayerColorTrack(CCZqSprite* sprite, const char* trackName, int trackIndex) {
    if (!sprite) return nullptr;
    XOVERRIDETRACKINFO* info = trackName ? sprite->aniGetOverrideTrackInfo(trackName) : nullptr;
    return info ? info : sprite->aniGetOverrideTrackInfo(trackIndex);
}
