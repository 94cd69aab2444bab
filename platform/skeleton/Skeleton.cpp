/*
 * Holds one posed instance of shared skeleton data: local bone values, slot colors and
 * attachments. Data flows one way, from the local pose through updateWorldTransform() into bone
 * matrices, and from those into vertices for bounds and drawing. Whoever changes a bone must call
 * updateWorldTransform() before drawing, or the old matrices are used. Bones, slots and
 * attachments point into the skeleton data, which must outlive the instance.
 */
#include "skeleton/Skeleton.h"

#include <algorithm>
#include <cmath>

namespace skel {

namespace {

const float kDegRad = 3.14159265358979f / 180.0f;

uint8_t toByte(float v) {
    // Clamped because converting a float outside the byte range is undefined, and tints may exceed
    // 1. Adding 0.5 rounds to nearest: 0.5 becomes 128 and 1.0 becomes 255.
    v = std::min(1.0f, std::max(0.0f, v));
    return static_cast<uint8_t>(v * 255.0f + 0.5f);
}

}  // namespace

// Restores only the local values; the world matrix stays as it was until the next
// updateWorldTransform().
void Bone::setToSetupPose() {
    x = data->x;
    y = data->y;
    rotation = data->rotation;
    scaleX = data->scaleX;
    scaleY = data->scaleY;
}

// The data pointers are set before the setup pose is applied, since that reads through them. The
// closing world update makes a new skeleton ready to draw.
Skeleton::Skeleton(const SkeletonData* data) : m_data(data) {
    m_bones.resize(data->bones.size());
    for (size_t i = 0; i < m_bones.size(); ++i) m_bones[i].data = &data->bones[i];
    m_slots.resize(data->slots.size());
    for (size_t i = 0; i < m_slots.size(); ++i) m_slots[i].data = &data->slots[i];
    setToSetupPose();
    updateWorldTransform();
}

Bone* Skeleton::findBone(const std::string& name) {
    int i = m_data->findBone(name);
    return i < 0 ? nullptr : &m_bones[static_cast<size_t>(i)];
}

Slot* Skeleton::findSlot(const std::string& name) {
    int i = m_data->findSlot(name);
    return i < 0 ? nullptr : &m_slots[static_cast<size_t>(i)];
}

void Skeleton::setToSetupPose() {
    setBonesToSetupPose();
    setSlotsToSetupPose();
}

void Skeleton::setBonesToSetupPose() {
    for (Bone& b : m_bones) b.setToSetupPose();
}

void Skeleton::setSlotsToSetupPose() {
    for (size_t i = 0; i < m_slots.size(); ++i) {
        Slot& s = m_slots[i];
        s.color = s.data->color;
        // The name is resolved through the current skin, so a reset keeps the skin's look. A name
        // found in no skin leaves the slot empty.
        s.attachment = s.data->attachmentName.empty()
                           ? nullptr
                           : getAttachment(static_cast<int>(i), s.data->attachmentName);
    }
}

void Skeleton::updateWorldTransform() {
    // Parents come before children, so one pass in order is enough.
    for (Bone& bone : m_bones) {
        // Builds the local matrix as rotation times scale. At 90 degrees and scale 1, la = 0, lb =
        // -1, lc = 1 and ld = 0, so a child at x = 10 of such a root at the origin lands at world
        // (0, 10).
        float r = bone.rotation * kDegRad;
        float la = std::cos(r) * bone.scaleX, lb = -std::sin(r) * bone.scaleY;
        float lc = std::sin(r) * bone.scaleX, ld = std::cos(r) * bone.scaleY;
        if (bone.data->parent < 0) {
            bone.a = la; bone.b = lb; bone.c = lc; bone.d = ld;
            bone.worldX = bone.x;
            bone.worldY = bone.y;
            continue;
        }
        // The parent's matrix is already this frame's, thanks to the order. A child thus inherits
        // its rotation, scale and position.
        const Bone& p = m_bones[static_cast<size_t>(bone.data->parent)];
        bone.a = p.a * la + p.b * lc;
        bone.b = p.a * lb + p.b * ld;
        bone.c = p.c * la + p.d * lc;
        bone.d = p.c * lb + p.d * ld;
        bone.worldX = p.a * bone.x + p.b * bone.y + p.worldX;
        bone.worldY = p.c * bone.x + p.d * bone.y + p.worldY;
    }
}

// An empty name drops the skin, leaving only the default one. An unknown name returns false before
// anything has changed.
bool Skeleton::setSkin(const std::string& name) {
    const Skin* skin = nullptr;
    if (!name.empty()) {
        skin = m_data->findSkin(name);
        if (!skin) return false;
    }
    // Set before the loop, because getAttachment() looks in m_skin.
    m_skin = skin;
    // Slots showing their setup attachment take the new skin's version of it.
    for (size_t i = 0; i < m_slots.size(); ++i) {
        const std::string& setup = m_slots[i].data->attachmentName;
        if (!setup.empty()) {
            const RegionAttachment* a = getAttachment(static_cast<int>(i), setup);
            // A slot whose setup attachment is found in neither skin keeps what it shows.
            if (a) m_slots[i].attachment = a;
        }
    }
    return true;
}

// The current skin overrides the default skin name by name, so a skin needs to hold only the
// attachments that differ. Null when neither has it.
const RegionAttachment* Skeleton::getAttachment(int slot, const std::string& name) const {
    if (m_skin) {
        if (const RegionAttachment* a = m_skin->find(slot, name)) return a;
    }
    return m_data->defaultSkin ? m_data->defaultSkin->find(slot, name) : nullptr;
}

// An empty name hides the slot and counts as success. An unknown slot or attachment returns false
// and leaves the slot as it was.
bool Skeleton::setAttachment(const std::string& slotName, const std::string& name) {
    int i = m_data->findSlot(slotName);
    if (i < 0) return false;
    if (name.empty()) {
        m_slots[static_cast<size_t>(i)].attachment = nullptr;
        return true;
    }
    const RegionAttachment* a = getAttachment(i, name);
    if (!a) return false;
    m_slots[static_cast<size_t>(i)].attachment = a;
    return true;
}

// The slot must have an attachment; it is dereferenced unchecked, and both callers skip empty
// slots first. offset holds four x, y corners in the bone's space.
void Skeleton::worldVertices(const Slot& slot, float out[8]) const {
    const Bone& bone = m_bones[static_cast<size_t>(slot.data->bone)];
    const float* o = slot.attachment->offset;
    for (int i = 0; i < 8; i += 2) {
        out[i] = bone.a * o[i] + bone.b * o[i + 1] + bone.worldX;
        out[i + 1] = bone.c * o[i] + bone.d * o[i + 1] + bone.worldY;
    }
}

// The box is in skeleton space, before the transform given to draw(). Slots count even when fully
// transparent. With no attachments it returns false and sets all four values to 0.
bool Skeleton::getBounds(float& x, float& y, float& width, float& height) const {
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
    bool any = false;
    for (const Slot& slot : m_slots) {
        if (!slot.attachment) continue;
        float v[8];
        worldVertices(slot, v);
        for (int i = 0; i < 8; i += 2) {
            // The first corner seeds the box. Starting from 0 instead would stretch corners
            // spanning x 10 to 20 into a width of 20.
            if (!any) { minX = maxX = v[i]; minY = maxY = v[i + 1]; any = true; }
            minX = std::min(minX, v[i]); maxX = std::max(maxX, v[i]);
            minY = std::min(minY, v[i + 1]); maxY = std::max(maxY, v[i + 1]);
        }
    }
    x = minX; y = minY; width = maxX - minX; height = maxY - minY;
    return any;
}

void Skeleton::draw(const engine::Mat4& transform, DrawSink& sink, bool debugSlots,
                    bool debugBones) const {
    std::vector<Vertex> vertices;
    std::vector<uint16_t> indices;
    void* texture = nullptr;
    BlendMode blend = BlendMode::Normal;
    // Captures by reference, so it sends whatever texture and blend hold when called. The arrays
    // are cleared right after, so the sink may use the pointers only during the call.
    auto flush = [&]() {
        if (!indices.empty()) {
            sink.drawTriangles(texture, blend, vertices.data(), static_cast<int>(vertices.size()),
                               indices.data(), static_cast<int>(indices.size()));
        }
        vertices.clear();
        indices.clear();
    };
    for (const Slot& slot : m_slots) {
        const RegionAttachment* a = slot.attachment;
        if (!a) continue;
        Color c{color.r * slot.color.r * a->color.r, color.g * slot.color.g * a->color.g,
                color.b * slot.color.b * a->color.b, color.a * slot.color.a * a->color.a};
        if (c.a <= 0) continue;
        // Only neighbouring slots share a batch, because slot order decides what covers what:
        // textures A, B, A take three calls. The size test keeps indices within 16 bits; a batch
        // ends at 65532 vertices, or 16383 quads.
        if (!vertices.empty() && (a->rendererObject != texture || slot.data->blend != blend ||
                                  vertices.size() + 4 > 65535)) {
            flush();
        }
        // Updated after the flush, which still needs the previous batch's texture and blend.
        texture = a->rendererObject;
        blend = slot.data->blend;
        float w[8];
        worldVertices(slot, w);
        uint16_t base = static_cast<uint16_t>(vertices.size());
        for (int i = 0; i < 8; i += 2) {
            engine::Vec2 p = transform.transformPoint(engine::Vec2(w[i], w[i + 1]));
            vertices.push_back({p.x, p.y, a->uvs[i], a->uvs[i + 1], toByte(c.r), toByte(c.g), toByte(c.b),
                                toByte(c.a)});
        }
        // Two triangles share the edge between corners 0 and 2. With base = 4 the indices are 4,
        // 5, 6, 6, 7, 4.
        const uint16_t quad[6] = {0, 1, 2, 2, 3, 0};
        for (uint16_t q : quad) indices.push_back(static_cast<uint16_t>(base + q));
        // The corners are read back from the batch, so this has to run before a flush empties it.
        // The modulo closes the outline from corner 3 to corner 0.
        if (debugSlots) {
            for (int i = 0; i < 4; ++i) {
                const Vertex& p = vertices[base + i];
                const Vertex& n = vertices[base + (i + 1) % 4];
                sink.drawDebugLine(p.x, p.y, n.x, n.y, false);
            }
        }
    }
    // Sends the last batch, which no later slot would trigger, and puts all triangles ahead of the
    // bone lines.
    flush();
    if (debugBones) {
        for (const Bone& b : m_bones) {
            engine::Vec2 p0 = transform.transformPoint(engine::Vec2(b.worldX, b.worldY));
            // (a, c) is the bone's x axis in world space, so the tip lies length units along it,
            // scale included.
            engine::Vec2 p1 = transform.transformPoint(
                engine::Vec2(b.worldX + b.a * b.data->length, b.worldY + b.c * b.data->length));
            sink.drawDebugLine(p0.x, p0.y, p1.x, p1.y, true);
        }
    }
}

}  // namespace skel
