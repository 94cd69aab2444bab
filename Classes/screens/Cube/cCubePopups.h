#pragma once
// The cube screen's small popups: starting an assembly with clover or powder (248), the powder
// shortage notice (247), opening an assembling cube for dia (241), and the powder (243) and
// book (242) information pages.
#include <cstdint>

#include "ui/CCZqPopupEx.h"

class cCubePowderUsePopup : public CCZqPopupEx {
public:
    static cCubePowderUsePopup* node();
    // Loads "pop_powderuse" (need >= 1, showing need) or the clover-only "pop_powderuse1".
    bool InitPowderUsePopup(int64_t uid, int slot, int need);
    void OnCommand(engine::Node* node, void* command);
    int64_t getcubeUID() const { return m_cubeUID; }
    void setcubeUID(int64_t uid) { m_cubeUID = uid; }
    int getSlotNum() const { return m_slotNum; }
    void setSlotNum(int n) { m_slotNum = n; }
    int getNeedCount() const { return m_needCount; }
    void setNeedCount(int n) { m_needCount = n; }

protected:
    cCubePowderUsePopup() = default;

private:
    int64_t m_cubeUID = 0;
    int m_slotNum = 0;
    int m_needCount = 0;
};

class cCubePowderNeedPopup : public CCZqPopupEx {
public:
    static cCubePowderNeedPopup* node();
    // Loads the layout; false without it.
    bool initPopup();
    void InitPowderNeedPopup(int64_t uid, int need);
    void OnCommand(engine::Node* node, void* command);
    int64_t getcubeUID() const { return m_cubeUID; }
    void setcubeUID(int64_t uid) { m_cubeUID = uid; }

protected:
    cCubePowderNeedPopup() = default;

private:
    int64_t m_cubeUID = 0;
};

class cCubeOpenPopup : public CCZqPopupEx {
public:
    static cCubeOpenPopup* node();
    // Loads the layout; false without it.
    bool initPopup();
    void InitCubeOpenPopup(int64_t uid, int64_t price);
    // The price and the mystic powder the opening grants (price x rewardMysticPowder).
    void UpdatePriceDiaPowder(int64_t price);
    void OnCommand(engine::Node* node, void* command);
    int64_t getcubeUID() const { return m_cubeUID; }
    void setcubeUID(int64_t uid) { m_cubeUID = uid; }

protected:
    cCubeOpenPopup() = default;

private:
    int64_t m_cubeUID = 0;
};

class cCubePowderPopup : public CCZqPopupEx {
public:
    static cCubePowderPopup* node();
    // Loads the layout; false without it.
    bool initPopup();
    void OnCommand(engine::Node* node, void* command);

protected:
    cCubePowderPopup() = default;
};

class cCubeBookPopup : public CCZqPopupEx {
public:
    static cCubeBookPopup* node();
    // Loads the layout; false without it.
    bool initPopup();
    void UpdatePopup();
    void OnCommand(engine::Node* node, void* command);

protected:
    cCubeBookPopup() = default;
};
