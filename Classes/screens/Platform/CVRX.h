#pragma once
// The link to the publisher's player-information web service: its addresses and the game's id
// from the client configuration, the player's page in the web-view popup, and the two calls that
// tell the service about the player (a form post of the Facebook e-mail, gender and IP address,
// once per install; and the query on the interlocking address, once per run). Both transfers run
// on a worker so the frame loop keeps stepping; their results are applied on the main thread.
// All members are static.
#include <string>

class CJSONObject;

class CVRX {
public:
    static std::string VRX_URL;
    static std::string VRX_GAMEID;
    static std::string VRX_BASE_INTERLOCKING_URL;
    static bool m_bWebOpended;
    static bool m_bInterlocking;

    static constexpr long kConnectTimeOutSeconds = 30;
    static constexpr long kLowSpeedSeconds = 30;
    static constexpr long kMaxRedirects = 3;
    static constexpr const char* kAppIdHeader = "AppId: 1000002";

    // "VRX_GAMEID_AOS" (else "VRX_GAMEID"), "VRX_URL" and "VRX_BASE_INTERLOCKING_URL".
    static void setURL(const CJSONObject& config);
    // The device's IP address from the Java side; empty when unavailable.
    static std::string getIP();
    // The player's page in the web-view popup (nothing while VRX_URL is empty).
    static void link();
    // The page's address: the template with the language, game id and player id filled.
    static std::string linkAddress();
    // The player post: nothing once "facebookinfo" is set (or while a post runs).
    static void Interlocking(const std::string& url, const std::string& email, const std::string& gender);
    // The interlocking query: nothing when it is no longer due, or while one runs.
    static void Interlocking(const std::string& email);
    static std::string interlockingAddress(const std::string& email);
    // The player form: every value percent-encoded.
    static std::string playerForm(const std::string& email, const std::string& gender);

    // The application secret the service issued (32 lowercase hex characters); a setting of
    // the deployment with no built-in value. Never logged.
    static void setAppSecret(const std::string& secret) { s_appSecret = secret; }
    static bool hasValidAppSecret();
    // Extra trusted certificate authorities (PEM) for the service's TLS peer check.
    static void setTrustedCertificates(const std::string& pem) { s_caPem = pem; }

    // The start of a run: interlocking due, page closed.
    static void reset();
    // Waits for the running transfers to end (their results still arrive on the main thread).
    static void waitForTransfers();
    static bool isPostRunning();
    static bool isQueryRunning();

    // The value percent-encoded (RFC 3986 unreserved characters stay).
    static std::string percentEncode(const std::string& value);
    // "##LANGUAGE##" for a locale: "/" for "en", else "/<locale>/" (the locale encoded).
    static std::string languagePath(const std::string& locale);

    // Kept for callers of the start-up code.
    static void setInterlocking(bool on) { m_bInterlocking = on; }
    static bool getInterlocking() { return m_bInterlocking; }
    static void setWebPageOpened(bool on) { m_bWebOpended = on; }
    static bool getWebPageOpened() { return m_bWebOpended; }
    static const std::string& getURL() { return VRX_URL; }
    static const std::string& getBaseInterlockingURL() { return VRX_BASE_INTERLOCKING_URL; }

private:
    static std::string s_appSecret;
    static std::string s_caPem;
};
