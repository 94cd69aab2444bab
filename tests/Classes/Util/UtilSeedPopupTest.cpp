// The seed-limit popup shown when the deck does not meet the room's seed.
#include <gtest/gtest.h>

#include "SocialFixture.h"
#include "model/GlobalTags.h"
#include "screens/Common/cLimitSeedPopup.h"
#include "model/cUtil.h"

namespace socialtest {
namespace {

using SeedPopup = Social;

// The caller gets the popup itself, the manager finds the same one under its tag, and it hangs on
// the current scene. The second argument comes back as the deck type.
TEST_F(SeedPopup, TheSeedsPopupShowsAsInstantPopup601) {
    engine::Node* shown = cUtil::showDisableEnterRoomPopup(2, 1, false);
    auto* popup = dynamic_cast<cLimitSeedPopup*>(shown);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getDeckType(), 1);
    EXPECT_EQ(cPopUpManager::sharedClass()->getInstantPopupByTag(tagPOPMGR_instant_CCZqPopupEx_SeedLimitPopup), popup);
    EXPECT_EQ(popup->getParent(), scenes->getCurScene());
}

// For a seed with no layout the result is null and the tag stays free, so callers must expect
// null.
TEST_F(SeedPopup, ASeedWithoutALayoutShowsNothing) {
    EXPECT_EQ(cUtil::showDisableEnterRoomPopup(5, 0, true), nullptr);
    EXPECT_FALSE(cPopUpManager::sharedClass()->getIsInstantPopupByTag(tagPOPMGR_instant_CCZqPopupEx_SeedLimitPopup));
}

}  // namespace
}  // namespace socialtest
