#include "host/JavaSide.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstring>
#include <memory>

#include "engine/Log.h"

namespace host {

namespace {
std::unique_ptr<JavaSide> s_instance;

// One statement, finalised when the scope ends.
class Statement {
public:
    Statement(sqlite3* db, const char* sql) {
        if (db && sqlite3_prepare_v2(db, sql, -1, &m_stmt, nullptr) != SQLITE_OK) {
            engine::logError("JavaSide: picture database: %s", sqlite3_errmsg(db));
            m_stmt = nullptr;
        }
    }
    ~Statement() { sqlite3_finalize(m_stmt); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    sqlite3_stmt* get() const { return m_stmt; }
    // Keys are bound, never pasted into the text.
    bool bindKey(const std::string& key) {
        return m_stmt && sqlite3_bind_text(m_stmt, 1, key.c_str(), int(key.size()), SQLITE_TRANSIENT) == SQLITE_OK;
    }

private:
    sqlite3_stmt* m_stmt = nullptr;
};
}  // namespace

JavaSide* JavaSide::instance() {
    if (!s_instance) s_instance.reset(new JavaSide);
    return s_instance.get();
}

void JavaSide::reset() { s_instance.reset(); }

JavaSide::~JavaSide() {
    if (m_db) sqlite3_close(m_db);
}

void JavaSide::setMethodMissing(const std::string& method, bool missing) {
    if (missing)
        m_missing.insert(method);
    else
        m_missing.erase(method);
}

namespace {
void eraseId(std::vector<JavaSide::Notification>& list, int id) {
    list.erase(std::remove_if(list.begin(), list.end(), [id](const JavaSide::Notification& n) { return n.id == id; }),
               list.end());
}
}  // namespace

void JavaSide::sendNotification(const Notification& n) {
    eraseId(m_notifications, n.id);
    m_notifications.push_back(n);
}

void JavaSide::cancelNotification(int id) {
    eraseId(m_notifications, id);
    m_cancelled.push_back(id);
}

void JavaSide::cancelNotifications() {
    m_notifications.clear();
    ++m_cancelAll;
}

bool JavaSide::sendWhatsApp(const std::string& text) {
    m_whatsAppTexts.push_back(text);
    return m_whatsAppResult;
}

void JavaSide::setPictureDatabasePath(const std::string& path) {
    if (m_db) sqlite3_close(m_db);
    m_db = nullptr;
    m_dbPath = path;
}

bool JavaSide::openDatabase() {
    if (m_db) return true;
    if (m_dbPath.empty()) return false;
    if (sqlite3_open(m_dbPath.c_str(), &m_db) != SQLITE_OK) {
        engine::logError("JavaSide: cannot open the picture database");
        sqlite3_close(m_db);
        m_db = nullptr;
        return false;
    }
    const char* schema =
        "CREATE TABLE IF NOT EXISTS pictures (key TEXT PRIMARY KEY, bytes BLOB NOT NULL, "
        "length INTEGER NOT NULL, format INTEGER NOT NULL, store_time INTEGER NOT NULL)";
    if (sqlite3_exec(m_db, schema, nullptr, nullptr, nullptr) != SQLITE_OK) {
        engine::logError("JavaSide: picture database: %s", sqlite3_errmsg(m_db));
        sqlite3_close(m_db);
        m_db = nullptr;
        return false;
    }
    return true;
}

int64_t JavaSide::getPictureTime(const std::string& key) {
    if (!openDatabase()) return 0;
    Statement st(m_db, "SELECT store_time FROM pictures WHERE key = ?1");
    if (!st.bindKey(key) || sqlite3_step(st.get()) != SQLITE_ROW) return 0;
    return sqlite3_column_int64(st.get(), 0);
}

int JavaSide::getPictureType(const std::string& key) {
    if (!openDatabase()) return 0;
    Statement st(m_db, "SELECT format FROM pictures WHERE key = ?1");
    if (!st.bindKey(key) || sqlite3_step(st.get()) != SQLITE_ROW) return 0;
    return sqlite3_column_int(st.get(), 0);
}

bool JavaSide::getPictureBytes(const std::string& key, char*& bytes, int& length) {
    bytes = nullptr;
    length = 0;
    if (!openDatabase()) return false;
    Statement st(m_db, "SELECT bytes FROM pictures WHERE key = ?1");
    if (!st.bindKey(key) || sqlite3_step(st.get()) != SQLITE_ROW) return false;
    const void* blob = sqlite3_column_blob(st.get(), 0);
    int size = sqlite3_column_bytes(st.get(), 0);
    if (size <= 0 || !blob) return false;
    bytes = new char[size];
    std::memcpy(bytes, blob, size);
    length = size;
    return true;
}

bool JavaSide::storePicture(const std::string& key, const char* bytes, int length, int format, int64_t storeTime) {
    if (!bytes || length <= 0 || !openDatabase()) return false;
    Statement st(m_db,
                 "INSERT OR REPLACE INTO pictures (key, bytes, length, format, store_time) "
                 "VALUES (?1, ?2, ?3, ?4, ?5)");
    if (!st.bindKey(key)) return false;
    sqlite3_bind_blob(st.get(), 2, bytes, length, SQLITE_TRANSIENT);
    sqlite3_bind_int(st.get(), 3, length);
    sqlite3_bind_int(st.get(), 4, format);
    sqlite3_bind_int64(st.get(), 5, storeTime);
    return sqlite3_step(st.get()) == SQLITE_DONE;
}

}  // namespace host

// ----- the natives, by their JNI names -----
// Weak: a program without the natives (the platform's own suites) links, and the Java side then
// finds no native to call, as the platform would throw UnsatisfiedLinkError for it.
#include "host/JavaNatives.h"
#pragma weak Java_app_karo_Gateway_nativeOnStop
#pragma weak Java_app_karo_Gateway_NativeCheckReal
#pragma weak Java_app_karo_GameActivity_getURL
#pragma weak Java_app_karo_GameActivity_nativeDeepLinkParam
#pragma weak Java_app_karo_Device_NativeKeyboardHight
#pragma weak Java_app_karo_Device_nativeChangeWifiInfo
#pragma weak Java_app_karo_ShortRangeCommunicationsManager_nativeOnStart
#pragma weak Java_app_karo_ShortRangeCommunicationsManager_nativeOnStop
#pragma weak Java_app_karo_ShortRangeCommunicationsManager_nativeScannedPayload

namespace host {

namespace {
JavaEnv s_env;
JavaObject s_object;
template <typename F>
bool linked(F* f, const char* name) {
    if (f) return true;
    engine::logError("JavaSide: no native %s", name);
    return false;
}
}  // namespace

void JavaSide::gatewayOnStop() {
    if (linked(&Java_app_karo_Gateway_nativeOnStop, "Gateway.nativeOnStop"))
        Java_app_karo_Gateway_nativeOnStop(&s_env, &s_object);
}

bool JavaSide::gatewayCheckReal() {
    return linked(&Java_app_karo_Gateway_NativeCheckReal, "Gateway.NativeCheckReal") &&
           Java_app_karo_Gateway_NativeCheckReal(&s_env, &s_object);
}

void JavaSide::activityDeepLinkParam(int commandType, int param1, int param2, int param3) {
    if (linked(&Java_app_karo_GameActivity_nativeDeepLinkParam, "GameActivity.nativeDeepLinkParam"))
        Java_app_karo_GameActivity_nativeDeepLinkParam(&s_env, &s_object, commandType, param1, param2, param3);
}

std::string JavaSide::activityGetURL(bool* isNull) {
    JavaString* url = nullptr;
    if (linked(&Java_app_karo_GameActivity_getURL, "GameActivity.getURL"))
        url = Java_app_karo_GameActivity_getURL(&s_env, &s_object);
    if (isNull) *isNull = url == nullptr;
    std::string text = url ? url->utf8 : std::string();
    delete url;
    return text;
}

void JavaSide::answerKeyboardMeasure() {
    if (!m_keyboardMeasurePending) return;
    m_keyboardMeasurePending = false;
    deviceKeyboardHeight(m_shownKeyboardHeight);
}

void JavaSide::deviceKeyboardHeight(int height) {
    if (linked(&Java_app_karo_Device_NativeKeyboardHight, "Device.NativeKeyboardHight"))
        Java_app_karo_Device_NativeKeyboardHight(&s_env, &s_object, height);
}

void JavaSide::deviceChangeWifiInfo() {
    if (linked(&Java_app_karo_Device_nativeChangeWifiInfo, "Device.nativeChangeWifiInfo"))
        Java_app_karo_Device_nativeChangeWifiInfo(&s_env, &s_object);
}

void JavaSide::shortRangeOnStart() {
    if (linked(&Java_app_karo_ShortRangeCommunicationsManager_nativeOnStart, "ShortRange.nativeOnStart"))
        Java_app_karo_ShortRangeCommunicationsManager_nativeOnStart(&s_env, &s_object);
}

void JavaSide::shortRangeOnStop() {
    if (instance()) instance()->m_shortRangeRunning = false;
    if (linked(&Java_app_karo_ShortRangeCommunicationsManager_nativeOnStop, "ShortRange.nativeOnStop"))
        Java_app_karo_ShortRangeCommunicationsManager_nativeOnStop(&s_env, &s_object);
}

void JavaSide::shortRangeScannedPayload(const std::string& payload) {
    JavaString text{payload};
    if (linked(&Java_app_karo_ShortRangeCommunicationsManager_nativeScannedPayload, "ShortRange.nativeScannedPayload"))
        Java_app_karo_ShortRangeCommunicationsManager_nativeScannedPayload(&s_env, &s_object, &text);
}

// ----- device facts and web views -----

std::string JavaSide::getDeviceLanguage() const {
    if (!m_deviceLanguage.empty()) return m_deviceLanguage;
    return m_deviceLocale.substr(0, m_deviceLocale.find_first_of("_-"));
}

void JavaSide::showWebView(int id, int x, int y, int width, int height) {
    WebView& view = m_webViews[id];
    view.x = x;
    view.y = y;
    view.width = width;
    view.height = height;
    view.open = true;
}

void JavaSide::updateWebView(int id, const std::string& url) {
    auto it = m_webViews.find(id);
    if (it != m_webViews.end() && it->second.open) it->second.url = url;
}

void JavaSide::closeWebView(int id) {
    auto it = m_webViews.find(id);
    if (it != m_webViews.end()) it->second = WebView();
}

JavaSide::WebView JavaSide::getWebView(int id) const {
    auto it = m_webViews.find(id);
    return it == m_webViews.end() ? WebView() : it->second;
}

}  // namespace host
