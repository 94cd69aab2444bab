#pragma once
// The patch scene (scene 2). So far its configuration operations: once the patch is done it
// applies the user's locale, re-initialises the managers from the patched tables, checks the
// server state and the build version, shows the notice page, points the network client at the
// master server, applies the client configuration and moves on to the login scene.
#include <cstdint>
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
    static engine::Scene* scene();

    void setConfig();
    bool CheckServerState();
    bool CheckBuildVersion(const CJSONObject& config);
    bool CheckNoticeWebView(const CJSONObject& config);
    void LoadMasterServerLoginInfo(const std::string& path);
    void onCreateSession(bool);
    // A command of the notice page ("<btn>close" closes it).
    void onNoticeWebViewCommand(const std::string& command);

    // Progress display (cPatchSceneProgress.cpp), polled while the patch runs: the gauge ratio
    // and the percentage shown, from the main progress record. (The gauge sprite and the
    // loading indicator's text that show them come with the scene's screen.)
    void updateProgressDisplay(float);
    // The gauge full and 100 percent, as at the end of the patch.
    void fillProgress();
    float getProgressRatio() const { return m_progressRatio; }
    int getProgressPercent() const { return m_progressPercent; }
    // The front-loaded gauge ratio of received out of total bytes.
    static float progressCurve(int64_t received, int64_t total);
    // The percentage of a gauge ratio: 0 to 100, 100 in the complete patch state.
    static int progressPercent(float ratio, int patchState);

    // A first connection or an asked-for restore rebuilds the scene list when the session starts.
    bool getFirstConnect() const { return m_firstConnect; }
    void setFirstConnect(bool v) { m_firstConnect = v; }
    bool getSceneRestore() const { return m_sceneRestore; }
    void setSceneRestore(bool v) { m_sceneRestore = v; }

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

    float m_progressRatio = 0.0f;
    int m_progressPercent = 0;
    bool m_firstConnect = false;
    bool m_sceneRestore = false;
    bool m_blocked = false;
    bool m_review = false;
    bool m_noticeShown = false;
};
