/*
 * Turns pack bytes into an atlas, an attachment loader and skeleton data that the caller owns
 * together. The pack exists only during the load, so one page loader reads images from it and a
 * second, which needs no pack, takes over for unloading. Results reach the caller's struct only
 * once every step has succeeded.
 */
#include "skeleton/PackLoader.h"

#include "engine/Log.h"
#include "skeleton/SkeletonJson.h"

namespace skel {

namespace {

// Serves atlas pages from the pack's own entries.
class PackPages : public PageLoader {
public:
    // Holds a reference to the pack, so it must not outlive it. With a null loader, pages count as
    // loaded but get no renderer object.
    PackPages(const Pack& pack, PackPageLoader* loader) : m_pack(pack), m_loader(loader) {}
    bool loadPage(AtlasPage& page) override {
        if (!m_loader) return true;
        std::vector<uint8_t> bytes;
        int i = m_pack.findByName(page.file.c_str());
        if (i < 0 || !m_pack.unpack(i, bytes)) {
            engine::logError("skel::loadPack: page image '%s' is not in the pack", page.file.c_str());
            return false;
        }
        return m_loader->loadPage(page, bytes);
    }
    void unloadPage(AtlasPage& page) override {
        if (m_loader) m_loader->unloadPage(page);
    }

private:
    const Pack& m_pack;
    PackPageLoader* m_loader;
};

// The atlas keeps its page loader for unloading, so it must outlive the pack scope.
class KeptPages : public PageLoader {
public:
    explicit KeptPages(PackPageLoader* loader) : m_loader(loader) {}
    bool loadPage(AtlasPage&) override { return true; }
    void unloadPage(AtlasPage& page) override {
        if (m_loader) m_loader->unloadPage(page);
    }

private:
    PackPageLoader* m_loader;
};

}  // namespace

// Resetting the atlas calls unloadPage() on the caller's PackPageLoader, which therefore has to
// outlive these contents. A Skeleton points into the skeleton data and must not be used
// afterwards.
void PackContents::reset() {
    skeletonData.reset();
    atlas.reset();
    attachmentLoader.reset();
    binary = false;
}

bool loadPack(const uint8_t* bytes, size_t size, PackPageLoader* pages, PackContents& out) {
    out.reset();
    Pack pack;
    if (!pack.open(bytes, size)) return false;
    int skeleton = pack.findBySuffix(".skel");
    // Records only which suffix matched; the text goes to the same reader either way.
    bool binary = skeleton >= 0;
    if (!binary) skeleton = pack.findBySuffix(".json");
    int atlasEntry = pack.findBySuffix(".atlas");
    if (skeleton < 0 || atlasEntry < 0) {
        engine::logError("skel::loadPack: the pack lacks a skeleton or an atlas entry");
        return false;
    }
    std::vector<uint8_t> skeletonText, atlasText;
    if (!pack.unpack(skeleton, skeletonText) || !pack.unpack(atlasEntry, atlasText)) return false;

    PackPages loading(pack, pages);
    std::unique_ptr<Atlas> atlas = Atlas::create(reinterpret_cast<const char*>(atlasText.data()),
                                                 atlasText.size(), &loading);
    if (!atlas) return false;
    // Must happen before return: the atlas still points at the local page loader, which would be
    // gone when the atlas later unloads its pages. If the skeleton then fails to read, the atlas
    // unloads them through the new one.
    atlas->setPageLoader(std::unique_ptr<PageLoader>(new KeptPages(pages)));

    std::unique_ptr<AttachmentLoader> loader(new AttachmentLoader(atlas.get()));
    SkeletonJson reader(loader.get());
    std::unique_ptr<SkeletonData> data =
        reader.read(reinterpret_cast<const char*>(skeletonText.data()), skeletonText.size());
    if (!data) return false;
    // Moving a unique_ptr leaves the atlas at its address, so the pointer given to the attachment
    // loader stays good.
    out.atlas = std::move(atlas);
    out.attachmentLoader = std::move(loader);
    out.skeletonData = std::move(data);
    out.binary = binary;
    return true;
}

}  // namespace skel
