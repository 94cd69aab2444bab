#pragma once
// The alarm board of a match: the layer over the board that holds the alarm bubbles of the
// squares and pieces, one bubble per owner, keeps each next to its owner every frame and lets a
// bubble close itself after its display time. Reached through g_pAlarmBoard while a match runs;
// the in-game registry clears the global at every match start.
#include <cstdint>

#include "screens/Common/CStateMachine.h"

class CAlarmBoard : public CStateMachine {
public:
    // Key kinds: key = kind | owner (owner: the square index, or the slot bit of a piece).
    static constexpr int kKindPiece = 0x400;
    static constexpr int kKindSquare = 0x100000;
    static constexpr float kWidth = 1280.0f, kHeight = 825.0f;
    static constexpr float kDefaultScale = 0.65f;

    // An autoreleased alarm board registered as g_pAlarmBoard; null on failure.
    static CAlarmBoard* createAlarmBoard();
    static CAlarmBoard* create() { return createAlarmBoard(); }
    bool init() override;
    ~CAlarmBoard() override;

    // Slot bit of a client slot: 1 -> 4, 2 -> 8, 3 -> 16, anything else -> 2.
    static int GetTagConvertPNum(int slot);
    // Client slot of a key's slot bit: 2 -> 0, 4 -> 1, 8 -> 2, 16 -> 3, none -> 0.
    static int GetPNumConvertTag(int key);

    // Adds the bubble under kind | owner, replacing the one there; a null node is ignored.
    void ALARM_ADD(engine::Node* node, int kind, int owner);
    // ALARM_ADD, stamped with the messenger time; displayMs > 0 makes it close itself.
    void ALARM_CREATE(engine::Node* node, int kind, int owner, int displayMs);
    // Removes the bubble; without force a popup already counting down to close is left alone.
    void ALARM_DELETE(int kind, int owner, bool force);
    // The bubble of that key when it is a resizable popup, else null.
    engine::Node* ALARM_GET(int kind, int owner) const;
    void ALARM_CLEAR();
    void ALARM_POSITION_UPDATE(engine::Node* node, int slot);
    void ALARM_BLOCK_POSITION_UPDATE(engine::Node* node, int square);

    void Execute() override;
    void OnMessage(defaulTel* tel) override { (void)tel; }

protected:
    CAlarmBoard() = default;
};

extern CAlarmBoard* g_pAlarmBoard;
