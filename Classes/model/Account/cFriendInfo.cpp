/*
 * Copies friend records, tells which sources a friend comes from, and moves data between a record
 * and its bookmark form. The friend type acts as two bits, so storing a bookmark over a
 * social-network friend gives the combined type and both checks hold. setBookMarkInfo() spreads
 * the bookmark record over the fields; getBookMarkInfo() hands that record back with its score
 * refreshed.
 */
#include "cFriendInfo.h"

#include <cstring>

#include "wire/NetText.h"
#include "cGlobal.h"

cFriendInfo::cFriendInfo() = default;

// A copy is a new counted object: only the fields travel, never the reference count.
cFriendInfo::cFriendInfo(const cFriendInfo& other) : engine::Ref() {
    *this = other;
}

// Fields are copied by hand so that the target keeps its own reference count. A property added to
// the class must be added here too, or copies lose it.
cFriendInfo& cFriendInfo::operator=(const cFriendInfo& other) {
    // The memcpy below needs two distinct objects, which this test ensures.
    if (this == &other) return *this;
    m_FriendType = other.m_FriendType;
    m_RefuseInvite = other.m_RefuseInvite;
    m_IsLogin = other.m_IsLogin;
    m_IsSpriteLoad = other.m_IsSpriteLoad;
    m_IsFriend = other.m_IsFriend;
    m_Name = other.m_Name;
    m_UID = other.m_UID;
    m_Picture = other.m_Picture;
    m_MessageBlocked = other.m_MessageBlocked;
    m_UserUID = other.m_UserUID;
    m_DBConnectID = other.m_DBConnectID;
    m_Level = other.m_Level;
    m_Score = other.m_Score;
    m_LastWeekScore = other.m_LastWeekScore;
    m_UpdateDateTime = other.m_UpdateDateTime;
    m_PlayLastWeek = other.m_PlayLastWeek;
    m_SPBlocked = other.m_SPBlocked;
    m_HideLoginInfo = other.m_HideLoginInfo;
    m_Quiescence = other.m_Quiescence;
    m_LastWeekRank = other.m_LastWeekRank;
    m_MyPic = other.m_MyPic;
    m_UpdateInvitingTime = other.m_UpdateInvitingTime;
    m_UpdateAppInvitingTime = other.m_UpdateAppInvitingTime;
    m_InviteTime = other.m_InviteTime;
    m_LastLoginUpdateTime = other.m_LastLoginUpdateTime;
    m_FacebookID = other.m_FacebookID;
    m_BMFriend = other.m_BMFriend;
    m_BMFriendEquipCardItemInfoID = other.m_BMFriendEquipCardItemInfoID;
    m_NationNum = other.m_NationNum;
    m_ConsecutiveWin = other.m_ConsecutiveWin;
    m_ClConsecutiveWin = other.m_ClConsecutiveWin;
    m_PopularPoint = other.m_PopularPoint;
    m_FamID = other.m_FamID;
    std::memcpy(&m_bookMark, &other.m_bookMark, sizeof m_bookMark);
    m_emblem = other.m_emblem;
    m_cheerupSendTime = other.m_cheerupSendTime;
    return *this;
}

std::string cFriendInfo::getPictureUrl() const {
    return cGlobal::sharedClass()->isShowFriendPicture(getUserUID(), getMyPic()) ? getPicture() : std::string();
}

bool cFriendInfo::checkSnsFriendInfo() const {
    return m_FriendType == FRIEND_TYPE_SNS || m_FriendType == FRIEND_TYPE_BOTH;
}

bool cFriendInfo::checkBookFriendInfo() const {
    return m_FriendType == FRIEND_TYPE_BOOKMARK || m_FriendType == FRIEND_TYPE_BOTH;
}

BookMarkFriendInfo cFriendInfo::getBookMarkInfo() {
    // The score may have changed through its setter since the record was stored; the rest of the
    // record goes out as it was stored.
    m_bookMark.weekScore = m_Score;
    return m_bookMark;
}

void cFriendInfo::setBookMarkInfo(const BookMarkFriendInfo& info) {
    // Type 1 becomes 3 and 3 stays 3, while 0 or 2 becomes 2. The branch below tests this new
    // type, so it has to be set first.
    m_FriendType = checkSnsFriendInfo() ? FRIEND_TYPE_BOTH : FRIEND_TYPE_BOOKMARK;
    std::memcpy(&m_bookMark, &info, sizeof m_bookMark);
    // Texts of the record may fill their fields without a NUL.
    if (m_FriendType == FRIEND_TYPE_BOOKMARK) {
        // A friend of type 3 skips these three and keeps the name and picture values it already
        // held.
        m_Name = nettext::FieldString(info.friendNickName, sizeof info.friendNickName);
        m_Picture = nettext::FieldString(info.snsPicURL, sizeof info.snsPicURL);
        m_MyPic = info.nMyPic;
    }
    m_UID = nettext::FieldString(info.snsUID, sizeof info.snsUID);
    m_UserUID = info.friendUserUID;
    m_Score = info.weekScore;
    m_DBConnectID = info.connectNO;
    m_Quiescence = info.bQuiescence != 0;
    m_IsFriend = true;
    m_FamID = info.famID;
    m_emblem = info.EmblemInfo;
    // Values 1 and 2 raise the flag; any other value leaves it as it was.
    uint8_t refuse = info.userOption[2];
    if (refuse == 1 || refuse == 2) m_RefuseInvite = true;
}
