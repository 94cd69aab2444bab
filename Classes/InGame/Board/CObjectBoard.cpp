/*
 * Creates the match board and records what its operations were last told. The operations here draw
 * nothing: they count the call in m_trace and, where they carry data, overwrite the previous
 * values, so trace() shows totals plus the latest arguments.
 */
#include "InGame/Board/CObjectBoard.h"

CObjectBoard* g_pObjBoard = nullptr;

CObjectBoard* CObjectBoard::createBoard(int mapKind) {
    auto* board = new CObjectBoard;
    if (!board->initBoard(mapKind)) {
        delete board;
        return nullptr;
    }
    board->autorelease();
    return board;
}

CObjectBoard::~CObjectBoard() {
    // A board that outlives its replacement must not clear the pointer to the newer one.
    if (g_pObjBoard == this) g_pObjBoard = nullptr;
}

bool CObjectBoard::initBoard(int mapKind) {
    if (!init()) return false;
    m_mapKind = mapKind;
    return true;
}

void CObjectBoard::BOARD_SET_STARTINFO(int delayMs, CStateMachine* sender, bool refresh) {
    (void)delayMs;
    ++m_trace.startInfoCount;
    m_trace.startInfoSender = sender;
    m_trace.startInfoRefresh = refresh;
}

void CObjectBoard::BOARD_STOP_TIMER(int, CStateMachine*) { ++m_trace.stopTimerCount; }
void CObjectBoard::BOARD_CHANGE_PANNEL_TIME(int, CStateMachine*) { ++m_trace.panelTimeCount; }
void CObjectBoard::BOARD_CHANGE_PANNEL_TURN(int, CStateMachine*) { ++m_trace.panelTurnCount; }
void CObjectBoard::BOARD_INVISIBLE_DICE_BTN(int, CStateMachine*) { ++m_trace.diceHiddenCount; }
void CObjectBoard::BOARD_DEFAULT_FOCUS(int, CStateMachine*) { ++m_trace.focusCount; }

void CObjectBoard::BOARD_ALARM_CHAT(int, CStateMachine*, long long uid, const std::string& text, int, int) {
    ++m_trace.chatCount;
    m_trace.chatUID = uid;
    m_trace.chatText = text;
}

void CObjectBoard::BOARD_ALARM_EMOTICON(int, CStateMachine*, int slot, const char* text, int length, int) {
    ++m_trace.emoticonCount;
    m_trace.bubbleSlot = slot;
    // Copies exactly length bytes, so the text needs no terminator but must hold that many. Null
    // text or a length of 0 or less gives an empty string. Recommendations overwrite the same slot
    // and text.
    m_trace.bubbleText.assign(text ? text : "", text && length > 0 ? static_cast<size_t>(length) : 0);
}

void CObjectBoard::BOARD_ALARM_BLOCK_RECOME(int, CStateMachine*, int slot, const char* text, int length, int) {
    ++m_trace.recommendCount;
    m_trace.bubbleSlot = slot;
    m_trace.bubbleText.assign(text ? text : "", text && length > 0 ? static_cast<size_t>(length) : 0);
}
