/*
 * Loads a skeleton pack into a shared resource object and makes engine textures for its atlas
 * pages. The factory creates the object and loads it at once, returning null when that fails.
 * loadPack is given the page loader, which makes a page's texture and releases it on unload.
 */
#include "ZqSpineData.h"

#include <atomic>

#include "engine/Director.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Texture2D.h"
#include "zqrender/ZqFileUtils.h"

namespace {
std::atomic<int> s_live{0};
}

bool ZqSpinePageLoader::loadPage(skel::AtlasPage& page, const std::vector<uint8_t>& bytes) {
    engine::Director* director = engine::Director::peekInstance();
    // Counts as success so a pack can still load without a view; rendererObject is not touched.
    if (!director || !director->getOpenGLView()) return true;
    engine::Image* image = new engine::Image();
    bool ok = image->initWithImageData(bytes.data(), bytes.size());
    engine::Texture2D* texture = nullptr;
    if (ok) {
        texture = new engine::Texture2D();
        ok = texture->initWithImage(image);
    }
    image->release();
    if (!ok) {
        if (texture) texture->release();
        engine::logError("ZqSpineData: page image '%s' cannot be made a texture", page.file.c_str());
        return false;
    }
    // The page now holds the texture's reference, which unloadPage gives back.
    page.rendererObject = texture;
    return true;
}

void ZqSpinePageLoader::unloadPage(skel::AtlasPage& page) {
    if (page.rendererObject) static_cast<engine::Texture2D*>(page.rendererObject)->release();
    page.rendererObject = nullptr;
}

ZqSpineData::ZqSpineData() { ++s_live; }

ZqSpineData::~ZqSpineData() {
    // Done in the body so the contents are gone before the count drops, and while m_pages, which
    // unloads them, still exists.
    m_contents.reset();  // skeleton data, atlas, loader
    --s_live;
}

int ZqSpineData::GetLiveCount() { return s_live.load(); }

bool ZqSpineData::LoadSpineData(const char* pack) {
    if (!pack || !*pack) return false;
    unsigned long size = 0;
    unsigned char* bytes = ZqFileUtils::GetFileData(pack, "rb", &size);
    if (!bytes) {
        engine::logError("ZqSpineData: cannot read the pack '%s'", pack);
        return false;
    }
    bool ok = false;
    {
        // The runtime's readers give the reason; the context names the pack in that one line.
        engine::ScopedLogContext context(std::string("ZqSpineData: '") + pack + "'");
        ok = skel::loadPack(bytes, size, &m_pages, m_contents);
        // Adds a general line only when the readers logged no reason of their own.
        if (!ok && context.lines() == 0) engine::logError("not a usable skeleton pack");
    }
    delete[] bytes;
    return ok;
}

ZqResObj* ZqSpineResObjFactory::onNew(const char* path, uint32_t) {
    ZqSpineData* data = new ZqSpineData();
    if (!data->LoadSpineData(path)) {
        // The destructor is protected, so a failed object is dropped through Release.
        data->Release();
        return nullptr;
    }
    return data;
}
