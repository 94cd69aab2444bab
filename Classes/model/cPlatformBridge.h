#pragma once
// What the model asks of the platform bridges: the publisher SDK's and the app's Java side's.
// The screens' bridges implement it; the app's start-up sets the implementation once (set).
// Until then get() answers with a bridge that keeps nothing: no language is passed on, and the
// device key and the system locale are empty.
#include <string>

class cPlatformBridge {
public:
    virtual ~cPlatformBridge() = default;

    // KaroQuillstarSManager::setLanguage: the SDK's texts follow the client's locale.
    virtual void setLanguage(const char* locale) = 0;
    // CQuillstarCallBack::getDeviceKey: the device key the SDK gave at start-up.
    virtual std::string getDeviceKey() const = 0;
    // JGetSystemLocale: the device's system locale from the Java side.
    virtual std::string JGetSystemLocale() const = 0;

    static cPlatformBridge& get();
    // The implementation lives as long as the program (or until set again, or set(nullptr)).
    static void set(cPlatformBridge* bridge);
};
