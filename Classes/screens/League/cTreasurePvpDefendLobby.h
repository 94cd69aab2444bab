#pragma once
// The treasure defence lobby (id 26): three cards, a dice and optionally a lucky item registered
// as a defence for a time. While it runs, gold grows on screen until the end; then the reward is
// taken (gold and items for the defence's wins), or the defence is cancelled early.
#include <map>

#include "wire/MatchRecords.h"
#include "wire/PacketRecords.h"
#include "screens/Treasure/TreasureDefenceRecords.h"
#include "screens/Scene/cSceneBase.h"

namespace engine {
class Scene;
}
class cRondelItem;
class cSkillItem;
class CCZqUILayerEx;

class cTreasurePvpDefendLobby : public cSceneBase {
public:
    static constexpr int kGateStart = 0, kGateRunning = 1, kGateEnded = 2, kGateOpening = 3;
    static constexpr int kCancelTag = 545;
    static constexpr int kRewardZOrder = 100;  // the reward popup, a child of the lobby
    static constexpr float kGoldInterval = 5.0f;

    static engine::Scene* scene();
    static cTreasurePvpDefendLobby* node();

    int getCurrentSelectCardSlot() const { return m_slot; }
    void setCurrentSelectCardSlot(int slot) { m_slot = slot; }
    cRondelItem* getDefendCardItem1() const { return m_cards[0]; }
    void setDefendCardItem1(cRondelItem* card) { m_cards[0] = card; }
    cRondelItem* getDefendCardItem2() const { return m_cards[1]; }
    void setDefendCardItem2(cRondelItem* card) { m_cards[1] = card; }
    cRondelItem* getDefendCardItem3() const { return m_cards[2]; }
    void setDefendCardItem3(cRondelItem* card) { m_cards[2] = card; }
    cRondelItem* getSelectDiceItem() const { return m_dice; }
    void setSelectDiceItem(cRondelItem* dice) { m_dice = dice; }
    cSkillItem* getSelectLuckyItem() const { return m_lucky; }
    void setSelectLuckyItem(cSkillItem* item) { m_lucky = item; }
    int getDifficult() const { return m_difficulty; }
    void setDifficult(int difficulty) { m_difficulty = difficulty; }

    const TreasureDefInfo& getDefendInfo() const { return m_defendInfo; }
    // One card of the assembled set has this owned id.
    bool HasDefendCard(long long ownedUID) const;
    // Difficulty from the cards' grades: any 5 gives 3, else any 4 gives 2, else 1.
    static int DifficultyOfGrades(const int grades[3]);

    bool OnInit() override;
    void OnStartScene() override;
    void OnEndScene() override;
    void onKeyReleased(engine::EventKeyboard::KeyCode key, engine::Event* event) override;
    void OnCommand(engine::Node* sender, void* command);
    void OnReceive(int id, char* body, int length) override;

    CCZqUILayerEx* getBgLayer() const;
    void SetDefendCard(cRondelItem* card);
    // The dice (null: none) into the defence set and "<_layer>dice".
    void SetDefendDice(cRondelItem* dice);
    // The lucky item (null: none) into the defence set and "<_layer>luckyitem".
    void SetDefendLuckyItem(cSkillItem* item);
    void SetEnableBtn(bool enable);
    void SetEnableBackBtn(bool enable);
    void ClearDefendItem();
    void ClearRewards() { m_rewards.clear(); }
    void SetDefendRegisterItemInfo();
    void SetDefendRegisterUI();
    void StartDefend();
    void EndStartDefendAnimation(float dt);
    void RemoveDefendRegsterInfo(int flag);
    void OpenGateAnimation(int flag);
    void EndOpenGateAnimation(float dt);
    void ScheduleDefendTime(float dt);
    static void SetGoldDefendUI(CCZqUILayerEx* layout, long long gold);
    static void SetRemainTimeDefendUI(CCZqUILayerEx* layout, long long seconds);

protected:
    cTreasurePvpDefendLobby() : cSceneBase(SCENE_TREASUREPVPDEFEND) {}

private:
    void RecvDefendReg(char* body, int length);
    void RecvDefendReward(char* body, int length);
    void RecvDefendCheck(char* body, int length);
    void RecvDefendItems(char* body, int length);
    CCZqLayer* gate() const;
    void updateRegisterButton();
    void clearChoices();
    bool m_backEnabled = true;

    int m_slot = 0;
    cRondelItem* m_cards[3] = {nullptr, nullptr, nullptr};  // owned by the inventory
    cRondelItem* m_dice = nullptr;
    cSkillItem* m_lucky = nullptr;
    int m_difficulty = 0;
    TreasureDefInfo m_defendInfo{};
    TreasureDefInfo m_registered{};
    TreasureDefRegInfo m_regInfo{};
    std::map<int, TREASURE_REWARD> m_rewards;
    int m_winCount = 0;
    ACTIVE_SKILL_INFO m_skill{};
    long long m_rewardRegistTime = 0;
    long long m_rewardEndTime = 0;
    float m_maxGold = 0, m_currentGold = 0, m_goldPerSecond = 0;
    float m_accumulated = 0;
    float m_interval = kGoldInterval;
};
