#pragma once
// The sender of the publisher's authentication error reports: a queue of form bodies posted
// one by one by a worker thread that exists only while reports wait. Reports go only to an
// "https://" address, with the peer and host checked; a failed post is not retried.
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>

#include "zqrender/ZqThread.h"

class cQuillstarSErrorLogSender {
public:
    static cQuillstarSErrorLogSender* sharedClass();
    // Waits for a running worker, then drops the sender (tests and the process end).
    static void purgeSharedClass();

    // The report address from the client configuration ("AuthErrorSendLogURL"); null ignored.
    static void setURL(const char* url);
    static std::string getURL();
    // Certificates (PEM) to trust in place of the system's (a private deployment, tests); empty:
    // the system's.
    void setTrustedCertificates(const std::string& pem);

    // Queues the body and starts a worker when none runs. Ignored for a null body, an empty
    // address or one that is not "https://".
    void addQue(const char* body);
    bool popLog(std::string& url, std::string& body);
    // One POST with a 10 s time-out; HTTP error statuses count as failures. True when sent.
    bool sendLog(std::string& url, std::string& body);
    // Under the lock: with the queue empty, marks the worker as gone and answers true.
    bool TerminateThread();
    static void* ErrorSendLogThreadWork(void* sender);

    // Waits until no worker runs and nothing is queued; false when seconds pass first.
    bool waitIdle(int seconds);
    int getSentCount() const;
    int getFailedCount() const;
    int getWorkersStarted() const;

private:
    cQuillstarSErrorLogSender() = default;
    ~cQuillstarSErrorLogSender();

    ZqThread* m_thread = nullptr;
    bool m_running = false;
    ZqCriticalSection m_lock;
    std::deque<std::string> m_queue;
    std::string m_url;
    std::string m_trustedPem;
    int m_sent = 0;
    int m_failed = 0;
    int m_workersStarted = 0;
    // Signals the end of a worker (waitIdle).
    std::mutex m_idleLock;
    std::condition_variable m_idle;
};
