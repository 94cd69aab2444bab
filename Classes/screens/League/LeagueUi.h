#pragma once
// Small layout helpers the champion league screens share: texts with "##KEY##" values, shown and
// hidden controls, sprite scenes put into layers and the lose-mark rows.
#include <string>
#include <utility>
#include <vector>

#include "model/LeagueRewardInfo.h"
#include "ui/LayoutControls.h"

struct CHAMPION_REWARD;
class CCZqUILayer;
class CCZqLayer;
class CCZqSprite;
namespace engine {
class Node;
struct Color3B;
}  // namespace engine

namespace leagueui {
constexpr const char* kChampionFile = "spr/Championleague.zqspr";

using uilayout::isCommand;
// The string table's text of the key with each (placeholder, value) replaced.
std::string text(const char* key, const std::vector<std::pair<const char*, std::string>>& values = {});
// Sets a text control's text; nothing when it is missing.
using uilayout::setLabel;
using uilayout::show;
using uilayout::isShown;
using uilayout::addScene;
// Plays a sprite control of the layout looping (or once).
using uilayout::play;
// Empties the layout's layer and adds the layout of the file's multi-scene into it; null when the
// layer or the layout is missing.
CCZqUILayer* putLayout(CCZqUILayer* layout, const char* layerName, const char* file, const char* scene);
// The lose marks: into "<layer>lose_count" the layout "<prefix>count<max>", whose "<layer>lose%d"
// (of the file) get "<prefix>idle" below losses and "<prefix>empty" from there on. The mark layout or null.
CCZqUILayer* fillLoseMarks(CCZqUILayer* layout, const char* prefix, int maxLoses, int losses,
                           const char* file = kChampionFile);
// A league scene's lose marks: fillLoseMarks with "lose_" (the mark layout tagged), and after a
// lost match the mark of that loss playing "lose_ani" instead. The playing sprite, or null.
CCZqSprite* fillSceneLoseMarks(CCZqUILayer* layout, int maxLoses, int losses, bool justLost, const char* file, int tag);
// The first repeat-win row (type 1) whose range holds the count; all zero when none.
stLeagueRewardInfo repeatRowOf(const std::vector<CHAMPION_REWARD>& rows, int count);
// The win count moved into another repeat-win row than the count before it.
bool repeatRowChanged(const std::vector<CHAMPION_REWARD>& rows, int winCount);
// The rewards of a row: its stock items and its lucky item.
int rewardCount(const stLeagueRewardInfo& reward);
// Into the layout's layer the file's "current_prize<n>" for the row's n rewards, whose
// "<layer>current_reward%d" get the rewards in order (LeagueRewardItem with the flag); the
// items layout or null.
CCZqUILayer* putRepeatReward(CCZqUILayer* layout, const char* layerName, const char* file, const stLeagueRewardInfo& reward,
                             bool flag);
// The layout's sprite control stopped and hidden; when on, shown and playing looped.
void loopBackground(CCZqUILayer* layout, const char* name, bool on);
// Tints the node and all its descendants.
void tintAll(engine::Node* node, const engine::Color3B& color);
// The season's remaining time: negative "v65_gs0036"; a day or more "v65_gs0027_2"; an hour or
// more "v65_gs0027_1"; else "v65_gs0027".
std::string seasonLeftText(int seconds);
}  // namespace leagueui
