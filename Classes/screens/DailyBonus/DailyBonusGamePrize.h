#pragma once
// The daily bonus game's prizes as every popup of the game shows them: the layout file, the
// prize row of a card or reward, its name and its icon.
#include <string>

#include "model/Data/EventTableRecords.h"
#include "ui/LayoutControls.h"

class CCZqLayer;
class CCZqUILayer;

namespace dailybonus {

constexpr const char* kFile = "spr/pop_newdaily_bonus.zqspr";
constexpr int kButtonSound = 7;

// A command name equals a control name.
bool is(const void* name, const char* what);
std::string numbered(const char* format, int n);
// Shows or hides a control that may be missing.
using uilayout::show;

// The prize row of a group, prize and index, or null.
const DAILY_BONUS_GAME_REWARD* prizeRow(int group, int order, int index);
// The text key's text when it is not "-1"; else a lucky item's name for a first item id of 1 to
// 9999; else the item's name.
std::string prizeName(const DAILY_BONUS_GAME_REWARD* row);

}  // namespace dailybonus

// The prize's icon into a layer: the generic icon of its first item without a goods scene,
// otherwise that store goods scene fitted to its bounds, centred and looped.
void AddRewardIcon(CCZqLayer* layer, const DAILY_BONUS_GAME_REWARD* row);
