// The item tables' loaders, lookups and counts, out of the header so that a unit including
// RondelItemManager.h does not instantiate every table's container code.
#include "RondelItemManager.h"

bool RondelItemManager::FindItemInfo(int id) const {
    return m_itemInfo.count(id) != 0;
}

bool RondelItemManager::LoadFamilyFurnitureInfo(const char* path) {
    return LoadExcelDataToMap(&m_furniture, path);
}

void RondelItemManager::SetRandomSource(RandomSource source) {
    m_random = std::move(source);
}

size_t RondelItemManager::GetRankRewardInfoSize() const {
    return m_reward.rankRewards.size();
}

int RondelItemManager::GetTutorialInfoSize() const {
    return static_cast<int>(m_tutorialRewards.size());
}

const _BUFF_SYSTEM_DATA_INFO* RondelItemManager::GetBuffSystemDataInfo(int buff) const {
    return GetBuffSystemData(buff);
}

int RondelItemManager::GetPKWinnerRewardInfoSize() const {
    return static_cast<int>(m_reward.pkWinnerRewards.size());
}

const std::vector<int>* RondelItemManager::GetGroupItemVector(int) const {
    return nullptr;
}

bool RondelItemManager::LoadTreasureCardGrade(const char* path) {
    return LoadExcelDataToMap(&m_TREASURE_CARD_GRADEMap, path);
}

bool RondelItemManager::LoadTreasureRetryPrice(const char* path) {
    return LoadExcelDataToMap(&m_TREASURE_RETRY_PRICEMap, path);
}

bool RondelItemManager::LoadTreasureDiceTimeRange(const char* path) {
    return LoadExcelDataToMap(&m_TREASURE_DICE_TIME_RANGEMap, path);
}

bool RondelItemManager::LoadTreasureDifficultyOption(const char* path) {
    return LoadExcelDataToMap(&m_TREASURE_DIFFICULY_OPTIONMap, path);
}

bool RondelItemManager::LoadTreasureGoldPerMin(const char* path) {
    return LoadExcelDataToVector(&m_TREASURE_DEFENCE_GOLD_PER_MINVec, path);
}

bool RondelItemManager::LoadTreasureWinReward(const char* path) {
    return LoadExcelDataToVector(&m_TREASURE_DEFENCE_WIN_REWARDVec, path);
}

const TREASURE_CARD_GRADE* RondelItemManager::GetTREASURE_CARD_GRADE(int key) const {
    auto it = m_TREASURE_CARD_GRADEMap.find(key);
    return it == m_TREASURE_CARD_GRADEMap.end() ? nullptr : &it->second;
}

const TREASURE_PVE_STAGE* RondelItemManager::GetTREASURE_PVE_STAGE(int key) const {
    auto it = m_TREASURE_PVE_STAGEMap.find(key);
    return it == m_TREASURE_PVE_STAGEMap.end() ? nullptr : &it->second;
}

const TREASURE_DICE_PROBARBILITY* RondelItemManager::GetTREASURE_DICE_PROBARBILITY(int key) const {
    auto it = m_TREASURE_DICE_PROBARBILITYMap.find(key);
    return it == m_TREASURE_DICE_PROBARBILITYMap.end() ? nullptr : &it->second;
}

const TREASURE_RETRY_PRICE* RondelItemManager::GetTREASURE_RETRY_PRICE(int key) const {
    auto it = m_TREASURE_RETRY_PRICEMap.find(key);
    return it == m_TREASURE_RETRY_PRICEMap.end() ? nullptr : &it->second;
}

const TREASURE_DEFENCE_CARD_CHANCE* RondelItemManager::GetTREASURE_DEFENCE_CARD_CHANCE(int key) const {
    auto it = m_TREASURE_DEFENCE_CARD_CHANCEMap.find(key);
    return it == m_TREASURE_DEFENCE_CARD_CHANCEMap.end() ? nullptr : &it->second;
}

const TREASURE_ATTACK_REWARD* RondelItemManager::GetTREASURE_ATTACK_REWARD(int key) const {
    auto it = m_TREASURE_ATTACK_REWARDMap.find(key);
    return it == m_TREASURE_ATTACK_REWARDMap.end() ? nullptr : &it->second;
}

const TREASURE_DICE_TIME_RANGE* RondelItemManager::GetTREASURE_DICE_TIME_RANGE(int key) const {
    auto it = m_TREASURE_DICE_TIME_RANGEMap.find(key);
    return it == m_TREASURE_DICE_TIME_RANGEMap.end() ? nullptr : &it->second;
}

const TREASURE_DIFFICULY_OPTION* RondelItemManager::GetTREASURE_DIFFICULY_OPTION(int key) const {
    auto it = m_TREASURE_DIFFICULY_OPTIONMap.find(key);
    return it == m_TREASURE_DIFFICULY_OPTIONMap.end() ? nullptr : &it->second;
}

void RondelItemManager::clearListedTables() {
    m_TREASURE_CARD_GRADEMap.clear();
    m_TREASURE_PVE_STAGEMap.clear();
    m_TREASURE_PVE_STAGEVec.clear();
    m_TREASURE_DICE_PROBARBILITYMap.clear();
    m_TREASURE_DICE_PROBARBILITYVec.clear();
    m_TREASURE_RETRY_PRICEMap.clear();
    m_TREASURE_DEFENCE_CARD_CHANCEMap.clear();
    m_TREASURE_DEFENCE_CARD_CHANCEVec.clear();
    m_TREASURE_ATTACK_REWARDMap.clear();
    m_TREASURE_ATTACK_REWARDVec.clear();
    m_TREASURE_DICE_TIME_RANGEMap.clear();
    m_TREASURE_DIFFICULY_OPTIONMap.clear();
    m_TREASURE_DEFENCE_GOLD_PER_MINVec.clear();
    m_TREASURE_DEFENCE_WIN_REWARDVec.clear();
}

int RondelItemManager::MakeWorldTourKey(int continent, int region) {
    return datafile::compositeKey(static_cast<int64_t>(continent) * 100 + region);
}

bool RondelItemManager::CheckNationalFlag(const int& flag) const {
    return m_mission.flags.count(flag) != 0;
}
