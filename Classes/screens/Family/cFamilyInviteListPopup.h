#pragma once
// The received family invites of "spr/Family_main.zqspr": the list popup "family_pop_invite"
// (one row per invite still running, rebuilt when the first of them ends) and its rows
// "family_invite_list" with the inviting family's emblem, name and time left, and the visit,
// accept and refuse buttons.
#include <cstdint>
#include <string>

#include "ui/CCZqPopupEx.h"
#include "ui/CCZqUILayerEx.h"
#include "FamilyRecords.h"

enum enListPopup_State { LIST_POPUP_STATE_NONE = 0, LIST_POPUP_STATE_VISIT = 1, LIST_POPUP_STATE_ACCEPT = 2 };

class cFamilyInviteInfoScene : public CCZqUILayerEx {
public:
    // Null when the row's scene is missing.
    static cFamilyInviteInfoScene* node();
    bool initInfoScene();
    // False for an invite whose end has come.
    bool makeInfoScene(const stFamInviteInfo& invite);
    // The time left in "<_text>time", rescheduled to change with its largest unit.
    void setTimeStr(float dt = 0);
    // The text and the next update (seconds, 0 for none) of `remaining` seconds left.
    static std::string timeText(int64_t remaining, float& nextUpdate);
    float getNextUpdate() const { return m_nextUpdate; }
    int64_t getFamilyID() const { return m_famId; }
    static void setListPopupState(int state);
    void OnCommand(engine::Node* node, void* command);

protected:
    cFamilyInviteInfoScene() = default;

private:
    int64_t m_famId = 0;
    int64_t m_endTime = 0;
    std::string m_name;
    float m_nextUpdate = 0;
};

class cFamilyInviteListPopup : public CCZqPopupEx {
public:
    static constexpr int kTag = 777;

    // Null when the popup's scene is missing.
    static cFamilyInviteListPopup* node();
    bool initInviteList();
    // Rows for the invites still running; false when there are none.
    bool makeInviteList();
    void refreshInviteList(float dt = 0);
    int getListState() const { return m_state; }
    void setListState(int state) { m_state = state; }
    using CCZqPopupEx::OnCommand;
    void OnCommand(engine::Node* node, void* command);

protected:
    cFamilyInviteListPopup() = default;

private:
    int m_state = LIST_POPUP_STATE_NONE;
};
