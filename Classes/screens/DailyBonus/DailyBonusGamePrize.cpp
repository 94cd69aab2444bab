/*
 * Turns a prize row of the daily bonus game into what a popup can show. prizeRow finds the row by
 * group, order and index; the same row then goes to prizeName for its text and to AddRewardIcon
 * for its picture. Both accept null, so a failed lookup ends in an empty name and an untouched
 * layer.
 */
#include "DailyBonusGamePrize.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "ui/CCZqNode.h"
#include "ui/CCZqSprite.h"
#include "ui/CCZqUILayer.h"
#include "model/Account/cGlobal.h"
#include "model/Data/ItemRecords.h"
#include "model/Data/RondelItemManager.h"
#include "ui/Text/cStringTable.h"
#include "model/cUtil.h"
#include "ui/LayoutControls.h"
#include "ui/Text/UiText.h"

namespace {

constexpr int kLastLuckyItemId = 9999;

// A record's text may fill its whole array without a closing zero, so the length is capped at the
// array size.
std::string field(const char* bytes, size_t size) { return std::string(bytes, strnlen(bytes, size)); }

using uitext::text;

}  // namespace

namespace dailybonus {

bool is(const void* name, const char* what) { return name && what && std::strcmp(static_cast<const char*>(name), what) == 0; }

std::string numbered(const char* format, int n) {
    char b[64];
    std::snprintf(b, sizeof b, format, n);
    return b;
}

using uilayout::show;

const DAILY_BONUS_GAME_REWARD* prizeRow(int group, int order, int index) {
    RondelItemManager* items = cGlobal::sharedClass()->getRondelItemManager();
    return items ? items->GetDailyBonusGameReward(group, order, index) : nullptr;
}

std::string prizeName(const DAILY_BONUS_GAME_REWARD* row) {
    if (!row) return std::string();
    const std::string key = field(row->RewardName, sizeof row->RewardName);
    if (key != "-1") return text(key);
    const int id = row->ItemID[0];
    // Id 9999 still takes this branch; 10000, and also 0 or a negative id, goes to the item table
    // below.
    if (id >= 1 && id <= kLastLuckyItemId) return cUtil::SetIconName(nullptr, -1, id, -1, -1);
    const _ITEM_INFO* item = cGlobal::sharedClass()->getItemInfo(id);
    return item ? text(field(item->itemNameIndex, sizeof item->itemNameIndex)) : std::string();
}

}  // namespace dailybonus

void AddRewardIcon(CCZqLayer* layer, const DAILY_BONUS_GAME_REWARD* row) {
    if (!layer || !row) return;
    const std::string scene(row->SprScenes, strnlen(row->SprScenes, sizeof row->SprScenes));
    const int id = row->ItemID[0];
    if (scene.empty()) {
        cUtil::AddIconImage(layer, -1, id, id, -1, -1, false, false);
        return;
    }
    CCZqSprite* sprite = cUtil::getStoreGoodsSprite(scene.c_str());
    if (!sprite) return;
    engine::Rect bounds = sprite->getScriptRect(scene.c_str(), "<bound>");
    if (bounds.size.width <= 0 || bounds.size.height <= 0) sprite->aniGetBoundingRect(&bounds, false);
    const engine::Size size = layer->getContentSize();
    sprite->setPosition(engine::Vec2(size.width / 2, size.height / 2));
    // The smaller ratio keeps the whole picture inside: a 100 x 80 layer and 200 x 100 bounds give
    // min(0.5, 0.8) = 0.5, drawn as 100 x 50. Empty bounds would divide by zero, so the scale then
    // stays as it was.
    if (bounds.size.width > 0 && bounds.size.height > 0)
        sprite->setScale(std::min(size.width / bounds.size.width, size.height / bounds.size.height));
    sprite->aniSetPlayLoop(true);
    sprite->playAnimation();
    layer->addChild(sprite);
}
