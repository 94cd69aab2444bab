#pragma once
// The bridge to the publisher SDK. (So far its disconnect log and the session reset: the log
// lines are kept for the SDK's log service; sign-in and the views come with the bridge.)
#include <string>
#include <vector>

namespace engine {
class Node;
}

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

    const std::vector<DisconnectLog>& getDisconnectLogs() const { return m_logs; }
    int getSessionResetCount() const { return m_nSessionResets; }

private:
    std::string m_language;
    KaroQuillstarSManager() = default;
    static constexpr std::size_t kKeptLogs = 32;
    std::vector<DisconnectLog> m_logs;
    int m_nSessionResets = 0;
    std::vector<PhotoPost> m_photoPosts;
};
