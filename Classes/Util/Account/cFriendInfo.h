/*
 * Keeps one friend's data as independent values behind getters and setters. The setters store what
 * they are given without range checks and without updating related fields, so a caller that
 * changes one fact has to set each field that expresses it. Two rules are built in: the cheer-up
 * time only moves forward through its setter, and the SNS and bookmark checks are answered from
 * the friend type alone.
 */
#pragma once
// One friend of the player: an SNS friend, a bookmarked player or both. Counted: the friend
// tables hold one reference each; lists built by the friend-list parser hold copies by value.
// (So far the plain fields; the bookmark record and the family emblem come with the friend
// screens' own work.)
#include <cstdint>
#include <string>

#include "engine/Ref.h"

// 0 none, 1 SNS friend, 2 bookmarked friend, 3 both.
enum emFRIEND_TYPE : int32_t {
    FRIEND_TYPE_NONE = 0,
    FRIEND_TYPE_SNS = 1,
    FRIEND_TYPE_BOOKMARK = 2,
    // The value is 1 + 2, but the checks in cFriendInfo compare whole values and test no bits, so
    // a further combined kind would have to be added to them by hand.
    FRIEND_TYPE_BOTH = 3,
};

class cFriendInfo : public engine::Ref {
public:
    // Gives an autoreleased record with the defaults below; a table that stores the pointer needs
    // its own retain.
    static cFriendInfo* create();
    // Public so that lists can hold records by value. Such a record ends with its container or
    // scope and must not be released through its count.
    cFriendInfo() = default;
    // Copies every field; the copy has its own reference count.
    cFriendInfo(const cFriendInfo& other);
    // Overwrites the data only; the target's own reference count stays, so whoever already holds
    // the target sees the new values.
    cFriendInfo& operator=(const cFriendInfo& other);
    ~cFriendInfo() override = default;

    virtual emFRIEND_TYPE getFriendType() const { return m_friendType; }
    // Replaces the whole kind and merges nothing: bookmarking an SNS friend means setting
    // FRIEND_TYPE_BOTH, since FRIEND_TYPE_BOOKMARK would drop the SNS part. The flags m_bIsFriend
    // and m_bBMFriend are left as they are.
    virtual void setFriendType(emFRIEND_TYPE v) { m_friendType = v; }
    virtual bool getRefuseInvite() const { return m_bRefuseInvite; }
    virtual void setRefuseInvite(bool v) { m_bRefuseInvite = v; }
    virtual bool getIsLogin() const { return m_bIsLogin; }
    virtual void setIsLogin(bool v) { m_bIsLogin = v; }
    virtual bool getIsSpriteLoad() const { return m_bIsSpriteLoad; }
    virtual void setIsSpriteLoad(bool v) { m_bIsSpriteLoad = v; }
    virtual bool getIsFriend() const { return m_bIsFriend; }
    virtual void setIsFriend(bool v) { m_bIsFriend = v; }
    // Like the other string getters, this returns a reference into the record. Copy the text if it
    // has to outlive the record or a later setName.
    virtual const std::string& getName() const { return m_name; }
    virtual void setName(const std::string& v) { m_name = v; }
    virtual const std::string& getUID() const { return m_uid; }
    virtual void setUID(const std::string& v) { m_uid = v; }
    virtual const std::string& getPicture() const { return m_picture; }
    virtual void setPicture(const std::string& v) { m_picture = v; }
    virtual int32_t getMessageBlocked() const { return m_messageBlocked; }
    virtual void setMessageBlocked(int32_t v) { m_messageBlocked = v; }
    virtual int64_t getUserUID() const { return m_userUID; }
    virtual void setUserUID(int64_t v) { m_userUID = v; }
    virtual int32_t getDBConnectID() const { return m_dbConnectID; }
    virtual void setDBConnectID(int32_t v) { m_dbConnectID = v; }
    virtual int32_t getLevel() const { return m_level; }
    virtual void setLevel(int32_t v) { m_level = v; }
    virtual int64_t getScore() const { return m_score; }
    virtual void setScore(int64_t v) { m_score = v; }
    virtual int64_t getLastWeekScore() const { return m_lastWeekScore; }
    virtual void setLastWeekScore(int64_t v) { m_lastWeekScore = v; }
    virtual int64_t getUpdateDateTime() const { return m_updateDateTime; }
    virtual void setUpdateDateTime(int64_t v) { m_updateDateTime = v; }
    virtual bool getPlayLastWeek() const { return m_bPlayLastWeek; }
    virtual void setPlayLastWeek(bool v) { m_bPlayLastWeek = v; }
    virtual bool getSPBlocked() const { return m_bSPBlocked; }
    virtual void setSPBlocked(bool v) { m_bSPBlocked = v; }
    virtual bool getHideLoginInfo() const { return m_bHideLoginInfo; }
    virtual void setHideLoginInfo(bool v) { m_bHideLoginInfo = v; }
    virtual bool getQuiescence() const { return m_bQuiescence; }
    virtual void setQuiescence(bool v) { m_bQuiescence = v; }
    virtual int32_t getLastWeekRank() const { return m_lastWeekRank; }
    virtual void setLastWeekRank(int32_t v) { m_lastWeekRank = v; }
    virtual int32_t getMyPic() const { return m_myPic; }
    virtual void setMyPic(int32_t v) { m_myPic = v; }
    virtual float getUpdateInvitingTime() const { return m_updateInvitingTime; }
    virtual void setUpdateInvitingTime(float v) { m_updateInvitingTime = v; }
    virtual float getUpdateAppInvitingTime() const { return m_updateAppInvitingTime; }
    virtual void setUpdateAppInvitingTime(float v) { m_updateAppInvitingTime = v; }
    virtual int64_t getInviteTime() const { return m_inviteTime; }
    virtual void setInviteTime(int64_t v) { m_inviteTime = v; }
    virtual int32_t getLastLoginUpdateTime() const { return m_lastLoginUpdateTime; }
    virtual void setLastLoginUpdateTime(int32_t v) { m_lastLoginUpdateTime = v; }
    virtual const std::string& getFacebookID() const { return m_facebookID; }
    virtual void setFacebookID(const std::string& v) { m_facebookID = v; }
    virtual bool getBMFriend() const { return m_bBMFriend; }
    virtual void setBMFriend(bool v) { m_bBMFriend = v; }
    virtual int32_t getBMFriendEquipCardItemInfoID() const { return m_bmFriendEquipCardItemInfoID; }
    virtual void setBMFriendEquipCardItemInfoID(int32_t v) { m_bmFriendEquipCardItemInfoID = v; }
    virtual int32_t getNationNum() const { return m_nationNum; }
    virtual void setNationNum(int32_t v) { m_nationNum = v; }
    virtual int32_t getConsecutiveWin() const { return m_consecutiveWin; }
    virtual void setConsecutiveWin(int32_t v) { m_consecutiveWin = v; }
    virtual int32_t getClConsecutiveWin() const { return m_clConsecutiveWin; }
    virtual void setClConsecutiveWin(int32_t v) { m_clConsecutiveWin = v; }
    virtual int32_t getPopularPoint() const { return m_popularPoint; }
    virtual void setPopularPoint(int32_t v) { m_popularPoint = v; }
    virtual int64_t getFamID() const { return m_famID; }
    virtual void setFamID(int64_t v) { m_famID = v; }

    // Only a later time is kept.
    void setCheerupPointSendTime(int64_t time) {
        // A time equal to or below the stored one is ignored: after 100, a call with 50 leaves
        // 100. The setter therefore cannot reset the value; assigning a fresh record to this one
        // does.
        if (time > m_cheerupPointSendTime) m_cheerupPointSendTime = time;
    }
    int64_t getCheerupPointSendTime() const { return m_cheerupPointSendTime; }
    // Reads m_friendType directly, so overriding the virtual getFriendType does not change the
    // answer. A record of type 3 passes both this check and the bookmark check, one of type 0
    // passes neither.
    bool checkSnsFriendInfo() const { return m_friendType == FRIEND_TYPE_SNS || m_friendType == FRIEND_TYPE_BOTH; }
    // Depends on the friend type only; m_bBMFriend is not consulted and can differ.
    bool checkBookFriendInfo() const {
        return m_friendType == FRIEND_TYPE_BOOKMARK || m_friendType == FRIEND_TYPE_BOTH;
    }

private:
    // Has to list each data member below, as nothing warns when one is left out.
    void copyFields(const cFriendInfo& other);

    // These initial values also apply during copy construction, before copyFields overwrites them.
    emFRIEND_TYPE m_friendType = FRIEND_TYPE_NONE;
    bool m_bRefuseInvite = false;
    bool m_bIsLogin = false;
    bool m_bIsSpriteLoad = false;
    bool m_bIsFriend = false;
    std::string m_name;
    std::string m_uid;
    std::string m_picture;
    int32_t m_messageBlocked = 0;
    // Starts at -1 and not 0, so a record whose id was never set can be told from one holding 0;
    // m_dbConnectID does the same.
    int64_t m_userUID = -1;
    int32_t m_dbConnectID = -1;
    int32_t m_level = 0;
    int64_t m_score = 0;
    int64_t m_lastWeekScore = 0;
    int64_t m_updateDateTime = 0;
    bool m_bPlayLastWeek = false;
    bool m_bSPBlocked = false;
    bool m_bHideLoginInfo = false;
    bool m_bQuiescence = false;
    int32_t m_lastWeekRank = 0;
    int32_t m_myPic = 0;
    float m_updateInvitingTime = 0;
    float m_updateAppInvitingTime = 0;
    int64_t m_inviteTime = 0;
    int32_t m_lastLoginUpdateTime = 0;
    std::string m_facebookID;
    bool m_bBMFriend = false;
    int32_t m_bmFriendEquipCardItemInfoID = 0;
    int32_t m_nationNum = 0;
    int32_t m_consecutiveWin = 0;
    int32_t m_clConsecutiveWin = 0;
    int32_t m_popularPoint = 0;
    int64_t m_famID = 0;
    // Starting at 0 lets the first positive time through the setter.
    int64_t m_cheerupPointSendTime = 0;
};
