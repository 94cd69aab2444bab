/*
 * Passes recording questions and commands to the Java side and carries the recorder's state
 * changes back to one stored callback. No recording state is kept here, so each question about the
 * recorder is a fresh Java call.
 */
#include "ReplayKitWrapper.h"

#include <memory>

#include "ui/Text/cStringTable.h"
#include "host/JavaStaticCalls.h"

namespace {
std::unique_ptr<ReplayKitWrapper>& slot() {
    static std::unique_ptr<ReplayKitWrapper> s;
    return s;
}
host::JavaStaticCalls* java() { return host::JavaStaticCalls::instance(); }
constexpr const char* kRecorder = host::javaclass::SCREEN_RECORDER;
}  // namespace

ReplayKitWrapper* ReplayKitWrapper::sharedClass() {
    if (!slot()) slot().reset(new ReplayKitWrapper);
    return slot().get();
}

// The status callback goes with the instance and must be set again on the next one.
void ReplayKitWrapper::purgeSharedClass() { slot().reset(); }

bool ReplayKitWrapper::isSupportRecordFunction() { return java()->callBoolean(kRecorder, "IsSupportRecordFunction"); }

bool ReplayKitWrapper::isRecording() { return java()->callBoolean(kRecorder, "IsRecording"); }

bool ReplayKitWrapper::isLoginGooglePlay() { return java()->callBoolean(kRecorder, "IsGooglePlayConnected"); }

void ReplayKitWrapper::tryGoogleLogin() { java()->call(host::javaclass::GATEWAY, "reqGoogleLogin", "()V"); }

void ReplayKitWrapper::startRecord() {
    java()->call(kRecorder, "StartRecord", "(Ljava/lang/String;)V", {cStringTable::sharedClass()->getText("mg14168").c_str()});
}

// Broadcasting answers a constant false, so the result is that of isSupportRecordFunction.
bool ReplayKitWrapper::isSupportReplayKitFunction() {
    return isSupportBroadcastFunction() || isSupportRecordFunction();
}

void ReplayKitWrapper::onReceiveStatus(int state) {
    if (m_onStatus) m_onStatus(state);
}

// Builds the shared instance if none exists; the state is then dropped, as no callback is set.
void NativeRecordStatusChanged(int state) { ReplayKitWrapper::sharedClass()->onReceiveStatus(state); }
