/*
 * Turns a reward record into label texts and an icon for the ranking screens. Callers first
 * collect the names with RewardNames, pass them to ShowRewardLines, and give their count to
 * AddRewardIcon, which picks a single or a combined icon from it. Percentile is a separate
 * calculation for ranks too low to show as a number.
 */
#include "RankRewardLines.h"

#include <algorithm>
#include <cstring>

#include "ui/CCZqFont.h"
#include "ui/CCZqUILayer.h"
#include "model/Data/InterfaceTableRecords.h"
#include "model/Data/cDataFileManager.h"
#include "ui/Text/SafeFormat.h"
#include "ui/Text/cStringTable.h"
#include "model/cUtil.h"
#include "ui/Text/UiText.h"
#include "ui/LayoutControls.h"

namespace rankreward {

namespace {
constexpr int kIconKindReward = 4;
constexpr int kMaxLines = 3;
}  // namespace

using uitext::text;

std::string textWithInt(const char* key, int value) {
    std::string out;
    SafeFormat::format(out, text(key).c_str(), "i", value);
    return out;
}

std::string textWithText(const char* key, const std::string& value) {
    std::string out;
    SafeFormat::format(out, text(key).c_str(), "s", value.c_str());
    return out;
}

using uilayout::setLabel;

using uilayout::show;

// Each part is looked up by its own SetIconName call, with the other ids set to -1 or 0. A part
// whose id or type is not positive is skipped.
std::vector<std::string> RewardNames(int currencyType, int64_t currencyValue, int itemId, int storeId) {
    std::vector<std::string> names;
    auto keep = [&names](const std::string& name) {
        if (!name.empty()) names.push_back(name);
    };
    if (currencyType > 0) keep(cUtil::SetIconName(nullptr, -1, -1, currencyType, currencyValue));
    if (itemId > 0) keep(cUtil::SetIconName(nullptr, itemId, -1, 0, 0));
    if (storeId > 0) keep(cUtil::SetIconName(nullptr, -1, storeId, 0, 0));
    return names;
}

void ShowRewardLines(CCZqUILayer* layer, const char* singleName, const char* multiPrefix,
                     const std::vector<std::string>& names) {
    if (!layer || !singleName || !multiPrefix) return;
    const std::string single = singleName;
    const std::string multi = multiPrefix;
    // Hides every label first, so a reused layer keeps no line from an earlier reward.
    show(layer, single.c_str(), false);
    for (int n = 2; n <= kMaxLines; ++n)
        for (int j = 1; j <= n; ++j) show(layer, (multi + std::to_string(n) + "_" + std::to_string(j)).c_str(), false);
    const size_t count = std::min<size_t>(names.size(), kMaxLines);
    if (count == 1) {
        setLabel(layer, single.c_str(), names[0]);
        show(layer, single.c_str(), true);
        return;
    }
    for (size_t j = 0; j < count; ++j) {
        // With prefix "<text>goods" and two names this gives "<text>goods2_1" and
        // "<text>goods2_2". Names beyond the third are dropped.
        const std::string name = multi + std::to_string(count) + "_" + std::to_string(j + 1);
        setLabel(layer, name.c_str(), names[j]);
        show(layer, name.c_str(), true);
    }
}

void AddRewardIcon(CCZqLayer* layer, size_t nameCount, int currencyType, int64_t currencyValue, int fallbackRow) {
    if (!layer || nameCount == 0) return;
    auto addRow = [layer](int row) {
        const _IconInfo* info = cDataFileManager::sharedClass()->GetIconInfo(kIconKindReward, row);
        if (!info) return;
        // strnlen bounds the read, as the fixed-size field may be filled without a terminator.
        const std::string name(info->picture, strnlen(info->picture, sizeof info->picture));
        cUtil::AddItemIcon(layer, name.c_str(), -1, false);
    };
    if (nameCount > 1) {
        // Several names share one combined icon: currency type 2 takes row 1, type 5 row 2, all
        // others row 3.
        addRow(currencyType == 2 ? 1 : currencyType == 5 ? 2 : 3);
        return;
    }
    if (!cUtil::AddIconImage(layer, 0, 0, 0, currencyType, currencyValue, false, false)) addRow(fallbackRow);
}

int Percentile(int rank, int total) {
    // Rank 1500 of 40000 gives 3.75, cut to 3. Rank 5 of 1000 gives 0.5, cut to 0 and raised to 1;
    // a rank above the total stops at 100.
    const int value = static_cast<int>(static_cast<double>(rank) / std::max(total, 1) * 100.0);
    return std::clamp(value, 1, 100);
}

}  // namespace rankreward
