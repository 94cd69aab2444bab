#include "cTutorialManager.h"

#include <cstring>
#include <string>

#include "ui/CCZqAnimationUILayer.h"
#include "shell/cSceneNavigator.h"
#include "model/Account/GlobalRecords.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Account/cJewelManager.h"
#include "model/Account/cPlayer.h"
#include "model/Data/ItemRecords.h"
#include "model/Data/RondelItemManager.h"
#include "model/Data/SkillManager.h"
#include "cOutGameScript.h"
#include "cUtil.h"
#include "engine/Log.h"

// sharedClass does not set this pointer; purgeSharedClass clears it when it refers to the shared
// instance, so it is not left dangling.
cTutorialManager* gTutorialMgr = nullptr;

namespace {
cTutorialManager* s_instance = nullptr;

RondelItemManager* itemTables() { return gGlobal ? gGlobal->getRondelItemManager() : nullptr; }
cPlayer* myPlayer() { return gGlobal ? gGlobal->GetMyPlayerInfoInLobby() : nullptr; }
cInventory* inventory() { return gGlobal ? gGlobal->getInventory() : nullptr; }
SCENE currentScene() { return cSceneNavigator::get().getCurSceneID(); }

template <class T>
T readAt(const TUTORIAL_REWARD_INFO& r, size_t offset) {
    // Copying bytes avoids an unaligned read: the 64-bit amount sits at offset 44, which is not a
    // multiple of 8. T has to be a plain type, and offset plus its size must stay inside the
    // record.
    T v{};
    std::memcpy(&v, reinterpret_cast<const uint8_t*>(&r) + offset, sizeof(T));
    return v;
}

// The guides whose scripts deal with cards, the cube, dice and socket jewels. They draw their
// dummy UIDs with a different flag from the lucky item guides below.
bool isCardSeries(int type) { return type == 23 || type == 24 || type == 28 || type == 29 || type == 33; }
bool isLuckyItemSeries(int type) { return type == 26 || type == 46; }
}  // namespace

// The offsets are tied to the record's byte layout: two 16-byte keys from 4 and 20, then the
// numbers, with the amount filling 44 to 51 and the item id following at 52. A change of the
// record's layout has to be repeated here.
TutorialInfoView TutorialInfoView::from(const TUTORIAL_REWARD_INFO& record) {
    TutorialInfoView v;
    std::memcpy(v.titleKey, reinterpret_cast<const char*>(&record) + 4, 16);
    std::memcpy(v.descriptionKey, reinterpret_cast<const char*>(&record) + 20, 16);
    v.mapKind = readAt<int32_t>(record, 36);
    v.rewardKind = readAt<int32_t>(record, 40);
    v.rewardAmount = readAt<int64_t>(record, 44);
    v.rewardItemId = readAt<int32_t>(record, 52);
    v.clearCheck = readAt<int32_t>(record, 92);
    v.listPosition = readAt<int32_t>(record, 56);
    return v;
}

// The constructor resets like init, without counting as a call of it.
cTutorialManager::cTutorialManager() { resetFields(); }

cTutorialManager* cTutorialManager::sharedClass() {
    if (!s_instance) s_instance = new cTutorialManager;
    return s_instance;
}

void cTutorialManager::purgeSharedClass() {
    if (gTutorialMgr == s_instance) gTutorialMgr = nullptr;
    if (s_instance) s_instance->release();
    s_instance = nullptr;
}

void cTutorialManager::init() {
    resetFields();
}

void cTutorialManager::resetFields() {
    m_clearList.clear();
    // -1 means no tutorial here, and step 0 is also what initCurrentTutorialGroup sets when
    // nothing is left to clear.
    m_forceTutorialIdx = -1;
    m_currentGroupStep = 0;
    m_tutorialListReceived = false;
    m_dummyBaseUID = 0;
    m_currentTutorial = TUTORIAL_NONE;
    m_completeTutorialIdx = -1;
    m_tutorialGamePlay = TUTORIAL_NONE;
    m_playCheat = false;
    m_tutorialEquipDiceUID = 0;
}

// When the tables or the row are missing it returns false and leaves out untouched, so the caller
// must test the result before reading it.
bool cTutorialManager::getTutorialInfo(int type, TutorialInfoView& out) {
    RondelItemManager* items = itemTables();
    const TUTORIAL_REWARD_INFO* row = items ? items->GetTutorialInfo(type) : nullptr;
    if (!row) return false;
    out = TutorialInfoView::from(*row);
    return true;
}

// ---- group and queries ----

const std::map<int, int>* cTutorialManager::myGroup() const {
    RondelItemManager* items = itemTables();
    cPlayer* me = myPlayer();
    if (!items || !me) return nullptr;
    // The player's group number selects the map from step to tutorial id. Null from this method
    // can also mean that the tables or the player are not there yet.
    return items->GetInteractiveTutorialGroup_Grade(me->GetUserInfo()->GroupContents.Group);
}

// The map is walked in rising step order and the first uncleared tutorial wins. With steps 1:50,
// 2:51, 3:52 and 50 and 52 cleared, the step becomes 2; with all three cleared it becomes 0.
void cTutorialManager::initCurrentTutorialGroup() {
    const std::map<int, int>* group = myGroup();
    // Without a group the old step stays, so the search has to run again once player and tables
    // are present.
    if (!group) return;
    for (const auto& step : *group) {
        if (!isInClearList(step.second)) {
            m_currentGroupStep = step.first;
            return;
        }
    }
    m_currentGroupStep = 0;
}

int cTutorialManager::getCurrentGroupTutorialIdx() const {
    const std::map<int, int>* group = myGroup();
    if (!group) return -1;
    // An exact match is required although lower_bound finds the next higher step: for step 0 in a
    // group starting at 1 the result is -1, not the first tutorial.
    auto it = group->lower_bound(m_currentGroupStep);
    return it != group->end() && it->first == m_currentGroupStep ? it->second : -1;
}

// While m_playCheat is on, the group is reported as not finished, whatever the clear list holds.
bool cTutorialManager::isAllClearMytutorialGroup() const { return !m_playCheat && groupFinished(); }

bool cTutorialManager::GetTutorialClear(int type) const {
    // Until the group is finished the clear list alone decides. Afterwards a tutorial whose
    // clearCheck is 0 or less counts as cleared without being listed, and an id with no table row
    // counts as not cleared.
    if (!groupFinished()) return isInClearList(type);
    TutorialInfoView info;
    if (!getTutorialInfo(type, info)) return false;
    if (info.clearCheck <= 0) return true;
    return isInClearList(type);
}

bool cTutorialManager::isPassCurrentTutorialGroup() const {
    return myGroup() != nullptr && isInClearList(getCurrentGroupTutorialIdx());
}

bool cTutorialManager::canTutorialGroupPlayTutorial() const {
    const int due = getCurrentGroupTutorialIdx();
    // The test is an inclusive range, so it relies on the play tutorials having consecutive enum
    // values between these two.
    return (due >= TUTORIAL_USER_1PLAY && due <= TUTORIAL_USER_10PLAY) || isInClearList(due);
}

int cTutorialManager::getPlaygameTutorialIdxCurrentSet() const {
    const int due = getCurrentGroupTutorialIdx();
    return due >= TUTORIAL_USER_1PLAY && due <= TUTORIAL_USER_10PLAY ? due : -1;
}

bool cTutorialManager::isMyTutorialSet(int type) const {
    const int due = getCurrentGroupTutorialIdx();
    if (type == due) return true;
    // One exception to the due tutorial: in the lobby, TUTORIAL_OPEN_ALL_CONTENTS may also run
    // while TUTORIAL_FOURTH_AFTERPLAY_GUIDE is due.
    return currentScene() == SCENE_LOBBY && due == TUTORIAL_FOURTH_AFTERPLAY_GUIDE && type == TUTORIAL_OPEN_ALL_CONTENTS;
}

// Tutorials outside the player's group are free to run, while those in it must wait their turn.
// With steps 1:50 and 2:51 and 51 due, 51 passes, 50 does not, and 16 passes because the group
// does not list it.
bool cTutorialManager::CheckFlowTutorialIdx(int type) const {
    if (m_playCheat) return true;
    const std::map<int, int>* group = myGroup();
    if (!group) return false;
    for (const auto& step : *group)
        if (step.second == type) return isMyTutorialSet(type);
    return true;
}

bool cTutorialManager::CheckReconnectMoveLobby() const {
    return m_currentTutorial != TUTORIAL_NONE || cOutGameScript::get().GetUseOutGameScript();
}

engine::Node* cTutorialManager::getTutorialGamePlayLoadingImage() const {
    // The due tutorial's number is part of the scene name: 52 looks for guideLoadingScene_52 in
    // the sprite file.
    const std::string scene = "guideLoadingScene_" + std::to_string(getCurrentGroupTutorialIdx());
    return CCZqAnimationUILayer::simpleUI("spr/guide_Loading.zqspr", scene.c_str(), true);
}

// ---- clear list ----

void cTutorialManager::insertClearTutorial(int id) {
    // The id has to be in the list before the search below, or the step would stay on the tutorial
    // just cleared.
    m_clearList.insert(id);
    m_completeTutorialIdx = id;
    initCurrentTutorialGroup();
}

void cTutorialManager::removeClearTutorial(int id) {
    m_clearList.erase(id);
    // The step can move back: with steps 1:50 and 2:51 both cleared, removing 50 makes step 1
    // current again. m_completeTutorialIdx is left as it was.
    initCurrentTutorialGroup();
}

// ---- running ----

const char* cTutorialManager::getOutGameScript(int type, int& kind) {
    // Set first, so that types without a kind of their own, such as 16, 28 or an unknown one,
    // report 0 and not the caller's old value.
    kind = 0;
    switch (type) {
    case 16: return "Script/Guide/VipGuide.lua";
    case 17: kind = 12; return "Script/Guide/FamilyEnterGuide.lua";
    case 23: kind = 1; return "Script/Guide/CardGuide.lua";
    case 24: kind = 2; return "Script/Guide/CardGuide2.lua";
    case 26: kind = 5; return "Script/Guide/LuckEnchantGuide.lua";
    case 27: kind = 10; return "Script/Guide/StarCandyGuide.lua";
    case 28: return "Script/Guide/CubeGuide.lua";
    case 29: return "Script/Guide/DiceGuide.lua";
    case 33: kind = 3; return "Script/Guide/SocketJewelGuide.lua";
    case 46: kind = 8; return "Script/Guide/LuckyItemComposeGuide.lua";
    case 50: case 51: case 52: case 53: case 54: case 57: case 58: case 59:
        return "Script/Guide/LobbyCompleteMessageGuide.lua";
    case 55: kind = 15; return "Script/Guide/StartRoomGuide.lua";
    case 56: kind = 16; return "Script/Guide/ClassSelectGuide.lua";
    default: return "";
    }
}

// ---- dummy items ----

void cTutorialManager::setDummyCard(int slot, int itemId, int grade, int exp, int maxLevel) {
    cInventory* inv = inventory();
    cRondelItem* card = inv ? inv->getCardScreenDummy(slot) : nullptr;
    if (!card) return;
    stRONDEL_ITEM* r = card->GetHaveItem();
    // Slots are reused between guides and stages, so the whole record is wiped before the fields
    // are set.
    std::memset(r, 0, sizeof(*r));
    // Adding the slot keeps the UIDs of one set apart: base 1000 gives slot 2 the UID 1002.
    // m_dummyBaseUID must be chosen before this call.
    r->OwnedItemUID = m_dummyBaseUID + slot;
    r->ItemInfoUID = itemId;
    r->gradeType = grade;
    r->shUseDay = -1;  // with shUseNum the twelve bytes of 255: no period
    r->shUseNum = -1;
    r->EnchantNum = 0;
    r->EnchantExp = exp;
    r->MaxEnchantNum = maxLevel;
}

void cTutorialManager::setDummyLuckyItem(int slot, int skillId, int enchant) {
    cInventory* inv = inventory();
    cSkillItem* item = inv ? inv->getLuckyItemDummy(slot) : nullptr;
    if (!item) return;
    OWNED_SKILL_INFO* r = item->GetSkillItem();
    std::memset(r, 0, sizeof(*r));
    r->ownedSkillUID = m_dummyBaseUID + slot;
    r->SkillUID = skillId;
    r->enchantNum = enchant;
    SkillManager* skills = inv->getSkillManager();
    // The item also points at its skill's table row, which has to change together with the id in
    // the record.
    item->setSkillInfo(skills ? skills->GetSkillUIDInfo(skillId) : nullptr);
}

void cTutorialManager::SetTutorialDummyData(int type, int stage) {
    cInventory* inv = inventory();
    RondelItemManager* items = inv ? inv->getRondelItemManager() : nullptr;
    cPlayer* me = myPlayer();
    // items is null whenever inv is, so this test also covers the use of inv after it.
    if (!items || !inv->getSkillManager() || !me) return;
    cJewelManager* jewels = cJewelManager::sharedClass();
    // A base is asked for on every call, later stages included. Types outside both series keep the
    // base of an earlier call.
    if (isCardSeries(type)) m_dummyBaseUID = cUtil::getScriptDummyItemUID(false);
    if (isLuckyItemSeries(type)) m_dummyBaseUID = cUtil::getScriptDummyItemUID(true);
    switch (type) {
    case TUTORIAL_CARD_ENHANCE: {
        ClearDummyCardItem();
        // The two material cards are made first, because the experience worked out for slot 0
        // depends on them.
        setDummyCard(1, 45093, 4, 0, 0);
        setDummyCard(2, 45093, 4, 0, 0);
        const _ITEM_INFO* row = items->GetItemInfo(45094);
        const int character = row ? row->characterType : -1;
        const int maxLevel = items->GetCharacterTypeMaxLevel(5, character);
        // Slot 0 is filled twice: first without experience, so that the calculation has a target
        // card to read, then with the final amount.
        setDummyCard(0, 45094, 5, 0, maxLevel);
        // Slot 0 sits just below its top level by what the two materials give it.
        int64_t exp = items->GetCharacterTypeMaxLevelExp(5, character);
        const stRONDEL_ITEM* target = inv->getCardScreenDummy(0)->GetHaveItem();
        for (int slot = 1; slot <= 2; ++slot) {
            const int gives =
                items->GetCharacterCardEnchantExp(target, inv->getCardScreenDummy(slot)->GetHaveItem(),
                                                  static_cast<eEnchantRateType>(0), true);
            // If the top level needs 1000 and each material gives 150, slot 0 ends at 700, and
            // using both cards brings it exactly to the top.
            if (gives > 0) exp -= gives;
        }
        // Materials worth more than the whole amount would make the experience negative, so it
        // stops at 0.
        setDummyCard(0, 45094, 5, static_cast<int>(std::max<int64_t>(exp, 0)), maxLevel);
        break;
    }
    case TUTORIAL_CARD_COMPOSE:
        if (stage == 0) {
            ClearDummyCardItem();
            setDummyCard(0, 45094, 4, 58560, 0);
            setDummyCard(1, 45094, 4, 58560, 0);
        } else if (stage == 1) {
            // Only slot 2 is written; the pair from stage 0 stays in place, which is why the
            // clearing belongs to stage 0 alone.
            setDummyCard(2, 45094, 5, 0, 0);
        }
        break;
    case TUTORIAL_LUCKY_ITEM_ENHANCE:
        if (stage == 0) {
            setDummyLuckyItem(0, 6002, 4);
            setDummyLuckyItem(1, 2063, 0);
        } else if (stage == 1) {
            setDummyLuckyItem(2, 2063, 0);
        }
        break;
    case TUTORIAL_CUBE: {
        const CUBE_DATA_INFO* cube = items->GetCubeDataInfo(120999);
        // Without the table row the cube record is left as it was, not half filled.
        if (!cube) break;
        cCubeItem* tutorialCube = inv->getTutorialCube();
        _CUBE_INFO* r = tutorialCube->GetCubeItem();
        std::memset(r, 0, sizeof(*r));
        r->cubeUID = m_dummyBaseUID;
        r->cubeStockID = 120999;
        r->slotNum = -1;
        tutorialCube->setCubeInfo(cube);
        break;
    }
    case TUTORIAL_DICE:
        // The dice scene adds the dice its layer shows; the list starts empty here.
        inv->getTutorialCards().clear();
        m_tutorialEquipDiceUID = static_cast<int>(me->GetUserInfo()->stCharInfo.EquipDiceOwnedItemUID);
        // The player's deck is copied into the dummy data for the guide; ClearDummyDice empties
        // that dummy list again.
        inv->CopyDeckInfoToDummyData();
        break;
    case TUTORIAL_JEWEL:
        if (stage == 0) {
            setDummyCard(0, 45094, 5, 0, 30);
            setDummyCard(1, 45095, 5, 0, 30);
        } else if (stage == 1) {
            stRONDEL_ITEM_SOCKET* r = jewels->getScriptDummySocketCard()->GetHaveItem();
            std::memset(r, 0, sizeof(*r));
            // Ties the socket record to the card in slot 0, so stage 0 must have run. The UID is
            // copied from the card because m_dummyBaseUID was asked for anew in this call.
            r->OwnedItemUID = inv->getCardScreenDummy(0)->GetHaveItem()->OwnedItemUID;
            r->Socket[0].GroupID = 1;
        } else if (stage == 2) {
            static const uint8_t kJewel[8] = {109, 91, 3, 0, 1, 0, 0, 0};
            std::memcpy(jewels->getScriptDummyJewel()->GetHaveItem(), kJewel, sizeof(kJewel));
        }
        break;
    case TUTORIAL_LUCKY_ITEM_COMPOSE:
        if (stage == 0) {
            ClearDummySkillItem();
            setDummyLuckyItem(0, 6003, 7);
            setDummyLuckyItem(1, 6003, 7);
        } else if (stage == 1) {
            setDummyLuckyItem(2, 6001, 0);
        } else if (stage == 2) {
            // A second round starts with other items, so the three from stages 0 and 1 are cleared
            // before slots 0 and 1 are filled again.
            ClearDummySkillItem();
            setDummyLuckyItem(0, 6001, 7);
            setDummyLuckyItem(1, 97, 7);
        } else if (stage == 3) {
            setDummyLuckyItem(2, 6002, 0);
        }
        break;
    default: break;
    }
}

void cTutorialManager::EquipTutorialDice() {
    m_tutorialEquipDiceUID = kTutorialDiceId;
    cInventory* inv = inventory();
    cDeckInfo* deck = nullptr;
    if (!inv || !inv->getMainSingleDeckInfo(&deck, true) || !deck) return;
    // The list is emptied by SetTutorialDummyData and filled by the dice scene, so this works only
    // after both. If the tutorial dice is not in it, the deck keeps its dice.
    for (const cRondelItem& dice : inv->getTutorialCards()) {
        if (dice.GetHaveItem()->ItemInfoUID == kTutorialDiceId) {
            // The deck refers to an owned dice by its UID, not by the item id used for the search.
            deck->GetDeckInfo()->OwnedDiceUID = dice.GetHaveItem()->OwnedItemUID;
            return;
        }
    }
}

bool cTutorialManager::SortTutorialDiceList(const _ITEM_INFO* a, const _ITEM_INFO* b) {
    // A strict order (never true both ways), so that a standard sort may use it.
    if (!a || !b) return !a && b;
    const bool tutorialA = a->itemInfoUID == kTutorialDiceId;
    const bool tutorialB = b->itemInfoUID == kTutorialDiceId;
    if (tutorialA != tutorialB) return tutorialA;
    return a->displayOrder < b->displayOrder;
}

void cTutorialManager::ClearDummySkillItem() {
    cInventory* inv = inventory();
    if (!inv) return;
    for (int i = 0; i < cInventory::kLuckyItemDummies; ++i) {
        cSkillItem* item = inv->getLuckyItemDummy(i);
        std::memset(item->GetSkillItem(), 0, sizeof(OWNED_SKILL_INFO));
        // An emptied slot is marked by UID -1, which has to be written after the memset that
        // zeroes the record.
        item->GetSkillItem()->ownedSkillUID = -1;
        // Drops the pointer to the table row, so an empty slot does not go on describing its
        // former skill.
        item->setSkillInfo(nullptr);
    }
}

void cTutorialManager::ClearDummyCardItem() {
    cInventory* inv = inventory();
    if (!inv) return;
    for (int i = 0; i < cInventory::kCardScreenDummies; ++i) {
        // The slot is used without a null check, so the inventory must provide a card for every
        // index below kCardScreenDummies.
        stRONDEL_ITEM* r = inv->getCardScreenDummy(i)->GetHaveItem();
        std::memset(r, 0, sizeof(*r));
        r->OwnedItemUID = -1;
    }
}

void cTutorialManager::ClearDummyDice() {
    if (cInventory* inv = inventory()) inv->clearDummyDeckList();
}

void cTutorialManager::ClearDummyJewel() {
    cJewelManager* jewels = cJewelManager::sharedClass();
    jewels->ClearDummyJewelBindItem();
    jewels->ClearJewelDummyList();
}

// The first three steps return quietly without an inventory, and the jewels have their own
// manager, so this may also run when no inventory exists.
void cTutorialManager::ClearAllTutorialDummyItem() {
    ClearDummySkillItem();
    ClearDummyCardItem();
    ClearDummyDice();
    ClearDummyJewel();
}
