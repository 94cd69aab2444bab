#pragma once
// One square of the board. So far only what the developer tools read of it: the square's
// sprite (the node that draws it), its index and the four corner points of its tap area in
// the square's own space. The state machine base, the structures, effects and telegrams come
// with the board itself.
#include <cstdint>
#include <cstring>

#include "InGame/Board/StructInfo.h"

#include "engine/Node.h"

class CCZqSprite;

class CObjectBlock : public engine::Node {
public:
    static constexpr int kCorners = 4;

    // An autoreleased square of the given index, or null.
    static CObjectBlock* createBlock(int mapKind, int index);
    bool init() override;
    ~CObjectBlock() override;

    int getMapKind() const { return m_mapKind; }
    int getBlockIndex() const { return m_index; }

    // The sprite that draws the square; it becomes a child of the square (retained).
    void setBlockSprite(CCZqSprite* sprite);
    CCZqSprite* getBlockSprite() const { return m_blockSprite; }

    // The tap area: corner i is (x[i], y[i]). Its bounding rectangle runs from the x of corner
    // 1 to the x of corner 3 and from the y of corner 0 to the y of corner 2.
    void setCollision(const float x[kCorners], const float y[kCorners]);
    const float* getCollisionX() const { return m_collX; }
    const float* getCollisionY() const { return m_collY; }
    // The square's state (0..36); the state machine base comes with the square itself.
    void changeState(int state) { m_nState = state; }
    int getState() const { return m_nState; }
    // The game-over warning (1: the threatening player's square, 0: a missing one) and the
    // last alarm bubble asked for (kind and display time in ms); -1 none. Their drawing comes
    // with the square's effects.
    void BLOCK_GAMEOVER_WARNING(int delayMs, engine::Node* sender, int kind);
    void BLOCK_ALARM(int delayMs, engine::Node* sender, int alarm, int timeMs);
    int getGameOverWarning() const { return m_nGameOverWarning; }
    int getAlarmKind() const { return m_nAlarmKind; }
    int getAlarmTime() const { return m_nAlarmTime; }
    // The square's ownership and structures record as the server last sent it.
    const stSTRUCT_INFO& getStructInfo() const { return m_structInfo; }
    void setStructInfo(const stSTRUCT_INFO& info) { std::memcpy(&m_structInfo, &info, sizeof(m_structInfo)); }

protected:
    CObjectBlock() = default;

    int32_t m_mapKind = 0;
    int32_t m_index = 0;
    CCZqSprite* m_blockSprite = nullptr;
    float m_collX[kCorners] = {0, 0, 0, 0};
    float m_collY[kCorners] = {0, 0, 0, 0};
    stSTRUCT_INFO m_structInfo{};
    int m_nState = 0;
    int m_nGameOverWarning = -1;
    int m_nAlarmKind = -1;
    int m_nAlarmTime = 0;
};
