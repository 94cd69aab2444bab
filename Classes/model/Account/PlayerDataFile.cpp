#include "PlayerDataFile.h"

#include <cerrno>
#include <cstdlib>

#include "PlayerRecords.h"
#include "cGlobal.h"
#include "cPlayer.h"
#include "zqrender/ZqFileUtils.h"

namespace {

// FNV-1a over the id's text: a player id that is not a number still gets files of its own.
int64_t digestOf(const std::string& text) {
    uint64_t hash = 0xcbf29ce484222325ull;
    for (unsigned char c : text) {
        hash ^= c;
        hash *= 0x100000001b3ull;
    }
    return static_cast<int64_t>(hash);
}

}  // namespace

bool ParseWholeNumber(const std::string& text, int64_t& out) {
    if (text.empty()) return false;
    errno = 0;
    char* end = nullptr;
    const long long value = std::strtoll(text.c_str(), &end, 10);
    if (errno != 0 || end == text.c_str() || *end != '\0') return false;
    out = value;
    return true;
}

int64_t PlayerFileNumber(const std::string& snsUID) {
    int64_t id = 0;
    if (!ParseWholeNumber(snsUID, id)) id = digestOf(snsUID);
    return PlayerFileScrambled(id);
}

std::string LobbyPlayerSnsUID() {
    cPlayer* player = cGlobal::sharedClass()->GetMyPlayerInfoInLobby();
    const USERINFO* info = player ? player->GetUserInfo() : nullptr;
    if (!info) return "";
    size_t n = 0;
    while (n < sizeof info->snsUID && info->snsUID[n] != '\0') ++n;
    return std::string(info->snsUID, n);
}

std::string PlayerDataFilePath(const char* base) {
    // Built from an integer only, so no part of the id's text reaches the path.
    return ZqFileUtils::GetCDNDataPath() + (base ? base : "") + "_" +
           std::to_string(static_cast<long long>(PlayerFileNumber(LobbyPlayerSnsUID()))) + ".ini";
}
