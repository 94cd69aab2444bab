#include "Platform/CQuillstarCallBack.h"

#include <cjson/cJSON.h>

#include <cstdlib>
#include <string>

#include "Net/Client/cNet.h"

namespace {
CQuillstarCallBack* s_instance = nullptr;
}

CQuillstarCallBack* CQuillstarCallBack::sharedClass() {
    if (!s_instance) s_instance = new CQuillstarCallBack;
    return s_instance;
}

void CQuillstarCallBack::purgeSharedClass() {
    delete s_instance;
    s_instance = nullptr;
}

std::string CQuillstarCallBack::makeCommonLogElement() const {
    if (m_commonLogElement.empty()) return std::string();
    cJSON* root = cJSON_ParseWithLength(m_commonLogElement.c_str(), m_commonLogElement.size());
    if (!root) return m_commonLogElement;
    cJSON* world = cJSON_GetObjectItemCaseSensitive(root, "I_World");
    if (cJSON_IsString(world)) {
        std::string port = std::to_string(cNet::sharedClass()->getGameServerPort());
        cJSON_ReplaceItemInObjectCaseSensitive(root, "I_World", cJSON_CreateString(port.c_str()));
    }
    std::string out;
    if (char* printed = cJSON_Print(root)) {
        out = printed;
        cJSON_free(printed);
    } else {
        out = m_commonLogElement;
    }
    cJSON_Delete(root);
    return out;
}
