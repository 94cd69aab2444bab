/*
 * Answers two kinds of request with byte bodies built from the friend table in the options. A
 * friend-list upload goes through UploadedKeys, find and Scores and leaves as three messages; a
 * cheer-up is looked up by user id and gets one. Both responders capture this script, so it must
 * stay alive and in place as long as the peer may call them. They share m_freeLeft, which Install
 * sets, cheer-ups count down and each answer reports.
 */
#include "FriendScript.h"

#include "BodyBytes.h"

#include <algorithm>
#include <cstring>

#include "model/ResultCodes.h"
#include "screens/Lobby/LobbyScoreRecords.h"
#include "wire/NetProtocol.h"

namespace gamepeer {

namespace {
// The login states' id field.
constexpr size_t kLoginIdWidth = 64;
// The friend detail connection every friend of the script plays on.
constexpr int32_t kConnection = 1;
// The cheer-up request: kind, connection, then the friend's user id.
constexpr size_t kCheerUpTargetOffset = 8;
}  // namespace

// The ids start at byte 6, so width 64 and count 3 need 6 + 192 = 198 bytes; a body of 197 gives
// no keys at all, while bytes after the last id are ignored.
std::vector<std::string> FriendScript::UploadedKeys(const std::vector<char>& body) {
    uint16_t width = 0, count = 0;
    std::vector<std::string> keys;
    if (!readBytesAt(body, 2, width) || !readBytesAt(body, 4, count) || width == 0) return keys;
    if (6 + static_cast<size_t>(width) * count > body.size()) return keys;
    for (uint16_t i = 0; i < count; ++i) {
        const char* field = body.data() + 6 + static_cast<size_t>(i) * width;
        // An id that fills its field has no terminator, so strnlen stops at the width instead of
        // running into the next id.
        keys.emplace_back(field, strnlen(field, width));
    }
    return keys;
}

// The pointer leads into m_options.friends and holds only while that vector is unchanged; null
// means an unknown key.
const FriendScriptOptions::Friend* FriendScript::find(const std::string& key) const {
    for (const FriendScriptOptions::Friend& f : m_options.friends)
        if (f.key == key) return &f;
    return nullptr;
}

const FriendScriptOptions::Friend* FriendScript::find(int64_t userUID) const {
    for (const FriendScriptOptions::Friend& f : m_options.friends)
        if (f.userUID == userUID) return &f;
    return nullptr;
}

// Unknown keys, such as the player's own, are skipped, so the result can be shorter than the
// upload; a key uploaded twice gives two records.
std::vector<UserScoreInfo> FriendScript::Scores(const std::vector<std::string>& keys) const {
    std::vector<UserScoreInfo> scores;
    for (const std::string& key : keys) {
        const FriendScriptOptions::Friend* f = find(key);
        if (!f) continue;
        UserScoreInfo e;
        // The record is sent as raw bytes, so fields not set below, and padding, must be zero.
        std::memset(&e, 0, sizeof e);
        e.DBConnectID = kConnection;
        e.level = 1;
        e.userUID = f->userUID;
        e.currentScore = f->score;
        e.updateDateTime = m_options.now;  // played this week
        // Copying one byte less than the field keeps a terminating zero; a longer key is cut.
        std::memcpy(e.snsUID, key.data(), std::min(key.size(), sizeof e.snsUID - 1));
        e.WeeklyPopularPoint = f->popularPoint;
        scores.push_back(e);
    }
    return scores;
}

void FriendScript::Install(GamePeer& peer) {
    // Installing again restores the full allowance.
    m_freeLeft = m_options.freeCheerUps;
    peer.On(netid::CS_ASK_FRIEND_LIST, [this](GamePeer& p, const PeerMessage& m) {
        m_requests.push_back(m);
        const std::vector<std::string> keys = UploadedKeys(m.body);
        std::vector<std::string> online;
        for (const std::string& key : keys)
            if (const FriendScriptOptions::Friend* f = find(key); f && f->loggedIn) online.push_back(key);
        std::vector<char> logins;
        appendBytes<int32_t>(logins, 0);
        // The byte size comes before the count: two friends online give 128, then 2.
        appendBytes<int32_t>(logins, static_cast<int32_t>(online.size() * kLoginIdWidth));
        appendBytes<int32_t>(logins, static_cast<int32_t>(online.size()));
        for (const std::string& key : online) {
            char field[kLoginIdWidth] = {};
            std::memcpy(field, key.data(), std::min(key.size(), kLoginIdWidth - 1));
            logins.insert(logins.end(), field, field + kLoginIdWidth);
        }
        p.Send(netid::CSC_ASK_FRIEND_LIST, logins.data(), static_cast<int>(logins.size()));
        const std::vector<UserScoreInfo> scores = Scores(keys);
        std::vector<char> ranked;
        appendBytes<int32_t>(ranked, static_cast<int32_t>(scores.size()));
        appendBytes<int32_t>(ranked, 0);
        for (const UserScoreInfo& e : scores) appendBytes(ranked, e);
        p.Send(netid::CSC_RESULT_SCORE_RANK_INFO_LIST, ranked.data(), static_cast<int>(ranked.size()));
        std::vector<char> own;
        appendBytes<int32_t>(own, m_freeLeft);
        appendBytes<int64_t>(own, m_options.now + m_options.cheerUpWait);
        p.Send(netid::SC_OWN_CHEERUP_POINT, own.data(), static_cast<int>(own.size()));
    });
    peer.On(netid::CS_SEND_CHEERUP_POINT, [this](GamePeer& p, const PeerMessage& m) {
        m_requests.push_back(m);
        int64_t target = 0;
        // The request has already been recorded; only the answer is withheld, and the free count
        // stays as it is.
        if (!readBytesAt(m.body, kCheerUpTargetOffset, target) || !find(target)) return;  // no such friend
        // The count stops at zero but the answer is still success: from 3, successive cheer-ups
        // report 2, 1, 0, 0.
        if (m_freeLeft > 0) --m_freeLeft;
        std::vector<char> body;
        appendBytes<int64_t>(body, target);
        appendBytes<int64_t>(body, m_options.now + m_options.cheerUpWait);
        appendBytes<int32_t>(body, m_freeLeft);
        appendBytes<int32_t>(body, RC_SUCCESS);
        p.Send(netid::CSC_SENT_CHEERUP_POINT, body.data(), static_cast<int>(body.size()));
    });
}

}  // namespace gamepeer
