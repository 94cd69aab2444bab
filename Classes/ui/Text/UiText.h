#pragma once
// The string table's text of a key as every screen shows it: the key itself when the table
// lacks it, empty for a null key. With a tag, every occurrence of the tag in the text (a
// "##NAME##" mark, say) becomes the value.
#include <string>

namespace uitext {

std::string text(const char* key);
std::string text(const std::string& key);
std::string replaced(const char* key, const char* tag, const std::string& value);

}  // namespace uitext
