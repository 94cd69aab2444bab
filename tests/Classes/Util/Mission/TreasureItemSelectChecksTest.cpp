// The treasure item choice: a lucky item chosen after the dice travels with the attack-ready
// request (its owned id and skill id), and going back to the dice list keeps the dice chosen.
#include <cstring>

#include "TreasureHubFixture.h"
#include "../PeerLink.h"
#include "ClientRoad.h"

namespace {
using namespace treasurehub;

TEST_F(TreasureHubTest, TheChosenLuckyItemTravelsWithTheAttackReady) {
    popuptest::PeerLink link;
    ASSERT_TRUE(link.connect());
    ownThreeCards();
    own(12, 60003, 2, 9);
    ownLuckyItems();
    info->treasureAttUser.pveNextPveStage = 2;
    enter(SCENE_TREASURE_SELECT);
    cTreasureItemSelectPopup* popup = cTreasureItemSelectPopup::Show(1);
    ASSERT_NE(popup, nullptr);
    ASSERT_FALSE(rows(popup).empty());
    ASSERT_TRUE(rows(popup).at(0)->sendCommand("<_btn>item"));
    ASSERT_TRUE(popup->sendCommand("<btn>select_luckyitem"));
    CCZqScrollLayerEx* list = popup->getControlAsCCZqScrollLayerEx("<scroll>list");
    ASSERT_NE(list, nullptr);
    CCZqUILayer* lucky = nullptr;
    for (int i = 0; i < list->getItemCount(); ++i) {
        auto* row = dynamic_cast<CCZqUILayer*>(list->getItemByIndex(i));
        if (row && row->getControl("<btn>item") && row->getControl("<btn>item")->getUserValue() == 50) lucky = row;
    }
    ASSERT_NE(lucky, nullptr);
    ASSERT_TRUE(lucky->sendCommand("<btn>item"));
    // Back on the dice list the dice stays chosen.
    ASSERT_TRUE(popup->sendCommand("<btn>select_dice"));
    ASSERT_FALSE(rows(popup).empty());
    EXPECT_TRUE(shown(popup, "<_scene>select"));
    ASSERT_NE(popup->getSelectLuckyItem(), nullptr);
    const int before = link.count(netid::CS_TREASURE_ATTACK_READY);
    ASSERT_TRUE(popup->sendCommand("<btn>attack"));
    const std::vector<char> body = link.waitFor(netid::CS_TREASURE_ATTACK_READY, before + 1);
    ASSERT_EQ(body.size(), 44u);
    int32_t item = 0, skill = 0, stage = 0;
    int64_t owned = 0, luckyOwned = 0;
    std::memcpy(&item, &body[8], 4);
    std::memcpy(&owned, &body[16], 8);
    std::memcpy(&luckyOwned, &body[24], 8);
    std::memcpy(&skill, &body[32], 4);
    std::memcpy(&stage, &body[36], 4);
    EXPECT_EQ(item, 60003);
    EXPECT_EQ(owned, 12);
    EXPECT_EQ(luckyOwned, 50);
    EXPECT_EQ(skill, 700);
    EXPECT_EQ(stage, 2);
    link.stop();
}

}  // namespace
