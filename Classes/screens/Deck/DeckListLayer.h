#pragma once
// The deck scene's list view: one row per single deck or per dual deck, the locked row of the
// next slot for sale, the copy mode that copies a single deck into a dual half, and the
// recommendation preview.
#include "DeckMessage.h"

class CCZqScrollLayer;
class cDeckRowLayer;

class DeckListLayer : public cDeckUILayer {
public:
    static DeckListLayer* node();
    void updateList(int deckType);
    void tryAddLockSlot();
    void unLockSlot(int deckNum);
    void setSingleDeckCopyMode(int singleDeckNum);
    void copySingleDeckToDualDeck(int dualHalfNum);
    void setAskRecommUI(DeckMessageParam_AskRecommUI* param);
    void setScrollPos(float pos);
    float getScrollPos() const;
    void updateDeck(int type, int number) override;
    void refreshDeck() override;
    void processDeckMessage(int kind, DeckMessageParam* param) override;
    void OnCommand(engine::Node* node, void* command);
    void onCopyBox(engine::Node* node, void* command);
    // The Back key in copy mode leaves it; true when it did.
    bool onBackKey();

    int getCopyDestination() const { return m_copyDestination; }
    CCZqScrollLayer* getScroll() const;
    int getRowCount() const;
    cDeckRowLayer* getRow(int index) const;

private:
    DeckListLayer() = default;
    void leaveCopyMode();
    void sendCopy();

    int m_type = EDECK_MAX;
    int m_copySource = -1;
    int m_copyDestination = -1;
};
