/*
 * Fills one row of the reward tier list from an ALLRANK_REWARD_INFO record. The upper part shows
 * either a podium picture or a text with the rank range, each with an emblem; the lower part
 * passes the tier's currency and items through the rankreward helpers for the lines and the icon.
 * A row comes from node() and stays empty until InitAllRankRewardInfo has loaded its layout.
 */
#include "cAllRankRewardInfoScene.h"

#include <string>

#include "ui/CCZqSprite.h"
#include "RankRewardLines.h"
#include "ui/Text/SafeFormat.h"
#include "model/cSoundManager.h"
#include "model/cUtil.h"

namespace {
constexpr const char* kFile = "spr/lobby_main.zqspr";
constexpr int kButtonSound = 7;
// The last row index with a podium picture, not a count: rows 0 to 3 match the four kPodium
// entries.
constexpr int kPodiumRows = 3;
constexpr int kRankRows = 12;
constexpr int kRowIconRow = 6;

struct Podium {
    const char* scene;
    int emblemRank;
};
// Indexed by row. The emblem uses the best rank of each range, so the row for ranks 11 to 50 shows
// the emblem of rank 11.
constexpr Podium kPodium[] = {{"RewardPop_rank1", 1},
                              {"RewardPop_rank2-10", 2},
                              {"RewardPop_rank11-50", 11},
                              {"RewardPop_rank51-100", 51}};

// "%d~%s" with the lower bound when it is given, else the upper bound's text alone.
std::string range(int minRank, const std::string& upper, bool withZeroCheck) {
    // With the check on, a lower bound of 0 is left out and only the upper text remains, instead
    // of a range starting with "0~".
    if (withZeroCheck && minRank == 0) return upper;
    std::string out;
    SafeFormat::format(out, "%d~%s", "is", minRank, upper.c_str());
    return out;
}
}  // namespace

cAllRankRewardInfoScene* cAllRankRewardInfoScene::node() {
    auto* row = new cAllRankRewardInfoScene();
    if (!row->init()) {
        delete row;
        return nullptr;
    }
    row->autorelease();
    return row;
}

bool cAllRankRewardInfoScene::init() { return CCZqUILayerEx::init(); }

// Fails only on a null tier or a layout that does not load. If one of the three rank controls is
// missing, the rank part is skipped and the reward is still filled in.
bool cAllRankRewardInfoScene::InitAllRankRewardInfo(int row, const ALLRANK_REWARD_INFO* tier, bool percentTier) {
    if (!tier || !initWithMultiSceneOfFile(kFile, "Ranking_Rewardlist")) return false;
    setCommandTarget(this, &cAllRankRewardInfoScene::OnCommand);
    CCZqSprite* podium = getControlAsCCZqSprite("<scene>rank");
    engine::Node* label = getControl("<text>rank");
    CCZqLayer* emblem = getControlAsCCZqLayer("<layer>emblem");
    if (podium && label && emblem) {
        // Both start hidden, so a negative row outside the percentage tiers shows neither.
        podium->setVisible(false);
        label->setVisible(false);
        // percentTier sends even rows 0 to 3 to the text label, since the podium pictures stand
        // for fixed ranks.
        if (percentTier || row > kPodiumRows) {
            label->setVisible(true);
            if (row > kRankRows) {
                rankreward::setLabel(this, "<text>rank",
                                    range(tier->minRank, rankreward::textWithInt("s3063", tier->maxRank), true));
                cUtil::addEmblemPercentile(emblem, tier->minRank, true);
            } else {
                rankreward::setLabel(this, "<text>rank",
                                    range(tier->minRank, rankreward::textWithInt("s3060", tier->maxRank), false));
                cUtil::addEmblem(emblem, tier->minRank, -1, true, false, static_cast<EDECK_LOW_TYPE>(0));
            }
        } else if (row >= 0) {
            podium->setVisible(true);
            podium->setSceneWithName(kPodium[row].scene, true);
            cUtil::addEmblem(emblem, kPodium[row].emblemRank, -1, true, false, static_cast<EDECK_LOW_TYPE>(0));
        }
    }
    const auto names =
        rankreward::RewardNames(tier->currencyType, tier->currencyValue, tier->itemInfoUID1, tier->itemInfoUID2);
    // The same string is both the single label and the prefix: one name goes to
    // "<text>rewardinfo", two go to "<text>rewardinfo2_1" and "<text>rewardinfo2_2".
    rankreward::ShowRewardLines(this, "<text>rewardinfo", "<text>rewardinfo", names);
    rankreward::AddRewardIcon(getControlAsCCZqLayer("<layer>reward"), names.size(), tier->currencyType,
                              tier->currencyValue, kRowIconRow);
    return true;
}

void cAllRankRewardInfoScene::OnCommand(engine::Node*, void*) {
    cSoundManager::sharedClass()->PlaySE(kButtonSound, false);
}
