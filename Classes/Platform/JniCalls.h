#pragma once
// The core's calls into the app's Java side (static methods of its gateway and device
// classes). Each call whose Java method cannot be found does nothing and answers 0, false or
// the empty text. Main thread only.
#include <cstdint>
#include <string>

// ----- locale -----
std::string JGetSystemLocale();
void JGetDeviceLocaleID(std::string& out);
// The device's language: the language part of its locale ("ko" of "ko_KR").
std::string JGetDeviceLanguage();

// ----- local notifications -----
void JSendNotification(int id, int64_t delaySeconds, const char* title, const char* body, bool flag);
void JCancelNotification(int id);
void JCancelNotifications();

// ----- device and application -----
int JGetDeviceMemory();
void JTerminate();
std::string JGetVersionName();
void JSetFullScreen(bool on);
void JGetDeepLinkParam();

// ----- device picture database -----
// The stored time of key (seconds since the epoch), 0 when none.
int64_t JgetTimetoDB(const char* key);
int JgetImgtypetoDB(const char* key);
// A new copy of the stored bytes (delete[] by the caller) and their count; null and 0 when none.
void JgetImagetoDB(const char* key, char*& bytes, int& length);
void JmyDb_UpdateDb_Excute(const char* key, const char* bytes, int length, int format, int64_t storeTime);

// ----- tracking partner and game service -----
void JAdjustTrackEvent(const char* token);
void JAdjustTrackEventRevenue(const char* token, float revenue);
void JGpgTrackEvent_Init();
void JGpgTrackEvent_Submit(const char* eventId);

// ----- sharing -----
bool JSendWhatsAppMessage(const char* text);
void JFaceBookReauthorizeDataAcess();
