/*
 * Maps text keys to texts; a key with no entry comes back as itself. Until setEntries or setText
 * has filled the table, getText gives a fixed notice for any key, null included.
 */
#include "Util/cStringTable.h"

cStringTable* gStrTable = nullptr;

namespace {
cStringTable* s_instance = nullptr;
}

cStringTable* cStringTable::sharedClass() {
    if (!s_instance) s_instance = new cStringTable;
    return s_instance;
}

void cStringTable::purgeSharedClass() {
    // Cleared only when it points at this instance, which is about to be deleted.
    if (gStrTable == s_instance) gStrTable = nullptr;
    delete s_instance;
    s_instance = nullptr;
}

std::string cStringTable::getText(const char* key) const {
    if (!m_bLoaded) return "Not initialized!";
    if (!key) return std::string();
    auto it = m_texts.find(key);
    return it == m_texts.end() ? std::string(key) : it->second;
}

void cStringTable::setEntries(std::map<std::string, std::string> entries) {
    m_texts = std::move(entries);
    m_bLoaded = true;
}

void cStringTable::setText(const char* key, const char* text) {
    if (!key) return;
    // A null text is stored as empty, so getText then gives an empty text, not the key.
    m_texts[key] = text ? text : "";
    m_bLoaded = true;
}
