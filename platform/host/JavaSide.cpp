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
