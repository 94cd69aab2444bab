/*
 * Makes sprites from files or from text in memory, owns their textures and keeps the settings
 * shared by all sprites. Sprite asks the resource manager, which is given a factory whose onNew
 * finds the file, reads it and passes its text to FromText; that runs the loader and, unless lazy
 * creation is on, asks each texture for its name at once. The lost, restore and release calls go
 * over the main and the alpha textures alike.
 */
#include "zqrender/ZqSprite.h"

#include <atomic>
#include <cstring>

#include "engine/Log.h"
#include "zqrender/ZqFileUtils.h"
#include "zqrender/ZqSprLoader.h"
#include "zqrender/ZqTexture.h"

namespace {
// These settings hold for the whole process; being atomic, each can be read and set from several
// threads without a lock.
std::atomic<bool> g_lazy{false};
std::atomic<int> g_retain{0};
std::atomic<bool> g_quarter{false};
std::atomic<float> g_lighten{1.0f};

class SpriteFactory : public ZqResObjFactory {
public:
    ZqResObj* onNew(const char* path, uint32_t) override;
};

ZqSprite* loadSprite(const char* path, const std::string& fullPath, ZqSprite* (*make)(const char*, size_t, const char*, const char*)) {
    unsigned long size = 0;
    unsigned char* data = ZqFileUtils::GetFileData(fullPath.c_str(), "rb", &size);
    if (!data) {
        engine::logError("ZqSprite: cannot read %s", path);
        return nullptr;
    }
    std::string folder = ZqFileUtils::ExtractFolder(fullPath.c_str());
    ZqSprite* s = make(reinterpret_cast<const char*>(data), size_t(size), path, folder.c_str());
    // The text is freed as soon as make returns, so a sprite must not keep pointers into it.
    delete[] data;
    return s;
}
}  // namespace

ZqSprite::ZqSprite() { m_ani.m_sprite = this; }

ZqSprite::~ZqSprite() {
    for (ZqTexture* t : m_textures) {
        t->Destroy();
        delete t;
    }
    // Entries are null for pictures without an alpha picture, so each walk over this list has to
    // test them.
    for (ZqTexture* t : m_alphaTextures) {
        if (!t) continue;
        t->Destroy();
        delete t;
    }
}

ZqResObj* SpriteFactory::onNew(const char* path, uint32_t) {
    // A file on no search path is looked up once, not again by the read and by its log line.
    if (!ZqFileUtils::IsFileExist(path)) {
        if (ZqFileUtils::GetIsPopupNotify()) engine::log("ZqFileUtils: file not found: %s", path);
        engine::logError("ZqSprite: cannot read %s", path);
        return nullptr;
    }
    std::string full = ZqFileUtils::FindFileBySearchPath(path, true);
    return loadSprite(path, full, &ZqSprite::FromText);
}

ZqSprite* ZqSprite::Sprite(const char* path) {
    if (!path || !*path) return nullptr;
    static SpriteFactory factory;
    return static_cast<ZqSprite*>(ZqResManager::Singleton()->FindOrNew(path, ZqResManager::kKindSprite, &factory));
}

ZqSprite* ZqSprite::FromText(const char* text, size_t size, const char* name, const char* baseDir) {
    auto* s = new ZqSprite;
    s->m_fileName = name ? name : "";
    if (!ZqSprLoader::Load(s, text, size, s->m_fileName, baseDir ? baseDir : "")) {
        // The destructor frees the textures that were loaded before the fault, since the loader
        // had already put them in the sprite's lists.
        s->Release();
        return nullptr;
    }
    if (!GetLazyCreateTextureMode()) {
        // Made now when this thread has a GL context; otherwise at first use.
        for (ZqTexture* t : s->m_textures) t->GetName();
        for (ZqTexture* t : s->m_alphaTextures)
            if (t) t->GetName();
    }
    return s;
}

void ZqSprite::OnLost() {
    for (ZqTexture* t : m_textures) t->OnLost();
    for (ZqTexture* t : m_alphaTextures)
        if (t) t->OnLost();
}

bool ZqSprite::OnRestore() {
    bool ok = true;
    // Restore stands before ok, so the remaining textures are still restored after one has failed.
    for (ZqTexture* t : m_textures) ok = t->Restore() && ok;
    for (ZqTexture* t : m_alphaTextures)
        if (t) ok = t->Restore() && ok;
    return ok;
}

int ZqSprite::OnReleaseRetainedTextures() {
    if (GetImageRetainMode() == 0) return 0;
    int n = 0;
    for (ZqTexture* t : m_textures) n += t->ReleaseRetained() ? 1 : 0;
    for (ZqTexture* t : m_alphaTextures)
        if (t) n += t->ReleaseRetained() ? 1 : 0;
    return n;
}

void ZqSprite::SetLazyCreateTextureMode(bool lazy) { g_lazy = lazy; }
bool ZqSprite::GetLazyCreateTextureMode() { return g_lazy; }
// Clamped to 0 to 2: -1 becomes 0 and 5 becomes 2.
void ZqSprite::SetImageRetainMode(int mode) { g_retain = mode < 0 ? 0 : mode > 2 ? 2 : mode; }
int ZqSprite::GetImageRetainMode() { return g_retain; }
void ZqSprite::SetQuarterSizedTextureMode(bool quarter) { g_quarter = quarter; }
bool ZqSprite::GetQuarterSizedTextureMode() { return g_quarter; }
void ZqSprite::SetStrongOfLightenEffect(float strength) { g_lighten = strength < 0 ? 0 : strength; }
float ZqSprite::GetStrongOfLightenEffect() { return g_lighten; }
