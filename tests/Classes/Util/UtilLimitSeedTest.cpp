// The seed-limit notice as the utility class shows it: instant popup 601 of the current scene.
#include "PopupFixture.h"

#include <string>

#include "screens/Common/cLimitSeedPopup.h"
#include "model/cUtil.h"

using namespace popuptest;

namespace {

// Gives the popup fixture a layout file with a single notice, "seed_limit_pop_2", so seed 2 can be
// shown and any other seed has nothing to build from.
class UtilLimitSeed : public PopupTest {
protected:
    void SetUp() override {
        PopupTest::SetUp();
        // The panel is 200 by 100 with its offset at minus half of that, so placing it at (100,
        // 50) makes it span from 0 to 200 and from 0 to 100.
        ASSERT_TRUE(m_dir.write(
            "spr/lobby_pop.zqspr",
            R"({"format": "zqspr", "version": 1,
                "images": [{"fill": [9, 9, 9, 255], "width": 200, "height": 100}],
                "sheets": [{"image": 0, "rect": [0, 0, 200, 100], "offset": [-100, -50]}],
                "scenes": [{"name": "panel", "playTime": 500, "layers": [{"name": "f", "keys": [{"time": 0, "sheet": 0}]}]}],
                "multiScenes": [{"name": "seed_limit_pop_2", "tracks": [
                    {"name": "<scene>resize", "scene": {"scene": "panel", "x": 100, "y": 50}}]}]})"));
        // Old search paths go before the temporary folder is added, so the layout can't be picked
        // up from another folder.
        ZqFileUtils::RemoveAllSearchPaths();
        ZqFileUtils::AddSearchPath(m_dir.path().c_str());
        ZqFileUtils::ClearSearchPath();
    }
};

TEST_F(UtilLimitSeed, ShowsTheSeedsNoticeAsInstantPopup601) {
    engine::Node* shown = cUtil::showDisableEnterRoomPopup(2, 0, false);
    auto* popup = dynamic_cast<cLimitSeedPopup*>(shown);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popups->getInstantPopupByTag(601), shown);
    EXPECT_EQ(popup->getParent(), current());
    EXPECT_EQ(popup->getDeckType(), 0);
    // A seed without its layout shows nothing.
    EXPECT_EQ(cUtil::showDisableEnterRoomPopup(5, 0, false), nullptr);
}

}  // namespace
