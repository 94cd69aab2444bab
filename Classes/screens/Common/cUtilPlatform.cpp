// cUtil: the device services reached through the app's Java side (notifications, the picture
// database, tracking, sharing, version texts) and a few locale and table lookups. The Java calls
// and the publisher SDK are bridges of the screens, and only screens ask these, so this file
// builds with the screens.
#include <cjson/cJSON.h>

#include <strings.h>

#include <cstdio>
#include <cstring>

#include "screens/Platform/JniCalls.h"
#include "screens/Platform/KaroQuillstarSManager.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cMailBoxInfo.h"
#include "model/CLocalizeManager.h"
#include "model/Data/ClientTableRecords.h"
#include "model/Data/GlobalDataManager.h"
#include "model/Data/InterfaceTableRecords.h"
#include "model/Data/cDataFileManager.h"
#include "cMessageBox.h"
#include "ui/Text/cStringTable.h"
#include "model/cUtil.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Node.h"

namespace {
constexpr int kMailDayPush = 104;
constexpr int kMailTwoHourPush = 105;
constexpr int kFacebookFrameZOrder = 16777215;
constexpr int kFacebookFrameTag = 0x46424652;  // only to find the frame again

// A client push row: title key (16 bytes at 4), body key (16 at 20), on flag (int32 at 36).
struct ClientPushRow {
    std::string titleKey;
    std::string bodyKey;
    int32_t on;
};

ClientPushRow readPush(const _ClientPush& row) {
    auto text = [&row](size_t at) {
        const char* p = reinterpret_cast<const char*>(row.raw + at);
        return std::string(p, strnlen(p, 16));
    };
    int32_t on = 0;
    std::memcpy(&on, row.raw + 36, sizeof on);
    return {text(4), text(20), on};
}

bool empty(const char* s) { return !s || !*s; }

double dealRatio(int seedType) {
    GlobalDataManager* data = cGlobal::sharedClass()->getGlobalDataManager();
    const stSEED_CFG* cfg = data ? data->GetSeedCfg(seedType) : nullptr;
    return cfg ? cfg->iGameDealRatio / 100.0 : 0.0;
}
}  // namespace

// ----- notifications -----

void cUtil::SendNotification(int id, int64_t delay, const char* title, const char* body, bool flag) {
    if (delay <= 0 || empty(title) || empty(body)) return;
    JSendNotification(id, delay, title, body, flag);
}

void cUtil::CancelNotification(int id) { JCancelNotification(id); }

void cUtil::CancelNotifications() { JCancelNotifications(); }

void cUtil::SendClientPush(int id, int64_t delay, const char* title, const char* body, bool flag) {
    if (delay <= 0) return;
    const _ClientPush* row = cDataFileManager::sharedClass()->GetClientPush(id);
    if (!row) return;
    ClientPushRow push = readPush(*row);
    if (push.on != 1) return;
    std::string titleText = empty(title) ? cStringTable::sharedClass()->getText(push.titleKey.c_str()).str() : title;
    std::string bodyText = empty(body) ? cStringTable::sharedClass()->getText(push.bodyKey.c_str()).str() : body;
    SendNotification(id, delay, titleText.c_str(), bodyText.c_str(), flag);
}

void cUtil::UpdateClientPush() {
    for (const auto& entry : cDataFileManager::sharedClass()->GetClientPushMultiMap())
        if (readPush(entry.second).on != 1) CancelNotification(entry.first);
}

void cUtil::SendMailBoxPush() {
    cGlobal* global = cGlobal::sharedClass();
    if (!global->getIsLogin()) return;
    int64_t now = global->getServerTime();
    int64_t dayBefore = 0;
    int64_t twoHoursBefore = 0;
    for (const auto& entry : *global->getMailBoxList()) {
        if (!entry.second) continue;
        int64_t limit = entry.second->GetInfo()->limitDate;
        if (limit < 0) continue;
        int64_t d1 = limit - now - 86400;
        int64_t d2 = limit - now - 7200;
        if (d1 > 0 && (dayBefore == 0 || d1 < dayBefore)) dayBefore = d1;
        if (d2 > 0 && (twoHoursBefore == 0 || d2 < twoHoursBefore)) twoHoursBefore = d2;
    }
    if (dayBefore > 0) SendClientPush(kMailDayPush, dayBefore, nullptr, nullptr, false);
    if (twoHoursBefore > 0) SendClientPush(kMailTwoHourPush, twoHoursBefore, nullptr, nullptr, false);
}

// ----- picture database -----

bool cUtil::myDb_SelectDb_Excute(const char* key, int& length, char*& bytes, int& type) {
    bytes = nullptr;
    length = 0;
    // The key is a picture address that may name the player: it is not logged.
    engine::log("cUtil::myDb_SelectDb_Excute: start");
    if (!key) {
        engine::log("cUtil::myDb_SelectDb_Excute: end, no key");
        return false;
    }
    int64_t stored = JgetTimetoDB(key);
    if (cGlobal::sharedClass()->getDeviceTime() - stored > kPictureCacheSeconds) {
        engine::log("cUtil::myDb_SelectDb_Excute: end, the picture is older than three days");
        return false;
    }
    if (stored == 0) {
        engine::log("cUtil::myDb_SelectDb_Excute: end, no stored picture");
        return false;
    }
    type = JgetImgtypetoDB(key);
    JgetImagetoDB(key, bytes, length);
    if (!bytes || length <= 0) {
        engine::log("cUtil::myDb_SelectDb_Excute: end, the picture's bytes are missing");
        delete[] bytes;
        bytes = nullptr;
        length = 0;
        return false;
    }
    engine::log("cUtil::myDb_SelectDb_Excute: end, %d bytes", length);
    return true;
}

void cUtil::myDb_UpdateDb_Excute(const char* key, const char* bytes, int64_t storeTime, int length, int format) {
    JmyDb_UpdateDb_Excute(key ? key : "", bytes, static_cast<int>(storeTime), length, format);
}

// ----- tracking and game service -----

void cUtil::AdjustTrackEvent(const char* name, int kind) {
    const stAdjustLog* row = cDataFileManager::sharedClass()->GetAdjustLog(name, kind);
    if (!row) return;
    std::string token(row->token, strnlen(row->token, sizeof row->token));
    if (token.empty()) return;
    // The 72-byte record has no revenue text, so every event goes without one.
    JAdjustTrackEvent(token.c_str());
}

void cUtil::GpgTrackEventInit() { JGpgTrackEvent_Init(); }

void cUtil::GpgTrackEventSubmit(const char* eventId) { JGpgTrackEvent_Submit(eventId); }

// ----- device, sharing -----

void cUtil::setFullscreen(bool on) { JSetFullScreen(on); }

void cUtil::SendWhatsAppMessage(const char* text) {
    if (JSendWhatsAppMessage(text)) return;
    cMessageBox::ShowMessageBox(6, "v61_gs6000", nullptr);
}

void cUtil::getDeepLinkParam() { JGetDeepLinkParam(); }

void cUtil::faceBookReauthorizeDataAcess() { JFaceBookReauthorizeDataAcess(); }

bool cUtil::postFacebookPhotoUINode(engine::Node* node, const char* text, engine::Node* frame) {
    if (!node) return false;
    if (frame) node->addChild(frame, kFacebookFrameZOrder, kFacebookFrameTag);
    KaroQuillstarSManager::sharedClass()->facebookPostPhoto(text ? text : "", node);
    if (frame) node->removeChild(frame, true);
    return true;
}

// The Java side finishes the activity; here the director also stops at the end of the frame so a
// host without that side ends too.
void cUtil::Terminate() {
    engine::log("cUtil: the application ends");
    JTerminate();
    engine::Director::getInstance()->end();
}

int cUtil::GetDeviceMemoryValue() { return JGetDeviceMemory(); }

ZqString cUtil::GetVersionName(bool withBuild, bool withPrefix) {
    std::string name = JGetVersionName();
    if (!withBuild) return ZqString(name);
    ZqString text;
    text.Format(withPrefix ? "Ver %s(%d.%d)" : "%s(%d.%d)", name.c_str(), kProtocolVersion, kClientBuild);
    return text;
}

std::string cUtil::ParseGetLoadChannelPID(const char* json) {
    if (!json) return std::string();
    cJSON* root = cJSON_Parse(json);
    if (!root) return std::string();
    std::string pid;
    const cJSON* channel = cJSON_GetObjectItemCaseSensitive(root, "2");
    const cJSON* player = cJSON_IsObject(channel) ? cJSON_GetObjectItemCaseSensitive(channel, "playerID") : nullptr;
    if (cJSON_IsString(player) && player->valuestring) pid = player->valuestring;
    cJSON_Delete(root);
    return pid;
}

bool cUtil::isRightToLeftTextDirection() {
    return strcasecmp(CLocalizeManager::sharedClass()->GetLocale().c_str(), "ar") == 0;
}

double cUtil::getDealRatioVIP() { return dealRatio(4); }

double cUtil::getDealRatioVVIP() { return dealRatio(5); }
