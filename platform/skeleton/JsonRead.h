#pragma once
// Typed reads from rapidjson values with defaults: a missing key or a value of another type gives
// the default, so a reader checks ranges rather than types.
#include <cmath>
#include <string>

#include <rapidjson/document.h>

#include "engine/JsonText.h"

namespace skel {
namespace json {

enum { kMaxName = 255 };

// Atlases and skeletons nest a handful of levels; far deeper text is refused unread.
inline engine::JsonLimits limits() {
    engine::JsonLimits l;
    l.maxDepth = 32;
    return l;
}

inline const rapidjson::Value* member(const rapidjson::Value& v, const char* key) {
    if (!v.IsObject()) return nullptr;
    auto it = v.FindMember(key);
    return it == v.MemberEnd() ? nullptr : &it->value;
}
inline const rapidjson::Value* array(const rapidjson::Value& v, const char* key) {
    const rapidjson::Value* m = member(v, key);
    return m && m->IsArray() ? m : nullptr;
}
inline const rapidjson::Value* object(const rapidjson::Value& v, const char* key) {
    const rapidjson::Value* m = member(v, key);
    return m && m->IsObject() ? m : nullptr;
}
inline std::string string(const rapidjson::Value& v, const char* key, const char* def) {
    const rapidjson::Value* m = member(v, key);
    if (!m || !m->IsString() || m->GetStringLength() > kMaxName) return def;
    return std::string(m->GetString(), m->GetStringLength());
}
inline float number(const rapidjson::Value& v, const char* key, float def) {
    const rapidjson::Value* m = member(v, key);
    if (!m || !m->IsNumber()) return def;
    double d = m->GetDouble();
    return std::isfinite(d) && std::fabs(d) < 1e9 ? static_cast<float>(d) : def;
}
inline int integer(const rapidjson::Value& v, const char* key, int def) {
    const rapidjson::Value* m = member(v, key);
    return m && m->IsInt() ? m->GetInt() : def;
}

}  // namespace json
}  // namespace skel
