// Feeds arbitrary bytes to the skeletal runtime's readers, then animates what they accept.
//
// Input: one control byte, then the bytes.
//   control % 3 == 0  a pack (atlas, skeleton and page entries)
//   control % 3 == 1  atlas text alone
//   control % 3 == 2  atlas text, a NUL byte, then skeleton JSON read against that atlas
// Accepted skeleton data is posed: every animation set in turn (looped or not, mixed from the
// previous), stepped through a few frames, applied and drawn into a sink that keeps nothing.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "engine/Log.h"
#include "skeleton/AnimationState.h"
#include "skeleton/Atlas.h"
#include "skeleton/PackLoader.h"
#include "skeleton/Skeleton.h"
#include "skeleton/SkeletonJson.h"

namespace {

class Pages : public skel::PackPageLoader {
public:
    bool loadPage(skel::AtlasPage&, const std::vector<uint8_t>& bytes) override { return !bytes.empty(); }
    void unloadPage(skel::AtlasPage&) override {}
};

class Sink : public skel::DrawSink {
public:
    void drawTriangles(void*, skel::BlendMode, const skel::Vertex* v, int vertexCount, const uint16_t* idx,
                       int indexCount) override {
        // Touch every vertex the indexes name, as a renderer would: an index past the vertices
        // is the runtime's fault, and the sanitizer reports it here.
        (void)vertexCount;
        for (int i = 0; i < indexCount; ++i) sum += v[idx[i]].x;
    }
    void drawDebugLine(float, float x2, float, float, bool) override { sum += x2; }
    float sum = 0;
};

constexpr size_t kMaxAnimated = 8;

void Animate(const skel::SkeletonData& data, uint8_t control) {
    skel::Skeleton skeleton(&data);
    skeleton.setToSetupPose();
    for (const auto& skin : data.skins) skeleton.setSkin(skin->name());
    skeleton.updateWorldTransform();
    skel::AnimationStateData mixes(&data);
    if (data.animations.size() >= 2)
        mixes.setMix(data.animations[0]->name(), data.animations[1]->name(), 0.2f);
    skel::AnimationState state(&mixes);
    int events = 0;
    state.setListener([&](skel::AnimationState&, skel::EventType, skel::TrackEntry*, const skel::Event*) { ++events; });
    Sink sink;
    static const float kSteps[] = {0.0f, 1 / 60.0f, 0.25f, 1.0f, 7.5f, 1000.0f};
    for (size_t a = 0; a < data.animations.size() && a < kMaxAnimated; ++a) {
        const bool loop = (control >> (a % 8)) & 1;
        state.setAnimation(0, data.animations[a].get(), loop);
        if (a + 1 < data.animations.size()) state.addAnimation(1, data.animations[a + 1].get(), !loop, 0.1f);
        for (float step : kSteps) {
            state.update(step);
            state.apply(skeleton);
            skeleton.updateWorldTransform();
            skeleton.draw(engine::Mat4(), sink, control & 0x40, control & 0x80);
            float x, y, w, h;
            skeleton.getBounds(x, y, w, h);
        }
    }
    state.setEmptyAnimations(0.1f);
    state.update(0.5f);
    state.apply(skeleton);
    state.clearTracks();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::setLogSink([](engine::LogLevel, const std::string&) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const uint8_t control = data[0];
    const uint8_t* body = data + 1;
    const size_t length = size - 1;
    switch (control % 3) {
    case 0: {
        Pages pages;
        skel::PackContents contents;
        if (skel::loadPack(body, length, &pages, contents) && contents.skeletonData)
            Animate(*contents.skeletonData, control);
        break;
    }
    case 1: {
        std::unique_ptr<skel::Atlas> atlas = skel::Atlas::create(reinterpret_cast<const char*>(body), length, nullptr);
        if (atlas) (void)atlas->findRegion("head");
        break;
    }
    default: {
        const void* nul = std::memchr(body, 0, length);
        if (!nul) break;
        const size_t atlasLength = size_t(static_cast<const uint8_t*>(nul) - body);
        std::unique_ptr<skel::Atlas> atlas =
            skel::Atlas::create(reinterpret_cast<const char*>(body), atlasLength, nullptr);
        if (!atlas) break;
        skel::AttachmentLoader loader(atlas.get());
        skel::SkeletonJson reader(&loader);
        std::unique_ptr<skel::SkeletonData> skeleton =
            reader.read(reinterpret_cast<const char*>(body) + atlasLength + 1, length - atlasLength - 1);
        if (skeleton) Animate(*skeleton, control);
        break;
    }
    }
    return 0;
}
