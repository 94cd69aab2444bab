#pragma once
// A player's piece on the board. So far only its client player number (0 to 3, slot 0 being
// this device's player), which the developer tools read; the activities, walks and effects
// come with the board.
#include <cstdint>

#include "engine/Node.h"

class CObjectPlayer : public engine::Node {
public:
    // An autoreleased piece of client slot pnum, or null.
    static CObjectPlayer* create(int pnum);
    bool init() override { return engine::Node::init(); }

    int getPnum() const { return m_Pnum; }
    void setPnum(int pnum) { m_Pnum = pnum; }
    // The square the piece stands on (the take-over request names it).
    int getCurBlockNum() const { return m_nCurBlock; }
    void setCurBlockNum(int square) { m_nCurBlock = square; }

protected:
    CObjectPlayer() = default;

    int32_t m_Pnum = 0;
    int32_t m_nCurBlock = 0;
};
