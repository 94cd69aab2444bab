#pragma once
// The popup in which the lobby, the room, the leagues, the seed-limit popup and the dual-setting
// box let the player pick the main deck, and from which the player may jump into the deck
// scene (the popup is queued again, at the same scroll position, for the scene left).
#include "ui/CCZqPopupEx.h"
#include "DeckMessage.h"

class CCZqScrollLayer;
class cDeckRowLayer;

class MainDeckSelectPopup : public CCZqPopupEx, public DeckMessage {
public:
    static MainDeckSelectPopup* node();
    // False when the layout cannot be built.
    bool initPopup(int deckType, ePopupOpenActionType openAction);
    void setStartListScrollPos(float pos);
    int getDeckType() const { return m_deckType; }
    void OnCommand(engine::Node* sender, void* command);
    void onEnter() override;
    void onExit() override;
    // Fills "<scroll>slot" with the rows of the real deck map, then scrolls to the start position.
    void fillList();
    void updateDeck(int type, int number);
    void processDeckMessage(int kind, DeckMessageParam* param) override;
    CCZqScrollLayer* getScroll() const;
    int getRowCount() const;
    cDeckRowLayer* getRow(int index) const;

private:
    MainDeckSelectPopup() = default;
    void preview(DeckMessageParam_AskRecommUI* param);
    void goToDeckScene(const DeckViewModeInfo& view);
    int m_deckType = 2;
    float m_startScrollPos = 0.0f;
};
