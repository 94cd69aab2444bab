#pragma once
// Character-exclusive lucky items and private sets. An exclusive card (property 4) names, per
// equip index, the exclusive group whose lucky item it wants; equipping enough of them unlocks
// its character skill and, in a match, swaps the items' skill ids for exchanged ones. Owning the
// card with enough items of its groups completes a private set, announced once and remembered
// in a small local file (one set key per line, ascending). Main thread only. Every test answers
// false or -1 when a manager, the lobby player record or a row it needs is missing.
#include <cstdint>
#include <map>
#include <set>
#include <string>

#include "engine/Callback.h"
#include "engine/Ref.h"

struct USERINFO;
struct stCHARINFO;
typedef stCHARINFO _stCHARINFO;
struct _SKILL_UID_INFO;
struct PRIVATE_CLASS_FILE_INFO;
struct _LuckyItemDictionary;
class cDeckInfo;
class CCZqFont;
class CCZqUILayer;
namespace engine {
class Node;
}

struct PRIVATE_SET_HAVE_INFO {
    bool newlyComplete = false;
    bool knownComplete = false;
    int32_t itemId = 0;
    int32_t grade = 0;
    int32_t cardOwned = 0;
    int32_t ownedGroups = 0;
    int32_t needed = 0;
    int GetKey() const { return grade + itemId * 1000; }
};

class cLuckyItemManager : public engine::Ref {
public:
    static constexpr int kPlayers = 4;
    static constexpr int kPrivateProperty = 4;
    static constexpr int kGainPopupOrder = 12;

    static cLuckyItemManager* sharedClass();
    static void purgeSharedClass();
    static void purgeSharedClassNull() { purgeSharedClass(); }

    // --- tests ---
    bool isPrivateGroupCharacter(int characterType, int grade) const;
    int getMaxPrivateLuckyItemCount(int itemInfoUID, int grade) const;
    const PRIVATE_CLASS_FILE_INFO* getPrivateSkillInfoByEquipIndex(int itemInfoUID, int grade, int index) const;
    const PRIVATE_CLASS_FILE_INFO* getPrivateSkillInfo(int groupId, int itemGrade, int itemInfoUID, int cardGrade) const;
    static int getActiveSlotCount(int n) { return n < 4 ? n : 4; }
    int getEquipIndexPrivateSetLuckyItem(int itemInfoUID, int grade, const _SKILL_UID_INFO* skillRow) const;
    bool isActivePrivateSetLuckyItem(const USERINFO* player, const _SKILL_UID_INFO* skillRow) const;
    bool isActivePrivateSetLuckyItem(const cDeckInfo* deck, const _SKILL_UID_INFO* skillRow) const;
    int getActiveExchangedPrivateSetSkillUID(int itemInfoUID, int grade, const _SKILL_UID_INFO* skillRow) const;
    bool getIsPrivateLuckItem(const USERINFO* player, int64_t uid) const;
    bool getIsPrivateLuckItem(const _stCHARINFO* card, int64_t uid) const;
    bool getIsPrivateLuckItem(int deckType, int deckNum, int slot) const;
    bool isApplyCharSkillByEquipPrivateSkill(const _stCHARINFO* card) const;
    bool isApplyCharSkillByEquipPrivateSkill(const cDeckInfo* deck) const;
    bool getIsActivePrivateSkill(const _stCHARINFO* card) const;
    bool getIsActivePrivateSkill(const cDeckInfo* deck) const;

    // --- choosing and equipping ---
    int64_t getHighestLevelOwnedItemUIDByPrivateCharacter(int itemInfoUID, int grade) const;
    int64_t getHighestGradeOwnedSkillUIDByPrivateGroupID(int groupId) const;
    int64_t getHighestGradeOwnedSkillUIDByPrivateGroupID_Deck(int deckType, int deckNum, int groupId) const;
    void autoEquipPrivateSetCharacter(int itemInfoUID, int grade);
    // A pending exclusive-set equip (item id x 1000 + grade) for the card scene; -1 none.
    int getAutoEquipPrivateSet() const { return m_autoEquipPrivateSet; }
    void setAutoEquipPrivateSet(int value) { m_autoEquipPrivateSet = value; }
    void autoEquipPrivateSetLuckyItem(int itemInfoUID, int grade);
    void unequipLuckyItem(int64_t uid);

    // --- in a match ---
    void applyPrivateSetLuckyItemForInGame(int player);
    int getEquipLuckyItemByExchangedSkillUIDForInGame(int playerNumber, int skillId) const;
    void ClearForInGame();

    // --- private sets ---
    int checkHavePrivateSet();
    bool checkHavePriveSetShowGainPopup();
    void loadCompletePrivateSet();
    void saveCompletePrivateSet() const;
    std::string makeCompletePrivateSetString() const;
    // The local file of the lobby player's completed sets; "" without a player.
    std::string getCompletePrivateSetPath() const;
    const std::map<int, PRIVATE_SET_HAVE_INFO>& getPrivateSetHaveInfo() const { return m_setProgress; }

    // --- presentation ---
    static void changePrivateSetLuckyItemFontColor(CCZqFont* font, int kind);
    static std::string getStringPrivateSetLuckyItemName(int itemId, const _LuckyItemDictionary* dictionaryRow);
    // Lock picture of the character skill: a sprite of scene (or a UI layer with target as its
    // command target); unlocking with the release-effect flag plays scene + "_eft" once.
    void updateCharSkillLockByEquipPrivateSkill(CCZqUILayer* layer, bool unlocked, const char* file, const char* scene,
                                                engine::Callback<engine::Node*, void*> command,
                                                engine::Callback<engine::Node*> onEffectEnd);
    bool getPrivateSkillReleaseEffect() const { return m_releaseEffect; }
    void setPrivateSkillReleaseEffect(bool on) { m_releaseEffect = on; }

    // --- lifecycle ---
    void Clear();
    // At the end of patching and before a reconnect.
    void Init();

private:
    int m_autoEquipPrivateSet = -1;
    cLuckyItemManager() = default;
    ~cLuckyItemManager() override = default;
    bool groupTest(int itemInfoUID, int grade, const _SKILL_UID_INFO* skillRow) const;
    bool activeSetRow(int itemInfoUID, int grade, const _SKILL_UID_INFO* skillRow) const;
    int64_t bestOfGroup(int groupId, const std::set<int64_t>& excluded) const;

    std::map<int, int> m_exchange[kPlayers];
    std::map<int, PRIVATE_SET_HAVE_INFO> m_setProgress;
    std::set<int> m_completeSets;
    int32_t m_unknown = -1;
    bool m_releaseEffect = false;
};
