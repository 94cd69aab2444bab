#pragma once
// The one owner of the client's static tables: the item, skill and global data managers, the
// client-only display tables, the client options and the patch-screen strings. It runs the
// load phases of the start-up road in their fixed order and reports a failed file without
// stopping. Everything else reaches it through gDataFileMan.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "Util/Data/ClientTableRecords.h"
#include "Util/Data/GlobalDataManager.h"
#include "Util/Data/RondelItemManager.h"
#include "Util/Data/SkillManager.h"

class cDataFileManager : public engine::Ref {
public:
    static constexpr int kClientOptionCount = 103;

    static cDataFileManager* sharedClass();
    static void purgeSharedClass();
    static void purgeSharedClassNull();

    // The table registry (getters of containers return copies unless they return a reference).
    virtual RondelItemManager* getRondelItem() const { return m_pRondelItem; }
    virtual void setRondelItem(RondelItemManager* m) { m_pRondelItem = m; }
    virtual SkillManager* getSkillItem() const { return m_pSkillItem; }
    virtual void setSkillItem(SkillManager* m) { m_pSkillItem = m; }
    virtual GlobalDataManager* getGlobalData() const { return m_pGlobalData; }
    virtual void setGlobalData(GlobalDataManager* m) { m_pGlobalData = m; }
    virtual std::vector<_AI_REWARD_INFO> getAiReward() const { return m_AI_REWARD_INFOVec; }
    virtual void setAiReward(const std::vector<_AI_REWARD_INFO>& v) { m_AI_REWARD_INFOVec = v; }
    virtual std::multimap<int, _LuckyItemDictionary>& getLuckItemDictionary() { return m_LuckyItemDictionaryMultiMap; }
    virtual void setLuckItemDictionary(const std::multimap<int, _LuckyItemDictionary>& v) { m_LuckyItemDictionaryMultiMap = v; }
    virtual std::multimap<int, _CardPackSpr> getCardPacSpr() const { return m_CardPackSprMultiMap; }
    virtual void setCardPacSpr(const std::multimap<int, _CardPackSpr>& v) { m_CardPackSprMultiMap = v; }
    virtual std::multimap<int, _LuckyItemGachaSpr> getLuckyItemGachaSpr() const { return m_LuckyItemGachaSprMultiMap; }
    virtual void setLuckyItemGachaSpr(const std::multimap<int, _LuckyItemGachaSpr>& v) { m_LuckyItemGachaSprMultiMap = v; }
    virtual std::map<int, _CharacterSprInfo> getCharSprInfo() const { return m_CharacterSprInfoMap; }
    virtual void setCharSprInfo(const std::map<int, _CharacterSprInfo>& v) { m_CharacterSprInfoMap = v; }
    virtual std::map<int, VipPopupInfo> getVipGuidePopupItems() const { return m_VipPopupInfoMap; }
    virtual void setVipGuidePopupItems(const std::map<int, VipPopupInfo>& v) { m_VipPopupInfoMap = v; }
    virtual std::multimap<int, _ClientPush> getClientPush() const { return m_ClientPushMultiMap; }
    virtual void setClientPush(const std::multimap<int, _ClientPush>& v) { m_ClientPushMultiMap = v; }
    virtual std::vector<_EventDailyMission> getEventDailyMissionList() const { return m_EventDailyMissionVec; }
    virtual void setEventDailyMissionList(const std::vector<_EventDailyMission>& v) { m_EventDailyMissionVec = v; }
    virtual std::vector<_GameGuide>& getGameGuideData() { return m_GameGuideVec; }
    virtual void setGameGuideData(const std::vector<_GameGuide>& v) { m_GameGuideVec = v; }
    virtual std::vector<_QuickMatchData>& getQuickMatchData() { return m_QuickMatchDataVec; }
    virtual void setQuickMatchData(const std::vector<_QuickMatchData>& v) { m_QuickMatchDataVec = v; }
    virtual std::map<int, _TicketExpire> getTicketExpireData() const { return m_TicketExpireMap; }
    virtual void setTicketExpireData(const std::map<int, _TicketExpire>& v) { m_TicketExpireMap = v; }
    virtual std::vector<_JewelTradeBoxInfo> getJewelTradeBoxInfoList() const { return m_JewelTradeBoxInfoVec; }
    virtual void setJewelTradeBoxInfoList(const std::vector<_JewelTradeBoxInfo>& v) { m_JewelTradeBoxInfoVec = v; }
    virtual std::map<int, _SkillTypeEffectInfo> getSkillTypeEffectInfo() const { return m_SkillTypeEffectInfoMap; }
    virtual void setSkillTypeEffectInfo(const std::map<int, _SkillTypeEffectInfo>& v) { m_SkillTypeEffectInfoMap = v; }
    virtual std::map<int, _stMapDisplayInfo>& getMapDisplayInfo() { return m_stMapDisplayInfoMap; }
    virtual void setMapDisplayInfo(const std::map<int, _stMapDisplayInfo>& v) { m_stMapDisplayInfoMap = v; }
    virtual std::map<int, _stShopCategoryInfo> getShopCategoryInfo() const { return m_stShopCategoryInfoMap; }
    virtual void setShopCategoryInfo(const std::map<int, _stShopCategoryInfo>& v) { m_stShopCategoryInfoMap = v; }
    virtual std::vector<_stFrozenMoveInfo> getFrozenMoveInfo() const { return m_stFrozenMoveInfoVec; }
    virtual void setFrozenMoveInfo(const std::vector<_stFrozenMoveInfo>& v) { m_stFrozenMoveInfoVec = v; }

    // Clears (creating on the first call) the sub-managers, zeroes the client options and
    // empties the tables.
    void clearData();

    // Patch-screen strings, read before the text table exists.
    void loadPatchPrevString();
    std::string getPatchPrevString(const char* key) const;
    void clearPatchPrevString() { m_patchStrings.clear(); }
    size_t getPatchPrevStringCount() const { return m_patchStrings.size(); }

    // Load phases
    bool LoadIntroClientData(bool firstRun);  // the intro's package-only load (failures not reported)
    bool loadPatchPrevData();
    bool loadDataFiles();
    bool loadRondelItem();
    bool loadSkillItem();
    bool loadGlobalData();
    bool loadClientExclusiveData();

    // Client options
    bool LoadClientOptionData(const char* path);
    int64_t getClientOption(int n) const;
    int getClientOption_int(int n) const;
    double getClientOption_double(int n) const;
    void setClientOption(int64_t value, int n);

    void SetUseDefaultItem(bool use);
    bool GetUseDefaultItem() const { return m_useDefaultItem; }

    // Failure reports. Each failed file goes to the diagnostic log and to the hook, if set
    // (the developer console and tests read it); players never see it.
    void showLoadError(const char* path);
    void setLoadErrorHook(std::function<void(const std::string&)> hook) { m_loadErrorHook = std::move(hook); }
    // Files of the phases whose loaders belong to table families not yet built here; they are
    // skipped and listed so nothing is silently taken as loaded.
    const std::vector<std::string>& getSkippedFiles() const { return m_skippedFiles; }

#include "Util/Data/cDataFileManagerTables.inc"

private:
    struct LoadStep {
        const char* report;
        std::function<bool()> load;  // empty: the family's loader is not built yet
    };
    cDataFileManager();
    ~cDataFileManager() override;
    void runSteps(const std::vector<LoadStep>& steps);
    std::vector<LoadStep> rondelItemSteps();
    std::vector<LoadStep> clientExclusiveSteps();

    RondelItemManager* m_pRondelItem = nullptr;
    SkillManager* m_pSkillItem = nullptr;
    GlobalDataManager* m_pGlobalData = nullptr;
    bool m_managersCreated = false;
    int64_t m_clientOptions[kClientOptionCount];
    std::map<std::string, std::string> m_patchStrings;
    bool m_useDefaultItem = false;
    std::function<void(const std::string&)> m_loadErrorHook;
    std::vector<std::string> m_skippedFiles;
};

extern cDataFileManager* gDataFileMan;
