// The patch run's download of a 64 MiB archive (transfer, size and digest check, unpacking,
// version record) against its two floors: a bare libcurl transfer of the same archive to a file
// from the loopback HTTPS content server, and a bare libzip extraction of the same archive into
// the folder the patch run unpacks into. Prints the ratios against the transfer and the sum.
#include <benchmark/benchmark.h>
#include <curl/curl.h>
#include <fcntl.h>
#include <unistd.h>
#include <zip.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <vector>

#include "support/RatioReporter.h"
#include "screens/Patch/KaroPatchManager.h"
#include "screens/Patch/PatchUtil.h"
#include "contentpeer/ContentArchive.h"
#include "contentpeer/ContentPeer.h"
#include "contentpeer/TestCertificates.h"
#include "engine/Log.h"

namespace {

// Serves a generated archive from a local content server and times three jobs on it: the patch
// manager's whole run, a plain libcurl download and a plain libzip extraction. One lazily built
// environment holds the server, the archive and the scratch folder for all three. The patch run
// reports back through a hook whose callbacks wake the waiting benchmark. After the benchmarks
// finish, main looks up their times by name and divides the patch run by the download alone, and
// by the download plus the extraction.
constexpr size_t kArchiveBytes = 64u << 20;

// ok turns true only at the end of the constructor, so each benchmark checks it before using the
// server or the archive. The peer is built from pki, which therefore has to be declared before it.
struct Env {
    testpki::TestCertificates pki;
    contentpeer::ContentPeer peer{pki};
    std::string root, archive, sha;
    bool ok = false;

    Env() {
        char pattern[] = "/tmp/patchbench-XXXXXX";
        char* made = mkdtemp(pattern);
        if (!made || !peer.start()) return;
        root = std::string(made) + "/";
        std::string payload(kArchiveBytes, '\0');
        uint64_t x = 88172645463325252ull;
        for (size_t i = 0; i < payload.size(); i += 8) {
            // A xorshift generator with a fixed seed gives the same noise in each run. Deflate can
            // hardly shrink it, so the archive stays close to the payload's 64 MiB. Each step
            // yields eight bytes, lowest byte first.
            x ^= x << 13, x ^= x >> 7, x ^= x << 17;
            for (int b = 0; b < 8 && i + b < payload.size(); ++b) payload[i + b] = static_cast<char>(x >> (8 * b));
        }
        archive = contentpeer::makeZip(root, {{"big.bin", payload}});
        sha = contentpeer::sha256Hex(archive);
        peer.setFile("/files/big.zip", archive);
        peer.setFile("/s.json", "{}");
        peer.setFile("/c.json", "{}");
        // The manifest carries the size and digest of the very archive served above, so it has to
        // be composed after makeZip; a changed payload updates both by itself.
        peer.setFile("/patch.json", "{\"UpdateBaseURL\":\"##CURPATH##/files/\",\"UpdateFileList\":[{\"Version\":1,\"File\":"
                                    "[{\"FileName\":\"big.zip\",\"size\":" + std::to_string(archive.size()) +
                                    ",\"UnZipSize\":" + std::to_string(payload.size()) + ",\"sha256\":\"" + sha +
                                    "\"}]}]}");
        ok = !archive.empty();
    }
    ~Env() {
        // The root stays empty when the constructor returns early, and the check keeps an empty
        // path away from the recursive removal.
        if (!root.empty()) PatchUtil::removeDirectory(root.c_str());
    }
    void trust(CURL* h) const {
        // CURL_BLOB_COPY makes libcurl keep its own copy of the certificate, so the handle doesn't
        // depend on this memory after the call returns.
        curl_blob blob{const_cast<char*>(pki.caPem().data()), pki.caPem().size(), CURL_BLOB_COPY};
        curl_easy_setopt(h, CURLOPT_CAINFO_BLOB, &blob);
    }
};

Env& env() {
    static Env e;
    return e;
}

class BenchHook : public KaroPatchManagerState {
public:
    explicit BenchHook(std::string folder) : m_folder(std::move(folder)) {}
    std::mutex lock;
    std::condition_variable cv;
    // Minus one means not reported yet. wait() ends on any value from zero up, so a new hook is
    // needed for each run.
    int initEnd = -1, patchEnd = -1;

    int getMaxMapKind() override { return 18; }
    std::string getDownloadPath(PM_CDN_JSON_TYPE) override { return m_folder; }
    int onInitialize() override {
        KaroPatchManager* pm = KaroPatchManager::getInstance();
        pm->setJsonURL(PATCH_MANAGER_JSON_SERVER_STATE, env().peer.baseURL() + "/s.json");
        pm->setJsonURL(PATCH_MANAGER_JSON_CONFIG, env().peer.baseURL() + "/c.json");
        pm->setJsonURL(PATCH_MANAGER_JSON_PATCH, env().peer.baseURL() + "/patch.json");
        return 0;
    }
    void onInitializeEnd(PM_INIT_STATE s) override { set(initEnd, s); }
    void onPatchEnd(PM_PATCH_STATE s) override { set(patchEnd, s); }
    // The patch manager's handles get the same certificate authority as the bare transfer, so both
    // sides accept the test server's certificate in the same way.
    void setCURLOption(void* h) override { env().trust(static_cast<CURL*>(h)); }
    bool wait(int& field) {
        std::unique_lock<std::mutex> l(lock);
        // The predicate is checked before sleeping, so a callback that fires before the wait
        // begins isn't missed. After two minutes without a report the field is still -1 and the
        // result is false.
        return cv.wait_for(l, std::chrono::minutes(2), [&] { return field >= 0; });
    }

private:
    void set(int& field, int s) {
        {
            std::lock_guard<std::mutex> l(lock);
            field = s;
        }
        cv.notify_all();
    }
    std::string m_folder;
};

void BM_PatchRun64MiB(benchmark::State& state) {
    if (!env().ok) {
        state.SkipWithError("content server not ready");
        return;
    }
    KaroPatchManager* pm = KaroPatchManager::getInstance();
    for (auto _ : state) {
        state.PauseTiming();
        const std::string folder = env().root + "run/";
        // Removing the folder makes each iteration start without the files unpacked by the one
        // before. This and the manager's initialization run with the clock paused.
        PatchUtil::removeDirectory(folder.c_str());
        auto* hook = new BenchHook(folder);
        pm->initialize(hook);
        hook->wait(hook->initEnd);
        state.ResumeTiming();
        pm->startPatch();
        hook->wait(hook->patchEnd);
        // A timeout leaves patchEnd at -1, which also differs from the complete state and so marks
        // the run as failed.
        if (hook->patchEnd != PM_PATCH_STATE_COMPLETE) state.SkipWithError("patch run failed");
        state.PauseTiming();
        pm->release();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(env().archive.size()));
}

size_t writeToFile(char* data, size_t size, size_t count, void* file) {
    // libcurl expects the number of bytes taken, while fwrite returns whole items, hence the
    // multiplication. A smaller result than it passed in makes libcurl abort the transfer.
    return std::fwrite(data, size, count, static_cast<FILE*>(file)) * size;
}

void BM_BareCurl64MiB(benchmark::State& state) {
    if (!env().ok) {
        state.SkipWithError("content server not ready");
        return;
    }
    const std::string path = env().root + "bare.zip";
    const std::string url = env().peer.baseURL() + "/files/big.zip";
    for (auto _ : state) {
        FILE* f = std::fopen(path.c_str(), "wb");
        // A new handle per iteration means that connecting and the TLS handshake are part of the
        // measured time.
        CURL* h = curl_easy_init();
        curl_easy_setopt(h, CURLOPT_URL, url.c_str());
        env().trust(h);
        curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, &writeToFile);
        curl_easy_setopt(h, CURLOPT_WRITEDATA, f);
        if (curl_easy_perform(h) != CURLE_OK) state.SkipWithError("bare transfer failed");
        curl_easy_cleanup(h);
        std::fclose(f);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(env().archive.size()));
}

// Every entry of the archive read with zip_fread into one large buffer and written to its
// file, as a program that only unpacks would.
bool bareExtract(const std::string& archive, const std::string& folder) {
    int err = 0;
    zip_t* za = zip_open(archive.c_str(), ZIP_RDONLY, &err);
    if (!za) return false;
    // The 1 MiB buffer is static, so it is allocated on the first call only and later iterations
    // reuse it.
    static std::vector<char> block(1u << 20);
    bool ok = true;
    const zip_int64_t count = zip_get_num_entries(za, 0);
    for (zip_int64_t i = 0; ok && i < count; ++i) {
        // Names are appended to the folder as they are and no subfolders are made, so this suits a
        // flat archive such as the one with big.bin.
        const std::string target = folder + zip_get_name(za, static_cast<zip_uint64_t>(i), 0);
        zip_file_t* f = zip_fopen_index(za, static_cast<zip_uint64_t>(i), 0);
        int fd = f ? open(target.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666) : -1;
        ok = fd >= 0;
        zip_int64_t n;
        while (ok && (n = zip_fread(f, block.data(), block.size())) > 0)
            ok = write(fd, block.data(), static_cast<size_t>(n)) == n;
        if (fd >= 0) close(fd);
        if (f) zip_fclose(f);
    }
    // The archive was only read, so it is closed by discarding, which writes nothing back.
    zip_discard(za);
    return ok;
}

void BM_BareExtract64MiB(benchmark::State& state) {
    if (!env().ok) {
        state.SkipWithError("content server not ready");
        return;
    }
    const std::string source = env().root + "source.zip";
    if (FILE* f = std::fopen(source.c_str(), "wb")) {
        std::fwrite(env().archive.data(), 1, env().archive.size(), f);
        std::fclose(f);
    }
    const std::string folder = env().root + "run/";
    for (auto _ : state) {
        state.PauseTiming();
        PatchUtil::removeDirectory(folder.c_str());
        // The folder has to exist before extraction, because open() creates files but not their
        // parent folder.
        PatchUtil::makeDirectory(folder.c_str());
        state.ResumeTiming();
        if (!bareExtract(source, folder)) state.SkipWithError("bare extraction failed");
    }
    std::remove(source.c_str());
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(env().archive.size()));
}

// The patch run's caller mostly sleeps in wait(), so its CPU time would miss the work; wall time
// counts it. Iterations(3) and UseRealTime also add the suffix /iterations:3/real_time to the
// names, which main must match exactly.
BENCHMARK(BM_PatchRun64MiB)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_BareCurl64MiB)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_BareExtract64MiB)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    engine::setLogSink([](engine::LogLevel, const std::string&) {});
    curl_global_init(CURL_GLOBAL_DEFAULT);
    benchmark::Initialize(&argc, argv);
    benchsupport::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const std::string run = "BM_PatchRun64MiB/iterations:3/real_time";
    const std::string curl = "BM_BareCurl64MiB/iterations:3/real_time";
    const std::string unzip = "BM_BareExtract64MiB/iterations:3/real_time";
    reporter.printRatio("patch run of a 64 MiB archive vs bare libcurl", run, curl);
    const double a = reporter.time(run), b = reporter.time(curl), c = reporter.time(unzip);
    // The line is left out if a time is negative or a divisor is zero. With 900 ms for the run,
    // 400 for the transfer and 200 for the extraction, it prints 900 / 600 = 1.50.
    if (a >= 0 && b > 0 && c > 0)
        std::printf("ratio %-50s %6.2f  (%s / (%s + %s))\n", "patch run vs bare libcurl + bare libzip extraction",
                    a / (b + c), run.c_str(), curl.c_str(), unzip.c_str());
    benchmark::Shutdown();
    curl_global_cleanup();
    return 0;
}
