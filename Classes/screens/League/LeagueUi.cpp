/*
 * Helpers that fill league layouts with texts, nested scenes, lose marks and rewards. Most of the
 * filling goes through putLayout, which clears a named layer before loading a scene into it, so
 * filling again replaces the old content. For rewards, repeatRowOf picks the row matching a win
 * count, and putRepeatReward chooses a scene by the number of items in such a record. Nothing is
 * kept between calls except in the nodes themselves.
 */
#include "LeagueUi.h"

#include <cstdio>
#include <cstring>

#include "ui/CCZqFont.h"
#include "ui/CCZqNode.h"
#include "ui/CCZqSprite.h"
#include "ui/CCZqUILayer.h"
#include "model/Data/LeagueTableRecords.h"
#include "ui/Text/StringUtil.h"
#include "model/cUtil.h"
#include "ui/Text/cStringTable.h"
#include "ui/LayoutControls.h"

namespace leagueui {

// Pairs are applied in order to the text so far, so an inserted value that contains a later
// placeholder is itself replaced.
std::string text(const char* key, const std::vector<std::pair<const char*, std::string>>& values) {
    std::string out = cStringTable::sharedClass()->getText(key).c_str();
    for (const auto& value : values) STRINGUTIL::replace(out, value.first, value.second.c_str());
    return out;
}

using uilayout::setLabel;

using uilayout::show;


CCZqUILayer* putLayout(CCZqUILayer* layout, const char* layerName, const char* file, const char* scene) {
    CCZqLayer* holder = layout ? layout->getControlAsCCZqLayer(layerName) : nullptr;
    if (!holder) return nullptr;
    // Cleared before loading: when the scene is missing, the layer stays empty and the caller gets
    // null.
    holder->removeAllChildren();
    CCZqUILayer* inner = CCZqUILayer::simpleUI(file, scene);
    if (inner) holder->addChild(inner);
    return inner;
}

// The scene name carries the number of marks: prefix "lose_" with 3 allowed losses loads
// "lose_count3". With 2 losses, marks 1 and 2 get "lose_idle" and mark 3 gets "lose_empty". A mark
// the scene lacks is skipped.
CCZqUILayer* fillLoseMarks(CCZqUILayer* layout, const char* prefix, int maxLoses, int losses, const char* file) {
    char scene[48];
    std::snprintf(scene, sizeof scene, "%scount%d", prefix, maxLoses);
    CCZqUILayer* marks = putLayout(layout, "<layer>lose_count", file, scene);
    if (!marks) return nullptr;
    const std::string idle = std::string(prefix) + "idle";
    const std::string empty = std::string(prefix) + "empty";
    for (int i = 1; i <= maxLoses; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "<layer>lose%d", i);
        CCZqLayer* mark = marks->getControlAsCCZqLayer(name);
        if (!mark) continue;
        mark->removeAllChildren();
        addScene(mark, file, (i <= losses ? idle : empty).c_str(), false);
    }
    return marks;
}

// Draws the plain marks, then swaps the newest one for its animation and returns that sprite. Null
// therefore does not mean failure: the marks may be drawn with nothing to animate.
CCZqSprite* fillSceneLoseMarks(CCZqUILayer* layout, int maxLoses, int losses, bool justLost, const char* file, int tag) {
    CCZqUILayer* marks = fillLoseMarks(layout, "lose_", maxLoses, losses, file);
    if (!marks) return nullptr;
    marks->setTag(tag);
    if (!justLost || losses < 1 || losses > maxLoses) return nullptr;
    char name[32];
    std::snprintf(name, sizeof name, "<layer>lose%d", losses);
    CCZqLayer* mark = marks->getControlAsCCZqLayer(name);
    if (!mark) return nullptr;
    mark->removeAllChildren();
    return addScene(mark, file, "lose_ani", false);
}

// Both bounds are inclusive and the first matching row wins. When no row fits, the result stays
// all zero, which rewardCount counts as no reward.
stLeagueRewardInfo repeatRowOf(const std::vector<CHAMPION_REWARD>& rows, int count) {
    stLeagueRewardInfo out{};
    for (const CHAMPION_REWARD& row : rows)
        if (row.rewardType == 1 && row.winConditionMin <= count && count <= row.winConditionMax) {
            cUtil::SetChapionLeagueRewardInfo(out, row);
            break;
        }
    return out;
}

// Both bounds must differ from those at one win fewer. With rows 1-2 and 3-5, reaching 3 wins is a
// change and reaching 4 is not. This needs the conversion in repeatRowOf to carry the bounds over.
bool repeatRowChanged(const std::vector<CHAMPION_REWARD>& rows, int winCount) {
    const stLeagueRewardInfo now = repeatRowOf(rows, winCount);
    const stLeagueRewardInfo before = repeatRowOf(rows, winCount - 1);
    return now.winConditionMin != before.winConditionMin && now.winConditionMax != before.winConditionMax;
}

// Ranges from 0 to 4. Its conditions must match those in putRepeatReward, or the chosen scene
// would have the wrong number of places.
int rewardCount(const stLeagueRewardInfo& reward) {
    int n = 0;
    for (int i = 0; i < 3; ++i)
        if (reward.rewardStockID[i] > 0) ++n;
    return n + (reward.skillUID > 0 ? 1 : 0);
}

CCZqUILayer* putRepeatReward(CCZqUILayer* layout, const char* layerName, const char* file, const stLeagueRewardInfo& reward,
                             bool flag) {
    char scene[32];
    std::snprintf(scene, sizeof scene, "current_prize%d", rewardCount(reward));
    CCZqUILayer* items = putLayout(layout, layerName, file, scene);
    if (!items) return nullptr;
    int k = 0;
    // The counter advances only for filled rewards, so places have no gaps: stock ids 5, 0, 7 plus
    // a skill load "current_prize3" and fill places 1, 2 and 3. Of the two ids, the one that does
    // not apply is passed as -1.
    auto fill = [&](int itemId, int storeId) {
        char name[40];
        std::snprintf(name, sizeof name, "<layer>current_reward%d", ++k);
        cUtil::LeagueRewardItem("current_reward", items->getControlAsCCZqLayer(name), itemId, storeId, flag, 0);
    };
    for (int i = 0; i < 3; ++i)
        if (reward.rewardStockID[i] > 0) fill(reward.rewardStockID[i], -1);
    if (reward.skillUID > 0) fill(-1, reward.skillUID);
    return items;
}

// Only the largest fitting units are shown, rounded down: 90000 s reads 1 day, 3725 s reads 1 hour
// 2 minutes, 125 s reads 2 minutes 5 seconds. Zero still counts as time left; only a negative
// value gets the separate text.
std::string seasonLeftText(int seconds) {
    if (seconds < 0) return text("v65_gs0036");
    if (seconds >= 86400) return text("v65_gs0027_2", {{"##SeasonEndDay##", std::to_string(seconds / 86400)}});
    if (seconds >= 3600)
        return text("v65_gs0027_1", {{"##SeasonEndHour##", std::to_string(seconds / 3600)},
                                     {"##SeasonEndMin##", std::to_string(seconds % 3600 / 60)}});
    return text("v65_gs0027", {{"##SeasonEndMin##", std::to_string(seconds / 60)}, {"##SeasonEndSec##", std::to_string(seconds % 60)}});
}

// Overwrites the colour of the whole subtree, so differing child colours are lost. The node must
// not be null.
void tintAll(engine::Node* node, const engine::Color3B& color) {
    node->setColor(color);
    for (engine::Node* child : node->getChildren()) tintAll(child, color);
}

void loopBackground(CCZqUILayer* layout, const char* name, bool on) {
    CCZqSprite* bg = layout ? layout->getControlAsCCZqSprite(name) : nullptr;
    if (!bg) return;
    // Stopped and hidden first in both cases, so switching on restarts the animation and switching
    // off leaves the sprite hidden.
    bg->stopAnimation();
    bg->setVisible(false);
    if (!on) return;
    bg->aniSetPlayLoop(true);
    bg->playAnimation();
    bg->setVisible(true);
}
}  // namespace leagueui
