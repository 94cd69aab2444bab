#pragma once
// Textures by key (a file's full path through FileUtils, or a caller's key for pictures decoded
// elsewhere), so that a picture used by many sprites is uploaded once. The cache holds one
// reference to each.
#include <map>
#include <string>

#include "engine/Texture2D.h"

namespace engine {

class Image;

class TextureCache {
public:
    static TextureCache* getInstance();
    // Releases every texture (before the GL context goes away).
    static void destroyInstance();

    // The cached texture of the path, loading it on first use; null when it cannot be decoded.
    Texture2D* addImage(const std::string& path);
    // A texture from an already decoded picture, cached under key; an existing key answers
    // the texture already there.
    Texture2D* addImage(Image* image, const std::string& key);
    Texture2D* getTextureForKey(const std::string& key) const;

    void removeTexture(Texture2D* texture);
    void removeTextureForKey(const std::string& key);
    void removeAllTextures();
    // Drops the textures nobody but the cache holds.
    void removeUnusedTextures();
    std::size_t getTextureCount() const { return m_textures.size(); }

    ~TextureCache();

private:
    TextureCache() = default;
    // Files are cached under their full path, so two names of one file share a texture.
    static std::string keyForPath(const std::string& path);

    std::map<std::string, Texture2D*> m_textures;
};

}  // namespace engine
