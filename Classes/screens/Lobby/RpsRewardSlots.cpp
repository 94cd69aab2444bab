/*
 * Splits a reward row into up to three parts and builds the layout for one of them. parts decides
 * what there is to show, slot makes the icon and name of a single part, and boundOf measures a
 * slot scene so that slots can be placed side by side.
 */
#include "RpsRewardSlots.h"

#include "ui/CCZqNode.h"
#include "ui/CCZqSprite.h"
#include "ui/CCZqUILayerEx.h"
#include "model/Data/EventTableRecords.h"
#include "model/cUtil.h"

namespace rpsreward {

// A row with currencytype 2, currencyValue 500, shopStockID -1 and skillID 7 gives two parts: kind
// 2 with amount 500, then storeId 7 with its amount left at -1. Fields a part does not use keep
// -1.
std::vector<Part> parts(const RPS_REWARD& row, int64_t storeItemCount) {
    std::vector<Part> out;
    const int32_t kind = row.currencytype;
    const int32_t amount = row.currencyValue;
    const int32_t store = row.shopStockID;
    const int32_t skill = row.skillID;
    if (kind != -1) {
        Part p;
        p.kind = kind;
        p.amount = amount;
        out.push_back(p);
    }
    if (store != -1) {
        Part p;
        p.itemId = store;
        p.amount = storeItemCount;
        out.push_back(p);
    }
    if (skill != -1) {
        Part p;
        p.storeId = skill;
        out.push_back(p);
    }
    return out;
}

CCZqUILayerEx* slot(const char* file, const char* scene, const Part& part) {
    CCZqUILayerEx* ui = CCZqUILayerEx::simpleUI(file, scene);
    if (!ui) return nullptr;
    if (CCZqLayer* icon = ui->getControlAsCCZqLayer("<layer>icon"))
        cUtil::AddIconImage(icon, -1, part.itemId, part.storeId, part.kind, part.amount, true, false);
    cUtil::SetIconName(ui->getControlAsCCZqFont("<text>name"), part.itemId, part.storeId, part.kind, part.amount);
    return ui;
}

void boundOf(const char* file, const char* scene, float& width, float& height) {
    width = height = 0;
    CCZqSprite* sprite = CCZqSprite::spriteMultiSceneWithFile(file, scene);
    if (!sprite) return;
    const engine::Rect bound = sprite->getScriptRect(scene, "<bound>");
    width = bound.size.width;
    height = bound.size.height;
}

}  // namespace rpsreward
