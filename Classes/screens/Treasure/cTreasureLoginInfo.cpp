/*
 * Takes the treasure login info answer into the shared treasure data. The body's length is checked
 * before anything is stored, so a refused body leaves the old data in place; after storing, the
 * defence-end notification is scheduled and the defence check is sent.
 */
#include "cTreasureLoginInfo.h"

#include <cstdint>
#include <cstring>

#include "client/cNet.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cTreasureExternInfo.h"
#include "model/Data/cDataFileManager.h"
#include "model/cUtil.h"
#include "engine/Log.h"

namespace {
constexpr int kPushBase = 105;  // 106 easy, 107 normal, 108 hard
constexpr uint64_t kTrailerRecord = 20;
}  // namespace

bool cTreasureLoginInfo::Receive(const char* body, int length) {
    const uint64_t head = sizeof(TREASURE_LOGIN_INFO) + sizeof(uint32_t);
    if (!body || length < 0 || static_cast<uint64_t>(length) < head) {
        engine::log("treasure: login info of %d bytes is short; ignored", length);
        return false;
    }
    uint32_t count = 0;
    std::memcpy(&count, body + sizeof(TREASURE_LOGIN_INFO), sizeof count);
    // The product is 64-bit because kTrailerRecord is, so a huge count cannot wrap past the check.
    // A count of 2 needs 544 + 2 * 20 = 584 bytes.
    if (head + count * kTrailerRecord > static_cast<uint64_t>(length)) {
        engine::log("treasure: login info holds %d bytes, its count %u needs more; ignored", length, count);
        return false;
    }
    TREASURE_LOGIN_INFO info;
    std::memcpy(&info, body, sizeof info);
    cTreasureExternInfo* treasure = cTreasureExternInfo::sharedClass();
    // Runs before the setters, so nothing it sets can replace the values stored below.
    treasure->init();
    treasure->setReceiveTreasureLoginInfo(true);
    treasure->setTreasureLoginInfo(info);
    treasure->setTreasureUserSearchGold(info.treasureAttUser.pvpSearchCount);

    const int64_t now = cGlobal::sharedClass()->getServerTime();
    const int64_t end = info.treasureDefUser.defRewardTime;
    if (now < end) {
        // Difficulty 2 gives push 107.
        const int push = info.treasureDefUser.difficulty + kPushBase;
        if (cDataFileManager::sharedClass()->GetClientPush(push)) cUtil::SendClientPush(push, end - now, nullptr, nullptr, false);
    }
    cNet::sharedClass()->SendCS_TREASURE_DEF_CHECK();
    return true;
}
