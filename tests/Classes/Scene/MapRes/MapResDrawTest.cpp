// The state popup drawn on the headless surface: the covers of a missing, a waiting and a
// downloading pack must look different.
#include <cstdlib>
#include <set>

#include "MapResFixture.h"
#include "engine/Image.h"
#include "engine/Scene.h"
#include "support/DrawingSurface.h"

using namespace maprestest;

namespace {

class MapResDrawTest : public MapResTest {
protected:
    void SetUp() override {
        MapResTest::SetUp();
        if (!m_surface.setUp()) return;
        m_surface.view()->setDesignResolutionSize(400, 300, engine::ResolutionPolicy::EXACT_FIT);
        engine::Director::getInstance()->setLogicalWorldSize(engine::Size(400, 300));
    }
    void TearDown() override {
        m_surface.tearDown();
        MapResTest::TearDown();
    }
    // The colours seen over a cover's area of the frame.
    struct Look {
        int dark = 0, green = 0, blue = 0, light = 0, total = 0;
        uint64_t sum = 0;
    };
    Look look(const engine::Image& image, MapResDownloadCoverUI* cover) {
        const engine::Size size = cover->getContentSize();
        // The 400 x 300 design drawn into a 320 x 240 frame.
        engine::Vec2 a = cover->convertToWorldSpace(engine::Vec2(0, 0)) * 0.8f;
        engine::Vec2 b = cover->convertToWorldSpace(engine::Vec2(size.width, size.height)) * 0.8f;
        Look l;
        for (int y = static_cast<int>(a.y) + 1; y < static_cast<int>(b.y) - 1; ++y)
            for (int x = static_cast<int>(a.x) + 1; x < static_cast<int>(b.x) - 1; ++x) {
                if (x < 0 || y < 0 || x >= 320 || y >= 240) continue;
                uint8_t p[4];
                testsupport::DrawingSurface::pixelAt(image, x, y, p);
                ++l.total;
                l.sum += static_cast<uint64_t>(p[0]) * 3 + p[1] * 5 + p[2] * 7;
                if (p[0] < 40 && p[1] < 40 && p[2] < 40) ++l.dark;
                if (p[1] > 120 && p[0] < 60 && p[2] < 60) ++l.green;
                if (p[2] > 180 && p[0] < 60 && p[1] < 60) ++l.blue;
                if (p[0] > 200 && p[1] > 200 && p[2] > 200) ++l.light;
            }
        return l;
    }
    testsupport::DrawingSurface m_surface{320, 240, testsupport::DrawingSurface::Director::Bound};
};

TEST_F(MapResDrawTest, MissingWaitingAndDownloadingPacksLookDifferent) {
    if (!m_surface.view()) GTEST_SKIP();
    maps({{1, 0, 0, 0}, {2, 1, 0, 0}, {3, 2, 0, 0}});
    packs.need = {{1, true}, {2, true}, {3, true}};
    packs.state = {{1, 0}, {2, 1}, {3, 2}};
    packs.percent[3] = 55;
    cStringTable::sharedClass()->setEntries({{"v60_1031", "##number##%"}});
    MapResDownloadStatePopup* popup = MapResDownloadStatePopup::node();
    ASSERT_NE(popup, nullptr);
    popup->setPopupOpenActionType(kPopupOpenActionType_None);
    popup->updateUI({});
    std::vector<MapResDownloadCoverUI*> covers = MapResDownloadCoverUIUpdater::getUpdater(popup, false)->getList();
    ASSERT_EQ(covers.size(), 3u);
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(popup);
    engine::Image image;
    ASSERT_TRUE(m_surface.drawFrame(scene, &image));
    ASSERT_TRUE(image.saveToFile(m_dir.file("state_popup.png")));
    if (const char* keep = std::getenv("MAPRES_DRAW_PNG")) image.saveToFile(keep);
    EXPECT_TRUE(engine::Image().initWithImageFile(m_dir.file("state_popup.png")));
    const Look missing = look(image, covers[0]), waiting = look(image, covers[1]), loading = look(image, covers[2]);
    ASSERT_GT(missing.total, 0);
    // The missing pack: dark with the download button, no progress band.
    EXPECT_GT(missing.dark, 0);
    EXPECT_GT(missing.blue, 0);
    EXPECT_EQ(missing.green, 0);
    // Both packs in progress show the band and no buttons...
    for (const Look& busy : {waiting, loading}) {
        EXPECT_GT(busy.green, 0);
        EXPECT_EQ(busy.blue, 0);
    }
    // ...and differ in their text (waiting against the percentage).
    EXPECT_NE(waiting.sum, loading.sum);
    EXPECT_NE(missing.sum, waiting.sum);
}

}  // namespace
