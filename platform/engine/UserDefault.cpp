/*
 * Keeps settings as text in a map and saves them as one flat JSON object of strings. The first
 * getInstance() builds the store and loads the file; after that the getters parse the text in
 * memory, and the setters go through set(), which marks the store dirty. Only flush() writes to
 * disk, directly or from the destructor. A getter that finds no text of its type returns the
 * caller's default and leaves the stored value alone.
 */
#include "engine/UserDefault.h"

#include <cjson/cJSON.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/FileUtils.h"
#include "engine/Log.h"

namespace engine {
namespace {

// Null means no store exists. destroyInstance() resets it, so pointers obtained earlier must not
// be used after that call.
UserDefault* g_userDefault = nullptr;

// Seventeen significant digits are enough to read back the same double; 0.1 is stored as
// 0.10000000000000001.
std::string formatDouble(double v) {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.17g", v);
    return buf;
}

}  // namespace

UserDefault* UserDefault::getInstance() {
    if (!g_userDefault) g_userDefault = new UserDefault();
    return g_userDefault;
}

void UserDefault::destroyInstance() {
    delete g_userDefault;
    g_userDefault = nullptr;
}

UserDefault::UserDefault() {
    m_path = FileUtils::getInstance()->getWritablePath() + FILE_NAME;
    load();
}

UserDefault::~UserDefault() {
    if (m_dirty) flush();
}

void UserDefault::load() {
    FileUtils* fu = FileUtils::getInstance();
    if (!fu->isFileExist(m_path)) return;
    // The size is checked before reading, so an oversized file is never loaded into memory. It
    // leaves text empty and is set aside like one that fails to parse.
    long long size = fu->getFileSize(m_path);
    std::string text;
    if (size >= 0 && static_cast<unsigned long long>(size) <= MAX_FILE_BYTES) text = fu->getStringFromFile(m_path);
    cJSON* root = text.empty() ? nullptr : cJSON_ParseWithLength(text.data(), text.size());
    if (!root || !cJSON_IsObject(root)) {
        cJSON_Delete(root);
        // Kept aside rather than overwritten by the next flush, so it can still be looked at.
        logError("UserDefault: \"%s\" is unreadable; starting with defaults", m_path.c_str());
        fu->renameFile(m_path, m_path + ".bad");
        return;
    }
    int skipped = 0;
    // Strings are copied into the map because cJSON_Delete frees the originals. A repeated key
    // keeps its last value, and a number such as 5 without quotes is skipped.
    for (cJSON* item = root->child; item; item = item->next) {
        if (item->string && cJSON_IsString(item) && item->valuestring)
            m_values[item->string] = item->valuestring;
        else
            ++skipped;
    }
    cJSON_Delete(root);
    if (skipped) logError("UserDefault: %d entries of \"%s\" were not text and were dropped", skipped, m_path.c_str());
}

bool UserDefault::flush() {
    cJSON* root = cJSON_CreateObject();
    // The object takes ownership of each added string, so deleting root frees them all.
    for (const auto& kv : m_values) cJSON_AddItemToObject(root, kv.first.c_str(), cJSON_CreateString(kv.second.c_str()));
    char* printed = cJSON_Print(root);
    cJSON_Delete(root);
    if (!printed) {
        logError("UserDefault: out of memory while saving");
        return false;
    }
    std::string text(printed);
    cJSON_free(printed);
    bool ok = FileUtils::getInstance()->writeStringToFile(text, m_path);
    // After a failed write the store stays dirty, so the destructor tries again.
    if (ok) m_dirty = false;
    return ok;
}

// Points into the map, so the result is valid only until that key is deleted or the store is
// destroyed.
const std::string* UserDefault::find(const char* key) const {
    if (!key) return nullptr;
    auto it = m_values.find(key);
    return it == m_values.end() ? nullptr : &it->second;
}

void UserDefault::set(const char* key, std::string value) {
    if (!key || !*key) {
        logError("UserDefault: empty key");
        return;
    }
    // Embedded NULs would not survive the file; such a value is cut there.
    value.resize(std::char_traits<char>::length(value.c_str()));
    m_values[key] = std::move(value);
    m_dirty = true;
}

bool UserDefault::hasKey(const char* key) const { return find(key) != nullptr; }

void UserDefault::deleteValueForKey(const char* key) {
    if (key && m_values.erase(key)) m_dirty = true;
}

bool UserDefault::getBoolForKey(const char* key, bool defaultValue) const {
    const std::string* v = find(key);
    if (!v) return defaultValue;
    // The match is exact: "1" or "True" yields the default.
    if (*v == "true") return true;
    if (*v == "false") return false;
    return defaultValue;
}

int UserDefault::getIntegerForKey(const char* key, int defaultValue) const {
    const std::string* v = find(key);
    if (!v || v->empty()) return defaultValue;
    errno = 0;
    char* end = nullptr;
    long n = std::strtol(v->c_str(), &end, 10);
    // The whole text must be a number in int range: "12abc" stops at the a and yields the default.
    // The explicit range test matters where long is wider than int.
    if (errno || end == v->c_str() || *end || n < INT32_MIN || n > INT32_MAX) return defaultValue;
    return static_cast<int>(n);
}

double UserDefault::getDoubleForKey(const char* key, double defaultValue) const {
    const std::string* v = find(key);
    if (!v || v->empty()) return defaultValue;
    char* end = nullptr;
    double d = std::strtod(v->c_str(), &end);
    // strtod also accepts "inf" and "nan", which the finite test turns into the default.
    if (end == v->c_str() || *end || !std::isfinite(d)) return defaultValue;
    return d;
}

float UserDefault::getFloatForKey(const char* key, float defaultValue) const {
    return static_cast<float>(getDoubleForKey(key, defaultValue));
}

std::string UserDefault::getStringForKey(const char* key, const std::string& defaultValue) const {
    const std::string* v = find(key);
    return v ? *v : defaultValue;
}

void UserDefault::setBoolForKey(const char* key, bool value) { set(key, value ? "true" : "false"); }
void UserDefault::setIntegerForKey(const char* key, int value) { set(key, std::to_string(value)); }
void UserDefault::setFloatForKey(const char* key, float value) { set(key, formatDouble(value)); }
void UserDefault::setDoubleForKey(const char* key, double value) { set(key, formatDouble(value)); }
void UserDefault::setStringForKey(const char* key, const std::string& value) { set(key, value); }

}  // namespace engine
