#pragma once
// One row of the game history in the detail popup: the outcome, up to three players of the game
// with their rank-point change and flag, the own change, a bankruptcy mark, and a bookmark
// button per listed player.
#include "ui/CCZqUILayerEx.h"
#include "cFriendDetail.h"
#include "model/Account/cGameResultHistoryInfo.h"

class cGameResultHistoryLayer : public CCZqUILayerEx {
public:
    static constexpr int kBookmarkLimit = 19;
    static constexpr int kSlotStateShared = 2;

    static cGameResultHistoryLayer* node();
    bool Init(const GameResultsHistory& record, eFriendDetailType type);
    void OnCommand(engine::Node* node, void* name);
    void bookMarkMsgBox(engine::Node* node, void* name);

    const GameResultsHistory& getRecord() const { return m_record; }

protected:
    cGameResultHistoryLayer() : m_record{} {}

private:
    GameResultsHistory m_record;
    int m_slot = 0;  // 0 none, 1 to 3
    int m_shown = 0;
};
