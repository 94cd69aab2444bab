#pragma once
// The six result popups of a treasure duel (instant popup 536), by kind (PvE stage, bonus stage,
// PvP attack) and outcome: the player's three cards with their fates, the rewards, the progress
// over the stages or attacks, and the buttons that continue or leave. Each is set up from the
// attack outcome and not shown when a setup step fails.
#include <string>

#include "ui/CCZqPopupEx.h"
#include "ui/CCZqUILayerEx.h"
#include "TreasureDuelRecords.h"

class cTreasureInGameScene;

class cTreasureResultPopupBase : public CCZqPopupEx {
public:
    static constexpr int kTag = 536;
    virtual bool InitPopup(const TreasureAttackStartInfo& outcome);
    virtual bool SetupPopup() = 0;
    virtual bool SetupCardResult();
    virtual bool SetupRewardList() = 0;
    virtual bool SetupStageInfo() = 0;
    virtual bool SetupButton() { return true; }
    virtual void clickNext() {}
    virtual void clickExit() {}
    virtual void SetupClearGift(int) {}
    void OnCommand(engine::Node* sender, void* command);

    void SetRewardListTitle(int title);
    void SetWinEffect();
    void SetLoseEffect();
    bool SetupWinRewardList();
    bool SetupBonusReward();
    static cTreasureInGameScene* GetTreasureInGameScene();
    const TreasureAttackStartInfo& getOutcome() const { return m_outcome; }

protected:
    bool load(const char* scene, bool dimmed);
    void leaveTo(int kind, int difficultyType);
    void addGift(int i, int type);
    TreasureAttackStartInfo m_outcome{};
    std::string m_stageFormat;
};

class cTreasureResultPopupPVE : public cTreasureResultPopupBase {
public:
    bool SetupStageInfo() override;
    void clickExit() override;
    void SetupClearGift(int i) override;
    virtual int GetCurrStage() const { return 0; }
};

class cTreasureWinPopupPVE : public cTreasureResultPopupPVE {
public:
    static cTreasureWinPopupPVE* node();
    bool SetupPopup() override;
    bool SetupRewardList() override { return SetupWinRewardList(); }
    bool SetupButton() override;
    void clickNext() override;
    int GetCurrStage() const override;
};

class cTreasureFailPopupPVE : public cTreasureResultPopupPVE {
public:
    static cTreasureFailPopupPVE* node();
    bool SetupPopup() override;
    bool SetupRewardList() override;
    void clickNext() override;
    int GetCurrStage() const override;
};

class cTreasureWinPopupBonus : public cTreasureWinPopupPVE {
public:
    static cTreasureWinPopupBonus* node();
    bool SetupPopup() override { return load("pop_reward3", false); }
    bool SetupRewardList() override { return SetupBonusReward(); }
    bool SetupStageInfo() override { return true; }
    bool SetupButton() override { return true; }
};

class cTreasureFailPopupBonus : public cTreasureFailPopupPVE {
public:
    static cTreasureFailPopupBonus* node();
    bool SetupPopup() override { return load("pop_reward4", true); }
    bool SetupRewardList() override { return SetupBonusReward(); }
    bool SetupStageInfo() override { return true; }
    void clickNext() override;
};

class cTreasureResultPopupPVP : public cTreasureResultPopupBase {
public:
    bool SetupStageInfo() override;
    void clickExit() override;
    void SetupClearGift(int i) override;
};

class cTreasureWinPopupPVP : public cTreasureResultPopupPVP {
public:
    static cTreasureWinPopupPVP* node();
    bool SetupPopup() override;
    bool SetupRewardList() override { return SetupWinRewardList(); }
    bool SetupButton() override;
};

class cTreasureFailPopupPVP : public cTreasureResultPopupPVP {
public:
    static cTreasureFailPopupPVP* node();
    bool SetupPopup() override;
    bool SetupRewardList() override;
    void clickNext() override;
};

// One reward row: "Result1" for a plain reward, "Result4" with the chance icon.
class cTreasureResultRewardItem : public CCZqUILayerEx {
public:
    static cTreasureResultRewardItem* node();
    bool Init(int stockId, int skillStoreId, int currencyType, int currencyValue, int chanceReward);
};
