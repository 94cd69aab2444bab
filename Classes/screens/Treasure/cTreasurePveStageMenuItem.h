#pragma once
// The stage tab of the treasure select scene ("main_map2", child 0): three difficulty maps,
// opened by the day's choice and the cleared difficulty, closed with their lock texts when the
// day's plays are used up. A map opens the dice choice for its difficulty.
#include "wire/PacketRecords.h"
#include "ui/CCZqUILayerEx.h"

class cTreasurePveStageMenuItem : public CCZqUILayerEx {
public:
    static constexpr int kTag = 552;
    static cTreasurePveStageMenuItem* node();
    bool init() override;
    void onKeyReleased(engine::EventKeyboard::KeyCode key, engine::Event* event) override;

    virtual int getDifficult() const { return m_difficult; }
    virtual void setDifficult(int difficulty) { m_difficult = difficulty; }
    virtual int getPossibleDiff() const { return m_possibleDiff; }
    virtual void setPossibleDiff(int difficulty) { m_possibleDiff = difficulty; }
    virtual TreasureItem getDiceItem() const { return m_dice; }
    virtual void setDiceItem(TreasureItem dice) { m_dice = dice; }
    virtual TreasureDiceLuckyItem getLuckyItem() const { return m_lucky; }
    virtual void setLuckyItem(TreasureDiceLuckyItem lucky) { m_lucky = lucky; }
    virtual int getIsReady() const { return m_isReady; }
    virtual void setIsReady(int ready) { m_isReady = ready; }

    void initTreasurePve();
    void CheckDifficult(int difficulty);
    static void ShowTutorialItemSelectPopup();
    CCZqUILayerEx* getBgLayer() const;
    void OnCommand(engine::Node* sender, void* command);
    void OnCommandTreasureTutorialPopup(engine::Node* sender, void* command);

protected:
    cTreasurePveStageMenuItem() = default;

private:
    int m_difficult = 0;
    int m_possibleDiff = 0;
    TreasureItem m_dice{};
    TreasureDiceLuckyItem m_lucky{};
    int m_isReady = 0;
};
