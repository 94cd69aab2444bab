// The duel scene's server messages:
//   4100 SC_RESULT: int32 result code (1041 a refused dice change)
//   4206 SC_TUTORIAL_CLEAR: int32 tutorial number
//   8106 SC_TREASURE_ATTACK_READY: the ready record, the acting lucky item
//   8107 CSC_TREASURE_ATTACK_START: the outcome of the attack (see TreasureDuelRecords.h)
//   8109 SC_TREASURE_GET_GAME_STATUS: int32 round time left in milliseconds
//   8112 SC_TREASURE_SET_CARD: 3 x TreasureItem, the slots the server holds
//   8113 SC_TREASURE_CHANGE_DICE: int32 new dice row, int32 base of the next price
//   8114 SC_TREASURE_CARD_DICE_REVIVE: int32 kind, uint32 count, count x 24-byte rest times
#include <algorithm>
#include <cstring>

#include "client/cNet.h"
#include "wire/MessageRoutes.h"
#include "wire/NetProtocol.h"
#include "cTreasureInGameScene.h"
#include "ui/CCZqUILayerEx.h"
#include "screens/Treasure/TreasureUi.h"
#include "screens/Treasure/cTreasureCanNotEnterPopupEx.h"
#include "screens/Treasure/cTreasureStageAnimationLayer.h"
#include "screens/Scene/cSceneManager.h"
#include "model/Account/OwnedItems.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Account/cTreasureExternInfo.h"
#include "model/Data/GlobalGameConstants.h"
#include "model/Data/RondelItemManager.h"
#include "model/ResultCodes.h"
#include "model/cPopUpManager.h"
#include "model/cTutorialManager.h"

namespace {
// Returns null for a uid of zero or less without searching the inventory, so callers handle an
// empty slot the same way as a card the player doesn't hold.
cRondelItem* owned(int64_t uid) {
    cInventory* inventory = cGlobal::sharedClass()->getInventory();
    return inventory && uid > 0 ? inventory->GetItem(uid) : nullptr;
}
// Handlers check this to ignore a message that arrives while another scene is the current one.
bool current(const cSceneBase* scene) { return cSceneManager::sharedClass()->getCurScene() == scene; }
}  // namespace

// Finds the row for the id and calls its handler through a member pointer; a null route drops the
// message without touching the scene.
void cTreasureInGameScene::OnReceive(int id, char* body, int length) {
    using Handler = void (cTreasureInGameScene::*)(char*, int);
    // Each row pairs an id with a body size and a handler. The handlers that ignore their length
    // argument copy fixed amounts, so the size must agree with what they read: 8 covers the two
    // int32 values of RecvChangeDice. RecvAttackStart and RecvRevive pass the real length on to
    // their decoders.
    static constexpr netroute::Route<Handler> kRoutes[] = {
        {netid::SC_RESULT, 4, &cTreasureInGameScene::RecvResult},
        {netid::SC_TUTORIAL_CLEAR, 4, &cTreasureInGameScene::RecvTutorialClear},
        {netid::SC_TREASURE_ATTACK_READY, static_cast<int>(sizeof(TreasureAttackReadyInfo) + sizeof(ACTIVE_SKILL_INFO)),
         &cTreasureInGameScene::RecvAttackReady},
        {netid::CSC_TREASURE_ATTACK_START, static_cast<int>(CSC_TREASURE_ATTACK_START::kSize),
         &cTreasureInGameScene::RecvAttackStart},
        {netid::SC_TREASURE_GET_GAME_STATUS, 4, &cTreasureInGameScene::RecvGameStatus},
        {netid::SC_TREASURE_SET_CARD, static_cast<int>(3 * sizeof(TreasureItem)), &cTreasureInGameScene::RecvSetCard},
        {netid::SC_TREASURE_CHANGE_DICE, 8, &cTreasureInGameScene::RecvChangeDice},
        {netid::SC_TREASURE_CARD_DICE_REVIVE, static_cast<int>(CSC_TREASURE_REVIVE::kHead),
         &cTreasureInGameScene::RecvRevive},
    };
    // A row added out of id order stops the build here.
    static_assert(netroute::Sorted(kRoutes), "routes are sorted by id");
    if (auto* route = netroute::Admit(kRoutes, "cTreasureInGameScene", id, body, length))
        (this->*route->handler)(body, length);
}

void cTreasureInGameScene::RecvResult(char* body, int) {
    int32_t code = 0;
    // The body is a plain char buffer with no promised alignment, so values are copied out instead
    // of being read through a cast pointer.
    std::memcpy(&code, body, sizeof code);
    // Only the refused dice change matters here: no new dice will come, so the button is given
    // back. Other codes have no effect.
    if (code == RC_ERROR_TREASURE_NO_CHANGE_DICE) EnableDiceButton(true);
}

void cTreasureInGameScene::RecvTutorialClear(char* body, int) {
    if (!current(this)) return;
    int32_t tutorial = 0;
    std::memcpy(&tutorial, body, sizeof tutorial);
    cTutorialManager::sharedClass()->insertClearTutorial(tutorial);
}

void cTreasureInGameScene::RecvAttackReady(char* body, int) {
    // Accepted only in GAME_RESULT, so a ready record arriving in another state can't overwrite
    // m_readyInfo and m_activeSkill while a duel is using them.
    if (!current(this) || m_gameState != GAME_RESULT) return;
    cSceneManager::sharedClass()->BuildIndicator(false);
    std::memcpy(&m_readyInfo, body, sizeof m_readyInfo);
    std::memcpy(&m_activeSkill, body + sizeof m_readyInfo, sizeof m_activeSkill);
    // A PvE duel outside the bonus stage goes through the stage map first, and this handler
    // returns without calling UpdateGameScene.
    if (m_readyInfo.isPve == 1 && m_stage != kBonusStage) {
        cTreasureStageAnimationLayer* map = cTreasureStageAnimationLayer::node();
        if (!map) return;
        map->setReadyInfo(m_readyInfo);
        // RecvAttackStart stored this stage from the last PvE outcome, so the map moves towards
        // the stage the server named.
        map->setCurrentStage(cTreasureExternInfo::sharedClass()->getTreasureLoginInfo()->treasureAttUser.pveNextPveStage);
        map->setSelectDiff(m_difficult);
        map->SetStageMoveAnimation();
        cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(map, cTreasureStageAnimationLayer::kTag, false);
        return;
    }
    // PvE gets this far only when m_stage is kBonusStage, because the branch above returns for the
    // others.
    if (m_readyInfo.isPve == 1) m_isBonusStage = true;
    UpdateGameScene();
}

void cTreasureInGameScene::RecvAttackStart(char* body, int length) {
    CSC_TREASURE_ATTACK_START start;
    // Decoding goes into a local, so a body that can't be read leaves the scene and the account
    // record unchanged.
    if (!start.Get(body, length)) return;
    m_activeSkill = start.skill;
    m_outcome = start.info;
    // Read once before the loop, because the loop writes the slots and the answer could change
    // halfway.
    const bool wasFull = allSlotsFilled();
    for (int n = 1; n <= 3; ++n) {
        // Slots count from 1 but the cards in the outcome count from 0, so slot 1 reads card 0.
        cRondelItem* card = owned(TreasureSetCard(m_outcome.treasureAttackInfo.bytes, n - 1).OwnedItemUID);
        if (wasFull) {
            slot(n) = card;
            continue;
        }
        // The server played without all the player's cards: its choice is shown in the slots.
        m_currentSlot = n;
        // The holder is emptied first so that what it showed before doesn't stay there with the
        // new card.
        if (CCZqLayer* holder = getBgLayer() ? getBgLayer()->getControlAsCCZqLayer(treasureui::numbered("<layer>card%d", n).c_str()) : nullptr)
            holder->removeAllChildren();
        showSlotHint(n, false, true);
        SetMyCard(card);
    }
    setCardButtons(false);
    setCardRemoveButtons(false);
    TreasureAttUser& att = cTreasureExternInfo::sharedClass()->getTreasureLoginInfo()->treasureAttUser;
    // Only a PvE outcome moves the next stage; after a PvP duel the stored value stays.
    if (m_readyInfo.isPve == 1) att.pveNextPveStage = m_outcome.nextStageID;
    att.pveBonusStage = m_outcome.bonusStage;
    att.pvpDayCount = start.dayCount;
    att.pvpWinCount = start.winCount;
    att.pvpConWinCount = start.conWinCount;
    // From here the search count and the selected opponent's data are cleared, so the account
    // record no longer names an opponent whose duel has been played.
    att.pvpSearchCount = 0;
    att.pvpSelectUserUID = 0;
    att.pvpDiceID = 0;
    att.pvpSelectTreasureStageInfoID = 0;
    att.pvpSelectTreasureDefInfo = TreasureDefInfo{};
    att.pvpChangeDiceCount = 0;
    std::memset(att.pvpSelectPieceUID, 0, sizeof att.pvpSelectPieceUID);
    std::memset(att.pvpSelectStrNickName, 0, sizeof att.pvpSelectStrNickName);
    // The countdown stops before the rounds begin, otherwise its half-second ticks would go on
    // during them.
    unschedule(&cTreasureInGameScene::ScheduleRemainTime);
    m_gameState = GAME_ROUND1;
    drawDiceButton("s7661");
    EnableDiceButton(false);
    cPopUpManager::sharedClass()->instantPopupCloseByTag(kNoGoldTag, true);
    StartRounds();
}

void cTreasureInGameScene::RecvGameStatus(char* body, int) {
    int32_t ms = 0;
    std::memcpy(&ms, body, sizeof ms);
    // Milliseconds become seconds: 12500 gives 12.5.
    m_remainTime = static_cast<float>(ms) / 1000.0f;
    drawTimer();
    // A uid above 0 means a lucky item is active. The one-card-show kind plays its roll animation
    // in addition to the common effect.
    if (m_activeSkill.iSkillUID > 0) {
        if (m_activeSkill.iSkillType == kSkillOneCardShow) viewLuckyItemRollAnim();
        viewLuckyitemEffect();
    }
    // Removing the old schedule first makes a repeated status message restart the tick from the
    // new time.
    unschedule(&cTreasureInGameScene::ScheduleRemainTime);
    schedule(&cTreasureInGameScene::ScheduleRemainTime, 0.5f);
}

void cTreasureInGameScene::RecvSetCard(char* body, int) {
    // Slots count from 1; this keeps the index used below within 0 to 2.
    if (m_currentSlot < 1 || m_currentSlot > 3) return;
    TreasureItem slots[3];
    std::memcpy(slots, body, sizeof slots);
    // Only the slot being edited is redrawn, from the server's record of it. If that record names
    // no card the player owns, the slot goes back to its touch hint.
    if (cRondelItem* card = owned(slots[m_currentSlot - 1].OwnedItemUID)) {
        showSlotHint(m_currentSlot, false, true);
        SetMyCard(card);
    } else {
        showTouchHint(m_currentSlot);
    }
}

void cTreasureInGameScene::RecvChangeDice(char* body, int) {
    int32_t diceID = 0, base = 0;
    std::memcpy(&diceID, body, 4);
    std::memcpy(&base, body + 4, 4);
    const RondelItemManager* tables = cGlobal::sharedClass()->getRondelItemManager();
    // An unknown dice row leaves the current dice in place, while the change count and the price
    // below are still updated.
    if (const TREASURE_DICE_PROBARBILITY* row = tables ? tables->GetTreasureDiceProbarbility(diceID) : nullptr) {
        int32_t dice[3] = {};
        // The row's body begins with the three dice as int32 values.
        std::memcpy(dice, row->body, sizeof dice);
        for (int i = 0; i < 3; ++i) {
            m_round[i].myDice = dice[i];
            // Runs after the die is stored, so the round is worked out from the new value.
            computeRound(i);
        }
        setDiceRollAnimation(true);
    }
    ++cTreasureExternInfo::sharedClass()->getTreasureLoginInfo()->treasureAttUser.pvpChangeDiceCount;
    // The price stops rising at this cap. With a start of 100, a step of 50 and a maximum of 10,
    // the cap is 600, so a base of 580 gives 600, not 630.
    const int cap = TREASURE_DICE_CHANGE_GOLD + TREASURE_DICE_CHANGE_GOLD_PER * TREASURE_DICE_CHANGE_MAX;
    m_diceChangePrice = std::min(TREASURE_DICE_CHANGE_GOLD_PER + base, cap);
    UpdateGoldInfo();
}

void cTreasureInGameScene::RecvRevive(char* body, int length) {
    CSC_TREASURE_REVIVE revive;
    if (!revive.Get(body, length)) return;
    cInventory* inventory = cGlobal::sharedClass()->getInventory();
    for (const TreasureReviveItem& item : revive.items) {
        cRondelItem* have = inventory ? inventory->GetItem(item.OwnedItemUID) : nullptr;
        // Rest times for an item that isn't in the inventory are skipped.
        if (!have) continue;
        // The whole record is copied and only the two limit times are replaced, so the item's
        // other fields go back into the inventory unchanged.
        stRONDEL_ITEM record = *have->GetHaveItem();
        record.treasureDieItemLimitTime = item.treasureDieItemLimitTime;
        record.treasureDefLimitTime = item.treasureDefLimitTime;
        inventory->AddItem(&record, false);
    }
    // The popup is refreshed after the loop, once the new rest times are in the inventory.
    const int tag = cTreasureCanNotEnterPopupEx::FindTagByScene();
    if (auto* popup = dynamic_cast<cTreasureCanNotEnterPopupEx*>(cPopUpManager::sharedClass()->getInstantPopupByTag(tag))) {
        cSceneManager::sharedClass()->BuildIndicator(false);
        popup->Refresh();
    }
    // Kinds other than 1 end here, with only the rest times and the popup updated.
    if (revive.kind != 1 || !current(this)) return;
    // A retry: the same duel is asked for again with the same dice and lucky item.
    const bool pve = m_readyInfo.isPve == 1;
    // PvE sends mode 1 with its stage; otherwise mode 2 goes out with stage 0.
    cNet::sharedClass()->SendCS_TREASURE_ATTACK_READY(pve ? 1 : 2, m_difficult, &m_selectDice, &m_selectLucky,
                                                      pve ? m_stage : 0, 1);
}
