#pragma once
// The character-card scene (scene 12). (So far its current tab and the jewel-tab refresh that
// gaining a jewel asks for; the tabs' layers come with the card screens.)
#include <cstdint>

#include "Scene/cSceneBase.h"

class cCharacterCardScene : public cSceneBase {
public:
    static constexpr int kTabEquip = 1;
    static constexpr int kTabEnchant = 2;
    static constexpr int kTabJewel = 4;

    static cCharacterCardScene* create();
    // The scene when it is the current one, or null.
    static cCharacterCardScene* getCurrent();

    int getCurrentTab() const { return m_currentTab; }
    void setCurrentTab(int tab) { m_currentTab = tab; }
    // Shows the owned jewels again (kind 1: after jewels arrived).
    void UpdateJewelTab(int kind);
    int getJewelTabUpdateCount() const { return m_jewelTabUpdates; }
    // The card the enchant tab works on and the card the jewel tab shows (0: none); their
    // sockets are the touchable ones on those tabs.
    int64_t getEnchantTargetUID() const { return m_enchantTargetUID; }
    void setEnchantTargetUID(int64_t uid) { m_enchantTargetUID = uid; }
    int64_t getJewelTabCardUID() const { return m_jewelTabCardUID; }
    void setJewelTabCardUID(int64_t uid) { m_jewelTabCardUID = uid; }

protected:
    cCharacterCardScene() : cSceneBase(SCENE_INVENTORY) {}

private:
    int m_currentTab = kTabEquip;
    int m_jewelTabUpdates = 0;
    int64_t m_enchantTargetUID = 0;
    int64_t m_jewelTabCardUID = 0;
};
