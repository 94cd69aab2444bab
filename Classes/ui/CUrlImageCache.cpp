/*
 * Answers picture requests from records in memory, then from the device database, and otherwise
 * queues the address for a download thread. The thread passes each address's record to libcurl as
 * the callbacks' user pointer: the header callback creates the buffer from the declared length and
 * the body callback fills it. The record is then marked finished, and callers learn of this by
 * asking again, as nothing notifies them. Records must stay in the map while the worker is active,
 * which is why clearing is refused then and why destruction joins the worker first.
 */
#include "CUrlImageCache.h"

#include <curl/curl.h>
#include <strings.h>

#include <chrono>
#include <cstdio>
#include <cstring>

#include "cToolkitHost.h"
#include "engine/Log.h"

CUrlImageCache* CUrlImageCache::s_instance = nullptr;

namespace {

// Destroys the cache at program exit.
struct CacheExit {
    ~CacheExit() { CUrlImageCache::purgeSharedManager(); }
};

// Only web addresses are fetched: anything else could read local files or reach other services.
bool isWebAddress(const char* url) {
    return strncasecmp(url, "http://", 7) == 0 || strncasecmp(url, "https://", 8) == 0;
}

// Compares only the first n characters, case included; n must not exceed the length of prefix.
bool startsWith(const std::string& text, const char* prefix, std::size_t n) {
    return text.size() >= n && text.compare(0, n, prefix, n) == 0;
}

// Header lines longer than this carry nothing the cache reads.
constexpr std::size_t kMaxHeaderLine = 1024;
// libcurl requires at least CURL_ERROR_SIZE bytes for its error text.
constexpr std::size_t kErrorBufferSize = 1024;

}  // namespace

// ----- signatures -----

bool isPng(const unsigned char* bytes, std::size_t n) {
    static const unsigned char kSignature[8] = {0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A};
    // Nine bytes are asked for, so a bare eight-byte signature with nothing after it is not
    // accepted. The length test comes first and keeps memcmp inside the data.
    return bytes && n >= 9 && std::memcmp(bytes, kSignature, 8) == 0;
}

bool isJpg(const unsigned char* bytes, std::size_t n) { return bytes && n >= 5 && bytes[0] == 0xFF && bytes[1] == 0xD8; }

// ----- queue -----

void CUrlImageCache::CQueue::push_back(const char* url) {
    if (!url || !*url) return;
    // GetUrlImageInfo calls this while already holding the same critical section, because getLock
    // returns the queue's own lock. The critical section therefore has to allow its owning thread
    // to enter it again.
    ZqAutoUnlock guard(m_lock);
    m_urls.emplace_back(url);
}

bool CUrlImageCache::CQueue::pop_front(std::string& out) {
    ZqAutoUnlock guard(m_lock);
    if (m_urls.empty()) return false;
    out = std::move(m_urls.front());
    m_urls.pop_front();
    return true;
}

void CUrlImageCache::CQueue::clear() {
    ZqAutoUnlock guard(m_lock);
    m_urls.clear();
}

bool CUrlImageCache::CQueue::empty() {
    ZqAutoUnlock guard(m_lock);
    return m_urls.empty();
}

// ----- the cache -----

CUrlImageCache* CUrlImageCache::sharedManager() {
    // Built on the first call, so its destructor runs at program exit. After an earlier purge that
    // destructor finds a null instance, and deleting null does nothing.
    static CacheExit atExit;
    if (!s_instance) {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        s_instance = new CUrlImageCache();
    }
    return s_instance;
}

void CUrlImageCache::purgeSharedManager() {
    // The worker's callbacks reach the lock through the instance until it has been joined.
    delete s_instance;
    s_instance = nullptr;
}

// The abort flag is set and the queue emptied in one hold of the lock, so the worker cannot take
// another address. The lock is released before the join because the worker needs it to finish its
// current record; joining with it held would deadlock.
CUrlImageCache::~CUrlImageCache() {
    {
        ZqAutoUnlock guard(getLock());
        m_aborting = true;
        m_queue.clear();
    }
    m_worker.reset();  // waits for the worker, whose transfer the progress check ends
    {
        ZqAutoUnlock guard(getLock());
        m_workerActive = false;
    }
    clear();
}

void CUrlImageCache::clear() {
    ZqAutoUnlock guard(getLock());
    if (m_workerActive) {
        // The worker holds a record between its callbacks.
        engine::logError("CUrlImageCache: not cleared while a download runs");
        return;
    }
    for (auto& entry : m_images) {
        entry.second.dropData();
        entry.second.sprite = nullptr;
    }
    // Every record pointer handed out earlier is invalid from here on. Callers should ask again by
    // address instead of keeping one.
    m_images.clear();
}

void CUrlImageCache::setTrustedCertificates(const std::string& pem) {
    ZqAutoUnlock guard(getLock());
    // Takes effect with the next address the worker takes; a running transfer keeps the copy it
    // started with.
    m_trustedPem = pem;
}

// The first call for a new web address queues it and returns null; a second call returns the
// record, usually still without bytes. A known address is never queued again, even after a failed
// download, until clear empties the map.
URL_IMAGE_INFO* CUrlImageCache::GetUrlImageInfo(const char* url) {
    if (!url) return nullptr;
    ZqAutoUnlock guard(getLock());
    if (m_worker && !m_workerActive && !m_worker->IsThreadRunning()) m_worker.reset();

    auto found = m_images.find(url);
    if (found != m_images.end()) return &found->second;

    int length = 0;
    int type = 0;
    char* bytes = nullptr;
    if (cToolkitHost::get().myDb_SelectDb_Excute(url, length, bytes, type)) {
        URL_IMAGE_INFO& record = m_images[url];
        record.state = URL_IMAGE_INFO::kStored;
        record.length = length;
        // Setting received equal to length makes the record count as complete at once.
        record.received = length;
        record.format = type;
        // The record takes ownership and frees the bytes with delete[], so the database call has
        // to hand over an array made with new[].
        record.data.reset(bytes);
        record.capacity = static_cast<std::size_t>(length);
        return &record;
    }

    URL_IMAGE_INFO& record = m_images[url];
    if (!isWebAddress(url)) {
        engine::log("CUrlImageCache: not an http or https address, nothing fetched");
        record.state = URL_IMAGE_INFO::kFinished;
        return nullptr;
    }
    m_queue.push_back(url);
    // Decided under the lock, as the worker decides to end: a queued address always gets one.
    if (!m_workerActive && !m_aborting) {
        // Waiting here with the lock held works because runWorker does not take this lock again
        // after clearing m_workerActive.
        m_worker.reset();  // a worker that has decided to end only cleans up now
        m_worker.reset(new ZqThread());
        m_workerActive = true;
        if (!m_worker->CreateThread(&CUrlImageCache::downloadWorker, this)) {
            engine::logError("CUrlImageCache: the download worker could not start");
            // The address stays queued, and the worker started for a later new address takes it.
            m_workerActive = false;
            m_worker.reset();
        }
    }
    return nullptr;
}

bool CUrlImageCache::waitUntilIdle(int seconds) {
    std::unique_lock<std::mutex> lock(m_idleMutex);
    // The predicate takes the cache's lock while m_idleMutex is held. Code that already holds the
    // cache's lock must not wait here, since the worker could then never finish.
    return m_idleChanged.wait_for(lock, std::chrono::seconds(seconds), [this] {
        ZqAutoUnlock guard(getLock());
        return !m_workerActive && m_queue.empty();
    });
}

bool CUrlImageCache::isAborting() const {
    auto* self = const_cast<CUrlImageCache*>(this);
    ZqAutoUnlock guard(self->getLock());
    return m_aborting;
}

int CUrlImageCache::progressCallback(void* cache, int64_t, int64_t, int64_t, int64_t) {
    // A nonzero result makes libcurl end the transfer with an error.
    return static_cast<CUrlImageCache*>(cache)->isAborting() ? 1 : 0;
}

void* CUrlImageCache::downloadWorker(void* cache) {
    static_cast<CUrlImageCache*>(cache)->runWorker();
    return nullptr;
}

void CUrlImageCache::workerEnded() {
    // Taking the mutex keeps the notification from falling between a waiter's test of the
    // predicate and its sleep, where it would be lost.
    std::lock_guard<std::mutex> lock(m_idleMutex);
    m_idleChanged.notify_all();
}

void CUrlImageCache::runWorker() {
    CURL* curl = curl_easy_init();
    if (!curl) {
        engine::logError("CUrlImageCache: no transfer handle");
        {
            ZqAutoUnlock guard(getLock());
            m_workerActive = false;
        }
        workerEnded();
        return;
    }
    char errorBuffer[kErrorBufferSize];
    for (;;) {
        std::string url;
        std::string pem;
        URL_IMAGE_INFO* record = nullptr;
        {
            ZqAutoUnlock guard(getLock());
            if (m_aborting || !m_queue.pop_front(url)) {
                m_workerActive = false;
                break;
            }
            auto found = m_images.find(url);
            if (found == m_images.end()) continue;
            // A std::map leaves its elements in place when others are inserted, so this pointer
            // stays valid while the main thread adds addresses during the transfer.
            record = &found->second;
            record->state = URL_IMAGE_INFO::kStarted;
            pem = m_trustedPem;
        }
        std::memset(errorBuffer, 0, sizeof errorBuffer);
        curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
        // Progress reports are off by default; without this line progressCallback would not run
        // and destruction would wait for the whole transfer.
        curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(curl, CURLOPT_HEADERDATA, record);
        curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, &CUrlImageCache::write_URLImagedata2_);
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &CUrlImageCache::write_URLImagedata);
        curl_easy_setopt(curl, CURLOPT_WRITEDATA, record);
        curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
        // Makes statuses of 400 and above fail, so an error page is not stored as a picture.
        curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
        curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 3L);
        curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
        curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorBuffer);
        // Requests and redirects stay on the web: no file, ftp or other schemes.
        curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        // Lets the cache's destruction end a transfer that would not finish.
        curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &CUrlImageCache::progressCallback);
        curl_easy_setopt(curl, CURLOPT_XFERINFODATA, this);
        if (!pem.empty()) {
            // CURL_BLOB_COPY makes libcurl keep its own copy, as blob and pem go out of scope
            // before the handle does.
            curl_blob blob{const_cast<char*>(pem.data()), pem.size(), CURL_BLOB_COPY};
            curl_easy_setopt(curl, CURLOPT_CAINFO_BLOB, &blob);
        }
        CURLcode result = curl_easy_perform(curl);
        // The address may name the player: only the reason is logged.
        if (result != CURLE_OK)
            engine::log("CUrlImageCache: download failed: %s", errorBuffer[0] ? errorBuffer : curl_easy_strerror(result));
        ZqAutoUnlock guard(getLock());
        // Set after a failure too. isComplete tells the cases apart: a body cut off at 600 of 1000
        // declared bytes has received 600 against length 1000 and is not decoded.
        record->state = URL_IMAGE_INFO::kFinished;
    }
    curl_easy_cleanup(curl);
    workerEnded();
}

// ----- transfer callbacks (worker thread) -----

std::size_t CUrlImageCache::write_URLImagedata2_(char* line, std::size_t size, std::size_t count, void* user) {
    auto* record = static_cast<URL_IMAGE_INFO*>(user);
    if (!line || !record || size == 0 || count == 0) return 0;
    if (count > SIZE_MAX / size) return 0;
    std::size_t n = size * count;
    // Header data is not terminated: read a bounded, terminated copy.
    std::string text(line, n < kMaxHeaderLine ? n : kMaxHeaderLine);

    long declared = 0;
    // "Content-Length: 5120\r\n" gives 5120; the line feed in the format matches any run of white
    // space, including none.
    bool hasLength = std::sscanf(text.c_str(), "Content-Length: %ld\n", &declared) == 1;

    ZqCriticalSection& lock = s_instance->getLock();
    if (startsWith(text, "HTTP/1.1 404 Not Found", 20)) {
        ZqAutoUnlock guard(lock);
        record->dropData();
        return 0;
    }
    int format = URL_IMAGE_INFO::kUnknown;
    if (startsWith(text, "Content-Type: image/png", 23))
        format = URL_IMAGE_INFO::kPng;
    else if (startsWith(text, "Content-Type: image/gif", 23))
        format = URL_IMAGE_INFO::kGif;
    else if (startsWith(text, "Content-Type: image/jpeg", 24))
        format = URL_IMAGE_INFO::kJpeg;
    if (format != URL_IMAGE_INFO::kUnknown) {
        ZqAutoUnlock guard(lock);
        record->format = format;
    }
    if (hasLength) {
        // Exactly 8388608 bytes is still accepted.
        if (declared < 0 || static_cast<unsigned long>(declared) > kMaxDeclaredLength) {
            engine::log("CUrlImageCache: declared length %ld refused", declared);
            ZqAutoUnlock guard(lock);
            record->dropData();
            return 0;
        }
        std::size_t capacity = static_cast<std::size_t>(declared) + kBufferSlack;
        std::unique_ptr<char[]> buffer(new char[capacity]);
        ZqAutoUnlock guard(lock);
        // With redirects, each response's headers pass through here, so a later length replaces
        // the buffer and counting restarts at 0.
        record->data = std::move(buffer);
        record->capacity = capacity;
        record->length = static_cast<int32_t>(declared);
        record->received = 0;
        record->state = URL_IMAGE_INFO::kPending;
    }
    return n;
}

std::size_t CUrlImageCache::write_URLImagedata(char* bytes, std::size_t size, std::size_t count, void* user) {
    auto* record = static_cast<URL_IMAGE_INFO*>(user);
    if (size != 0 && count > SIZE_MAX / size) return 0;
    std::size_t n = size * count;
    if (!record || !bytes) return n;
    ZqAutoUnlock guard(s_instance->getLock());
    // A response that declares no length gets no buffer. Returning n lets the transfer run on, and
    // the record finishes without bytes.
    if (record->length == 0 || !record->data) return n;  // no buffer: the chunk is dropped
    std::size_t received = static_cast<std::size_t>(record->received);
    // Subtracting avoids an overflow in received + n, and received never exceeds capacity. With
    // 1000 declared, capacity is 1010: after 990 bytes a chunk of 20 fits but 21 is refused. Those
    // 20 bring received to 1010, which no longer equals length, so the picture is still not shown.
    if (n > record->capacity - received) {
        // Longer than declared: the transfer ends and nothing of it is shown.
        engine::log("CUrlImageCache: body longer than its declared length");
        record->dropData();
        record->received = 0;
        return 0;
    }
    std::memcpy(record->data.get() + received, bytes, n);
    record->received = static_cast<int32_t>(received + n);
    return n;
}
