#pragma once
// The member row of the family lists ("spr/Family_main.zqspr"): the member's card, last week's
// ranking emblem, name, ranking points and grade; by list, the watch, clover, online and cheer
// controls (the own family's popup), the last login and grade change (the member tab), or a
// selection check (join requests). And the sort choice of the member lists.
#include <cstdint>

#include "ui/CCZqPopupEx.h"
#include "ui/CCZqUILayerEx.h"

class cFamilyMemberInfo;
class CCZqScrollLayer;
struct FRIEND_OBSERVE_GAME_INFO_RESULT;

enum FAMILY_MEMBER_LIST_TYPE {
    FAMILY_MEMBER_LIST_MY_FAMILY = 1,
    FAMILY_MEMBER_LIST_MANAGE = 2,
    FAMILY_MEMBER_LIST_JOIN_WAIT = 3,
    FAMILY_MEMBER_LIST_SEARCH = 4,
};

class cFamilyMemberListBar : public CCZqUILayerEx {
public:
    static cFamilyMemberListBar* node();
    // False for an unknown list type or a missing scene; a row without member shows its scene.
    bool initFamilyMemberListBar(int listType, long long uid, bool own);
    // A row that holds its place in a list (its kind, uid and the given size of its scene) and
    // builds its scene only when fill() is called, as it scrolls into view. False for an
    // unknown list type.
    bool reserveFamilyMemberListBar(int listType, long long uid, bool own, const engine::Size& size);
    // Builds a reserved row's scene as initFamilyMemberListBar does; true once the row shows it.
    bool fill();
    bool isFilled() const { return m_filled; }
    static cFamilyMemberListBar* GetMemberListBarAtScrollLayer(CCZqScrollLayer* scroll, int64_t uid);
    // The member of the row's uid, looked up in the row's own source.
    cFamilyMemberInfo* getMember() const;
    int64_t getUID() const { return m_uid; }
    void updateMemberInfo(bool own);
    void setMemberGradeIcon(const cFamilyMemberInfo* member);
    void setGrade(const cFamilyMemberInfo* member, bool own);
    void UpdateRank(int number, int count);
    void setCheer(float dt = 0);
    void playCheerAni();
    void disableSPSendBtn();
    void updateWaitUserSelect(bool selected);
    bool isSelected() const { return m_selected; }
    void OnCommand(engine::Node* node, void* command);
    void OnCommandJoinWaitUserList(engine::Node* node, void* command);

protected:
    cFamilyMemberListBar() = default;

private:
    void askMemberInfo(const cFamilyMemberInfo* member);
    void OnChangeGrade();
    void OnWatch();
    void OnCheck(bool selected);
    int m_listType = 0;
    int64_t m_uid = 0;
    bool m_own = false;
    bool m_selected = false;
    bool m_filled = false;
};

class cFamilyMemberSortPopup : public CCZqPopupEx {
public:
    static constexpr int kTag = 768;  // tagLOBBY_CCZqPopupEx_FAMILY_MEMBER_SORT_POPUP
    static cFamilyMemberSortPopup* node();
    bool initPopup(bool ownFamily, int sortType);
    void selectSortType(int type);
    int getSortType() const { return m_sortType; }
    using CCZqPopupEx::OnCommand;
    void OnCommand(engine::Node* node, void* command);

protected:
    cFamilyMemberSortPopup() = default;

private:
    void markButtons();
    int m_sortType = 0;  // FAMILY_MEMBER_SORT_TYPE
};
