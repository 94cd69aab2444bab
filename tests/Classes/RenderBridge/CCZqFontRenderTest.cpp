// The batched glyph command fed synthetic glyph streams: buckets by texture and colour, the
// full-bucket and z-order breaks, spare reuse, the state stack and the switch.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "ui/CCZqFontRender.h"
#include "engine/Director.h"
#include "engine/Renderer.h"

namespace {

using Command = CCZqFontRender::CCZqFontRenderCommand;
using Bucket = CCZqFontRender::_VertData;

// One glyph quad of the given texture, its corner at (x, y).
void quad(Command& c, unsigned texture, float x = 0, float y = 0) {
    // The texture is bound before Begin, because Begin picks or makes the bucket for the current
    // texture and colour.
    c.FTGlyphRender_BindTexture(texture);
    c.FTGlyphRender_Begin(4);
    c.FTGlyphRender_Vertex3fTexCoord2f(x, y, 0, 0, 0);
    c.FTGlyphRender_Vertex3fTexCoord2f(x + 1, y, 0, 1, 0);
    c.FTGlyphRender_Vertex3fTexCoord2f(x + 1, y + 1, 0, 1, 1);
    c.FTGlyphRender_Vertex3fTexCoord2f(x, y + 1, 0, 0, 1);
    c.FTGlyphRender_End();
}

TEST(FontRenderCommand, StartsClearedWithTheInitialState) {
    Command c;
    EXPECT_EQ(c.getBucketCount(), 0u);
    EXPECT_TRUE(c.getDrawnList().empty());
    EXPECT_TRUE(c.getState().transform.isIdentity());
    const float* color = c.getState().color;
    // The initial colour is opaque black, so a stream that sets no colour is still visible.
    EXPECT_EQ(std::vector<float>(color, color + 4), (std::vector<float>{0, 0, 0, 1}));
}

// The third quad returns to texture 7 and joins the first bucket, giving 2 x 6 = 12 indices there
// and 6 in the other. Alpha is part of the key too, so half-transparent red gets a bucket apart
// from opaque red.
TEST(FontRenderCommand, BucketsAreKeyedByTextureAndColour) {
    Command c;
    c.ZqFontRender_TextColor(1, 1, 1, 1);
    quad(c, 7);
    quad(c, 9);
    quad(c, 7);  // back to the first bucket
    c.complete();
    ASSERT_EQ(c.getDrawnList().size(), 2u);
    EXPECT_EQ(c.getDrawnList()[0]->key.texture, 7u);
    EXPECT_EQ(c.getDrawnList()[0]->indices.size(), 12u);
    EXPECT_EQ(c.getDrawnList()[1]->indices.size(), 6u);

    c.clear();
    c.ZqFontRender_TextColor(1, 0, 0, 1);
    quad(c, 7);
    c.ZqFontRender_TextColor(1, 0, 0, 0.5f);
    quad(c, 7);
    c.complete();
    ASSERT_EQ(c.getDrawnList().size(), 2u);
    EXPECT_FLOAT_EQ(c.getDrawnList()[1]->key.color[3], 0.5f);
}

// Transforms are applied as vertices arrive, not when drawing, so quads under different matrices
// can share one bucket.
TEST(FontRenderCommand, QuadsBecomeTwoTrianglesOfTransformedVertices) {
    Command c;
    c.ZqFontRender_Translate(10, 20, 0);
    c.ZqFontRender_Push();
    c.ZqFontRender_Scale(2, 2, 1);
    quad(c, 1, 1, 1);
    c.ZqFontRender_Pop();
    quad(c, 1, 0, 0);
    c.complete();
    ASSERT_EQ(c.getDrawnList().size(), 1u);
    const Bucket& b = *c.getDrawnList()[0];
    // The second quad repeats the pattern 0, 1, 2, 0, 2, 3 with 4 added, as four vertices come
    // before it.
    EXPECT_EQ(b.indices, (std::vector<uint16_t>{0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7}));
    // (1, 1) scaled by 2 then moved by (10, 20); after the pop only the move is left.
    EXPECT_FLOAT_EQ(b.positions[0], 12);
    EXPECT_FLOAT_EQ(b.positions[1], 22);
    EXPECT_FLOAT_EQ(b.positions[3], 14);
    // Positions hold three floats a vertex, so index 12 is the x of vertex 4, the first corner of
    // the second quad.
    EXPECT_FLOAT_EQ(b.positions[12], 10);
    EXPECT_FLOAT_EQ(b.positions[13], 20);
    // Eight vertices with two texture coordinates each.
    EXPECT_EQ(b.texCoords.size(), 16u);

    // A library matrix is stored row by row: its translation is in the last row.
    c.clear();
    ZqMatrix4 m = ZqMatrix4::Translation(5, 6, 0);
    c.ZqFontRender_MultMatrix(m);
    quad(c, 1);
    c.complete();
    EXPECT_FLOAT_EQ(c.getDrawnList()[0]->positions[0], 5);
    EXPECT_FLOAT_EQ(c.getDrawnList()[0]->positions[1], 6);
}

TEST(FontRenderCommand, PopOnAnEmptyStackLeavesTheStateAlone) {
    Command c;
    c.ZqFontRender_Translate(3, 4, 0);
    c.ZqFontRender_Pop();
    // Elements 12 and 13 hold the x and y translation of the state's matrix.
    EXPECT_FLOAT_EQ(c.getState().transform.m[12], 3);
    EXPECT_FLOAT_EQ(c.getState().transform.m[13], 4);
    // The stack stays empty: a later pair restores the state it saved.
    c.ZqFontRender_Push();
    // This move makes 4 and 5; the pop must bring back 3 and 4, which shows that the earlier extra
    // pop did not upset the stack.
    c.ZqFontRender_Translate(1, 1, 0);
    c.ZqFontRender_Pop();
    EXPECT_FLOAT_EQ(c.getState().transform.m[12], 3);
    EXPECT_FLOAT_EQ(c.getState().transform.m[13], 4);
}

// A bucket takes quads until its index count passes the mark, and a quad is never split: 5,461
// quads give 32,766 indices and still leave room, the next one gives 32,772 and closes the bucket.
// The remaining ten go to a second bucket with the same key.
TEST(FontRenderCommand, AStreamPastAFullBucketContinuesInANewOneDrawnAfterIt) {
    Command c;
    c.ZqFontRender_TextColor(1, 1, 1, 1);
    const int quads = 5462 + 10;  // 5,462 quads are 32,772 indices, past the 32,768 mark
    for (int i = 0; i < quads; ++i) quad(c, 3, float(i % 100), float(i / 100));
    c.complete();
    ASSERT_EQ(c.getDrawnList().size(), 2u);
    const Bucket& full = *c.getDrawnList()[0];
    const Bucket& rest = *c.getDrawnList()[1];
    EXPECT_TRUE(full.isFull());
    EXPECT_EQ(full.indices.size(), 5462u * 6);
    EXPECT_EQ(rest.indices.size(), 10u * 6);
    EXPECT_EQ(rest.key, full.key);
    // Indices are 16 bits wide, so the vertices of a bucket must stay below 65,536; here they are
    // 5,462 x 4 = 21,848.
    EXPECT_LT(full.vertexCount(), 65536u);
    // The highest index is the last vertex, so none wrapped round or points past the data.
    EXPECT_EQ(*std::max_element(full.indices.begin(), full.indices.end()), full.vertexCount() - 1);
    // The first quad of the second bucket starts at its own vertex 0, where quad 5462 lies.
    EXPECT_FLOAT_EQ(rest.positions[0], float(5462 % 100));
}

TEST(FontRenderCommand, AfterAZOrderBreakLaterGlyphsDrawAfterEarlierOnesOfTheSameKey) {
    Command c;
    c.ZqFontRender_TextColor(0, 0, 0, 1);
    quad(c, 1);  // shadow pass
    quad(c, 2);
    // The break closes the earlier buckets to new quads. Without it the last quad would join the
    // first bucket and be drawn before texture 2, under glyphs it should cover.
    c.ZqFontRender_addZorder();
    c.ZqFontRender_TextColor(0, 0, 0, 1);
    quad(c, 1);  // same key, after the break
    c.complete();
    ASSERT_EQ(c.getDrawnList().size(), 3u);
    EXPECT_EQ(c.getDrawnList()[2]->key.texture, 1u);
    // Compares pointers, as the keys of the first and last bucket are equal and cannot tell them
    // apart.
    EXPECT_NE(c.getDrawnList()[2], c.getDrawnList()[0]);
    EXPECT_NE(c.getDrawnList()[2], c.getDrawnList()[1]);
}

TEST(FontRenderCommand, EmptyBucketsWaitOnTheSpareListForReuse) {
    Command c;
    c.FTGlyphRender_BindTexture(5);
    c.FTGlyphRender_Begin(4);  // makes a bucket that never gets a quad
    c.FTGlyphRender_End();
    // complete() sorts out buckets without indices, so the drawn list holds only those with
    // something to draw.
    c.complete();
    EXPECT_TRUE(c.getDrawnList().empty());
    EXPECT_EQ(c.getSpareCount(), 1u);
    quad(c, 6);
    EXPECT_EQ(c.getBucketCount(), 1u);  // the spare one, re-keyed
    EXPECT_EQ(c.getSpareCount(), 0u);
    c.complete();
    ASSERT_EQ(c.getDrawnList().size(), 1u);
    EXPECT_EQ(c.getDrawnList()[0]->key.texture, 6u);
    c.clear();
    EXPECT_EQ(c.getBucketCount(), 0u);
    // clear() leaves nothing on the spare list either; the bucket just drawn is not kept there.
    EXPECT_EQ(c.getSpareCount(), 0u);
}

TEST(FontRenderCommand, QueueingNeedsARendererAndDrawnBuckets) {
    engine::Renderer renderer;
    Command c;
    // Nothing has been completed yet, so there is no drawn bucket and no command is queued.
    c.apply(&renderer, 0, engine::Mat4(), 0);
    EXPECT_EQ(renderer.queuedCommands(), 0u);
    quad(c, 1);
    c.complete();
    // A null renderer is accepted and ignored; the single queued command comes from the next call.
    c.apply(nullptr, 0, engine::Mat4(), 0);
    c.apply(&renderer, 3.5f, engine::Mat4(), 0);
    EXPECT_EQ(renderer.queuedCommands(), 1u);
    EXPECT_FLOAT_EQ(c.getCustomCommand().getGlobalOrder(), 3.5f);
    // Empties the queue without rendering it, so the test needs no GL context.
    renderer.discard();
}

// A text owner that emits one quad per update and counts the rebuilds.
class CountingText : public CCZqFontRender {
public:
    // Emits its quad before returning the result, so a failing rebuild has already put data into
    // the command. The cast holds because the target passed in is the owner's own command.
    bool OnUpdateZqFontRender(ZqFontRenderI* target) override {
        ++updates;
        target->ZqFontRender_TextColor(1, 1, 1, 1);
        auto* c = static_cast<Command*>(target);
        quad(*c, 1);
        return result;
    }
    int updates = 0;
    bool result = true;
};

class FontRenderSwitch : public ::testing::Test {
protected:
    // The switch is static and shared by every text, so it is put back even after a failed
    // assertion.
    void TearDown() override { CCZqFontRender::s_bUseZqFontRender = false; }
    engine::Renderer renderer;
};

TEST_F(FontRenderSwitch, OffTheNodeDrawsImmediatelyAndOnItRebuildsOnlyWhenDirty) {
    CountingText text;
    // False tells the caller that nothing was queued and it must draw the text itself. The rebuild
    // is not run in that case.
    EXPECT_FALSE(text.addRenderQueue(&renderer, 0, nullptr, engine::Mat4(), 0));
    EXPECT_EQ(text.updates, 0);
    EXPECT_EQ(text.getZqFontRenderCommand().getBucketCount(), 0u);

    CCZqFontRender::s_bUseZqFontRender = true;
    EXPECT_TRUE(text.addRenderQueue(&renderer, 0, nullptr, engine::Mat4(), 0));
    EXPECT_EQ(text.updates, 1);
    EXPECT_EQ(renderer.queuedCommands(), 1u);
    // The buckets from the first call are still valid, so they are queued again without asking the
    // text for its glyphs.
    text.addRenderQueue(&renderer, 0, nullptr, engine::Mat4(), 0);
    EXPECT_EQ(text.updates, 1);  // re-queued only
    text.setDirtyZqFontRenderState();
    text.addRenderQueue(&renderer, 0, nullptr, engine::Mat4(), 0);
    EXPECT_EQ(text.updates, 2);
    renderer.discard();

    CCZqFontRender::s_bUseZqFontRender = false;
    // Turning the switch off also drops the built buckets on the next call, so stale geometry does
    // not stay behind.
    EXPECT_FALSE(text.addRenderQueue(&renderer, 0, nullptr, engine::Mat4(), 0));
    EXPECT_EQ(text.getZqFontRenderCommand().getBucketCount(), 0u);  // cleared
}

TEST_F(FontRenderSwitch, AFailedRebuildLeavesNothingToDraw) {
    CountingText text;
    text.result = false;
    CCZqFontRender::s_bUseZqFontRender = true;
    // Still true, because the batched path has taken the text over even though it has nothing to
    // show. The quad emitted before the failure is thrown away and no command is queued.
    EXPECT_TRUE(text.addRenderQueue(&renderer, 0, nullptr, engine::Mat4(), 0));
    EXPECT_EQ(text.getZqFontRenderCommand().getBucketCount(), 0u);
    EXPECT_EQ(renderer.queuedCommands(), 0u);
}

}  // namespace
