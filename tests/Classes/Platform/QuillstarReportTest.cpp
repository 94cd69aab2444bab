/*
 * Sends error reports through the shared sender to a loopback HTTPS server and reads back what
 * arrived. MakeReportBody() encodes the fields, addQue() queues the body, and a worker thread
 * posts it. Because the post happens on that thread, tests wait with waitFor() for arrival and
 * with waitIdle() before they read the counts of sent and failed reports.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "screens/Platform/CQuillstarCallBack.h"
#include "screens/Platform/cQuillstarSErrorLogSender.h"
#include "contentpeer/TestCertificates.h"
#include "ReportServer.h"

namespace {

using reporttest::field;
using reporttest::ReportServer;

class Reports : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(pki.ok());
        sender = cQuillstarSErrorLogSender::sharedClass();
        sender->setTrustedCertificates(pki.caPem());
    }
    std::string body(const std::string& message, const std::string& pid = "p-1") {
        return CQuillstarCallBack::MakeReportBody(0, 14000000, message, "fn", "c-1", pid);
    }

    testpki::TestCertificates pki;
    cQuillstarSErrorLogSender* sender = nullptr;
};

}  // namespace

TEST_F(Reports, ALongMessageArrivesCutTo512AndEncodedValuesStayInTheirField) {
    ReportServer server(pki);
    cQuillstarSErrorLogSender::setURL(server.url().c_str());
    // The limit covers the prefix as well: 19 bytes of prefix and 600 letters make 619, which are
    // cut to 512.
    sender->addQue(body(std::string(600, 'm')).c_str());
    sender->addQue(body("x&PID=forged&KIND=9").c_str());
    ASSERT_TRUE(server.waitFor(2));
    std::vector<std::string> got = server.bodies();
    const std::string cut = field(got[0], "ERRMSG");
    EXPECT_EQ(cut.size(), 512u);
    EXPECT_EQ(cut.substr(0, 21), "Func : fn\nErrMsg : mm");
    EXPECT_EQ(field(got[0], "OS"), "AOS");
    EXPECT_EQ(field(got[0], "VERSION"), "63");
    EXPECT_EQ(field(got[0], "ERRORCODE"), "14000000");
    EXPECT_EQ(field(got[0], "CID"), "c-1");
    EXPECT_EQ(field(got[1], "ERRMSG"), "Func : fn\nErrMsg : x&PID=forged&KIND=9");
    EXPECT_EQ(field(got[1], "PID"), "p-1");
    EXPECT_EQ(field(got[1], "KIND"), "0");
    // The server records a report before the sender has its reply, so the sent count is final only
    // once the sender is idle.
    ASSERT_TRUE(sender->waitIdle(20));
    EXPECT_EQ(sender->getSentCount(), 2);
}

TEST_F(Reports, TheCutNeverSplitsAUtf8Character) {
    // "Func : fn\nErrMsg : " is 19 bytes; two-byte letters from there put byte 512 mid-letter.
    std::string message;
    while (message.size() < 600) message += "\xC3\xA9";
    std::string encoded = body(message);
    const std::string errmsg = field(encoded, "ERRMSG");
    // After the prefix 493 of the 512 bytes remain. They hold 246 whole letters of two bytes, 492
    // in all, and half a letter more. That half is dropped: 19 + 492 = 511.
    EXPECT_EQ(errmsg.size(), 511u);
    EXPECT_EQ(errmsg.substr(errmsg.size() - 2), "\xC3\xA9");
}

TEST_F(Reports, OnlyHttpsAddressesGetReports) {
    for (const char* url : {"http://127.0.0.1:1/report", "ftp://x/report", ""}) {
        cQuillstarSErrorLogSender::setURL(url);
        sender->addQue("OS=AOS");
        // The address is refused before a worker is started, so no thread and no connection come
        // into being.
        EXPECT_EQ(sender->getWorkersStarted(), 0) << url;
    }
    sender->addQue(nullptr);
    EXPECT_EQ(sender->getWorkersStarted(), 0);
}

TEST_F(Reports, ACertificateOfAnotherAuthorityGetsNoPost) {
    testpki::TestCertificates other;
    ASSERT_TRUE(other.ok());
    // The sender trusts only the authority given in SetUp(), while this server's certificate comes
    // from another one. The handshake fails before any report text is sent.
    ReportServer server(other);
    cQuillstarSErrorLogSender::setURL(server.url().c_str());
    sender->addQue(body("m").c_str());
    ASSERT_TRUE(sender->waitIdle(20));
    EXPECT_EQ(sender->getFailedCount(), 1);
    EXPECT_EQ(sender->getSentCount(), 0);
    EXPECT_TRUE(server.bodies().empty());
}

TEST_F(Reports, AnHttpErrorIsAFailureAndIsNotRetried) {
    ReportServer server(pki, 500);
    cQuillstarSErrorLogSender::setURL(server.url().c_str());
    sender->addQue(body("m").c_str());
    ASSERT_TRUE(sender->waitIdle(20));
    EXPECT_EQ(sender->getFailedCount(), 1);
    // The report did reach the server, yet the status 500 counts as a failure. Exactly one body
    // shows that it was not sent again.
    EXPECT_EQ(server.bodies().size(), 1u);
}

TEST_F(Reports, ReportsQueuedWhileTheWorkerEndsAllArriveInOrder) {
    ReportServer server(pki);
    cQuillstarSErrorLogSender::setURL(server.url().c_str());
    // Each round queues the next reports the moment the previous one arrived, which is when
    // the worker is about to find its queue empty and end.
    const int rounds = 6;
    int queued = 0;
    for (int r = 0; r < rounds; ++r) {
        // Six rounds of three give 18 reports, numbered r0 to r17, so a lost, repeated or swapped
        // one shows in the loop below.
        for (int i = 0; i < 3; ++i) sender->addQue(body("r" + std::to_string(queued++)).c_str());
        ASSERT_TRUE(server.waitFor(static_cast<size_t>(queued)));
    }
    ASSERT_TRUE(sender->waitIdle(20));
    std::vector<std::string> got = server.bodies();
    ASSERT_EQ(got.size(), static_cast<size_t>(queued));
    for (int i = 0; i < queued; ++i)
        EXPECT_EQ(field(got[i], "ERRMSG"), "Func : fn\nErrMsg : r" + std::to_string(i)) << i;
    EXPECT_EQ(sender->getSentCount(), queued);
    // One worker may live through several rounds or a new one may start for each, depending on
    // timing, so only the lower bound is fixed.
    EXPECT_GE(sender->getWorkersStarted(), 1);
}
