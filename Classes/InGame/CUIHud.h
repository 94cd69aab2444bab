#pragma once
// The per-player HUD of a match. So far only its server and client player numbers, which the
// developer tools read; the controls, counters and effects come with the HUD itself.
#include <cstdint>

#include "RenderBridge/CCZqNode.h"

class CUIHud : public CCZqLayer {
public:
    // An autoreleased HUD of client slot clientPNum, or null.
    static CUIHud* create(int serverPNum, int clientPNum);

    int getServerPNum() const { return m_ServerPNum; }
    int getClientPNum() const { return m_ClientPNum; }
    void setClientPNum(int pnum) { m_ClientPNum = pnum; }

protected:
    CUIHud() = default;

    int32_t m_ServerPNum = 0;
    int32_t m_ClientPNum = 0;
};
