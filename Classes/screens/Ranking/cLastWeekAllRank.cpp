/*
 * Shows the player's result in last week's all-user ranking, using the record for the rank and the
 * reward and cGlobal for the number of ranked users. The rankreward helpers turn the currency and
 * the two item ids into lines and an icon. The popup closes on its ok button.
 */
#include "cLastWeekAllRank.h"

#include <cstring>

#include "RankRewardLines.h"
#include "model/Account/cGlobal.h"
#include "model/cSoundManager.h"
#include "model/cUtil.h"

namespace {
constexpr const char* kFile = "spr/lobby_main.zqspr";
constexpr int kButtonSound = 7;
constexpr int kNumberedRanks = 1000;
constexpr int kPopupIconRow = 4;
}  // namespace

cLastWeekAllRank* cLastWeekAllRank::node() {
    auto* popup = new cLastWeekAllRank();
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

bool cLastWeekAllRank::init() { return CCZqPopupEx::init(); }

bool cLastWeekAllRank::InitLastWeekAllRank(RESULT_TOTAL_REWARD_INFO info) {
    if (!initWithMultiSceneOfFile(kFile, "ranking_pop_ALL", true, kPopupOpenActionType_Default)) return false;
    preventTouchOutside(true);
    setCommandTarget(this, &cLastWeekAllRank::OnCommand);
    const int total = cGlobal::sharedClass()->getMyLastWeekAllRankTotalUser();
    // Ranks up to 1000 appear as they are; beyond that a percentile replaces them. Rank 1001 of
    // 20000 gives 5.005 and shows 5.
    rankreward::setLabel(this, "<text>myrank",
                        info.nRank > kNumberedRanks
                            ? rankreward::textWithInt("s3058", rankreward::Percentile(info.nRank, total))
                            : rankreward::textWithInt("s2959", info.nRank));
    if (CCZqLayer* emblem = getControlAsCCZqLayer("<layer>emblem"))
        cUtil::addEmblem(emblem, -1, -1, false, false, static_cast<EDECK_LOW_TYPE>(0));
    const auto names = rankreward::RewardNames(info.nCurrencyType, info.nCurrencyValue, info.nItemUID1, info.nItemUID2);
    // A single name goes to "<text>goods1"; three go to "<text>goods3_1" through "<text>goods3_3".
    rankreward::ShowRewardLines(this, "<text>goods1", "<text>goods", names);
    // names.size() must come from the same record, because it decides between the currency's own
    // icon and a combined one.
    rankreward::AddRewardIcon(getControlAsCCZqLayer("<layer>goods"), names.size(), info.nCurrencyType,
                              info.nCurrencyValue, kPopupIconRow);
    return true;
}

void cLastWeekAllRank::OnCommand(engine::Node*, void* data) {
    cSoundManager::sharedClass()->PlaySE(kButtonSound, false);
    const char* name = static_cast<const char*>(data);
    if (name && std::strcmp(name, "<btn>ok") == 0) closePopup(nullptr);
}
