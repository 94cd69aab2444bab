#pragma once
// What the ranking reward popups and tier rows share: texts by key, the reward lines (currency,
// item, lucky-item store entry) spread over the one-, two- and three-line label layouts, the
// reward icon, and the percentile shown for a rank among a total.
#include <cstdint>
#include <string>
#include <vector>
#include "ui/Text/UiText.h"
#include "ui/LayoutControls.h"

class CCZqUILayer;
class CCZqLayer;

namespace rankreward {

using uitext::text;
// The text of key formatted with one int (or one text); empty when the text does not take it.
std::string textWithInt(const char* key, int value);
std::string textWithText(const char* key, const std::string& value);
using uilayout::setLabel;
using uilayout::show;

// The names of a reward, each kept when not empty, in the order currency, item, store entry.
std::vector<std::string> RewardNames(int currencyType, int64_t currencyValue, int itemId, int storeId);
// Puts the names into the single label (one name) or into multiPrefix + "%d_%d" (two or three);
// every label of the other layouts is hidden.
void ShowRewardLines(CCZqUILayer* layer, const char* single, const char* multiPrefix,
                     const std::vector<std::string>& names);
// The reward icon into layer; fallbackRow is the IconInfo kind 4 row used when a single
// currency brings no icon of its own.
void AddRewardIcon(CCZqLayer* layer, size_t nameCount, int currencyType, int64_t currencyValue, int fallbackRow);

// int(rank / total × 100) kept within 1 to 100 (a total below 1 counts as 1).
int Percentile(int rank, int total);

}  // namespace rankreward
