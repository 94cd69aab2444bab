/*
 * Reads the cheat keys from a small JSON file into a list, checking that the file exists and is
 * within the size limit before loading it.
 */
#include "cRondelCheatData.h"

#include <cjson/cJSON.h>

#include <string>

#include "engine/Log.h"
#include "zqrender/ZqFileUtils.h"

bool cRondelCheatData::LoadCheatData() {
    const std::string path = ZqFileUtils::FindFileBySearchPath("DeviceCheatInfo.json", false);
    if (path.empty() || !ZqFileUtils::IsFileExist(path.c_str())) return false;
    const int64_t size = ZqFileUtils::GetFileSize(path.c_str());
    if (size < 0 || static_cast<unsigned long>(size) > kMaxFileBytes) {
        engine::log("cheat data: DeviceCheatInfo.json is %lld bytes, over the limit", static_cast<long long>(size));
        return false;
    }
    unsigned long got = 0;
    unsigned char* bytes = ZqFileUtils::GetFileDataQuiet(path.c_str(), "rb", &got);
    if (!bytes) return false;
    cJSON* root = cJSON_ParseWithLength(reinterpret_cast<const char*>(bytes), got);
    // cJSON copies the strings it keeps, so the raw buffer can go before the tree is read.
    delete[] bytes;
    if (!root) {
        engine::log("cheat data: DeviceCheatInfo.json is not JSON");
        return false;
    }
    const cJSON* list = cJSON_GetObjectItemCaseSensitive(root, "CHEAT_LIST");
    // A missing or wrongly typed list still counts as success and adds no keys; an entry without a
    // text key is skipped.
    if (cJSON_IsArray(list)) {
        const cJSON* entry = nullptr;
        cJSON_ArrayForEach(entry, list) {
            const cJSON* key = cJSON_GetObjectItemCaseSensitive(entry, "cheat_key");
            if (cJSON_IsString(key) && key->valuestring) m_cheatKeys.emplace_back(key->valuestring);
        }
    }
    cJSON_Delete(root);
    return true;
}
