#pragma once
// The call sites of the disconnect reports the publisher SDK stand-in took, in order.
#include <cjson/cJSON.h>

#include <string>
#include <vector>

#include "sdk/QuillstarSDK.h"

namespace testsupport {

inline std::vector<std::string> disconnectReports() {
    std::vector<std::string> where;
    for (const sdk::QuillstarSDK::Call& c : sdk::QuillstarSDK::instance().callRecords()) {
        if (c.name != "quillstarSLog" || c.args.size() < 4 || c.args[2] != "Disconnect") continue;
        cJSON* fields = cJSON_Parse(c.args[3].c_str());
        const cJSON* at = cJSON_GetObjectItemCaseSensitive(fields, "CallFun");
        where.push_back(cJSON_IsString(at) ? at->valuestring : "(none)");
        cJSON_Delete(fields);
    }
    return where;
}

}  // namespace testsupport
