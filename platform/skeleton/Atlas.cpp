/*
 * Parses atlas JSON into pages and regions, then has the caller's loader make each page's renderer
 * object. Pages are read first because each region is checked and normalized against the size of
 * the page it names. Loading comes last, so malformed text is refused before the loader runs. The
 * count of loaded pages ties creation to the destructor, which unloads just those.
 */
#include "skeleton/Atlas.h"

#include <rapidjson/document.h>

#include "engine/Log.h"
#include "skeleton/JsonRead.h"

namespace skel {

std::unique_ptr<Atlas> Atlas::create(const char* text, size_t length, PageLoader* loader) {
    if (!text || length == 0 || length > kMaxTextSize) {
        engine::logError("skel::Atlas: empty or oversized text (%zu bytes)", length);
        return nullptr;
    }
    rapidjson::Document doc;
    std::string why;
    if (!engine::parseJson(doc, text, length, json::limits(), &why)) {
        engine::logError("skel::Atlas: %s", why.c_str());
        return nullptr;
    }
    if (!doc.IsObject()) {
        engine::logError("skel::Atlas: not a JSON object");
        return nullptr;
    }
    std::unique_ptr<Atlas> atlas(new Atlas());
    atlas->m_loader = loader;
    const rapidjson::Value* pages = json::array(doc, "pages");
    if (!pages || pages->Size() == 0 || pages->Size() > kMaxPages) {
        engine::logError("skel::Atlas: needs 1 to %d pages", kMaxPages);
        return nullptr;
    }
    // The json readers turn a missing or mistyped field into an empty string or 0, so the range
    // check below also catches those. A file name longer than json::kMaxName reads as empty and
    // fails too.
    for (const auto& p : pages->GetArray()) {
        AtlasPage page;
        page.file = json::string(p, "file", "");
        page.width = json::integer(p, "width", 0);
        page.height = json::integer(p, "height", 0);
        if (page.file.empty() || page.width <= 0 || page.height <= 0 || page.width > 8192 ||
            page.height > 8192) {
            engine::logError("skel::Atlas: page '%s' lacks a file or a size", page.file.c_str());
            return nullptr;
        }
        atlas->m_pages.push_back(page);
    }
    const rapidjson::Value* regions = json::array(doc, "regions");
    if (!regions || regions->Size() > kMaxRegions) {
        engine::logError("skel::Atlas: regions missing or more than %d", kMaxRegions);
        return nullptr;
    }
    for (const auto& r : regions->GetArray()) {
        AtlasRegion region;
        region.name = json::string(r, "name", "");
        region.page = json::integer(r, "page", 0);
        region.x = json::integer(r, "x", 0);
        region.y = json::integer(r, "y", 0);
        region.width = json::integer(r, "width", 0);
        region.height = json::integer(r, "height", 0);
        if (region.name.empty() || region.page < 0 ||
            region.page >= static_cast<int>(atlas->m_pages.size())) {
            engine::logError("skel::Atlas: region '%s' names no page", region.name.c_str());
            return nullptr;
        }
        const AtlasPage& page = atlas->m_pages[static_cast<size_t>(region.page)];
        // Subtracting the size from the page keeps the test free of int overflow, which x + width
        // could hit for a huge x. On a page 256 wide, a region 100 wide may start at x = 156 at
        // most.
        if (region.x < 0 || region.y < 0 || region.width <= 0 || region.height <= 0 ||
            region.x > page.width - region.width || region.y > page.height - region.height) {
            engine::logError("skel::Atlas: region '%s' lies outside its page", region.name.c_str());
            return nullptr;
        }
        // Pixel edges become fractions of the page: x = 64 and width = 32 on a page 256 wide give
        // u = 0.25 and u2 = 0.375.
        region.u = float(region.x) / page.width;
        region.v = float(region.y) / page.height;
        region.u2 = float(region.x + region.width) / page.width;
        region.v2 = float(region.y + region.height) / page.height;
        atlas->m_regions.push_back(region);
    }
    if (loader) {
        for (AtlasPage& page : atlas->m_pages) {
            if (!loader->loadPage(page)) {
                engine::logError("skel::Atlas: page '%s' did not load", page.file.c_str());
                return nullptr;  // the destructor unloads the pages made so far
            }
            // Counted only after success, so a page the loader refused is not passed to
            // unloadPage().
            ++atlas->m_loaded;
        }
    }
    return atlas;
}

// Pages load in order, so the first m_loaded entries are the ones to unload. The loader set at
// this point does it, which may be the one from setPageLoader().
Atlas::~Atlas() {
    if (!m_loader) return;
    for (size_t i = 0; i < m_loaded && i < m_pages.size(); ++i) m_loader->unloadPage(m_pages[i]);
}

// Linear search; with duplicate names the first region wins. The pointer refers into m_regions and
// lives as long as the atlas.
const AtlasRegion* Atlas::findRegion(const std::string& name) const {
    for (const AtlasRegion& r : m_regions) {
        if (r.name == name) return &r;
    }
    return nullptr;
}

}  // namespace skel
