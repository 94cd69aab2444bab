#pragma once
// The jackpot league's channel item: entry window, countdowns, season cover and entry cost as
// the champion item, plus the ranking and reward buttons and the stake taken part with; and the
// stake popup that sends the entry request for the low (4) or the high (5) stake.
#include "ui/CCZqPopupEx.h"
#include "SeedLayerItem.h"

class MapResDownloadCoverUIUpdater;

class JackpotSeedLayerItem : public SeedLayerItemValue {
public:
    static JackpotSeedLayerItem* create(int tag, const char* file, const char* itemScene);
    using SeedLayerItemValue::init;
    virtual bool init(int tag, const char* file, const char* itemScene);
    void OnCommand(engine::Node* node, void* name);
    virtual void showSeedSelecetPopup(int seed);
    void updateSC_SET_MAP_ROTATION() override { updateMap(); }

    void initMakeUI();
    void updateLeagueType();
    void updateNextTime();
    void updateMap();
    void updateLeagueTime();
    void updateCost();
    void updateDisableCover();
    void updateTimer(float dt);

    // The league state the item last checked.
    struct LeagueState {
        int seasonType = 2;
        int leagueId = -1;
        bool seasonEnabled = false;
        bool leagueOpen = false;
        int mapKind = 0;
        int64_t nextTime = 0;
    };
    const LeagueState& getState() const { return m_state; }

protected:
    JackpotSeedLayerItem() = default;
    ~JackpotSeedLayerItem() override;
    // The stake of the league the player takes part in, 0 when not taking part.
    int stakeTakenPart() const;
    void writeCountdown();

    LeagueState m_state;
    MapResDownloadCoverUIUpdater* m_updater = nullptr;
};

class JackpotLeagueSelectSeedPopup : public CCZqPopupEx {
public:
    static JackpotLeagueSelectSeedPopup* create();
    bool init() override;
    virtual bool init(int freeLeft, int leagueId, int mapKind, int loseCondition, int cost, int currency);
    void onEnter() override;
    void UpdateUI();
    bool enterLeague(int seed);
    void OnCommand(engine::Node* node, void* name);

protected:
    JackpotLeagueSelectSeedPopup() = default;
    int m_freeLeft = 0;
    int m_leagueId = -1;
    int m_mapKind = 0;
    int m_loseCondition = 0;
    int m_cost = 0;
    int m_currency = 0;
};
