/*
 * Turns the tag at the front of a track name into a control type number. Both getControlType forms
 * test for "<" and leave the rest to tokenType, which cuts out the token and looks it up in one
 * shared dictionary.
 */
#include "RenderBridge/CCZqUIControl.h"

#include <cctype>
#include <map>
#include <string>

namespace {
// Compares lowercased characters, then lengths, so "BTN" and "btn" are the same key. The cast to
// unsigned char is needed because tolower is undefined for most negative values.
struct CaseLess {
    bool operator()(const std::string& a, const std::string& b) const {
        std::size_t n = a.size() < b.size() ? a.size() : b.size();
        for (std::size_t i = 0; i < n; ++i) {
            int x = std::tolower(static_cast<unsigned char>(a[i])), y = std::tolower(static_cast<unsigned char>(b[i]));
            if (x != y) return x < y;
        }
        return a.size() < b.size();
    }
};

using CTypeDictionary = std::map<std::string, int, CaseLess>;

const CTypeDictionary& typeDictionary() {
    static const CTypeDictionary dictionary = {
        {"btn", CCZqUIControl::kTypeButton},       {"scene", CCZqUIControl::kTypeScene},
        {"loopscene", CCZqUIControl::kTypeLoopScene}, {"text", CCZqUIControl::kTypeText},
        {"scroll", CCZqUIControl::kTypeScroll},    {"webview", CCZqUIControl::kTypeWebView},
        {"custom", CCZqUIControl::kTypeCustom},    {"bound", CCZqUIControl::kTypeBound},
        {"meta", CCZqUIControl::kTypeMeta},        {"layer", CCZqUIControl::kTypeLayer},
        {"handler", CCZqUIControl::kTypeHandler},  {"clip", CCZqUIControl::kTypeClip},
        {"spine", CCZqUIControl::kTypeSpine},
    };
    return dictionary;
}

// The caller must have checked that name[0] is '<', since reading starts one past it. "<_btn>ok"
// skips the underscore, stops at '>' and finds "btn", giving 1; "<btn" has no '>' and gives
// kTypeNone.
int tokenType(const char* name) {
    const char* start = name + 1;
    if (CCZqUIControl::isTagIndent(*start)) ++start;
    const char* end = start;
    while (*end && *end != '>') ++end;
    if (*end != '>') return CCZqUIControl::kTypeNone;
    auto it = typeDictionary().find(std::string(start, end));
    return it == typeDictionary().end() ? CCZqUIControl::kTypeNone : it->second;
}
}  // namespace

int CCZqUIControl::getControlType(const char* name) {
    if (!name || !isTagStart(name[0])) return kTypeNone;
    return tokenType(name);
}

bool CCZqUIControl::getControlType(const char* name, int* type, bool* isChild) {
    if (!name) return false;
    int t = kTypeNone;
    bool child = false;
    if (isTagStart(name[0])) {
        t = tokenType(name);
        // Read apart from the lookup, so a nested tag with an unknown token gives type 0 and child
        // true.
        child = isTagIndent(name[1]);
    }
    if (type) *type = t;
    if (isChild) *isChild = child;
    return true;
}
