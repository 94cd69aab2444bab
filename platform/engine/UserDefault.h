#pragma once
// The key-value settings store: typed values under string keys, kept in memory and written to
// "UserDefault.json" in the writable path by flush() (and when the store is destroyed with
// unsaved changes). Values are stored as text, so a key read with another type converts.
// A file that cannot be read back is set aside as "UserDefault.json.bad" and the store starts
// empty, so every getter returns its default.
#include <map>
#include <string>

namespace engine {

class UserDefault {
public:
    static constexpr const char* FILE_NAME = "UserDefault.json";
    // Largest settings file accepted.
    static constexpr std::size_t MAX_FILE_BYTES = 4u * 1024 * 1024;

    static UserDefault* getInstance();
    // Flushes pending changes and forgets the instance; the next getInstance() reads the file
    // again (tests, and a writable path that changed).
    static void destroyInstance();

    bool getBoolForKey(const char* key, bool defaultValue = false) const;
    int getIntegerForKey(const char* key, int defaultValue = 0) const;
    float getFloatForKey(const char* key, float defaultValue = 0) const;
    double getDoubleForKey(const char* key, double defaultValue = 0) const;
    std::string getStringForKey(const char* key, const std::string& defaultValue = "") const;

    void setBoolForKey(const char* key, bool value);
    void setIntegerForKey(const char* key, int value);
    void setFloatForKey(const char* key, float value);
    void setDoubleForKey(const char* key, double value);
    void setStringForKey(const char* key, const std::string& value);

    bool hasKey(const char* key) const;
    void deleteValueForKey(const char* key);
    // Writes the file now; false (with a log line) when it cannot be written.
    bool flush();
    // True while a value set since the last flush (or load) is not yet in the file.
    bool isDirty() const { return m_dirty; }
    const std::string& getFilePath() const { return m_path; }

private:
    UserDefault();
    ~UserDefault();
    void load();
    void set(const char* key, std::string value);
    const std::string* find(const char* key) const;

    std::string m_path;
    std::map<std::string, std::string> m_values;
    bool m_dirty = false;
};

}  // namespace engine
