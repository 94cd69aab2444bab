#pragma once
// The character-card scene (scene 12): its current tab, the jewel-tab refresh that gaining a
// jewel asks for, the enchant tab's target card, the equip tab's selection and the jewel tab's
// card. The tabs draw no screens of their own.
#include <cstdint>
#include <string>

#include "Scene/Card/cCharacterCardEnchantLayer.h"
#include "Scene/Card/cCharacterCardEquipLayer.h"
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
    // Switches to a tab (3 compose, 4 jewels, 5 albums, ...); the tab's screen comes with it.
    void UpdateState(int state, bool refresh);
    void setCurrentTab(int tab) { m_currentTab = tab; }
    // Shows the owned jewels again (kind 1: after jewels arrived).
    void UpdateJewelTab(int kind);
    int getJewelTabUpdateCount() const { return m_jewelTabUpdates; }
    cCharacterCardEnchantLayer* getCardEnchantLayer() { return &m_enchantLayer; }
    // The equip tab (child 397), made on first use.
    cCharacterCardEquipLayer* getCardEquipLayer();
    // The card the jewel tab shows (0: none); its sockets are the touchable ones on that tab.
    int64_t getJewelTabCardUID() const { return m_jewelTabCardUID; }
    void setJewelTabCardUID(int64_t uid) { m_jewelTabCardUID = uid; }

protected:
    cCharacterCardScene() : cSceneBase(SCENE_INVENTORY) {}

private:
    int m_currentTab = kTabEquip;
    int m_jewelTabUpdates = 0;
    cCharacterCardEnchantLayer m_enchantLayer;
    int64_t m_jewelTabCardUID = 0;

    // ==== the locked cards (cCharacterCardSceneLocks.cpp) ====
public:
    // Scrambles the low 32 bits of the uids in the lock file and of the player id in its name.
    static constexpr uint32_t kLockScramble = 0x5A3C96E1u;
    // The lock file of the player whose snsUID is given (0 when it is not a number).
    static std::string LockFilePath(const char* snsUID);
    // Locks the owned cards the lobby player's file names, then writes the list back.
    void LoadLockCardList();
    // Writes the lobby player's locked cards, oldest first; a file that cannot be opened is skipped.
    void SaveLockCardList();
    // One scrambled "%lld\n" line per locked owned character card, oldest first.
    std::string MakeFileString() const;

    // ==== refreshes asked by the account messages (cCharacterCardSceneRefresh.cpp) ====
public:
    // Current on the equip tab after coming from the room: the equipped lucky items are checked
    // against the selected seed's grade limits (false when they break them).
    bool CheckLimitEquipSkill();
    // Current on the equip tab: the tab redraws the equipped card (its card list is not rebuilt
    // yet).
    void UpdateEquipCard();
};
