/*
 * Wraps each Java call in a plain function. Each one asks method() for the Java side under the
 * Java method's name and goes on only when that method exists, so a missing one costs a feature
 * and not a crash. Null texts become empty ones through text(), while picture calls with a null
 * key are dropped.
 */
#include "Platform/JniCalls.h"

#include "host/JavaSide.h"

namespace {
// The Java side, or null when it lacks the method (the call then does nothing).
host::JavaSide* method(const char* name) {
    // The name must match the Java method's exactly; a misspelt one silently turns its wrapper
    // into a call that does nothing.
    host::JavaSide* java = host::JavaSide::instance();
    return java->hasMethod(name) ? java : nullptr;
}
// Building a std::string from a null pointer is undefined, hence the test.
std::string text(const char* s) { return s ? s : ""; }
}  // namespace

std::string JGetSystemLocale() {
    host::JavaSide* java = method("getSystemLocale");
    return java ? java->getSystemLocale() : std::string();
}

void JGetDeviceLocaleID(std::string& out) {
    // When the method is missing, out keeps whatever the caller had in it.
    if (host::JavaSide* java = method("getDeviceLocaleID")) out = java->getDeviceLocale();
}

std::string JGetDeviceLanguage() {
    host::JavaSide* java = method("getDeviceLanguage");
    if (!java) return std::string();
    const std::string& locale = java->getDeviceLocale();
    // Cuts at the first "_" or "-": "pt-BR" gives "pt". Without a separator the search returns
    // npos, and substr then keeps the whole text, so "en" stays "en".
    return locale.substr(0, locale.find_first_of("_-"));
}

void JSendNotification(int id, int64_t delaySeconds, const char* title, const char* body, bool flag) {
    if (host::JavaSide* java = method("SendNotification"))
        java->sendNotification({id, delaySeconds, text(title), text(body), flag});
}

void JCancelNotification(int id) {
    if (host::JavaSide* java = method("CancelNotification")) java->cancelNotification(id);
}

void JCancelNotifications() {
    if (host::JavaSide* java = method("CancelNotifications")) java->cancelNotifications();
}

int JGetDeviceMemory() {
    host::JavaSide* java = method("GetDeviceMemory");
    return java ? java->getDeviceMemory() : 0;
}

void JTerminate() {
    if (host::JavaSide* java = method("Terminate")) java->terminate();
}

std::string JGetVersionName() {
    host::JavaSide* java = method("GetVersionName");
    return java ? java->getVersionName() : std::string();
}

void JSetFullScreen(bool on) {
    if (host::JavaSide* java = method("SetFullScreen")) java->setFullScreen(on);
}

void JGetDeepLinkParam() {
    // Only makes the request; no parameter comes back from this call.
    if (host::JavaSide* java = method("GetDeepLinkParam")) java->requestDeepLinkParam();
}

int64_t JgetTimetoDB(const char* key) {
    host::JavaSide* java = method("getTimetoDB");
    return java && key ? java->getPictureTime(key) : 0;
}

int JgetImgtypetoDB(const char* key) {
    host::JavaSide* java = method("getImgtypetoDB");
    return java && key ? java->getPictureType(key) : 0;
}

void JgetImagetoDB(const char* key, char*& bytes, int& length) {
    // Both outputs are reset before the lookup, so a missing method or a null key leaves null and
    // 0 rather than the caller's old values.
    bytes = nullptr;
    length = 0;
    host::JavaSide* java = method("getImagetoDB");
    if (java && key) java->getPictureBytes(key, bytes, length);
}

void JmyDb_UpdateDb_Excute(const char* key, const char* bytes, int length, int format, int64_t storeTime) {
    host::JavaSide* java = method("myDb_UpdateDb_Excute");
    if (java && key) java->storePicture(key, bytes, length, format, storeTime);
}

void JAdjustTrackEvent(const char* token) {
    // Both tracking calls share trackEvent(); the false and 0.0f mark an event without revenue,
    // where the revenue call passes true and the amount.
    if (host::JavaSide* java = method("AdjustTrackEvent")) java->trackEvent({text(token), false, 0.0f});
}

void JAdjustTrackEventRevenue(const char* token, float revenue) {
    if (host::JavaSide* java = method("AdjustTrackEventRevenue")) java->trackEvent({text(token), true, revenue});
}

void JGpgTrackEvent_Init() {
    if (host::JavaSide* java = method("GpgTrackEvent_Init")) java->gameServiceInit();
}

void JGpgTrackEvent_Submit(const char* eventId) {
    if (host::JavaSide* java = method("GpgTrackEvent_Submit")) java->gameServiceSubmit(text(eventId));
}

bool JSendWhatsAppMessage(const char* text_) {
    host::JavaSide* java = method("SendWhatsAppMessage");
    // The parameter is named text_ because a parameter called text would hide the helper used
    // here. A missing method gives false without sending.
    return java && java->sendWhatsApp(text(text_));
}

void JFaceBookReauthorizeDataAcess() {
    if (host::JavaSide* java = method("FaceBookReauthorizeDataAcess")) java->facebookReauthorize();
}
