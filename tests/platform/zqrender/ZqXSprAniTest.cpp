#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

#include <cmath>
#include <cstddef>
#include <string>
#include <tuple>
#include <vector>

#include "SprFixture.h"

namespace {

class XSprAniTest : public ::testing::Test {
protected:
    SprHandle spr{"basic.zqspr"};
    void SetUp() override { ASSERT_NE(spr.get(), nullptr); }
    int main() { return spr.ani()->GetMScene("main"); }
};

TEST_F(XSprAniTest, NamesMapToNumbersAndUnknownNamesToMinusOne) {
    ZqXSprAni* a = spr.ani();
    EXPECT_EQ(a->GetScene("walk"), 0);
    EXPECT_EQ(a->GetScene("dot"), 1);
    EXPECT_EQ(a->GetScene("Walk"), -1);
    EXPECT_EQ(a->GetScene(nullptr), -1);
    EXPECT_EQ(a->GetMScene("main"), 0);
    EXPECT_EQ(a->GetMScene("other"), -1);
    XMSceneData* ms = a->GetMScenePt(0);
    ASSERT_NE(ms, nullptr);
    EXPECT_EQ(ms->GetTrack("<btn>ok"), 1);
    EXPECT_EQ(ms->GetTrack("<_btn>ok"), -1);
    EXPECT_EQ(a->GetTrackPt(0, 99), nullptr);
    EXPECT_EQ(a->GetScenePt(5), nullptr);
    EXPECT_EQ(a->GetLayerPt(1, 0)->GetName(), std::string("<bound>"));
    EXPECT_EQ(a->GetScenePt(1)->GetLayer("spot"), 1);
}

TEST_F(XSprAniTest, PlayTimesAreGivenOrTakenFromTheLastKey) {
    EXPECT_EQ(spr.ani()->GetScenePlayTime(0), 1200u);
    EXPECT_EQ(spr.ani()->GetScenePlayTime(1), 400u);  // no playTime: its last key
    EXPECT_EQ(spr.ani()->GetMScenePlayTime(0), 1500u);
    EXPECT_EQ(spr.ani()->GetScenePlayTime(7), 0u);
}

struct BoundCase {
    unsigned ms;
    bool loop;
    float x0, y0, x1, y1;
};

TEST_F(XSprAniTest, SceneBoundsFollowTheKeysAndTheLoopFlag) {
    const BoundCase cases[] = {
        {0, false, 0, 0, 16, 16},
        {500, false, 50, 0, 66, 16},
        {1100, false, 100, 0, 116, 16},  // after the last key the pose holds
        {1300, false, 100, 0, 116, 16},  // past the play time without loop: the last frame
        {1300, true, 10, 0, 26, 16},     // with loop: 1300 wraps to 100
        {2400, true, 100, 0, 116, 16},   // an exact multiple shows the last frame
    };
    for (const BoundCase& c : cases) {
        ZqVector2 lo, hi;
        ASSERT_TRUE(spr.ani()->GetSceneBoundingArea(0, c.ms, c.loop, &lo, &hi)) << c.ms;
        EXPECT_NEAR(lo.x, c.x0, 1e-3) << c.ms;
        EXPECT_NEAR(lo.y, c.y0, 1e-3) << c.ms;
        EXPECT_NEAR(hi.x, c.x1, 1e-3) << c.ms;
        EXPECT_NEAR(hi.y, c.y1, 1e-3) << c.ms;
    }
    ZqVector2 lo, hi;
    EXPECT_FALSE(spr.ani()->GetSceneBoundingArea(9, 0, false, &lo, &hi));
}

TEST_F(XSprAniTest, MultiSceneBoundCoversItsVisibleTracks) {
    ZqVector2 lo, hi;
    // At 500: the hero eased out to x = 10 + 100 * sin(pi/4), its scene at x = 50; the fx dot
    // at (200, 200); the title text box (0, 80)-(80, 100).
    ASSERT_TRUE(spr.ani()->GetMSceneBoundingArea(main(), 500, false, &lo, &hi));
    EXPECT_NEAR(lo.x, 0, 1e-3);
    EXPECT_NEAR(lo.y, 20, 1e-3);
    EXPECT_NEAR(hi.x, 204, 1e-3);
    EXPECT_NEAR(hi.y, 204, 1e-3);
    // Before the fx track starts only the hero and the title count.
    ASSERT_TRUE(spr.ani()->GetMSceneBoundingArea(main(), 0, false, &lo, &hi));
    EXPECT_NEAR(hi.x, 80, 1e-3);
    EXPECT_NEAR(hi.y, 100, 1e-3);
}

TEST_F(XSprAniTest, ACellsAreaCoversOnlyTheDrawsOfThatCell) {
    ZqVector2 lo, hi;
    // At 500 cell 1 is the fx track's spot at (200, 200); cell 0 the hero's body, whose walk
    // is at x = 50 inside the hero at 10 + 100 * sin(pi/4). The title text is no cell.
    ASSERT_TRUE(spr.ani()->GetMSceneCellArea(main(), 1, 500, false, &lo, &hi));
    EXPECT_NEAR(lo.x, 196, 1e-3);
    EXPECT_NEAR(hi.y, 204, 1e-3);
    ASSERT_TRUE(spr.ani()->GetMSceneCellArea(main(), 0, 500, false, &lo, &hi));
    EXPECT_NEAR(lo.x, 60 + 100 * std::sin(3.14159265f / 4), 1e-3);
    EXPECT_NEAR(lo.y, 20, 1e-3);
    EXPECT_NEAR(hi.y, 36, 1e-3);
    // Before the fx track starts its cell is not drawn; no cell -1, no cell 7, no scene 9.
    EXPECT_FALSE(spr.ani()->GetMSceneCellArea(main(), 1, 0, false, &lo, &hi));
    EXPECT_FALSE(spr.ani()->GetMSceneCellArea(main(), -1, 500, false, &lo, &hi));
    EXPECT_FALSE(spr.ani()->GetMSceneCellArea(main(), 7, 500, false, &lo, &hi));
    EXPECT_FALSE(spr.ani()->GetMSceneCellArea(9, 0, 500, false, &lo, &hi));
    // A scene alone: the walk's body at 500.
    ASSERT_TRUE(spr.ani()->GetSceneCellArea(0, 0, 500, false, &lo, &hi));
    EXPECT_NEAR(lo.x, 50, 1e-3);
    EXPECT_FALSE(spr.ani()->GetSceneCellArea(0, 1, 500, false, &lo, &hi));
}

TEST_F(XSprAniTest, InterpolatedPoseUsesTheNextKeysEaseAndStaysInTheWindow) {
    const XTrackData* hero = spr.ani()->GetTrackPt(main(), 0);
    XTrackKey k;
    ASSERT_TRUE(hero->GetInterpol_Scene(500, &k));
    EXPECT_NEAR(k.x, 10 + 100 * std::sin(3.14159265f / 4), 1e-3);
    EXPECT_NEAR(k.y, 20, 1e-5);
    EXPECT_NEAR(k.alpha, 1, 1e-6);
    EXPECT_NEAR(k.scaleX, 1, 1e-6);
    ASSERT_TRUE(hero->GetInterpol_Scene(1000, &k));
    EXPECT_NEAR(k.x, 110, 1e-4);
    EXPECT_FALSE(hero->GetInterpol_Scene(1201, &k));  // its window is 0..1200
    EXPECT_EQ(k.scaleX, 0);                            // cleared on failure
    EXPECT_FALSE(spr.ani()->GetTrackPt(main(), 1)->GetInterpol_Scene(300, &k));  // no scene data
}

TEST_F(XSprAniTest, TrackPlayWindowsByKind) {
    struct Case {
        int track;
        unsigned start, end;
    } cases[] = {
        {0, 0, 1200},         // the scene's play time (longer than its keys)
        {1, 200, 0xffffffffu},  // a script track lasts to the end
        {2, 500, 900},        // start 500 + the dot scene's 400
        {4, 0, 800},          // an explicit length
    };
    for (const Case& c : cases) {
        unsigned s = 1, e = 1;
        ASSERT_TRUE(spr.ani()->CalcTrackPlayTime(spr.ani()->GetTrackPt(main(), c.track), &s, &e)) << c.track;
        EXPECT_EQ(s, c.start) << c.track;
        EXPECT_EQ(e, c.end) << c.track;
    }
    unsigned s = 0, e = 0;
    EXPECT_FALSE(spr.ani()->CalcTrackPlayTime(nullptr, &s, &e));
}

std::vector<std::string> sounds(ZqXSprAni* a, int n, unsigned from, unsigned to, bool loop) {
    std::vector<std::string> out;
    XQUERYMSCENE_SOUND q;
    while (a->QueryMSceneSound(&q, n, from, to, loop) && out.size() < 100) out.push_back(q.szFile);
    return out;
}

std::vector<std::string> scripts(ZqXSprAni* a, int n, unsigned from, unsigned to, bool loop) {
    std::vector<std::string> out;
    XQUERYMSCENE_SCRIPT q;
    while (a->QueryMSceneScript(&q, n, from, to, loop) && out.size() < 100) out.push_back(q.szName);
    return out;
}

using Names = std::vector<std::string>;

TEST_F(XSprAniTest, SoundEventsComeOnceEachBetweenTwoTimes) {
    ZqXSprAni* a = spr.ani();
    EXPECT_EQ(sounds(a, main(), 0, 1500, false), (Names{"Sound/start.ogg", "Sound/step.ogg", "Sound/end.ogg"}));
    // Consecutive frames see each event exactly once: (from, to], and a span from 0 takes 0.
    Names all;
    for (unsigned t = 0; t < 1500; t += 16)
        for (auto& s : sounds(a, main(), t, t + 16, false)) all.push_back(s);
    EXPECT_EQ(all, (Names{"Sound/start.ogg", "Sound/step.ogg", "Sound/end.ogg"}));
    EXPECT_EQ(sounds(a, main(), 500, 1199, false), Names{});
    EXPECT_EQ(sounds(a, main(), 499, 500, false), Names{"Sound/step.ogg"});
    EXPECT_EQ(sounds(a, main(), 1500, 3100, false), Names{});  // no loop: nothing after the end
    XQUERYMSCENE_SOUND q;
    ASSERT_TRUE(a->QueryMSceneSound(&q, main(), 400, 600, false));
    EXPECT_EQ(q.nTrack, 2);
    EXPECT_EQ(q.nVolume, 80);
    EXPECT_FALSE(a->QueryMSceneSound(&q, 9, 0, 100, false));
}

TEST_F(XSprAniTest, EventsComeAgainAcrossALoop) {
    ZqXSprAni* a = spr.ani();
    // Period 1500: the start sound falls at 1500 and 3000, the step at 2000.
    EXPECT_EQ(sounds(a, main(), 1400, 2100, true), (Names{"Sound/start.ogg", "Sound/step.ogg"}));
    EXPECT_EQ(sounds(a, main(), 1200, 3000, true),
              (Names{"Sound/start.ogg", "Sound/step.ogg", "Sound/end.ogg", "Sound/start.ogg"}));
    EXPECT_EQ(scripts(a, main(), 1000, 2500, true), (Names{"LandUp", "LandEnd"}));
    // Hours into a loop the search still covers only the span asked for.
    EXPECT_EQ(sounds(a, main(), 1500u * 2000000u + 400, 1500u * 2000000u + 600, true), Names{"Sound/step.ogg"});
    // A span of many periods is cut to the last ones rather than walked whole.
    XQUERYMSCENE_SOUND q;
    int count = 0;
    while (a->QueryMSceneSound(&q, main(), 0, 1500u * 1000u, true) && count < 100000) ++count;
    EXPECT_EQ(count, 3 * (ZqXSprAni::kMaxQueryCycles - 1) + 1);  // the last periods, up to the span's end
    Names frames;
    for (unsigned t = 0; t < 4500; t += 33)
        for (auto& s : scripts(a, main(), t, t + 33, true)) frames.push_back(s);
    EXPECT_EQ(frames, (Names{"LandUp", "LandEnd", "LandUp", "LandEnd", "LandUp", "LandEnd"}));
}

// Windows a query may get: frames from zero, frames late in a long loop, windows of about a
// period and, with manyPeriods, of many.
struct Span {
    unsigned from, step, width, count;
};
std::vector<Span> windowSpans(unsigned period, bool manyPeriods) {
    std::vector<Span> spans{{0, 7, 16, 700}, {period * 3000u - 50, 13, 33, 400}, {0, period / 3, period + 1, 20}};
    if (manyPeriods) spans.push_back({5, period * 7, period * 70, 5});
    return spans;
}

TEST_F(XSprAniTest, TheEventCheckAgreesWithTheQueriesForEveryWindow) {
    ZqXSprAni* a = spr.ani();
    const unsigned period = a->GetMScenePlayTime(main());
    ASSERT_GT(period, 0u);
    for (const Span& s : windowSpans(period, true))
        for (bool loop : {false, true})
            for (unsigned k = 0; k < s.count; ++k) {
                const unsigned from = s.from + k * s.step, to = from + s.width;
                const bool anySound = !sounds(a, main(), from, to, loop).empty();
                const bool anyScript = !scripts(a, main(), from, to, loop).empty();
                const unsigned kinds =
                    (anySound ? unsigned(ZqXSprAni::kMSceneSounds) : 0u) | (anyScript ? unsigned(ZqXSprAni::kMSceneScripts) : 0u);
                ASSERT_EQ(a->MSceneEventKinds(main(), from, to, loop), kinds)
                    << from << ".." << to << " loop " << loop;
            }
    EXPECT_EQ(a->MSceneEventKinds(main(), 0, 0, false), unsigned(ZqXSprAni::kMSceneSounds));  // a span from 0 takes 0
    EXPECT_EQ(a->MSceneEventKinds(main(), 600, 400, false), 0u);  // an empty span
    EXPECT_EQ(a->MSceneEventKinds(9, 0, 1000, false), 0u);        // no such multi-scene
}

// A playing sprite takes a one-cycle window's events from the runs: they must be the queries'
// events in the queries' records, with or without a hint, and their stretch MSceneQuietUntil's.
TEST_F(XSprAniTest, TheRunsOfAOneCycleWindowAreWhatTheQueriesFind) {
    ZqXSprAni* a = spr.ani();
    const unsigned period = a->GetMScenePlayTime(main());
    ASSERT_GT(period, 0u);
    for (bool loop : {false, true}) {
        ZqXSprAni::MSceneEventRuns chained;  // each window gets the last window's runs
        for (const Span& s : windowSpans(period, false))
            for (unsigned k = 0; k < s.count; ++k) {
                const unsigned from = s.from + k * s.step, to = from + s.width;
                const bool oneCycle = !loop || to - from / period * period < period;
                ZqXSprAni::MSceneEventRuns stale;
                stale.soundLast = 999;
                stale.scriptLast = 1;
                for (ZqXSprAni::MSceneEventRuns* runs : {&chained, &stale}) {
                    ASSERT_EQ(a->FindMSceneEventRuns(main(), from, to, loop, runs), oneCycle)
                        << from << ".." << to;
                    EXPECT_EQ(runs->quietUntil, a->MSceneQuietUntil(main(), to, loop)) << from << ".." << to;
                    if (!oneCycle) {
                        EXPECT_EQ(runs->kinds(), 0u);
                        continue;
                    }
                    ASSERT_EQ(runs->kinds(), a->MSceneEventKinds(main(), from, to, loop))
                        << from << ".." << to;
                    XQUERYMSCENE_SOUND query, at;
                    for (uint32_t i = runs->soundFirst; i < runs->soundLast; ++i) {
                        ASSERT_TRUE(a->QueryMSceneSound(&query, main(), from, to, loop));
                        ASSERT_TRUE(a->GetMSceneSoundAt(&at, main(), i));
                        EXPECT_STREQ(at.szFile, query.szFile);
                        EXPECT_EQ(std::make_tuple(at.nCursor, at.nCycle, at.nTrack, at.nVolume, at.dwTime),
                                  std::make_tuple(query.nCursor, query.nCycle, query.nTrack, query.nVolume,
                                                  query.dwTime));
                    }
                    EXPECT_FALSE(a->QueryMSceneSound(&query, main(), from, to, loop)) << from << ".." << to;
                    XQUERYMSCENE_SCRIPT scriptQuery, scriptAt;
                    for (uint32_t i = runs->scriptFirst; i < runs->scriptLast; ++i) {
                        ASSERT_TRUE(a->QueryMSceneScript(&scriptQuery, main(), from, to, loop));
                        ASSERT_TRUE(a->GetMSceneScriptAt(&scriptAt, main(), i));
                        EXPECT_STREQ(scriptAt.szName, scriptQuery.szName);
                        EXPECT_STREQ(scriptAt.szText, scriptQuery.szText);
                        EXPECT_EQ(scriptAt.rect, scriptQuery.rect);
                        EXPECT_EQ(std::make_tuple(scriptAt.nCursor, scriptAt.nCycle, scriptAt.nTrack,
                                                  scriptAt.dwTime),
                                  std::make_tuple(scriptQuery.nCursor, scriptQuery.nCycle, scriptQuery.nTrack,
                                                  scriptQuery.dwTime));
                    }
                    EXPECT_FALSE(a->QueryMSceneScript(&scriptQuery, main(), from, to, loop))
                        << from << ".." << to;
                }
            }
    }
    ZqXSprAni::MSceneEventRuns runs;
    EXPECT_TRUE(a->FindMSceneEventRuns(9, 0, 100, false, &runs));  // no such multi-scene: no events
    EXPECT_EQ(runs.kinds(), 0u);
    EXPECT_EQ(runs.quietUntil, 100u);
    EXPECT_FALSE(a->FindMSceneEventRuns(main(), 0, 100, false, nullptr));
    XQUERYMSCENE_SOUND sound;
    EXPECT_FALSE(a->GetMSceneSoundAt(&sound, main(), 3));  // past the last of its three sounds
    EXPECT_FALSE(a->GetMSceneSoundAt(&sound, 9, 0));
    XQUERYMSCENE_SCRIPT script;
    EXPECT_FALSE(a->GetMSceneScriptAt(&script, main(), 99));
}

// A playing sprite skips the check inside the stretch: a window inside it must hold no event,
// and the window that ends at the stretch's end must hold one unless the stretch ends a cycle.
TEST_F(XSprAniTest, TheQuietStretchHoldsNoEventAndEndsAtTheNextOne) {
    ZqXSprAni* a = spr.ani();
    const unsigned period = a->GetMScenePlayTime(main());
    ASSERT_GT(period, 0u);
    for (bool loop : {false, true})
        for (unsigned from : {0u, 1u, 99u, 100u, 450u, period - 1, period, period + 1, period * 3000u - 7}) {
            const unsigned until = a->MSceneQuietUntil(main(), from, loop);
            ASSERT_GE(until, from) << from << " loop " << loop;
            const unsigned last = std::min(until, from + 3 * period);
            for (unsigned f = from; f < last; f += 11)
                for (unsigned t = f; t < last; t += 17)
                    ASSERT_EQ(a->MSceneEventKinds(main(), f, t, loop), 0u) << f << ".." << t << " in " << from << ".." << until;
            if (until == UINT_MAX || (loop && until % period == 0)) continue;
            EXPECT_NE(a->MSceneEventKinds(main(), from, until, loop), 0u) << from << ".." << until << " loop " << loop;
        }
    EXPECT_EQ(a->MSceneQuietUntil(9, 40, false), 40u);  // no such multi-scene: nothing is quiet
}

TEST_F(XSprAniTest, ScriptEventsCarryTheirRecord) {
    XQUERYMSCENE_SCRIPT q;
    ASSERT_TRUE(spr.ani()->QueryMSceneScript(&q, main(), 0, 400, false));
    EXPECT_STREQ(q.szName, "LandUp");
    // The name leads the record, so a receiver may read the record as the event's name.
    EXPECT_STREQ(reinterpret_cast<const char*>(&q), "LandUp");
    EXPECT_EQ(q.nTrack, 1);
    EXPECT_EQ(q.rect, RECT(1, 4, 3, 2));
    EXPECT_FALSE(spr.ani()->QueryMSceneScript(&q, main(), 0, 400, false));
}

TEST_F(XSprAniTest, AllSoundsOfTheFileInOrder) {
    Names all;
    XQUERYMSCENE_SOUND q;
    while (spr.ani()->QueryAllSound(&q)) all.push_back(q.szFile);
    EXPECT_EQ(all, (Names{"Sound/start.ogg", "Sound/step.ogg", "Sound/end.ogg"}));
}

TEST_F(XSprAniTest, ScriptInfoByEventOrScriptTrackName) {
    const XSCRIPTINFO* info = spr.ani()->GetScriptInfo(main(), "LandEnd");
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->dwDelay, 900u);
    EXPECT_STREQ(info->szText, "done");
    info = spr.ani()->GetScriptInfo(main(), "<btn>ok");
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->rect, RECT(0, 40, 30, 10));
    EXPECT_EQ(info->dwDelay, 300u);  // start 200 + delay 100
    EXPECT_EQ(spr.ani()->GetScriptInfo(main(), "missing"), nullptr);
    EXPECT_EQ(spr.ani()->GetScriptInfo(4, "LandEnd"), nullptr);
}

TEST_F(XSprAniTest, TrackDataByKind) {
    const XTrackData* ok = spr.ani()->GetTrackPt(main(), 1);
    EXPECT_EQ(ok->GetKind(), kTrackKindScript);
    ASSERT_NE(ok->GetDataAsScript(), nullptr);
    EXPECT_STREQ(ok->GetDataAsScript()->szText, "ok");
    EXPECT_EQ(ok->GetDataAsScene(), nullptr);
    const XTrackData* title = spr.ani()->GetTrackPt(main(), 3);
    EXPECT_EQ(title->GetKind(), kTrackKindText);
    const XTrackTextData* td = title->GetDataAsText();
    ASSERT_NE(td, nullptr);
    const auto* bytes = reinterpret_cast<const uint8_t*>(td);
    EXPECT_EQ(*reinterpret_cast<const int32_t*>(bytes + 0), 0);     // left
    EXPECT_EQ(*reinterpret_cast<const int32_t*>(bytes + 4), 100);   // top
    EXPECT_EQ(*reinterpret_cast<const float*>(bytes + 16), 20.0f);  // font size
    EXPECT_EQ(bytes[20], 255);
    EXPECT_EQ(bytes[22], 0);  // text colour blue
    EXPECT_EQ(*reinterpret_cast<const float*>(bytes + 28), 2.0f);
    EXPECT_EQ(bytes[44], 1);  // outline on
    EXPECT_EQ(bytes[45], 0);
    EXPECT_EQ(bytes[46], 0);
    EXPECT_EQ(bytes[47], 1);
    EXPECT_EQ(*reinterpret_cast<const int32_t*>(bytes + 48), 5);   // "Hello"
    EXPECT_EQ(*reinterpret_cast<const int32_t*>(bytes + 52), 15);  // "NanumGothic.ttf"
    EXPECT_EQ(*reinterpret_cast<const int32_t*>(bytes + 56), 18);  // the option script
    EXPECT_STREQ(title->GetLabelText(), "Hello");
    EXPECT_EQ(spr.ani()->GetTrackPt(main(), 4)->GetKind(), kTrackKindClipBox);
    RECT box;
    EXPECT_TRUE(spr.ani()->GetTrackPt(main(), 4)->GetInterpol_ClipBox(0, &box));
    EXPECT_EQ(box, RECT(0, 50, 50, 0));
    EXPECT_FALSE(spr.ani()->GetTrackPt(main(), 4)->GetInterpol_ClipBox(900, &box));
}

TEST_F(XSprAniTest, LayerKeyBoundsAndTheLayerOverrideTable) {
    XLayerData* spot = spr.ani()->GetLayerPt(1, 1);
    ZqBound2 b;
    ASSERT_TRUE(spot->GetKeyBound(0, &b));
    EXPECT_EQ(b.min, ZqVector2(-4, -4));
    EXPECT_EQ(b.max, ZqVector2(4, 4));
    ASSERT_TRUE(spr.ani()->GetLayerPt(1, 0)->GetKeyBound(0, &b));  // a bare rect layer
    EXPECT_EQ(b.min, ZqVector2(-10, -10));
    EXPECT_FALSE(spot->GetKeyBound(5, &b));

    std::unique_ptr<XOverrideLayerTable> table = spr.ani()->NewOverrideLayerTable();
    EXPECT_EQ(table->Get(1, 2), nullptr);
    XOVERRIDELAYERINFO* info = table->Get(1, 1);
    ASSERT_NE(info, nullptr);
    info->byFlags = kOverrideVisible;
    info->bHidden = 1;
    spr.ani()->SetOverrideLayerTable(table.get());
    ZqVector2 lo, hi;
    EXPECT_FALSE(spr.ani()->GetSceneBoundingArea(1, 0, false, &lo, &hi));  // its only cell hidden
    spr.ani()->SetOverrideLayerTable(nullptr);
    EXPECT_TRUE(spr.ani()->GetSceneBoundingArea(1, 0, false, &lo, &hi));
}

TEST_F(XSprAniTest, LayerOverrideCanPinAKeyWhateverTheTime) {
    std::unique_ptr<XOverrideLayerTable> table = spr.ani()->NewOverrideLayerTable();
    XOVERRIDELAYERINFO* info = table->Get(0, 0);
    info->byFlags = kOverrideReplace;
    info->nKey = 1;
    spr.ani()->SetOverrideLayerTable(table.get());
    ZqVector2 lo, hi;
    ASSERT_TRUE(spr.ani()->GetSceneBoundingArea(0, 0, false, &lo, &hi));
    EXPECT_EQ(lo.x, 100);  // the second key's pose at time 0
    spr.ani()->SetOverrideLayerTable(nullptr);
}

TEST_F(XSprAniTest, LayerOverrideCanSwapTheCellItDraws) {
    std::unique_ptr<XOverrideLayerTable> table = spr.ani()->NewOverrideLayerTable();
    XOVERRIDELAYERINFO* info = table->Get(1, 1);
    ASSERT_NE(info, nullptr);
    info->byFlags = kOverrideImage;
    info->nSheet = -1;  // no cell: the layer, the scene's only cell, draws nothing
    spr.ani()->SetOverrideLayerTable(table.get());
    ZqVector2 lo, hi;
    EXPECT_FALSE(spr.ani()->GetSceneBoundingArea(1, 0, false, &lo, &hi));
    info->byFlags = 0;  // without the flag the record's cell is not used
    EXPECT_TRUE(spr.ani()->GetSceneBoundingArea(1, 0, false, &lo, &hi));
    spr.ani()->SetOverrideLayerTable(nullptr);
}

TEST_F(XSprAniTest, OverrideRecordsKeepTheirByteLayout) {
    XOVERRIDETRACKINFO t;
    EXPECT_EQ(offsetof(XOVERRIDETRACKINFO, byFlags), 0u);
    EXPECT_EQ(offsetof(XOVERRIDETRACKINFO, nReplaceTrack), 2u);
    EXPECT_EQ(offsetof(XOVERRIDETRACKINFO, color), 8u);
    EXPECT_TRUE(t.color.IsWhite());
    EXPECT_EQ(offsetof(XOVERRIDELAYERINFO, nSheet), 4u);
    EXPECT_EQ(offsetof(XOVERRIDELAYERINFO, color), 8u);
}

TEST(ZqSprite, OnePathIsSharedAndEachUserReleasesItsShare) {
    SprHandle a("basic.zqspr"), b("basic.zqspr");
    ASSERT_NE(a.get(), nullptr);
    EXPECT_EQ(a.get(), b.get());
    EXPECT_EQ(a->GetShareCount(), 2);
    EXPECT_NE(std::string(a->GetFileName()).find("basic.zqspr"), std::string::npos);
    EXPECT_EQ(a->GetSheetBySprNo(1)->GetWidth(), 8);
    EXPECT_EQ(a->GetSheetBySprNo(2), nullptr);
}

}  // namespace
