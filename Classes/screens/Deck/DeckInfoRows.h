#pragma once
// The rows of the deck lists: one single deck, or one dual deck of two halves. A row shows the
// slot number, the name and the row's mode (0 normal, 1 locked slot for sale, 2 copy target,
// 3 recommendation preview) and sends its commands to its owner over the deck bus.
#include <string>

#include "DeckMessage.h"
#include "DeckSimpleInfoLayer.h"

class cDeckInfo;
class CCZqScrollLayer;

enum DECK_ROW_MODE { DECK_ROW_NORMAL = 0, DECK_ROW_LOCKED = 1, DECK_ROW_COPY_TARGET = 2, DECK_ROW_PREVIEW = 3 };

class cDeckRowLayer : public DeckSimpleInfoLayer, public DeckMessage {
public:
    using DeckSimpleInfoLayer::updateDeckInfo;
    // Builds the row's panel; false without it.
    bool initRow();
    int getDeckType() const { return m_type; }
    // Single: the deck; dual: the left half.
    int getDeckNum() const { return m_number; }
    int getUIMode() const { return m_mode; }
    // True when the row shows this deck (a dual row: either half).
    bool showsDeck(int number) const;
    virtual bool updateDeckInfo(int number) = 0;
    void updateUIMode(int mode, int lockItemId);
    // Redraws the deck, then the current mode.
    void redraw();
    // The locked row becomes the new deck: the open effect plays, then kind 8 goes out.
    void playSlotUnLockEffect(int number);
    void unLockEffectEndCallBack(engine::Node* effect);
    // Builds the recommended records (a dual deck's right half never gets the left half's
    // items); without asking, or for an entirely empty deck, equips them at once, else previews.
    void recommendEquip(bool ask);
    void OnCommand(engine::Node* node, void* command);
    virtual const char* getPanelSceneName() const = 0;
    virtual const char* getMainSelectEffetcName() const = 0;
    virtual const char* getOpenEffectName() const = 0;

protected:
    cDeckRowLayer(int type) : m_type(type) {}
    void showName();
    void upadateLockUI(bool on, int lockItemId);
    // "<_text>unlock" of a layer shows the slot item's price.
    static void showSlotPrice(CCZqUILayer* layer, int slotItemId);
    void updateMainDeckUI(bool isMain, bool complete);
    void updateAskRecommUI(bool on);
    void askRecommEffectEnd(engine::Node* effect);
    void buildAskRecommPanel(bool fromEffect);
    // Draws the deck (a dual row: both halves); an empty deck in lock mode.
    virtual void drawDeck() = 0;
    virtual const char* getAskRecommEffectName() const = 0;
    virtual const char* getAskRecommPanelName() const = 0;
    // The picture a command's info popup stands beside: the row, or a dual row's half.
    virtual DeckSimpleInfoLayer* pictureOf(int) { return this; }
    void showItemInfo(const char* command, int number);
    void updateDeckCopyUI(bool on);
    void selectMainDeck();
    void askToEdit(const char* textKey, int number, int invenKind);
    void onEditBox(engine::Node* node, void* command);
    void copyDeckToDualDeck();
    void checkBuyDeckSlot();
    void openEditor(int number, int invenKind);
    void openDualView();
    // The deck the row shows first (single: the deck; dual: the left half), or null.
    cDeckInfo* deck(int number) const;
    bool isMain() const;
    bool isComplete() const;

    int m_type;
    int m_number = -1;
    int m_mode = DECK_ROW_NORMAL;
    int m_lockItem = 0;
    bool m_lockOn = false;
    // The slot item the row last offered for sale; the opening shows its price.
    int m_soldSlotItem = 0;
    int m_askNumber = -1;
    int m_askKind = 0;
};

class SingleDeckInfoLayer : public cDeckRowLayer {
public:
    static SingleDeckInfoLayer* node();
    bool updateDeckInfo(int number) override;
    const char* getPanelSceneName() const override { return "slot_single"; }
    const char* getMainSelectEffetcName() const override { return "slot_single_eft"; }
    const char* getOpenEffectName() const override { return "slot_single_open"; }
    const char* getAskRecommEffectName() const override { return "single_pop_recom_equip_ef"; }
    const char* getAskRecommPanelName() const override { return "single_pop_recom_equip"; }

protected:
    SingleDeckInfoLayer() : cDeckRowLayer(EDECK_NORMAL) {}
    void drawDeck() override;
};

class DualDeckInfoLayer : public cDeckRowLayer {
public:
    static DualDeckInfoLayer* node();
    // Either half's number.
    bool updateDeckInfo(int number) override;
    const char* getPanelSceneName() const override { return "slot_dual"; }
    const char* getMainSelectEffetcName() const override { return "slot_dual_eft"; }
    const char* getOpenEffectName() const override { return "slot_dual_open"; }
    const char* getAskRecommEffectName() const override { return "dual_pop_recom_equip_ef"; }
    const char* getAskRecommPanelName() const override { return "dual_pop_recom_equip"; }
    // Replaces the half's picture in "<layer>dual_01" or "<layer>dual_02" and draws the deck.
    void updateDeckSlot(const stDECK_INFO& deck);
    // The picture of a half: 1 left, 2 right.
    DeckSimpleInfoLayer* getSlotDeckInfoLayer(int half) const;
    void refreshDeckSimpleInfo();

protected:
    DualDeckInfoLayer() : cDeckRowLayer(EDECK_DUAL) {}
    void drawDeck() override;
    DeckSimpleInfoLayer* pictureOf(int number) override;
    // An empty picture of a half.
    DeckSimpleInfoLayer* newHalf(int number);
};

// The rows of the main-deck selection popup: other panel and effect names.
class MainDeckSelectSingleDeckInfoLayer : public SingleDeckInfoLayer {
public:
    static MainDeckSelectSingleDeckInfoLayer* node();
    const char* getPanelSceneName() const override { return "slot_single_roomSelect"; }
    const char* getMainSelectEffetcName() const override { return "slot_single_roomSelect_eff"; }
};

class MainDeckSelectDualDeckInfoLayer : public DualDeckInfoLayer {
public:
    static MainDeckSelectDualDeckInfoLayer* node();
    const char* getPanelSceneName() const override { return "slot_dual_roomSelect"; }
    const char* getMainSelectEffetcName() const override { return "slot_dual_roomSelect_eff"; }
};

// The rows of a list: one per deck of the real deck map of type (dual: one per left half), made
// by make(type) and talking to owner's target; the list's touches follow allowTouch.
using DeckRowMaker = cDeckRowLayer* (*)(int type);
void fillDeckRows(CCZqScrollLayer* scroll, int type, DeckRowMaker make, const DeckMessage& owner, bool allowTouch);
// Kind 15: the editable deck copies take the preview's records, the row of its deck goes into
// preview mode and other previews end (a number of 0 ends them all); touches come back.
void previewDeckRows(CCZqScrollLayer* scroll, int type, const DeckMessageParam_AskRecommUI& param);
cDeckRowLayer* deckRowAt(CCZqScrollLayer* scroll, int index);
