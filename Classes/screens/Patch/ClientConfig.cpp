/*
 * Fills the two plain structs from parsed JSON, key by key. Each read starts from a default-built
 * struct and overwrites a field only when its key holds the right type, so an empty document
 * yields pure defaults.
 */
#include "ClientConfig.h"

#include <strings.h>

#include "CJSONObject.h"

namespace {

// Leaves out untouched when the key is absent or not a string. A text of 5000 bytes is cut to the
// first 4096.
void text(const CJSONObject& json, const std::string& key, std::string& out) {
    std::string v;
    if (!json.getParamString(key.c_str(), v)) return;
    if (v.size() > ClientConfig::kMaxText) v.resize(ClientConfig::kMaxText);
    out = v;
}

// The result tells a key that is there from a default, which the has... flags record.
bool integer(const CJSONObject& json, const char* key, int& out) { return json.getParamInt(key, out); }

}  // namespace

// Case is ignored, so "OFF" and "Off" count too; an empty state is neither off nor qa.
bool ServerState::isOff() const { return strcasecmp(state.c_str(), "off") == 0; }
bool ServerState::isQA() const { return strcasecmp(state.c_str(), "qa") == 0; }

namespace ClientConfigReader {

void read(const CJSONObject& json, const std::string& locale, ClientConfig& out) {
    // Without this reset, a key dropped from a newer file would keep its earlier value.
    out = ClientConfig();
    integer(json, "USE_BLUETOOTH", out.useBluetooth);
    integer(json, "IGNORE_BLUETOOTH_TO_GUEST", out.ignoreBluetoothToGuest);
    out.hasReviewVersion = integer(json, "ReviewVersion_AOS", out.reviewVersion);
    text(json, "ReviewAOS_MasterIP", out.reviewMasterIP);
    integer(json, "ReviewAOS_MasterPort", out.reviewMasterPort);
    text(json, "MasterIP", out.masterIP);
    integer(json, "MasterPort", out.masterPort);
    text(json, "PackageDownloadURL_AOS", out.packageDownloadURL);
    integer(json, "CompulsoryPatchVersion_AOS", out.compulsoryPatchVersion);
    integer(json, "EncouragePatchVersion_AOS", out.encouragePatchVersion);
    text(json, "NoticeWebViewURL", out.noticeWebViewURL);
    integer(json, "WaterMarkFlag", out.waterMarkFlag);
    integer(json, "INGAME_BGM_VOLUME", out.ingameBGMVolume);
    integer(json, "INGAME_SE_VOLUME", out.ingameSEVolume);
    // The locale is part of the key: "en" looks up "TermURL_en". There is no fallback to another
    // language.
    text(json, "TermURL_" + locale, out.termURL);
    text(json, "PrivacyURL_" + locale, out.privacyURL);
    text(json, "ILLUST_WEBVIEW_URL", out.illustWebViewURL);
    text(json, "DailyEventURL", out.dailyEventURL);
    integer(json, "STAY_RECONNECT", out.stayReconnect);
    std::string visible;
    // The flag is set even for an empty text, so presence and content can be told apart.
    if (json.getParamString("EventButtonVisible", visible)) {
        out.hasEventButtonVisible = true;
        text(json, "EventButtonVisible", out.eventButtonVisible);
    }
    integer(json, "USE_DEFAULT_ITEM", out.useDefaultItem);
    integer(json, "MAX_RESELL_CARD_SLOT_SIZE", out.maxResellCardSlotSize);
    integer(json, "MAX_RESELL_LUCKYITEM_SLOT_SIZE", out.maxResellLuckyItemSlotSize);
    out.hasUseDelayChangeScene = integer(json, "UseDelayChangeScene", out.useDelayChangeScene);
    out.hasUseDelayChangeLoginScene = integer(json, "UseDelayChangeLoginScene", out.useDelayChangeLoginScene);
    text(json, "AuthErrorSendLogURL", out.authErrorSendLogURL);
}

void read(const CJSONObject& json, const std::string& locale, ServerState& out) {
    out = ServerState();
    std::string state;
    // Without the state string the maintenance texts are not read either, and present stays false.
    if (!json.getParamString("ServerState", state)) return;
    out.present = true;
    if (state.size() > ClientConfig::kMaxText) state.resize(ClientConfig::kMaxText);
    out.state = state;
    if (locale == "en" || locale == "tr" || locale == "ar") {
        text(json, locale + "_OutputStringTitle", out.title);
        text(json, locale + "_OutputStringDescription", out.description);
    }
}

}  // namespace ClientConfigReader
