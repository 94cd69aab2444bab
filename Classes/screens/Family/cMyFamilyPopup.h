#pragma once
// The my-family popup of the family home (instant popup 636, "my_family" of
// "spr/Family_main.zqspr"): the family ranking on the left (best ranks, the ranks around the own
// family, a name search, the rank reward information 779), and on the right an info card of the
// displayed family or its member list with clovers, refresh of the watchable games, leaving,
// inviting and sorting.
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "model/Readers/FamilyRecords.h"
#include "ui/CCZqPopupEx.h"
#include "ui/CCZqScrollLayer.h"

struct _FRIEND_DETAIL_INFO;
class CCZqUILayerEx;
class cFamilyMemberListBar;

class cMyFamilyPopup : public CCZqPopupEx, public CCZqScrollLayerDelegate {
public:
    using RankRows = std::multimap<int, stSC_FAMILY_RANK_INFO>;
    static constexpr int kTag = 636;
    static constexpr int kTagRankPanel = 1;
    static constexpr int kTagInfoPanel = 2;
    static constexpr int kTagMemberPanel = 3;
    static constexpr int kTagOwnRankRow = 4;
    static constexpr int kTagNoObserveNoti = 533;  // tagLOBBY_UI_No_Observe_Room_noti
    static constexpr int kTagRewardPopup = 779;
    static constexpr int kTagInvitePopup = 783;
    static constexpr int kTagLeaveBox = 627;
    static constexpr int kDefaultRangeSize = 49;
    static constexpr int kSearchLimit = 8;
    static constexpr const char* kFile = "spr/Family_main.zqspr";

    static cMyFamilyPopup* node();
    // Builds the popup for the family; remain is now - last observe send - refresh interval
    // (negative: the refresh button waits). False for a null record or a missing scene.
    bool initMyFamilyPopup(const stFAMILY_INFO* family, long long remain);
    void OnCommand(engine::Node* node, void* command);

    // ---- the panels (children 1 of "<layer>left", 2 and 3 of "<layer>right") ----
    CCZqUILayerEx* getFamilyRankInfoUI() const;
    CCZqUILayerEx* getMyFamilyInfoUI() const;
    CCZqUILayerEx* getMyFamilyUserUI() const;
    void updateFamilyInfoBtn();
    void updateFamilyMemberBtn();
    void setDisplayFamilyInfo(const stFAMILY_INFO& info);

    // ---- the ranking ----
    void updateFamilyRankList(const RankRows& rows);
    void updateFamilySearchRankList(const RankRows& rows);
    void setSearchSliding(bool more) { m_moreSearch = more; }
    void ShowNoRankNotiText(bool hide);
    void updateMyRankInfo(const stSC_FAMILY_RANK_INFO* rankInfo, bool enabled);
    void scrollLayerScrolling(bool isTop, bool isBottom) override;
    void OnCommandMyFamily(engine::Node* node, void* command);
    void onCallbackName(const std::string& text);
    int getLastIndex() const { return m_lastIndex; }
    void showRankRewardInfoPopup();
    void OnRewardPopupCommand(engine::Node* node, void* command);
    void updateFamilyRankRewardTime(float dt = 0);

    // ---- the members ----
    void updateFamilyMemberList();
    void setRefreshButton(long long remain);
    void updateRefreshButton(float dt);
    bool getRefreshRequested() const { return m_refreshRequested; }
    void setRefreshRequested(bool on) { m_refreshRequested = on; }
    void updateKickMember(long long uid);
    cFamilyMemberListBar* getMemberListBar(long long uid) const;
    void setMemberSortType(int type);
    // Rank numbers of the sorted values: 0 for a value of 0 or less, the previous number for a
    // value equal to the previous one, the 1-based position otherwise (sort type 0: position).
    static std::vector<int> rankNumbers(int sortType, const std::vector<int64_t>& values);

    // ---- clovers, leaving, inviting ----
    // The member may get a clover now.
    bool IsCloverSendEnable(long long uid) const;
    // Some member other than the player may get a clover now.
    static bool IsCloverSendEnable();
    void cloverAllsend();
    bool sendFamilyClover(long long uid);
    void disableSPSendBtnOfMember(long long uid);
    void updateCloverAllSendBtnEnable();
    void updateCloverBuffUI();
    void showFriendDetail(_FRIEND_DETAIL_INFO* detail);
    void OnCommandMemberLeave(engine::Node* node, void* command);
    // The leave question's text for a penalty in minutes.
    static std::string leaveText(int64_t penaltyMinutes);

protected:
    cMyFamilyPopup();

private:
    CCZqUILayerEx* panel(const char* holder, int tag) const;
    CCZqScrollLayer* rankList() const;
    CCZqScrollLayer* memberList() const;
    void updateFamilyInfomation();
    void addRankRow(const stSC_FAMILY_RANK_INFO& row, int at);
    void clearRankList();
    void setRankSlotDisable(engine::Node* node);
    void updateMyRankInfoBtn(bool best);
    void requestRange(int first, int last);
    void searchCommand();
    void memberCommand();
    void refreshCommand(bool waiting);
    void leaveCommand();
    void inviteCommand();
    void showSortPopup();
    void showNoObserveNoti();
    void removeNoObserveNoti(float dt);
    bool isOwnFamilyShown() const;

    stFAMILY_INFO m_info{};
    std::string m_searchText;
    int m_rangeSize = kDefaultRangeSize;
    int m_firstIndex = -1;
    int m_lastIndex = -1;
    bool m_showBest = true;
    bool m_searching = false;
    bool m_moreSearch = true;
    bool m_prepending = false;
    bool m_appending = false;
    bool m_scrollToOwnRank = false;
    bool m_refreshRequested = false;
    int m_sortType = 0;
};
