#pragma once
// The player's social sign-in: which login channels are connected and with which ids, the
// SDK player id (PID), the own Facebook name and picture, and the friend table of SNS friends
// and bookmarked players keyed by UID. One instance for the process, made on first use. (The
// fields and what the scene frame reads of them; it has no channel operations, inviter or
// invite-record tables, or friend-list parser.)
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "model/Platform/KaroQuillstarSManagerRecords.h"
#include "SocialInviteRecords.h"

class cFriendInfo;

class cSNSManager {
public:
    using FriendMap = std::map<std::string, cFriendInfo*>;

    static cSNSManager* getInstance();
    // Tests and the process end only: drops the instance and the references it holds.
    static void destroyInstance();

    bool getIsFacebookConnected() const { return m_bFacebookConnected; }
    void setIsFacebookConnected(bool v) { m_bFacebookConnected = v; }
    bool getIsOSChannelLogin() const { return m_bOSChannelConnected; }
    void setIsOSChannelLogin(bool v) { m_bOSChannelConnected = v; }
    bool getIsAppleConnected() const { return m_bAppleConnected; }
    void setIsAppleConnected(bool v) { m_bAppleConnected = v; }
    const std::string& getAlternativeName() const { return m_alternativeName; }
    void setAlternativeName(const std::string& v) { m_alternativeName = v; }
    void setRegisterCount(int v) { m_registerCount = v; }

    const std::string& getPID() const { return m_pid; }
    void setPID(const std::string& v) { m_pid = v; }
    const std::string& getFacebookID() const { return m_facebookID; }
    void setFacebookID(const std::string& v) { m_facebookID = v; }
    const std::string& getFacebookName() const { return m_facebookName; }
    void setFacebookName(const std::string& v) { m_facebookName = v; }
    const std::string& getFacebookPictureURL() const { return m_facebookPictureURL; }
    void setFacebookPictureURL(const std::string& v) { m_facebookPictureURL = v; }
    const std::string& getOSChannelID() const { return m_osChannelID; }
    void setOSChannelID(const std::string& v) { m_osChannelID = v; }
    const std::string& getAppleID() const { return m_appleID; }
    void setAppleID(const std::string& v) { m_appleID = v; }
    // The own account's name as the login accepted it, and the nickname shown for the player.
    const std::string& getMyName() const { return m_myName; }
    void setMyName(const std::string& v) { m_myName = v; }
    const std::string& getMyNickName() const { return m_myNickName; }
    void setMyNickName(const std::string& v) { m_myNickName = v; }

    // The friend table holds one reference on each record.
    FriendMap* getFriendMap() { return &m_friendMap; }
    // A fresh list waiting to be merged into the friend table; null when none.
    FriendMap* getPendingFriendMap() const { return m_pPendingFriendMap; }
    bool getIsPendingFriendMap() const { return m_bPendingFriendMap; }
    // Takes ownership of the table and its references (null drops the pending one).
    void setPendingFriendMap(FriendMap* pending);
    // Releases every record of the map and empties it.
    static void ClearMap(FriendMap* map);

    // The SDK's friend list: a JSON object whose "friends" array holds {playerID, name, url,
    // facebookID}; elements without "playerID" are skipped. Not JSON: nothing changes.
    void ParseFriendInfo(const std::string& json);
    // The first 500 records go to the friend table, or to the pending table when the friend
    // table already holds friends; the friend data counts as loaded afterwards.
    void SetFriendList(std::vector<cFriendInfo>* list);

    // Connected flags off, names and ids emptied, the friend table emptied (records released),
    // register count 0. The pending table stays.
    void clear();

    // --- invite records (cSNSManagerInvites.cpp), keyed by the invited friend's key ---
    // Keeps a copy unless the key is listed.
    void addSendInvitersList(const _SCsFaceBookInviteInfo& record);
    // The stored record of that key; null when none.
    _SCsFaceBookInviteInfo* getInviteInfo(const std::string& snsUID);
    // Sets the reward flag of the key's record (an empty key: the first record of that
    // invitation id, in key order); the record's key, or "" when none is found.
    std::string updateInviteFriend(const std::string& snsUID, int64_t inviteID, int rewardFlag);
    void clearInviteInfo() { m_inviteRecords.clear(); }
    int getInviteRecordCount() const { return static_cast<int>(m_inviteRecords.size()); }

    // --- channels, ids and inviters (cSNSManagerChannels.cpp) ---
    // Each writes a fresh login-id record with the id as CID, stores the id and sets the
    // channel connected while the id is non-empty.
    void setFacebookChannelID(const std::string& id);
    void setGoogleChannelID(const std::string& id);
    void setAppleChannelID(const std::string& id);
    // Writes a fresh login-id record with the PID and stores it.
    void setQuillstarSChannelID(const std::string& pid);
    // "Facebook", "GooglePlus" or "AppleGameCenter" with its id; other channels: nothing.
    void connectToChannel(const std::string& channel, const std::string& id);
    // 1 Facebook (id, name and picture emptied), 3 Apple, 4 the OS channel; others nothing.
    void setDisconnectChannel(int channel);
    void setDisconnectChannel(const std::string& channel);
    // One external authentication per connected channel: Facebook, the OS channel, Apple.
    void sendChannelIDToServer();
    // Asks the SDK bridge to disconnect the platform's game-services channel (4).
    void setDisconnectOSChannel();
    // Answers true and does nothing.
    bool OpenLink(const std::string& link, const std::string& text);
    // The Facebook inviters keyed by their dataID; a known key keeps its first record.
    void addRequestFriendList(const facebookInviterInfo& info);
    const std::map<std::string, facebookInviterInfo>& getRequestFriendList() const { return m_requestFriends; }
    void clearRequestFriendList() { m_requestFriends.clear(); }

private:
    cSNSManager() = default;
    ~cSNSManager();

    bool m_bFacebookConnected = false;
    bool m_bOSChannelConnected = false;
    bool m_bAppleConnected = false;
    std::string m_alternativeName;
    int m_registerCount = 0;
    FriendMap m_friendMap;
    FriendMap* m_pPendingFriendMap = nullptr;
    bool m_bPendingFriendMap = false;
    std::string m_pid;
    std::string m_facebookID;
    std::string m_facebookName;
    std::string m_facebookPictureURL;
    std::string m_osChannelID;
    std::string m_appleID;
    std::string m_myName;
    std::string m_myNickName;
    std::map<std::string, _SCsFaceBookInviteInfo> m_inviteRecords;
    std::map<std::string, facebookInviterInfo> m_requestFriends;
};
