#pragma once
// One posed instance of shared SkeletonData: bones with local and world transforms, slots with
// colours and attachments, the active skin. Drawing hands textured triangles to a DrawSink.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Types.h"
#include "skeleton/SkeletonData.h"

namespace skel {

struct Bone {
    const BoneData* data = nullptr;
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;  // local pose
    float a = 1, b = 0, c = 0, d = 1, worldX = 0, worldY = 0;  // world: x' = a x + b y + worldX

    void setToSetupPose();
};

struct Slot {
    const SlotData* data = nullptr;
    Color color;
    const RegionAttachment* attachment = nullptr;
};

struct Vertex {
    float x, y, u, v;
    uint8_t r, g, b, a;
};

class DrawSink {
public:
    virtual ~DrawSink() = default;
    // One batch of triangles sharing a page object and a blend mode; positions already transformed.
    virtual void drawTriangles(void* texture, BlendMode blend, const Vertex* vertices, int vertexCount,
                               const uint16_t* indices, int indexCount) = 0;
    // Debug outlines (bones, slot quads); only while those switches are on.
    virtual void drawDebugLine(float x1, float y1, float x2, float y2, bool bone) {
        (void)x1; (void)y1; (void)x2; (void)y2; (void)bone;
    }
};

class Skeleton {
public:
    explicit Skeleton(const SkeletonData* data);

    const SkeletonData* data() const { return m_data; }
    std::vector<Bone>& bones() { return m_bones; }
    std::vector<Slot>& slots() { return m_slots; }
    Bone* findBone(const std::string& name);
    Slot* findSlot(const std::string& name);

    // posing
    void setToSetupPose();
    void setBonesToSetupPose();
    void setSlotsToSetupPose();
    void updateWorldTransform();

    // skins and attachments: the skin first, then the default skin
    bool setSkin(const std::string& name);  // empty name: no skin besides the default
    const Skin* skin() const { return m_skin; }
    const RegionAttachment* getAttachment(int slot, const std::string& name) const;
    bool setAttachment(const std::string& slot, const std::string& name);

    // colour of the whole skeleton (the node's colour and opacity)
    Color color;

    // Axis-aligned box of every shown attachment, in skeleton space; false when nothing shows.
    bool getBounds(float& x, float& y, float& width, float& height) const;

    // Emits every shown attachment in slot order through sink, transformed by transform.
    void draw(const engine::Mat4& transform, DrawSink& sink, bool debugSlots = false,
              bool debugBones = false) const;

private:
    void worldVertices(const Slot& slot, float out[8]) const;

    const SkeletonData* m_data;
    std::vector<Bone> m_bones;
    std::vector<Slot> m_slots;
    const Skin* m_skin = nullptr;
};

}  // namespace skel
