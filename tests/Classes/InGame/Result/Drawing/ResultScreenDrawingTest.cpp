// The match result screen drawn on the headless surface, each frame written as PNG and read
// back: the won frame and my summary's winner highlight in their fixture colours, and the closing
// warning in its own colour once the screen has been open 15 s.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "Classes/InGame/Result/ResultFixture.h"
#include "support/DrawingSurface.h"
#include "support/TempDir.h"

namespace resulttest {
namespace {

// The colours of tests/fixtures/result/make_fixtures.py.
constexpr int kWinFrame[3] = {40, 200, 90};
constexpr int kMvpMark[3] = {230, 40, 200};
constexpr int kTimerWarning[3] = {255, 170, 0};

class ResultScreenDrawing : public ResultScreen {
protected:
    void SetUp() override {
        ResultScreen::SetUp();
        if (HasFatalFailure()) return;
        // The result screen's own art first: the in-game popups' folder has a closing warning
        // of its own.
        ZqFileUtils::RemoveAllSearchPaths();
        for (const char* folder : {::testsupport::fixturePath("/result"), ::testsupport::fixturePath("/ingame"), ::testsupport::fixturePath("/popups")})
            ZqFileUtils::AddSearchPath(folder);
        ZqFileUtils::ClearSearchPath();
        m_surface.setUp();
    }
    void TearDown() override {
        m_surface.tearDown();
        ResultScreen::TearDown();
    }
    bool frameAsPng(const std::string& name, engine::Image* out) {
        m_surface.clear();
        engine::Image drawn;
        if (!m_surface.drawFrame(stage, &drawn)) return false;
        const std::string path = dir.file(name + ".png");
        if (!drawn.saveToFile(path)) return false;
        if (const char* keep = std::getenv("RESULT_PNG_DIR")) drawn.saveToFile(std::string(keep) + "/" + name + ".png");
        return out->initWithImageFile(path);
    }
    static int countColour(const engine::Image& image, const int (&colour)[3]) {
        int n = 0;
        for (int y = 0; y < testsupport::DrawingSurface::kSurfaceHeight; ++y)
            for (int x = 0; x < testsupport::DrawingSurface::kSurfaceWidth; ++x) {
                uint8_t rgba[4];
                testsupport::DrawingSurface::pixelAt(image, x, y, rgba);
                if (testsupport::isColor(rgba, colour[0], colour[1], colour[2])) ++n;
            }
        return n;
    }

    testsupport::TempDir dir;
    testsupport::DrawingSurface m_surface{320, 240, testsupport::DrawingSurface::Director::Bound};
};

TEST_F(ResultScreenDrawing, WonFrameHighlightAndTheClosingWarning) {
    if (!m_surface.view()) GTEST_SKIP();
    row(record, 0, 777, kServer, 0, 500);
    row(record, 1, 900, 0, 1, 300);
    cResult* r = open(&record);
    ASSERT_NE(r, nullptr);
    tick(0.5);
    engine::Image image;
    ASSERT_TRUE(frameAsPng("result-open", &image));
    EXPECT_GT(countColour(image, kWinFrame), 1000) << "the won frame";
    EXPECT_GT(countColour(image, kMvpMark), 10) << "my summary's winner highlight";
    EXPECT_EQ(countColour(image, kTimerWarning), 0);

    tick(13.5);  // 14 s open: no warning yet
    ASSERT_TRUE(frameAsPng("result-14s", &image));
    EXPECT_EQ(countColour(image, kTimerWarning), 0);
    tick(1.0);
    ASSERT_TRUE(frameAsPng("result-15s", &image));
    EXPECT_GT(countColour(image, kTimerWarning), 10) << "the closing warning";
}

// A lost match shows the plain frame, and my summary (the panel's top) without the highlight.
TEST_F(ResultScreenDrawing, LostFrameWithoutTheWinColours) {
    if (!m_surface.view()) GTEST_SKIP();
    row(record, 0, 777, kServer, 1, 100);
    row(record, 1, 900, 0, 0, 300);
    ASSERT_NE(open(&record), nullptr);
    tick(0.5);
    engine::Image image;
    ASSERT_TRUE(frameAsPng("result-lost", &image));
    EXPECT_EQ(countColour(image, kWinFrame), 0);
    EXPECT_EQ(countColour(image, kMvpMark), 0);
}

}  // namespace
}  // namespace resulttest
