#pragma once
// A loopback HTTPS content server for tests: serves the manifests and archives a test made,
// honours Range, counts requests, and injects the faults a content server can show. It binds
// an ephemeral port on a loopback address and runs its own threads until stopped.
#include <condition_variable>
#include <cstddef>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "contentpeer/TestCertificates.h"

namespace httplib {
class SSLServer;
}

namespace contentpeer {

struct Fault {
    enum Kind {
        None,
        CutAfter,      // the connection closes after n body bytes (the header announced all)
        ShortLength,   // Content-Length announces n bytes fewer and only those are sent
        CorruptBytes,  // the byte at offset n of the file is changed
        NotFound404,   // "HTTP/1.1 404 Not Found"
        ServerError,   // a 503 status
        Stall,         // n bytes, then nothing until releaseStall (or stop)
        RangeAs200,    // a Range request is answered with the whole file and 200
    };
    Kind kind = None;
    size_t n = 0;
    // How many requests it applies to before the path serves normally again; -1 for all.
    int times = -1;
};

class ContentPeer {
public:
    // address: the loopback address to bind; port 0 picks a free one.
    ContentPeer(const testpki::TestCertificates& pki, std::string address = "127.0.0.1", int port = 0);
    ~ContentPeer();
    ContentPeer(const ContentPeer&) = delete;
    ContentPeer& operator=(const ContentPeer&) = delete;

    bool start();
    void stop();
    int port() const { return m_port; }
    // "https://<host>:<port>", host defaulting to the bound address.
    std::string baseURL(const std::string& host = std::string()) const;

    void setFile(const std::string& path, std::string bytes);
    void removeFile(const std::string& path);
    void setFault(const std::string& path, Fault fault);
    void clearFaults();

    int requestCount(const std::string& path) const;
    int totalRequests() const;
    // The Range headers received for a path, in order ("" for a request without one).
    std::vector<std::string> ranges(const std::string& path) const;
    // The query of the last request of a path.
    std::string lastQuery(const std::string& path) const;

    // Waits until a stalled response has sent its first bytes (false after `seconds`).
    bool waitStalled(int seconds);
    void releaseStall();

private:
    struct Served;
    void handle(const void* request, void* response);

    const testpki::TestCertificates& m_pki;
    std::string m_address;
    int m_port;
    std::unique_ptr<httplib::SSLServer> m_server;
    std::thread m_thread;

    mutable std::mutex m_lock;
    std::condition_variable m_stallChanged;
    std::map<std::string, std::shared_ptr<const std::string>> m_files;
    std::map<std::string, Fault> m_faults;
    std::map<std::string, int> m_counts;
    std::map<std::string, std::vector<std::string>> m_ranges;
    std::map<std::string, std::string> m_queries;
    int m_total = 0;
    bool m_stalled = false;
    bool m_stallReleased = false;
    bool m_stopping = false;
};

}  // namespace contentpeer
