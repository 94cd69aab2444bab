#pragma once
// The planet map process (map kind 15): it decodes the special choice (remote build or orbit
// change), the remote-build and orbit offers, the orbit changes and the disabled-square lists,
// re-tints squares after the messages that rebuild their pictures, opens the choice popups on
// the client that controls the acting player (bubbles elsewhere), opens the bonus game and sends
// the player's answers (21017, 21018, 6111). Dice destinations skip the squares on the sub orbit.
#include <cstdint>
#include <list>
#include <utility>
#include <vector>

#include "screens/InGame/Board/BoardRecords.h"
#include "screens/InGame/MapProcess/cMapBase.h"
#include "PlanetRecords.h"

struct SScBettingMacau;
struct SScBettingMacauResult;
class CPlanetBoard;
class CPlanetBlock;
class CPlanetPlayer;
class CPlanetUIHud;

class CPlanetMap : public cMapBase {
public:
    // Telegram of the map process: the bonus game opens.
    static constexpr int TEL_PLANET_MINIGAME = 364;

    static CPlanetMap* node();
    static cMapBase* createMapProcess() { return node(); }
    ~CPlanetMap() override;

    // The planet objects of the running match, or null.
    static CPlanetMap* getMapProcess();
    static CPlanetBoard* GetMapBoard();
    static CPlanetBlock* GetMapBlock(int square);
    static CPlanetPlayer* GetPlanetPlayer(int slot);
    static CPlanetUIHud* GetMapUIHud(int slot);

    void OnReceive(int id, char* body, int length) override;
    void OnMessage(defaulTel* tel) override;
    void initMustVisibleMsg() override {}
    void initSoundFileName() override;
    engine::Node* createResultPopup() override;
    // The olympic move always plays the base's square effects.
    void ChangeOlympic(const stMapRgnInfo* mapInfo, int mapKind, int newSquare, bool keep) override;
    // The last enabled square of the walk (start when none; 0 without a planet board).
    int CalcThrowDiceDestBlock(int square, int steps, bool backwards) override;
    CCZqSpriteACT* GetPlayLuckyItemAddEffectPlayerSprite(const _SkillTypeEffectInfo* effect, int slot) override;

    std::list<SScUserMoneyState>& getSalaryQueue() { return m_salaryQueue; }

    // ---- the handlers (the tutorial's script calls them with its own values) ----
    void RecvTurnState(int turnState);
    void RecvPlanetFunctionChoice(int svrPnum, int buildUpRange, int specialRange, int useSpecial, int diceDoubleFlag);
    void RecvPlanetRemoteBuild(int svrPnum);
    void RecvPlanetChangeOrbitChoice(int svrPnum);
    void RecvPlanetChangeOrbit(int svrPnum, const planet::stRGN_DISABLE_INFO* entries, int count);
    void RecvPlanetGameNotice(int svrPnum, int kind, int extra);
    void RecvGameNotiDisableList(const SScGameNotify& notice, const std::vector<int>& squares);
    // Opens the bonus game after delayMs (a telegram from 1 ms on), with a copy of the record.
    void RECV_NET_PLANET_MINIGAME(int delayMs, CStateMachine* sender, const SScBettingMacau* record);

    // ---- requests ----
    // 21018 {player of this turn, square == -1, square}; nothing without this device's player.
    void SendPlanetChangeOrbitChoice(int square);
    // 6111 {player of this turn, square, cancel}.
    void SendPlanetRemoteBuild(int square, int cancel);

protected:
    CPlanetMap() = default;

private:
    void receivePlanet(int id, char* body, int length);
    void retint(int square, int delayMs);
    void startBonusGame(const SScBettingMacau& record);
    void bonusResult(const SScBettingMacauResult& result);
    void spaceTravelChoose(const char* body);
    void alarm(int svrPnum, int kind);
    void sendRequest(int id, const int32_t (&body)[3]);

    int m_buildUpRange = 0;
    int m_specialRange = 0;
    std::list<SScUserMoneyState> m_salaryQueue;
};
