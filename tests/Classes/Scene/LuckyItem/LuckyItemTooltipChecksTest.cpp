// The empty-slot tooltip of a lucky-item slot: a locked slot names its own unlock text, one key
// per slot; a usable slot says it is free.
#include <string>

#include "Classes/Scene/LuckyItem/LuckyItemSceneFixture.h"
#include "screens/LuckyItem/cLuckyItemToolTipPopup.h"

namespace {

using luckyscenetest::LuckyItemScene;

class LuckyItemTooltipChecksTest : public LuckyItemScene {};

TEST_F(LuckyItemTooltipChecksTest, ALockedSlotNamesItsOwnUnlockText) {
    putSlots({0, 2, 3, 4});  // the card of grade 1 can use slot 0 only
    cStringTable::sharedClass()->setEntries(
        {{"s2804", "free"}, {"s2805", "put one"}, {"s2806", "locked"}, {"s2807", "slot 1 locked"}, {"s2808", "slot 2 locked"}, {"s2809", "slot 3 locked"}, {"s2810", "slot 4 locked"}});
    const struct {
        int slot;
        const char* stat;
        const char* info;
    } cases[] = {{0, "free", "put one"}, {1, "locked", "slot 2 locked"}, {2, "locked", "slot 3 locked"}, {3, "locked", "slot 4 locked"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.slot);
        cLuckyItemToolTipPopup* tip = cLuckyItemToolTipPopup::node();
        ASSERT_TRUE(tip->InitLuckyItemToolTipPopup(c.slot));
        EXPECT_STREQ(tip->getControlAsCCZqFont("<text>itemstat")->getText().c_str(), c.stat);
        EXPECT_STREQ(tip->getControlAsCCZqFont("<text>iteminfo")->getText().c_str(), c.info);
        EXPECT_STREQ(tip->getControlAsCCZqFont("<text>itemname")->getText().c_str(), "");
    }
}

}  // namespace
