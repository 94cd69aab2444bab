#include "contentpeer/ContentPeer.h"

#include <httplib.h>

#include <chrono>

namespace contentpeer {

ContentPeer::ContentPeer(const testpki::TestCertificates& pki, std::string address, int port)
    : m_pki(pki), m_address(std::move(address)), m_port(port) {}

ContentPeer::~ContentPeer() { stop(); }

bool ContentPeer::start() {
    if (!m_pki.ok() || m_server) return false;
    m_server.reset(new httplib::SSLServer(m_pki.serverCert(), m_pki.serverKey()));
    if (!m_server->is_valid()) {
        m_server.reset();
        return false;
    }
    m_server->set_keep_alive_max_count(100);
    m_server->Get(".*", [this](const httplib::Request& req, httplib::Response& res) { handle(&req, &res); });
    if (m_port == 0) {
        m_port = m_server->bind_to_any_port(m_address);
        if (m_port <= 0) {
            m_server.reset();
            return false;
        }
    } else if (!m_server->bind_to_port(m_address, m_port)) {
        m_server.reset();
        return false;
    }
    m_thread = std::thread([this] { m_server->listen_after_bind(); });
    // A stop before the listener runs would be lost: return once it accepts connections.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!m_server->is_running() && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
    return m_server->is_running();
}

void ContentPeer::stop() {
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_stopping = true;
    }
    m_stallChanged.notify_all();
    if (m_server) m_server->stop();
    if (m_thread.joinable()) m_thread.join();
    m_server.reset();
}

std::string ContentPeer::baseURL(const std::string& host) const {
    return "https://" + (host.empty() ? m_address : host) + ":" + std::to_string(m_port);
}

void ContentPeer::setFile(const std::string& path, std::string bytes) {
    std::lock_guard<std::mutex> lock(m_lock);
    m_files[path] = std::make_shared<const std::string>(std::move(bytes));
}

void ContentPeer::removeFile(const std::string& path) {
    std::lock_guard<std::mutex> lock(m_lock);
    m_files.erase(path);
}

void ContentPeer::setFault(const std::string& path, Fault fault) {
    std::lock_guard<std::mutex> lock(m_lock);
    m_faults[path] = fault;
}

void ContentPeer::clearFaults() {
    std::lock_guard<std::mutex> lock(m_lock);
    m_faults.clear();
}

int ContentPeer::requestCount(const std::string& path) const {
    std::lock_guard<std::mutex> lock(m_lock);
    auto it = m_counts.find(path);
    return it == m_counts.end() ? 0 : it->second;
}

int ContentPeer::totalRequests() const {
    std::lock_guard<std::mutex> lock(m_lock);
    return m_total;
}

std::vector<std::string> ContentPeer::ranges(const std::string& path) const {
    std::lock_guard<std::mutex> lock(m_lock);
    auto it = m_ranges.find(path);
    return it == m_ranges.end() ? std::vector<std::string>() : it->second;
}

std::string ContentPeer::lastQuery(const std::string& path) const {
    std::lock_guard<std::mutex> lock(m_lock);
    auto it = m_queries.find(path);
    return it == m_queries.end() ? std::string() : it->second;
}

bool ContentPeer::waitStalled(int seconds) {
    std::unique_lock<std::mutex> lock(m_lock);
    return m_stallChanged.wait_for(lock, std::chrono::seconds(seconds), [this] { return m_stalled || m_stopping; }) &&
           m_stalled;
}

void ContentPeer::releaseStall() {
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_stallReleased = true;
    }
    m_stallChanged.notify_all();
}

void ContentPeer::handle(const void* reqPtr, void* resPtr) {
    const auto& req = *static_cast<const httplib::Request*>(reqPtr);
    auto& res = *static_cast<httplib::Response*>(resPtr);
    const std::string path = req.path;
    std::shared_ptr<const std::string> file;
    Fault fault;
    {
        std::lock_guard<std::mutex> lock(m_lock);
        ++m_total;
        ++m_counts[path];
        m_ranges[path].push_back(req.has_header("Range") ? req.get_header_value("Range") : std::string());
        const size_t q = req.target.find('?');
        m_queries[path] = q == std::string::npos ? std::string() : req.target.substr(q + 1);
        auto f = m_files.find(path);
        if (f != m_files.end()) file = f->second;
        auto it = m_faults.find(path);
        if (it != m_faults.end() && it->second.kind != Fault::None && it->second.times != 0) {
            fault = it->second;
            if (it->second.times > 0) --it->second.times;
        }
    }
    if (!file || fault.kind == Fault::NotFound404) {
        res.status = 404;
        res.set_content("not found", "text/plain");
        return;
    }
    if (fault.kind == Fault::ServerError) {
        res.status = 503;
        res.set_content("unavailable", "text/plain");
        return;
    }
    std::shared_ptr<const std::string> body = file;
    if (fault.kind == Fault::CorruptBytes && fault.n < file->size()) {
        auto changed = std::make_shared<std::string>(*file);
        (*changed)[fault.n] = static_cast<char>((*changed)[fault.n] ^ 0x5A);
        body = changed;
    }
    if (fault.kind == Fault::RangeAs200) {
        // The library would answer the Range itself; this server pretends not to know it.
        const_cast<httplib::Request&>(req).ranges.clear();
        res.status = 200;
    }
    size_t length = body->size();
    if (fault.kind == Fault::ShortLength) length = fault.n < length ? length - fault.n : 0;
    const Fault::Kind kind = fault.kind;
    const size_t limit = fault.n;
    res.set_content_provider(
        length, "application/octet-stream",
        [this, body, kind, limit](size_t offset, size_t len, httplib::DataSink& sink) {
            size_t sent = 0;
            while (sent < len) {
                size_t chunk = std::min<size_t>(len - sent, 16384);
                size_t pos = offset + sent;
                if (kind == Fault::CutAfter && pos + chunk > limit) {
                    if (pos < limit) sink.write(body->data() + pos, limit - pos);
                    return false;  // closes the connection short of the announced length
                }
                if (kind == Fault::Stall && pos < limit && pos + chunk >= limit) {
                    chunk = limit - pos;
                    if (chunk > 0 && !sink.write(body->data() + pos, chunk)) return false;
                    sent += chunk;
                    std::unique_lock<std::mutex> lock(m_lock);
                    m_stalled = true;
                    m_stallChanged.notify_all();
                    // Bounded so a test that forgets to release cannot hang the server.
                    m_stallChanged.wait_for(lock, std::chrono::seconds(30),
                                            [this] { return m_stallReleased || m_stopping; });
                    if (m_stopping) return false;
                    continue;
                }
                if (!sink.write(body->data() + pos, chunk)) return false;
                sent += chunk;
            }
            return true;
        });
}

}  // namespace contentpeer
