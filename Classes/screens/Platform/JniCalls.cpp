/*
 * Wraps each Java call in a plain function: arguments are turned into text, listed in the order of
 * the JNI signature, and passed to the shared JavaStaticCalls object with a class, a method name
 * and that signature. Answers come back as a number, as text, or through a JavaReply where the
 * caller must tell a failed or null answer from an empty one. Name and signature must match the
 * Java method exactly, so a changed parameter there needs the same change here.
 */
#include "JniCalls.h"

#include <cstring>

#include "engine/Log.h"
#include "host/JavaStaticCalls.h"

namespace {
namespace jc = host::javaclass;
constexpr const char* kString = "()Ljava/lang/String;";
constexpr const char* kTakesString = "(Ljava/lang/String;)V";

host::JavaStaticCalls* java() { return host::JavaStaticCalls::instance(); }
// A std::string must not be built from a null pointer, so a null C string goes to Java as the
// empty text.
std::string str(const char* s) { return s ? s : ""; }
std::string num(long long v) { return std::to_string(v); }
std::string flag(bool v) { return v ? "true" : "false"; }

// A text answer copied into a static buffer of N bytes, cut to N - 1 and terminated.
template <std::size_t N>
const char* intoBuffer(char (&buffer)[N], const std::string& text) {
    // One byte is kept for the terminator. With the 16-byte version buffer, a 20-byte name gives n
    // = 15 and the zero goes to buffer[15]; a 5-byte name is copied whole and ends at buffer[5].
    const std::size_t n = text.size() < N - 1 ? text.size() : N - 1;
    std::memcpy(buffer, text.data(), n);
    buffer[n] = '\0';
    return buffer;
}
}  // namespace

void JCopyToClipBoard(const std::string& text) { java()->call(jc::EDIT_TEXT, "copyToClipboard", kTakesString, {text}); }

void JGetDeviceCountryCode(std::string& out) {
    host::JavaReply reply;
    // The output is written only when the call succeeds, so a caller can put a default in it
    // beforehand and find it intact after a failure.
    if (java()->invoke(jc::DEVICE, "GetCountryCode", kString, {}, &reply)) out = reply.text;
}

void JGetDeviceLanguage(std::string& out) {
    host::JavaReply reply;
    if (java()->invoke(jc::DEVICE, "GetDeviceLanguage", kString, {}, &reply)) out = reply.text;
}

void JGetDeviceLocaleID(std::string& out) {
    host::JavaReply reply;
    if (java()->invoke(jc::DEVICE, "GetDeviceLocale", kString, {}, &reply)) out = reply.text;
}

int JGetDeviceMemory() { return static_cast<int>(java()->callNumber(jc::DEVICE, "GetMemoryInfo", "()I")); }

void JTerminate() { java()->call(jc::GATEWAY, "Terminate", "()V"); }

const char* JGetVersionName() {
    static char buffer[16];
    return intoBuffer(buffer, java()->callText(jc::GATEWAY, "GetVersionName", kString));
}

const char* JGetSystemLocale() {
    static char buffer[64];
    return intoBuffer(buffer, java()->callText(jc::GATEWAY, "GetSystemLocale", kString));
}

int JGetVersionCode() { return static_cast<int>(java()->callNumber(jc::GATEWAY, "GetVersionCode", "()I")); }

void JSetFullScreen(bool on) { java()->call(jc::GATEWAY, "toggleFullscreen", "(Z)V", {flag(on)}); }

void JGetDeepLinkParam() { java()->call(jc::GATEWAY, "getDeepLinkParam", "()V"); }

std::string JgetIP() { return java()->callText(jc::DEVICE, "getIP", kString); }

void JSendNotification(int id, long long time, const char* title, const char* text, bool on) {
    java()->call(jc::LOCAL_NOTIFICATION, "SendNotification", "(IJLjava/lang/String;Ljava/lang/String;Z)V",
                 {num(id), num(time), str(title), str(text), flag(on)});
}

void JCancelNotification(int id) { java()->call(jc::LOCAL_NOTIFICATION, "CancelNotification", "(I)V", {num(id)}); }

void JCancelNotifications() { java()->call(jc::LOCAL_NOTIFICATION, "CancelNotifications", "()V"); }

int JgetTimetoDB(const char* key) {
    return static_cast<int>(java()->callNumber(jc::MY_DB, "getTimetoDB", "(Ljava/lang/String;)I", {str(key)}));
}

int JgetImgtypetoDB(const char* key, int age) {
    engine::log("JgetImgtypetoDB: age %d", age);
    // Only the key goes to Java, as the one-parameter signature shows.
    return static_cast<int>(java()->callNumber(jc::MY_DB, "getImgtypetoDB", "(Ljava/lang/String;)I", {str(key)}));
}

void JgetImagetoDB(const char* key, char*& data, int& length) {
    host::JavaReply reply;
    // Since both outputs can stay untouched, the caller has to initialise them, for example to
    // null and 0, to recognise this case.
    if (!java()->invoke(jc::MY_DB, "getImagetoDB", "(Ljava/lang/String;)[B", {str(key)}, &reply) || reply.isNull)
        return;
    length = static_cast<int>(reply.text.size());
    // The extra byte holds a terminator that length does not count. An empty but non-null array
    // therefore still yields a one-byte buffer with length 0, which the caller must also release.
    data = new char[reply.text.size() + 1];
    std::memcpy(data, reply.text.data(), reply.text.size());
    data[reply.text.size()] = '\0';
}

void JmyDb_UpdateDb_Excute(const std::string& key, const char* data, int time, int length, int type) {
    // Building the string with an explicit length keeps zero bytes inside the picture data. Null
    // data or a length of 0 or less becomes an empty array.
    const std::string bytes = data && length > 0 ? std::string(data, static_cast<std::size_t>(length)) : std::string();
    // Java expects length, type, time, while this function takes time, length, type. A call with
    // time 900, length 20 and type 1 sends 20, 1, 900; all three are ints, so a swap would go
    // unnoticed by the signature.
    java()->call(jc::MY_DB, "myDb_UpdateDb_Excute", "(Ljava/lang/String;[BIII)V",
                 {key, bytes, num(length), num(type), num(time)});
}

void JAdjustTrackEvent(const char* token) { java()->call(jc::ADJUST, "TrackEvent", kTakesString, {str(token)}); }

void JAdjustTrackEventRevenue(const char* token, float revenue) {
    // Shares its Java name with the plain event and is told apart by the signature alone. The
    // amount is sent with six decimals, so 2.5 becomes "2.500000".
    java()->call(jc::ADJUST, "TrackEvent", "(Ljava/lang/String;F)V", {str(token), std::to_string(revenue)});
}

void JGpgTrackEvent_Init() { java()->call(jc::GPG_TRACKING, "gpg_init", "()V"); }

void JGpgTrackEvent_Submit(const char* eventId) {
    java()->call(jc::GPG_TRACKING, "gpg_submitEvent", kTakesString, {str(eventId)});
}

void JAddKeyboardExtraEditUI(const char* text, int value, bool on, const std::string& text2, const std::string& text3) {
    java()->call(jc::GATEWAY, "AddKeyboardExtraEditUI", "(Ljava/lang/String;IZLjava/lang/String;Ljava/lang/String;)V",
                 {str(text), num(value), flag(on), text2, text3});
}

void JRemoveKeyboardExtraEditUI() { java()->call(jc::GATEWAY, "RemoveKeyboardExtraEditUI", "()V"); }

bool JSendWhatsAppMessage(const std::string& text) {
    return java()->callNumber(jc::GATEWAY, "SendWhatsAppMessage", "(Ljava/lang/String;)Z", {text}) != 0;
}

void JFaceBookReauthorizeDataAcess() { java()->call(jc::GATEWAY, "JFaceBookReauthorizeDataAcess", "()V"); }

void JShowWebView(int id, int x, int y, int width, int height, const char* url) {
    // The first call carries only the id and the rectangle. The address follows in a second call
    // under the same id, after the view has been requested.
    java()->call(jc::WEB, "ShowWebView", "(IIIII)V", {num(id), num(x), num(y), num(width), num(height)});
    JUpdateWebView(id, url);
}

void JUpdateWebView(int id, const char* url) {
    java()->call(jc::WEB, "UpdateWebView", "(ILjava/lang/String;)V", {num(id), str(url)});
}

void JCloseWebView(int id) { java()->call(jc::WEB, "CloseWebView", "(I)V", {num(id)}); }

// The Java side finds the natives by name (JniNatives.cpp); this keeps them in every program
// that makes Java calls.
#include "host/JavaNatives.h"
namespace {
// The used attribute keeps the array although no code reads it, and the addresses in it make the
// linker bring in the object file that defines the natives.
__attribute__((used)) void* const kNatives[] = {
    reinterpret_cast<void*>(&Java_app_karo_Gateway_nativeOnStop),
    reinterpret_cast<void*>(&Java_app_karo_Gateway_NativeCheckReal),
    reinterpret_cast<void*>(&Java_app_karo_GameActivity_getURL),
    reinterpret_cast<void*>(&Java_app_karo_GameActivity_nativeDeepLinkParam),
    reinterpret_cast<void*>(&Java_app_karo_Device_NativeKeyboardHight),
    reinterpret_cast<void*>(&Java_app_karo_Device_nativeChangeWifiInfo),
    reinterpret_cast<void*>(&Java_app_karo_ShortRangeCommunicationsManager_nativeOnStart),
    reinterpret_cast<void*>(&Java_app_karo_ShortRangeCommunicationsManager_nativeOnStop),
    reinterpret_cast<void*>(&Java_app_karo_ShortRangeCommunicationsManager_nativeScannedPayload),
};
}  // namespace
