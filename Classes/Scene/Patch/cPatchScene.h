#pragma once
// The patch scene (scene 2). So far its configuration operations: once the patch is done it
// applies the user's locale, re-initialises the managers from the patched tables, checks the
// server state and the build version, shows the notice page, points the network client at the
// master server, applies the client configuration and moves on to the login scene.
#include <string>

#include "Scene/Patch/ClientConfig.h"
#include "Scene/cSceneBase.h"

class CJSONObject;

class cPatchScene : public cSceneBase {
public:
    static constexpr int kBuildVersion = 70;
    static constexpr int kNoticeWebViewTag = 103;
    static constexpr int kNoticeWebViewZOrder = 268435457;
    static constexpr int kTipsSlideShowTag = 101;
    // The override file's first line: the master address, at most this many characters.
    static constexpr size_t kLoginInfoIPLength = 19;

    static cPatchScene* create();

    void setConfig();
    bool CheckServerState();
    bool CheckBuildVersion(const CJSONObject& config);
    bool CheckNoticeWebView(const CJSONObject& config);
    void LoadMasterServerLoginInfo(const std::string& path);
    void onCreateSession(bool);
    // A command of the notice page ("<btn>close" closes it).
    void onNoticeWebViewCommand(const std::string& command);

    bool isBlocked() const { return m_blocked; }
    bool isReviewMode() const { return m_review; }

    // "LoginInfo.ini": the first line (cut to 19 characters) and the second read as an integer.
    // False when the text has no address line.
    static bool parseLoginInfo(const std::string& text, std::string& ip, int& port);
    // Whether this build honours the override (a developer build only).
    static bool loginInfoOverrideAllowed();

private:
    cPatchScene() : cSceneBase(SCENE_PATCH) {}
    void moveToLoginScene(float);
    void applyConfiguration(const ClientConfig& config);

    bool m_blocked = false;
    bool m_review = false;
    bool m_noticeShown = false;
};
