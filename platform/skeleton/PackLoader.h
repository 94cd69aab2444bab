#pragma once
// Loads the atlas and skeleton data of a pack: the first ".skel" entry (else the first ".json"),
// the first ".atlas" entry, and the atlas's page images from the same pack.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "skeleton/Atlas.h"
#include "skeleton/Pack.h"
#include "skeleton/SkeletonData.h"

namespace skel {

// Gets one page image's bytes; the caller turns them into its renderer object.
class PackPageLoader {
public:
    virtual ~PackPageLoader() = default;
    virtual bool loadPage(AtlasPage& page, const std::vector<uint8_t>& bytes) = 0;
    virtual void unloadPage(AtlasPage& page) = 0;
};

struct PackContents {
    std::unique_ptr<Atlas> atlas;
    std::unique_ptr<AttachmentLoader> attachmentLoader;
    std::unique_ptr<SkeletonData> skeletonData;
    bool binary = false;  // the skeleton came from a ".skel" entry

    // Frees in the order skeleton data, atlas, loader.
    void reset();
    ~PackContents() { reset(); }
};

// False (and a log line) when anything is missing or malformed; out is then empty.
bool loadPack(const uint8_t* bytes, size_t size, PackPageLoader* pages, PackContents& out);

}  // namespace skel
