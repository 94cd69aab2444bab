// The duel's scripted guide: the guide's own cards, the opponent's cards and dice and the
// player's two throws set by the script, the card choice it asks for, the rounds it decides by
// the scores, and the way out of it.
#include <cstring>

#include "ui/CCZqUILayerEx.h"
#include "cTreasureInGameScene.h"
#include "screens/Treasure/TreasureUi.h"
#include "screens/Treasure/cAttackCardSelectPopup.h"
#include "screens/Treasure/cTreasureGuide.h"
#include "screens/Scene/cSceneManager.h"
#include "screens/Script/CScriptMgr.h"
#include "screens/Script/cLuaScript.h"
#include "screens/Script/cScriptSystem.h"
#include "model/Account/OwnedItems.h"
#include "model/Account/cGlobal.h"
#include "model/cOption.h"
#include "model/cPopUpManager.h"

namespace {
// InitScriptData makes this many guide cards, so the script's card indexes run from 0 to 2.
constexpr int kDummyCount = 3;
}  // namespace

bool cTreasureInGameScene::inTutorial() { return CScriptMgr::sharedClass()->GetUseOutGameScript(); }

// True only while the guide is running and script control 2 holds this step. SetMyCardTutorial
// writes the same control after a card is chosen.
bool cTreasureInGameScene::guideStep(int step) { return inTutorial() && g_pScriptSystem && g_pScriptSystem->GetCtrl(2) == step; }

// Does nothing when no script is running, so callers needn't check first.
void cTreasureInGameScene::callGuide(const char* name) {
    if (cLuaScript* script = CScriptMgr::sharedClass()->getRunningScript()) script->CallFn(name, 0);
}

// Each dummy holds one reference to its item: the old item is released before a new one is made,
// and ClearScriptDummyItems releases the last.
void ScriptDummyItem::Init(int itemInfoUID, int gradeType) {
    used = false;
    if (item) item->release();
    item = new cRondelItem();
    stRONDEL_ITEM* r = item->GetHaveItem();
    r->ItemInfoUID = itemInfoUID;
    r->gradeType = gradeType;
    r->shUseDay = -1;
    r->shUseNum = -1;
}

// A missing item never matches, so two nulls also give false.
bool cTreasureInGameScene::_CheckCardItemOwnedUID(const cRondelItem* a, const cRondelItem* b) {
    return a && b && a->GetHaveItem()->OwnedItemUID == b->GetHaveItem()->OwnedItemUID;
}

void cTreasureInGameScene::InitScriptData() {
    // Old dummies are released before the resize, so every entry starts fresh and no item from an
    // earlier guide is left over.
    ClearScriptDummyItems();
    m_dummies.resize(kDummyCount);
    std::memset(m_firstDice, 0, sizeof m_firstDice);
    std::memset(m_secondDice, 0, sizeof m_secondDice);
    std::memset(m_enemyTutorialDice, 0, sizeof m_enemyTutorialDice);
}

void cTreasureInGameScene::ClearScriptDummyItems() {
    for (ScriptDummyItem& dummy : m_dummies)
        if (dummy.item) dummy.item->release();
    // Clearing the list also drops the released pointers, so a second call finds nothing to
    // release.
    m_dummies.clear();
}

void cTreasureInGameScene::SetCardForTutorial(int index, int itemInfoUID, int gradeType) {
    // Checked against the current list size, so a call after ClearScriptDummyItems is ignored.
    if (index < 0 || index >= static_cast<int>(m_dummies.size())) return;
    m_dummies[index].Init(itemInfoUID, gradeType);
}

// The card and its die are kept in separate arrays under the same index. The third value is 0
// because the card is scripted and not an owned item.
void cTreasureInGameScene::SetEnemyCard(int index, int itemInfoUID, int gradeType, int die) {
    if (!valid(index)) return;
    m_enemy[index] = TreasureItem{itemInfoUID, gradeType, 0};
    m_enemyTutorialDice[index] = die;
}

void cTreasureInGameScene::SetPlayerFirstDice(int a, int b, int c) {
    m_firstDice[0] = a;
    m_firstDice[1] = b;
    m_firstDice[2] = c;
}

void cTreasureInGameScene::SetPlayerSecondDice(int a, int b, int c) {
    m_secondDice[0] = a;
    m_secondDice[1] = b;
    m_secondDice[2] = c;
}

void cTreasureInGameScene::ShowAttackCards(int slotIndex, int cardIndex) {
    // The script counts slots from 0 and m_currentSlot from 1.
    m_currentSlot = slotIndex + 1;
    cPopUpManager* popups = cPopUpManager::sharedClass();
    // Any card popup still open is closed first, so two never share the tag.
    popups->instantPopupCloseByTag(cAttackCardSelectPopup::kTag, true);
    cAttackCardSelectPopup* popup = cAttackCardSelectPopup::node();
    if (!popup) return;
    popup->setInGameScene(this);
    // The scene and the card list are set before the popup is added to the scene.
    popup->SetTutorialCardList(slotIndex, cardIndex);
    popups->instantPopupCurSceneAddChild(popup, cAttackCardSelectPopup::kTag, true);
}

void cTreasureInGameScene::SetMyCardTutorial(int slotIndex, int cardIndex) {
    if (cardIndex < 0 || cardIndex >= static_cast<int>(m_dummies.size()) || !valid(slotIndex)) return;
    ScriptDummyItem& dummy = m_dummies[cardIndex];
    dummy.used = true;
    if (CCZqLayer* holder = getBgLayer() ? getBgLayer()->getControlAsCCZqLayer(treasureui::numbered("<layer>card%d", slotIndex + 1).c_str()) : nullptr)
        holder->removeAllChildren();
    showSlotHint(slotIndex + 1, false, true);
    if (dummy.item && dummy.item->getItemInfo()) {
        const stRONDEL_ITEM* r = dummy.item->GetHaveItem();
        // Guide cards have no inventory uid, so cardIndex + 1 takes its place; card 0 gets 1,
        // which keeps it apart from the 0 of an empty slot.
        SetTreasureSetCard(m_outcome.treasureAttackInfo.bytes, slotIndex, TreasureItem{r->ItemInfoUID, r->gradeType, cardIndex + 1});
        SetMyCard(dummy.item);
    }
    if (g_pScriptSystem && g_pScriptSystem->IsScriptLayer()) {
        // Set before the script function is called, so CardSelected can read the new step. Slots
        // 0, 1 and 2 give steps 3, 4 and 6.
        g_pScriptSystem->SetCtrl(2, slotIndex == 2 ? 6 : slotIndex + 3);
        callGuide("CardSelected");
    }
}

void cTreasureInGameScene::StartTutorialGame() {
    // No server outcome is used here: each win comes from the scores already computed. The player
    // must score higher, so 50 against 50 counts as 0.
    for (int i = 0; i < 3; ++i) m_outcome.win[i] = m_round[i].enemyScore < m_round[i].myScore ? 1 : 0;
    // From here the steps match the end of RecvAttackStart: countdown stopped, state moved on,
    // dice button disabled, rounds started.
    unschedule(&cTreasureInGameScene::ScheduleRemainTime);
    m_gameState = GAME_ROUND1;
    drawDiceButton("s7661");
    EnableDiceButton(false);
    StartRounds();
}

void cTreasureInGameScene::SkipTreasureIngameTutorial() {
    if (cOption* options = cGlobal::sharedClass()->getOption()) {
        options->setSkipTreasureInGameTutorial(true);
        // Saved after the flag is set, so the stored options include the skip.
        options->SaveData();
    }
    // From this call on inTutorial() should report false, which also turns off guideStep.
    CScriptMgr::sharedClass()->SetUseOutGameScript(false);
    cGlobal::sharedClass()->setTreasureTutorial(false);
    removeChildByTag(cTreasureGuide::kScriptLayerTag, true);
    // The scene change comes last because the line above still works on this scene's children.
    cSceneManager::sharedClass()->ChangeScene(SCENE_TREASURE_SELECT);
}
