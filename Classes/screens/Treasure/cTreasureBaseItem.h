#pragma once
// One card or dice row of the treasure lists: the item, whether the list belongs to the
// defence, and the mode (1 PvE, 2 PvP). A resting item shows its cover: in a defence list its
// rest counting down, in an attack list the revive for dia (box 547, then request 6084). A dice
// below full enchantment leads to the dice inventory.
#include "ui/CCZqUILayerEx.h"

class cRondelItem;

class cTreasureBaseItem : public CCZqUILayerEx {
public:
    virtual bool InitItem(cRondelItem* item, bool defence, int mode);
    virtual bool InitState();
    virtual bool HideAllControl();
    virtual const char* getConfirmTitleKey() const { return ""; }
    virtual const char* getConfirmMsgKey() const { return ""; }
    cRondelItem* getItem() const { return m_item; }
    bool getDefence() const { return m_defence; }
    int getRevivePrice() const { return m_revivePrice; }
    static constexpr int kConfirmTag = 547;
    static constexpr int kLeftForItemState = 1001;  // the duel scene's state while the player is away

    // Every frame in a defence list while the item rests.
    void UpdateWaitTime(float dt);
    using CCZqUILayer::onCommand;
    void onCommand(engine::Node* sender, void* command);
    void OnCommandConfirmPopup(engine::Node* sender, void* command);

protected:
    cTreasureBaseItem() = default;
    // The shown state of a resting item; the revive price from the grade's row.
    void ShowResting(const char* attackTimeText, const char* attackTimeText2, int priceGrade);
    cRondelItem* m_item = nullptr;  // owned by the inventory
    bool m_defence = false;
    int m_mode = 1;
    int m_revivePrice = 0;
};

class cTreasureCardItem : public cTreasureBaseItem {
public:
    // Null when the row's layout cannot be built.
    static cTreasureCardItem* create(cRondelItem* item, bool defence, int mode);
    bool InitItem(cRondelItem* item, bool defence, int mode) override;
    const char* getConfirmTitleKey() const override { return "s9327"; }
    const char* getConfirmMsgKey() const override { return "s9328"; }

private:
    cTreasureCardItem() = default;
};

class cTreasureDiceItem : public cTreasureBaseItem {
public:
    static cTreasureDiceItem* create(cRondelItem* item, bool defence, int mode);
    bool InitItem(cRondelItem* item, bool defence, int mode) override;
    bool InitState() override;
    const char* getConfirmTitleKey() const override { return "s9325"; }
    const char* getConfirmMsgKey() const override { return "s9326"; }

private:
    cTreasureDiceItem() = default;
};
