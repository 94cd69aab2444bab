#pragma once
// The character-card scene (scene 12). (So far its current tab and the jewel-tab refresh that
// gaining a jewel asks for; the tabs' layers come with the card screens.)
#include "Scene/cSceneBase.h"

class cCharacterCardScene : public cSceneBase {
public:
    static constexpr int kTabEquip = 1;
    static constexpr int kTabEnchant = 2;
    static constexpr int kTabJewel = 4;

    static cCharacterCardScene* create();
    static engine::Scene* scene();
    // The scene when it is the current one, or null.
    static cCharacterCardScene* getCurrent();

    int getCurrentTab() const { return m_currentTab; }
    void setCurrentTab(int tab) { m_currentTab = tab; }
    // Shows the owned jewels again (kind 1: after jewels arrived).
    void UpdateJewelTab(int kind);
    int getJewelTabUpdateCount() const { return m_jewelTabUpdates; }

protected:
    cCharacterCardScene() : cSceneBase(SCENE_INVENTORY) {}

private:
    int m_currentTab = kTabEquip;
    int m_jewelTabUpdates = 0;
};
