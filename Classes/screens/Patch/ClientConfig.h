#pragma once
// What the downloaded client configuration and server state JSON say, read once with their
// defaults. Both files come from the content server, so every value is type-checked and texts
// are bounded; a missing or unparsable file reads as one with every key absent.
#include <string>

class CJSONObject;

struct ClientConfig {
    // Longest text kept from the file; longer ones are cut.
    static constexpr size_t kMaxText = 4096;

    int useBluetooth = -1;
    int ignoreBluetoothToGuest = -1;
    bool hasReviewVersion = false;
    int reviewVersion = 0;
    std::string reviewMasterIP;
    int reviewMasterPort = 0;
    std::string masterIP;
    int masterPort = 0;
    std::string packageDownloadURL;
    int compulsoryPatchVersion = 0;
    int encouragePatchVersion = 0;
    std::string noticeWebViewURL;
    int waterMarkFlag = 0;
    int ingameBGMVolume = 50;
    int ingameSEVolume = 50;
    std::string termURL;     // "TermURL_" + locale
    std::string privacyURL;  // "PrivacyURL_" + locale
    std::string illustWebViewURL;
    std::string dailyEventURL;
    int stayReconnect = 0;
    bool hasEventButtonVisible = false;
    std::string eventButtonVisible;
    int useDefaultItem = 1;
    int maxResellCardSlotSize = 50;
    int maxResellLuckyItemSlotSize = 50;
    bool hasUseDelayChangeScene = false;
    int useDelayChangeScene = 0;
    bool hasUseDelayChangeLoginScene = false;
    int useDelayChangeLoginScene = 1;
    std::string authErrorSendLogURL;
};

struct ServerState {
    bool present = false;  // "ServerState" is there
    std::string state;
    // The maintenance texts of the locale ("en", "tr" or "ar"); empty for any other.
    std::string title;
    std::string description;

    bool isOff() const;
    bool isQA() const;
};

namespace ClientConfigReader {
void read(const CJSONObject& json, const std::string& locale, ClientConfig& out);
void read(const CJSONObject& json, const std::string& locale, ServerState& out);
}  // namespace ClientConfigReader
