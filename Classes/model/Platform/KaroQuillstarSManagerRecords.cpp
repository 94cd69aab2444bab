/*
 * Fills platform records from JSON and keeps two login ids in a small binary file. For JSON, the
 * text overload of jsonParse parses and picks a node, and the node overloads copy its members into
 * fields. For the ids, each setter rewrites the whole file through save, and load reads the same
 * layout back: a leading word, then two length-prefixed entries scrambled by xorString.
 */
#include "KaroQuillstarSManagerRecords.h"

#include <cjson/cJSON.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

#include "engine/Log.h"
#include "zqrender/ZqFileUtils.h"

namespace {

// A missing or non-string member leaves the field as it was, so parsing into a used record keeps
// its older values.
void copyString(const cJSON* node, const char* name, std::string& field) {
    const cJSON* item = cJSON_GetObjectItemCaseSensitive(node, name);
    if (cJSON_IsString(item) && item->valuestring) field = item->valuestring;
}

// Writes the least significant byte first whatever the host's order, matching readEntry: 258
// becomes 02 01 00 00.
void putWord(std::vector<unsigned char>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<unsigned char>(v >> (8 * i)));
}

bool writeAll(int fd, const unsigned char* data, size_t size) {
    while (size > 0) {
        // One write may take fewer bytes than asked, so the loop continues from the first byte not
        // yet taken.
        ssize_t n = ::write(fd, data, size);
        if (n <= 0) return false;
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

// Reads one length-prefixed entry at pos (an empty one for a length of 0); false when the
// length word or the bytes it claims run past the end.
bool readEntry(const std::vector<unsigned char>& bytes, size_t& pos, std::string& out) {
    out.clear();
    // The position is tested first because the unsigned subtraction would wrap if pos were past
    // the end.
    if (pos > bytes.size() || bytes.size() - pos < 4) return false;
    uint32_t len = 0;
    for (int i = 0; i < 4; ++i) len |= static_cast<uint32_t>(bytes[pos + i]) << (8 * i);
    const size_t left = bytes.size() - pos - 4;
    // With 10 bytes and pos 4, two bytes are left after the length word, so a length of 3 is
    // refused and pos stays put.
    if (len > left) return false;
    out.assign(reinterpret_cast<const char*>(bytes.data() + pos + 4), len);
    pos += 4 + len;
    return true;
}

}  // namespace

void QVXBase::jsonParse(const char* text, const char* member) {
    if (!text) return;
    cJSON* root = cJSON_Parse(text);
    if (!root) return;
    // An absent member falls back to the root object. The node is owned by root, so root is
    // deleted only after the fields are copied.
    const cJSON* node = member ? cJSON_GetObjectItemCaseSensitive(root, member) : nullptr;
    jsonParse(node ? node : root);
    cJSON_Delete(root);
}

void QVXResult::jsonParse(const cJSON* node) {
    copyString(node, "domain", m_domain);
    copyString(node, "message", m_message);
    const cJSON* code = cJSON_GetObjectItemCaseSensitive(node, "code");
    if (cJSON_IsNumber(code)) m_code = code->valueint;
}

std::string QVXResult::getMessage() const { return "Domain : " + m_domain + ", Message : " + m_message; }

void QVXChannel::jsonParse(const cJSON* node) {
    copyString(node, "value", m_value);
    copyString(node, "packageName", m_packageName);
    copyString(node, "channelCode", m_channelCode);
    copyString(node, "idKey", m_idKey);
}

void QVXChannelConnectOption::jsonParse(const cJSON* node) {
    copyString(node, "type", m_type);
    copyString(node, "channelName", m_channel);
    copyString(node, "playerID", m_playerId);
    copyString(node, "channelID", m_channelId);
    copyString(node, "region", m_region);
}

// Applying the same XOR twice restores the text and its length never changes, so save and load
// share this method.
std::string KaroQuillstarSLoginUserIDInfo::xorString(const std::string& text) {
    std::string out = text;
    for (char& c : out) c = static_cast<char>(static_cast<unsigned char>(c) ^ kKey);
    return out;
}

std::string KaroQuillstarSLoginUserIDInfo::filePath() { return ZqFileUtils::GetCDNDataPath() + kFileName; }

void KaroQuillstarSLoginUserIDInfo::setCID(const char* cid) {
    m_cid = cid ? cid : "";
    save();
}

void KaroQuillstarSLoginUserIDInfo::setPID(const char* pid) {
    m_pid = pid ? pid : "";
    save();
}

// Ids "ab" and "" give 14 bytes: the leading word, a length of 2 with two bytes, and a length of
// 0.
bool KaroQuillstarSLoginUserIDInfo::save() const {
    std::vector<unsigned char> bytes;
    putWord(bytes, 1);
    for (const std::string* text : {&m_cid, &m_pid}) {
        const std::string scrambled = xorString(*text);
        putWord(bytes, static_cast<uint32_t>(scrambled.size()));
        bytes.insert(bytes.end(), scrambled.begin(), scrambled.end());
    }
    const std::string path = filePath();
    const std::string temp = path + ".tmp";
    // The ids name the player: the file is the owner's only, and a crash mid-write leaves the
    // old file whole.
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    ::fchmod(fd, 0600);
    const bool written = writeAll(fd, bytes.data(), bytes.size());
    // A delayed write error may surface only at close, so its result also decides whether the
    // temporary file may replace the old one.
    const bool closed = ::close(fd) == 0;
    if (!written || !closed || std::rename(temp.c_str(), path.c_str()) != 0) {
        ::unlink(temp.c_str());
        engine::logError("KaroQuillstarSLoginUserIDInfo: the login-id file could not be written");
        return false;
    }
    return true;
}

void KaroQuillstarSLoginUserIDInfo::load() {
    m_cid.clear();
    m_pid.clear();
    FILE* f = std::fopen(filePath().c_str(), "rb");
    if (!f) return;
    std::vector<unsigned char> bytes;
    unsigned char chunk[512];
    size_t n = 0;
    // The file holds two short ids; anything far larger is not ours.
    constexpr size_t kMaxFile = 64 * 1024;
    // Reading stops once the limit is passed, so an oversized file costs at most one extra chunk
    // before it is rejected below.
    while ((n = std::fread(chunk, 1, sizeof chunk, f)) > 0 && bytes.size() <= kMaxFile)
        bytes.insert(bytes.end(), chunk, chunk + n);
    std::fclose(f);
    if (bytes.size() < 4 || bytes.size() > kMaxFile) return;
    size_t pos = 4;
    std::string cid, pid;
    if (!readEntry(bytes, pos, cid)) {
        // Without the first entry's true length the second cannot be found.
        return;
    }
    m_cid = xorString(cid);
    // The first id is already kept here; an unreadable second entry leaves only m_pid empty.
    if (readEntry(bytes, pos, pid)) m_pid = xorString(pid);
}
