#pragma once
// The champion league's channel item: the daily entry window, the countdown to the next window
// or season, the map of the day, the player's wins while taking part and the entry cost; and
// the entry popup that asks to enter and sends the entry request.
#include "ui/CCZqPopupEx.h"
#include "SeedLayerItem.h"

class MapResDownloadCoverUIUpdater;

class ChampSeedLayerItem : public SeedLayerItemValue {
public:
    enum eENTRY_KIND { ENTRY_BUFF = 0, ENTRY_FREE = 1, ENTRY_TICKET = 2, ENTRY_PAY = 3 };

    static ChampSeedLayerItem* create(int seed, int tag, const char* file, const char* itemScene,
                                      const char* buttonName, int leagueId);
    using SeedLayerItemValue::init;
    virtual bool init(int seed, int tag, const char* file, const char* itemScene, const char* buttonName,
                      int leagueId);
    void _OnCommand(engine::Node* node, void* name);
    bool onClassEnter() override;
    void updateSC_SET_MAP_ROTATION() override { updateMapInfo(); }

    void initMakeUI();
    void updateNextTime();
    void updateMapInfo();
    void updateLeagueTime();
    void updateDisableCover(bool enabled);
    void updateCost();
    void updateTimer(float dt);

    int getMapKind() const { return m_mapKind; }
    bool getSeasonEnabled() const { return m_seasonEnabled; }

    // The countdown text to a time, and the wait text to the next season (shared with the jackpot
    // item).
    static std::string countdownText(int64_t remaining);
    static std::string seasonWaitText(int64_t wait, int64_t nextSeason);
    // The next window's edge for a league: its end when open now, else its next start.
    static int64_t nextWindowTime(int type, int leagueId, bool open);
    // The opening hours text "v65_gs0016" of a league.
    static std::string leagueTimeText(int type, int leagueId);

protected:
    ChampSeedLayerItem() = default;
    ~ChampSeedLayerItem() override;
    void writeCountdown();

    int m_leagueId = -1;
    int m_mapKind = 0;
    bool m_seasonEnabled = false;
    int64_t m_nextTime = 0;
    int m_entryKind = ENTRY_FREE;
    MapResDownloadCoverUIUpdater* m_updater = nullptr;
};

class cChampinLeagueSelectPopup : public CCZqPopupEx {
public:
    static cChampinLeagueSelectPopup* create();
    bool init() override;
    virtual bool init(int entryKind, int leagueId, int mapKind);
    void UpdateUI();
    void OnCommand(engine::Node* node, void* name);

protected:
    cChampinLeagueSelectPopup() = default;
    int m_leagueId = -1;
    int m_mapKind = 0;
    int m_entryKind = 1;
    bool m_building = false;
};
