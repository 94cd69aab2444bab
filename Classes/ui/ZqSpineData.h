#pragma once
// Skeletal data loaded once per pack file and shared through the render library's resource
// manager by every skeletal node that shows it: the atlas (with its page textures), the
// skeleton data and the attachment loader. The last user's release frees it.
#include <cstdint>
#include <memory>

#include "skeleton/PackLoader.h"
#include "zqrender/ZqResManager.h"

namespace engine {
class Texture2D;
}

// Makes the atlas pages' textures: engine textures while a GL view exists; without one the
// pages stay without a texture (nothing is drawn then anyway).
class ZqSpinePageLoader : public skel::PackPageLoader {
public:
    bool loadPage(skel::AtlasPage& page, const std::vector<uint8_t>& bytes) override;
    void unloadPage(skel::AtlasPage& page) override;
};

class ZqSpineData : public ZqResObj {
public:
    enum : uint32_t { kResKind = 0x8fff0001u };

    ZqSpineData();
    // Reads the pack through ZqFileUtils; false (and a log line) when anything is missing.
    bool LoadSpineData(const char* pack);

    skel::Atlas* getAtlas() const { return m_contents.atlas.get(); }
    skel::SkeletonData* getSkeletonData() const { return m_contents.skeletonData.get(); }
    skel::AttachmentLoader* getAttachmentLoader() const { return m_contents.attachmentLoader.get(); }

    // Resource objects live while shared.
    static int GetLiveCount();

protected:
    ~ZqSpineData() override;

private:
    // Declared before the contents: the atlas unloads its pages through it.
    ZqSpinePageLoader m_pages;
    skel::PackContents m_contents;
};

class ZqSpineResObjFactory : public ZqResObjFactory {
public:
    ZqResObj* onNew(const char* path, uint32_t kind) override;
    void onFind(ZqResObj* obj) override { obj->Share(); }
    void onCleanup(ZqResObj* obj) override { obj->Release(); }
};
