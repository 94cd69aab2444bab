#pragma once
// The key-to-text table loaded from "Data/ADD_ALL_EX". Each key carries its text and its look
// (font file, size, alignment, colour, optional outline and shadow), so a screen can ask for a
// ready-made font node. getText answers the key's text, the key itself when absent, and
// "Not initialized!" until a load has succeeded. Main thread only.
//
// The table keeps a share of every library font it names (they are picked up through the
// resource manager's load callback as they are opened), so fonts of the table outlive the
// nodes that show them.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ui/ZqString.h"
#include "ui/cSingleton.h"
#include "cStringTableData.h"
#include "engine/Types.h"

class CCZqFontEx;
class ZqFont;
class ZqResObj;

class cStringTable : public cSingleton<cStringTable> {
public:
    ~cStringTable() override;

    // --- loading ---
    // Clears the table and reads path (either file layout); true when it could be read.
    bool load(const char* path);
    void Init();
    // Deletes every entry, text, font name and style (held fonts stay).
    void clear();
    // Fills the table from key/text pairs (no font, colour or style) and marks it loaded.
    void setEntries(const std::map<std::string, std::string>& entries);
    void setText(const char* key, const char* text);

    // --- lookups ---
    ZqString getText(const char* key) const;
    _stringTableData* getTableData(const char* key) const;
    // A new font node with the key's entry (font, text, box, look), else the key in the default
    // font; null for a null key or when no font can be opened. A zero box means no layout box.
    CCZqFontEx* getFont(const char* key, const engine::Size& box, int fitMode, float scale);
    engine::Color4B getFontColor(const char* key) const;
    engine::Color3B getFontColor3B(const char* key) const;
    // Size, colour, outline and shadow of the key's entry onto an existing node.
    void cloneFontProperty(const char* key, CCZqFontEx* font) const;

    // --- held fonts ---
    // The resource name without its last ".ttf_…" matches a font name of the table (any case).
    bool isFontUsingStringTable(const char* resourceName) const;
    void releaseNotUsingZqFont(bool all);
    static void Callback_FontLoad(void* user, ZqResObj* resource, const char* name, int type);

    // --- filling (the loader) ---
    const char* addFontName(const char* bytes, size_t length);
    // The shared font-name string equal to name, adding it when new.
    const char* internFontName(const std::string& name);
    const char* addText(const char* bytes, size_t length);
    _StringTableStyle* addStyle(std::unique_ptr<_StringTableStyle> style);
    // False (and the entry is dropped) when the key is already present: the first one stays.
    bool addEntry(const std::string& key, std::unique_ptr<_stringTableData> entry);
    size_t getTextCount() const { return m_texts.size(); }
    const char* getFontNameAt(size_t i) const { return i < m_fontNames.size() ? m_fontNames[i].get() : nullptr; }
    const char* getTextAt(size_t i) const { return i < m_texts.size() ? m_texts[i].get() : nullptr; }
    _StringTableStyle* getStyleAt(size_t i) const { return i < m_styles.size() ? m_styles[i].get() : nullptr; }
    void setLoaded(bool loaded) { m_bLoaded = loaded; }

private:
    friend class cSingleton<cStringTable>;
    cStringTable();

    static const char* own(std::vector<std::unique_ptr<char[]>>& list, const char* bytes, size_t length);
    void applyLook(const _stringTableData& entry, CCZqFontEx* font) const;

    bool m_bLoaded = false;
    std::map<std::string, std::unique_ptr<_stringTableData>, std::less<>> m_entries;
    std::vector<std::unique_ptr<char[]>> m_fontNames;
    std::vector<std::unique_ptr<char[]>> m_texts;
    std::vector<std::unique_ptr<_StringTableStyle>> m_styles;
    std::vector<ZqFont*> m_heldFonts;
};

// "NULL KEY" (1), "NULL_VALUE" (2), "DUPLLICATION_KEY" (3), "CONTAIN_SPACE_IN_KEY" (4), else "UNKOWN".
const char* getLoadErrorString(int code);

extern cStringTable* gStrTable;
