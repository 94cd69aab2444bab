#pragma once
// One known friend: from the login channel's social network (SNS friend), bookmarked in the
// game (either way), or both. The records live in the SNS manager's friend map; the client
// state looks them up, counts them and keeps their login state and invite timers. Reference
// counted: each map or array that holds a record holds one reference.
#include <cstdint>
#include <string>

#include "SocialRecords.h"
#include "engine/Ref.h"

enum emFRIEND_TYPE : int32_t {
    FRIEND_TYPE_NONE = 0,
    FRIEND_TYPE_SNS = 1,       // bit 0
    FRIEND_TYPE_BOOKMARK = 2,  // bit 1
    FRIEND_TYPE_BOTH = 3,
};

#define FRIEND_PROPERTY(type, name, def)    \
public:                                     \
    virtual type get##name() const {        \
        return m_##name;                    \
    }                                       \
    virtual void set##name(type const& v) { \
        m_##name = v;                       \
    }                                       \
                                            \
private:                                    \
    type m_##name = def;

class cFriendInfo : public engine::Ref {
public:
    cFriendInfo();
    cFriendInfo(const cFriendInfo& other);
    cFriendInfo& operator=(const cFriendInfo& other);
    ~cFriendInfo() override = default;

    FRIEND_PROPERTY(emFRIEND_TYPE, FriendType, FRIEND_TYPE_NONE)
    FRIEND_PROPERTY(bool, RefuseInvite, false)
    FRIEND_PROPERTY(bool, IsLogin, false)
    FRIEND_PROPERTY(bool, IsSpriteLoad, false)
    FRIEND_PROPERTY(bool, IsFriend, false)
    FRIEND_PROPERTY(std::string, Name, std::string())
    FRIEND_PROPERTY(std::string, UID, std::string())
    FRIEND_PROPERTY(std::string, Picture, std::string())
    FRIEND_PROPERTY(int, MessageBlocked, 0)
    FRIEND_PROPERTY(int64_t, UserUID, -1)
    FRIEND_PROPERTY(int, DBConnectID, -1)
    FRIEND_PROPERTY(int, Level, 0)
    FRIEND_PROPERTY(int64_t, Score, 0)
    FRIEND_PROPERTY(int64_t, LastWeekScore, 0)
    FRIEND_PROPERTY(int64_t, UpdateDateTime, 0)
    FRIEND_PROPERTY(bool, PlayLastWeek, false)
    FRIEND_PROPERTY(bool, SPBlocked, false)
    FRIEND_PROPERTY(bool, HideLoginInfo, false)
    FRIEND_PROPERTY(bool, Quiescence, false)
    FRIEND_PROPERTY(int, LastWeekRank, 0)
    FRIEND_PROPERTY(int, MyPic, 0)
    FRIEND_PROPERTY(float, UpdateInvitingTime, 0.0f)
    FRIEND_PROPERTY(float, UpdateAppInvitingTime, 0.0f)
    FRIEND_PROPERTY(int64_t, InviteTime, 0)
    FRIEND_PROPERTY(long, LastLoginUpdateTime, 0)
    FRIEND_PROPERTY(std::string, FacebookID, std::string())
    FRIEND_PROPERTY(bool, BMFriend, false)
    FRIEND_PROPERTY(int, BMFriendEquipCardItemInfoID, 0)
    FRIEND_PROPERTY(int, NationNum, 0)
    FRIEND_PROPERTY(int, ConsecutiveWin, 0)
    FRIEND_PROPERTY(int, ClConsecutiveWin, 0)
    FRIEND_PROPERTY(int, PopularPoint, 0)
    FRIEND_PROPERTY(int64_t, FamID, 0)

public:
    // The picture when the client state allows showing this friend's picture, else "".
    std::string getPictureUrl() const;
    // Type 1 or 3: the friend came from the login channel's list.
    bool checkSnsFriendInfo() const;
    // Type 2 or 3: bookmarked.
    bool checkBookFriendInfo() const;
    // Writes the current score into the record's weekScore first.
    BookMarkFriendInfo getBookMarkInfo();
    // The record as held, without touching it.
    const BookMarkFriendInfo& peekBookMarkInfo() const { return m_bookMark; }
    void setBookMarkInfo(const BookMarkFriendInfo& info);
    const stEMBLEM_INFO& getFamilyEmblemInfo() const { return m_emblem; }
    void setFamilyEmblemInfo(const stEMBLEM_INFO& emblem) { m_emblem = emblem; }
    // Only a later time replaces the stored one.
    void setCheerupPointSendTime(int64_t time) {
        if (time > m_cheerupSendTime) m_cheerupSendTime = time;
    }
    int64_t getCheerupPointSendTime() const { return m_cheerupSendTime; }

private:
    BookMarkFriendInfo m_bookMark{};
    stEMBLEM_INFO m_emblem{};
    int64_t m_cheerupSendTime = 0;
};

#undef FRIEND_PROPERTY
