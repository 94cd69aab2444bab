#pragma once
// Reads skeleton data from our JSON form (FORMAT.md). Every name, index, count and time is
// checked; anything malformed gives null and a log line.
#include <cstddef>
#include <memory>

#include "skeleton/SkeletonData.h"

namespace skel {

class SkeletonJson {
public:
    enum {
        kMaxTextSize = 16 << 20,
        kMaxBones = 1024,
        kMaxSlots = 1024,
        kMaxAnimations = 1024,
        kMaxSkins = 256,
        kMaxEvents = 1024,
        kMaxKeys = 65536,  // per timeline
    };

    explicit SkeletonJson(AttachmentLoader* loader) : m_loader(loader) {}
    std::unique_ptr<SkeletonData> read(const char* text, size_t length);

private:
    AttachmentLoader* m_loader;
};

}  // namespace skel
