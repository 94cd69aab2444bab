/*
 * Wraps cJSON so that one holder frees a parsed tree while others merely point into it. parse()
 * makes an owner; getParamObject() makes a view, usable only while the owner keeps its tree.
 */
#include "CJSONObject.h"

#include <cjson/cJSON.h>

#include <cmath>

CJSONObject::~CJSONObject() { clear(); }

bool CJSONObject::parse(const char* text) {
    clear();
    if (!text) return false;
    cJSON* json = cJSON_Parse(text);
    if (!json) return false;
    m_json = json;
    m_text = text;
    m_owner = true;
    return true;
}

// Only an owner calls cJSON_Delete; a view just forgets its pointer. Calling it twice is harmless,
// as the first call nulls the pointer.
void CJSONObject::clear() {
    if (m_owner && m_json) cJSON_Delete(m_json);
    m_json = nullptr;
    m_owner = false;
    m_text.clear();
}

cJSON* CJSONObject::getObjectItem(const char* name) const {
    if (!m_json || !name || !cJSON_IsObject(m_json)) return nullptr;
    return cJSON_GetObjectItemCaseSensitive(m_json, name);
}

bool CJSONObject::getParamString(const char* name, std::string& out) const {
    // getObjectItem() may give null; the cJSON_Is... checks answer false for it.
    cJSON* item = getObjectItem(name);
    if (!cJSON_IsString(item) || !item->valuestring) return false;
    out = item->valuestring;
    return true;
}

bool CJSONObject::getParamInt(const char* name, int& out) const {
    cJSON* item = getObjectItem(name);
    if (!cJSON_IsNumber(item)) return false;
    out = item->valueint;  // cJSON saturates at the int limits
    return true;
}

bool CJSONObject::getParamObject(const char* name, CJSONObject& out) const {
    cJSON* item = getObjectItem(name);
    if (!cJSON_IsObject(item)) return false;
    out.clear();
    out.m_json = item;
    out.m_owner = false;
    return true;
}
