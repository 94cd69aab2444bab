#pragma once
// The app's Java side as the core's J… calls reach it: static methods of the Java gateway and
// device classes, here plain C++ over Linux. Local notifications, tracking and sharing are
// recorded for the host (and tests) to read; the device picture database is a real SQLite file.
// A method can be marked missing, as on a Java side that lacks it: the call then does nothing
// and answers 0, false or the empty text. Main thread only, like the JNI environment it stands for.
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

struct sqlite3;

namespace host {

class JavaSide {
public:
    struct Notification {
        int id;
        int64_t delaySeconds;
        std::string title;
        std::string body;
        bool flag;
    };
    struct TrackEvent {
        std::string token;
        bool withRevenue;
        float revenue;
    };

    static JavaSide* instance();
    // Closes the picture database and forgets every recording and setting.
    static void reset();

    // ----- method lookup -----
    // Marks a Java method (by its Java name, e.g. "SendNotification") as missing or present.
    void setMethodMissing(const std::string& method, bool missing);
    bool hasMethod(const std::string& method) const { return m_missing.count(method) == 0; }

    // ----- device facts -----
    void setCountryCode(const std::string& code) { m_countryCode = code; }
    const std::string& getCountryCode() const { return m_countryCode; }
    // The device language; the language part of the device locale ("ko" of "ko_KR") unless set.
    void setDeviceLanguage(const std::string& language) { m_deviceLanguage = language; }
    std::string getDeviceLanguage() const;
    void setIP(const std::string& ip) { m_ip = ip; }
    const std::string& getIP() const { return m_ip; }
    void setVersionCode(int code) { m_versionCode = code; }
    int getVersionCode() const { return m_versionCode; }
    void setSystemLocale(const std::string& locale) { m_systemLocale = locale; }
    const std::string& getSystemLocale() const { return m_systemLocale; }
    void setDeviceLocale(const std::string& locale) { m_deviceLocale = locale; }
    const std::string& getDeviceLocale() const { return m_deviceLocale; }
    void setDeviceMemory(int value) { m_deviceMemory = value; }
    int getDeviceMemory() const { return m_deviceMemory; }
    void setVersionName(const std::string& name) { m_versionName = name; }
    const std::string& getVersionName() const { return m_versionName; }

    // ----- local notifications -----
    void sendNotification(const Notification& n);
    void cancelNotification(int id);
    void cancelNotifications();
    // Scheduled and not cancelled, in the order they were sent (a new one with the same id
    // replaces the old one, as the platform's alarm does).
    const std::vector<Notification>& getNotifications() const { return m_notifications; }
    const std::vector<int>& getCancelled() const { return m_cancelled; }
    int getCancelAllCount() const { return m_cancelAll; }

    // ----- device picture database -----
    // The SQLite file of the database; opened (and its table made) on first use. Without a
    // path, or when the file cannot be opened, every query answers as for a missing key.
    void setPictureDatabasePath(const std::string& path);
    int64_t getPictureTime(const std::string& key);  // 0 when none
    int getPictureType(const std::string& key);      // 0 when none
    // A new copy of the bytes (delete[] by the caller) and their count; false when none.
    bool getPictureBytes(const std::string& key, char*& bytes, int& length);
    bool storePicture(const std::string& key, const char* bytes, int length, int format, int64_t storeTime);

    // ----- tracking, game service, sharing -----
    void trackEvent(const TrackEvent& event) { m_trackEvents.push_back(event); }
    const std::vector<TrackEvent>& getTrackEvents() const { return m_trackEvents; }
    void gameServiceInit() { ++m_gameServiceInits; }
    void gameServiceSubmit(const std::string& id) { m_gameServiceEvents.push_back(id); }
    int getGameServiceInits() const { return m_gameServiceInits; }
    const std::vector<std::string>& getGameServiceEvents() const { return m_gameServiceEvents; }
    void setFullScreen(bool on) { m_fullScreen = on; }
    bool isFullScreen() const { return m_fullScreen; }
    void requestDeepLinkParam() { ++m_deepLinkRequests; }
    int getDeepLinkRequests() const { return m_deepLinkRequests; }
    // WhatsApp answers with the result set here (true by default).
    void setWhatsAppResult(bool ok) { m_whatsAppResult = ok; }
    bool sendWhatsApp(const std::string& text);
    const std::vector<std::string>& getWhatsAppTexts() const { return m_whatsAppTexts; }
    void facebookReauthorize() { ++m_facebookReauth; }
    int getFacebookReauthCount() const { return m_facebookReauth; }
    void terminate() { ++m_terminations; }
    int getTerminations() const { return m_terminations; }

    // ----- soft keyboard -----
    // "CalcKeyboardhight" of the gateway class: measures the soft keyboard the device shows
    // and answers later, through the keyboard-height report, as the Java side posts its answer
    // back: answerKeyboardMeasure, which the host calls at the start of each frame, reports it.
    void calcKeyboardHight() {
        ++m_keyboardMeasures;
        m_keyboardMeasurePending = true;
    }
    int getKeyboardMeasureCount() const { return m_keyboardMeasures; }
    // The height of the keyboard the device shows now, in device pixels (0 while it is closed);
    // the host sets it as its keyboard opens and closes.
    void setShownKeyboardHeight(int pixels) { m_shownKeyboardHeight = pixels > 0 ? pixels : 0; }
    int getShownKeyboardHeight() const { return m_shownKeyboardHeight; }
    // The measurement asked for, if one is: the keyboard-height report of the shown height.
    void answerKeyboardMeasure();
    // "RefreshImeFocus" of the device class: the text put back into the input field.
    void refreshImeFocus(const std::string& text) { m_imeFocusTexts.push_back(text); }
    const std::vector<std::string>& getImeFocusTexts() const { return m_imeFocusTexts; }

    // ----- clipboard and the edit line over the keyboard -----
    void copyToClipboard(const std::string& text) { m_clipboard.push_back(text); }
    const std::vector<std::string>& getClipboardTexts() const { return m_clipboard; }
    struct ExtraEditUI {
        std::string text;
        int value;
        bool flag;
        std::string text2;
        std::string text3;
    };
    void addKeyboardExtraEditUI(const ExtraEditUI& ui) {
        m_extraEdit = ui;
        m_extraEditShown = true;
    }
    void removeKeyboardExtraEditUI() {
        m_extraEditShown = false;
        ++m_extraEditRemovals;
    }
    bool isKeyboardExtraEditUIShown() const { return m_extraEditShown; }
    const ExtraEditUI& getKeyboardExtraEditUI() const { return m_extraEdit; }
    int getKeyboardExtraEditUIRemovals() const { return m_extraEditRemovals; }

    // ----- web views over the game, by view id -----
    struct WebView {
        int x = 0, y = 0, width = 0, height = 0;
        std::string url;
        bool open = false;
    };
    void showWebView(int id, int x, int y, int width, int height);
    void updateWebView(int id, const std::string& url);
    void closeWebView(int id);
    // The view of that id (a closed or never opened one answers open == false).
    WebView getWebView(int id) const;

    // ----- short-range radios -----
    struct Radios {
        bool bluetooth = false;
        bool lowEnergy = false;
        bool lowEnergyScan = false;
        bool lowEnergyAdvertise = false;
        bool nfc = false;
    };
    void setRadios(const Radios& radios) { m_radios = radios; }
    const Radios& getRadios() const { return m_radios; }
    void shortRangeSelectMode(int mode) { m_shortRangeMode = mode; }
    int getShortRangeMode() const { return m_shortRangeMode; }
    void shortRangeSetServiceName(const std::string& name) { m_serviceName = name; }
    const std::string& getShortRangeServiceName() const { return m_serviceName; }
    void shortRangeSetActionDuration(int seconds) { m_actionDuration = seconds; }
    int getShortRangeActionDuration() const { return m_actionDuration; }
    void shortRangeStartAdvertising(const std::string& payload) {
        m_advertised = payload;
        m_shortRangeRunning = true;
    }
    const std::string& getShortRangeAdvertised() const { return m_advertised; }
    void shortRangeStartScan() { m_shortRangeRunning = true; }
    void shortRangeStop() { m_shortRangeRunning = false; }
    bool isShortRangeRunning() const { return m_shortRangeRunning; }
    // The payload an NFC touch left; kept until removed.
    void setNFCPayload(const std::string& payload) { m_nfcPayload = payload; }
    const std::string& getNFCPayload() const { return m_nfcPayload; }
    void removeNFCPayload() {
        m_nfcPayload.clear();
        ++m_nfcRemovals;
    }
    int getNFCRemovals() const { return m_nfcRemovals; }

    // ----- the natives the Java classes call back (JavaNatives.h) -----
    // Each calls the program's native of that Java class and method, when the program has it.
    static void gatewayOnStop();
    static bool gatewayCheckReal();
    static void activityDeepLinkParam(int commandType, int param1, int param2, int param3);
    // The activity's "getURL": the text the native answered, or "" for null.
    static std::string activityGetURL(bool* isNull = nullptr);
    static void deviceKeyboardHeight(int height);
    static void deviceChangeWifiInfo();
    static void shortRangeOnStart();
    static void shortRangeOnStop();
    static void shortRangeScannedPayload(const std::string& payload);

    ~JavaSide();

private:
    JavaSide() = default;
    bool openDatabase();

    std::set<std::string> m_missing;
    std::string m_countryCode;
    std::string m_deviceLanguage;
    std::string m_ip;
    int m_versionCode = 1;
    std::vector<std::string> m_clipboard;
    ExtraEditUI m_extraEdit{};
    bool m_extraEditShown = false;
    int m_extraEditRemovals = 0;
    std::map<int, WebView> m_webViews;
    Radios m_radios;
    int m_shortRangeMode = 0;
    std::string m_serviceName;
    int m_actionDuration = 0;
    std::string m_advertised;
    bool m_shortRangeRunning = false;
    std::string m_nfcPayload;
    int m_nfcRemovals = 0;
    std::string m_systemLocale = "en_US";
    std::string m_deviceLocale;
    int m_deviceMemory = 0;
    std::string m_versionName = "1.0.0";
    std::vector<Notification> m_notifications;
    std::vector<int> m_cancelled;
    int m_cancelAll = 0;
    std::string m_dbPath;
    sqlite3* m_db = nullptr;
    std::vector<TrackEvent> m_trackEvents;
    int m_gameServiceInits = 0;
    std::vector<std::string> m_gameServiceEvents;
    bool m_fullScreen = false;
    int m_deepLinkRequests = 0;
    bool m_whatsAppResult = true;
    std::vector<std::string> m_whatsAppTexts;
    int m_facebookReauth = 0;
    int m_terminations = 0;
    int m_keyboardMeasures = 0;
    bool m_keyboardMeasurePending = false;
    int m_shownKeyboardHeight = 0;
    std::vector<std::string> m_imeFocusTexts;
};

}  // namespace host
