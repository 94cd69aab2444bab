#pragma once
// The patch scene (scene 2), between the intro and the login scene: it waits for the patch
// manager's start-up check, decides how to present the download (start, ask, warn about the
// size, or the tutorial first), runs and shows the patch with a practice dice game or tips,
// plays the celebration and then applies the configuration and moves on to the login scene.
// The screen and the patch run are in cPatchSceneScreen.cpp; the configuration operations in
// cPatchSceneConfig.cpp; the progress display in cPatchSceneProgress.cpp.
#include <cstdint>
#include <string>

#include "ClientConfig.h"
#include "screens/Scene/cSceneBase.h"

class CJSONObject;

class cPatchScene : public cSceneBase {
public:
    static constexpr int kBuildVersion = 70;
    static constexpr int kNoticeWebViewTag = 103;
    static constexpr int kNoticeWebViewZOrder = 268435457;
    static constexpr int kTipsSlideShowTag = 101;
    // The override file's first line: the master address, at most this many characters.
    static constexpr size_t kLoginInfoIPLength = 19;

    static constexpr int kLoadingLayerTag = 10;
    static constexpr int kGaugeTag = 11;
    static constexpr int kAskMessageTag = 17;
    static constexpr int kSizeAlertTag = 16;
    static constexpr int kCelebrateAniTag = 102;
    static constexpr int kLoadingAniTag = 104;
    static constexpr int kDiceControlTag = 810;
    static constexpr int kMainMusicID = 4;
    static constexpr int kCelebrationMusicID = 8;

    // The celebration animation is armed (the intro sets it from client option 76).
    static bool m_bCelebrateAni;

    static cPatchScene* create();
    static cPatchScene* node() { return create(); }
    static engine::Scene* scene();

    // ---- the screen (cPatchSceneScreen.cpp) ----
    bool OnInit() override;
    void OnStartScene() override;
    void onEnterTransitionDidFinish() override;
    void OnEndScene() override;
    void onKeyReleased(engine::EventKeyboard::KeyCode key, engine::Event* event) override;
    void UpdateScene(float dt) override;
    void startPatch();
    void MoveToLoginScene();
    void playCelerbrateAnimation(bool fromEntry);
    void OnCommand(engine::Node* sender, void* command);
    // The practice dice button was pressed (its count kept in the button's tag).
    void onDicePressed(int pressCount);
    void showAskMessage();
    void showSizeAlert(bool askFirst);
    void showLoadingType();
    void patchEnd();
    // Size text: 1,536 bytes give "1.50KB", 1,000 give "1000B".
    static std::string getSizeText(int64_t bytes);
    // The patch mode for a download size: the mode, the big-patch threshold in MiB and, for
    // mode 4, whether the run already finished.
    static int decidePatchMode(int mode, int64_t size, int64_t thresholdMiB, bool finished);

    bool getPatchNeeded() const { return m_patchNeeded; }
    bool getCheckReservedMapPacks() const { return m_checkReservedMapPacks; }
    void setCheckReservedMapPacks(bool v) { m_checkReservedMapPacks = v; }
    int64_t getDownloadSize() const { return m_downloadSize; }
    void setSizeAlertEnabled(bool v) { m_sizeAlertEnabled = v; }
    int getLoadingType() const { return m_loadingType; }
    bool isPatchStarted() const { return m_patchStarted; }
    bool isPolling() const { return m_polling; }
    const std::string& getProgressText() const { return m_progressText; }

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
    // loading indicator's text that show them belong to the scene's screen.)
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

    // "LoginInfo.ini": the first line (cut to 19 characters) and the second read as an integer.
    // False when the text has no address line.
    static bool parseLoginInfo(const std::string& text, std::string& ip, int& port);
    // Whether this build honours the override (a developer build only).
    static bool loginInfoOverrideAllowed();

private:
    cPatchScene() : cSceneBase(SCENE_PATCH) {}
    void moveToLoginScene(float);
    void pollInitState(float);
    void onInitComplete();
    void handlePatchMode();
    void pollPatch(float);
    void showPatchString(bool visible);
    void setPatchString(const std::string& text);
    void showAskMessageNow(float);
    void endLoadingPlay(float);
    void hideGaugeThenEnd(float);
    void onCelebrationEnd(engine::Node*);
    void onAskCommand(engine::Node* sender, void* command);
    void onSizeAlertCommand(engine::Node* sender, void* command);
    void showDiceControl(float);
    void updateProgressText();

    bool m_patchNeeded = true;
    bool m_checkReservedMapPacks = false;
    bool m_delayLoginChange = true;
    int64_t m_downloadSize = 0;
    bool m_sizeAlertEnabled = true;
    int m_loadingType = 1;
    bool m_patchStarted = false;
    bool m_polling = false;
    bool m_askFromSizeAlert = false;
    std::string m_progressText;
    void applyConfiguration(const ClientConfig& config);

    float m_progressRatio = 0.0f;
    int m_progressPercent = 0;
    bool m_firstConnect = false;
    bool m_sceneRestore = false;
    bool m_blocked = false;
    bool m_review = false;
    bool m_noticeShown = false;
};
