/*
 * Serves pictures and deliberate failures over loopback HTTP or HTTPS, with a route table that can
 * change while requests are running. The listener runs on its own thread and passes requests to
 * handle, which counts them and then answers from a copy of the route. One mutex guards the
 * routes, counters and release flag, and one condition variable wakes both stalled requests and
 * callers of waitRequests. Routes and counts are not cleared by stop.
 */
#include "picturepeer/PicturePeer.h"

#include <httplib.h>

#include <chrono>

#include "contentpeer/TestCertificates.h"

namespace picturepeer {

namespace {
const char* const kAddress = "127.0.0.1";
}

PicturePeer::PicturePeer(const testpki::TestCertificates* pki) : m_pki(pki) {}

PicturePeer::~PicturePeer() { stop(); }

// Returns false when a server already exists, when the certificates are not ok, or when the server
// cannot be set up or bound. If the listener is not running within ten seconds it also returns
// false, but the server and thread then remain until stop().
bool PicturePeer::start() {
    if (m_server) return false;
    if (m_pki) {
        if (!m_pki->ok()) return false;
        m_server.reset(new httplib::SSLServer(m_pki->serverCert(), m_pki->serverKey()));
    } else {
        m_server.reset(new httplib::Server());
    }
    if (!m_server->is_valid()) {
        m_server.reset();
        return false;
    }
    // The pattern matches every path, so requests for paths without a route are counted too before
    // they get their 404.
    m_server->Get(".*", [this](const httplib::Request& req, httplib::Response& res) { handle(&req, &res); });
    // The system picks a free port. Binding happens before the thread starts, so m_port is set by
    // the time start() returns and url() can be used.
    m_port = m_server->bind_to_any_port(kAddress);
    if (m_port <= 0) {
        m_server.reset();
        return false;
    }
    m_thread = std::thread([this] { m_server->listen_after_bind(); });
    // A stop before the listener runs would be lost: return once it accepts connections.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!m_server->is_running() && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
    return m_server->is_running();
}

// The order matters: stalled handlers are let go first, or the join could wait out their 60
// seconds, and the server is destroyed only after the thread using it has ended. A second call
// finds nothing left to do, so the destructor may follow an explicit stop.
void PicturePeer::stop() {
    releaseStalls();
    if (m_server) m_server->stop();
    if (m_thread.joinable()) m_thread.join();
    m_server.reset();
}

// path is appended as given and needs its leading slash.
std::string PicturePeer::url(const std::string& path) const {
    return std::string(m_pki ? "https://" : "http://") + kAddress + ":" + std::to_string(m_port) + path;
}

void PicturePeer::setRoute(const std::string& path, Route route) {
    std::lock_guard<std::mutex> lock(m_lock);
    m_routes[path] = std::move(route);
}

void PicturePeer::setPicture(const std::string& path, std::string body, const std::string& contentType,
                             std::vector<std::pair<std::string, std::string>> headers) {
    Route route;
    route.body = std::make_shared<const std::string>(std::move(body));
    route.contentType = contentType;
    route.headers = std::move(headers);
    setRoute(path, std::move(route));
}

void PicturePeer::setNotFound(const std::string& path) {
    Route route;
    route.kind = Route::NotFound;
    setRoute(path, std::move(route));
}

void PicturePeer::setRedirect(const std::string& path, const std::string& location) {
    Route route;
    route.kind = Route::Redirect;
    route.location = location;
    setRoute(path, std::move(route));
}

void PicturePeer::setOverlong(const std::string& path, std::string body, std::size_t declared,
                              const std::string& contentType) {
    Route route;
    route.kind = Route::Overlong;
    route.body = std::make_shared<const std::string>(std::move(body));
    route.declared = declared;
    route.contentType = contentType;
    setRoute(path, std::move(route));
}

// Arms stalling again after an earlier release. The flag is shared by all stalled paths, not kept
// per path.
void PicturePeer::setStall(const std::string& path) {
    Route route;
    route.kind = Route::Stall;
    setRoute(path, std::move(route));
    // Taken only now because setRoute locks the same non-recursive mutex itself.
    std::lock_guard<std::mutex> lock(m_lock);
    m_released = false;
}

// The flag stays set until the next setStall, so a request reaching a stall route in between does
// not wait.
void PicturePeer::releaseStalls() {
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_released = true;
    }
    m_changed.notify_all();
}

// Counts from the peer's construction, not from this call: with one request already seen, n = 2
// waits for one more. Returns false when the time runs out.
bool PicturePeer::waitRequests(const std::string& path, int n, int seconds) const {
    std::unique_lock<std::mutex> lock(m_lock);
    return m_changed.wait_for(lock, std::chrono::seconds(seconds), [&] {
        auto it = m_counts.find(path);
        return it != m_counts.end() && it->second >= n;
    });
}

int PicturePeer::requestCount(const std::string& path) const {
    std::lock_guard<std::mutex> lock(m_lock);
    auto it = m_counts.find(path);
    return it == m_counts.end() ? 0 : it->second;
}

int PicturePeer::totalRequests() const {
    std::lock_guard<std::mutex> lock(m_lock);
    return m_total;
}

// The pointers are the httplib request and response handed over by the lambda in start().
void PicturePeer::handle(const void* reqPtr, void* resPtr) {
    const auto& req = *static_cast<const httplib::Request*>(reqPtr);
    auto& res = *static_cast<httplib::Response*>(resPtr);
    Route route;
    bool known = false;
    {
        std::lock_guard<std::mutex> lock(m_lock);
        ++m_total;
        ++m_counts[req.path];
        auto it = m_routes.find(req.path);
        if (it != m_routes.end()) {
            // The copy lets the answer be built without the lock while a test replaces the route;
            // the body is shared, so its bytes are not copied.
            route = it->second;
            known = true;
        }
    }
    // Wakes waitRequests before any stall begins, so a test can wait until the request has arrived
    // and then change the route or release it.
    m_changed.notify_all();
    if (known && route.kind == Route::Stall) {
        // The wait gives up the mutex, so other requests and route changes go on meanwhile.
        std::unique_lock<std::mutex> lock(m_lock);
        // Bounded so that a test that forgets to release cannot hang the server.
        m_changed.wait_for(lock, std::chrono::seconds(60), [this] { return m_released; });
        // Released: a route set meanwhile is served, else the stall fails.
        auto it = m_routes.find(req.path);
        if (it == m_routes.end() || it->second.kind == Route::Stall) {
            res.status = 503;
            res.set_content("stalled", "text/plain");
            return;
        }
        // Also reached when the 60 seconds run out, provided the route has been replaced by then.
        route = it->second;
    }
    if (!known || route.kind == Route::NotFound) {
        res.status = 404;
        res.set_content("not found", "text/plain");
        return;
    }
    if (route.kind == Route::Redirect) {
        res.set_redirect(route.location);
        return;
    }
    for (const auto& header : route.headers) res.set_header(header.first.c_str(), header.second);
    std::shared_ptr<const std::string> body = route.body;
    if (route.kind == Route::Overlong) {
        // The length header is read by the client's header callback, the chunks carry more.
        res.set_header("Content-Length", std::to_string(route.declared));
        // The provider runs after handle has returned, so it captures the shared body to keep it
        // alive. For a 10-byte body, the call at offset 0 writes all 10 and the call at offset 10
        // ends the stream.
        res.set_chunked_content_provider(route.contentType.c_str(), [body](size_t offset, httplib::DataSink& sink) {
            if (offset < body->size()) {
                sink.write(body->data() + offset, body->size() - offset);
            } else {
                sink.done();
            }
            return true;
        });
        return;
    }
    res.set_content(*body, route.contentType.c_str());
}

}  // namespace picturepeer
