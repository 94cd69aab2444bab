#pragma once
// The taxi map's bonus game: in up to three stages the player picks left or right (or stops);
// the server says whether the guess was right and where the taxi ended (start, island, event
// square or world tour). A right guess doubles the prize, a wrong one ends the game. Every client
// shows it; only the playing player's client gets the choice buttons.
#include <string>
#include <vector>

#include "screens/InGame/Bonus/cMiniGameBase.h"

class TaxiMapMiniGame : public cMiniGameBase {
public:
    enum {
        TAXI_BONUS_POS_NONE = 0,
        TAXI_BONUS_POS_START = 1,
        TAXI_BONUS_POS_ISLAND = 2,
        TAXI_BONUS_POS_EVENT = 3,
        TAXI_BONUS_POS_WORLD_TOUR = 4,
    };
    static constexpr int kTagReadyLayer = 69, kTagObserverLayer = 70, kTagOpening = 64, kTagIdle = 65;
    static constexpr int kTagDialogue = 67;
    static constexpr int kSideLeft = 1, kSideRight = 2;

    static TaxiMapMiniGame* node();

    bool initMiniGame() override;
    void setMiniGameData(const SScBettingMacau* record) override;
    CCZqLayer* getAniPlayLayer() override;
    engine::Node* getResultLayer() override;
    void UpdateSmallCard() override;
    void EndResultLose(engine::Node* node) override;
    void EndBettingUserStop(engine::Node* node) override;
    void EndPlayResultWithReady(engine::Node* node) override;
    void EnableSelectBtn(engine::Node* popup, bool on) override;

    // The ready layer's buttons: left 1, right 2, stop.
    void OnCommand(engine::Node* node, void* name);
    // One stage's result.
    void SetBettingResult(const SScBettingMacauResult* result);
    // Shows or hides this client's choice layer (the playing or the watching one).
    void VisibleSelectBtn(bool visible);
    void playBlinkerEff(int side);
    // A random dialogue set of the room's map for the two keys; -1 when there is none.
    int getDialogTextRandomIndex(int a, int b);
    void EndPlayDialogBalloon(engine::Node* node);

    // The bonus position of the square type where the taxi ended (4 start, 5 island,
    // 6 world tour, 9 event; others none).
    static int positionOf(int squareType);
    // The result scene of a stage for the side, the outcome and the two positions c and d.
    static std::string getStrResultMultiScene(int side, bool success, int stage, int c, int d);

    int getPosition() const { return m_position; }
    int getPreviousPosition() const { return m_previousPosition; }
    int getLastSide() const { return m_lastSide; }
    // The delay before the end display of the last result; -1 when none was scheduled.

protected:
    TaxiMapMiniGame() = default;
    engine::Node* selectLayer();
    // The dialogues: a balloon scene with its two speakers' texts, once, on the play layer.
    void playDialogue(const char* scene, const std::string& sulkie, const std::string& denis);
    // The text of a dialogue set's key at +16 (first) or +32; empty without the set.
    static std::string dialogueText(int set, bool first);
    std::string sideText() const;
    void playOpeningDialogue();
    void playIdleDialogue();

    int m_position = TAXI_BONUS_POS_NONE;
    int m_previousPosition = TAXI_BONUS_POS_NONE;
    int m_lastSide = kSideLeft;
    float m_endDelay = -1;
};
