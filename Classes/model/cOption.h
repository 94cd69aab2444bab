/*
 * Splits the options into an abstract store, a macro that generates a field with its accessors,
 * and the class that joins them. Callers read and set fields through the accessors, then use
 * SaveData or one of the methods that write a single key to make a change last. Another
 * cOptionStore can be passed to the constructor to replace the engine's settings without touching
 * the option code.
 */
#pragma once
// The player's device-local settings and one-time flags, kept in the key-value settings store:
// sound switches and volumes, screen and sleep mode, run and screen-visit counters, map guide
// counters, tutorial skips, last sorts and counts, family-home view choices and the friends
// recently asked for help. Setters change memory only unless noted; SaveData writes the lot.
#include <cstdint>
#include <map>
#include <string>
#include <utility>

#include "engine/Ref.h"

// The typed store the options live in. An unavailable store keeps the constructed values on
// load and skips every write.
class cOptionStore {
public:
    // Virtual so that a store can be deleted through a base pointer.
    virtual ~cOptionStore() = default;
    // Writers and loaders ask this through storeReady before each use; a store that can be absent
    // overrides it.
    virtual bool isAvailable() const { return true; }
    virtual bool getBool(const char* key, bool def) = 0;
    // def is what a load expects back for a key that has not been written yet.
    virtual int getInt(const char* key, int def) = 0;
    virtual float getFloat(const char* key, float def) = 0;
    virtual double getDouble(const char* key, double def) = 0;
    virtual std::string getString(const char* key, const std::string& def) = 0;
    virtual void setBool(const char* key, bool value) = 0;
    virtual void setInt(const char* key, int value) = 0;
    virtual void setFloat(const char* key, float value) = 0;
    virtual void setDouble(const char* key, double value) = 0;
    virtual void setString(const char* key, const std::string& value) = 0;
    // Called after one or more set calls; cOption treats a write as finished only once this has
    // run.
    virtual void flush() = 0;

    // The engine's settings store.
    static cOptionStore* engineStore();
};

// Declares virtual accessors and a protected field. The body ends without a semicolon so that a
// use can add its own initial value, as in = true. It also leaves the class in its protected
// section, so ordinary public members after a use need a new public label.
#define OPTION_PROPERTY(Type, Name)                                     \
public:                                                                 \
    virtual Type get##Name() const { return m_##Name; }                 \
    virtual void set##Name(Type value) { m_##Name = std::move(value); } \
                                                                        \
protected:                                                              \
    Type m_##Name

// Holds the option values in memory and a plain pointer to their store, which must outlive this
// object.
class cOption : public engine::Ref {
public:
    // The load reads map kinds 0 to 17; a new kind needs this raised or its stored count is not
    // read back.
    static constexpr int kMapKinds = 18;
    // Upper limit of the run, screen-visit, claw crane and water cannon counters; the per-kind map
    // counters use kMapGuideMax.
    static constexpr int kCounterMax = 1000;
    static constexpr int kMapGuideMax = 10000;
    // One day, 24 * 60 * 60 seconds.
    static constexpr int64_t kPesterSeconds = 86400;

    // Loads at once from the store (the engine's when null; not owned).
    explicit cOption(cOptionStore* store = nullptr);

    // The initial values of the loaded fields equal the defaults OptionLoadData passes, so an
    // empty store and an unavailable one give the same settings. Keep both in step when changing a
    // default.
    OPTION_PROPERTY(std::string, GuestUUID);
    OPTION_PROPERTY(bool, BGMOn) = true;
    OPTION_PROPERTY(bool, SEOn) = true;
    OPTION_PROPERTY(float, BGMVolum) = 0.5f;
    OPTION_PROPERTY(float, SEVolum) = 0.5f;
    OPTION_PROPERTY(int, ScreenMode) = 0;
    OPTION_PROPERTY(bool, SleepMode) = false;
    OPTION_PROPERTY(bool, FirstEnchant) = false;
    OPTION_PROPERTY(bool, FirstCompose) = false;
    OPTION_PROPERTY(bool, FirstJewel) = false;
    OPTION_PROPERTY(int, AppRuncount) = 0;
    OPTION_PROPERTY(int, AppInvenOpencount) = 0;
    OPTION_PROPERTY(int, AppSeedOpencount) = 0;
    OPTION_PROPERTY(int, AppMatchOpencount) = 0;
    // Worked out on load alone: with a stored run count of 1 it is true, and it stays true in that
    // session after AddAppRunCount makes the count 2.
    OPTION_PROPERTY(bool, VideoGuide) = true;
    OPTION_PROPERTY(int, SpaceMapGuideCount) = 0;
    OPTION_PROPERTY(int, ThemeParkMapGuideCount) = 0;
    OPTION_PROPERTY(int, AdventureMapGuideCount) = 0;
    OPTION_PROPERTY(int, DominianMapGuideCount) = 0;
    OPTION_PROPERTY(int, ZombieMapGuideCount) = 0;
    OPTION_PROPERTY(int, TempleMapGuideCount) = 0;
    OPTION_PROPERTY(int, ControlMapGuideCount) = 0;
    OPTION_PROPERTY(int, FrozenMapGuideCount) = 0;
    OPTION_PROPERTY(int, LastDiceCount) = 0;
    OPTION_PROPERTY(int, LastLuckyItemCount) = 0;
    OPTION_PROPERTY(bool, ShowCubeState) = false;
    OPTION_PROPERTY(bool, NewCharacterCard) = true;
    OPTION_PROPERTY(double, LastCubeViewedTime) = 0;
    OPTION_PROPERTY(bool, ViewedLuckyItemIllustrated) = false;
    // Setting a count through its accessor does not touch the alert flag beside it; the flag is
    // worked out at the next load.
    OPTION_PROPERTY(int, LobbyLuckyItemMaxEnhanceAlertCount) = 0;
    OPTION_PROPERTY(bool, LobbyLuckyItemMaxEnhanceAlert) = true;
    OPTION_PROPERTY(int, InvenLuckyItemMaxEnhanceAlertCount) = 0;
    OPTION_PROPERTY(bool, InvenLuckyItemMaxEnhanceAlert) = true;
    OPTION_PROPERTY(int, EquipLuckyItemMaxEnhanceAlertCount) = 0;
    OPTION_PROPERTY(bool, EquipLuckyItemMaxEnhanceAlert) = true;
    OPTION_PROPERTY(int, LastLuckyItemSort) = 5;

public:
    // Written by hand because the comma in the map type would split the macro's arguments. The
    // getter returns a copy, so changing it does not change the list; the setter changes memory,
    // and SavePesterFriend stores it.
    virtual std::map<std::string, std::string> getPesterFriendList() const { return m_pesterFriends; }
    virtual void setPesterFriendList(std::map<std::string, std::string> list) { m_pesterFriends = std::move(list); }

    OPTION_PROPERTY(int, ShowFirstBuyPopupCount) = 0;
    OPTION_PROPERTY(int, ShowDiaPopupDate) = 0;
    OPTION_PROPERTY(int, LastCardUpgradeFixCount) = 0;
    OPTION_PROPERTY(bool, DisableImoticon) = false;
    // Kept 64-bit so a send time past 2038 survives.
    OPTION_PROPERTY(int64_t, SPSendAllTime) = 0;
    // Neither the load nor SaveData handles this one, so a new object starts with true.
    OPTION_PROPERTY(bool, ArrivalPos) = true;
    OPTION_PROPERTY(int, StartTutorialState) = 0;
    OPTION_PROPERTY(bool, SkipLuckyitemTutorial) = false;
    OPTION_PROPERTY(bool, SkipLuckyitemEnhanceTutorial) = false;
    OPTION_PROPERTY(bool, SkipCharacterTutorialEnhance) = false;
    OPTION_PROPERTY(bool, SkipCharacterTutorialCombine) = false;
    OPTION_PROPERTY(bool, SkipTreasureSelectTutorial) = false;
    OPTION_PROPERTY(bool, SkipTreasureInGameTutorial) = false;
    OPTION_PROPERTY(int, ShowNovicePopupDate) = 0;
    OPTION_PROPERTY(std::string, GameGuideNewState);
    OPTION_PROPERTY(std::string, WorldTourNewReward);
    OPTION_PROPERTY(bool, ShowWorldTourContinentReward) = true;
    OPTION_PROPERTY(bool, DailyBonusGameTutorialGuide) = false;
    OPTION_PROPERTY(bool, FirstPieceStoreIn) = true;

public:
    // Overwrites the loaded fields with the stored values, so changes not yet saved are lost when
    // it is called again.
    void OptionLoadData();
    void SaveData();

    void AddAppRunCount();
    void AddAppInvenOpencount();
    void AddAppSeedOpencount();
    void AddAppMatchOpencount();

    // Gives 0 for a kind that has no entry.
    int GetMapGuideCount(int kind) const;
    void AddMapGuideCount(int kind);
    void ResetMapGuideCount(int kind);
    void addClawCraneMapGuideCount();
    void addWaterCannonMapGuideCount();
    int getClawCraneMapGuideCount() const { return m_clawCraneGuideCount; }
    int getWaterCannonMapGuideCount() const { return m_waterCannonGuideCount; }

    // These three differ: the lobby count is held at 6 and its flag is left alone, while the other
    // two count on and switch their flag off at once.
    void AddLobbyLuckyItemMaxEnhanceAlertCount();
    void AddInvenLuckyItemMaxEnhanceAlertCount();
    void AddEquipLuckyItemMaxEnhanceAlertCount();

    void SaveSPSendAllTime(int64_t t);
    // Writes the current flag and does not set it, unlike SaveFirstNewPieceStoreIn, which clears
    // its flag itself.
    void SaveDailyBonusGameTutorial();
    void SaveFirstNewPieceStoreIn();

    int64_t getFamilyDailyMaxEffectTime() const { return m_familyDailyMaxEffectTime; }
    // The family setters save the full set of options on each call, even when the value is
    // unchanged, so they are costly in a loop or per frame.
    void setFamilyDailyMaxEffectTime(int64_t t);
    void setFamilyHomePlayerPos(int x, int y);
    int getFamilyHomePlayerPosX() const { return m_familyPosX; }
    int getFamilyHomePlayerPosY() const { return m_familyPosY; }
    bool getFamilyOtherNickNameShow() const { return m_familyOtherNickShow; }
    void setFamilyOtherNickNameShow(bool show);
    bool getFamilyMyNickNameShow() const { return m_familyMyNickShow; }
    void setFamilyMyNickNameShow(bool show);
    bool getMyFamilyHomeUiTutorial() const { return m_familyHomeUiTutorial; }
    void setMyFamilyHomeUiTutorial(bool on);
    // The slime map's screens write this key themselves; SaveData leaves it.
    bool getSlimeItemInfoPopup() const { return m_slimeItemInfoPopup; }
    void setSlimeItemInfoPopup(bool shown);
    // Written and flushed at once; read from the store every time.
    void setDoNotWatchIntro(bool on);
    bool getDoNotWatchIntro() const;

    void LoadPesterFriend();
    void SavePesterFriend();
    void AddPesterFriend(const std::string& key);
    // True when the friend was asked within the last day; remaining is the seconds left.
    bool CheckPesterFriend(const std::string& key, long long& remaining);

    cOptionStore* getStore() const { return m_store; }

protected:
    // The common guard before store access; when it is false, reads keep the values in memory and
    // writes are skipped.
    bool storeReady() const { return m_store && m_store->isAvailable(); }
    void writeInt(const char* key, int value);
    void writeBool(const char* key, bool value);
    static int64_t serverTimeNow();

    cOptionStore* m_store;
    // Friend key to the server time of the request, kept as decimal text in seconds just as it is
    // stored.
    std::map<std::string, std::string> m_pesterFriends;
    // Map kind to guide count, filled by the load and extended when a new kind is counted.
    std::map<int, int> m_mapGuideCounts;
    int64_t m_familyDailyMaxEffectTime = 0;
    // Both coordinates are -1 until a position has been stored.
    int m_familyPosX = -1;
    int m_familyPosY = -1;
    bool m_familyOtherNickShow = true;
    bool m_familyMyNickShow = true;
    bool m_familyHomeUiTutorial = true;
    int m_clawCraneGuideCount = 0;
    int m_waterCannonGuideCount = 0;
    bool m_slimeItemInfoPopup = false;
};

#undef OPTION_PROPERTY
