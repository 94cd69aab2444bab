#pragma once
// The natives the app's Java classes declare and the program exports, under the JNI naming rule
// (Java_, the class path with '_' for '/', '_', the method). The Java side (JavaSide) calls them
// by those names; the program defines them. The environment and the calling object or class
// come first, as on the platform, and the program does not use them.
#include <string>

namespace host {
struct JavaEnv {};
struct JavaObject {};
// A Java string as a native receives it.
struct JavaString {
    std::string utf8;
};
}  // namespace host

extern "C" {
// Gateway
void Java_app_karo_Gateway_nativeOnStop(host::JavaEnv* env, host::JavaObject* klass);
bool Java_app_karo_Gateway_NativeCheckReal(host::JavaEnv* env, host::JavaObject* klass);
// the main activity
host::JavaString* Java_app_karo_GameActivity_getURL(host::JavaEnv* env, host::JavaObject* self);
void Java_app_karo_GameActivity_nativeDeepLinkParam(host::JavaEnv* env, host::JavaObject* self, int commandType,
                                                    int param1, int param2, int param3);
// Device
void Java_app_karo_Device_NativeKeyboardHight(host::JavaEnv* env, host::JavaObject* klass, int height);
void Java_app_karo_Device_nativeChangeWifiInfo(host::JavaEnv* env, host::JavaObject* klass);
// ShortRangeCommunicationsManager
void Java_app_karo_ShortRangeCommunicationsManager_nativeOnStart(host::JavaEnv* env, host::JavaObject* klass);
void Java_app_karo_ShortRangeCommunicationsManager_nativeOnStop(host::JavaEnv* env, host::JavaObject* klass);
void Java_app_karo_ShortRangeCommunicationsManager_nativeScannedPayload(host::JavaEnv* env, host::JavaObject* klass,
                                                                        host::JavaString* payload);
}
