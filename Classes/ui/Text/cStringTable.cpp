/*
 * Maps keys to text and look records and builds or restyles font nodes from them. Entries hold raw
 * pointers into the table's lists of texts, font names and styles, so a string or style is added
 * before the entry that uses it, and clear drops them together. A load empties the table, lets the
 * loader fill it, then gives back held fonts the new names no longer cover. Font shares arrive
 * separately, through the resource manager's load callback.
 */
#include "cStringTable.h"

#include <cstring>

#include "ui/CCZqFontEx.h"
#include "ui/CCZqUILayer.h"
#include "cStringTableLoader.h"
#include "engine/Log.h"
#include "zqrender/ZqFont.h"
#include "zqrender/ZqResManager.h"

cStringTable* gStrTable = nullptr;

namespace {
constexpr int kOutlineQuality = 8;  // the outline parameter of every table font
}

cStringTable::cStringTable() {
    Init();
    // The manager is given this as the user pointer, so the destructor has to remove the same pair
    // before the object goes away.
    ZqResManager::Singleton()->AddLoadCallback(&cStringTable::Callback_FontLoad, this);
}

cStringTable::~cStringTable() {
    ZqResManager::Singleton()->RemoveLoadCallback(&cStringTable::Callback_FontLoad, this);
    releaseNotUsingZqFont(true);
    clear();
    if (gStrTable == this) gStrTable = nullptr;
}

// --- loading ---

bool cStringTable::load(const char* path) {
    clear();
    m_bLoaded = false;
    cStringTableLoader loader(this, path);
    m_bLoaded = !loader.isFailed();
    // Runs after the new names are in, so a font named by both the old and the new table keeps its
    // share. After a failed read there are no names left and the held fonts are all released.
    releaseNotUsingZqFont(false);
    return m_bLoaded;
}

void cStringTable::Init() {
    m_bLoaded = false;
    clear();
}

// Leaves m_bLoaded alone: a loaded table that is cleared answers getText with the key, not with
// "Not initialized!".
void cStringTable::clear() {
    m_entries.clear();
    m_fontNames.clear();
    m_texts.clear();
    m_styles.clear();
}

void cStringTable::setEntries(const std::map<std::string, std::string>& entries) {
    clear();
    for (const auto& e : entries) setText(e.first.c_str(), e.second.c_str());
    m_bLoaded = true;
}

void cStringTable::setText(const char* key, const char* text) {
    if (!key) return;
    // The text is copied, and a replaced text stays in m_texts until clear, so pointers taken
    // earlier remain readable.
    const char* owned = addText(text ? text : "", text ? std::strlen(text) : 0);
    auto it = m_entries.find(key);
    if (it != m_entries.end()) {
        // An existing entry changes its text only; font, colour and style stay.
        it->second->text = owned;
    } else {
        auto entry = std::make_unique<_stringTableData>();
        entry->text = owned;
        // The record's default colour has alpha 0, so a new entry needs opaque white to be
        // visible.
        entry->color = ZqColorB(255, 255, 255, 255);
        m_entries.emplace(key, std::move(entry));
    }
    m_bLoaded = true;
}

// Copies length bytes and adds the terminator, so the source needs none. The returned pointer
// survives growth of the list, because a reallocation moves the unique_ptrs and not the character
// arrays they own.
const char* cStringTable::own(std::vector<std::unique_ptr<char[]>>& list, const char* bytes, size_t length) {
    std::unique_ptr<char[]> s(new char[length + 1]);
    if (length) std::memcpy(s.get(), bytes, length);
    s[length] = '\0';
    list.push_back(std::move(s));
    return list.back().get();
}

const char* cStringTable::addFontName(const char* bytes, size_t length) { return own(m_fontNames, bytes, length); }

const char* cStringTable::internFontName(const std::string& name) {
    // Exact match, case included, unlike isFontUsingStringTable.
    for (const auto& f : m_fontNames)
        if (name == f.get()) return f.get();
    return addFontName(name.data(), name.size());
}

const char* cStringTable::addText(const char* bytes, size_t length) { return own(m_texts, bytes, length); }

_StringTableStyle* cStringTable::addStyle(std::unique_ptr<_StringTableStyle> style) {
    m_styles.push_back(std::move(style));
    return m_styles.back().get();
}

bool cStringTable::addEntry(const std::string& key, std::unique_ptr<_stringTableData> entry) {
    return m_entries.emplace(key, std::move(entry)).second;
}

// --- lookups ---

ZqString cStringTable::getText(const char* key) const {
    // Tested before the key, so a null key also gets this message while nothing is loaded.
    if (!m_bLoaded) return ZqString("Not initialized!");
    if (!key) return ZqString();
    auto it = m_entries.find(key);
    if (it == m_entries.end()) return ZqString(key);
    return ZqString(it->second->text);
}

// The pointer belongs to the table and is dead after clear or load.
_stringTableData* cStringTable::getTableData(const char* key) const {
    if (!key) return nullptr;
    auto it = m_entries.find(key);
    return it == m_entries.end() ? nullptr : it->second.get();
}

namespace {
engine::Color4B color4B(const ZqColorB& c) { return engine::Color4B(c.r, c.g, c.b, c.a); }
// Alignment bytes from the file outside the node's values count as left / none.
CCZqFontEx::TextAlignment textAlignment(uint8_t v) {
    return v <= CCZqFontEx::kTextAlignment_Justify ? static_cast<CCZqFontEx::TextAlignment>(v)
                                                   : CCZqFontEx::kTextAlignment_Left;
}
CCZqFontEx::VertAlignment vertAlignment(uint8_t v) {
    // Takes 0 and 4 to 6; a byte of 2 lies in the gap and becomes none.
    return (v == 0 || (v >= 4 && v <= 6)) ? static_cast<CCZqFontEx::VertAlignment>(v) : CCZqFontEx::kVertAlignment_None;
}
}  // namespace

// Sets what the entry uses and clears nothing on the node. isUsing is true for outline or shadow
// only with a style present, which is why entry.style needs no null test here.
void cStringTable::applyLook(const _stringTableData& entry, CCZqFontEx* font) const {
    font->setTextColor(color4B(entry.color));
    if (entry.isUsing(StringTableColorStyle_Outline))
        font->setOutline(color4B(entry.style->m_outlineColor), entry.style->m_outlineWidth, kOutlineQuality);
    if (entry.isUsing(StringTableColorStyle_Shadow))
        font->setShadow(color4B(entry.style->m_shadowColor),
                        engine::Vec2(entry.style->m_shadowOffsetX, entry.style->m_shadowOffsetY));
}

// With an entry: the entry's font at its size (quality 0) showing its text, in a layout box
// with its alignments and scale as line spacing when a box is given, its colour, outline and
// shadow, and fitMode as auto size. Otherwise, or when the entry's font cannot be opened: the
// UI default font showing the key, left and middle aligned in the box when one is given.
CCZqFontEx* cStringTable::getFont(const char* key, const engine::Size& box, int fitMode, float scale) {
    if (!key) return nullptr;
    // One non-zero side is enough: 200 by 0 counts as a box.
    const bool hasBox = box.width != 0 || box.height != 0;
    const _stringTableData* entry = getTableData(key);
    if (entry) {
        CCZqFontEx* font = CCZqFontEx::fontWithFile(entry->fontName, entry->fontSize, CCZqFontEx::kFontQuality_Default);
        if (font) {
            font->setText(entry->text);
            if (hasBox)
                font->setLayoutContent(box, textAlignment(entry->alignment), vertAlignment(entry->vertAlignment), scale);
            applyLook(*entry, font);
            font->setSLink(fitMode);
            return font;
        }
    }
    CCZqFontEx* font =
        CCZqFontEx::fontWithFile(CCZqUILayer::s_defaultFontName.c_str(), CCZqUILayer::s_defaultFontSize,
                                 static_cast<CCZqFontEx::FontQuality>(CCZqUILayer::s_defaultFontQuality));
    if (!font) return nullptr;
    font->setText(key);
    if (hasBox)
        font->setLayoutContent(box, CCZqFontEx::kTextAlignment_Left, CCZqFontEx::kVertAlignment_Center, scale);
    return font;
}

engine::Color4B cStringTable::getFontColor(const char* key) const {
    const _stringTableData* entry = getTableData(key);
    if (!entry) return engine::Color4B(255, 255, 255, 255);
    return engine::Color4B(entry->color.r, entry->color.g, entry->color.b, entry->color.a);
}

engine::Color3B cStringTable::getFontColor3B(const char* key) const {
    const _stringTableData* entry = getTableData(key);
    if (!entry) return engine::Color3B(255, 255, 255);
    return engine::Color3B(entry->color.r, entry->color.g, entry->color.b);
}

void cStringTable::cloneFontProperty(const char* key, CCZqFontEx* font) const {
    if (!font) return;
    const _stringTableData* entry = getTableData(key);
    if (!entry) return;
    font->setFontSize(entry->fontSize);
    applyLook(*entry, font);
}

// --- held fonts ---

bool cStringTable::isFontUsingStringTable(const char* resourceName) const {
    if (!resourceName) return false;
    std::string name = resourceName;
    // Cuts at the last mark: "font/Title.ttf_24" is compared as "font/Title". A name without the
    // mark is compared whole.
    const size_t cut = name.rfind(".ttf_");
    if (cut != std::string::npos) name.erase(cut);
    for (const auto& f : m_fontNames)
        if (strcasecmp(name.c_str(), f.get()) == 0) return true;
    return false;
}

void cStringTable::releaseNotUsingZqFont(bool all) {
    // erase already returns the next element, so the iterator is advanced by hand only for fonts
    // that stay.
    for (auto it = m_heldFonts.begin(); it != m_heldFonts.end();) {
        if (!all && isFontUsingStringTable((*it)->GetLoadName().c_str())) {
            ++it;
            continue;
        }
        (*it)->Release();
        it = m_heldFonts.erase(it);
    }
}

void cStringTable::Callback_FontLoad(void* user, ZqResObj* resource, const char* name, int type) {
    cStringTable* table = static_cast<cStringTable*>(user);
    if (!table || !resource || type != ZqResManagerLoadTypeFont) return;
    if (!table->isFontUsingStringTable(name)) return;
    // This share is paired with the one Release in releaseNotUsingZqFont; a font reported twice is
    // listed twice with two shares.
    resource->Share();
    // The type test above is what makes this cast valid.
    table->m_heldFonts.push_back(static_cast<ZqFont*>(resource));
}

const char* getLoadErrorString(int code) {
    switch (code) {
    case 1: return "NULL KEY";
    case 2: return "NULL_VALUE";
    case 3: return "DUPLLICATION_KEY";
    case 4: return "CONTAIN_SPACE_IN_KEY";
    default: return "UNKOWN";
    }
}
