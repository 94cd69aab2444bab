#pragma once
// The texts of a lucky item's dictionary row: its name (from the name key) and its information
// text (from the second key); empty without a row.
#include <string>
#include "ui/Text/UiText.h"

namespace luckyitemtext {
bool HasDictionary(int skillId);
std::string Name(int skillId);
std::string Info(int skillId);
// The text table's text of a key.
}  // namespace luckyitemtext
