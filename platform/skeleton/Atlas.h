#pragma once
// Texture atlas of a skeleton: pages (images in the pack) and named regions on them. The text
// form is JSON (FORMAT.md). Pages get their GPU object from a PageLoader the caller supplies,
// so the runtime never touches GL.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace skel {

struct AtlasPage {
    std::string file;
    int width = 0, height = 0;
    void* rendererObject = nullptr;  // what the loader made (a texture), opaque here
};

struct AtlasRegion {
    std::string name;
    int page = 0;
    int x = 0, y = 0, width = 0, height = 0;  // pixels, origin top-left of the page
    float u = 0, v = 0, u2 = 0, v2 = 0;       // texture coordinates
};

class PageLoader {
public:
    virtual ~PageLoader() = default;
    // Makes the page's renderer object; false fails the atlas.
    virtual bool loadPage(AtlasPage& page) = 0;
    virtual void unloadPage(AtlasPage& page) = 0;
};

class Atlas {
public:
    enum { kMaxPages = 64, kMaxRegions = 8192, kMaxTextSize = 4 << 20 };

    // Null (and a log line) for malformed text or a page the loader refuses.
    static std::unique_ptr<Atlas> create(const char* text, size_t length, PageLoader* loader);
    ~Atlas();

    const AtlasRegion* findRegion(const std::string& name) const;
    const std::vector<AtlasPage>& pages() const { return m_pages; }
    const std::vector<AtlasRegion>& regions() const { return m_regions; }
    // Hands the atlas the loader that unloads its pages (when the one given to create() won't live).
    void setPageLoader(std::unique_ptr<PageLoader> loader) {
        m_ownedLoader = std::move(loader);
        m_loader = m_ownedLoader.get();
    }

private:
    Atlas() = default;
    std::vector<AtlasPage> m_pages;
    std::vector<AtlasRegion> m_regions;
    PageLoader* m_loader = nullptr;
    std::unique_ptr<PageLoader> m_ownedLoader;
    size_t m_loaded = 0;  // pages the loader made, unloaded on destruction
};

}  // namespace skel
