/*
 * Draws sprites through the library's GL handler onto a 64 × 64 frame and compares single pixels
 * read back from it. The fixture makes gl the current handler and sets the matrices, so a test
 * only has to load a sprite, draw and look at the frame. Clippers, drawing callbacks, the track
 * scope, the lighten strength and the texture modes are static library state that outlives a
 * sprite, so a test that changes one puts it back.
 */
#include <gtest/gtest.h>

#include <GLES2/gl2.h>

#include <string>

#include "SprFixture.h"
#include "support/DrawingSurface.h"
#include "zqrender/ZqGL.h"
#include "zqrender/ZqTexture.h"

namespace {

using testsupport::rgba;

// Red is the lowest byte of a packed pixel, then green, which is why tests below mask with 0xff
// and shift by 8. A cleared pixel is zero in alpha too, so it differs from opaque black.
const uint32_t kNone = 0, kRed = rgba(255, 0, 0, 255), kGreen = rgba(0, 255, 0, 255), kBlue = rgba(0, 0, 255, 255),
               kWhite = rgba(255, 255, 255, 255);

// Draws through the library's own GL interface and program onto a 64 × 64 frame.
class SpriteDraw : public ::testing::Test {
protected:
    void SetUp() override {
        if (!surface.setUp()) return;
        ctx = &surface;
        CZqGL::GLHandlerRegist(&gl);
        gl.UseLibraryProgram();
        gl.MatrixMode(0x1701);
        // One unit is one pixel, with y growing upward. The second matrix is left as identity, so
        // only the matrix given to a draw call moves the picture.
        gl.LoadMatrixf(ZqMatrix4::OrthoRH(0, 64, 0, 64, -1, 1).m);
        gl.MatrixMode(0x1700);
        gl.LoadIdentity();
    }
    void TearDown() override {
        // Unregistered while the surface still stands and before the member gl is destroyed. One
        // test has already unregistered it by now, so a second call has to do no harm.
        CZqGL::GLHandlerUnregist(&gl);
        surface.tearDown();
    }

    testsupport::DrawingSurface surface{64, 64, testsupport::DrawingSurface::Director::Unbound};
    testsupport::DrawingSurface* ctx = nullptr;
    CZqGL gl;
};

TEST_F(SpriteDraw, SheetLandsWhereTheMatrixPutsIt) {
    SprHandle spr("basic.zqspr");
    ASSERT_NE(spr.get(), nullptr);
    // The counters run on across draws and tests, so only the difference is checked.
    unsigned calls = CZqGL::GetDrawCalls(), vertices = CZqGL::GetDrawVertices();
    spr->GetSheetBySprNo(0)->RenderSheet(ZqMatrix3::Translation(10, 10), ZqColorB(), nullptr);
    EXPECT_EQ(ctx->pixel(18, 18), kRed);
    // The sheet spans 16 pixels from x = 10, so 25 is the last column inside and 26 the first
    // outside. It is drawn as one quad of two triangles, hence 6 vertices.
    EXPECT_EQ(ctx->pixel(10, 10), kRed);
    EXPECT_EQ(ctx->pixel(25, 25), kRed);
    EXPECT_EQ(ctx->pixel(9, 18), kNone);
    EXPECT_EQ(ctx->pixel(26, 18), kNone);
    EXPECT_EQ(CZqGL::GetDrawCalls(), calls + 1);
    EXPECT_EQ(CZqGL::GetDrawVertices(), vertices + 6);
}

TEST_F(SpriteDraw, PictureTopRowIsDrawnAtTheTopAndRotationTurnsCounterClockwise) {
    SprHandle spr("quad.zqspr");
    ASSERT_NE(spr.get(), nullptr);
    int spin = spr.ani()->GetScene("spin");
    spr.ani()->DrawScene(ZqMatrix3(), spin, 0, false, ZqColorB(), nullptr);
    // Pixels near the corners, where the filtering takes a single texel.
    EXPECT_EQ(ctx->pixel(25, 39), kRed);  // picture's upper left
    EXPECT_EQ(ctx->pixel(39, 39), kGreen);
    EXPECT_EQ(ctx->pixel(25, 25), kBlue);
    EXPECT_EQ(ctx->pixel(39, 25), kWhite);
    // Without clearing, the square drawn at time 0 would still show at (36, 36) and hide that the
    // picture has moved.
    ctx->clear();
    spr.ani()->DrawScene(ZqMatrix3(), spin, 1000, false, ZqColorB(), nullptr);
    // Turning this pixel back a quarter gives (25, 38), just below the red pixel checked at time
    // 0.
    EXPECT_EQ(ctx->pixel(9, 25), kRed);  // turned a quarter about (24, 24)
    EXPECT_EQ(ctx->pixel(36, 36), kNone);
}

TEST_F(SpriteDraw, ClipperKeepsDrawingInsideItsQuad) {
    SprHandle spr("basic.zqspr");
    // The corners go left to right along the bottom, then left to right along the top, not round
    // the edge. The quad ends at x = 18, so of a sheet starting at x = 10 pixel 14 stays and pixel
    // 22 is cut.
    const ZqVector2 left[4] = {{0, 0}, {18, 0}, {0, 64}, {18, 64}};
    ZqSprite::PushClipper(left);
    EXPECT_EQ(ZqSprite::GetClipperDepth(), 1);
    spr->GetSheetBySprNo(0)->RenderSheet(ZqMatrix3::Translation(10, 10), ZqColorB(), nullptr);
    ZqSprite::PopClipper();
    EXPECT_EQ(ZqSprite::GetClipperDepth(), 0);
    EXPECT_EQ(ctx->pixel(14, 18), kRed);
    EXPECT_EQ(ctx->pixel(22, 18), kNone);
    // The same draw again, now unclipped, shows that the pop really lifted the clip.
    spr->GetSheetBySprNo(0)->RenderSheet(ZqMatrix3::Translation(10, 10), ZqColorB(), nullptr);
    EXPECT_EQ(ctx->pixel(22, 18), kRed);
}

TEST_F(SpriteDraw, ColourAlphaAndAdditiveEffect) {
    SprHandle spr("basic.zqspr");
    spr->GetSheetBySprNo(0)->RenderSheet(ZqMatrix3::Translation(0, 0), ZqColorB(255, 255, 255, 128), nullptr);
    uint32_t p = ctx->pixel(8, 8);
    EXPECT_NEAR(int(p & 0xff), 128, 2);  // half-transparent red over black
    ctx->clear();
    spr->GetSheetBySprNo(0)->RenderSheet(ZqMatrix3::Translation(0, 0), ZqColorB(), nullptr);
    ZqSheetEffect add;
    add.texEnvType = 2;
    // The second sheet starts at (8, 8), inside the first, so that pixel gets both colours while
    // (2, 2) keeps only red. The check masks alpha out and so says nothing about it.
    spr->GetSheetBySprNo(1)->RenderSheet(ZqMatrix3::Translation(8, 8), ZqColorB(), &add);
    EXPECT_EQ(ctx->pixel(8, 8) & 0xffffff, rgba(255, 0, 255, 0));  // red + blue
    EXPECT_EQ(ctx->pixel(2, 2), kRed);
}

TEST_F(SpriteDraw, LightenAddsTheEffectColourScaledByTheStrength) {
    std::string text = R"({"format":"zqspr","version":1,"images":[{"fill":[128,128,128,255],"width":8,"height":8}],
        "sheets":[{"image":0,"rect":[0,0,8,8]}]})";
    ZqSprite* s = ZqSprite::FromText(text.data(), text.size(), "grey.zqspr", "");
    ASSERT_NE(s, nullptr);
    ZqSheetEffect lighten;
    lighten.texEnvType = 1;
    lighten.color = ZqColorB(255, 0, 0, 255);
    float saved = ZqSprite::GetStrongOfLightenEffect();
    // Red becomes 128 + 128 × 1.0 × 0.5 = 192. The effect colour has no green, so that channel
    // gains nothing. The strength is shared by all sprites and goes back straight after the draw.
    ZqSprite::SetStrongOfLightenEffect(0.5f);
    s->GetSheetBySprNo(0)->RenderSheet(ZqMatrix3(), ZqColorB(), &lighten);
    ZqSprite::SetStrongOfLightenEffect(saved);
    uint32_t p = ctx->pixel(4, 4);
    EXPECT_NEAR(int(p & 0xff), 128 + 64, 3);          // red lifted by half the picture
    EXPECT_NEAR(int((p >> 8) & 0xff), 128, 2);        // green as drawn
    s->Release();
}

TEST_F(SpriteDraw, MultiSceneHonoursOverridesAndTheTrackScope) {
    SprHandle spr("basic.zqspr");
    ZqXSprAni* a = spr.ani();
    int main = a->GetMScene("main");
    a->DrawMultiScene(ZqMatrix3(), main, 0, false, ZqColorB(), nullptr);
    EXPECT_EQ(ctx->pixel(15, 25), kRed);  // the hero at (10, 20)

    std::unique_ptr<XOverrideTrackTable> table = a->NewOverrideTrackTable();
    table->Get(main, 0)->byFlags = kOverrideVisible;
    table->Get(main, 0)->bHidden = 1;
    a->SetOverrideTrackTable(table.get());
    ctx->clear();
    a->DrawMultiScene(ZqMatrix3(), main, 0, false, ZqColorB(), nullptr);
    EXPECT_EQ(ctx->pixel(15, 25), kNone);
    // The flags decide which fields of an entry count. bHidden is still 1 here, but without
    // kOverrideVisible it is ignored and the hero is drawn again, in black.
    table->Get(main, 0)->byFlags = kOverrideColor;
    table->Get(main, 0)->color = ZqColorB(0, 0, 0, 255);
    a->DrawMultiScene(ZqMatrix3(), main, 0, false, ZqColorB(), nullptr);
    EXPECT_EQ(ctx->pixel(15, 25), rgba(0, 0, 0, 255));
    // The table belongs to this function, so the animation must let go of it before it is freed.
    // It also leaves the scope below as the only reason for a missing hero.
    a->SetOverrideTrackTable(nullptr);

    // The scope starts at track 1, which leaves out the hero on track 0. Passing -1 for both ends
    // lifts the limit again.
    ZqXSprAni::SetDrawingTrackScope(1, -1);
    ctx->clear();
    a->DrawMultiScene(ZqMatrix3(), main, 0, false, ZqColorB(), nullptr);
    ZqXSprAni::SetDrawingTrackScope(-1, -1);
    EXPECT_EQ(ctx->pixel(15, 25), kNone);
}

TEST_F(SpriteDraw, CallbacksSeeEachCellAndScene) {
    SprHandle spr("basic.zqspr");
    struct Seen {
        int cells = 0, scenes = 0;
    } seen;
    ZqXSprAni::SetDrawingCellCallback(
        [](XDRAWINGCELLDESC* d, void* u) {
            static_cast<Seen*>(u)->cells++;
            d->bDraw = false;  // skip every cell
        },
        &seen);
    ZqXSprAni::SetDrawingSceneCallback([](XDRAWINGSCENEDESC*, void* u) { static_cast<Seen*>(u)->scenes++; }, &seen);
    spr.ani()->DrawMultiScene(ZqMatrix3(), 0, 600, false, ZqColorB(), nullptr);
    // Both callbacks hold a pointer to the local seen, so they are cleared before it goes out of
    // scope.
    ZqXSprAni::SetDrawingCellCallback(nullptr, nullptr);
    ZqXSprAni::SetDrawingSceneCallback(nullptr, nullptr);
    EXPECT_EQ(seen.scenes, 2);  // hero and fx
    EXPECT_EQ(seen.cells, 2);
    EXPECT_EQ(ctx->pixel(15, 25), kNone);
}

// While a listener is set the library leaves the binding to it. It therefore has to bind the
// texture itself, or the sheet would not come out red.
class CountingListener : public ZqTextureListener {
public:
    int calls = 0;
    unsigned last = 0;
    void bindTexture(bool, unsigned texture, unsigned) override {
        ++calls;
        last = texture;
        glBindTexture(0x0DE1, texture);
    }
};

TEST_F(SpriteDraw, TextureListenerBindsInsteadOfTheLibrary) {
    SprHandle spr("basic.zqspr");
    CountingListener listener;
    spr->SetZqTextureListener(&listener);
    spr->GetSheetBySprNo(0)->RenderSheet(ZqMatrix3(), ZqColorB(), nullptr);
    // The sprite handle was declared first and is destroyed last, so it must drop the listener
    // before that goes.
    spr->SetZqTextureListener(nullptr);
    EXPECT_EQ(listener.calls, 1);
    EXPECT_NE(listener.last, 0u);
    EXPECT_EQ(ctx->pixel(4, 4), kRed);
}

TEST_F(SpriteDraw, NothingIsDrawnWithoutARegisteredHandler) {
    SprHandle spr("basic.zqspr");
    CZqGL::GLHandlerUnregist(&gl);
    EXPECT_EQ(CZqGL::getInstance(), nullptr);
    spr->GetSheetBySprNo(0)->RenderSheet(ZqMatrix3(), ZqColorB(), nullptr);
    EXPECT_EQ(ctx->pixel(4, 4), kNone);
}

TEST_F(SpriteDraw, RetainedTexturesAreReleasedAndMadeAgain) {
    // Set before the sprite is loaded and reset only after the inner block has let go of it, so
    // the sprite spends its whole life in one mode.
    ZqSprite::SetImageRetainMode(2);
    {
        SprHandle spr("quad.zqspr");
        ASSERT_NE(spr.get(), nullptr);
        spr->GetSheetBySprNo(0)->RenderSheet(ZqMatrix3::Scale(8, 8), ZqColorB(), nullptr);
        EXPECT_GE(ZqResManager::Singleton()->ReleaseSpriteTextureInImageRetainMode(), 1);
        EXPECT_EQ(ZqResManager::Singleton()->ReleaseSpriteTextureInImageRetainMode(), 0);  // already free
        ctx->clear();
        // The texture was just released, so a red pixel here means that drawing made it again.
        spr->GetSheetBySprNo(0)->RenderSheet(ZqMatrix3::Scale(8, 8), ZqColorB(), nullptr);
        EXPECT_EQ(ctx->pixel(1, 15), kRed);
        // A lost device forgets the names; a restore makes them again.
        ZqResManager::Singleton()->ProcessDeviceLost();
        EXPECT_TRUE(ZqResManager::Singleton()->ProcessDeviceRestore());
        // Nothing is drawn between the loss and this check, so the restore itself has to supply
        // the new name.
        EXPECT_NE(spr->GetTexture(0)->PeekName(), 0u);
    }
    ZqSprite::SetImageRetainMode(0);
}

TEST_F(SpriteDraw, QuarterSizedPicturesDrawAtTheirFullSize) {
    ZqSprite::SetQuarterSizedTextureMode(true);
    std::string text = R"({"format":"zqspr","version":1,"images":[{"fill":[0,255,0,255],"width":16,"height":16}],
        "sheets":[{"image":0,"rect":[0,0,16,16]}]})";
    // The mode is on only during loading, so the picture is reduced here and not when drawn. Its
    // 16 pixels of width are stored as 8, yet the sheet still covers pixels 0 to 15.
    ZqSprite* s = ZqSprite::FromText(text.data(), text.size(), "q.zqspr", "");
    ZqSprite::SetQuarterSizedTextureMode(false);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->GetTexture(0)->GetPixelWidth(), 8);
    s->GetSheetBySprNo(0)->RenderSheet(ZqMatrix3(), ZqColorB(), nullptr);
    EXPECT_EQ(ctx->pixel(15, 15), kGreen);
    EXPECT_EQ(ctx->pixel(16, 16), kNone);
    s->Release();
}

}  // namespace
