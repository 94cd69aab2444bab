#pragma once
// One of the cube scene's three slots: carries a cube from mounted (on the screen only) through
// assembling with a running clock to complete and opened, and holds the buttons that start the
// assembly, open it early for dia and open it when complete.
#include <cstdint>

#include "ui/CCZqNode.h"

class cCubeItem;
class CCZqUILayer;

class cCubeSlotScene : public CCZqLayer {
public:
    enum State { kEmpty = 0, kMounted = 1, kAssembling = 2, kComplete = 3, kOpened = 4 };

    static cCubeSlotScene* node();
    bool init() override;

    virtual int64_t getCubeUID() const { return m_cubeUID; }
    virtual void setCubeUID(int64_t uid) { m_cubeUID = uid; }
    virtual int getSlotState() const { return m_slotState; }
    virtual void setSlotState(int state) { m_slotState = state; }
    virtual int getSlotNum() const { return m_slotNum; }
    virtual void setSlotNum(int n) { m_slotNum = n; }

    // The slot layout (child 102), or null.
    CCZqUILayer* getLayout() const;
    void EquipCube(cCubeItem* cube);
    // The state a cube record stands for, drawn.
    void VariationSlotState(cCubeItem* cube);
    static int StateOf(cCubeItem* cube);
    void UnEquipCube(cCubeItem* cube);
    void UpdateSlot(int state);
    void ClearSlot();
    void UpdateRemainTime(int64_t remaining, bool hurry);
    void UpdateOpenDia(int64_t remaining, cCubeItem* cube);
    void UpdateProgressFont(int64_t serverTime);
    void PlayCloverPowderAni(cCubeItem* cube, bool powder);
    void OnCommand(engine::Node* node, void* command);
    // A 6022 for the complete cube waits for its answer: further open taps send nothing.
    bool isOpenRequestPending() const { return m_openPending; }
    // The connection that carried the open request is gone: its answer will not come.
    void ForgetOpenRequest();

protected:
    cCubeSlotScene() = default;

private:
    cCubeItem* cube() const;
    void UpdateEquipGuideUI(int state, cCubeItem* cube);
    void UpdateOpenEnableUI(int state);
    void UpdateCubeSpriteUI(int state, cCubeItem* cube, bool animate);
    void UpdateStateFontUI(int state, cCubeItem* cube, bool flip);
    void UpdateActionButtonUI(int state, cCubeItem* cube);
    void UpdateTimerUI(int state);
    void setBackground(const char* scene, bool loop);
    void requestOpen();
    void openRequestTimedOut(float dt);
    void onFaceAniEnd(engine::Node* ani);
    void openPowderUsePopup();

    int64_t m_cubeUID = 0;
    int m_slotState = kEmpty;
    int m_slotNum = 0;
    bool m_openPending = false;
};
