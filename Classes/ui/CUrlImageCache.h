#pragma once
// Pictures fetched by address. One record per address for the whole run, shared by every layer
// that shows it; a single worker thread downloads the queued addresses one after the other with
// one reused libcurl handle. Pictures stored in the device picture database within three days
// are taken from there without a download.
//
// The cache's one critical section guards the map, every record and the queue. The worker holds
// it to take an address and for each change the transfer callbacks make; the main thread holds
// it to look records up, to read their state and while it decodes their bytes. Engine calls and
// the database are main-thread only.
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "zqrender/ZqThread.h"

namespace engine {
class Sprite;
}

struct URL_IMAGE_INFO {
    enum State : int32_t {
        kPending = 0,   // queued, or the length header has been seen
        kStarted = 1,   // the transfer started
        kFinished = 2,  // ended, with or without bytes (also a layer's time-out)
        kStored = 3,    // the bytes came from the device picture database
    };
    enum Format : int32_t { kUnknown = 0, kJpeg = 1, kPng = 2, kGif = 3 };

    int32_t state = kPending;
    engine::Sprite* sprite = nullptr;  // the last sprite a layer made for the address; not owned
    int32_t length = 0;                // declared (download) or stored length; 0 while unknown
    int32_t received = 0;
    int32_t format = kUnknown;
    std::unique_ptr<char[]> data;  // length + 10 bytes for a download, the stored bytes otherwise
    std::size_t capacity = 0;      // bytes of data

    // All the bytes are there: a finished download of its whole declared length, or a
    // database picture. Only then may they be decoded.
    bool isComplete() const {
        return (state == kFinished || state == kStored) && data && length > 0 && received == length;
    }
    void dropData() {
        data.reset();
        capacity = 0;
        length = 0;
    }
};

class CUrlImageCache {
public:
    // A declared body above this is refused (a picture is never this large).
    static constexpr std::size_t kMaxDeclaredLength = 8u * 1024u * 1024u;
    // Spare bytes after the declared length in a download buffer.
    static constexpr std::size_t kBufferSlack = 10;

    // The queued addresses, under the cache's lock.
    class CQueue {
    public:
        // Null or empty addresses are ignored.
        void push_back(const char* url);
        // Moves the first address into out; false when the queue is empty.
        bool pop_front(std::string& out);
        void clear();
        bool empty();
        ZqCriticalSection& lock() { return m_lock; }

    private:
        std::list<std::string> m_urls;
        ZqCriticalSection m_lock;
    };

    static CUrlImageCache* sharedManager();
    // Destroys the cache (at exit; tests start a fresh one): an unfinished transfer is
    // abandoned, the worker joined, then every record cleared.
    static void purgeSharedManager();
    ~CUrlImageCache();
    CUrlImageCache(const CUrlImageCache&) = delete;
    CUrlImageCache& operator=(const CUrlImageCache&) = delete;

    // The record of url, or null for a new address (which is then queued and fetched) and for
    // a null address. Main thread.
    URL_IMAGE_INFO* GetUrlImageInfo(const char* url);
    // Frees every record's bytes, forgets their sprites and empties the map.
    void clear();

    ZqCriticalSection& getLock() { return m_queue.lock(); }
    // Certificates (PEM) the worker trusts instead of the system's store; empty for the store.
    void setTrustedCertificates(const std::string& pem);
    // Waits until no address is queued and the worker has ended; false after `seconds`.
    bool waitUntilIdle(int seconds);

    // The transfer callbacks, each given the record as its user pointer.
    static std::size_t write_URLImagedata2_(char* line, std::size_t size, std::size_t count, void* record);
    static std::size_t write_URLImagedata(char* bytes, std::size_t size, std::size_t count, void* record);

private:
    CUrlImageCache() = default;
    static void* downloadWorker(void* cache);
    void runWorker();
    void workerEnded();
    bool isAborting() const;
    static int progressCallback(void* cache, int64_t, int64_t, int64_t, int64_t);

    static CUrlImageCache* s_instance;

    std::unique_ptr<ZqThread> m_worker;
    bool m_workerActive = false;  // under the lock: the worker has not yet decided to end
    bool m_aborting = false;      // under the lock
    std::string m_trustedPem;     // under the lock
    std::map<std::string, URL_IMAGE_INFO> m_images;
    CQueue m_queue;

    std::mutex m_idleMutex;
    std::condition_variable m_idleChanged;
};

// Signature tests on picture bytes.
bool isPng(const unsigned char* bytes, std::size_t n);
bool isJpg(const unsigned char* bytes, std::size_t n);
