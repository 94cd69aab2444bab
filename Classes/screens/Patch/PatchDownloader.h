#pragma once
// One HTTPS transfer of the patch manager over a libcurl easy handle: a file (resumed from
// what is already on disk) or a text. Performed only on the worker that owns it.
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <string>

#include "PatchTypes.h"

typedef void CURL;
struct curl_slist;
struct evp_md_ctx_st;

class PatchDownloader {
public:
    // Bodies of text transfers larger than this are refused (manifests are small).
    static constexpr size_t kMaxTextBytes = 16u << 20;

    PatchDownloader(PatchDownloadInfo* info, const ThreadKeyInfo* key);
    ~PatchDownloader();
    PatchDownloader(const PatchDownloader&) = delete;
    PatchDownloader& operator=(const PatchDownloader&) = delete;

    CURL* getHandle() const { return m_curl; }
    // Opens the target: an existing file for update at its end (the transfer resumes there),
    // else a new one.
    bool openFile(const std::string& path);
    void closeFile();
    bool isFileOpen() const { return m_file != nullptr; }
    // libcurl result code, 0 when done.
    int downloadFile(const std::string& url);
    int downloadBuffer(const std::string& url);
    const std::string& getResponse() const { return m_response; }
    std::string& response() { return m_response; }
    // The fallback address: makes libcurl resolve the URL's host to it ("host:port:address"),
    // so the certificate is still checked against the host name.
    bool setResolveEntry(const std::string& entry);
    // The bytes the current file may reach (-1: no bound); more is refused as a failed attempt.
    void setExpectedSize(int64_t size) { m_expectedSize = size; }
    // Applied by the transfer's own thread at its next progress call.
    void requestPause(bool pause) { m_pauseRequested = pause; }
    const char* errorText() const { return m_errorBuffer; }
    const ThreadKeyInfo* getThreadKey() const { return m_hasKey ? &m_key : nullptr; }
    // Status code of the last response, 0 before any.
    long lastStatus() const { return m_status; }
    // The SHA-256 (lower-case hex) of the whole file as written, taken while the bytes arrived
    // (and of the part already on disk when the transfer resumed). False when it is not known:
    // nothing downloaded since openFile, or the written bytes and the file disagree.
    bool fileDigest(std::string& hex) const;

private:
    static size_t headerCallback(char* data, size_t size, size_t count, void* self);
    static size_t writeFileCallback(char* data, size_t size, size_t count, void* self);
    static size_t writeTextCallback(char* data, size_t size, size_t count, void* self);
    static int progressCallback(void* self, int64_t, int64_t, int64_t, int64_t);
    bool keyValid() const;
    void applyCommonOptions();
    int performFile();

    void digestRestart();
    void digestAdd(const void* data, size_t n);

    CURL* m_curl = nullptr;
    evp_md_ctx_st* m_digest = nullptr;
    bool m_digestValid = false;  // every byte of the file went through m_digest
    bool m_digestDone = false;   // the last transfer ended with the file and the digest agreeing
    int64_t m_digestBytes = 0;
    unsigned char m_digestValue[32] = {};
    curl_slist* m_resolve = nullptr;
    FILE* m_file = nullptr;
    std::string m_response;
    ThreadKeyInfo m_key;
    bool m_hasKey = false;
    PatchDownloadInfo* m_info = nullptr;
    char m_errorBuffer[1024];

    int64_t m_resumeFrom = 0;
    int64_t m_expectedSize = -1;
    long m_status = 0;
    bool m_restartFromZero = false;  // a range request was answered with the whole file
    bool m_badRange = false;         // a partial answer that does not start at our size
    bool m_tooLong = false;          // more bytes than the manifest allows
    bool m_textTooLong = false;
    std::atomic<bool> m_pauseRequested{false};
    bool m_paused = false;
};
