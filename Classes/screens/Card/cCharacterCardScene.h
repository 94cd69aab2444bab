#pragma once
// The character-card scene (scene 12): its tabs, the shared sort settings, the sort and
// inventory-extension popups, and the receiver of the card and jewel answers, which keep the
// account model right whichever scene is shown and call the tabs only while this one is current.
#include <cstdint>
#include <string>

#include "model/Account/AccountRecords.h"
#include "model/Account/PlayerDataFile.h"
#include "model/Account/PlayerRecords.h"

#include "cCharacterCardComposeLayer.h"
#include "cCharacterCardEnchantLayer.h"
#include "cCharacterCardEquipLayer.h"
#include "cCharacterCardJewelLayer.h"
#include "screens/Scene/cSceneBase.h"

class cInventoryAlbum;

class cCharacterCardScene : public cSceneBase {
public:
    static constexpr int kTabEquip = 1;
    static constexpr int kTabEnchant = 2;
    static constexpr int kTabCompose = 3;
    static constexpr int kTabJewel = 4;
    static constexpr int kTabAlbum = 5;
    static constexpr int kAllGrades = 6;
    // The menu layers of tabs 1-4 are children 402-405.
    static constexpr int kMenuTagFirst = 402;
    static constexpr int kMenuCount = 4;
    // Instant popups of the scene.
    static constexpr int kSellPopupTag = 410;
    static constexpr int kInvenExtendPopupTag = 411;
    static constexpr int kMaxInvenConfirmTag = 412;
    static constexpr int kBarToolTipTag = 528;
    static constexpr int kSortPopupTag = 534;
    static constexpr const char* kSortKey = "CardSceneSort";

    static cCharacterCardScene* create();
    static engine::Scene* scene();
    // The scene when it is the current one, or null.
    static cCharacterCardScene* getCurrent();

    int getCurrentTab() const { return m_currentTab; }
    // Switches to a tab (3 compose, 4 jewels, 5 albums, ...); the tab's screen comes with it.
    void UpdateState(int state, bool refresh);
    // Every menu's jewel mark and the jewel badge take shown; the jewel marks count as seen,
    // except when shown while another tab than the jewels is open.
    void UpdateJewelTab(bool shown);
    // With the jewel marks seen: every owned jewel stops being new and the marks go.
    void UpdateNewJewel();
    // The enchant tab (child 398), made on first use.
    cCharacterCardEnchantLayer* getCardEnchantLayer();
    // The compose tab (child 399), made on first use.
    cCharacterCardComposeLayer* getCardComposeLayer();
    // After a bind: the jewel tab clears its state and rebuilds its lists (jewel tab only).
    void UpdateBindJewel();
    // The jewel tab plays the bind of jewel into socket; false when it could not start.
    bool SetCardSocketBindJewel(bool success, int socket, int jewelId);
    // The jewel tab (child 400), made on first use.
    cCharacterCardJewelLayer* getCardJewelLayer();
    // The album tab (child 401), made on first use.
    cInventoryAlbum* getCardAlbumLayer();
    // Every menu layer's "<_scene>skin" shows while an album has an unclaimed completion.
    void UpdateAlbumTab();
    // The equip tab (child 397), made on first use.
    cCharacterCardEquipLayer* getCardEquipLayer();
    // The card the jewel tab shows (0: none); its sockets are the touchable ones on that tab.
    int64_t getJewelTabCardUID() const { return m_jewelTabCardUID; }
    void setJewelTabCardUID(int64_t uid) { m_jewelTabCardUID = uid; }

    // ==== scene life (cCharacterCardSceneFlow.cpp) ====
    bool OnInit() override;
    void OnStartScene() override;
    void OnEndScene() override;
    void OnReconnectBeforeProcess() override;
    void OnReconnectAfterProcess() override;
    void onKeyReleased(engine::EventKeyboard::KeyCode key, engine::Event* event) override;
    // The back key (code 6): what the scene does with it.
    void OnKeyBack();
    void OnCommand(engine::Node* node, void* command);
    void OnUpdateState() { UpdateState(kTabEquip, true); }
    // Only the tab's menu layer (402-405) is shown; null for tab 5 or none.
    CCZqUILayer* GetCurMenuTab(int tab) const;
    void UpdateMenuTab();
    void ShowBarToolTip(int tab);
    void EndBarToolTip();
    void CheckAutoEquipForPrivateSet();
    // Clears the new flag of every owned character card.
    void setDisableCardNewIcon();
    // The expired selected card burns in the equip list, then the scene returns to tab 1.
    void PeriodCardDeleteEffect();
    int getGradeFilter() const { return m_gradeFilter; }
    int getSortType() const { return m_sortType; }
    // The compose result members the compose tab reads and writes.
    int64_t getSafeComposeBaseUID() const { return m_safeBaseUID; }
    int getSafeComposeGrade() const { return m_safeGrade; }
    int64_t getSafeComposeItemID() const { return m_safeItemID; }
    const int64_t* getSafeComposeSocketGroups() const { return m_safeSockets; }
    int64_t getLastResultCardUID() const { return m_lastResultUID; }
    const stRONDEL_ITEM& getLastResultCard() const { return m_lastResult; }
    // The compose tab keeps a copy of the result it plays; its uid becomes the last result uid.
    void setLastResult(const stRONDEL_ITEM& card) {
        m_lastResult = card;
        m_lastResultUID = card.OwnedItemUID;
    }
    // A currency result of a compose waits for the back key to refresh the currency bar.
    bool getDirectCurrencyPending() const { return m_directCurrencyPending; }

    // ==== the answers (cCharacterCardSceneReceive.cpp) ====
    void OnReceive(int id, char* body, int length) override;

    // ==== sort, inventory extension, maximum confirmation (cCharacterCardSceneSort.cpp) ====
    void ShowSortPopup(bool allGrades);
    void OnCommandSortPopup(engine::Node* node, void* command);
    // Rebuilds the open card lists after a sort change.
    void SortCardList();
    void ShowInvenExtendPopup();
    void ShowMaxInvenConfirmPopup(int oldMax, int newMax);
    void OnCommandConfirm(engine::Node* node, void* command);
    // The list's "<text>cardea" reads "s1983" with the counts; "<btn>add" off at the cap.
    static void UpdateInvenCardCount(engine::Node* listLayer, int owned, int maximum);

    // ==== day check ====
    // False while less than 86,401 s passed since the time stored under the key.
    static bool CheckOpenTime(const char* key);
    static void SaveCheckTime(const char* key);
    static int64_t getCurTimeSeconds();

protected:
    cCharacterCardScene() : cSceneBase(SCENE_INVENTORY) {}

private:
    bool isCurrent() const;
    void albumRefresh();
    // Every owned jewel stops being new.
    static void clearNewJewels();
    void removeCards(const int64_t* uids, int count);

    int m_currentTab = kTabEquip;
    int m_gradeFilter = kAllGrades;
    int m_sortType = 0;
    bool m_jewelMarksSeen = false;
    bool m_directCurrencyPending = false;
    int64_t m_lastResultUID = 0;
    int64_t m_safeBaseUID = 0;
    int m_safeGrade = 0;
    int64_t m_safeItemID = 0;
    int64_t m_safeSockets[3] = {0, 0, 0};
    stRONDEL_ITEM m_lastResult{};
    int64_t m_jewelTabCardUID = 0;

    // ==== the locked cards (cCharacterCardSceneLocks.cpp) ====
public:
    // Scrambles the low 32 bits of the uids in the lock file and of the player id in its name;
    // obfuscation only, not security, and used for nothing else.
    static constexpr uint32_t kLockScramble = kPlayerFileScramble;
    // The lock file of the player whose snsUID is given: a numeric id names it, any other id by a
    // 64-bit digest of its text; both scrambled like the lines.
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
    // Current on the equip tab: the tab rebuilds its list and redraws the equipped card.
    void UpdateEquipCard();
    // After a sale: the current tab clears its selection at once and rebuilds its list.
    void RestoreCardScene();
    // Current on the enchant tab, after the enchant effect: the tab shows its target again.
    void UpdateEnchantCard();

    // ==== the enchant and socket extension effects (cCharacterCardSceneRefresh.cpp) ====
    // The enchant result animation over the enchant tab's target (popup 527); nothing for count 0.
    void SetCardEnchant(int count, int oldExp, int result, const stSOCKET_INFO* oldSockets, int buffValue);
    // The socket extension animation of the card (popup 527); nothing for a uid of 0 or less.
    void SetCardSocketExtend(int64_t uid, const stSOCKET_INFO* oldSockets);
};
