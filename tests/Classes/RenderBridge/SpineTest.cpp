// The skeletal node: descriptors, shared data, its clock and the skeleton's listeners.
#include "NodesFixture.h"

#include "ui/CCZqSpine.h"
#include "ui/ZqSpineData.h"
#include "engine/Log.h"
#include "zqrender/ZqXSprAni.h"

using namespace nodestest;

namespace {

// Builds skeletal nodes from JSON descriptors or directly from a pack and calls update and draw on
// them by hand, without a running scene. Two clocks matter: the skeleton's track time, which
// starts a small first advance ahead, and the node's own time, which starts at 0 and follows the
// speed and the pause. Nodes of one pack share a counted data object, so the sharing test measures
// the live count against its value at the start.
class SpineTest : public NodesTest {
protected:
    CCZqSpine* fromJson(const char* json, XMSceneData* ms = nullptr) {
        // The scene data is where a "clipping" name is looked up; without it a descriptor cannot
        // get a clipping rectangle.
        return CCZqSpine::spineWithPackFileFromJson(json, engine::Vec2(7, 8), ms);
    }
};

TEST_F(SpineTest, ADescriptorMakesAPlayingNodeAtItsPosition) {
    CCZqSpine* s = fromJson(R"({"spine_pack": "hero.pack", "start_index": 1})");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->getPosition(), engine::Vec2(7, 8));
    EXPECT_EQ(s->getAnimationNo(), 1);
    EXPECT_STREQ(s->getAnimationName(1), "raise");
    EXPECT_EQ(s->getAnimationCount(), 2);
    EXPECT_TRUE(s->aniIsPlaying());
    EXPECT_TRUE(s->getAniPlayLoop());  // "start_loop" defaults to true
    ASSERT_NE(s->getCurrentTrack(), nullptr);
    EXPECT_TRUE(s->getCurrentTrack()->getLoop());
    // The first advance applies the first pose.
    EXPECT_NEAR(s->getCurrentTrack()->getTrackTime(), CCZqSpine::kFirstAdvance, 1e-7);
    // The first advance moves only the track; the node's own time has not begun.
    EXPECT_EQ(s->getCurrentTime(), 0.0f);
}

TEST_F(SpineTest, DescriptorDefaultsAndRefusals) {
    // Captures the log lines that the refused descriptors cause.
    engine::ScopedLogCapture quiet;
    EXPECT_EQ(fromJson(R"({"start_index": 0})"), nullptr);  // no "spine_pack"
    EXPECT_EQ(fromJson(R"({"spine_pack": ""})"), nullptr);
    EXPECT_EQ(fromJson("not json"), nullptr);
    EXPECT_EQ(fromJson(nullptr), nullptr);
    EXPECT_EQ(fromJson(R"({"spine_pack": "missing.pack"})"), nullptr);
    // A number where a bool belongs keeps the looping default.
    CCZqSpine* s = fromJson(R"({"spine_pack": "hero.pack", "start_loop": 0})");
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->getCurrentTrack()->getLoop());
    CCZqSpine* once = fromJson(R"({"spine_pack": "hero.pack", "start_loop": false})");
    EXPECT_FALSE(once->getCurrentTrack()->getLoop());
}

TEST_F(SpineTest, ClippingComesFromANamedClipTrackOnly) {
    CCZqSprite* sprite = CCZqSprite::spriteMultiSceneWithFile(spine().c_str(), "linked");
    ASSERT_NE(sprite, nullptr);
    XMSceneData* ms = sprite->getMultiScene(0);
    CCZqSpine* clipped = fromJson(R"({"spine_pack": "hero.pack", "clipping": "box"})", ms);
    EXPECT_EQ(clipped->getClippingRect(), engine::Rect(0, 10, 40, 40));
    // An unknown name is no reason to refuse the node: it is made with an empty rectangle, just as
    // when there is no scene data.
    CCZqSpine* unknown = fromJson(R"({"spine_pack": "hero.pack", "clipping": "nothing"})", ms);
    EXPECT_EQ(unknown->getClippingRect(), engine::Rect::ZERO);
    CCZqSpine* noScene = fromJson(R"({"spine_pack": "hero.pack", "clipping": "box"})");
    EXPECT_EQ(noScene->getClippingRect(), engine::Rect::ZERO);
}

TEST_F(SpineTest, MixesDefaultToTheMixDurationAndTheDescriptorOverridesThem) {
    CCZqSpine* s = fromJson(R"({"spine_pack": "hero.pack",
        "mix_ani": [{"from": "walk", "to": "raise", "time": 0.4}, {"from": "x"}]})");
    ASSERT_NE(s, nullptr);
    EXPECT_FLOAT_EQ(s->getMixDuration(), 0.15f);
    skel::AnimationStateData& mixes = s->getSpineSkeleton()->stateData();
    const skel::Animation* walk = s->getAnimation("walk");
    const skel::Animation* raise = s->getAnimation("raise");
    EXPECT_FLOAT_EQ(mixes.getMix(walk, raise), 0.4f);
    // A mix belongs to one direction: the descriptor's 0.4 s for walk to raise leaves raise to
    // walk at the default.
    EXPECT_FLOAT_EQ(mixes.getMix(raise, walk), 0.15f);
    EXPECT_FLOAT_EQ(mixes.getMix(walk, walk), 0.15f);
}

TEST_F(SpineTest, NodesOfOnePackShareTheDataUntilTheLastGoes) {
    int before = ZqSpineData::GetLiveCount();
    CCZqSpine* a = CCZqSpine::spineWithPackFile("hero.pack", engine::Rect::ZERO, 0, false, true, {});
    CCZqSpine* b = CCZqSpine::spineWithPackFile("hero.pack", engine::Rect::ZERO, 0, false, true, {});
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    a->retain();
    b->retain();
    // Drops the pool's references, so the test's own retains are the last ones and each release
    // below really destroys its node.
    engine::AutoreleasePool::current()->clear();
    EXPECT_EQ(a->getSpineData(), b->getSpineData());
    EXPECT_EQ(ZqSpineData::GetLiveCount(), before + 1);
    a->release();
    // The second node still uses the data, so it must outlive the first.
    EXPECT_EQ(ZqSpineData::GetLiveCount(), before + 1);
    b->release();
    EXPECT_EQ(ZqSpineData::GetLiveCount(), before);
}

TEST_F(SpineTest, ABinarySkeletonWinsOverAJsonOne) {
    // Only the binary entry holds a readable skeleton: the pack loads when that one is read.
    skel::PackWriter writer;
    writer.add("hero/hero.json", "{ not a skeleton", false);
    // The .skel entry gets the contents of the good JSON fixture, while the .json entry is broken
    // text. If the .json entry were chosen, the load would fail.
    writer.add("hero/hero.skel", readFixture("../skeleton/hero.json"), false);
    writer.add("hero/hero.atlas", readFixture("../skeleton/hero.atlas"), false);
    writer.add("hero.png", readFixture("../zqspr/quad.png"), false);
    ASSERT_TRUE(m_dir.write("both.pack", writer.finish()));
    ZqFileUtils::ClearSearchPath();
    engine::ScopedLogCapture log;
    ZqSpineData* data = CCZqSpine::Spine("both.pack");
    ASSERT_NE(data, nullptr) << log.text();
    // The returned data carries a reference that belongs to the caller.
    data->Release();
}

TEST_F(SpineTest, PacksNestedBeyondTheReadersDepthAreRefusedWithOneLineNamingThem) {
    // 200,000 nested arrays in the atlas entry, then in the skeleton entry.
    for (const char* name : {"skel_atlas_nested.pack", "skel_json_nested.pack"}) {
        const std::string path = std::string(GAME_FIXTURE_DIR) + "/malformed/" + name;
        engine::ScopedLogCapture log;
        EXPECT_EQ(CCZqSpine::Spine(path.c_str()), nullptr) << name;
        // Exactly one line, so a refusal deep inside the nesting is not reported again at each
        // level on the way out.
        EXPECT_EQ(log.lines(), 1) << log.text();
        EXPECT_TRUE(log.contains(name)) << log.text();
        EXPECT_TRUE(log.contains("nested too deep")) << log.text();
    }
}

TEST_F(SpineTest, SpeedScalesTheNodesClockWhileTheSkeletonKeepsRealTime) {
    CCZqSpine* s = CCZqSpine::spineWithPackFile("hero.pack", engine::Rect::ZERO, 0, true, true, {});
    s->setAniSpeed(2.0f);
    s->update(0.25f);
    // 0.25 s at speed 2 is 0.5 s on the node's clock, while the track moves on by the plain 0.25
    // s.
    EXPECT_FLOAT_EQ(s->getCurrentTime(), 0.5f);
    EXPECT_NEAR(s->getCurrentTrack()->getTrackTime(), 0.25f + CCZqSpine::kFirstAdvance, 1e-6);
    EXPECT_FLOAT_EQ(s->aniGetProgressRatio(), 0.5f);  // walk lasts 1 s
    s->pauseAnimation();
    s->update(0.25f);
    EXPECT_FLOAT_EQ(s->getCurrentTime(), 0.5f);
    EXPECT_TRUE(s->aniIsPaused());
}

TEST_F(SpineTest, CompleteAndEventListenersFireAtTheirTimes) {
    CCZqSpine* s = CCZqSpine::spineWithPackFile("hero.pack", engine::Rect::ZERO, 0, true, false, {});
    std::vector<std::pair<std::string, float>> heard;
    s->setEventListener([&](CCZqSpine* node, skel::TrackEntry*, const skel::Event* e) {
        // Reads the node's time inside the callback, so the node's clock must have moved before
        // the listeners are called.
        heard.emplace_back(e->data->name, node->getCurrentTime());
    });
    int completes = 0;
    s->setCompleteListener([&](CCZqSpine* node, skel::TrackEntry*) {
        ++completes;
        heard.emplace_back("complete", node->getCurrentTime());
    });
    // Eight updates make 2 s, twice the length of the animation. Had the node not paused at its
    // end, the events could be heard again and the count of three would fail.
    for (int i = 0; i < 8; ++i) s->update(0.25f);
    // "step" at 0.25 s and "hit" at 0.75 s of the skeleton's time (0.0015 s ahead of the node's).
    ASSERT_EQ(heard.size(), 3u);
    EXPECT_EQ(heard[0].first, "step");
    EXPECT_FLOAT_EQ(heard[0].second, 0.25f);
    EXPECT_EQ(heard[1].first, "hit");
    EXPECT_FLOAT_EQ(heard[1].second, 0.75f);
    EXPECT_EQ(heard[2].first, "complete");
    EXPECT_EQ(completes, 1);
    // Not looping: the node paused on its end.
    EXPECT_FALSE(s->getPlayingAnimation());
    EXPECT_FLOAT_EQ(s->getCurrentTime(), 1.0f);
}

TEST_F(SpineTest, ALinkSetsTheTransformAndTheColour) {
    CCZqSpine* s = CCZqSpine::spineWithPackFile("hero.pack", engine::Rect::ZERO, 0, false, true, {});
    ZqMatrix3 m = ZqMatrix3::Rotation(1.5707964f) * ZqMatrix3::Translation(30, 40);
    // The fourth component of the colour becomes the node's opacity; the other three become its
    // colour.
    s->updateSpineLink(m, ZqColorB(10, 20, 30, 40));
    // The skeleton draws at the transform of the node's draw command.
    engine::Renderer renderer;
    s->draw(&renderer, engine::Mat4::IDENTITY, 0);
    // The draw was needed only to fill in the command's transform, so the queued command is
    // dropped without being rendered.
    renderer.discard();
    engine::Vec2 p = s->getCustomCommand().getTransform().transformPoint(engine::Vec2(1, 0));
    ZqVector2 q = m.TransformPoint(ZqVector2(1, 0));
    EXPECT_NEAR(p.x, q.x, 1e-4);
    EXPECT_NEAR(p.y, q.y, 1e-4);
    EXPECT_EQ(s->getColor(), engine::Color3B(10, 20, 30));
    EXPECT_EQ(s->getOpacity(), 40);
}

TEST_F(SpineTest, BoundsComeFromTheSkeletonAndLeaveTheLivePoseAlone) {
    CCZqSpine* s = CCZqSpine::spineWithPackFile("hero.pack", engine::Rect::ZERO, 1, false, false, {});
    engine::Rect now, later;
    ASSERT_TRUE(s->aniGetBoundingRect(&now, false));
    EXPECT_GT(now.size.width, 0);
    // Asks for the bounds at 0.5 s of animation 1. This needs another pose than the current one,
    // so the live bounds are taken again below to show that they did not change.
    ASSERT_TRUE(s->getBoundingRect(1, 0.5f, false, &later));  // "raise" lifts the arm by 16
    EXPECT_GT(later.getMaxY(), now.getMaxY() + 4);
    engine::Rect again;
    s->aniGetBoundingRect(&again, false);
    EXPECT_EQ(again, now);
    s->setNativeScale(engine::Vec2(2, 2));
    s->setNativeOffset(engine::Vec2(1, 0));
    engine::Rect native;
    s->aniGetBoundingRect(&native, true);
    EXPECT_FLOAT_EQ(native.size.width, now.size.width * 2);
    // The scale comes before the offset: x * 2 + 1, not (x + 1) * 2.
    EXPECT_FLOAT_EQ(native.origin.x, now.origin.x * 2 + 1);
}

}  // namespace
