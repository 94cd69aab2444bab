#pragma once
// The rows of the friend manager's bookmark tabs (own bookmarks, players who bookmarked the
// player, the empty row that invites adding more) and the head-to-head record popup.
#include <string>

#include "ui/CCZqPopupEx.h"
#include "ui/CCZqUILayerEx.h"

class cFriendInfo;
class CFriendManagerIReggisterUI;

// The friend record of a row: by key string when the user id is -1, else by user id.
cFriendInfo* bookMarkFriendOf(long long userUID, const std::string& key);

class cMyBookMarkFriend : public CCZqUILayerEx {
public:
    static cMyBookMarkFriend* node();
    virtual long long getFrienduserUID() const { return m_userUID; }
    virtual void setFrienduserUID(long long uid) { m_userUID = uid; }
    virtual std::string getFriendSnsUID() const { return m_snsUID; }
    virtual void setFriendSnsUID(const std::string& uid) { m_snsUID = uid; }
    virtual CFriendManagerIReggisterUI* getParentPopup() const { return m_parent; }
    virtual void setParentPopup(CFriendManagerIReggisterUI* parent) { m_parent = parent; }
    // False when the layout or the friend's card record is missing.
    bool Init(CFriendManagerIReggisterUI* parent, long long userUID);
    void OnCommand(engine::Node* node, void* name);

protected:
    cMyBookMarkFriend() = default;

private:
    long long m_userUID = -1;
    std::string m_snsUID;
    CFriendManagerIReggisterUI* m_parent = nullptr;  // the panel holding the list
};

class cAddMeBookMarkFriend : public CCZqUILayerEx {
public:
    static cAddMeBookMarkFriend* node();
    virtual long long getFrienduserUID() const { return m_userUID; }
    virtual void setFrienduserUID(long long uid) { m_userUID = uid; }
    virtual std::string getFriendSnsUID() const { return m_snsUID; }
    virtual void setFriendSnsUID(const std::string& uid) { m_snsUID = uid; }
    bool updateInfo(long long userUID);
    void OnCommand(engine::Node* node, void* name);
    void deleteFriendMessageBox(engine::Node* node, void* name);

protected:
    cAddMeBookMarkFriend() = default;

private:
    long long m_userUID = -1;
    std::string m_snsUID;
};

class cEmptyBookMarkFriend : public CCZqUILayerEx {
public:
    static cEmptyBookMarkFriend* node();
};

class cRecordAgainstPopup : public CCZqPopupEx {
public:
    static cRecordAgainstPopup* node();
    virtual long long getFrienduserUID() const { return m_userUID; }
    virtual void setFrienduserUID(long long uid) { m_userUID = uid; }
    virtual std::string getFriendSnsUID() const { return m_snsUID; }
    virtual void setFriendSnsUID(const std::string& uid) { m_snsUID = uid; }
    // False without a friend record or without bookmark data.
    bool initRecordAgainstPopup(long long userUID);
    void OnCommand(engine::Node* node, void* name);
    void deleteFriendMessageBox(engine::Node* node, void* name);
    // The head-to-head win rate: wins × 100 / (wins + losses), cut; 0 without a game.
    static int winPercent(int win, int lose);

protected:
    cRecordAgainstPopup() = default;

private:
    long long m_userUID = -1;
    std::string m_snsUID;
};
