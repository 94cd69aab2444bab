/*
 * Fills a notice popup with three rewards from one RESULT_REWARD_INFO: an item, a box and gold for
 * games played. The box type is checked first, and the remaining fields are filled only if it is
 * known. The gold part is shared with cLastWeekRank through ShowLastWeekPlayReward. The ok button
 * closes the popup.
 */
#include "cExtendLastWeekRankReward.h"

#include <cstring>
#include <string>

#include "RankRewardLines.h"
#include "cLastWeekRank.h"
#include "model/Account/cGlobal.h"
#include "model/Data/ItemRecords.h"
#include "model/Data/RondelItemManager.h"
#include "model/Data/ShopTableRecords.h"
#include "model/cSoundManager.h"
#include "model/cUtil.h"

namespace {
constexpr const char* kFile = "spr/lobby_notice.zqspr";
constexpr int kButtonSound = 7;

// A type without a text gives null, and the caller then leaves the label as the layout has it.
const char* boxText(int boxType) {
    switch (boxType) {
    case 1: return "s2036";
    case 2: return "s2032";
    case 3: return "s2033";
    case 4: return "s2034";
    case 5: return "s2035";
    case 10: return "s2037";
    default: return nullptr;
    }
}
}  // namespace

cExtendLastWeekRankReward* cExtendLastWeekRankReward::node() {
    auto* popup = new cExtendLastWeekRankReward();
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

bool cExtendLastWeekRankReward::init() { return CCZqPopupEx::init(); }

bool cExtendLastWeekRankReward::InitExtendLastWeekRankReward(const RESULT_REWARD_INFO* info) {
    if (!info || !initWithMultiSceneOfFile(kFile, "event_weekrewardpop", true, kPopupOpenActionType_Default))
        return false;
    preventTouchOutside(true);
    setCommandTarget(this, &cExtendLastWeekRankReward::OnCommand);
    cGlobal* g = cGlobal::sharedClass();
    RondelItemManager* items = g->getRondelItemManager();
    // An unknown box type still counts as success: the popup opens with the layout's own contents
    // and can be closed, because the command target is already set.
    if (!items || !items->GetBoxTypeInfo(info->nBoxType)) return true;
    if (CCZqLayer* goods2 = getControlAsCCZqLayer("<layer>goods2"))
        cUtil::AddIconImage(goods2, info->nBoxType, 0, 0, 0, 0, true, false);
    if (const char* key = boxText(info->nBoxType)) rankreward::setLabel(this, "<text>goods2", rankreward::text(key));
    // A UID of 0 or below means no item and is not looked up; an id that GetItemInfo does not find
    // is treated the same way, and both show the noreward scene.
    const _ITEM_INFO* item = info->nItemUID > 0 ? g->GetItemInfo(info->nItemUID) : nullptr;
    rankreward::show(this, "<scene>noreward", item == nullptr);
    if (item)
        if (CCZqLayer* goods1 = getControlAsCCZqLayer("<layer>goods1")) {
            // The name field has a fixed size and may lack a terminator, so its length is bounded.
            const std::string scene(item->lobbySprMName, strnlen(item->lobbySprMName, sizeof item->lobbySprMName));
            cUtil::AddItemIcon(goods1, scene.c_str(), -1, false);
        }
    rankreward::setLabel(this, "<text>goods1", rankreward::text("s2371"));
    // Changes the gold controls only above nine games; the play count below is written in any
    // case.
    ShowLastWeekPlayReward(this, info->nTotalPlay, info->nPlayRewardGold);
    rankreward::setLabel(this, "<text>playnum", rankreward::textWithInt("s2345", info->nTotalPlay));
    return true;
}

void cExtendLastWeekRankReward::CloseExtendLastWeekRankReward() { closePopup(nullptr); }

void cExtendLastWeekRankReward::OnCommand(engine::Node*, void* data) {
    cSoundManager::sharedClass()->PlaySE(kButtonSound, false);
    const char* name = static_cast<const char*>(data);
    // data may be null, so it is tested before the comparison. Other commands only play the sound.
    if (name && std::strcmp(name, "<btn>ok") == 0) CloseExtendLastWeekRankReward();
}
