#include "CVRX.h"

#include <cjson/cJSON.h>
#include <curl/curl.h>
#include <strings.h>

#include <atomic>
#include <cctype>
#include <cstdio>
#include <memory>
#include <mutex>
#include <thread>

#include "JniCalls.h"
#include "ui/Text/StringUtil.h"
#include "ui/ZqString.h"
#include "screens/Patch/CJSONObject.h"
#include "screens/Patch/KaroPatchManager_Vestan.h"
#include "screens/Popup/cWebViewPopup.h"
#include "model/Social/cSNSManager.h"
#include "model/CLocalizeManager.h"
#include "model/PercentEncode.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scheduler.h"
#include "engine/UserDefault.h"

std::string CVRX::VRX_URL;
std::string CVRX::VRX_GAMEID;
std::string CVRX::VRX_BASE_INTERLOCKING_URL;
bool CVRX::m_bWebOpended = false;
bool CVRX::m_bInterlocking = true;
std::string CVRX::s_appSecret;
std::string CVRX::s_caPem;

namespace {

constexpr const char* kFacebookInfoKey = "facebookinfo";
// A reply longer than this is not the service's: the transfer is given up.
constexpr std::size_t kMaxReplyBytes = 64 * 1024;

bool isHttps(const std::string& url) { return strncasecmp(url.c_str(), "https://", 8) == 0; }

// One transfer at a time per kind: the worker runs it, the main thread applies its result.
struct Worker {
    std::mutex lock;
    std::thread thread;
    std::atomic<bool> running{false};

    ~Worker() {
        if (thread.joinable()) thread.join();
    }

    // Joins a worker that has ended (or waits for a running one).
    void join() {
        std::lock_guard<std::mutex> guard(lock);
        if (thread.joinable()) thread.join();
    }
    void start(std::function<void()> job) {
        join();
        std::lock_guard<std::mutex> guard(lock);
        running = true;
        thread = std::thread([job = std::move(job)] { job(); });
    }
};
Worker& postWorker() {
    static Worker w;
    return w;
}
Worker& queryWorker() {
    static Worker w;
    return w;
}

// Runs fn on the engine's main thread at the next frame, then ends the worker's turn: a transfer
// counts as running until its result is applied, so no second one starts in between.
void onMainThread(Worker& worker, std::function<void()> fn) {
    engine::Director* director = engine::Director::peekInstance();
    if (!director || !director->getScheduler()) {
        engine::logError("CVRX: no frame loop; a result is dropped");
        worker.running = false;
        return;
    }
    director->getScheduler()->performFunctionInMainThread([&worker, fn = std::move(fn)] {
        fn();
        worker.running = false;
    });
}

// The patch manager's write callback, with the reply held to kMaxReplyBytes.
size_t keepReply(char* data, size_t size, size_t count, void* user) {
    auto* reply = static_cast<std::string*>(user);
    if (reply->size() + size * count > kMaxReplyBytes) return 0;
    return KaroPatchManager_Vestan::Write_PatchScriptData(data, size, count, reply);
}

struct Transfer {
    std::string url;
    std::string body;  // a post when not empty
    std::string appSecret;
    std::string caPem;
    bool isPost = false;
};

// True when the service answered (any HTTP status); the reply's bytes in reply.
bool perform(const Transfer& t, std::string& reply) {
    CURL* curl = curl_easy_init();
    if (!curl) return false;
    curl_easy_setopt(curl, CURLOPT_URL, t.url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "https");
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, CVRX::kConnectTimeOutSeconds);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &keepReply);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &reply);
    curl_blob blob{};
    if (!t.caPem.empty()) {
        blob.data = const_cast<char*>(t.caPem.data());
        blob.len = t.caPem.size();
        blob.flags = CURL_BLOB_COPY;
        curl_easy_setopt(curl, CURLOPT_CAINFO_BLOB, &blob);
    }
    curl_slist* headers = nullptr;
    const std::string secret = "AppSecret: " + t.appSecret;
    if (t.isPost) {
        headers = curl_slist_append(headers, CVRX::kAppIdHeader);
        headers = curl_slist_append(headers, secret.c_str());
        curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
        curl_easy_setopt(curl, CURLOPT_POST, 1L);
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, t.body.c_str());
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(t.body.size()));
    } else {
        curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
        curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, CVRX::kLowSpeedSeconds);
        curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(curl, CURLOPT_MAXREDIRS, CVRX::kMaxRedirects);
        curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    }
    const CURLcode code = curl_easy_perform(curl);
    if (code != CURLE_OK) engine::log("CVRX: the transfer failed (%s)", curl_easy_strerror(code));
    curl_slist_free_all(headers);
    curl_easy_cleanup(curl);
    return code == CURLE_OK;
}

std::string currentLocale() {
    CLocalizeManager* localize = CLocalizeManager::sharedClass();
    return localize ? localize->GetLocale() : std::string();
}

}  // namespace

void CVRX::setURL(const CJSONObject& config) {
    VRX_GAMEID.clear();
    VRX_URL.clear();
    VRX_BASE_INTERLOCKING_URL.clear();
    if (!config.getParamString("VRX_GAMEID_AOS", VRX_GAMEID) || VRX_GAMEID.empty())
        config.getParamString("VRX_GAMEID", VRX_GAMEID);
    config.getParamString("VRX_URL", VRX_URL);
    config.getParamString("VRX_BASE_INTERLOCKING_URL", VRX_BASE_INTERLOCKING_URL);
}

std::string CVRX::getIP() { return JgetIP(); }

bool CVRX::hasValidAppSecret() {
    if (s_appSecret.size() != 32) return false;
    for (char c : s_appSecret)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

std::string CVRX::percentEncode(const std::string& value) { return ::percentEncode(value); }

std::string CVRX::languagePath(const std::string& locale) {
    return locale == "en" ? std::string("/") : "/" + percentEncode(locale) + "/";
}

std::string CVRX::linkAddress() {
    std::string url = VRX_URL;
    STRINGUTIL::replace(url, "##LANGUAGE##", languagePath(currentLocale()).c_str());
    STRINGUTIL::replace(url, "##VRX_GAMEID##", percentEncode(VRX_GAMEID).c_str());
    STRINGUTIL::replace(url, "##PID##", percentEncode(cSNSManager::getInstance()->getPID()).c_str());
    return url;
}

void CVRX::link() {
    if (VRX_URL.empty()) return;
    const std::string url = linkAddress();
    m_bWebOpended = true;
    cWebViewPopup::ShowWebViewPopup(ZqString(url), WV_TITLE_4);
}

std::string CVRX::playerForm(const std::string& email, const std::string& gender) {
    char provider[16];
    std::snprintf(provider, sizeof provider, "%d", 100);
    return std::string("Game_ID_Android=2") + "&Player_ID=" + percentEncode(cSNSManager::getInstance()->getPID()) +
           "&FB_Email=" + percentEncode(email) + "&Gender=" + percentEncode(gender) + "&IP=" + percentEncode(getIP()) +
           "&Provider_ID=" + provider + "&Timezone=" + percentEncode("");
}

void CVRX::Interlocking(const std::string& url, const std::string& email, const std::string& gender) {
    engine::UserDefault* settings = engine::UserDefault::getInstance();
    if (settings && settings->getBoolForKey(kFacebookInfoKey, false)) return;
    if (isPostRunning()) return;
    if (!isHttps(url)) {
        engine::logError("CVRX: the player post's address is not https; nothing is sent");
        return;
    }
    if (!hasValidAppSecret()) {
        engine::logError("CVRX: no valid application secret is set; nothing is sent");
        return;
    }
    Transfer t{url, playerForm(email, gender), s_appSecret, s_caPem, true};
    postWorker().start([t] {
        std::string reply;
        const bool transferred = perform(t, reply);
        onMainThread(postWorker(), [transferred] {
            if (!transferred) return;
            if (engine::UserDefault* s = engine::UserDefault::getInstance()) {
                s->setBoolForKey(kFacebookInfoKey, true);
                s->flush();
            }
        });
    });
}

std::string CVRX::interlockingAddress(const std::string& email) {
    std::string url = VRX_BASE_INTERLOCKING_URL;
    cSNSManager* sns = cSNSManager::getInstance();
    STRINGUTIL::replace(url, "##VRX_GAMEID##", percentEncode(VRX_GAMEID).c_str());
    STRINGUTIL::replace(url, "##PID##", percentEncode(sns->getPID()).c_str());
    STRINGUTIL::replace(url, "##FBID##", percentEncode(sns->getFacebookID()).c_str());
    STRINGUTIL::replace(url, "##FB_E-MAIL##", percentEncode(email).c_str());
    STRINGUTIL::replace(url, "##IP##", percentEncode(getIP()).c_str());
    return url;
}

void CVRX::Interlocking(const std::string& email) {
    if (!m_bInterlocking || VRX_BASE_INTERLOCKING_URL.empty()) return;
    if (isQueryRunning()) return;
    const std::string url = interlockingAddress(email);
    if (!isHttps(url)) {
        engine::logError("CVRX: the interlocking address is not https; nothing is asked");
        return;
    }
    Transfer t{url, std::string(), std::string(), s_caPem, false};
    queryWorker().start([t] {
        std::string reply;
        const bool transferred = perform(t, reply);
        onMainThread(queryWorker(), [transferred, reply] {
            if (!transferred) {
                m_bInterlocking = false;
                return;
            }
            cJSON* root = cJSON_ParseWithLength(reply.data(), reply.size());
            if (!cJSON_IsObject(root)) {
                engine::log("CVRX: the interlocking reply is not JSON; asked again next time");
                cJSON_Delete(root);
                return;
            }
            const cJSON* succeeded = cJSON_GetObjectItemCaseSensitive(root, "Succeeded");
            engine::log("CVRX: interlocking answered, Succeeded %d", cJSON_IsNumber(succeeded) ? succeeded->valueint : -1);
            cJSON_Delete(root);
            m_bInterlocking = false;
        });
    });
}

void CVRX::reset() {
    waitForTransfers();
    m_bInterlocking = true;
    m_bWebOpended = false;
}

void CVRX::waitForTransfers() {
    postWorker().join();
    queryWorker().join();
}

bool CVRX::isPostRunning() { return postWorker().running; }
bool CVRX::isQueryRunning() { return queryWorker().running; }
