#pragma once
// A patch manager against a loopback HTTPS content server: a hook that points at the server,
// trusts the test CA and reports every end through signals the tests wait on.
#include <curl/curl.h>
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <fstream>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "screens/Patch/KaroPatchManager.h"
#include "screens/Patch/KaroPatchManagerState.h"
#include "contentpeer/ContentArchive.h"
#include "contentpeer/ContentPeer.h"
#include "contentpeer/TestCertificates.h"
#include "engine/Log.h"
#include "support/TempDir.h"

namespace patchtest {

// What the hook saw; owned by the test, so it outlives the hook the manager deletes.
struct HookLog {
    std::mutex lock;
    std::condition_variable changed;
    std::vector<int> initEnds, patchEnds, fileEnds;
    int patchStarts = 0;
    int writes = 0;
    int64_t maxCurrentTotal = 0;
    std::vector<std::vector<PatchDownloadFileInfo>> updates;

    int lastPatchEnd() {
        std::lock_guard<std::mutex> l(lock);
        return patchEnds.empty() ? -1 : patchEnds.back();
    }

    template <class Pred>
    bool waitFor(Pred pred, int seconds = 60) {
        std::unique_lock<std::mutex> l(lock);
        return changed.wait_for(l, std::chrono::seconds(seconds), pred);
    }
    void notify() { changed.notify_all(); }
};

class TestHook : public KaroPatchManagerState {
public:
    TestHook(std::shared_ptr<HookLog> log, std::string folder, std::string caPem)
        : m_log(std::move(log)), m_folder(std::move(folder)), m_caPem(std::move(caPem)) {}

    std::map<PM_CDN_JSON_TYPE, std::string> urls;
    int minVersion = 0;
    bool replaceIP = false;
    bool skip = false;

    int getMaxMapKind() override { return 18; }
    std::string getDownloadPath(PM_CDN_JSON_TYPE) override { return m_folder; }
    int onInitialize() override {
        for (auto& kv : urls) KaroPatchManager::getInstance()->setJsonURL(kv.first, kv.second);
        return 0;
    }
    void onInitializeEnd(PM_INIT_STATE s) override { push(m_log->initEnds, s); }
    void onPatchStart() override {
        std::lock_guard<std::mutex> l(m_log->lock);
        ++m_log->patchStarts;
    }
    void onPatchEnd(PM_PATCH_STATE s) override { push(m_log->patchEnds, s); }
    void onDownloadPatchFileEnd(PM_PATCH_STATE s) override { push(m_log->fileEnds, s); }
    void onUpdatePatchVersion(std::vector<PatchDownloadFileInfo>* files) override {
        std::lock_guard<std::mutex> l(m_log->lock);
        m_log->updates.push_back(*files);
    }
    void onWritePatchFile() override {
        {
            std::lock_guard<std::mutex> l(m_log->lock);
            ++m_log->writes;
            int64_t total = KaroPatchManager::getInstance()->getMainDownloadInfo().currentTotal.load();
            if (total > m_log->maxCurrentTotal) m_log->maxCurrentTotal = total;
        }
        m_log->notify();
    }
    bool usePatchReplaceIP() override { return replaceIP; }
    void setCURLOption(void* handle) override {
        // Trust the test CA; verification itself stays on.
        curl_blob blob;
        blob.data = const_cast<char*>(m_caPem.data());
        blob.len = m_caPem.size();
        blob.flags = CURL_BLOB_COPY;
        curl_easy_setopt(static_cast<CURL*>(handle), CURLOPT_CAINFO_BLOB, &blob);
    }
    bool isSkipCDNPatch() override { return skip; }
    int getMainCDNMinVersion() override { return minVersion; }

private:
    void push(std::vector<int>& v, int s) {
        {
            std::lock_guard<std::mutex> l(m_log->lock);
            v.push_back(s);
        }
        m_log->notify();
    }
    std::shared_ptr<HookLog> m_log;
    std::string m_folder;
    std::string m_caPem;
};

inline std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

inline bool exists(const std::string& path) {
    std::ifstream in(path);
    return static_cast<bool>(in);
}

// One archive of a manifest entry.
struct Archive {
    std::string name;
    std::string bytes;
    int64_t unzip = 0;
};

class PatchFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(pki.ok());
        ASSERT_TRUE(peer.start());
        KaroPatchManager::getInstance()->release();
        KaroPatchManager::clearErrorLogHistory();
    }
    void TearDown() override {
        peer.releaseStall();
        KaroPatchManager::getInstance()->release();
    }

    std::string manifestPath() const { return "/PatchV63/en_us/android/patch.json"; }
    std::string url(const std::string& path) const { return peer.baseURL() + path; }

    // A manifest listing entries of archives served under /PatchV63/en_us/android/files/.
    std::string manifest(const std::vector<std::pair<int, std::vector<Archive>>>& entries,
                         const std::string& extraMembers = std::string(), bool withSha = true) {
        std::string s = "{\"UpdateBaseURL\":\"##CURPATH##/files/\",\"UpdateFileList\":[";
        bool firstEntry = true;
        for (auto& e : entries) {
            s += firstEntry ? "" : ",";
            firstEntry = false;
            s += "{\"Version\":" + std::to_string(e.first) + ",\"File\":[";
            bool firstFile = true;
            for (auto& a : e.second) {
                s += firstFile ? "" : ",";
                firstFile = false;
                s += "{\"FileName\":\"" + a.name + "\",\"size\":" + std::to_string(a.bytes.size()) +
                     ",\"UnZipSize\":" + std::to_string(a.unzip);
                if (withSha) s += ",\"sha256\":\"" + contentpeer::sha256Hex(a.bytes) + "\"";
                s += "}";
                peer.setFile("/PatchV63/en_us/android/files/" + a.name, a.bytes);
            }
            s += "]}";
        }
        s += "]" + extraMembers + "}";
        return s;
    }

    Archive archive(const std::string& name, const std::vector<contentpeer::ZipEntry>& entries) {
        Archive a;
        a.name = name;
        a.bytes = contentpeer::makeZip(scratch.path(), entries);
        for (auto& e : entries) a.unzip += static_cast<int64_t>(e.data.size());
        return a;
    }

    // Serves the three content files and starts the manager; waits for the start-up's end.
    int startManager(const std::string& manifestText, TestHook** hookOut = nullptr, int minVersion = 0,
                     bool replaceIP = false) {
        peer.setFile("/PatchV63/ServerState.json", "{\"ServerState\":\"on\"}");
        peer.setFile("/PatchV63/KavanRondel.json", "{\"BigPatch_Condition\":\"10\"}");
        peer.setFile(manifestPath(), manifestText);
        auto* hook = new TestHook(log, folder.path(), pki.caPem());
        hook->urls[PATCH_MANAGER_JSON_SERVER_STATE] = url("/PatchV63/ServerState.json");
        hook->urls[PATCH_MANAGER_JSON_CONFIG] = url("/PatchV63/KavanRondel.json");
        hook->urls[PATCH_MANAGER_JSON_PATCH] = url(manifestPath());
        hook->minVersion = minVersion;
        hook->replaceIP = replaceIP;
        if (hookOut) *hookOut = hook;
        log->initEnds.clear();
        int rc = KaroPatchManager::getInstance()->initialize(hook);
        if (rc != 0) return -rc;
        // The hook hears the end before the state is stored, so the hook's record is read.
        EXPECT_TRUE(log->waitFor([&] { return !log->initEnds.empty(); }));
        int end;
        {
            std::lock_guard<std::mutex> l(log->lock);
            end = log->initEnds.back();
        }
        // The state is stored right after the hook heard it; the next call needs it stored.
        waitForStoredState();
        EXPECT_EQ(KaroPatchManager::getInstance()->getInitializeState(), end);
        return end;
    }

    int runPatch() {
        KaroPatchManager* pm = KaroPatchManager::getInstance();
        const size_t before = log->patchEnds.size();
        EXPECT_EQ(pm->startPatch(), 0);
        EXPECT_TRUE(log->waitFor([&] { return log->patchEnds.size() > before; }));
        int end;
        {
            std::lock_guard<std::mutex> l(log->lock);
            end = log->patchEnds.back();
        }
        waitForStoredState();
        EXPECT_EQ(pm->getPatchState(), end);
        return end;
    }

    // A worker tells the hook its end and then stores the state, both within one hold of the
    // manager's lock (workerInitializeEnd, workerPatchEnd). Once the hook has heard the end,
    // taking that lock once therefore waits until the state is stored: no polling, no timing.
    static void waitForStoredState() { (void)KaroPatchManager::getErrorLogHistory(); }

    testpki::TestCertificates pki;
    contentpeer::ContentPeer peer{pki};
    testsupport::TempDir folder;
    testsupport::TempDir scratch;
    std::shared_ptr<HookLog> log = std::make_shared<HookLog>();
    engine::ScopedLogCapture capture;
};

}  // namespace patchtest
