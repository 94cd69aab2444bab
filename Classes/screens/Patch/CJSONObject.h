#pragma once
// Holder of a parsed JSON tree (cJSON), owning it or viewing a member of another holder.
#include <string>

struct cJSON;

class CJSONObject {
public:
    CJSONObject() = default;
    ~CJSONObject();
    CJSONObject(const CJSONObject&) = delete;
    CJSONObject& operator=(const CJSONObject&) = delete;

    // Frees the old tree and parses the text; false for a null or invalid text (left empty).
    bool parse(const char* text);
    bool parse(const std::string& text) { return parse(text.c_str()); }
    void clear();
    bool empty() const { return m_json == nullptr; }

    cJSON* getJson() const { return m_json; }
    const std::string& getText() const { return m_text; }
    cJSON* getObjectItem(const char* name) const;
    bool getParamString(const char* name, std::string& out) const;
    bool getParamInt(const char* name, int& out) const;
    // Makes `out` a view of a member object (it does not own it).
    bool getParamObject(const char* name, CJSONObject& out) const;

private:
    cJSON* m_json = nullptr;
    std::string m_text;
    bool m_owner = false;
};
