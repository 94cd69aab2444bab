// Ranking emblems, league reward rows, treasure chance icons and currency pictures.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

#include "RenderBridge/CCZqFont.h"
#include "RenderBridge/CCZqNode.h"
#include "RenderBridge/CCZqSprite.h"
#include "Util/Account/cGlobal.h"
#include "Util/Account/cInventory.h"
#include "Util/Account/cPlayer.h"
#include "Util/Data/ItemRecords.h"
#include "Util/Data/ItemTableRecords.h"
#include "Util/Data/LeagueTableRecords.h"
#include "Util/Data/RewardTableRecords.h"
#include "Util/Data/RondelItemManager.h"
#include "Util/cUtil.h"

namespace {

constexpr const char* kEmblemFile = "spr/emblem.zqspr";
constexpr const char* kDefaultEmblem = "emblem7";

// Null when the global object or its inventory is missing, so callers test this one result instead
// of each link.
RondelItemManager* itemTables() {
    cInventory* inv = gGlobal ? gGlobal->getInventory() : nullptr;
    return inv ? inv->getRondelItemManager() : nullptr;
}

// The emblem of the first row covering value, empty when none does.
std::string coveringEmblem(const RondelItemManager* tables, int value, bool percentile) {
    // Rows are tried in index order and both bounds are inclusive, so where ranges overlap the
    // lower index wins. A missing row is skipped and does not end the search.
    for (int i = 0; i < kAllRankRewardRows; ++i) {
        const ALLRANK_REWARD_INFO* row = tables->GetAllRankRewardInfo(i, percentile);
        if (row && row->minRank <= value && value <= row->maxRank) {
            // strnlen stops at the field's size, so a name that fills the whole array without a
            // terminator is still read within bounds.
            return std::string(row->emblem, strnlen(row->emblem, sizeof(row->emblem)));
        }
    }
    return std::string();
}

CCZqSprite* addEmblemScene(CCZqLayer* layer, const std::string& scene) {
    CCZqSprite* sprite = CCZqSprite::spriteSceneWithFile(kEmblemFile, scene.c_str());
    if (!sprite) return nullptr;
    sprite->playAnimation();
    layer->addChild(sprite);
    return sprite;
}

}  // namespace

// Looks for a row covering the absolute rank first and falls back to the percentile rows. The
// default emblem stays when the tables or the player are missing, or when neither search finds a
// row.
std::string cUtil::getRankEmblemScene(int rank, int total, bool small, EDECK_LOW_TYPE deckSide) {
    std::string scene = kDefaultEmblem;
    RondelItemManager* tables = itemTables();
    cPlayer* me = gGlobal ? gGlobal->GetMyPlayerInfoInLobby() : nullptr;
    if (tables && me) {
        // -1 stands for the player's own last-week value. Rank and total are replaced
        // independently, so a caller can pass one and leave the other.
        const int r = rank == -1 ? me->GetUserInfo()->lastWeek_AllRank : rank;
        const int t = total == -1 ? me->GetUserInfo()->lastWeek_TotalUser : total;
        std::string found = coveringEmblem(tables, r, false);
        if (found.empty() && t > 0) {
            // Rank 0 is counted as the last place, which gives 100 percent.
            const int counted = r == 0 ? t : r;
            // The fraction is cut off: rank 50 of 400 is 12.5 and looks up 12. A rank beyond the
            // total is held at 100.
            const int percent =
                std::min(100, static_cast<int>(static_cast<float>(counted) / static_cast<float>(t) * 100.0F));
            found = coveringEmblem(tables, percent, true);
        }
        if (!found.empty()) scene = found;
    }
    // The right side of a dual deck takes the default emblem whatever the search found. This comes
    // before the suffix, so its small form is "emblem7_s".
    if (deckSide == EDECKLOW_DUAL_RIGHT) scene = kDefaultEmblem;
    if (small) scene += "_s";
    return scene;
}

void cUtil::addEmblem(CCZqLayer* layer, int rank, int total, bool small, bool fit, EDECK_LOW_TYPE deckSide) {
    if (!layer || !itemTables() || !gGlobal || !gGlobal->GetMyPlayerInfoInLobby()) return;
    CCZqSprite* sprite = addEmblemScene(layer, getRankEmblemScene(rank, total, small, deckSide));
    if (!sprite || !fit) return;
    engine::Rect bounds;
    // An emblem without measurable bounds keeps its own scale; the check also prevents a division
    // by zero below.
    if (!sprite->aniGetBoundingRect(&bounds, false) || bounds.size.width <= 0 || bounds.size.height <= 0) return;
    const engine::Size size = layer->getContentSize();
    // The smaller ratio keeps the proportions and fits both sides: a 200 by 100 emblem in a 100 by
    // 60 layer has ratios 0.5 and 0.6 and is scaled by 0.5.
    sprite->setScale(std::min(size.height / bounds.size.height, size.width / bounds.size.width));
}

// Unlike addEmblem there is no default here: a percentile that no row covers adds nothing to the
// layer.
void cUtil::addEmblemPercentile(CCZqLayer* layer, int percent, bool small) {
    RondelItemManager* tables = itemTables();
    if (!layer || !tables) return;
    std::string scene = coveringEmblem(tables, percent, true);
    if (scene.empty()) return;
    if (small) scene += "_s";
    addEmblemScene(layer, scene);
}

// Copies the row field by field. The size of the destination array sets how many bytes of stock
// ids are taken, so that array and the row's reserved bytes must keep matching layouts.
void cUtil::SetChapionLeagueRewardInfo(stLeagueRewardInfo& out, const CHAMPION_REWARD& row) {
    out.rewardType = row.rewardType;
    out.winConditionMin = row.winConditionMin;
    out.winConditionMax = row.winConditionMax;
    // The three stock ids sit in the row's bytes 16 to 27.
    std::memcpy(out.rewardStockID, row.reserved16, sizeof(out.rewardStockID));
    out.skillUID = row.skillUID;
    out.displayIcon = row.displayIcon;
}

// Returns 1 when a specific icon was set, 2 when the general "itemchance_2" was set, and 0 when an
// argument is null or the scene could not be set.
int cUtil::SetItemChanceIcon(CCZqSprite* sprite, TREASURE_DEFENCE_CARD_CHANCE* chance) {
    if (!sprite || !chance) return 0;
    const char* scene = "itemchance_2";
    bool specific = true;
    cInventory* inv = gGlobal ? gGlobal->getInventory() : nullptr;
    // A found item decides the icon alone. The currency fields count only when the stock id is not
    // positive or has no item row, and then both type and value must be at least 1.
    const _ITEM_INFO* item = inv && chance->stockID > 0 ? inv->GetItemInfo(chance->stockID) : nullptr;
    if (item) {
        switch (item->itemType) {
            case 0: scene = "itemchance_5"; break;
            case 7: scene = "itemchance_3"; break;
            case 27: scene = "itemchance_1"; break;
            default: specific = false; break;
        }
    } else if (chance->currencyType >= 1 && chance->currencyValue >= 1) {
        switch (chance->currencyType) {
            case 2: scene = "itemchance_5"; break;
            case 5: scene = "itemchance_3"; break;
            case 10: scene = "itemchance_1"; break;
            case 16: scene = "itemchance_4"; break;
            default: specific = false; break;
        }
    } else {
        specific = false;
    }
    if (!sprite->setSceneWithName(scene, true)) return 0;
    return specific ? 1 : 2;
}

// Icon and label are optional and independent. An unlisted kind leaves the icon's present picture
// in place, while the label still gets the amount.
void cUtil::SetCurrency(CCZqSprite* icon, CCZqFont* label, int kind, int64_t amount) {
    const char* scene = nullptr;
    switch (kind) {
        case 1: scene = "icon_cash"; break;
        case 2: scene = "icon_zam"; break;
        case 3:
        case 5: scene = "icon_Money"; break;
        case 4: scene = "icon_social"; break;
        case 10: scene = "icon_Dust"; break;
        case 15: scene = "icon_ring"; break;
        default: break;
    }
    if (icon && scene) icon->setMultiSceneWithName(scene, true);
    if (label) label->setText(NumToMoney(amount, -1, "_").c_str());
}
