#pragma once
// The match's board: the stage of squares, pieces and dice, reached through g_pObjBoard while a
// match runs. So far what the match scene asks of it: its creation per map kind, the start and
// refresh of a match, the remaining time and the panels, the dice buttons, the focus and the
// chat and emoticon bubbles. Each operation keeps what it was last told, so the scene's steps can
// be followed; the squares, pieces and their drawing come with the board's own work.
#include <cstdint>
#include <string>

#include "Util/CStateMachine.h"

class CObjectBoard : public CStateMachine {
public:
    // The basic board for a map kind (autoreleased); g_pObjBoard is set by the match scene.
    static CObjectBoard* createBoard(int mapKind);
    ~CObjectBoard() override;

    int getMapKind() const { return m_mapKind; }

    // The operations take a delay in ms and the sender first, as every board operation does.
    void BOARD_SET_STARTINFO(int delayMs, CStateMachine* sender, bool refresh);
    void BOARD_STOP_TIMER(int delayMs, CStateMachine* sender);
    void BOARD_CHANGE_PANNEL_TIME(int delayMs, CStateMachine* sender);
    void BOARD_CHANGE_PANNEL_TURN(int delayMs, CStateMachine* sender);
    void BOARD_INVISIBLE_DICE_BTN(int delayMs, CStateMachine* sender);
    void BOARD_DEFAULT_FOCUS(int delayMs, CStateMachine* sender);
    void BOARD_ALARM_CHAT(int delayMs, CStateMachine* sender, long long uid, const std::string& text, int a, int b);
    void BOARD_ALARM_EMOTICON(int delayMs, CStateMachine* sender, int slot, const char* text, int length, int type);
    void BOARD_ALARM_BLOCK_RECOME(int delayMs, CStateMachine* sender, int slot, const char* text, int length,
                                  int type);
    void setRemainTime(int minutes, int seconds) {
        m_remainMinutes = minutes;
        m_remainSeconds = seconds;
    }
    // True while the board keeps auto-play from being switched on (a stop then only pauses).
    bool getPreventAutoPlay() const { return m_preventAutoPlay; }
    void setPreventAutoPlay(bool v) { m_preventAutoPlay = v; }

    // What the operations were last told.
    struct Trace {
        int startInfoCount = 0;
        CStateMachine* startInfoSender = nullptr;
        bool startInfoRefresh = false;
        int stopTimerCount = 0;
        int panelTimeCount = 0;
        int panelTurnCount = 0;
        int diceHiddenCount = 0;
        int focusCount = 0;
        int chatCount = 0;
        long long chatUID = 0;
        std::string chatText;
        int emoticonCount = 0;
        int recommendCount = 0;
        int bubbleSlot = -1;
        std::string bubbleText;
    };
    const Trace& trace() const { return m_trace; }
    int getRemainMinutes() const { return m_remainMinutes; }
    int getRemainSeconds() const { return m_remainSeconds; }

protected:
    CObjectBoard() = default;
    bool initBoard(int mapKind);

    int m_mapKind = -1;
    int m_remainMinutes = 0;
    int m_remainSeconds = 0;
    bool m_preventAutoPlay = false;
    Trace m_trace;
};

extern CObjectBoard* g_pObjBoard;
