// The item list popup opened for a reward: an item whose block message is set opens nothing, the
// same item with the message "0" opens; an unknown reward opens nothing.
#include <cstdio>
#include <string>

#include "ShopChecksFixture.h"
#include "model/Data/SkillManager.h"
#include "screens/Shop/PopupItemList.h"

namespace {

using shopchecks::ShopChecksTest;

// Feeds the popup's factory one-row item tables and checks whether it returns a popup or null. The
// fixture lends its own SkillManager to the shared inventory for the length of a test, and each
// case writes and loads its table before calling create, so the answer depends on the block
// message just written.
class PopupItemListChecksTest : public ShopChecksTest {
protected:
    void SetUp() override {
        ShopChecksTest::SetUp();
        savedSkills = g->getInventory()->getSkillManager();
        g->getInventory()->setSkillManager(&skills);
    }
    void TearDown() override {
        // The manager in use is a member of this fixture, so the former one goes back before that
        // member is destroyed; otherwise the inventory would keep a dangling pointer.
        g->getInventory()->setSkillManager(savedSkills);
        ShopChecksTest::TearDown();
    }
    SkillManager skills;
    SkillManager* savedSkills = nullptr;
};

TEST_F(PopupItemListChecksTest, ABlockedItemOpensNothingAndTheSameItemUnblockedOpens) {
    dir.write("spr/lobby_pop.zqspr",
              lobbypanel::file({lobbypanel::multi("pop_item_list", {lobbypanel::scroll("<scroll>item_list"),
                                                                    lobbypanel::text("<text>title"),
                                                                    lobbypanel::scene("<btn>closeBtn")})}));
    struct Case {
        const char* blockMsg;
        bool opens;
    } cases[] = {{"blk_7101", false}, {"0", true}};
    for (const Case& c : cases) {
        _ITEM_INFO item = itemRow(7101, 1);
        item.itemType = 5;
        std::snprintf(item.szBlockMsg, sizeof item.szBlockMsg, "%s", c.blockMsg);
        useItems({item});
        _ITEM_LIST_REWARD reward;
        reward.itemInfoUID = 7101;
        PopupItemList* popup = PopupItemList::create(reward);
        EXPECT_EQ(popup != nullptr, c.opens) << c.blockMsg;
    }
    // The last table written holds just 7101, so 7999 matches no row in it.
    _ITEM_LIST_REWARD unknown;
    unknown.itemInfoUID = 7999;
    EXPECT_EQ(PopupItemList::create(unknown), nullptr);
}

}  // namespace
