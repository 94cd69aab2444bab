#pragma once
// A loopback picture server for tests: serves chosen bodies with chosen headers, 404s and
// redirects, a body longer than its announced length, and counts the requests of each path.
// Plain HTTP, or HTTPS with a certificate of the given test CA. It binds an ephemeral port on
// 127.0.0.1 and runs its own threads until stopped.
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace httplib {
class Server;
}
namespace testpki {
class TestCertificates;
}

namespace picturepeer {

class PicturePeer {
public:
    // Plain HTTP without certificates, HTTPS with them.
    explicit PicturePeer(const testpki::TestCertificates* pki = nullptr);
    ~PicturePeer();
    PicturePeer(const PicturePeer&) = delete;
    PicturePeer& operator=(const PicturePeer&) = delete;

    bool start();
    void stop();
    int port() const { return m_port; }
    // "http://127.0.0.1:<port>" or "https://…"; with a path appended when given.
    std::string url(const std::string& path = std::string()) const;

    // 200 with the body, its Content-Length and the content type (and any extra headers).
    void setPicture(const std::string& path, std::string body, const std::string& contentType,
                    std::vector<std::pair<std::string, std::string>> headers = {});
    // "HTTP/1.1 404 Not Found" with a short body.
    void setNotFound(const std::string& path);
    // A 302 to location.
    void setRedirect(const std::string& path, const std::string& location);
    // Announces a Content-Length of declared but sends the whole body, chunked.
    void setOverlong(const std::string& path, std::string body, std::size_t declared, const std::string& contentType);

    // Holds the request open, sending nothing, until releaseStalls (or stop); then serves the
    // route set for the path meanwhile, or fails with 503.
    void setStall(const std::string& path);
    void releaseStalls();

    int requestCount(const std::string& path) const;
    int totalRequests() const;
    // Waits until path has had at least n requests; false after `seconds`.
    bool waitRequests(const std::string& path, int n, int seconds) const;

private:
    struct Route {
        enum Kind { Picture, NotFound, Redirect, Overlong, Stall } kind = Picture;
        std::shared_ptr<const std::string> body;
        std::string contentType;
        std::vector<std::pair<std::string, std::string>> headers;
        std::string location;
        std::size_t declared = 0;
    };
    void handle(const void* request, void* response);
    void setRoute(const std::string& path, Route route);

    const testpki::TestCertificates* m_pki;
    int m_port = 0;
    std::unique_ptr<httplib::Server> m_server;
    std::thread m_thread;
    mutable std::mutex m_lock;
    std::map<std::string, Route> m_routes;
    std::map<std::string, int> m_counts;
    int m_total = 0;
    mutable std::condition_variable m_changed;
    bool m_released = false;
};

}  // namespace picturepeer
