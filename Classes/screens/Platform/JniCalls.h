#pragma once
// The core's calls into the app's Java side: each calls one static method of the app's Java
// classes, found by class, name and signature. A call whose method cannot be found does nothing
// and answers 0, false or the empty text. Main thread only.
#include <cstdint>
#include <string>

// ----- device, locale and application -----
void JCopyToClipBoard(const std::string& text);
void JGetDeviceCountryCode(std::string& out);
void JGetDeviceLanguage(std::string& out);
void JGetDeviceLocaleID(std::string& out);
int JGetDeviceMemory();
void JTerminate();
// The version name in a static 16-byte buffer (15 characters at most), valid until the next
// call; "" when the method is missing.
const char* JGetVersionName();
// The system locale in its own static buffer, valid until the next call; "" when missing.
const char* JGetSystemLocale();
int JGetVersionCode();
void JSetFullScreen(bool on);
void JGetDeepLinkParam();
std::string JgetIP();

// ----- local notifications -----
void JSendNotification(int id, long long time, const char* title, const char* text, bool flag);
void JCancelNotification(int id);
void JCancelNotifications();

// ----- device picture database -----
// The stored time of key, 0 when none.
int JgetTimetoDB(const char* key);
// The stored type of key; age only goes to the debug log.
int JgetImgtypetoDB(const char* key, int age = 0);
// When the Java side answers an array: a new buffer of its length (delete[] by the caller) and
// the length; otherwise data and length are left unchanged.
void JgetImagetoDB(const char* key, char*& data, int& length);
// Stores length bytes of data under key.
void JmyDb_UpdateDb_Excute(const std::string& key, const char* data, int time, int length, int type);

// ----- tracking partner and game service -----
void JAdjustTrackEvent(const char* token);
void JAdjustTrackEventRevenue(const char* token, float revenue);
void JGpgTrackEvent_Init();
void JGpgTrackEvent_Submit(const char* eventId);

// ----- the edit line over the soft keyboard -----
void JAddKeyboardExtraEditUI(const char* text, int value, bool flag, const std::string& text2,
                             const std::string& text3);
void JRemoveKeyboardExtraEditUI();

// ----- sharing -----
bool JSendWhatsAppMessage(const std::string& text);
void JFaceBookReauthorizeDataAcess();

// ----- native web views -----
void JShowWebView(int id, int x, int y, int width, int height, const char* url);
void JUpdateWebView(int id, const char* url);
void JCloseWebView(int id);
