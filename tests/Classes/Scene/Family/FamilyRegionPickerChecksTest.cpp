// The play region picker as a user meets it in family creation: it opens on the map of the
// region already chosen, and its no button keeps the choice.
#include "FamilyEnterFixture.h"
#include "screens/Family/cFamilyCreateLayer.h"
#include "screens/Family/cFamilyPickerPopups.h"

namespace familytest {
namespace {

// Plays two rounds against the creation panel's option page, sending button commands and reading
// back what is drawn. The first round picks Jeju on the province map and confirms, and the
// resulting area text becomes the reference. The second reopens the picker, checks its starting
// state, picks Seoul on the city map and then declines.
TEST_F(FamilyEnterTest, TheRegionPickerOpensOnTheChosenRegionsMapAndNoKeepsTheChoice) {
    cFamilyEnterScene* scene = enter(cFamilyEnterScene::STATE_CREATE);
    ASSERT_NE(scene, nullptr);
    cFamilyCreateLayer* create = scene->getCreateLayer();
    ASSERT_NE(create, nullptr);
    ASSERT_TRUE(create->getFamilyUi()->sendCommand("<btn>open"));
    ASSERT_TRUE(create->getOptionUi()->sendCommand("<btn>plus2"));
    auto* regions = instant<cFamilyPlayRegionPopup>(cFamilyPlayRegionPopup::kTag);
    ASSERT_NE(regions, nullptr);
    ASSERT_TRUE(regions->sendCommand("<btn>area"));
    ASSERT_TRUE(regions->getProvinceUi()->sendCommand("<btn>jeju"));
    ASSERT_TRUE(regions->sendCommand("<btn>ok"));
    const std::string chosen = textIn(create->getOptionUi(), "<text>area2");

    ASSERT_TRUE(create->getOptionUi()->sendCommand("<btn>plus2"));
    // The popup is looked up by tag again, so the checks below read the picker opened by the
    // second press, not the pointer from the first round.
    regions = instant<cFamilyPlayRegionPopup>(cFamilyPlayRegionPopup::kTag);
    ASSERT_NE(regions, nullptr);
    EXPECT_EQ(regions->getRegion(), 10);
    EXPECT_TRUE(regions->getProvinceUi()->isVisible());
    EXPECT_FALSE(regions->getCityUi()->isVisible());
    EXPECT_TRUE(shown(regions->getProvinceUi(), "<scene>jeju"));
    // A chosen province shows its mark and hides its button.
    EXPECT_FALSE(shown(regions->getProvinceUi(), "<btn>jeju"));
    ASSERT_TRUE(regions->sendCommand("<btn>city"));
    ASSERT_TRUE(regions->getCityUi()->sendCommand("<btn>seoul"));
    ASSERT_TRUE(regions->sendCommand("<btn>no"));
    EXPECT_EQ(textIn(create->getOptionUi(), "<text>area2"), chosen);
}

}  // namespace
}  // namespace familytest
