#pragma once
// The bridge to the publisher SDK (the local stand-in of platform/sdk): initialisation with
// the SDK listener, sign-in, the channel-connect options, the Facebook profile, the views and
// logs the game asks for. Reports arrive through CQuillstarCallBack, pumped once a frame.
#include <map>
#include <string>
#include <vector>

namespace engine {
class Node;
}

class CQuillstarCallBack;

// One offer of the SDK when a sign-in channel is linked: "LoadChannelConnection",
// "CreateChannelConnection" or "Cancel", with its channel name, channel id and player id.
class QVXChannelConnectOption {
public:
    QVXChannelConnectOption() = default;
    QVXChannelConnectOption(std::string type, std::string channel, std::string channelId, std::string playerId)
        : m_type(std::move(type)), m_channel(std::move(channel)), m_channelId(std::move(channelId)),
          m_playerId(std::move(playerId)) {}
    const std::string& getType() const { return m_type; }
    const std::string& getChannel() const { return m_channel; }
    const std::string& getChannelID() const { return m_channelId; }
    const std::string& getPlayerID() const { return m_playerId; }

private:
    std::string m_type, m_channel, m_channelId, m_playerId;
};

class KaroQuillstarSManager {
public:
    struct DisconnectLog {
        int scene;
        int prevScene;
        int lastSentId;
        int lastRecvId;
        std::string where;
    };

    static KaroQuillstarSManager* sharedClass();
    static void purgeSharedClass();
    // Whether the bridge exists (the counter natives ask before touching anything).
    static bool checkPointer() { return s_exists; }

    // Hands the SDK its listener (null: none) and starts delivering its reports once a frame.
    void init(CQuillstarCallBack* listener);
    bool isInitialized() const { return m_initialized; }
    // The device key the SDK holds (also handed to the listener).
    std::string getDeviceKey();
    // Starts the SDK sign-in; the listener later reports the player id.
    void signIn();
    // Asks for the own Facebook profile; the answer, success or not, goes on with the login.
    void getFacebookMyInfo();
    // Delivers the SDK's queued reports now (the frame pump calls this).
    void pumpSDK(float dt = 0);

    // ---- connect options ----
    void setQVXChannelConnectOption(const QVXChannelConnectOption& option);
    const QVXChannelConnectOption* getQVXChannelConnectOption(const std::string& type) const;
    void clearQVXChannelConnectOptionMap() { m_connectOptions.clear(); }

    // ---- the SDK's error box (tag 191 on the current scene) ----
    // Removes the wait indicator 1002, then shows the box unless the scene already has one:
    // withDetail "tr1076" + a new line + message under "tr1075" (one button in the lobby, two
    // elsewhere, back key "<btn>noBtn"), else "tr1078" under "tr1077" with one button.
    static constexpr int kErrorBoxTag = 191;
    void showErrorPopup(bool withDetail, const std::string& message);
    // Who receives the box's buttons (the message box's SDK-error handler); without one the
    // box only closes.
    using ErrorBoxHandler = void (*)(engine::Node* sender, void* command);
    static void setErrorBoxHandler(ErrorBoxHandler handler) { s_errorBoxHandler = handler; }

    // ---- views and logs of the publisher ----
    void displayNoticeView(int ref, int location);
    void displayCustomerSupportView(int ref, int location);
    void SendLogPatchStart();
    void SendLogPatchEnd();

    // Passes the locale to the SDK: "tr" as "tr_TR" and "ar" as "ar_EG" (ignoring case).
    void setLanguage(const char* code);
    const std::string& getLanguage() const { return m_language; }

    // A "Disconnect" log with the current and previous scene, the last sent and received
    // message ids and the caller's text.
    void SendDisconnectLog(const std::string& where);
    // Clears the sign-in state of the SDK.
    void resetSession();
    // Posts a capture of node with text through the SDK's Facebook channel. (The SDK's
    // channel is not here: the post is kept with the node's child count at capture time.)
    struct PhotoPost {
        std::string text;
        int childCount;
    };
    void facebookPostPhoto(const std::string& text, engine::Node* node);
    const std::vector<PhotoPost>& getPhotoPosts() const { return m_photoPosts; }
    // The player's answer to a channel-connect choice ("LoadChannelConnection", "Cancel", ...),
    // handed to the SDK; the stored options are forgotten.
    void selectChannelConnectOption(const std::string& type);
    const std::vector<std::string>& getSelectedConnectOptions() const { return m_selectedConnectOptions; }

    const std::vector<DisconnectLog>& getDisconnectLogs() const { return m_logs; }
    int getSessionResetCount() const { return m_nSessionResets; }

private:
    static bool s_exists;
    static ErrorBoxHandler s_errorBoxHandler;
    bool m_initialized = false;
    std::map<std::string, QVXChannelConnectOption> m_connectOptions;
    std::string m_language;
    KaroQuillstarSManager() = default;
    static constexpr std::size_t kKeptLogs = 32;
    std::vector<DisconnectLog> m_logs;
    int m_nSessionResets = 0;
    std::vector<PhotoPost> m_photoPosts;
    std::vector<std::string> m_selectedConnectOptions;
};
