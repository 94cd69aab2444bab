// The box-opening effect of a mailed box and the friend gift list's two-row grid.
#include <cstring>

#include "MailFixture.h"
#include "ui/CCZqSprite.h"
#include "screens/Friend/cFriendGiftPopUp.h"
#include "screens/Mail/cGiftBoxOpenEffect.h"
#include "support/SceneTransition.h"

namespace mailtest {
namespace {

// Checks two gift screens with separate fixtures. The first test starts the opening effect of mail
// 70, has the server's answer remove that mail midway, and expects the effect to end without a
// receive popup. The second fixture writes a small layout and item table to a temporary directory
// and lends that table to the shared inventory, so the friend gift list is built from six known
// items. Its test then reads the slots column by column, and TearDown gives the inventory its
// earlier table back.
class GiftEffectsTest : public MailTest {};

TEST_F(GiftEffectsTest, AMailedBoxWithAnEffectPlaysItAndEndsWithoutAPopupWhenTheMailIsGone) {
    pressMailedBox(70);
    cPopUpManager* popups = cPopUpManager::sharedClass();
    auto* effect = dynamic_cast<cGiftBoxOpenEffect*>(popups->getInstantPopupByTag(tagPOPMGR_instant_cGiftBoxOpenEffect));
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->getTypePopupEx(), type_CCZqPopupEx_Effect_Popup);
    // The mail is taken elsewhere while the box opens.
    std::vector<char> taken;
    // The body of 4207 starts with the id of the taken mail, here the one whose effect is playing.
    put<int64_t>(taken, 0, 70);
    receive(4207, taken);
    frames(4, 0.5f);
    EXPECT_EQ(popups->getInstantPopupByTag(tagPOPMGR_instant_cGiftBoxOpenEffect), nullptr);
    EXPECT_FALSE(popups->getIsInstantPopupByTag(tagPOPMGR_instant_cShopPopUp_SHOP_POPUP_TYPE_GIFTACCEPT));
}

// The gift list alone over its own layout and item table (the lobby's layouts stay loaded in
// the lobby fixture).
class FriendGiftGridTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Director::getInstance();
        testsupport::resetFileUtils();
        dir.write("spr/lobby_main.zqspr", file({multi("gift_pop", {scroll("<scroll>shopslot"), scene("<btn>closeBtn")})}));
        ZqFileUtils::AddSearchPath(dir.path().c_str());
        std::vector<_ITEM_INFO> rows;
        for (int i = 1; i <= 6; ++i) {
            _ITEM_INFO r;
            // The rows go to the file as raw bytes, so each field not set below has to be zero
            // rather than indeterminate.
            std::memset(&r, 0, sizeof r);
            r.itemInfoUID = i;
            r.itemType = i == 6 ? 35 : 1;
            r.isOnSale = 1;
            r.isDisplayShop = 1;
            r.displayOrder = i;
            rows.push_back(r);
        }
        dir.write("Data/ItemList.dat", std::string(reinterpret_cast<const char*>(rows.data()), rows.size() * sizeof rows[0]));
        ASSERT_TRUE(tables.LoadItemInfoList("Data/ItemList.dat"));
        inventory = cGlobal::sharedClass()->getInventory();
        saved = inventory->getRondelItemManager();
        inventory->setRondelItemManager(&tables);
    }
    void TearDown() override {
        // The inventory holds a pointer to this fixture's tables member, so it must get its old
        // manager back before the fixture is destroyed.
        inventory->setRondelItemManager(saved);
        testsupport::restoreFileRoots();
    }
    testsupport::TempDir dir;
    RondelItemManager tables;
    RondelItemManager* saved = nullptr;
    cInventory* inventory = nullptr;
};

TEST_F(FriendGiftGridTest, SixListedItemsMakeThreeColumnsAndTheHiddenTypeLeavesItsPlaceEmpty) {
    cFriendGiftPopUp* gift = cFriendGiftPopUp::node();
    ASSERT_NE(gift, nullptr);
    ASSERT_TRUE(gift->InitFriendGiftPopUp());
    CCZqScrollLayer* list = gift->getControlAsCCZqScrollLayer("<scroll>shopslot");
    ASSERT_NE(list, nullptr);
    // Items 1-3 on top, 4-6 below; item 6 is of type 35, so the last bottom place stays empty.
    ASSERT_EQ(list->getItemCount(), 3);
    // Column c holds item c + 1 on top and item c + 4 below: column 0 has 1 and 4, while column 2
    // has only 3.
    const std::vector<std::vector<int>> expected = {{1, 4}, {2, 5}, {3}};
    for (int c = 0; c < 3; ++c) {
        engine::Node* column = list->getItemByIndex(c);
        std::vector<int> tags;
        for (engine::Node* slot : column->getChildren()) {
            tags.push_back(slot->getTag());
            if (slot->getTag() >= 4) { EXPECT_FLOAT_EQ(slot->getPosition().y, 0.0f); }
        }
        EXPECT_EQ(tags, expected[static_cast<size_t>(c)]) << c;
    }
}

}  // namespace
}  // namespace mailtest
