#pragma once
// Setup data of one skeleton, shared read-only by every instance that shows it: bones, slots,
// skins with region attachments, events and animations. Built by SkeletonJson.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "skeleton/Animation.h"

namespace skel {

struct AtlasRegion;
class Atlas;

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
};

enum class BlendMode { Normal, Additive, Multiply, Screen };

struct BoneData {
    std::string name;
    int index = 0;
    int parent = -1;  // always an earlier bone
    float length = 0;
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;  // rotation in degrees
};

struct SlotData {
    std::string name;
    int index = 0;
    int bone = 0;
    Color color;
    std::string attachmentName;  // shown in the setup pose; empty for none
    BlendMode blend = BlendMode::Normal;
};

// A textured rectangle fixed to a bone.
struct RegionAttachment {
    std::string name;
    std::string path;             // region name in the atlas
    const AtlasRegion* region = nullptr;
    void* rendererObject = nullptr;  // the region's page object
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1, width = 0, height = 0;
    Color color;
    float offset[8] = {};         // corners in bone space: BL, TL, TR, BR
    float uvs[8] = {};

    void updateOffset();
};

class Skin {
public:
    explicit Skin(std::string name) : m_name(std::move(name)) {}
    const std::string& name() const { return m_name; }
    void add(int slot, const std::string& name, std::unique_ptr<RegionAttachment> a);
    const RegionAttachment* find(int slot, const std::string& name) const;
    const std::map<std::pair<int, std::string>, std::unique_ptr<RegionAttachment>>& entries() const {
        return m_attachments;
    }

private:
    std::string m_name;
    std::map<std::pair<int, std::string>, std::unique_ptr<RegionAttachment>> m_attachments;
};

struct EventData {
    std::string name;
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
};

// Makes the attachments while a skeleton is read; the default one resolves regions in an atlas.
class AttachmentLoader {
public:
    explicit AttachmentLoader(const Atlas* atlas) : m_atlas(atlas) {}
    virtual ~AttachmentLoader() = default;
    // Null when the attachment's region is not in the atlas.
    virtual std::unique_ptr<RegionAttachment> newRegionAttachment(const std::string& name,
                                                                  const std::string& path);

private:
    const Atlas* m_atlas;
};

class SkeletonData {
public:
    std::vector<BoneData> bones;
    std::vector<SlotData> slots;
    std::vector<std::unique_ptr<Skin>> skins;
    Skin* defaultSkin = nullptr;
    std::vector<EventData> events;
    std::vector<std::unique_ptr<Animation>> animations;
    float width = 0, height = 0;

    int findBone(const std::string& name) const;
    int findSlot(const std::string& name) const;
    Skin* findSkin(const std::string& name) const;
    const EventData* findEvent(const std::string& name) const;
    Animation* findAnimation(const std::string& name) const;
    int findAnimationIndex(const std::string& name) const;
};

}  // namespace skel
