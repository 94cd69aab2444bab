/*
 * Lets cOption run against a plain map, so tests can plant text before loading and read back
 * exactly what was saved. Getters use find and return the caller's default for a missing key
 * without adding it. Setters go through one helper that counts the write, even when the text stays
 * the same.
 */
#pragma once
// A settings store in memory that keeps values as text, as the engine's does, counts flushes,
// and can be made unavailable.
#include <map>
#include <string>

#include "model/cOption.h"

namespace optiontest {

class MemoryStore : public cOptionStore {
public:
    // This flag is only reported, not enforced: reads and writes still work when it is false, so a
    // write made in spite of it shows in the counter.
    bool available = true;
    int flushes = 0;
    int writes = 0;
    std::map<std::string, std::string> values;

    bool isAvailable() const override { return available; }
    bool getBool(const char* key, bool def) override {
        auto it = values.find(key);
        // Only the exact text "true" counts as true; any other stored text gives false, not the
        // default.
        return it == values.end() ? def : it->second == "true";
    }
    int getInt(const char* key, int def) override {
        auto it = values.find(key);
        // std::stoi throws on text that is no number or does not fit an int, so planted values
        // must suit the getter.
        return it == values.end() ? def : std::stoi(it->second);
    }
    float getFloat(const char* key, float def) override {
        auto it = values.find(key);
        return it == values.end() ? def : std::stof(it->second);
    }
    double getDouble(const char* key, double def) override {
        auto it = values.find(key);
        return it == values.end() ? def : std::stod(it->second);
    }
    std::string getString(const char* key, const std::string& def) override {
        auto it = values.find(key);
        return it == values.end() ? def : it->second;
    }
    void setBool(const char* key, bool v) override { put(key, v ? "true" : "false"); }
    void setInt(const char* key, int v) override { put(key, std::to_string(v)); }
    void setFloat(const char* key, float v) override { put(key, std::to_string(v)); }
    // std::to_string writes six decimals, so 12345.5 is kept as "12345.500000".
    void setDouble(const char* key, double v) override { put(key, std::to_string(v)); }
    void setString(const char* key, const std::string& v) override { put(key, v); }
    void flush() override { ++flushes; }

private:
    void put(const char* key, std::string v) {
        ++writes;
        values[key] = std::move(v);
    }
};

}  // namespace optiontest
