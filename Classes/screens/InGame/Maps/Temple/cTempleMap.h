#pragma once
// The temple map process (map kind 8): squares are raised so that pieces cannot pass them,
// buildings go up on squares within reach, gargoyles stand on the temple squares and the kept
// Hermes shoes jump a raised square. The server decides every outcome; the map process turns
// its messages into steps of the temple board, squares and pieces and sends the player's
// choices and the land-up-down acknowledgement.
#include "screens/InGame/MapProcess/cMapBase.h"

class cTempleBoard;
class cTempleBlock;
class CTemplePlayer;
class CTempleUIHud;

class cTempleMap : public cMapBase {
public:
    static cTempleMap* node();
    static cMapBase* createMapProcess() { return node(); }
    ~cTempleMap() override;

    void OnReceive(int id, char* body, int length) override;
    void OnMessage(defaulTel* tel) override;
    void initMustVisibleMsg() override;
    void initSoundFileName() override;
    engine::Node* createResultPopup() override;
    cMiniGame* createBettingMiniGame() override;

    // The temple objects of the running match, or null.
    static cTempleMap* getMapProcess();
    static cTempleBoard* getMapBoard();
    static cTempleBlock* getMapBlock(int square);
    CTemplePlayer* GetMapPlayer(int slot) const;
    CTempleUIHud* GetMapUIHud(int slot) const;
    // The first raised square in square order, or null.
    static cTempleBlock* GetMapLandUpBlock();

    // ---- requests (delay above 0: posted as the telegram; at 0 sent) ----
    void SEND_NET_LAND_UP_OR_BUILD_UP_CHOICE(int delayMs, CStateMachine* sender, int choice);
    void SEND_NET_LAND_UP_OR_BUILD_UP_SELECT_RGN(int delayMs, CStateMachine* sender, int square, int choice);
    void SEND_NET_LAND_UP_DOWN_EFFECT(int delayMs, CStateMachine* sender);
    // ---- the offer and the rule change, also driven by the scripted match ----
    void RECV_NET_LAND_UP_OR_BUILD_UP_CHOICE(int delayMs, CStateMachine* sender, int serverPnum, int ignored,
                                             int buildUpRange, int remoteBuildWay, bool diceDouble);
    void RECV_NET_TEMPLE_LAND_UP_POSSIBLE(int delayMs, CStateMachine* sender, int changeRuleType);

    int getRemoteBuildWay() const { return m_iRemoteBuildWay; }
    void setChoiceType(int choice) { m_iChoiceType = choice; }

protected:
    cTempleMap() = default;

private:
    void receiveTemple(int id, const char* body);
    void gameInfo(const char* body);
    void changeStruct(const char* body);
    void updateStructInfo(const char* body);
    void keptChanceCard(const char* body);
    void keptCardUseChoose(const char* body);
    void landUpOrBuildUpChoice(const char* body);
    void rgnPosChoice();
    void openChoicePopup(int serverPnum, int buildUpRange, int remoteBuildWay, bool diceDouble);
    void ruleChangePresentation(int changeRuleType);
    // The player this client controls in the turn, when a request may go out for it.
    static bool requestPlayer(int* serverPnum);

    int m_iLandUpRange = 0;
    int m_iBuildUpRange = 0;
    int m_iRemoteBuildWay = 0;
    int m_iChoiceType = 0;
};
