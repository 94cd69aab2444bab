#pragma once
// One place of the cube queue: a waiting cube, covered while it sits mounted in a slot.
#include <cstdint>

#include "ui/CCZqNode.h"

class cCubeItem;

class cCubeInvenScene : public CCZqLayer {
public:
    enum State { kAvailable = 0, kMounted = 1 };

    static cCubeInvenScene* node();

    virtual int64_t getCubeUID() const { return m_cubeUID; }
    virtual void setCubeUID(int64_t uid) { m_cubeUID = uid; }
    virtual int getSlotState() const { return m_slotState; }
    virtual void setSlotState(int state) { m_slotState = state; }
    virtual int getInvenNum() const { return m_invenNum; }
    virtual void setInvenNum(int n) { m_invenNum = n; }

    void InitCubeInven(cCubeItem* cube);
    void UpdateInven();

protected:
    cCubeInvenScene() = default;

private:
    int64_t m_cubeUID = 0;
    int m_slotState = kAvailable;
    int m_invenNum = 0;
};
