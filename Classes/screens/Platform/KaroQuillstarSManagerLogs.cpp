// The program's logs through the SDK's log call.
#include <cjson/cJSON.h>

#include <ctime>

#include "client/cNet.h"
#include "CQuillstarCallBack.h"
#include "JniCalls.h"
#include "KaroQuillstarSManager.h"
#include "screens/Patch/KaroPatchManager.h"
#include "model/Social/cSNSManager.h"
#include "screens/Scene/cSceneManager.h"
#include "model/cUtil.h"
#include "sdk/QuillstarSDK.h"
#include "zqrender/ZqSystem.h"

namespace {

// Local time as text; %X prints 14:07:09 in the default C locale but follows the locale if one is
// set. localtime_r fills this function's own struct instead of a shared static one.
std::string now() {
    std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    char out[64];
    std::strftime(out, sizeof out, "%Y-%m-%d %X", &local);
    return out;
}

// Any status other than 2 or 3 is reported as "ETC".
const char* networkName() {
    switch (zqCheckNetworkStatus()) {
    case 2: return "WiFi";
    case 3: return "Mobile";
    default: return "ETC";
    }
}

// A null name becomes empty text, since building a std::string from null is undefined.
const char* sceneName(int scene) {
    const char* name = cUtil::getSceneStringName(scene);
    return name ? name : "";
}

}  // namespace

// Every value goes out as a JSON string, numbers included: PatchCount 12 becomes
// {"PatchCount":"12"}. Keys follow the map's sorted order. The map is only read here.
void KaroQuillstarSManager::quillstarSLog(int kind, int subKind, const std::string& name,
                                          std::map<std::string, std::string>& fields) {
    cJSON* object = cJSON_CreateObject();
    for (const auto& field : fields) cJSON_AddItemToObject(object, field.first.c_str(), cJSON_CreateString(field.second.c_str()));
    std::string json;
    // Printing yields null on failure; json then stays empty and the log is still sent. The
    // printed buffer belongs to the caller, so it is copied and then freed.
    if (char* printed = cJSON_PrintUnformatted(object)) {
        json = printed;
        cJSON_free(printed);
    }
    cJSON_Delete(object);
    sdk::QuillstarSDK::instance().quillstarSLog(kind, subKind, name, json);
}

// Adds seven standard fields to the caller's and passes the result to quillstarSLog. The merge
// happens in a separate map, so the caller's fields stay unchanged.
void KaroQuillstarSManager::SendGameLog(int kind, int subKind, const std::string& name,
                                        std::map<std::string, std::string>& fields) {
    CQuillstarCallBack* listener = CQuillstarCallBack::sharedClass();
    std::string deviceLanguage;
    JGetDeviceLanguage(deviceLanguage);
    std::map<std::string, std::string> merged{
        {"DeviceCountryCode", listener->getCountryCode()},
        {"DeviceLanguage", deviceLanguage},
        {"ClientLanguage", listener->getLanguage()},
        {"UserUID", cSNSManager::getInstance()->getPID()},
        {"ClientVersion", "63"},
        {"ConnectNetwork", networkName()},
        {"ClientOS", "0"},
    };
    // insert keeps a standard value already present.
    merged.insert(fields.begin(), fields.end());
    quillstarSLog(kind, subKind, name, merged);
}

// Calls quillstarSLog directly, so the patch logs carry none of SendGameLog's standard fields.
void KaroQuillstarSManager::SendLogPatchStart() {
    const int files = KaroPatchManager::getInstance()->getMainDownloadInfo().fileCount.load();
    std::map<std::string, std::string> fields{
        {"Now", now()}, {"ChannelType", "2"}, {"PatchCount", std::to_string(files)}};
    quillstarSLog(1, 6, "PatchStart", fields);
}

void KaroQuillstarSManager::SendLogPatchEnd() {
    // The same PatchCount key holds finished files here, but the planned total in PatchStart: with
    // 40 planned and 38 done, the logs say 40 and 38.
    const int files = KaroPatchManager::getInstance()->getMainDownloadInfo().filesDone.load();
    std::map<std::string, std::string> fields{
        {"Now", now()}, {"ChannelType", "2"}, {"PatchCount", std::to_string(files)}, {"PatchTime", "0"}};
    quillstarSLog(1, 7, "PatchEnd", fields);
}

void KaroQuillstarSManager::SendDisconnectLog(const std::string& callFun) {
    cSceneManager* scenes = cSceneManager::sharedClass();
    cNet* net = cNet::sharedClass();
    // The signals are the ids of the last message sent and received.
    std::map<std::string, std::string> fields{{"CurSceneID", sceneName(scenes->getCurSceneID())},
                                              {"PrevSceneID", sceneName(scenes->getPrevSceneID())},
                                              {"CallFun", callFun},
                                              {"SendSignal", std::to_string(net->getLastSendPacketID())},
                                              {"RecvSignal", std::to_string(net->getLastRecvPacketID())}};
    SendGameLog(1000, 2, "Disconnect", fields);
}

// Shares kind 1000 and sub-kind 1 with SendErrorLog; the log name and the fields tell them apart.
void KaroQuillstarSManager::SendTimeOutLog(const std::string& apiName) {
    std::map<std::string, std::string> fields{{"ApiName", apiName}, {"ApiTimeout", "25"}};
    SendGameLog(1000, 1, "ApiTimeout", fields);
}

void KaroQuillstarSManager::SendErrorLog(const std::string& apiName, const std::string& resultError,
                                         bool successError) {
    std::map<std::string, std::string> fields{
        {"ApiName", apiName}, {"ResultError", resultError}, {"SuccessError", successError ? "1" : "0"}};
    SendGameLog(1000, 1, "ResultError", fields);
}
