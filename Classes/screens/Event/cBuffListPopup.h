#pragma once
// The account buffs ("pop_list" of "spr/buff_item_UI.zqspr", instant popup 588): one row per
// owned buff with its remaining time, state marks and buy button. The static OnReceive gets
// every message from the scene manager's fan-out and handles the buff messages 8205 to 8208
// whether or not the list is open.
#include "ui/CCZqPopupEx.h"
#include "ui/CCZqUILayerEx.h"
#include "model/Mission/BuffRecords.h"

// One row of the list ("buff_list"), redrawn every 0.5 s while its buff is owned.
class cBuffInfoList : public CCZqUILayerEx {
public:
    static cBuffInfoList* node();
    // False for a null record, a buff without table row, or a furniture buff whose furniture is
    // held but not placed.
    bool InitBuffInfo(const BUFF_SYSTEM_INFO* record);
    void updateBuffList(float dt);
    void updateBuffInfo();
    void OnCommand(engine::Node* node, void* command);

protected:
    cBuffInfoList() = default;

private:
    int m_buffCD = 0;
};

class cBuffListPopup : public CCZqPopupEx {
public:
    static constexpr int kContentTag = 1;

    static cBuffListPopup* node();
    // The list shown as instant popup 588, or null.
    static cBuffListPopup* getShown();
    bool init() override;
    void createUI();
    void updateBuffList();
    // Asks before closing while an ended buyable buff is owned.
    bool ShowCheckBuffPopup();
    void OnCommand(engine::Node* node, void* command);
    void OnCommandCheckPopup(engine::Node* node, void* command);
    void onKeyReleased(engine::EventKeyboard::KeyCode key, engine::Event* event) override;
    CCZqUILayerEx* getContent() const { return dynamic_cast<CCZqUILayerEx*>(getChildByTag(kContentTag)); }

    static void OnReceive(int id, char* body, int length);

protected:
    cBuffListPopup() = default;

private:
    bool m_building = false;
};
