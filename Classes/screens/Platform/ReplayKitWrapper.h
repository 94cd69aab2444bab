#pragma once
// Screen recording through the app's Java recorder. Broadcasting does not exist on this
// platform: its questions answer false and its operations do nothing.
#include <functional>

class ReplayKitWrapper {
public:
    static ReplayKitWrapper* sharedClass();
    static void purgeSharedClass();

    bool isSupportRecordFunction();
    bool isRecording();
    bool isLoginGooglePlay();
    void tryGoogleLogin();
    // Starts recording with the notice the recorder shows (text "mg14168").
    void startRecord();
    void stopRecord() {}
    bool isBroadcasting() const { return false; }
    bool isSupportBroadcastFunction() const { return false; }
    void startBroadcast() {}
    void stopBroadcast() {}
    void setRelativeUIPoint(float, float) {}
    bool isSupportReplayKitFunction();

    // One callback of the recording state (the scene manager's); a new one replaces it.
    void setUpdateStatusFunction(std::function<void(int)> callback) { m_onStatus = std::move(callback); }
    void onReceiveStatus(int state);

private:
    ReplayKitWrapper() = default;
    std::function<void(int)> m_onStatus;
};

// The native entry the Java recorder calls when its recording state changes.
void NativeRecordStatusChanged(int state);
