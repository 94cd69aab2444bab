#pragma once
// One square of the board. So far only what the developer tools read of it: the square's
// sprite (the node that draws it), its index and the four corner points of its tap area in
// the square's own space. The state machine base, the structures, effects and telegrams come
// with the board itself.
#include <cstdint>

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

protected:
    CObjectBlock() = default;

    int32_t m_mapKind = 0;
    int32_t m_index = 0;
    CCZqSprite* m_blockSprite = nullptr;
    float m_collX[kCorners] = {0, 0, 0, 0};
    float m_collY[kCorners] = {0, 0, 0, 0};
};
