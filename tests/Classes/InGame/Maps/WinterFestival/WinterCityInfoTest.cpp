// The lever square's city information on the whole road: a tap on the lever opens the map's
// own popup built from the lever's layout, at the board's information layer.
#include "Classes/InGame/Maps/WinterFestival/WinterMatch.h"
#include "screens/InGame/Maps/WinterFestival/WinterFestivalMapPopups.h"

namespace ingamescene {
namespace {

class WinterCityInfo : public WinterMatch {
protected:
    void SetUp() override {
        WinterMatch::SetUp();
        if (HasFatalFailure()) return;
        // The lever's layout first; the other squares' layouts stay the shared ones.
        ZqFileUtils::RemoveAllSearchPaths();
        for (const char* dir : {"/winter/city", "/winter", "/popups", "/board"})
            ZqFileUtils::AddSearchPath(::testsupport::fixturePath(dir));
        ZqFileUtils::ClearSearchPath();
    }
};

TEST_F(WinterCityInfo, ATapOnTheLeverOpensItsInformationFromTheLeversLayout) {
    ASSERT_TRUE(startWinterMatch()) << logs.text();
    WinterFestivalMapBlock* lever = WinterFestivalMap::getMapBlock(kLever);
    ASSERT_NE(lever, nullptr);
    lever->clickBlock();
    auto* scene = dynamic_cast<CStateMachine*>(game());
    ASSERT_NE(scene, nullptr);
    auto* popup = dynamic_cast<WinterFestivalMapCityInfoPopUp*>(
        scene->getChildWithZorderTag(CObjectBoard::LAYER_INFO, CCityInfoPopUp::kKind));
    ASSERT_NE(popup, nullptr) << logs.text();
    EXPECT_EQ(popup->getMultiSceneName(), "poptemp");
    EXPECT_NE(popup->getControl("<btn>closeBtn"), nullptr);
}

}  // namespace
}  // namespace ingamescene
