#pragma once
// The cube scene (id 20): three slots that carry timed reward cubes from mounting to opening,
// a queue of up to seven waiting cubes, the mystic powder counter and the server's cube
// answers. The answers update the inventory in any scene; drawing happens only while this is
// the current scene. The reward lists of the last opening are kept here for the reward popups.
#include <cstdint>
#include <map>
#include <vector>

#include "screens/Cube/CubeRecords.h"
#include "screens/Scene/cSceneBase.h"

namespace engine {
class Scene;
}
class cCubeItem;
class cCubeSlotScene;
class cCubeInvenScene;
struct _CUBE_DATA_INFO;

class cCubeScene : public cSceneBase {
public:
    static engine::Scene* scene();
    static cCubeScene* node();
    // The built cube scene, and the same only while it is the current scene.
    static cCubeScene* getBuilt();
    static cCubeScene* getCurrent();

    // ---- scene life ----
    bool OnInit() override;
    void OnStartScene() override;
    void OnEndScene() override;
    void OnReconnectBeforeProcess() override;
    void OnReconnectAfterProcess() override;
    void onKeyReleased(engine::EventKeyboard::KeyCode key, engine::Event* event) override;
    void OnReceive(int id, char* body, int length) override;
    void OnCommand(engine::Node* node, void* command);

    // ---- slots and queue ----
    void InitCubeSlot();
    // The slot widget of slot 0..2, or null.
    cCubeSlotScene* GetCubeSlotByNum(int n) const;
    // The slot whose cube has the given cube's uid, or (uid not -1) the given uid.
    cCubeSlotScene* GetCubeSlot(cCubeItem* cube, int64_t uid) const;
    cCubeInvenScene* GetCubeInvenByNum(int n) const;
    cCubeInvenScene* GetCubeInven(cCubeItem* cube, int64_t uid) const;
    bool EquipToSlotEmpty(cCubeItem* cube);
    void ClickCubeQueue(int place);
    void UpdateCubeSlot();
    void UpdateCubeInven();
    void UpdateCubeScene();
    void UpdateDisplayTimer(float dt);
    void UpdatePowderCount(int64_t amount, bool animate);

    // The slot a start request (6021) named for a cube. Its answer 8019 names none, and when it
    // comes after the scene was left no slot widget shows the cube any more.
    void rememberStartSlot(int64_t uid, int slot) { m_startSlots[uid] = slot; }

    // ---- direct-open price ----
    // ceil(remaining / directOpenTime) x directOpenDia; 0 without cube, row or step time, or below 0.
    static int64_t GetNeedOpenDia(int64_t remaining, cCubeItem* cube);
    static bool isDirectCubeOpenCheck(cCubeItem* cube);

    // ---- reward info of the last opening ----
    void ClearCubeRewardInfo();
    int64_t getRewardCubeUID() const { return m_rewardCubeUID; }
    const std::vector<_CUBE_REWARD>& getRewardList() const { return m_rewardList; }
    const std::vector<_CUBE_REWARD>& getSecondRewardList() const { return m_secondRewardList; }
    void setRewardInfo(int64_t uid, const std::vector<_CUBE_REWARD>& first, const std::vector<_CUBE_REWARD>& second);
    // Opens the opening view (instant popup 249) for a cube row.
    void ShowCubeViewPopup(const _CUBE_DATA_INFO& row, bool assembleFirst);

    // ---- mailbox ----
    // Set when the reward popup asked for the mailbox; the lobby's mailbox answer clears it.
    void setRequestMailBox(bool v) { m_requestMailBox = v; }
    bool getRequestMailBox() const { return m_requestMailBox; }
    // The open mailbox popup (instant 71 or order 43), or null.
    static engine::Node* GetGiftBox();
    // Opens the mailbox on a tab as instant popup 71 and ends the wait indicator.
    void ShowGiftBox(int tab);
    // Refreshes the open mailbox, or opens it on its mail tab.
    void OpenMailBoxPopup();

    void ShowToolTip();
    void CheckTutorialPlay();
    // The scene's main layout (child 100), or null.
    CCZqUILayer* getMainLayer() const;

    // ---- answers (cCubeSceneReceive.cpp) ----
    void onCubeList(char* body, int length);
    void onCubeGet(char* body, int length);
    void onAssemblyBegin(char* body, int length);
    void onAssemblyEnd(char* body, int length);
    void onSelectReward(char* body, int length);
    void onRewardList(char* body, int length);
    void onCubeDelete(char* body, int length);
    void onCurrencies(char* body, int length);
    // Schedules the completion notification of a cube in a slot (id slot + 101).
    static void SendCubeCompletePush(cCubeItem* cube);

protected:
    cCubeScene() : cSceneBase(SCENE_CUBE) {}

private:
    void saveViewedOptions();

    bool m_requestMailBox = false;
    int64_t m_rewardCubeUID = 0;
    int64_t m_powderShown = 0;  // the value the powder counter shows
    std::vector<_CUBE_REWARD> m_rewardList;
    std::vector<_CUBE_REWARD> m_secondRewardList;
    std::map<int64_t, int> m_startSlots;  // cube uid -> the slot its start request named
};
