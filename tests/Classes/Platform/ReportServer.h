#pragma once
// A loopback HTTPS address for the authentication error reports: the server keeps every body
// POSTed to "/report", and the inbox points the report sender at it for its own life.
#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "contentpeer/TestCertificates.h"
#include "screens/Platform/cQuillstarSErrorLogSender.h"

namespace reporttest {

// A loopback HTTPS server that keeps every POSTed body of "/report" in order.
class ReportServer {
public:
    explicit ReportServer(const testpki::TestCertificates& pki, int status = 200)
        : m_server(pki.serverCert(), pki.serverKey()) {
        m_server.Post("/report", [this, status](const httplib::Request& req, httplib::Response& res) {
            {
                std::lock_guard<std::mutex> guard(m_lock);
                m_bodies.push_back(req.body);
            }
            m_arrived.notify_all();
            res.status = status;
            res.set_content("ok", "text/plain");
        });
        m_port = m_server.bind_to_any_port("127.0.0.1");
        m_thread = std::thread([this] { m_server.listen_after_bind(); });
    }
    ~ReportServer() {
        m_server.stop();
        if (m_thread.joinable()) m_thread.join();
    }
    std::string url() const { return "https://127.0.0.1:" + std::to_string(m_port) + "/report"; }
    bool waitFor(size_t n) {
        std::unique_lock<std::mutex> guard(m_lock);
        return m_arrived.wait_for(guard, std::chrono::seconds(20), [&] { return m_bodies.size() >= n; });
    }
    std::vector<std::string> bodies() {
        std::lock_guard<std::mutex> guard(m_lock);
        return m_bodies;
    }

private:
    httplib::SSLServer m_server;
    int m_port = 0;
    std::thread m_thread;
    std::mutex m_lock;
    std::condition_variable m_arrived;
    std::vector<std::string> m_bodies;
};

// The form's fields, each value decoded; a field given twice keeps both.
inline std::multimap<std::string, std::string> fields(const std::string& body) {
    std::multimap<std::string, std::string> out;
    httplib::Params params;
    httplib::detail::parse_query_text(body, params);
    for (const auto& p : params) out.emplace(p.first, p.second);
    return out;
}

inline std::string field(const std::string& body, const std::string& name) {
    auto f = fields(body);
    EXPECT_EQ(f.count(name), 1u) << name;
    auto it = f.find(name);
    return it == f.end() ? std::string() : it->second;
}

// The report sender posts to a fresh loopback server while the inbox lives; then the sender
// has no address again.
class ReportInbox {
public:
    ReportInbox() : m_server(m_pki) {
        cQuillstarSErrorLogSender::sharedClass()->setTrustedCertificates(m_pki.caPem());
        cQuillstarSErrorLogSender::setURL(m_server.url().c_str());
    }
    ~ReportInbox() {
        cQuillstarSErrorLogSender::sharedClass()->waitIdle(20);
        cQuillstarSErrorLogSender::setURL("");
        cQuillstarSErrorLogSender::sharedClass()->setTrustedCertificates("");
    }
    ReportInbox(const ReportInbox&) = delete;
    ReportInbox& operator=(const ReportInbox&) = delete;
    // Every report that arrived, once the sender has nothing left to post.
    std::vector<std::string> bodies() {
        EXPECT_TRUE(cQuillstarSErrorLogSender::sharedClass()->waitIdle(20));
        return m_server.bodies();
    }

private:
    testpki::TestCertificates m_pki;
    ReportServer m_server;
};

}  // namespace reporttest
