/*
 * Runs one transfer at a time on a libcurl easy handle, into a file or a string, and takes the
 * file's SHA-256 as the bytes pass. For a file, openFile comes first: it digests what is on disk
 * and sets currentReceived, which performFile uses as the resume offset. downloadFile then runs
 * the request, and once more from zero if the server sends the whole file instead of the rest. The
 * callbacks run inside curl_easy_perform; they stop a transfer through their return value and
 * leave some of the reasons in flags that performFile turns into result codes.
 */
#include "PatchDownloader.h"

#include <curl/curl.h>
#include <openssl/evp.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "KaroPatchManager.h"

namespace {

constexpr const char* k404Line = "HTTP/1.1 404 Not Found";

// Reads a header's value when the line names it (case-insensitive); false otherwise.
bool headerValue(const char* line, size_t n, const char* name, std::string& out) {
    // The line is not null-terminated, so n must exceed the name's length before line[len] is
    // read. "Content-Length: 600\r\n" yields "600".
    size_t len = std::strlen(name);
    if (n <= len || strncasecmp(line, name, len) != 0 || line[len] != ':') return false;
    size_t i = len + 1;
    while (i < n && (line[i] == ' ' || line[i] == '\t')) ++i;
    size_t end = n;
    while (end > i && (line[end - 1] == '\r' || line[end - 1] == '\n' || line[end - 1] == ' ')) --end;
    out.assign(line + i, end - i);
    return true;
}

// A decimal byte count that fits 63 bits; false for anything else.
bool parseCount(const std::string& s, int64_t& out) {
    // Eighteen digits stay below the 63-bit limit, so the sum below cannot overflow. out is
    // written only once the whole text has passed, so a caller's default survives a failure.
    if (s.empty() || s.size() > 18) return false;
    int64_t v = 0;
    for (char c : s) {
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
        v = v * 10 + (c - '0');
    }
    out = v;
    return true;
}

}  // namespace

// A null key means the transfer is tied to no job and is never cancelled by keyValid. info is kept
// as a pointer and not freed here, so it must outlive the transfers.
PatchDownloader::PatchDownloader(PatchDownloadInfo* info, const ThreadKeyInfo* key) : m_info(info) {
    m_errorBuffer[0] = '\0';
    if (key) {
        m_key = *key;
        m_hasKey = true;
    }
    m_curl = curl_easy_init();
    if (m_curl) applyCommonOptions();
}

PatchDownloader::~PatchDownloader() {
    if (m_digest) EVP_MD_CTX_free(m_digest);
    // The handle goes before the resolve list, because it refers to that list until it is cleaned
    // up.
    if (m_curl) curl_easy_cleanup(m_curl);
    if (m_resolve) curl_slist_free_all(m_resolve);
    if (m_file) std::fclose(m_file);
}

void PatchDownloader::applyCommonOptions() {
    curl_easy_setopt(m_curl, CURLOPT_CONNECTTIMEOUT, 30L);
    // Less than 1 byte per second for 30 seconds ends the transfer, so a dead connection cannot
    // hold the worker for ever.
    curl_easy_setopt(m_curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(m_curl, CURLOPT_LOW_SPEED_TIME, 30L);
    // Progress calls are off by default in libcurl; without them neither a stale key nor a pause
    // request would be noticed while no data arrives.
    curl_easy_setopt(m_curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(m_curl, CURLOPT_XFERINFOFUNCTION, &PatchDownloader::progressCallback);
    curl_easy_setopt(m_curl, CURLOPT_XFERINFODATA, this);
    // Keeps libcurl from using signals for timeouts, which do not work well with several threads.
    curl_easy_setopt(m_curl, CURLOPT_NOSIGNAL, 1L);
    // A status of 400 or more becomes an error, so an error page is not stored as content.
    curl_easy_setopt(m_curl, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(m_curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(m_curl, CURLOPT_MAXREDIRS, 3L);
    curl_easy_setopt(m_curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(m_curl, CURLOPT_SSL_VERIFYHOST, 2L);
    // Content is fetched over TLS only; a redirect cannot step down to plain HTTP.
    curl_easy_setopt(m_curl, CURLOPT_PROTOCOLS_STR, "https");
    curl_easy_setopt(m_curl, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(m_curl, CURLOPT_ERRORBUFFER, m_errorBuffer);
}

// Asks the manager whether this key still belongs to the current job. The callbacks check it, so
// an outdated transfer stops at its next callback.
bool PatchDownloader::keyValid() const {
    return !m_hasKey || KaroPatchManager::getInstance()->isSameJobThreadKey(&m_key);
}

// The digest of a file goes along with its writes, so the check after the transfer needs no
// second read of the archive.
void PatchDownloader::digestRestart() {
    // The context is reused between files. If it cannot be made or started, the transfer still
    // works and only fileDigest stays false.
    m_digestDone = false;
    m_digestBytes = 0;
    if (!m_digest) m_digest = EVP_MD_CTX_new();
    m_digestValid = m_digest && EVP_DigestInit_ex(m_digest, EVP_sha256(), nullptr) == 1;
}

void PatchDownloader::digestAdd(const void* data, size_t n) {
    if (!m_digestValid) return;
    m_digestValid = EVP_DigestUpdate(m_digest, data, n) == 1;
    m_digestBytes += static_cast<int64_t>(n);
}

// Writes the high half of each byte first: 0x3f becomes "3f".
bool PatchDownloader::fileDigest(std::string& hex) const {
    if (!m_digestDone) return false;
    static const char* digits = "0123456789abcdef";
    hex.clear();
    for (unsigned char b : m_digestValue) {
        hex += digits[b >> 4];
        hex += digits[b & 15];
    }
    return true;
}

bool PatchDownloader::openFile(const std::string& path) {
    closeFile();
    // Comes before either way of opening, so a new file starts with a valid digest of zero bytes.
    digestRestart();
    m_file = std::fopen(path.c_str(), "rb+");
    if (m_file) {
        // A resumed file: its part on disk enters the digest first.
        unsigned char buf[65536];
        size_t n;
        while ((n = std::fread(buf, 1, sizeof buf, m_file)) > 0) digestAdd(buf, n);
        if (std::ferror(m_file)) m_digestValid = false;
        // Moves to the end for appending; C also requires a positioning call when a stream goes
        // from reading to writing.
        if (std::fseek(m_file, 0, SEEK_END) != 0) {
            closeFile();
            return false;
        }
        long size = std::ftell(m_file);
        // The digest is good only if as many bytes were read as the file holds.
        if (size != m_digestBytes) m_digestValid = false;
        if (m_info) m_info->currentReceived = size > 0 ? size : 0;
        return true;
    }
    m_file = std::fopen(path.c_str(), "wb+");
    if (m_info) m_info->currentReceived = 0;
    return m_file != nullptr;
}

void PatchDownloader::closeFile() {
    if (m_file) std::fclose(m_file);
    m_file = nullptr;
    if (m_info) m_info->currentReceived = 0;
}

int PatchDownloader::performFile() {
    // Clears what an earlier attempt left behind, since the callbacks only ever set these flags.
    m_status = 0;
    m_restartFromZero = m_badRange = m_tooLong = false;
    m_resumeFrom = m_info->currentReceived;
    m_errorBuffer[0] = '\0';
    curl_easy_setopt(m_curl, CURLOPT_HEADERFUNCTION, &PatchDownloader::headerCallback);
    curl_easy_setopt(m_curl, CURLOPT_HEADERDATA, this);
    curl_easy_setopt(m_curl, CURLOPT_WRITEFUNCTION, &PatchDownloader::writeFileCallback);
    curl_easy_setopt(m_curl, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(m_curl, CURLOPT_RESUME_FROM_LARGE, static_cast<curl_off_t>(m_resumeFrom));
    CURLcode rc = curl_easy_perform(m_curl);
    // The flags come before rc, because a callback that refuses data shows up in libcurl only as a
    // general write error. downloadFile needs the range code to decide on a restart.
    if (m_badRange || m_restartFromZero) return CURLE_RANGE_ERROR;
    if (m_tooLong) return CURLE_FILESIZE_EXCEEDED;
    return rc;
}

int PatchDownloader::downloadFile(const std::string& url) {
    if (url.empty() || !m_curl || !m_file || !m_info) return CURLE_COULDNT_CONNECT;
    curl_easy_setopt(m_curl, CURLOPT_URL, url.c_str());
    m_digestDone = false;
    int rc = performFile();
    // keyValid keeps an outdated job from emptying the file.
    if (rc == CURLE_RANGE_ERROR && m_restartFromZero && keyValid()) {
        // The server sent the whole file instead of the rest: start the file again from 0.
        std::fflush(m_file);
        // The flush above keeps buffered bytes from landing after the cut. Without the seek,
        // writing would go on at the old offset and leave a gap of zeros.
        if (ftruncate(fileno(m_file), 0) != 0 || std::fseek(m_file, 0, SEEK_SET) != 0) return CURLE_WRITE_ERROR;
        m_info->currentReceived = 0;
        digestRestart();
        // Now m_resumeFrom is 0, so a whole-file answer is accepted and no further restart can be
        // asked for.
        rc = performFile();
    }
    // A failed flush does not change rc; it shows in fileDigest returning false.
    const bool flushed = std::fflush(m_file) == 0 && !std::ferror(m_file);
    // The digest stands for the file only when every byte it took is on disk.
    if (rc == CURLE_OK && flushed && m_digestValid && std::ftell(m_file) == m_digestBytes) {
        unsigned int n = 0;
        m_digestDone = EVP_DigestFinal_ex(m_digest, m_digestValue, &n) == 1 && n == sizeof m_digestValue;
    }
    // The digest is finished and takes no more bytes. Another download needs openFile first to get
    // a digest again.
    m_digestValid = false;
    return rc;
}

// The text is complete only when this returns 0; after a failure m_response may hold the part that
// arrived.
int PatchDownloader::downloadBuffer(const std::string& url) {
    if (url.empty() || !m_curl) return CURLE_COULDNT_CONNECT;
    m_response.clear();
    m_textTooLong = false;
    m_status = 0;
    m_errorBuffer[0] = '\0';
    curl_easy_setopt(m_curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(m_curl, CURLOPT_HEADERFUNCTION, nullptr);
    // Options stay on an easy handle, so an offset from an earlier file transfer has to be
    // cleared.
    curl_easy_setopt(m_curl, CURLOPT_RESUME_FROM_LARGE, static_cast<curl_off_t>(0));
    curl_easy_setopt(m_curl, CURLOPT_WRITEFUNCTION, &PatchDownloader::writeTextCallback);
    curl_easy_setopt(m_curl, CURLOPT_WRITEDATA, this);
    CURLcode rc = curl_easy_perform(m_curl);
    long status = 0;
    curl_easy_getinfo(m_curl, CURLINFO_RESPONSE_CODE, &status);
    m_status = status;
    return rc;
}

bool PatchDownloader::setResolveEntry(const std::string& entry) {
    if (!m_curl || entry.empty()) return false;
    curl_slist* list = curl_slist_append(nullptr, entry.c_str());
    if (!list) return false;
    // The new list is set before the old one is freed, so the handle never points at freed memory.
    curl_easy_setopt(m_curl, CURLOPT_RESOLVE, list);
    if (m_resolve) curl_slist_free_all(m_resolve);
    m_resolve = list;
    // A kept connection would still lead to the address that failed.
    curl_easy_setopt(m_curl, CURLOPT_FRESH_CONNECT, 1L);
    return true;
}

size_t PatchDownloader::headerCallback(char* data, size_t size, size_t count, void* selfPtr) {
    auto* self = static_cast<PatchDownloader*>(selfPtr);
    const size_t n = size * count;
    if (!self->m_file || !self->m_info || !self->keyValid()) return 0;
    // Returning 0 for a non-empty line aborts the transfer.
    if (n >= 20 && std::memcmp(data, k404Line, 20) == 0) return 0;

    if (n >= 5 && std::memcmp(data, "HTTP/", 5) == 0) {
        // A new response (also after a redirect): its status decides how the body is taken.
        const char* sp = static_cast<const char*>(std::memchr(data, ' ', n));
        self->m_status = sp ? std::strtol(sp + 1, nullptr, 10) : 0;
        return n;
    }
    std::string value;
    if (headerValue(data, n, "Content-Length", value)) {
        int64_t length = 0;
        if (!parseCount(value, length)) return 0;
        const bool resumed = self->m_resumeFrom > 0 && self->m_status == 206;
        // A partial answer counts only the remaining bytes: resuming at 400 with a length of 600
        // gives a total of 1000.
        self->m_info->currentTotal = length + (resumed ? self->m_resumeFrom : 0);
    } else if (self->m_resumeFrom > 0 && headerValue(data, n, "Content-Range", value)) {
        // "bytes START-END/TOTAL": a resume must continue exactly where the file ends.
        int64_t start = -1;
        if (value.compare(0, 6, "bytes ") == 0) {
            size_t dash = value.find('-', 6);
            if (dash != std::string::npos) parseCount(value.substr(6, dash - 6), start);
        }
        if (start != self->m_resumeFrom) {
            self->m_badRange = true;
            return 0;
        }
    }
    // The blank line that ends the headers is at most two characters long. The final status is
    // known by then, so a redirect's own headers do not trigger a restart.
    if (n <= 2 && self->m_resumeFrom > 0 && self->m_status == 200) {
        // End of the headers of a whole-file answer to a range request.
        self->m_restartFromZero = true;
    }
    return n;
}

size_t PatchDownloader::writeFileCallback(char* data, size_t size, size_t count, void* selfPtr) {
    auto* self = static_cast<PatchDownloader*>(selfPtr);
    const size_t n = size * count;
    if (!self->m_file || !self->m_info || !self->keyValid()) return 0;
    // Bytes of an answer other than 206 must not be appended behind the part on disk.
    if (self->m_resumeFrom > 0 && self->m_status != 206) return 0;
    // Checked before writing: with a bound of 1000 and 900 received, a piece of 101 bytes is
    // refused whole.
    if (self->m_expectedSize >= 0 &&
        self->m_info->currentReceived.load() + static_cast<int64_t>(n) > self->m_expectedSize) {
        self->m_tooLong = true;
        return 0;
    }
    size_t written = std::fwrite(data, 1, n, self->m_file);
    if (written == 0) return 0;
    // Only the bytes really written enter the digest and the count. A short write is returned as
    // it is, which makes libcurl stop.
    self->digestAdd(data, written);
    self->m_info->currentReceived += static_cast<int64_t>(written);
    if (PatchDownloadCallback* listener = self->m_info->listener.load()) listener->patchDownloadWriteCallback();
    return written;
}

size_t PatchDownloader::writeTextCallback(char* data, size_t size, size_t count, void* selfPtr) {
    auto* self = static_cast<PatchDownloader*>(selfPtr);
    const size_t n = size * count;
    if (!self->keyValid()) return 0;
    if (self->m_response.size() + n > kMaxTextBytes) {
        self->m_textTooLong = true;
        return 0;
    }
    self->m_response.append(data, n);
    return n;
}

int PatchDownloader::progressCallback(void* selfPtr, int64_t, int64_t, int64_t, int64_t) {
    auto* self = static_cast<PatchDownloader*>(selfPtr);
    // A non-zero return makes libcurl abort the transfer.
    if (!self->keyValid()) return 1;
    const bool want = self->m_pauseRequested.load();
    // requestPause may come from another thread, but curl_easy_pause belongs on the transferring
    // one. m_paused holds the state last applied, so libcurl is called only on a change.
    if (want != self->m_paused) {
        curl_easy_pause(self->m_curl, want ? CURLPAUSE_ALL : CURLPAUSE_CONT);
        self->m_paused = want;
    }
    return 0;
}
