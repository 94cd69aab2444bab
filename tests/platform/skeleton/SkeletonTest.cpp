/*
 * Follows a skeleton from packed bytes to drawn triangles: a pack is opened, its atlas, page
 * images and skeleton are loaded, and an animation state then poses bones, reports events and
 * draws into a sink. Most packs are built in memory from fixture files, and small fakes record
 * what the page loader, the listener and the sink are told. The expected numbers rest on the
 * fixture's two animations, walk of 1 s and raise of 0.5 s. An update moves time forward, poses
 * the skeleton and fires the listener, so poses and logs are checked after it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "skeleton/PackLoader.h"
#include "skeleton/SkeletonJson.h"
#include "skeleton/SkeletonAnimation.h"

using namespace skel;

namespace {

// Binary mode keeps the bytes as they are on disk. A file that can't be opened gives an empty
// string, so the trouble shows where the text is parsed.
std::string fixture(const char* name) {
    std::ifstream in(std::string(GAME_FIXTURE_DIR) + "/skeleton/" + name, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Takes the place of a real texture loader. It accepts any bytes and notes the page name with its
// byte count, such as "hero.png:3".
class FakePages : public PackPageLoader {
public:
    bool loadPage(AtlasPage& page, const std::vector<uint8_t>& bytes) override {
        loaded.push_back(page.file + ":" + std::to_string(bytes.size()));
        // The loader's own address serves as the texture, which lets the drawing test recognise it
        // in a batch.
        page.rendererObject = this;
        return true;
    }
    void unloadPage(AtlasPage&) override { ++unloaded; }
    std::vector<std::string> loaded;
    int unloaded = 0;
};

std::string heroPack(const std::string& skeletonName = "hero.json") {
    PackWriter w;
    w.add("images/hero.png", std::string(100, 'p'));
    w.add("hero.atlas", fixture("hero.atlas"));
    w.add(skeletonName, fixture("hero.json"));
    return w.finish();
}

// Holds copies of the names, because the track entry may be disposed before the test reads the
// list.
struct Heard {
    EventType type;
    std::string animation;
    std::string event;
    float trackTime;
};

const char* name(EventType t) {
    switch (t) {
    case EventType::Start: return "start";
    case EventType::Interrupt: return "interrupt";
    case EventType::End: return "end";
    case EventType::Dispose: return "dispose";
    case EventType::Complete: return "complete";
    case EventType::Event: return "event";
    }
    return "?";
}

class SkeletonFixture : public ::testing::Test {
protected:
    void SetUp() override {
        std::string atlasText = fixture("hero.atlas");
        // The atlas page names "hero.png"; pack it under that name.
        PackWriter w;
        w.add("hero.png", std::string(100, 'p'));
        w.add("hero.atlas", atlasText);
        w.add("hero.json", fixture("hero.json"));
        std::string bytes = w.finish();
        ASSERT_TRUE(loadPack(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), &pages, contents));
        anim.reset(new SkeletonAnimation(contents.skeletonData.get()));
        // The event pointer is null for the other notifications, so their event name stays empty.
        anim->setListener([this](AnimationState&, EventType t, TrackEntry* e, const Event* ev) {
            heard.push_back({t, e->getAnimation()->name(), ev ? ev->data->name : "", e->getTrackTime()});
        });
    }

    // Joins the notifications in the order they came, each followed by a space, as in
    // "event:walk/step ". Expected strings therefore end with a space too.
    std::string log() const {
        std::string s;
        for (const Heard& h : heard) {
            s += std::string(name(h.type)) + ":" + h.animation + (h.event.empty() ? "" : "/" + h.event) + " ";
        }
        return s;
    }

    // The declaration order matters. Members are destroyed from the last up: the animation uses
    // skeleton data owned by the contents, and the contents unload their pages through the loader,
    // so each must go before what it depends on.
    FakePages pages;
    PackContents contents;
    std::unique_ptr<SkeletonAnimation> anim;
    std::vector<Heard> heard;
};

}  // namespace

TEST(SkeletonPack, FindsEntriesBySuffixAndUnpacksThem) {
    PackWriter w;
    w.add("a/hero.json", "{\"j\":1}");
    w.add("a/hero.skel", "{\"s\":1}", false);
    w.add("a/hero.atlas", "atlas");
    std::string bytes = w.finish();
    Pack pack;
    ASSERT_TRUE(pack.open(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
    // The result is the entry's index in the order it was added, or -1 when no name ends that way.
    EXPECT_EQ(pack.findBySuffix(".skel"), 1);
    EXPECT_EQ(pack.findBySuffix(".json"), 0);
    EXPECT_EQ(pack.findBySuffix(".png"), -1);
    std::vector<uint8_t> out;
    ASSERT_TRUE(pack.unpack(2, out));
    EXPECT_EQ(std::string(out.begin(), out.end()), "atlas");
    // One past the last entry: refused through the return value.
    EXPECT_FALSE(pack.unpack(3, out));
}

TEST(SkeletonPack, RejectsTruncatedAndCorruptPacks) {
    engine::ScopedLogCapture quiet;
    std::string bytes = heroPack();
    Pack pack;
    // Every cut of the file fails closed.
    for (size_t cut = 0; cut < bytes.size(); cut += 7) {
        EXPECT_FALSE(pack.open(reinterpret_cast<const uint8_t*>(bytes.data()), cut)) << cut;
    }
    std::string huge = bytes;
    // Claims far more entries than the bytes can hold. Opening must check the count against the
    // size before relying on it.
    huge[8] = '\xff'; huge[9] = '\xff';  // entry count
    EXPECT_FALSE(pack.open(reinterpret_cast<const uint8_t*>(huge.data()), huge.size()));

    // A deflated entry whose bytes are damaged opens but does not unpack.
    PackWriter w;
    w.add("x.atlas", std::string(200, 'a'));
    std::string one = w.finish();
    // XOR with a nonzero value is certain to change the byte. Opening still succeeds, so the
    // damage lies in the entry's data and comes to light when it is inflated.
    one[one.size() - 3] ^= 0x55;
    ASSERT_TRUE(pack.open(reinterpret_cast<const uint8_t*>(one.data()), one.size()));
    std::vector<uint8_t> out;
    EXPECT_FALSE(pack.unpack(0, out));
    EXPECT_TRUE(quiet.contains("inflate"));
}

TEST(SkeletonPack, PrefersTheBinaryEntryAndNeedsAnAtlas) {
    FakePages pages;
    PackContents contents;
    PackWriter w;
    w.add("hero.png", "png");
    w.add("hero.atlas", fixture("hero.atlas"));
    // Comes before the .skel entry and can't be parsed, so the load succeeds only if the .skel
    // entry is chosen over it.
    w.add("broken.json", "{ not json");
    // The entry holds JSON text, so the binary flag checked below tells which entry was picked,
    // not how its content is encoded.
    w.add("hero.skel", fixture("hero.json"));
    std::string bytes = w.finish();
    ASSERT_TRUE(loadPack(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), &pages, contents));
    EXPECT_TRUE(contents.binary);
    EXPECT_EQ(pages.loaded, std::vector<std::string>{"hero.png:3"});
    // One page was loaded, so giving up the contents must unload exactly one through the same
    // loader.
    contents.reset();
    EXPECT_EQ(pages.unloaded, 1);

    engine::ScopedLogCapture quiet;
    PackWriter noAtlas;
    noAtlas.add("hero.json", fixture("hero.json"));
    bytes = noAtlas.finish();
    EXPECT_FALSE(loadPack(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), &pages, contents));
    EXPECT_EQ(contents.skeletonData, nullptr);
}

TEST(SkeletonJsonReader, RejectsMalformedSkeletons) {
    engine::ScopedLogCapture quiet;
    std::string atlasText = fixture("hero.atlas");
    std::unique_ptr<Atlas> atlas = Atlas::create(atlasText.data(), atlasText.size(), nullptr);
    ASSERT_NE(atlas, nullptr);
    AttachmentLoader loader(atlas.get());
    // Each text breaks one rule: the root is an array, there are no bones, a parent comes after
    // its child, a slot names an unknown bone, a slot names an attachment no skin defines, key
    // times run backwards from 1 to 0.5, an event is not declared, or a skin asks for a region the
    // atlas lacks.
    const char* bad[] = {
        "[]",
        "{\"bones\": []}",
        "{\"bones\": [{\"name\": \"a\", \"parent\": \"b\"}, {\"name\": \"b\"}]}",
        "{\"bones\": [{\"name\": \"a\"}], \"slots\": [{\"name\": \"s\", \"bone\": \"zz\"}]}",
        "{\"bones\": [{\"name\": \"a\"}], \"slots\": [{\"name\": \"s\", \"bone\": \"a\", \"attachment\": \"nope\"}]}",
        "{\"bones\": [{\"name\": \"a\"}], \"animations\": {\"x\": {\"bones\": {\"a\": {\"rotate\": "
        "[{\"time\": 1, \"angle\": 0}, {\"time\": 0.5, \"angle\": 1}]}}}}}",
        "{\"bones\": [{\"name\": \"a\"}], \"animations\": {\"x\": {\"events\": [{\"time\": 0, \"name\": \"none\"}]}}}",
        "{\"bones\": [{\"name\": \"a\"}], \"slots\": [{\"name\": \"s\", \"bone\": \"a\"}], "
        "\"skins\": {\"default\": {\"s\": {\"q\": {\"path\": \"missing-region\"}}}}}",
    };
    for (const char* text : bad) {
        // A new reader for each text, so nothing from one failure can carry into the next.
        EXPECT_EQ(SkeletonJson(&loader).read(text, std::strlen(text)), nullptr) << text;
    }
}

TEST_F(SkeletonFixture, LoopingAnimationFiresEventsAndCompletesEachCycle) {
    anim->setAnimation(0, "walk", true);
    // Start is reported from inside setAnimation, without waiting for an update.
    EXPECT_EQ(log(), "start:walk ");
    heard.clear();
    anim->update(0.2f);
    EXPECT_EQ(log(), "");
    anim->update(0.1f);  // 0.3: passes the step key
    EXPECT_EQ(log(), "event:walk/step ");
    heard.clear();
    anim->update(0.5f);  // 0.8: the hit key with its own int value
    // The list is not cleared here, so the next log shows the hit event followed by the
    // completion.
    ASSERT_EQ(heard.size(), 1u);
    anim->update(0.3f);  // 1.1: the cycle completes
    EXPECT_EQ(log(), "event:walk/hit complete:walk ");
    heard.clear();
    anim->update(0.2f);  // 1.3: the step key of the second cycle
    EXPECT_EQ(log(), "event:walk/step ");
}

TEST_F(SkeletonFixture, EventValuesComeFromTheKeyOverTheEventDefaults) {
    std::vector<Event> seen;
    anim->setListener([&](AnimationState&, EventType t, TrackEntry*, const Event* e) {
        // The event is copied, so the checks below don't depend on how long the pointer stays
        // valid.
        if (t == EventType::Event) seen.push_back(*e);
    });
    anim->setAnimation(0, "walk", false);
    // A single step across the whole animation must still fire both keys, in time order, which
    // makes hit the second one.
    anim->update(1.0f);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1].data->name, "hit");
    EXPECT_EQ(seen[1].intValue, 7);
    EXPECT_EQ(seen[1].stringValue, "bang");
}

TEST_F(SkeletonFixture, OneShotCompletesOnceAndHoldsTheLastPose) {
    anim->setAnimation(0, "walk", false);
    heard.clear();
    // Runs half a second past the end: each key fires once and the completion is reported once.
    anim->update(1.5f);
    EXPECT_EQ(log(), "event:walk/step event:walk/hit complete:walk ");
    heard.clear();
    // The entry stays on the track past its end, holding the pose of its last key with no further
    // notifications.
    anim->update(1.0f);
    EXPECT_EQ(log(), "");
    EXPECT_NEAR(anim->skeleton().findBone("arm")->rotation, 90.0f, 1e-4);
}

TEST_F(SkeletonFixture, MixingBlendsTheOutgoingPoseAndEndsIt) {
    anim->setMix("walk", "raise", 0.4f);
    anim->setAnimation(0, "walk", false);
    anim->update(1.0f);  // arm rotated 90
    heard.clear();
    // With a mix set, walk is interrupted but not ended. It stays reachable through the new entry,
    // because its pose is still needed for the blend.
    TrackEntry* raise = anim->setAnimation(0, "raise", false);
    EXPECT_EQ(log(), "interrupt:walk start:raise ");
    ASSERT_NE(raise->getMixingFrom(), nullptr);
    heard.clear();
    anim->update(0.2f);  // half way through the mix: half of each pose
    Bone* arm = anim->skeleton().findBone("arm");
    // 0.2 of 0.4 s gives a weight of one half. Walk holds the arm at 90 and raise does not turn
    // it, so 90 * 0.5 = 45.
    EXPECT_NEAR(arm->rotation, 45.0f, 1e-3);
    EXPECT_NEAR(arm->y, 0.5f * 6.4f, 1e-3);  // raise at 0.2 s keys 6.4
    EXPECT_EQ(log(), "");
    anim->update(0.2f);  // mix done: walk ends and is disposed
    EXPECT_EQ(log(), "end:walk dispose:walk ");
    EXPECT_EQ(raise->getMixingFrom(), nullptr);
    EXPECT_NEAR(arm->rotation, 0.0f, 1e-3);
    // Raise now has full weight, so its y at 0.4 s arrives unscaled.
    EXPECT_NEAR(arm->y, 12.8f, 1e-3);
}

TEST_F(SkeletonFixture, AnimationsSetFasterThanTheyMixKeepABoundedChain) {
    // Fifty steps of 0.01 s cover half a second, so no 10 s mix can finish. Without a cap the
    // chain would grow to fifty entries.
    anim->stateData().defaultMix = 10.0f;
    for (int i = 0; i < 50; ++i) {
        anim->setAnimation(0, i % 2 ? "walk" : "raise", true);
        anim->update(0.01f);
    }
    int depth = 0;
    // Walks from the newest entry to the oldest, so the current one is counted as part of the
    // depth.
    for (TrackEntry* e = anim->getCurrent(0); e; e = e->getMixingFrom()) ++depth;
    EXPECT_LE(depth, AnimationState::kMaxMixChain);
    int ends = 0, disposes = 0;
    for (const Heard& h : heard) {
        ends += h.type == EventType::End;
        disposes += h.type == EventType::Dispose;
    }
    EXPECT_EQ(ends, disposes);  // every entry cut from the chain was ended and freed
    // Fifty entries were started and the chain still holds some of them; the rest must have ended.
    // With a depth of 5, for example, that would be 45.
    EXPECT_EQ(ends, 50 - depth);
}

TEST_F(SkeletonFixture, WithoutAMixTheOldEntryEndsAtOnce) {
    anim->setAnimation(0, "walk", true);
    heard.clear();
    anim->setAnimation(0, "raise", false);
    // With no mix between the two, the old entry is ended and disposed before the new one reports
    // its start.
    EXPECT_EQ(log(), "interrupt:walk end:walk dispose:walk start:raise ");
}

TEST_F(SkeletonFixture, QueuedAnimationStartsAfterItsDelay) {
    anim->setAnimation(0, "raise", false);
    TrackEntry* walk = anim->addAnimation(0, "walk", true, 0);  // after raise's 0.5 s
    // A requested delay of 0 is replaced by the time the entry before it needs, here the length of
    // raise.
    EXPECT_FLOAT_EQ(walk->getDelay(), 0.5f);
    heard.clear();
    anim->update(0.4f);
    EXPECT_EQ(anim->getCurrent(0)->getAnimation()->name(), "raise");
    anim->update(0.2f);
    EXPECT_EQ(anim->getCurrent(0), walk);
    // The updates add up to 0.6 s and walk was due at 0.5, so the 0.1 s left over is carried into
    // it and not lost.
    EXPECT_NEAR(walk->getTrackTime(), 0.1f, 1e-5);
    EXPECT_EQ(log(), "complete:raise interrupt:raise end:raise dispose:raise start:walk ");
}

TEST_F(SkeletonFixture, EmptyAnimationMixesBackToSetupAndFreesTheTrack) {
    anim->setAnimation(0, "walk", false);
    anim->update(1.0f);
    heard.clear();
    anim->setEmptyAnimation(0, 0.5f);
    anim->update(0.25f);
    // Half of the mix has passed, so half of walk's 90 degrees is left.
    EXPECT_NEAR(anim->skeleton().findBone("arm")->rotation, 45.0f, 1e-3);
    ASSERT_NE(anim->getCurrent(0), nullptr);
    EXPECT_TRUE(anim->getCurrent(0)->isEmptyAnimation());
    anim->update(0.25f);
    // Once the mix is over, the empty entry is removed as well, and the track has no current entry
    // at all.
    EXPECT_EQ(anim->getCurrent(0), nullptr);
    EXPECT_NEAR(anim->skeleton().findBone("arm")->rotation, 0.0f, 1e-3);
    EXPECT_EQ(log(), "interrupt:walk start:<empty> complete:<empty> end:walk dispose:walk end:<empty> dispose:<empty> ");
}

TEST_F(SkeletonFixture, QueuedEmptyAnimationStartsItsMixBeforeTheEnd) {
    anim->setAnimation(0, "walk", false);
    TrackEntry* empty = anim->addEmptyAnimation(0, 0.25f, 0);
    EXPECT_FLOAT_EQ(empty->getDelay(), 0.75f);  // walk's 1 s less the mix
    // 0.8 s is 0.05 past the queued start, so walk is still being mixed out. The next 0.3 s
    // reaches 1.1, beyond the end of the mix at 1.0.
    anim->update(0.8f);
    EXPECT_EQ(anim->getCurrent(0), empty);
    EXPECT_EQ(empty->getMixingFrom()->getAnimation()->name(), "walk");
    anim->update(0.3f);
    EXPECT_EQ(anim->getCurrent(0), nullptr);
    EXPECT_NEAR(anim->skeleton().findBone("arm")->rotation, 0.0f, 1e-3);
}

TEST_F(SkeletonFixture, ClearTrackEndsTheEntryAndDisposesTheQueue) {
    anim->setAnimation(0, "walk", true);
    anim->addAnimation(0, "raise", false, 2.0f);
    heard.clear();
    anim->clearTrack(0);
    // Raise was still queued and had never started, so it is disposed without an end notification.
    EXPECT_EQ(log(), "end:walk dispose:walk dispose:raise ");
    EXPECT_EQ(anim->getCurrent(0), nullptr);
}

TEST_F(SkeletonFixture, ListenerMaySetAnAnimationFromInsideACallback) {
    anim->setListener([this](AnimationState& state, EventType t, TrackEntry* e, const Event*) {
        heard.push_back({t, e->getAnimation()->name(), "", 0});
        // The new animation is set while the update is still dealing with raise. The log shows
        // that raise's interrupt, end and dispose come after its completion, and walk's start
        // after those.
        if (t == EventType::Complete && e->getAnimation()->name() == "raise") state.setAnimation(0, "walk", true);
    });
    anim->setAnimation(0, "raise", false);
    anim->update(0.6f);
    EXPECT_EQ(anim->getCurrent(0)->getAnimation()->name(), "walk");
    EXPECT_EQ(log(), "start:raise complete:raise interrupt:raise end:raise dispose:raise start:walk ");
}

TEST_F(SkeletonFixture, TimeScaleSpeedsTheState) {
    anim->setAnimation(0, "walk", false);
    anim->setTimeScale(2.0f);
    anim->update(0.25f);
    // 0.25 s at double speed is 0.5 s of track time, half of walk, so the arm stands at half of 90
    // degrees.
    EXPECT_NEAR(anim->getCurrent(0)->getTrackTime(), 0.5f, 1e-5);
    EXPECT_NEAR(anim->skeleton().findBone("arm")->rotation, 45.0f, 1e-3);
}

namespace {
struct Batch { void* texture; std::vector<Vertex> vertices; int indices; };
class RecordingSink : public DrawSink {
public:
    // The vertices are copied because they arrive as a pointer and a count. Of the indices, only
    // their number is kept.
    void drawTriangles(void* texture, BlendMode, const Vertex* v, int vc, const uint16_t*, int ic) override {
        batches.push_back({texture, std::vector<Vertex>(v, v + vc), ic});
    }
    std::vector<Batch> batches;
};
}  // namespace

TEST_F(SkeletonFixture, DrawsColouredTransformedQuadsAndBoundsThem) {
    anim->setOpacity(128);
    // No animation is set and no time passes, so what is drawn is the setup pose.
    anim->update(0);
    RecordingSink sink;
    anim->draw(engine::Mat4::createTranslation(100, 50, 0), sink);
    ASSERT_EQ(sink.batches.size(), 1u);  // one page, one blend: one batch
    const Batch& b = sink.batches[0];
    EXPECT_EQ(b.texture, &pages);
    // Two quads of four vertices with six indices each, body first, so the arm starts at vertex 4.
    ASSERT_EQ(b.vertices.size(), 8u);
    EXPECT_EQ(b.indices, 12);
    EXPECT_FLOAT_EQ(b.vertices[0].x, 100 - 16);  // body's bottom-left corner
    EXPECT_FLOAT_EQ(b.vertices[0].y, 50 - 16);
    EXPECT_EQ(b.vertices[0].a, 128);
    // The opacity of 128 is multiplied by the slot's own alpha of about one half, giving 64.
    EXPECT_EQ(b.vertices[4].a, 64);  // the arm slot is half transparent itself

    engine::Rect box = anim->getBoundingBox();  // body -16..16, arm from x 10 + 16 ± 16
    EXPECT_FLOAT_EQ(box.origin.x, -16);
    // The arm spans x from 10 to 42 and the body starts at -16, so the width is 58. The
    // translation passed to draw is not part of the box.
    EXPECT_FLOAT_EQ(box.size.width, 42 + 16);
    EXPECT_FLOAT_EQ(box.size.height, 32);
}

TEST_F(SkeletonFixture, SkinsReplaceTheirAttachments) {
    // A skin that doesn't exist is refused through the return value, and a valid one can still be
    // set afterwards.
    EXPECT_FALSE(anim->setSkin("blue"));
    ASSERT_TRUE(anim->setSkin("red"));
    EXPECT_EQ(anim->skeleton().findSlot("arm")->attachment->path, "arm-red");
    // The red skin doesn't replace this attachment, so the slot falls back to the default.
    EXPECT_EQ(anim->skeleton().findSlot("body")->attachment->path, "body");  // from the default skin
}

TEST_F(SkeletonFixture, AnimationListAndDurations) {
    ASSERT_EQ(anim->getAnimationCount(), 2);
    EXPECT_EQ(anim->getAnimation(0)->name(), "walk");
    EXPECT_FLOAT_EQ(anim->getAnimation(0)->duration(), 1.0f);
    EXPECT_FLOAT_EQ(anim->findAnimation("raise")->duration(), 0.5f);
    EXPECT_EQ(anim->getAnimation(2), nullptr);
    engine::ScopedLogCapture quiet;
    // An unknown animation name and a track number out of range both give null, so callers must
    // check before using the entry.
    EXPECT_EQ(anim->setAnimation(0, "fly", true), nullptr);
    EXPECT_EQ(anim->setAnimation(99, "walk", true), nullptr);
}
