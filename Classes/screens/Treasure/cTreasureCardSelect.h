#pragma once
// The card choice for one defence slot ("CardSelect_pop", instant popup 544): the cards that may
// defend, the resting ones last with their rest time counting down; a free card goes to the lobby.
#include "ui/CCZqPopupEx.h"

class cTreasurePvpDefendLobby;

class cTreasureCardSelect : public CCZqPopupEx {
public:
    static constexpr int kTag = 544;
    static cTreasureCardSelect* node();
    bool InitPopup();

    cTreasurePvpDefendLobby* getDefendScene() const { return m_lobby; }
    void setDefendScene(cTreasurePvpDefendLobby* lobby) { m_lobby = lobby; }
    int getSort() const { return m_sort; }
    void setSort(int sort) { m_sort = sort; }

    void SetCardList();
    void ScheduleRemainDefTime(float dt);
    void OnCommand(engine::Node* sender, void* command);
    void onExit() override;

protected:
    cTreasureCardSelect() = default;

private:
    cTreasurePvpDefendLobby* m_lobby = nullptr;  // the running scene that opened it
    int m_sort = 0;
};
