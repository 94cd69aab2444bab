/*
 * Places region rectangles in bone space and resolves names to the setup data of a skeleton. An
 * attachment starts in the loader with its atlas region and size, gets its corners and texture
 * coordinates from updateOffset, and is then owned by a skin under its slot and name.
 * SkeletonData's lookups are linear scans that return the first match, with -1 or null for no
 * match.
 */
#include "skeleton/SkeletonData.h"

#include <cmath>

#include "skeleton/Atlas.h"

namespace skel {

// Must run again after a change to position, rotation, scale, size or region, since offset and uvs
// are cached results. With width 10, height 4, unit scale, rotation 90 and x = y = 0, the corner
// (-5, -2) lands at (2, -5).
void RegionAttachment::updateOffset() {
    // Corners of the rectangle centred on (x, y), scaled then rotated into bone space.
    float hw = width * scaleX * 0.5f, hh = height * scaleY * 0.5f;
    float r = rotation * 3.14159265358979f / 180.0f;
    float cs = std::cos(r), sn = std::sin(r);
    const float local[8] = {-hw, -hh, -hw, hh, hw, hh, hw, -hh};
    for (int i = 0; i < 8; i += 2) {
        offset[i] = local[i] * cs - local[i + 1] * sn + x;
        offset[i + 1] = local[i] * sn + local[i + 1] * cs + y;
    }
    if (region) {
        // Atlas v grows downwards: the bottom corners take v2.
        const float uv[8] = {region->u, region->v2, region->u, region->v, region->u2, region->v,
                             region->u2, region->v2};
        for (int i = 0; i < 8; ++i) uvs[i] = uv[i];
    }
}

// A repeated slot and name replaces the earlier attachment and destroys it, so pointers that find
// gave out for it end here.
void Skin::add(int slot, const std::string& name, std::unique_ptr<RegionAttachment> a) {
    m_attachments[{slot, name}] = std::move(a);
}

const RegionAttachment* Skin::find(int slot, const std::string& name) const {
    auto it = m_attachments.find({slot, name});
    return it == m_attachments.end() ? nullptr : it->second.get();
}

std::unique_ptr<RegionAttachment> AttachmentLoader::newRegionAttachment(const std::string& name,
                                                                        const std::string& path) {
    if (!m_atlas) return nullptr;
    const AtlasRegion* region = m_atlas->findRegion(path);
    if (!region) return nullptr;
    std::unique_ptr<RegionAttachment> a(new RegionAttachment());
    a->name = name;
    a->path = path;
    // The region is borrowed, so it must outlive the attachment.
    a->region = region;
    a->rendererObject = m_atlas->pages()[static_cast<size_t>(region->page)].rendererObject;
    // Default size taken from the region; the JSON reader may override it.
    a->width = static_cast<float>(region->width);
    a->height = static_cast<float>(region->height);
    return a;
}

int SkeletonData::findBone(const std::string& name) const {
    for (size_t i = 0; i < bones.size(); ++i) {
        if (bones[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

int SkeletonData::findSlot(const std::string& name) const {
    for (size_t i = 0; i < slots.size(); ++i) {
        if (slots[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

Skin* SkeletonData::findSkin(const std::string& name) const {
    for (const auto& s : skins) {
        if (s->name() == name) return s.get();
    }
    return nullptr;
}

const EventData* SkeletonData::findEvent(const std::string& name) const {
    for (const EventData& e : events) {
        if (e.name == name) return &e;
    }
    return nullptr;
}

Animation* SkeletonData::findAnimation(const std::string& name) const {
    int i = findAnimationIndex(name);
    return i < 0 ? nullptr : animations[static_cast<size_t>(i)].get();
}

int SkeletonData::findAnimationIndex(const std::string& name) const {
    for (size_t i = 0; i < animations.size(); ++i) {
        if (animations[i]->name() == name) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace skel
