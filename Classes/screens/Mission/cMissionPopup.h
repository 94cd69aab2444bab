#pragma once
// The mission popup (instant popup 572) over "mission_top" of "spr/lobby_bg.zqspr": one tab
// per mission type with missions, the list of mission slots of the selected type with its
// countdown, the 3 x 3 bingo board with its line rewards on bingo tabs, the strip of item-mission
// chains on the item tab, and the family mission panel (child 100 of "<layer>mission") on the
// family tab. Its reward buttons ask for the event reward (6116); the answer comes back as a
// notice, the reward result list or the bingo reward popup.
#include <cstdint>
#include <string>

#include "ui/CCZqPopupEx.h"
#include "model/Mission/MissionRewardRecords.h"

class CCZqResizablePopupEx;
class CCZqScrollLayer;
class CCZqUILayerEx;
class cFamilyMissionPopup;

class cMissionPopup : public CCZqPopupEx {
public:
    static constexpr int kFamilyPanelTag = 100;
    static constexpr int kTabBgTag = 1;
    static constexpr int kBingoLayerTag = 2;
    static constexpr int kBingoRewardTag = 5;
    static constexpr int kBottleTag = 101;

    // The popup over "mission_top" of "spr/lobby_bg.zqspr"; a content folder without that
    // layout gives a popup without controls, whose tabs hold no content.
    static cMissionPopup* node();
    // The tab of the last completed mission, on the chain it belongs to.
    void createUI();

    // Rebuilds the tabs and shows the missions of a type (0: the popup chooses), from the chain
    // that starts at firstSequence (0: the first). True when at least one tab exists.
    bool updateTab(int type, int64_t firstSequence);
    void updateMission(int type, int64_t firstSequence, bool refreshCategory);
    // The strip of item-mission chains; selected becomes the chain shown (0 for none).
    void updateItemMissionCategory(int64_t& selected);
    // A chain of the strip pressed.
    void updateItemMission(int64_t sequence);
    // After a list row's completion: the chain, the row and the next row redrawn.
    void nextUpdateMission(int step);
    // The mission shown at that step has had its last reward.
    void rewardCompleted(int step);
    void updateSelectBingoMission(int step);
    // The bingo lines of the type's board that the last cell completed, with their effects.
    void playBingoLines(int type);
    void clearBingoEffects();
    void onBingoLineEnd(engine::Node* effect);
    // A reward the server refused: the reward buttons work again.
    void onRewardRefused();
    // The chosen type: a non-zero type is kept.
    static void setFirstSetting(int& type);
    void updateDayMissionTime(float dt);
    // The text the countdown shows for that many seconds left.
    static std::string remainingTimeText(int64_t seconds);

    void checkRewardPopup(int kind, bool oncePerTime);
    // One reward received: "v68_1005" when it went to the mailbox (iResultType 1), else
    // "v68_1004", with the reward's name in place of "%s".
    void showRewardNotice(const stREWARD_RESULT_TYPE* row);
    // The resizable notice "guide_1" of "spr/lobby_bg.zqspr" as instant popup 571, sized to the
    // text; with autoClose it closes itself after 3 s.
    void showNotice(const char* text, bool closeOnOutsideTouch, bool autoClose);
    // That notice, shown for any screen of the missions; null when it cannot be built.
    static CCZqResizablePopupEx* showEventNotice(const char* text, bool closeOnOutsideTouch, bool autoClose);
    // A reward item that carries a queued buff lets the buff manager announce it.
    void CheckBuffDirectInfo(int stockID);

    int getSelectTab() const { return m_selectTab; }
    int64_t getMissionFirstSequence() const { return m_firstSequence; }
    int64_t getTabSequence() const { return m_firstSequence; }
    bool isBingoTab() const { return m_bingoTab; }
    engine::Node* getMissionLayer() const { return getControl("<layer>mission"); }
    CCZqUILayerEx* getTabBG() const;
    CCZqUILayerEx* getBingoLayer() const;
    // The bingo layer's control of that name, or its child with the tag (-1: the control).
    engine::Node* getBingoLayerChildByTag(const char* name, int tag) const;
    engine::Node* getBottle() const;
    // The family mission panel (child 100 of "<layer>mission"), or null.
    cFamilyMissionPopup* getFamilyPopupTag() const;
    // The family panel's ring bonus, redrawn.
    void updateBuffUI();
    // The list of the selected tab.
    CCZqScrollLayer* getMissionList() const;
    // Z orders of the unselected tab images for the tab at slot k (1-based) of n, the selected
    // at slot s, with b banner missions.
    static int tabZOrder(int k, int selected, int banner);

    void OnCommand(engine::Node* node, void* command);
    void OnTabCommand(engine::Node* node, void* command);
    void OnBingoCommand(engine::Node* node, void* command);
    // The back key: handled here; unless the scene manager stays reconnected, "<btn>lobbyBack".
    void onKeyReleased(engine::EventKeyboard::KeyCode key, engine::Event* event) override;
    void onExit() override;

protected:
    cMissionPopup();

private:
    engine::Node* layoutRoot() const;
    int m_selectTab = 0;
    int64_t m_firstSequence = 0;
    bool m_bingoTab = false;
};
