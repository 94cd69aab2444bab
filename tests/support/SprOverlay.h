#pragma once
// Sprite files for one suite's layouts on top of a shared fixture of the same name: the overlay's
// images, sheets, scenes and multi-scenes are appended to the base's (sheet and image numbers
// moved past the base's), so the shared layouts keep working beside the suite's own.
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

namespace testsupport {

inline bool readJson(const std::string& path, rapidjson::Document& out) {
    std::ifstream in(path);
    if (!in) return false;
    std::stringstream text;
    text << in.rdbuf();
    out.Parse(text.str().c_str());
    return !out.HasParseError() && out.IsObject();
}

// Writes outPath: base (when it exists) with overlay appended; false when the overlay cannot be read.
inline bool writeSprOverlay(const std::string& basePath, const std::string& overlayPath, const std::string& outPath) {
    rapidjson::Document overlay;
    if (!readJson(overlayPath, overlay)) return false;
    rapidjson::Document base;
    if (!readJson(basePath, base)) base.CopyFrom(overlay, base.GetAllocator());
    else {
        auto& a = base.GetAllocator();
        const unsigned images = base["images"].Size();
        const unsigned sheets = base["sheets"].Size();
        for (auto& image : overlay["images"].GetArray()) base["images"].PushBack(rapidjson::Value(image, a), a);
        for (auto& sheet : overlay["sheets"].GetArray()) {
            rapidjson::Value copy(sheet, a);
            copy["image"].SetInt(copy["image"].GetInt() + static_cast<int>(images));
            base["sheets"].PushBack(copy, a);
        }
        for (auto& scene : overlay["scenes"].GetArray()) {
            rapidjson::Value copy(scene, a);
            for (auto& layer : copy["layers"].GetArray())
                for (auto& key : layer["keys"].GetArray())
                    if (key.HasMember("sheet")) key["sheet"].SetInt(key["sheet"].GetInt() + static_cast<int>(sheets));
            base["scenes"].PushBack(copy, a);
        }
        if (!base.HasMember("multiScenes")) base.AddMember("multiScenes", rapidjson::Value(rapidjson::kArrayType), a);
        for (auto& multi : overlay["multiScenes"].GetArray()) base["multiScenes"].PushBack(rapidjson::Value(multi, a), a);
    }
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    base.Accept(writer);
    std::ofstream out(outPath);
    out << buffer.GetString();
    return static_cast<bool>(out);
}

}  // namespace testsupport
