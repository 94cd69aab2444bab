/*
 * Builds the path of a per-player ini file in the CDN data folder, reusing the last part of the
 * player's card lock path as the number.
 */
#include "Scene/Card/PlayerDataFile.h"

#include "Scene/Card/cCharacterCardScene.h"
#include "Util/Account/PlayerRecords.h"
#include "Util/Account/cGlobal.h"
#include "Util/Account/cPlayer.h"
#include "zqrender/ZqFileUtils.h"

namespace {

std::string lobbySnsUID() {
    cPlayer* player = cGlobal::sharedClass()->GetMyPlayerInfoInLobby();
    const USERINFO* info = player ? player->GetUserInfo() : nullptr;
    if (!info) return "";
    // The scan is bounded by the array size, so an snsUID that fills its array without a
    // terminator is still read correctly.
    size_t n = 0;
    while (n < sizeof info->snsUID && info->snsUID[n] != '\0') ++n;
    return std::string(info->snsUID, n);
}

}  // namespace

std::string PlayerDataFilePath(const char* base) {
    // The lock file is named by the player's number alone.
    const std::string lock = cCharacterCardScene::LockFilePath(lobbySnsUID().c_str());
    // A lock path ending in "/123" with base "marks" gives "marks_123.ini"; a path without a slash
    // is used whole.
    const size_t slash = lock.find_last_of('/');
    const std::string number = slash == std::string::npos ? lock : lock.substr(slash + 1);
    return ZqFileUtils::GetCDNDataPath() + base + "_" + number + ".ini";
}
