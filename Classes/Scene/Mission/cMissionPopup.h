#pragma once
// The mission popup (instant popup 572) as the mission manager, the lobby's reward answer and the
// family mission panel reach it: the tab it shows (the family tab holds the family mission panel
// as child 100 of its "<layer>mission"), the completion of a mission's last reward, and the
// notice of a single reward received.
#include <cstdint>
#include <string>

#include "RenderBridge/CCZqPopupEx.h"
#include "Util/Mission/MissionRewardRecords.h"

class CCZqResizablePopupEx;
class cFamilyMissionPopup;

class cMissionPopup : public CCZqPopupEx {
public:
    static constexpr int kFamilyPanelTag = 100;

    // The popup over "mission_top" of "spr/lobby_bg.zqspr"; a content folder without that
    // layout gives a popup without controls, whose tabs hold no content.
    static cMissionPopup* node();

    // Shows the missions of a type, from the chain that starts at firstSequence (0: the first).
    // The family panel leaves "<layer>mission"; the family type builds a new one there.
    bool updateTab(int type, int64_t firstSequence);
    engine::Node* getMissionLayer() const { return getControl("<layer>mission"); }
    // The family mission panel (child 100 of "<layer>mission"), or null.
    cFamilyMissionPopup* getFamilyPopupTag() const;
    // The family panel's ring bonus, redrawn.
    void updateBuffUI();
    int getSelectTab() const { return m_selectTab; }
    int64_t getTabSequence() const { return m_tabSequence; }
    // The mission shown at that step has had its last reward.
    void rewardCompleted(int step);
    int getLastCompletedStep() const { return m_lastCompletedStep; }
    // One reward received: "v68_1005" when it went to the mailbox (iResultType 1), else
    // "v68_1004", with the reward's name in place of "%s".
    void showRewardNotice(const stREWARD_RESULT_TYPE* row);
    // The resizable notice "guide_1" of "spr/lobby_bg.zqspr" as instant popup 571, sized to the
    // text; with autoClose it closes itself after 3 s.
    void showNotice(const char* text, bool closeOnOutsideTouch, bool autoClose);
    // That notice, shown for any screen of the missions; null when it cannot be built.
    static CCZqResizablePopupEx* showEventNotice(const char* text, bool closeOnOutsideTouch, bool autoClose);
    const std::string& getNoticeText() const { return m_noticeText; }
    // A reward item that carries a queued buff lets the buff manager announce it.
    void CheckBuffDirectInfo(int stockID);

protected:
    cMissionPopup() = default;

private:
    int m_selectTab = 0;
    int64_t m_tabSequence = 0;
    int m_lastCompletedStep = -1;
    std::string m_noticeText;
};
