#pragma once
// The PvP tab of the treasure select scene ("main_pvp", child 0): the attack and defence doors,
// with marks for an available attack and a defence reward waiting. It also takes in the
// treasure login info (8105).
#include "ui/CCZqUILayerEx.h"

class cTreasurePvpMainMenuItem : public CCZqUILayerEx {
public:
    static constexpr int kTag = 553;
    static cTreasurePvpMainMenuItem* node();
    bool init() override;
    void onKeyReleased(engine::EventKeyboard::KeyCode key, engine::Event* event) override;

    // Kept for the screens that set them; the treasure screens do not read them.
    virtual int getDifficulty() const { return m_difficulty; }
    virtual void setDifficulty(int difficulty) { m_difficulty = difficulty; }
    virtual bool getSkipEndCallback() const { return m_skipEndCallback; }
    virtual void setSkipEndCallback(bool skip) { m_skipEndCallback = skip; }
    virtual void OnEndScene() {}
    virtual void OnReceive(char* body, int id, int length);

    void initTreasurePvp();
    CCZqUILayerEx* getBgLayer() const;
    void OnCommand(engine::Node* sender, void* command);
    void OnCommandTreasureTutorialPopup(engine::Node* sender, void* command);

protected:
    cTreasurePvpMainMenuItem() = default;

private:
    int m_difficulty = 0;
    bool m_skipEndCallback = false;
};
