// The item chance popup inside a searched opponent's card slot: it names and shows the reward
// of its row, and closing it shows the slot's event mark again.
#include "TreasureHubFixture.h"
#include "screens/Treasure/ItemChanceInfoPopup.h"
#include "support/HeldRef.h"

namespace {
using namespace treasurehub;

class ItemChanceChecksTest : public TreasureHubTest {};

TEST_F(ItemChanceChecksTest, ClosingThePopupShowsTheSlotsEventMarkAgain) {
    enter(SCENE_TREASUREPVPATTACK);
    CCZqLayer* slot = CCZqLayer::create();
    ASSERT_NE(slot, nullptr);
    testsupport::HeldRef hold(slot);
    engine::Node* mark = engine::Node::create();
    slot->addChild(mark, 0, ItemChanceInfoPopup::kEventMarkTag);
    mark->setVisible(false);
    scenes->getCurScene()->addChild(slot);

    TREASURE_DEFENCE_CARD_CHANCE row{};
    row.groupID = 5;
    row.difficulty = 1;
    row.currencyType = 5;
    row.currencyValue = 10;
    row.stockID = -1;
    row.skillID = -1;
    ItemChanceInfoPopup* chance = ItemChanceInfoPopup::node();
    ASSERT_NE(chance, nullptr);
    EXPECT_FALSE(chance->InitPopup(1, nullptr));
    ASSERT_TRUE(chance->InitPopup(1, &row));
    slot->addChild(chance, 1, ItemChanceInfoPopup::kTag);
    EXPECT_FALSE(mark->isVisible());
    chance->closePopup(nullptr);
    step(1.0f);
    EXPECT_EQ(slot->getChildByTag(ItemChanceInfoPopup::kTag), nullptr);
    EXPECT_TRUE(mark->isVisible());
}

}  // namespace
