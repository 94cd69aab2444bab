/*
 * Posts queued report bodies over HTTPS from a background worker. addQue stores a body and starts
 * a worker if none runs; the worker alternates popLog and sendLog until TerminateThread finds the
 * queue empty. m_lock guards the queue, address, certificates, counters and running flag, and is
 * not held during the transfer. m_idleLock serves only the wake-up of waitIdle.
 */
#include "cQuillstarSErrorLogSender.h"

#include <curl/curl.h>
#include <strings.h>

#include <chrono>

#include "engine/Log.h"

namespace {

cQuillstarSErrorLogSender* s_instance = nullptr;
std::mutex s_instanceLock;
constexpr long kTimeOutSeconds = 10;

bool isHttps(const std::string& url) { return strncasecmp(url.c_str(), "https://", 8) == 0; }

// Claims the whole block as consumed; a smaller count would make curl abort the transfer with a
// write error.
size_t discard(char*, size_t size, size_t count, void*) { return size * count; }

}  // namespace

cQuillstarSErrorLogSender* cQuillstarSErrorLogSender::sharedClass() {
    std::lock_guard<std::mutex> guard(s_instanceLock);
    if (!s_instance) s_instance = new cQuillstarSErrorLogSender;
    return s_instance;
}

// The destructor waits for the worker, which first drains the queue, so this can block for up to
// ten seconds per waiting report. sharedClass blocks meanwhile.
void cQuillstarSErrorLogSender::purgeSharedClass() {
    std::lock_guard<std::mutex> guard(s_instanceLock);
    delete s_instance;
    s_instance = nullptr;
}

cQuillstarSErrorLogSender::~cQuillstarSErrorLogSender() {
    // Deleting the thread object waits for the worker; it takes the lock itself, so not here.
    delete m_thread;
}

void cQuillstarSErrorLogSender::setURL(const char* url) {
    if (!url) return;
    cQuillstarSErrorLogSender* sender = sharedClass();
    ZqAutoUnlock hold(sender->m_lock);
    sender->m_url = url;
}

std::string cQuillstarSErrorLogSender::getURL() {
    cQuillstarSErrorLogSender* sender = sharedClass();
    ZqAutoUnlock hold(sender->m_lock);
    return sender->m_url;
}

void cQuillstarSErrorLogSender::setTrustedCertificates(const std::string& pem) {
    ZqAutoUnlock hold(m_lock);
    m_trustedPem = pem;
}

void cQuillstarSErrorLogSender::addQue(const char* body) {
    if (!body) return;
    ZqAutoUnlock hold(m_lock);
    if (m_url.empty()) return;
    if (!isHttps(m_url)) {
        engine::logError("cQuillstarSErrorLogSender: the report address is not https; the report is dropped");
        return;
    }
    m_queue.emplace_back(body);
    // One worker at a time: a running one will find the new body, because it checks the queue
    // under this same lock before ending.
    if (m_running) return;
    // The last worker has said it ends; its object is released here, once it has returned.
    delete m_thread;
    m_thread = new ZqThread;
    // The new thread may start at once, but its first popLog waits for m_lock. It therefore cannot
    // clear m_running before this assignment is done.
    m_running = m_thread->CreateThread(&cQuillstarSErrorLogSender::ErrorSendLogThreadWork, this);
    if (m_running) {
        ++m_workersStarted;
    } else {
        engine::logError("cQuillstarSErrorLogSender: no worker could be started; the reports wait for the next one");
    }
}

// Hands out the address current at this moment, so a setURL made after queuing applies to reports
// still waiting.
bool cQuillstarSErrorLogSender::popLog(std::string& url, std::string& body) {
    ZqAutoUnlock hold(m_lock);
    if (m_queue.empty()) return false;
    url = m_url;
    body = std::move(m_queue.front());
    m_queue.pop_front();
    return true;
}

bool cQuillstarSErrorLogSender::TerminateThread() {
    {
        ZqAutoUnlock hold(m_lock);
        // The check and the flag change share one lock. A body added before it keeps the worker
        // going; one added after it sees m_running false and starts a new worker.
        if (!m_queue.empty()) return false;
        m_running = false;
    }
    // Notifying under m_idleLock keeps the signal from falling between waitIdle's check and its
    // sleep, where it would be missed.
    std::lock_guard<std::mutex> guard(m_idleLock);
    m_idle.notify_all();
    return true;
}

void* cQuillstarSErrorLogSender::ErrorSendLogThreadWork(void* arg) {
    auto* sender = static_cast<cQuillstarSErrorLogSender*>(arg);
    std::string url, body;
    for (;;) {
        if (sender->popLog(url, body)) sender->sendLog(url, body);
        else if (sender->TerminateThread()) break;
    }
    return nullptr;
}

bool cQuillstarSErrorLogSender::sendLog(std::string& url, std::string& body) {
    bool sent = false;
    std::string pem;
    {
        // Copied so that the lock is free during the transfer, and addQue does not wait for the
        // network.
        ZqAutoUnlock hold(m_lock);
        pem = m_trustedPem;
    }
    // Checked again because the address may have changed since addQue accepted the body.
    if (!isHttps(url)) {
        engine::logError("cQuillstarSErrorLogSender: the report address is not https; the report is dropped");
    } else if (CURL* curl = curl_easy_init()) {
        curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
#if LIBCURL_VERSION_NUM >= 0x075500
        curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "https");
#endif
        curl_easy_setopt(curl, CURLOPT_POST, 1L);
        // curl keeps only this pointer, so body must stay unchanged until the transfer ends.
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body.c_str());
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(body.size()));
        curl_easy_setopt(curl, CURLOPT_TIMEOUT, kTimeOutSeconds);
        // Keeps curl from using signals for time-outs, which is unsuitable in a multi-threaded
        // program.
        curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
        curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &discard);
        curl_blob blob{};
        if (!pem.empty()) {
            blob.data = pem.data();
            blob.len = pem.size();
            blob.flags = CURL_BLOB_COPY;
            curl_easy_setopt(curl, CURLOPT_CAINFO_BLOB, &blob);
        }
        const CURLcode rc = curl_easy_perform(curl);
        sent = rc == CURLE_OK;
        // The body names the player: only the outcome is logged.
        if (!sent) engine::logError("cQuillstarSErrorLogSender: the report was not sent (%s)", curl_easy_strerror(rc));
        curl_easy_cleanup(curl);
    }
    // A refused address or a failed curl_easy_init also counts as failed, since sent is still
    // false.
    ZqAutoUnlock hold(m_lock);
    if (sent) ++m_sent;
    else ++m_failed;
    return sent;
}

bool cQuillstarSErrorLogSender::waitIdle(int seconds) {
    // Takes m_lock while m_idleLock is held; TerminateThread releases m_lock before taking
    // m_idleLock.
    auto idle = [this] {
        ZqAutoUnlock hold(m_lock);
        return !m_running && m_queue.empty();
    };
    std::unique_lock<std::mutex> guard(m_idleLock);
    return m_idle.wait_for(guard, std::chrono::seconds(seconds), idle);
}

int cQuillstarSErrorLogSender::getSentCount() const {
    ZqAutoUnlock hold(const_cast<ZqCriticalSection&>(m_lock));
    return m_sent;
}

int cQuillstarSErrorLogSender::getFailedCount() const {
    ZqAutoUnlock hold(const_cast<ZqCriticalSection&>(m_lock));
    return m_failed;
}

int cQuillstarSErrorLogSender::getWorkersStarted() const {
    ZqAutoUnlock hold(const_cast<ZqCriticalSection&>(m_lock));
    return m_workersStarted;
}
