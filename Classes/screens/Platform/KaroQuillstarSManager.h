#pragma once
// The program's single door to the publisher SDK (the local stand-in of platform/sdk): session
// and sign-in, login channels, the connect options the SDK offers when a channel account is
// linked elsewhere, language, the SDK's own views, Facebook, push and the program's logs.
// Every answer arrives later on CQuillstarCallBack, pumped once a frame; nothing here waits.
#include <map>
#include <string>
#include <vector>

#include "model/Platform/KaroQuillstarSManagerRecords.h"

namespace engine {
class Node;
}

class CQuillstarCallBack;

class KaroQuillstarSManager {
public:
    // Values only the publisher's SDK and servers understand: settings of the deployment.
    struct Deployment {
        std::string gameCode = "KARO";
        std::string facebookAppLink = "https://fb.me/karo";
        std::string webDomain = "quillstars.com";
        std::string leaderboardId = "karo_leaderboard";
    };
    // Channel numbers of the SDK.
    static constexpr int kChannelFacebook = 1;
    static constexpr int kChannelApple = 3;
    static constexpr int kChannelOS = 4;

    static KaroQuillstarSManager* sharedClass();
    static KaroQuillstarSManager* getInstance() { return sharedClass(); }
    static void purgeSharedClass();
    // Whether the bridge exists (the counter natives ask before touching anything).
    static bool checkPointer() { return s_exists; }
    static Deployment& deployment() { return s_deployment; }

    // ---- session and sign-in ----
    // The host's Java VM, then the SDK's simple logic off, the listener, the session options
    // and the session; starts delivering the SDK's answers once a frame.
    void init(CQuillstarCallBack* listener);
    void setSessionOption();
    // The device key the SDK holds (asked of the SDK too; its answer stores it in the listener).
    std::string getDeviceKey();
    void signIn();
    // Asks the seven player-information getters, once until the player id arrives, and not at
    // all while a PID is known.
    void getQuillstarSInfo();
    void setInfoRequested(bool v) { m_infoRequested = v; }
    void resetSession();
    // "tr" as "tr_TR", "ar" as "ar_EG" (case kept, comparison ignoring case), others unchanged.
    void setLanguage(const char* code);
    const std::string& getLanguage() const { return m_language; }
    void commonLogSetEventListener();
    void commonLogGetElements();
    void getAllowPushNotification();
    void setAllowPushNotification(bool a, bool b, bool c);
    // Delivers the SDK's queued answers now (the frame pump calls this).
    void pumpSDK(float dt = 0);

    // ---- flags the listener keeps here ----
    void setSignedIn(bool v) { m_signedIn = v; }
    bool getChannelSignedIn() const { return m_channelSignedIn; }
    void setChannelSignedIn(bool v) { m_channelSignedIn = v; }
    void setChannelAnswered(bool v) { m_channelAnswered = v; }
    bool getGuestSignIn() const { return m_guestSignIn; }
    bool getNotifyOnCommonLog() const { return m_notifyOnCommonLog; }
    int getLastDisconnectedChannel() const { return m_lastDisconnectedChannel; }
    int getLastConnectedChannel() const { return m_lastConnectedChannel; }

    // ---- channels ----
    void connectToChannel(int channel);
    void connectToOSChannel() { connectToChannel(kChannelOS); }
    void disconnectFromChannel(int channel);
    void disconnectFromChannel(const std::string& name);
    void disconnectFromOSChannel() { disconnectFromChannel(kChannelOS); }

    // ---- connect options ----
    // Replaces the table with the options of the answer's "connectOptions" (keys: the member
    // names as decimal numbers; a later equal key wins) and queues one report of the answer.
    void setQVXChannelConnectOptionMap(const std::string& json);
    // Adds an option under the next free key (the login scene's own checks use it).
    void setQVXChannelConnectOption(const QVXChannelConnectOption& option);
    // The first option in key order of that type; null when none.
    const QVXChannelConnectOption* getQVXChannelConnectOption(const std::string& type) const;
    // Hands the SDK the key of the first option of that type; none: nothing happens.
    void selectChannelConnectOption(const std::string& type);
    const std::string& getSelectedOptionType() const { return m_selectedOptionType; }
    void clearQVXChannelConnectOptionMap();

    // ---- the SDK's error box (tag 191 on the current scene) ----
    static constexpr int kErrorBoxTag = 191;
    void showErrorPopup(bool withDetail, const QVXResult& result);
    // The box with a plain message in place of a result's.
    void showErrorPopup(bool withDetail, const std::string& message);

    // ---- the SDK's views ----
    void displayNoticeView(int location);
    void displayNoticeView(int /*ref*/, int location) { displayNoticeView(location); }
    void displayPromotionView(int location, bool flag, const std::string& nickName);
    void displayCouponView();
    void displayCustomerSupportView(int location);
    void displayCustomerSupportView(int /*ref*/, int location) { displayCustomerSupportView(location); }
    void displayGameReviewView();
    bool openLink(const std::string& a, const std::string& b);
    void googlePlusShowLeaderBoard();

    // ---- Facebook and push ----
    void getFacebookMyInfo();
    void getFacebookFriendList();
    void getFacebookInviters();
    void getFacebookInviteFriends(const std::string& titleKey, const std::string& messageKey);
    void facebookPostFeed(const std::string& key1, const std::string& key2);
    // Captures node as "facebookCaptureImage.jpg" (JPEG, no alpha) in the temporary folder and
    // posts it once saved; then the renderer draws once so the capture happens now.
    void facebookPostPhoto(const std::string& message, engine::Node* node);
    void getFacebookDeleteInviters();
    void sendPushNotification(const std::string& message, const std::string& playerKey);
    void sendPushNotification(const std::string& message, const std::vector<std::string>& playerKeys);

    // ---- logs (KaroQuillstarSManagerLogs.cpp) ----
    void quillstarSLog(int kind, int subKind, const std::string& name, std::map<std::string, std::string>& fields);
    // The seven standard fields first; a caller's field of the same key does not replace one.
    void SendGameLog(int kind, int subKind, const std::string& name, std::map<std::string, std::string>& fields);
    void SendLogPatchStart();
    void SendLogPatchEnd();
    void SendDisconnectLog(const std::string& callFun);
    void SendTimeOutLog(const std::string& apiName);
    void SendErrorLog(const std::string& apiName, const std::string& resultError, bool successError);

private:
    KaroQuillstarSManager() = default;
    static bool s_exists;
    static Deployment s_deployment;

    std::map<int, QVXChannelConnectOption> m_connectOptions;
    bool m_infoRequested = false;
    bool m_signedIn = false;
    bool m_channelSignedIn = false;
    bool m_channelAnswered = false;
    // Nothing in this system sets these two: they stay false.
    bool m_guestSignIn = false;
    bool m_notifyOnCommonLog = false;
    int m_lastDisconnectedChannel = 0;
    int m_lastConnectedChannel = 0;
    std::string m_selectedOptionType;

    bool m_initialized = false;
    std::string m_language;
};
