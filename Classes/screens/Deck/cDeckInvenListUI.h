#pragma once
// The deck inventory's three lists (cards, lucky items, dice), each with its sort popup and
// stored sort choice. A cell's face is drawn when it first scrolls into view; a card or lucky
// cell carries the owned uid, a dice cell the dice's item id.
#include <cstdint>
#include <string>

#include "screens/Card/cItemListLayer.h"

class cDeckInvenSortPopup;
class cDeckInfo;

class cDeckInvenListUI : public cItemListLayer {
public:
    static constexpr int kSortPopupTag = 786;
    void setDeckInfo(int type, int number) {
        m_type = type;
        m_number = number;
    }
    int getDeckType() const { return m_type; }
    int getDeckNum() const { return m_number; }
    int getSortType() const { return m_sortType; }
    int64_t getTutorialOwnedUID() const { return m_tutorialUID; }

    CCZqScrollLayerEx* getScrollLayer() override;
    virtual void updateList() {}
    virtual void refreshInvenList() {}
    virtual int getInvenKind() const { return 3; }
    virtual void OnCommandSort(engine::Node* node, void* command);
    virtual void showSortPopup();
    void loadSortValue();
    void saveSortValue();
    void UpdateTutorialOwnedUID();
    // The face in the index-th cell, or null before the cell is drawn.
    engine::Node* getCellFace(int index);
    int getCellCount();

protected:
    cDeckInvenListUI() = default;
    bool initInvenList(const char* scene);
    virtual cDeckInvenSortPopup* makeSortPopup() const { return nullptr; }
    // Starts a refill: the scroll layer emptied and locked; null without it.
    CCZqScrollLayerEx* beginFill();
    bool addCell(const char* file, const char* scene, int slotType, int64_t value);
    void endFill(bool emptyText, bool anyCell);
    bool isDual() const { return m_type == 1; }
    // The deck of the other half of a dual deck, or null.
    cDeckInfo* otherHalf() const;

    int m_type = 2;
    int m_number = -1;
    int m_sortGrade = 6;
    int m_sortType = 0;
    int64_t m_tutorialUID = -1;
};

class cDeckInvenCardListLayer : public cDeckInvenListUI {
public:
    static cDeckInvenCardListLayer* create();
    void updateList() override;
    void refreshInvenList() override;
    int getInvenKind() const override { return 0; }
    void addItemInfo(cSlotItemLayer* slot, engine::Node* itemLayer) override;
    bool checkDeemed(int64_t uid) const;

protected:
    cDeckInvenSortPopup* makeSortPopup() const override;
};

class cDeckInvenSkillItemListLayer : public cDeckInvenListUI {
public:
    static cDeckInvenSkillItemListLayer* create();
    void updateList() override;
    void refreshInvenList() override;
    int getInvenKind() const override { return 1; }
    void addItemInfo(cSlotItemLayer* slot, engine::Node* itemLayer) override;
    bool checkDeemed(int64_t uid) const;

protected:
    cDeckInvenSortPopup* makeSortPopup() const override;
};

class cDeckInvenDiceListLayer : public cDeckInvenListUI {
public:
    static cDeckInvenDiceListLayer* create();
    void updateList() override;
    void refreshInvenList() override;
    int getInvenKind() const override { return 2; }
    void addItemInfo(cSlotItemLayer* slot, engine::Node* itemLayer) override;
    bool checkDeemed(int itemId) const;

protected:
    cDeckInvenSortPopup* makeSortPopup() const override;
};
