#pragma once
// The card choice for one slot of the treasure duel ("CardSelect_pop2", instant popup 535): the
// player's cards that may attack at the duel's difficulty and are not placed yet, the resting ones
// last with their mark and untouchable. A touched card is sent to the server; the duel scene
// closes the popup when the server confirms it.
#include "ui/CCZqPopupEx.h"

class cTreasureInGameScene;

class cAttackCardSelectPopup : public CCZqPopupEx {
public:
    static constexpr int kTag = 535;
    static cAttackCardSelectPopup* node();
    bool InitPopup();

    virtual cTreasureInGameScene* getInGameScene() const { return m_scene; }
    virtual void setInGameScene(cTreasureInGameScene* scene) { m_scene = scene; }
    virtual int getSort() const { return m_sort; }
    virtual void setSort(int sort) { m_sort = sort; }

    void SetCardList();
    // The scripted guide's cards; only the one at cardIndex may be picked, for the slot index.
    void SetTutorialCardList(int slotIndex, int cardIndex);
    void OnCommand(engine::Node* sender, void* command);
    void OnCommandTutorial(engine::Node* sender, void* command);

protected:
    cAttackCardSelectPopup() = default;

private:
    void showTitle();
    cTreasureInGameScene* m_scene = nullptr;  // the running duel that opened it
    int m_sort = 0;
    int m_tutorialSlot = 0;
    int m_tutorialCard = 0;
};
