// The guide's seen entries as the player meets them on the next visit: a page or a category
// opened once keeps its new mark off when the guide is built again.
#include "GuideFixture.h"

namespace {

using guidetest::GuideSceneTest;

TEST_F(GuideSceneTest, OpenedEntriesStayUnmarkedWhenTheGuideIsBuiltAgain) {
    // Category 1 is open at start: its page 2 is new, and so is category 2 itself.
    ASSERT_TRUE(marked(1, "<btn>subBtn2"));
    ASSERT_TRUE(marked(2, "<btn>btn0"));
    guide()->SelectSubCateogy(1, 2);
    EXPECT_FALSE(marked(1, "<btn>subBtn2"));
    CCZqUILayer* second = item(2);
    ASSERT_NE(second, nullptr);
    engine::Node* button = second->getControl("<btn>btn0");
    ASSERT_NE(button, nullptr);
    guide()->OnCommand(button, const_cast<char*>("<btn>btn0"));
    EXPECT_FALSE(marked(2, "<btn>btn0"));

    // The next visit builds the guide afresh from the stored seen keys.
    scene->OnEndScene();
    ASSERT_TRUE(scene->OnInit());
    scene->OnStartScene();
    EXPECT_TRUE(scene->getSeenKeys().count(102) == 1);
    EXPECT_TRUE(scene->getSeenKeys().count(200) == 1);
    ASSERT_NE(item(1), nullptr);
    EXPECT_FALSE(marked(1, "<btn>subBtn2"));
    EXPECT_FALSE(marked(2, "<btn>btn0"));
    // Category 3's new page still marks its category.
    EXPECT_TRUE(marked(3, "<btn>btn0"));
}

}  // namespace
