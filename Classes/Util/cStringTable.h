#pragma once
// The key-to-text table. getText answers the key's text, the key itself when absent, and
// "Not initialized!" before the table has been filled. (So far the table is filled from
// key/text pairs; reading the table file comes with the text-table work.)
#include <map>
#include <string>

class cStringTable {
public:
    static cStringTable* sharedClass();
    static void purgeSharedClass();

    std::string getText(const char* key) const;
    // Replaces the table's content and marks it loaded.
    void setEntries(std::map<std::string, std::string> entries);
    void setText(const char* key, const char* text);
    bool isLoaded() const { return m_bLoaded; }

private:
    cStringTable() = default;
    std::map<std::string, std::string> m_texts;
    bool m_bLoaded = false;
};

extern cStringTable* gStrTable;
