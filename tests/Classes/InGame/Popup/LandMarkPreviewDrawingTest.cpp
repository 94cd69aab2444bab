// The city information's landmark preview drawn on the headless surface: tinted by its "tcv"
// track, or, where the file has none, drawn from the owner colour's run of images.
#include <gtest/gtest.h>

#include "screens/InGame/Popup/CCityInfoPopUp.h"
#include "TurnPopupFixture.h"
#include "ui/CCZqSpriteACT.h"
#include "screens/InGame/Framework/CInGameData.h"
#include "model/Data/RgnRecords.h"
#include "model/Data/cDataFileManager.h"
#include "model/cUtil.h"
#include "zqrender/XSprAniData.h"
#include "support/DrawingSurface.h"

namespace ingamepopup {
namespace {

class LandMarkPreview : public TurnPopups {
protected:
    void SetUp() override {
        TurnPopups::SetUp();
        if (HasFatalFailure()) return;
        loadSquares();
        if (HasFatalFailure()) return;
        savedFileManager = gDataFileMan;
        gDataFileMan = cDataFileManager::sharedClass();
        // Player colours 0 blue and 1 green.
        const int colours[2][3] = {{0, 0, 255}, {0, 200, 0}};
        for (int c = 0; c < 2; ++c)
            for (int k = 0; k < 3; ++k) gDataFileMan->setClientOption(colours[c][k], 33 + 3 * c + k);
        helper->GetPlayerInfo(2)->SetPlayerColorIndex(1);  // the owner below: server number 1
        if (!m_surface.setUp()) return;
    }
    void TearDown() override {
        m_surface.tearDown();
        gDataFileMan = savedFileManager;
        TurnPopups::TearDown();
    }
    // The colour drawn at the middle of the preview of an opened popup.
    bool drawnAtPreview(int square, uint8_t rgba[4]) {
        CCityInfoPopUp* popup = CCityInfoPopUp::node();
        if (!popup || !popup->initCityInfoPopUp(square)) return false;
        match->addChildWithZorderTag(popup, INGAME_POPUP_LAYER_INFO, CCityInfoPopUp::kKind);
        engine::Director::getInstance()->mainLoop(0);
        frames(0.5f);  // the opening flight has ended
        engine::Node* holder = popup->getControl("<layer>landmark");
        if (!holder || holder->getChildrenCount() != 1) return false;
        engine::Node* preview = holder->getChildren().at(0);
        const engine::Vec2 at = holder->convertToWorldSpace(preview->getPosition());
        m_surface.clear();
        engine::Image image;
        if (!m_surface.drawFrame(engine::Director::getInstance()->getRunningScene(), &image)) return false;
        testsupport::DrawingSurface::pixelAt(image, static_cast<int>(at.x), static_cast<int>(at.y), rgba);
        popup->removeFromParent();
        return true;
    }
    void ownBy(int square, int server) {
        stSTRUCT_INFO info;
        std::memset(static_cast<void*>(&info), 0, sizeof(info));
        info.bOwnerFlag = server >= 0 ? 1 : 0;
        info.OwnerServPNum = server;
        info.stStruct[0] = 1;
        CInGameData::sharedClass()->getObjectBlock(square)->setStructInfo(info);
    }
    testsupport::DrawingSurface m_surface{320, 240, testsupport::DrawingSurface::Director::Bound};
    cDataFileManager* savedFileManager = nullptr;
};

TEST_F(LandMarkPreview, TheTcvTrackWearsTheOwnersColour) {
    if (!m_surface.view()) GTEST_SKIP();
    struct Case {
        int server;  // -1: nobody owns it, the preview wears this device's colour
        int r, g, b;
    } cases[] = {{1, 0, 200, 0}, {-1, 0, 0, 255}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.server);
        ownBy(12, c.server);
        uint8_t rgba[4] = {};
        ASSERT_TRUE(drawnAtPreview(12, rgba));
        EXPECT_TRUE(testsupport::isColor(rgba, c.r, c.g, c.b));
    }
}

TEST_F(LandMarkPreview, WithoutATcvTrackTheColoursRunOfImagesIsDrawn) {
    if (!m_surface.view()) GTEST_SKIP();
    cGlobal::sharedClass()->getRoomInfo()->mapKind = 6;  // square 20 lies on the third side: the far-side file
    struct Case {
        int server;
        int r, g, b;
    } cases[] = {{1, 255, 0, 0}, {-1, 255, 255, 255}};  // colour 1: the second run; colour 0: the first
    for (const Case& c : cases) {
        SCOPED_TRACE(c.server);
        ownBy(20, c.server);
        uint8_t rgba[4] = {};
        ASSERT_TRUE(drawnAtPreview(20, rgba));
        EXPECT_TRUE(testsupport::isColor(rgba, c.r, c.g, c.b));
    }
}

// Without a "tcv" track a landmark is pinned to its colour's run: colour 2 moves the first
// layer's image on by twice the map's square count.
TEST_F(LandMarkPreview, ALandMarkWithoutATcvTrackIsPinnedToItsColoursRun) {
    cGlobal::sharedClass()->getRoomInfo()->mapKind = 6;
    const stMapRgnInfo* map = CInGameData::getMapData();
    ASSERT_NE(map, nullptr);
    CCZqSpriteACT* far = CCZqSpriteACT::spriteWithFile(CCityInfoPopUp::kLandMarkFileFarSides);
    ASSERT_NE(far, nullptr);
    const int base = far->getMultiSceneNo("00_info");
    ASSERT_GE(base, 0);
    ASSERT_TRUE(far->setMultiScene(base + 20, true));
    const int scene = far->aniGetTrack(0)->GetDataAsScene()->nScene;
    const int first = far->getLayer(scene, 0)->GetKey(0)->nSheet;
    EXPECT_EQ(cUtil::ChangeLandMarkColor(far, 2), 1);
    const XOVERRIDELAYERINFO* pinned = far->getOverrideLayerInfo(scene, 0);
    ASSERT_NE(pinned, nullptr);
    EXPECT_NE(pinned->byFlags & kOverrideImage, 0);
    EXPECT_EQ(pinned->nSheet, first + 2 * map->i64BlockCount);
    EXPECT_EQ(cUtil::ChangeLandMarkColor(nullptr, 2), 0);

    cGlobal::sharedClass()->getRoomInfo()->mapKind = 99;  // no region record for the map
    CCZqSpriteACT* other = CCZqSpriteACT::spriteWithFile(CCityInfoPopUp::kLandMarkFileFarSides);
    ASSERT_NE(other, nullptr);
    ASSERT_TRUE(other->setMultiScene(base + 20, true));
    EXPECT_EQ(cUtil::ChangeLandMarkColor(other, 2), 0);
}

}  // namespace
}  // namespace ingamepopup
