// The natives the app's Java classes call, under the JNI names of their classes. They arrive on
// the engine's main thread; the environment and object arguments are not used.
#include "host/JavaNatives.h"

#include "JniKeyboard.h"
#include "ShortRangeCommunications.h"
#include "screens/Lobby/cLobbyScene.h"
#include "screens/Scene/cSceneManager.h"
#include "engine/Log.h"

extern "C" {

void Java_app_karo_Gateway_nativeOnStop(host::JavaEnv* /*env*/, host::JavaObject* /*klass*/) {
    if (cSceneManager* scenes = cSceneManager::peekSharedClass()) scenes->StopScene();
}

bool Java_app_karo_Gateway_NativeCheckReal(host::JavaEnv* /*env*/, host::JavaObject* /*klass*/) { return true; }

host::JavaString* Java_app_karo_GameActivity_getURL(host::JavaEnv* /*env*/, host::JavaObject* /*self*/) {
    return nullptr;
}

// Only forwards: the lobby checks the command and its tabs and alone acts on it.
void Java_app_karo_GameActivity_nativeDeepLinkParam(host::JavaEnv* /*env*/, host::JavaObject* /*self*/,
                                                    int commandType, int param1, int param2, int param3) {
    engine::log("[HC] iCommandType:%d, iParam1:%d, iParam2:%d, iParam3:%d", commandType, param1, param2, param3);
    cSceneManager* scenes = cSceneManager::peekSharedClass();
    if (auto* lobby = scenes ? dynamic_cast<cLobbyScene*>(scenes->GetSceneBase(SCENE_LOBBY)) : nullptr)
        lobby->RecvDeepLinkCommand(commandType, param1, param2, param3);
}

void Java_app_karo_Device_NativeKeyboardHight(host::JavaEnv* /*env*/, host::JavaObject* /*klass*/, int height) {
    NativeKeyboardHight(height);
}

void Java_app_karo_Device_nativeChangeWifiInfo(host::JavaEnv* /*env*/, host::JavaObject* /*klass*/) {}

void Java_app_karo_ShortRangeCommunicationsManager_nativeOnStart(host::JavaEnv* /*env*/,
                                                                 host::JavaObject* /*klass*/) {
    ShortRangeCommunications::getInstance()->onStart();
}

void Java_app_karo_ShortRangeCommunicationsManager_nativeOnStop(host::JavaEnv* /*env*/,
                                                                host::JavaObject* /*klass*/) {
    ShortRangeCommunications::getInstance()->onStop();
}

void Java_app_karo_ShortRangeCommunicationsManager_nativeScannedPayload(host::JavaEnv* /*env*/,
                                                                        host::JavaObject* /*klass*/,
                                                                        host::JavaString* payload) {
    if (!payload) {
        ShortRangeCommunications::getInstance()->scannedPayload("");
        return;
    }
    ShortRangeCommunications::getInstance()->scannedPayload(payload->utf8.c_str(), payload->utf8.size());
}

}  // extern "C"
