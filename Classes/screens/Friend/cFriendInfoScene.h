#pragma once
// One row of a friend list: the friend record (looked up on each use by user id, or by key
// string when the id is -1) in the layout of its list kind, its buttons kept in step with the
// friend's state, its countdowns (clover wait, invite wait, cheer-up wait) and its presses.
//
#include <cstdint>
#include <string>

#include "ui/CCZqUILayerEx.h"

class cFriendInfo;
class CUrlImageLayer;

namespace FriendList {
bool checkLobbyFriendList(int kind);              // kinds 1, 2 and 3
bool checkLobbyFriendObserveGameList(int kind);   // kind 3
bool checkLastWeekFriendRankList(int kind);       // kind 6
bool checkFriendRankScoreList(int kind);          // kinds 1, 3 and 6
}  // namespace FriendList

class cFriendInfoScene : public CCZqUILayerEx {
public:
    // The row's tag inside its list item.
    enum { tagFriendInfoList = 802 };
    // Child tags on the row: the busy mark and the invite effect share tag 1.
    enum { tagInviteBusy = 1, tagInviteEffect = 1 };
    // The clover marks UpdateSPSend chooses from.
    enum SPSendIndex { SP_NONE = -1, SP_CONNECT = 0, SP_OFF = 1, SP_OFF2 = 2, SP_SEND = 3, SP_SEND2 = 4, SP_SEND3 = 5 };
    static constexpr float kInviteWaitSeconds = 10.0f;
    static constexpr int64_t kMaxCloverWaitSeconds = 43200;

    static cFriendInfoScene* node();
    ~cFriendInfoScene() override;

    virtual int getFriendListType() const { return m_listType; }
    virtual void setFriendListType(int kind) { m_listType = kind; }
    virtual long long getFriendUserUID() const { return m_userUID; }
    virtual void setFriendUserUID(long long uid) { m_userUID = uid; }
    virtual std::string getFriendSnsUID() const { return m_snsUID; }
    virtual void setFriendSnsUID(const std::string& uid) { m_snsUID = uid; }
    virtual CUrlImageLayer* getUserPicture() const { return m_userPicture; }
    virtual void setUserPicture(CUrlImageLayer* picture) { m_userPicture = picture; }
    virtual bool getIsShowNoPlay() const { return m_showNoPlay; }
    virtual void setIsShowNoPlay(bool showing) { m_showNoPlay = showing; }
    virtual bool getIsDelayInit() const { return m_delayInit; }
    virtual void setIsDelayInit(bool delay) { m_delayInit = delay; }

    // Builds the row; false for a null record, kind 7, a kind outside 1-9 or a missing layout.
    bool InitFriendInfo(int kind, cFriendInfo* info, bool delayInit);
    // The friend record, or null when the friend is gone.
    cFriendInfo* getFriendInfo() const;
    // Keys the row to a record without building a layout (a row only found by lookups).
    void setFriendInfo(cFriendInfo* info);
    int getListKind() const { return m_listType; }

    void UpdateFriendInfo();
    void UpdateTextInfo();
    void UpdateObserveInfo();
    void UpdateLogin();
    void UpdateSPSend();
    void UpdateCloverBtn();
    void disableSPSendBtn();
    void UpdateCheerUpBtn();
    void UpdateGameInviteState();
    bool UpdateAppInvite();
    bool isCloverBtnVisible() const;
    bool EnableMenuItemSprite(const char* name, bool enabled);
    // The clover mark UpdateSPSend chose last (SP_NONE before the first update).
    int getSPSendIndex() const { return m_spIndex; }

    void StartLimitTime();
    void StartInvitingTime();
    void StartAppInvitingTime();
    void UpdateLimitTime(float dt);
    void UpdateInvitingTime(float dt);
    void UpdateAppInvitingTime(float dt);
    void CheckCheerUpBtnSendable(float dt);

    void ShowNoPlay();
    void EndNoPlay();
    void ShowInviteBusy(int kind);
    void EndInviteBusy(engine::Node* node = nullptr);
    void ShowInviteRewardEffect(int currency, int amount, engine::Node* target);
    void PlayInviteEffect();
    void RemoveInviteEffect(engine::Node* node);
    void runFadeAction(engine::Node* node, bool startShown);

    // The row's clover button and picture, which the clover flight joins (null without them).
    engine::Node* getSendOffNode() const;
    engine::Node* getPhotoNode() const;
    // The cheer-up went out: the row's like buttons are disabled.
    void setCheerUpSent(bool sent);

    void OnCommand(engine::Node* node, void* name);

protected:
    cFriendInfoScene() = default;

private:
    void show(const char* name, bool visible) const;
    void setText(const char* name, const std::string& text, bool cut = false) const;
    void putPicture(const char* layerName, const std::string& url);
    void updateRank(cFriendInfo* f);
    int chooseSendButton(cFriendInfo* f) const;
    bool cloverWaitRuns(cFriendInfo* f) const;
    void pressLobby(cFriendInfo* f, const std::string& button);
    void pressWatch(cFriendInfo* f);
    void endNoPlayNode(engine::Node*) { EndNoPlay(); }

    int m_listType = -1;
    long long m_userUID = 0;
    std::string m_snsUID;
    CUrlImageLayer* m_userPicture = nullptr;  // a descendant of the row
    bool m_showNoPlay = false;
    bool m_delayInit = false;
    bool m_loaded = false;
    int m_spIndex = SP_NONE;
    bool m_limitScheduled = false;
    bool m_invitingScheduled = false;
    bool m_appInvitingScheduled = false;
    bool m_cheerUpScheduled = false;
};
