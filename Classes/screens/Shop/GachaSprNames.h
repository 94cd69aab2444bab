#pragma once
// The scene names a gacha kind's row of "Data/LuckyItemGachaSpr.dat" puts in place of the
// default ones: the start effect, the opening layout and the opening effect.
#include <string>

struct _SKILL_STORE_INFO;

namespace gachaspr {

enum class Name { StartEffect, OpenLayout, OpenEffect };

// The row's name, or "" when the kind has no row, the row says "-1", or the name would leave
// the sprite file (it holds "/" or "..").
std::string rowName(int kind, Name which);

// A lucky item's grade from its skill record; 0 without one.
int skillGrade(int skillUID);

// The store row that buys a box again (the repurchase table's row for the box); null without one.
const _SKILL_STORE_INFO* rebuyRow(int kind);

}  // namespace gachaspr
