/*
 * Keeps one texture per key and answers repeated requests from the map. A path is resolved to its
 * full path, looked up, and decoded and uploaded only on a miss. Returned pointers are borrowed:
 * the map's reference keeps a texture alive until one of the remove methods or the destructor
 * releases it, so a caller that keeps one longer must retain it.
 */
#include "engine/TextureCache.h"

#include "engine/FileUtils.h"
#include "engine/Image.h"
#include "engine/Log.h"

namespace engine {
namespace {
TextureCache* s_instance = nullptr;
}  // namespace

TextureCache* TextureCache::getInstance() {
    if (!s_instance) s_instance = new TextureCache();
    return s_instance;
}

void TextureCache::destroyInstance() {
    delete s_instance;
    s_instance = nullptr;
}

TextureCache::~TextureCache() { removeAllTextures(); }

std::string TextureCache::keyForPath(const std::string& path) {
    return FileUtils::getInstance()->fullPathForFilename(path);
}

Texture2D* TextureCache::addImage(const std::string& path) {
    if (path.empty()) return nullptr;
    std::string key = keyForPath(path);
    if (Texture2D* cached = getTextureForKey(key)) return cached;
    Image image;
    // A failed decode leaves nothing in the map, so the next request for the path tries again.
    if (!image.initWithImageFile(key)) return nullptr;
    return addImage(&image, key);
}

Texture2D* TextureCache::addImage(Image* image, const std::string& key) {
    if (!image) return nullptr;
    if (Texture2D* cached = getTextureForKey(key)) return cached;
    auto* texture = new Texture2D();
    if (!texture->initWithImage(image)) {
        // Release rather than delete, as the object is reference counted. On success this same
        // first reference passes to the map, which is why no retain follows.
        texture->release();
        return nullptr;
    }
    m_textures.emplace(key, texture);
    return texture;
}

Texture2D* TextureCache::getTextureForKey(const std::string& key) const {
    auto it = m_textures.find(key);
    // The key is tried as given first, so that callers' own keys match without touching the file
    // system; only a miss is resolved as a file name.
    if (it == m_textures.end()) it = m_textures.find(keyForPath(key));
    return it == m_textures.end() ? nullptr : it->second;
}

void TextureCache::removeTexture(Texture2D* texture) {
    if (!texture) return;
    // The map is ordered by key, so finding a texture means walking it. erase returns the next
    // entry, since the erased iterator is no longer valid.
    for (auto it = m_textures.begin(); it != m_textures.end();) {
        if (it->second == texture) {
            it->second->release();
            it = m_textures.erase(it);
        } else {
            ++it;
        }
    }
}

void TextureCache::removeTextureForKey(const std::string& key) {
    auto it = m_textures.find(key);
    if (it == m_textures.end()) it = m_textures.find(keyForPath(key));
    if (it == m_textures.end()) return;
    it->second->release();
    m_textures.erase(it);
}

void TextureCache::removeAllTextures() {
    for (auto& entry : m_textures) entry.second->release();
    m_textures.clear();
}

void TextureCache::removeUnusedTextures() {
    for (auto it = m_textures.begin(); it != m_textures.end();) {
        // A count of 1 is the map's own reference. A texture that someone uses without having
        // retained it looks unused here and is dropped.
        if (it->second->getReferenceCount() == 1) {
            it->second->release();
            it = m_textures.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
