// The package product popup as a player leaves it: a press on a row's tooltip closes only the
// tooltip, and the popup's close button closes the popup.
#include "ShopPackageFixture.h"

namespace {

using namespace shoppackage;

// Adds nothing to the fixture; the separate class only gives this test a suite name of its own.
class ShopPackageChecksTest : public ShopPackagePopupTest {};

TEST_F(ShopPackageChecksTest, TheTooltipClosesOnItsPressAndCloseClosesThePopup) {
    cShopItemScene* slot = cShopItemScene::node();
    ASSERT_NE(slot, nullptr);
    screen->addChild(slot);
    slot->InitItemShop(0, cGlobal::sharedClass()->GetItemInfo(kPackage), screen, false, false);
    ASSERT_NE(slot->getUILayer(), nullptr);
    ASSERT_TRUE(slot->getUILayer()->sendCommand("<btn>buy"));
    cShopPackageProductPopup* popup = shownPopup();
    ASSERT_NE(popup, nullptr);
    CCZqScrollLayerEx* rows = popup->getControlAsCCZqScrollLayerEx("<scroll>Item");
    ASSERT_NE(rows, nullptr);
    auto* first = dynamic_cast<CCZqUILayer*>(rows->getItemByIndex(0));
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(first->sendCommand("<btn>item"));
    auto* tooltip = dynamic_cast<cShopPackageTooltipPopup*>(popup->getChildByTag(tagSHOP_CCZqPopupEx_Package_Tooltip_Popup));
    ASSERT_NE(tooltip, nullptr);
    // The close command goes straight to the tooltip's own handler, so whatever disappears next
    // does so because of the tooltip and not because of a command sent to the product popup.
    tooltip->OnCommand(nullptr, const_cast<char*>("<btn>close"));
    // Ten steps of 0.1 give the engine one second of its own time to finish the close before the
    // tag is looked up.
    for (int i = 0; i < 10; ++i) engine::Director::getInstance()->mainLoop(0.1f);
    EXPECT_EQ(popup->getChildByTag(tagSHOP_CCZqPopupEx_Package_Tooltip_Popup), nullptr);
    // Comparing the pointer, and not just testing for null, shows that the same popup stayed open
    // under its tag. After the next close and its frames popup is no longer dereferenced, because
    // closing may have released it.
    ASSERT_EQ(shownPopup(), popup);
    ASSERT_TRUE(popup->sendCommand("<btn>close"));
    for (int i = 0; i < 10; ++i) engine::Director::getInstance()->mainLoop(0.1f);
    EXPECT_EQ(shownPopup(), nullptr);
}

}  // namespace
