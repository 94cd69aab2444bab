#pragma once
// The collection screen (scene 22): the notice page, the card and lucky-item collection tabs and
// the play and get event tabs; the player's progress per collection, the claims and their
// answers, the row order, and the collections already announced (kept per player in the data
// folder; load() reads them when the login road starts). How often and in which order load ran
// can be read back.
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "screens/Scene/cSceneBase.h"
#include "model/Account/OwnedItemRecords.h"
#include "model/Data/EventTableRecords.h"

namespace engine {
struct Size;
}

#pragma pack(push, 1)
// The server's progress of one collection.
struct stNewCollection {
    int32_t collectUID;
    int32_t accomplish;  // the counter of a get-count collection
    int32_t complete;    // claims made
};
#pragma pack(pop)
static_assert(sizeof(stNewCollection) == 12, "stNewCollection is 12 bytes");

class cCollectionScene : public cSceneBase {
public:
    static cCollectionScene* create();
    static engine::Scene* scene();

    void load();
    // Adds every switched-on claimable collection not yet announced to the announced set, saves the
    // set, and keeps the last one added as the one to announce; nothing while the scene is not built.
    static void CheckCollectAndShowMovePopup();
    // Opens the collection on a tab: switches tabs when it is current (closing the item shop popup),
    // else changes to it, recording a room left for it so that "back" returns there.
    static void show(int tab);
    // Entering takes the tab a trip started here left in the goto state (1 to 5); tab 0 becomes the
    // notice tab. Leaving forgets the tab and the focus collection.
    void OnStartScene() override;
    void OnEndScene() override;
    // The tab shown, 0 outside the scene.
    int getCurrentTab() const { return m_currentTab; }
    // Opens the notice tab, coming back to the scene shown now.
    static void ChangeCollectEventScene();
    // Goes to where a material of the kind is obtained (a material detail's "<btn>pickBtn"): the
    // lobby (with the ticket gacha for 8), the missions, the world tour, a treasure tab, or the
    // item shop on the kind's tabs; the trips out of the scene come back to the tab shown now.
    static void moveScene(int kind);

    // ---- the drawn screen: background, five tab bars, the content layer with its list ----
    enum Tab { kTabNone = 0, kTabNotice = 1, kTabCharacter = 2, kTabItem = 3, kTabPlayEvent = 4, kTabGetEvent = 5 };
    bool OnInit() override;
    void onEnterTransitionDidFinish() override;
    void OnReconnectAfterProcess() override;
    void updateWebView() override;
    void closeWebView() override;
    void onKeyReleased(engine::EventKeyboard::KeyCode key, engine::Event* event) override;
    void OnCommand(engine::Node* node, void* data);
    // Shows the tab's bar and fills the content layer with the tab's rows; ignored while a
    // popup of the scene is open.
    void UpdateTabList(int tab);
    // Character and item tabs: a switched-on row of that kind exists; event tabs: a running
    // event of that category; the notice tab never.
    bool isActiveCollection(int tab) const;
    // A switched-on collection row, or else (with the scene built) a running event to list.
    static bool isCollectOn();
    // Scales the layer uniformly by the smaller ratio of size to its own and centres it.
    static void resize(engine::Node* layer, const engine::Size& size);
    // The text of the key in a bubble (instant popup 236) that closes itself after 3 s.
    static void ShowGuideNotice(const char* key);

    // ---- the event tabs: the account's events matched against the daily-mission table ----
    struct ListedEvent {
        _EVENT_INFO_CL info;
        bool finished;
    };
    // The matching events of category 0 (play) or 1 (get): the unfinished, then the finished,
    // each by ascending id.
    static std::vector<ListedEvent> GetEventList(int category);
    // The matching events of the category that run now (started, not ended, state 1).
    static int getEventDailyMissionCount(int category);
    static bool IsEventFinished(const _EVENT_INFO_CL& event, int category);

    // ---- the announcement of a newly claimable collection (order popup 41) ----
    void showCollectMovePopup(int collectId);
    void onCommandPopup(engine::Node* node, void* data);
    // The notice after a successful claim (box "v59_1384" or "v59_1294" by the notice flag).
    static void checkShowRewardItemPopup(int collectId, bool notice);

private:
    cCollectionScene() : cSceneBase(SCENE_COLLECTION) {}
    void createTab();
    void fillCollectionList(int collectType);
    void fillEventList(int category);
    CCZqUILayer* getContentLayer() const;
    CCZqUILayer* getTabBar(int tab) const;
    void removeNoticeWebView();
    int m_currentTab = 0;

    // ---- the player's progress per collection (answer 8129) and whether one can be claimed ----
public:
    void OnReceive(int id, char* body, int length) override;
    const stNewCollection* GetCollection(int collectId) const;
    // -1 no row, 0 not yet, 1 can be claimed now, 2 done.
    int GetCollectState(const NEW_COLLECTION_INFO* row) const;
    // Cards of that item and grade; lucky items of that id whatever their grade.
    static int GetCollectOwendMaterialCount(int collectType, int itemId, int grade);

    // The switched-on rows of that collectType by collectOrder: the focus collection when claimable,
    // then the claimable, the open and the done rows.
    std::vector<const NEW_COLLECTION_INFO*> GetCollectSortList(int collectType) const;
    // Sends the claim of a claimable collection with the materials it consumes; false when nothing
    // is sent (not claimable, or a material cannot be given up; the box says why).
    bool sendCS_ASK_NEW_COLLECTION(int collectId);
    // One owned card per material needed, the lowest level first, never one taken already; an
    // exchange keeps equipped, deck and locked cards.
    static bool GetMaterialCardUIDList(const NEW_COLLECTION_INFO* row, std::vector<int64_t>& out);
    // The same with lucky items, the lowest enchant first; an exchange keeps equipped ones.
    static bool GetMaterialItemUIDList(const NEW_COLLECTION_INFO* row, std::vector<int64_t>& out);
    // The confirmation's ok: refuses a reward held at its maximum, asks once more when the reward
    // is a cube and seven or more are held, else claims; the confirmation closes.
    void ConfirmClaim(int collectId);
    // The claim confirmation (instant popup 234) of a row: its name, the text by achieve type and
    // the reward cell; its ok confirms the claim, any other button closes it.
    void ShowGetRewardPopup(int collectId);
    void onCommandGetRewardPopup(engine::Node* node, void* data);
    void OnCommandCubeLimit(engine::Node* node, void* data);
    int getFocusCollection() const { return m_focusCollection; }
    void setFocusCollection(int collectId) { m_focusCollection = collectId; }

    // The announced set: "collection_<n>.ini" in the data folder, n the number of the player's
    // card lock file; the shared "collection.ini" is read when the player's file is missing.
    const std::set<int>& getNotifiedCollections() const { return m_notified; }
    static std::string NotifiedFilePath();
    // "12.15.20." for {12, 15, 20}; ids of 0 or less are left out.
    static std::string FormatNotified(const std::set<int>& ids);
    // Reads the ids of the text; answers whether it was in the older comma layout.
    static bool ParseNotified(const std::string& text, std::set<int>& ids);
    void LoadNotified();
    bool SaveNotified() const;

private:
    void OnReceiveClaimResult(const char* data, int length);
    std::map<int, stNewCollection> m_collections;
    std::set<int> m_notified;
    std::string m_notifiedPath;  // the file the set was read from
    int m_focusCollection = 0;
    int m_pendingClaim = 0;  // the claim the cube question holds back
};
