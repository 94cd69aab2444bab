#pragma once
// A piece of the water cannon map: the slide along the jet of a side (move type 10) timed by the
// water move table, the waterline triggers that turn the piece sad and wet on the jet's first
// square and dry it one square past the jet, the water icon and cover over a piece that stands
// in a jet, and the piece's z-order above the jets.
#include <initializer_list>
#include <vector>

#include "screens/InGame/CObjectPlayer.h"

struct _stWaterCannonMoveInfo;

class CWaterCannonPlayer : public CObjectPlayer {
public:
    static constexpr int kMoveSlide = 10;
    static constexpr int TEL_WATERLINE_IMOTICON_ON = 373;
    static constexpr int TEL_WATERLINE_IMOTICON_OFF = 374;
    static constexpr int TEL_WATERLINE_COVER_ON = 375;
    static constexpr int TEL_WATERLINE_COVER_OFF = 376;
    static constexpr int TEL_ACTIVITY_IDLE = 21;
    static constexpr int TEL_ACTIVITY_LOSE = 26;
    static constexpr int kTagIcon = 1009;
    static constexpr int kTagCover = 1010;
    static constexpr int kTagCamera = 100;

    // One planned step of a slide: the square landed on, its wait before the jump, and the jump.
    struct SlideStep {
        int square = 0;
        float delay = 0;
        float seconds = 0;
        float height = 0;
    };

    static CWaterCannonPlayer* node();
    static CObjectPlayer* createPlayer(const _ITEM_INFO* item, int colour, int slot);
    ~CWaterCannonPlayer() override;

    bool init() override;
    void OnMessage(defaulTel* tel) override;
    void refresh() override;
    int getPlayerZorder() override;
    void move(int destination, bool reverse, int type, int extra) override;
    void moveZorder(engine::Node* sender) override;
    void moveEnd(engine::Node* sender) override;
    void PLAYER_ISLAND_ALARM(int delayMs, CStateMachine* sender, int turns) override;
    void PLAYER_ESCAPE_ISLAND_ALARM(int delayMs, CStateMachine* sender, bool cardBuff) override;
    void PLAYER_ACTIVITY_IDLE(int delayMs, CStateMachine* sender) override;

    bool PlayerOnWaterLine() const;
    bool IsSlipMove() const;
    void PLAYER_WATERLINE_IMOTICON_ON(int delayMs, CStateMachine* sender);
    void PLAYER_WATERLINE_IMOTICON_OFF(int delayMs, CStateMachine* sender);
    void PLAYER_WATERLINE_COVER_ON(int delayMs, CStateMachine* sender);
    void PLAYER_WATERLINE_COVER_OFF(int delayMs, CStateMachine* sender);
    void PLAYER_POSITION_TRIGGER_WATERLINE_IN();
    void PLAYER_POSITION_TRIGGER_WATERLINE_OUT();

    // The steps of a slide from the cursor to the destination over a jet starting on start,
    // timed by the record; onLine: the piece already stands in the jet.
    std::vector<SlideStep> planSlide(int cursor, int destination, bool reverse, int start,
                                     const _stWaterCannonMoveInfo& info, bool onLine) const;

protected:
    CWaterCannonPlayer() = default;

private:
    void addTriggers(int square, std::initializer_list<int> telegrams);
    // The jet of the first side with one: start and end, or 0 and 0.
    void firstJet(int* start, int* end) const;
    int boardSquares() const;

    int m_waterlineStart = -1;
    int m_onTheLine = 0;
    std::vector<SlideStep> m_slideSteps;
};
