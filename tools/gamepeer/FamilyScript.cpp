/*
 * Plays the server for searching and joining a family, entering its home, and its member, rank and
 * ring data. Each handler records the request and builds its answer from the options; the
 * "family-walk" action moves members unasked. The first family in the options is the one the
 * player joins, and the first member is its master, so the order of both lists matters. Most
 * bodies start with a result or a count and continue with raw records. Without families the
 * builders fall back to id 0 or leave the family's record out.
 */
#include "FamilyScript.h"

#include "BodyBytes.h"

#include <cstring>

#include "model/Family/cFamilyMemberInfo.h"
#include "model/Readers/FamilyRecords.h"
#include "screens/Family/FamilyRecords.h"
#include "wire/NetProtocol.h"

namespace gamepeer {

namespace {
constexpr int32_t kSuccess = 31;       // RC_SUCCESS
constexpr int32_t kMemberStatus = 6;   // FM_STATUS_MEMBER
constexpr uint32_t kStatusChange = 2;  // USER_FAMILY_KIND_FAMSTATUS
constexpr int32_t kAllPlayTimes = 7;   // every choice of the play-time table
constexpr uint8_t kFirstRegion = 1;
constexpr int32_t kMasterGrade = 0, kNormalGrade = 3;
// Used by both FamilyRecord and RankBody, so the family's record and its rank answer show the same
// standing.
constexpr int32_t kFamilyRank = 12, kRankedFamilies = 240;

// Fills a fixed name field: at most N - 1 characters are kept, the remainder is zeroed, and the
// last byte is a NUL even when the text is cut.
template <size_t N>
void copyText(char (&field)[N], const std::string& text) {
    std::strncpy(field, text.c_str(), N - 1);
    field[N - 1] = '\0';
}
}  // namespace

// The member count is a parameter because it depends on the moment: a search shows the family's
// own number, the record after joining shows one more.
stFAMILY_INFO FamilyScript::FamilyRecord(const FamilyScriptOptions::Family& family, int32_t members) const {
    stFAMILY_INFO f{};
    f.FamID = family.id;
    copyText(f.FamName, family.name);
    f.FamLevel = 3;
    // The four parts go in the order mark, background, frame, colour; RankBody fills its emblem in
    // the same order, and the two must stay alike.
    f.EmblemInfo.part[0] = family.mark;
    f.EmblemInfo.part[1] = family.background;
    f.EmblemInfo.part[2] = family.frame;
    f.EmblemInfo.part[3] = family.colour;
    f.PlayTime = kAllPlayTimes;
    f.cPlayAreaCD = kFirstRegion;
    f.cJoinType = 0;
    f.MemberCount = members;
    f.MaxMemberCount = family.most;
    // The master's grade may do everything, the vice master's invite and answer joins, the others
    // invite (permission bits 1 .. 7).
    f.Permit[0] = 0xFE;
    // 0x06 sets bits 1 and 2 (invite, answer joins); 0x02 sets bit 1 alone.
    f.Permit[1] = 0x06;
    f.Permit[2] = 0x02;
    f.Permit[3] = 0x02;
    // Takes the first member as master, as MemberListBody does when it gives out grades. The empty
    // check is needed because front() on an empty vector is undefined.
    f.FamMasterUID = m_options.members.empty() ? 0 : m_options.members.front().uid;
    copyText(f.szMasterNickName, family.master);
    copyText(f.Introduce, family.introduce);
    f.Family_RP = family.points;
    f.FamilyRank = kFamilyRank;
    f.FamilyRankTotCount = kRankedFamilies;
    f.FunitureCount = 0;
    return f;
}

// Lists every family of the options; the request's search terms are not looked at. Five zero bytes
// come before the 16-bit count.
std::vector<char> FamilyScript::SearchBody() const {
    std::vector<char> body;
    appendBytes<uint8_t>(body, 0);
    appendBytes<int32_t>(body, 0);
    appendBytes<uint16_t>(body, static_cast<uint16_t>(m_options.families.size()));
    for (const FamilyScriptOptions::Family& family : m_options.families) appendBytes(body, FamilyRecord(family, family.members));
    return body;
}

// Also forms the second half of JoinBody, so the state update and the join answer carry the same
// record.
std::vector<char> FamilyScript::UserFamilyBody() const {
    USER_FAMILY_INFO own{};
    own.FamID = m_options.families.empty() ? 0 : m_options.families.front().id;
    own.FamStatus = kMemberStatus;
    own.FamStatusDT = m_options.now;
    own.eKind = kStatusChange;
    std::vector<char> body;
    appendBytes(body, own);
    return body;
}

// The joined family's record, the player counted among its members.
std::vector<char> FamilyScript::FamilyInfoBody() const {
    std::vector<char> body;
    appendBytes<int32_t>(body, kSuccess);
    appendBytes<int32_t>(body, 0);  // no request kind: the server's own update
    // With no families the body ends after the two leading numbers and carries no record.
    if (!m_options.families.empty()) {
        const FamilyScriptOptions::Family& family = m_options.families.front();
        // A family of 12 members is sent as 13, since the player has now joined.
        appendBytes(body, FamilyRecord(family, family.members + 1));
    }
    return body;
}

std::vector<char> FamilyScript::JoinBody() const {
    std::vector<char> body;
    appendBytes<int32_t>(body, kSuccess);
    const std::vector<char> own = UserFamilyBody();
    body.insert(body.end(), own.begin(), own.end());
    return body;
}

std::vector<char> FamilyScript::RingBody() const {
    stFAMILY_RING ring{};
    ring.DailyRing = m_options.ringToday;
    // The daily count resets one day after the script's current time.
    ring.ResetDailyRingTime = m_options.now + 86400;
    ring.TotalRing = m_options.ringTotal;
    std::vector<char> body;
    appendBytes<int64_t>(body, m_options.families.empty() ? 0 : m_options.families.front().id);
    appendBytes(body, ring);
    return body;
}

// The player comes first, at the place passed in, then the members at their places from the
// options. The count therefore exceeds the number of members by one: three members give four
// records.
std::vector<char> FamilyScript::HomeEnterBody(int16_t myX, int16_t myY) const {
    std::vector<stFAM_HOME_PLAYER_INFO> users;
    stFAM_HOME_PLAYER_INFO me{};
    me.userUID = m_options.myUserUID;
    me.itemInfoUID = m_options.myCharacter;
    me.pos_X = myX;
    me.pos_Y = myY;
    me.ColorIndex = m_options.myColour;
    users.push_back(me);
    for (const FamilyScriptOptions::Member& member : m_options.members) {
        stFAM_HOME_PLAYER_INFO u{};
        u.userUID = member.uid;
        u.itemInfoUID = member.character;
        u.pos_X = member.x;
        u.pos_Y = member.y;
        u.ColorIndex = member.colour;
        users.push_back(u);
    }
    std::vector<char> body;
    appendBytes<uint8_t>(body, 1);  // the full list
    appendBytes<uint16_t>(body, static_cast<uint16_t>(users.size()));
    for (const stFAM_HOME_PLAYER_INFO& u : users) appendBytes(body, u);
    return body;
}

std::vector<char> FamilyScript::MemberListBody() const {
    const int64_t famId = m_options.families.empty() ? 0 : m_options.families.front().id;
    // Builds one record for a member or for the player, so both get the same defaults: full member
    // status, joined a day before now, last login now, online.
    auto member = [&](int64_t uid, const std::string& name, int32_t character, int32_t colour, int32_t grade) {
        stFAMILY_MEMBER_INFO m{};
        m.FamID = famId;
        m.userUID = uid;
        m.DBConnectID = 1;
        m.MemberStatus = kMemberStatus;
        m.MemberGrade = static_cast<uint8_t>(grade);
        m.JoinDT = m_options.now - 86400;
        m.JoinResultDT = m_options.now - 86400;
        m.iteminfoUID = character;
        m.ColorIndex = colour;
        copyText(m.szNickName, name);
        m.LastLoginDT = m_options.now;
        m.isOnline = 1;
        return m;
    };
    std::vector<stFAMILY_MEMBER_INFO> records;
    for (size_t i = 0; i < m_options.members.size(); ++i) {
        const FamilyScriptOptions::Member& m = m_options.members[i];
        // Index 0 becomes the master and the others get the normal grade; reordering the members
        // in the options changes who leads the family.
        records.push_back(member(m.uid, m.name, m.character, m.colour, i == 0 ? kMasterGrade : kNormalGrade));
    }
    // The player is appended last and with the normal grade, so the list stays one longer than the
    // options' members.
    records.push_back(member(m_options.myUserUID, m_options.myName, m_options.myCharacter, m_options.myColour, kNormalGrade));
    std::vector<char> body;
    appendBytes<int64_t>(body, famId);
    appendBytes<uint16_t>(body, static_cast<uint16_t>(records.size()));
    for (const stFAMILY_MEMBER_INFO& m : records) appendBytes(body, m);
    return body;
}

std::vector<char> FamilyScript::RankBody() const {
    stSC_FAMILY_RANK_INFO rank{};
    // Without a family the record still goes out at its full size, all zeros, so the body's length
    // does not change.
    if (!m_options.families.empty()) {
        const FamilyScriptOptions::Family& family = m_options.families.front();
        rank.info.FamID = family.id;
        rank.info.FamilyRank = kFamilyRank;
        rank.info.FamilyRankScore = family.points;
        rank.info.FamilyRankTotCount = kRankedFamilies;
        rank.EmblemInfo.part[0] = family.mark;
        rank.EmblemInfo.part[1] = family.background;
        rank.EmblemInfo.part[2] = family.frame;
        rank.EmblemInfo.part[3] = family.colour;
        copyText(rank.FamName, family.name);
    }
    std::vector<char> body;
    appendBytes(body, rank);
    return body;
}

// A fixed body of 4 + 8 + 2 + 2 = 16 bytes. The family-walk action sends one per moving member.
std::vector<char> FamilyScript::MoveBody(int64_t uid, int16_t x, int16_t y) {
    std::vector<char> body;
    appendBytes<int32_t>(body, kSuccess);
    appendBytes<int64_t>(body, uid);
    appendBytes<int16_t>(body, x);
    appendBytes<int16_t>(body, y);
    return body;
}

void FamilyScript::Install(GamePeer& peer) {
    // Captures nothing and is copied into each handler, because the handlers run after Install has
    // returned and its locals are gone.
    auto send = [](GamePeer& p, int id, const std::vector<char>& body) {
        p.Send(id, body.data(), static_cast<int>(body.size()));
    };
    peer.On(netid::CS_FAM_SEARCH, [this, send](GamePeer& p, const PeerMessage& m) {
        m_requests.push_back(m);
        send(p, netid::CSC_FAM_SEARCH_LIST, SearchBody());
    });
    // The family has room and joins at once: the player's new state comes first, so that the
    // family's record after it counts as the player's own.
    peer.On(netid::CS_FAM_JOIN, [this, send](GamePeer& p, const PeerMessage& m) {
        m_requests.push_back(m);
        m_joined = true;
        send(p, netid::SC_USER_FAMILY_INFO, UserFamilyBody());
        send(p, netid::SC_FAM_INFO, FamilyInfoBody());
        send(p, netid::SC_UPDATE_FAMILY_RING, RingBody());
        // The answer to the join itself goes last, after the player's state, the family's record
        // and the ring.
        send(p, netid::SC_FAMILY_JOIN, JoinBody());
    });
    // The entry's body: the family id, a first-entry byte, the place the player asks for.
    peer.On(netid::CS_FAM_HOME_ENTER, [this, send](GamePeer& p, const PeerMessage& m) {
        m_requests.push_back(m);
        int16_t x = 0, y = 0;
        // Eight bytes of id and the one-byte flag put x at 9 and y at 11, so 13 bytes are needed.
        // A shorter body is still answered, with the player placed at 0, 0.
        if (m.body.size() >= 13) {
            std::memcpy(&x, m.body.data() + 9, sizeof x);
            std::memcpy(&y, m.body.data() + 11, sizeof y);
        }
        send(p, netid::CSC_FAM_HOME_ENTER_LIST, HomeEnterBody(x, y));
    });
    peer.On(netid::CS_FAM_MEMBER_INFO, [this, send](GamePeer& p, const PeerMessage& m) {
        m_requests.push_back(m);
        send(p, netid::CSC_FAM_MEMBER_LIST, MemberListBody());
    });
    peer.On(netid::CS_FAMILY_SPOINT_SEND_LIST, [this, send](GamePeer& p, const PeerMessage& m) {
        m_requests.push_back(m);
        // Two zero bytes: a 16-bit count of 0, an empty list.
        send(p, netid::CSC_FAMILY_SPOINT_SEND_LIST, std::vector<char>(sizeof(uint16_t), 0));
    });
    peer.On(netid::CS_FAMILY_RANK, [this, send](GamePeer& p, const PeerMessage& m) {
        m_requests.push_back(m);
        send(p, netid::SC_FAMILY_RANK_INFO, RankBody());
    });
    // Leaving the home is recorded and gets no reply.
    peer.On(netid::CS_FAM_HOME_EXIT, [this](GamePeer&, const PeerMessage& m) { m_requests.push_back(m); });
}

void FamilyScript::AddActions(GamePeer& peer, Actions& actions) {
    actions["family-walk"] = [this, &peer] {
        for (const FamilyScriptOptions::Member& member : m_options.members) {
            // A walk target of 0, 0 means the member stays put, so that point can't be used as a
            // destination. A target with just one coordinate at zero, such as 0, 5, is still sent.
            if (member.walkX == 0 && member.walkY == 0) continue;
            std::vector<char> body = MoveBody(member.uid, member.walkX, member.walkY);
            peer.Send(netid::SC_FAM_HOME_MOVE, body.data(), static_cast<int>(body.size()));
        }
    };
}

}  // namespace gamepeer
