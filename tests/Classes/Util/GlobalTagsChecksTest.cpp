// Tags that popups, notices and screens of other folders are keyed by.
#include <gtest/gtest.h>

#include "model/GlobalTags.h"

namespace {

// The expected values are literals, so a tag inserted or removed earlier in the list, shifting
// those behind it, shows up here.
TEST(GlobalTagsChecks, TagsKeyingNoticesAndPopups) {
    const struct {
        int tag;
        int value;
    } cases[] = {
        {tagLOBBY_UI_FRONT_CCZqSprite_GIFT_POINT_GAUGE_SPR, 39},
        {tagItemShopPopup, 156},
        {tagDICTIONARY_DETAIL_CARD_INFO, 200},
        {tagPOPMGR_instant_cBookMarkNoticeBox_Success, 344},
        {tagSCENE_Server_Rolling_System_Notice, 524},
        {tagSCENE_Server_Rolling_Event_Notice, 525},
        {tag_family_home_chat_balloon_start, 649},
        {tag_family_home_chat_balloon_end, 749},
        {tagPOPMGR_instant_cParticularEnchantPopup, 770},
    };
    // EXPECT_EQ lets the loop go on after a mismatch, so one run reports each shifted tag of the
    // table.
    for (const auto& c : cases) {
        EXPECT_EQ(c.tag, c.value);
    }
}

}  // namespace
