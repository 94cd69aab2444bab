/*
 * Creates friend records and copies them. Construction and assignment from another record both go
 * through copyFields, so a field added to the class must be added there too, or copies keep its
 * default or old value.
 */
#include "Util/Account/cFriendInfo.h"

cFriendInfo* cFriendInfo::create() {
    // The new record is handed to the autorelease pool, so a caller that wants to keep it has to
    // retain it.
    auto* info = new cFriendInfo;
    info->autorelease();
    return info;
}

// The base is built afresh and not copied from other, because a count taken over from the source
// would not match the holders of this object.
cFriendInfo::cFriendInfo(const cFriendInfo& other) : engine::Ref() { copyFields(other); }

cFriendInfo& cFriendInfo::operator=(const cFriendInfo& other) {
    if (this != &other) copyFields(other);
    return *this;
}

// The cheer-up time is assigned directly and not through its setter, so a copy can move it back: a
// target at 200 assigned from a source at 100 ends at 100.
void cFriendInfo::copyFields(const cFriendInfo& o) {
    m_friendType = o.m_friendType;
    m_bRefuseInvite = o.m_bRefuseInvite;
    m_bIsLogin = o.m_bIsLogin;
    m_bIsSpriteLoad = o.m_bIsSpriteLoad;
    m_bIsFriend = o.m_bIsFriend;
    m_name = o.m_name;
    m_uid = o.m_uid;
    m_picture = o.m_picture;
    m_messageBlocked = o.m_messageBlocked;
    m_userUID = o.m_userUID;
    m_dbConnectID = o.m_dbConnectID;
    m_level = o.m_level;
    m_score = o.m_score;
    m_lastWeekScore = o.m_lastWeekScore;
    m_updateDateTime = o.m_updateDateTime;
    m_bPlayLastWeek = o.m_bPlayLastWeek;
    m_bSPBlocked = o.m_bSPBlocked;
    m_bHideLoginInfo = o.m_bHideLoginInfo;
    m_bQuiescence = o.m_bQuiescence;
    m_lastWeekRank = o.m_lastWeekRank;
    m_myPic = o.m_myPic;
    m_updateInvitingTime = o.m_updateInvitingTime;
    m_updateAppInvitingTime = o.m_updateAppInvitingTime;
    m_inviteTime = o.m_inviteTime;
    m_lastLoginUpdateTime = o.m_lastLoginUpdateTime;
    m_facebookID = o.m_facebookID;
    m_bBMFriend = o.m_bBMFriend;
    m_bmFriendEquipCardItemInfoID = o.m_bmFriendEquipCardItemInfoID;
    m_nationNum = o.m_nationNum;
    m_consecutiveWin = o.m_consecutiveWin;
    m_clConsecutiveWin = o.m_clConsecutiveWin;
    m_popularPoint = o.m_popularPoint;
    m_famID = o.m_famID;
    m_cheerupPointSendTime = o.m_cheerupPointSendTime;
}
