/*
 * Looks keys up in the shared string table and returns a std::string copy; a null tag makes
 * replaced return the text unchanged.
 */
#include "UiText.h"

#include "StringUtil.h"
#include "cStringTable.h"

namespace uitext {

std::string text(const char* key) { return cStringTable::sharedClass()->getText(key).str(); }
std::string text(const std::string& key) { return text(key.c_str()); }

std::string replaced(const char* key, const char* tag, const std::string& value) {
    std::string line = text(key);
    if (tag) ReplaceAll(line, tag, value);
    return line;
}

}  // namespace uitext
