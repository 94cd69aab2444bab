#pragma once
// The collection screen (scene 22), as the patch scene drives it: load() reloads the screen's
// saved state when the login road starts; it draws no screen or tabs and keeps no other state.
// How often and in which order load ran can be read back.
#include <cstdint>
#include <map>

#include "Scene/cSceneBase.h"
#include "Util/Data/EventTableRecords.h"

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
    int getLoadCount() const { return m_loadCount; }
    // Offers the move to the collection when a set can be collected (the offers are counted).
    static void CheckCollectAndShowMovePopup() { ++s_collectChecks; }
    static int getCollectCheckCount() { return s_collectChecks; }
    // Asks for the collection popup on a tab (the tab asked for is kept).
    static void show(int tab) { s_shownTab = tab; }
    static int getShownTab() { return s_shownTab; }
    // Leaves for the collection's event screen, coming back to the scene shown now.
    static void ChangeCollectEventScene();
    // The InitOrder number of the last load, 0 before the first.
    int getLoadStamp() const { return m_loadStamp; }

private:
    cCollectionScene() : cSceneBase(SCENE_COLLECTION) {}
    int m_loadCount = 0;
    static inline int s_collectChecks = 0;
    static inline int s_shownTab = -1;
    int m_loadStamp = 0;

    // ---- the player's progress per collection (answer 8129) and whether one can be claimed ----
public:
    void OnReceive(int id, char* body, int length) override;
    const stNewCollection* GetCollection(int collectId) const;
    // -1 no row, 0 not yet, 1 can be claimed now, 2 done.
    int GetCollectState(const NEW_COLLECTION_INFO* row) const;
    // Cards of that item and grade; lucky items of that id whatever their grade.
    static int GetCollectOwendMaterialCount(int collectType, int itemId, int grade);

private:
    std::map<int, stNewCollection> m_collections;
};
