#pragma once
// The room layer of the family home ("home_bg", child 617 of the home control): the walkable
// floor, the move mark a touch leaves and the move request it sends once the mark's delay has
// passed, and the gate that allows one move request at a time (open again after the own walk,
// or when the request gets no answer in time).
#include <cstdint>
#include <vector>

#include "ui/CCZqUILayerEx.h"
#include "engine/Types.h"

enum class eHomeMoveMark { None, Move, Refused };

// What stands in the way of a floor touch.
struct FamilyHomeTouchState {
    bool ownHome = false;             // only the own family's home takes floor touches
    bool ownCharacterMoving = false;  // the own character still runs its move sequence
    bool manageMenuOpen = false;
    bool messageBoxOpen = false;
};

class cFamilyHomeBackground : public CCZqUILayerEx {
public:
    // A room layer not yet built from its file (the move rules work without it).
    static cFamilyHomeBackground* node();
    ~cFamilyHomeBackground() override;
    // Builds "home_bg", reads the floor table, opens the gate and takes touches (the home
    // scene decides what a touch does); false when the animation cannot be loaded.
    bool initFamilyHomeBackground();

    static constexpr int kTag = 617;
    static constexpr int kTagMoveMark = 3000;
    static constexpr int kMoveMarkZOrder = 1000;
    static constexpr int64_t kMoveReplyTimeoutMs = 25000;  // the network's reply time-out
    static constexpr const char* kSpriteFile = "spr/Family_home.zqspr";
    static constexpr const char* kRoomScene = "home_bg";
    static constexpr const char* kMoveMarkScene = "move_arrival_mark";
    static constexpr const char* kRefusedMarkScene = "can_not_move_mark";

    // The even-odd rule over the floor's corners; an empty floor holds nothing.
    static bool isFloorInside(const std::vector<engine::Vec2>& floor, engine::Vec2 point);
    // The delay before a move mark requests the move: the script entry in milliseconds (0 when
    // missing or not a number), at most the mark's length less 0.05 s.
    static float moveStartDelay(const char* scriptMilliseconds, float markLength);

    // Whether a floor touch may be taken at all: the own home, the gate open, nothing in the way.
    static bool touchOpen(const FamilyHomeTouchState& state, bool gateOpen) {
        return state.ownHome && gateOpen && !state.ownCharacterMoving && !state.manageMenuOpen && !state.messageBoxOpen;
    }

    void setFloor(std::vector<engine::Vec2> corners) { m_floor = std::move(corners); }
    const std::vector<engine::Vec2>& floor() const { return m_floor; }
    bool isFloorInside(engine::Vec2 point) const { return isFloorInside(m_floor, point); }
    // The user whose character (tag slot index + 2000) the room point hits, the lowest of them
    // below y 1000; 0 when none.
    int64_t getTouchFamilyPlayerUid(engine::Vec2 point);
    // Shows the move or refusal mark (child 3000) at the room point, removed once played;
    // returns the move's delay in seconds.
    float playMoveArrivalEffect(engine::Vec2 point, bool canMove);
    void callbackEndMoveArrivalEffect(engine::Node* mark);

    // A touch on the room at `point` (room points) that hit no character. Leaves the mark it
    // shows in `mark`; a move mark requests the move `markDelay` seconds later, and a later
    // touch replaces a mark whose move is still waiting. Returns whether it was taken.
    bool touchFloor(engine::Vec2 point, const FamilyHomeTouchState& state, float markDelay, eHomeMoveMark* mark);
    // Moves the room's clock on by `dt` seconds (every frame while the room is shown): sends the
    // waiting move once its delay has passed and reopens a gate whose request got no answer
    // within the reply time-out.
    void update(float dt) override;

    bool canRequestMove() const { return m_canRequestMove; }
    // The own walk has ended and its pause has passed.
    void revertRequestInterval() { m_canRequestMove = true; }
    bool hasWaitingMove() const { return m_waiting; }
    engine::Vec2 markPosition() const { return m_markPoint; }

    // 6147 with the point truncated to whole numbers and kept within int16.
    static void sendMove(engine::Vec2 point);

private:
    cFamilyHomeBackground() = default;
    void requestPlayerMove();

    std::vector<engine::Vec2> m_floor;
    bool m_canRequestMove = true;
    bool m_waiting = false;
    engine::Vec2 m_markPoint;
    int64_t m_clockMs = 0;
    int64_t m_moveDueMs = 0;
    int64_t m_requestMs = 0;
};
