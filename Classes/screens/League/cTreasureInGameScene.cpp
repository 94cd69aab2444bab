/*
 * Runs the treasure duel's board from setup through dice and card choice to the result popup.
 * OnInit builds the board layer, and OnStartScene either starts the scripted guide or calls
 * UpdateGameScene, which resets the duel and fills the three rounds from the stage and dice
 * tables. m_gameState steers the flow: the same button changes the dice in GAME_DICE and starts
 * the attack in GAME_CARD. Cards are held per slot in m_cards, and placing one recomputes that
 * round's score. Afterwards the result popup, the next duel or a scene change follows.
 */
#include "cTreasureInGameScene.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "client/cNet.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqPopupEx.h"
#include "ui/CCZqUILayerEx.h"
#include "cTreasureSelectScene.h"
#include "screens/Treasure/cAttackCardSelectPopup.h"
#include "screens/Treasure/cTreasureResultPopups.h"
#include "screens/Treasure/TreasureUi.h"
#include "screens/Treasure/cTreasureEnterCheck.h"
#include "screens/Treasure/cTreasureItemSelectPopup.h"
#include "screens/Treasure/cTreasureStageAnimationLayer.h"
#include "screens/Treasure/cTreasureGuide.h"
#include "screens/Scene/cSceneManager.h"
#include "screens/Script/CScriptMgr.h"
#include "screens/Script/cLuaScript.h"
#include "screens/Script/cScriptSystem.h"
#include "model/Account/OwnedItems.h"
#include "model/Account/PlayerRecords.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Account/cPlayer.h"
#include "model/Account/cTreasureExternInfo.h"
#include "model/Data/GlobalGameConstants.h"
#include "model/Data/RondelItemManager.h"
#include "ui/Text/StringUtil.h"
#include "screens/Common/cMessageBox.h"
#include "model/cPopUpManager.h"
#include "model/cSoundManager.h"
#include "ui/Text/cStringTable.h"
#include "model/cUtil.h"
#include "engine/MenuItem.h"
#include "engine/Scene.h"
#include "engine/UserDefault.h"
#include "ui/Text/UiText.h"

namespace {
using treasureui::enable;
using treasureui::isCommand;
using treasureui::numbered;

constexpr int kButtonSound = 7;
constexpr int kMusic = 6;
constexpr int kOptionDiceChangeGoldPer = 171;
constexpr int kOptionMaxTodayPvp = 166;
constexpr int kTutorialDice = 60008;

// Popups of the duel that a new duel closes: the result, the stage map, the card choice and the
// gold notice.
constexpr int kResultTag = 536;
constexpr int kCardSelectTag = 535;

// The record's text fields are fixed arrays that may be filled to the last byte, so the length is
// bounded by the array size instead of relying on a terminator.
std::string fieldText(const char* field, size_t size) { return std::string(field, strnlen(field, size)); }

using uitext::replaced;

}  // namespace

engine::Scene* cTreasureInGameScene::scene() { return createScene<cTreasureInGameScene>(SCENE_TREASURE_INGAME); }

cTreasureInGameScene* cTreasureInGameScene::node() {
    auto* layer = new cTreasureInGameScene;
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

cTreasureInGameScene::~cTreasureInGameScene() { ClearScriptDummyItems(); }

// ---- accessors of the board ----

CCZqUILayerEx* cTreasureInGameScene::getBgLayer() const { return dynamic_cast<CCZqUILayerEx*>(getChildByTag(kBoardTag)); }

CCZqUILayer* cTreasureInGameScene::getFightPopup() const {
    CCZqUILayerEx* board = getBgLayer();
    return board ? dynamic_cast<CCZqUILayer*>(board->getChildByTag(22)) : nullptr;
}

// The button sits three levels down: the board's Roll control, its child 1, then that one's child
// 2. Each level may be missing, which gives null, and callers must test for it.
engine::MenuItemSprite* cTreasureInGameScene::getDiceBtn() const {
    auto* board = dynamic_cast<CCZqUILayer*>(getChildByTag(kBoardTag));
    engine::Node* host = board ? board->getControl("<layer>Roll") : nullptr;
    engine::Node* menu = host ? host->getChildByTag(1) : nullptr;
    return menu ? dynamic_cast<engine::MenuItemSprite*>(menu->getChildByTag(2)) : nullptr;
}

void cTreasureInGameScene::EnableDiceButton(bool on) {
    if (engine::MenuItemSprite* button = getDiceBtn()) button->setEnabled(on);
}

// ---- lifecycle ----

bool cTreasureInGameScene::OnInit() {
    // Other methods find the board again through kBoardTag and cope with its absence, so a layout
    // that fails to load does not fail the init.
    if (CCZqUILayerEx* board = CCZqUILayerEx::simpleUI(kFile, "stage_1")) {
        board->setCommandTarget(this, &cTreasureInGameScene::OnCommand);
        addChild(board, 0, kBoardTag);
    }
    m_myPoint = m_enemyPoint = 0;
    m_currentSlot = 1;
    m_talkCount = m_revealCount = m_rivalCount = 0;
    m_gameState = GAME_DICE;
    m_prevResult = 0;
    std::fill(std::begin(m_cards), std::end(m_cards), nullptr);
    m_isBonusStage = false;
    m_state = kNormalState;
    return true;
}

void cTreasureInGameScene::onEnterTransitionDidFinish() {
    cSceneBase::onEnterTransitionDidFinish();
    cSoundManager::sharedClass()->PlayBGM(kMusic, true, false);
}

void cTreasureInGameScene::OnStartScene() {
    cGlobal* g = cGlobal::sharedClass();
    if (g->getTreasureTutorial()) {
        // The scripted guide sets the duel up itself.
        CScriptMgr* scripts = CScriptMgr::sharedClass();
        if (g_pScriptSystem) g_pScriptSystem->ReleaseOutGameLayer();
        scripts->SetUseOutGameScript(true);
        engine::Node* layer = g_pScriptSystem ? g_pScriptSystem->getOutGameScriptLayer() : nullptr;
        if (layer && !layer->getParent()) addChild(layer, cTreasureGuide::kScriptLayerZOrder, cTreasureGuide::kScriptLayerTag);
        if (scripts->LoadScript(cTreasureGuide::kScript)) {
            InitScriptData();
            engine::Node* guard = scripts->getManagerNode();
            // The manager node is paused while the script's Load function runs and resumed right
            // after it, so its scheduled updates don't run in between.
            if (guard) guard->pause();
            if (cLuaScript* script = scripts->getRunningScript()) script->CallFn("Load", 1);
            if (guard) guard->resume();
            return;
        }
        g->setTreasureTutorial(false);
        scripts->SetUseOutGameScript(false);
        removeChildByTag(cTreasureGuide::kScriptLayerTag, true);
        return;
    }
    // Must come before the next two calls: UpdateGameScene reads the goto state and the move flag
    // to see whether the player is back from the shop.
    UpdateGameScene();
    g->setGotoState(0);
    g->setIsTreasureMove(false);
    g->DeleteAllPrevScene();
}

// Puts the duel's data back to its start. The card pointers are only cleared, not released, as the
// scene doesn't own the cards. m_isBonusStage is left alone, because UpdateGameScene calls this
// first and needs the flag later for the stage label.
void cTreasureInGameScene::resetDuel() {
    stopAllActions();
    unschedule(&cTreasureInGameScene::ScheduleRemainTime);
    clearBoard();
    for (Round& r : m_round) r = Round{};
    m_myPoint = m_enemyPoint = 0;
    m_talkCount = m_revealCount = m_rivalCount = 0;
    m_currentSlot = 1;
    m_prevResult = 0;
    std::fill(std::begin(m_cards), std::end(m_cards), nullptr);
    m_statusRequested = false;
}

void cTreasureInGameScene::OnEndScene() {
    resetDuel();
    m_isBonusStage = false;
    ClearScriptDummyItems();
    CScriptMgr::sharedClass()->SetUseOutGameScript(false);
    // After a trip to the shop the game state is kept; on every other exit the next duel begins
    // with the dice.
    if (m_state != kShopState) m_gameState = GAME_DICE;
}

void cTreasureInGameScene::OnReconnectBeforeProcess() { stopAllActions(); }

// A duel is not resumed after a reconnect; the player goes back to the selection scene.
void cTreasureInGameScene::OnReconnectAfterProcess() { cSceneManager::sharedClass()->ChangeScene(SCENE_TREASURE_SELECT); }

// ---- setup ----

int cTreasureInGameScene::CardValue(int gradeType) {
    // A grade without a table row, or missing tables, counts as 0 and not as an error.
    const RondelItemManager* tables = cGlobal::sharedClass()->getRondelItemManager();
    const TREASURE_CARD_GRADE* row = tables ? tables->GetTreasureCardGrade(gradeType) : nullptr;
    return row ? row->cardValue : 0;
}

// Operation 1 adds and operation 2 multiplies: a card of value 3 with a die of 4 scores 7 or 12.
// For any other operation the score passed in comes back, which is how computeRound keeps the
// earlier one.
int cTreasureInGameScene::Score(int op, int value, int die, int unchanged) {
    if (op == 1) return value + die;
    if (op == 2) return value * die;
    return unchanged;
}

// Takes a round from 0 to 2, while slots count from 1 to 3. The player's half is computed only
// once a card lies in the slot; the opponent's half is computed on each call.
void cTreasureInGameScene::computeRound(int round) {
    Round& r = m_round[round];
    if (cRondelItem* card = m_cards[round]) {
        r.myValue = CardValue(card->GetHaveItem()->gradeType);
        r.myScore = Score(r.op, r.myValue, r.myDice, r.myScore);
    }
    r.enemyValue = CardValue(m_enemy[round].gradeType);
    r.enemyScore = Score(r.op, r.enemyValue, r.enemyDice, r.enemyScore);
}

// Sets up a fresh duel, for the first one as for a repeat. The order counts: the reset comes
// first, then the rounds are filled, and the board is drawn from them last.
void cTreasureInGameScene::UpdateGameScene() {
    resetDuel();
    m_startAnimationViewed = false;
    m_gameState = GAME_DICE;
    m_warningCount = 0;
    m_startGameTime = static_cast<int32_t>(cGlobal::sharedClass()->getDeviceTime());
    cPopUpManager* popups = cPopUpManager::sharedClass();
    for (int tag : {kResultTag, cTreasureStageAnimationLayer::kTag, kCardSelectTag, kNoGoldTag})
        popups->instantPopupCloseByTag(tag, true);

    const bool tutorial = inTutorial();
    // The guided duel uses no stage table: all three rounds add, the dice come from the member
    // arrays, and the total is the sum of the player's first dice.
    if (tutorial) {
        m_outcome = TreasureAttackStartInfo{};
        m_stage = 0;
        setLimitTime(60);
        m_totalDice = 0;
        for (int i = 0; i < 3; ++i) {
            m_round[i].op = 1;
            m_round[i].enemyDice = m_enemyTutorialDice[i];
            m_round[i].myDice = m_firstDice[i];
            m_totalDice += m_firstDice[i];
        }
        TreasureItem dice = TreasureSetDice(m_outcome.treasureAttackInfo.bytes);
        dice.ItemInfoUID = kTutorialDice;
        SetTreasureSetDice(m_outcome.treasureAttackInfo.bytes, dice);
    } else if (const RondelItemManager* tables = cGlobal::sharedClass()->getRondelItemManager()) {
        // The stage row is copied, so the duel keeps its own values. Without a matching row
        // m_stageInfo keeps what it held before.
        if (const TREASURE_PVE_STAGE* row = tables->GetTreasurePveStage(m_readyInfo.treasureStageInfoID))
            m_stageInfo = *row;
        // The row's body starts with six integers for the operations, followed by three for the
        // opponent's dice.
        int32_t ops[6] = {};
        int32_t enemyDice[3] = {};
        std::memcpy(ops, m_stageInfo.body, sizeof ops);
        std::memcpy(enemyDice, m_stageInfo.body + sizeof ops, sizeof enemyDice);
        setLimitTime(m_stageInfo.limitTime);
        for (int i = 0; i < 3; ++i) {
            // Operations sit at the odd places of the six: round 0 reads ops[1], round 1 ops[3]
            // and round 2 ops[5].
            m_round[i].op = ops[i * 2 + 1];
            m_round[i].enemyDice = enemyDice[i];
            TreasureItem card = TreasureSetCard(m_readyInfo.defTreasureInfo.bytes, i);
            // Grades below 2 are raised to 2, so the opponent's card is looked up and drawn with
            // at least that grade.
            if (card.gradeType < 2) card.gradeType = 2;
            m_enemy[i] = card;
        }
        if (const TREASURE_DICE_PROBARBILITY* dice = tables->GetTreasureDiceProbarbility(m_readyInfo.diceID)) {
            int32_t mine[3] = {};
            std::memcpy(mine, dice->body, sizeof mine);
            // The total is read from the dice row and not summed from the three dice, unlike in
            // the tutorial.
            m_totalDice = dice->totalDice;
            for (int i = 0; i < 3; ++i) m_round[i].myDice = mine[i];
        }
    }
    // Stores the server time of the latest real duel on the device; the tutorial doesn't count.
    if (!tutorial)
        engine::UserDefault::getInstance()->setStringForKey("LastTreasurePlay",
                                                            std::to_string(cGlobal::sharedClass()->getServerTime()));
    const bool pvp = isPvp();
    const std::string enemyName = tutorial ? std::string(cStringTable::sharedClass()->getText("to5086").c_str())
                                  : pvp    ? fieldText(m_readyInfo.text, sizeof m_readyInfo.text)
                                           : std::string(cStringTable::sharedClass()->getText("s7662").c_str());
    CCZqUILayerEx* board = getBgLayer();
    cPlayer* me = cGlobal::sharedClass()->GetMyPlayerInfoInLobby();
    if (board) {
        const std::string myName = me ? fieldText(me->GetUserInfo()->NickName, sizeof me->GetUserInfo()->NickName) : "";
        if (CCZqFont* mine = board->getControlAsCCZqFont("<text>My_id"))
            mine->setText(replaced("s7460", "##myid##", myName).c_str());
        // The opponent's name is shown as it came, never used as a format.
        if (CCZqFont* theirs = board->getControlAsCCZqFont("<text>Vs_id"))
            theirs->setText(replaced("s7461", "##someoneid##", enemyName).c_str());
        if (CCZqSprite* label = board->getControlAsCCZqSprite("<_scene>stage_num")) {
            // A duel against a player shows number 0, a bonus duel the bonus stage, and any other
            // duel the current stage.
            const int shown = pvp ? 0 : (m_isBonusStage ? kBonusStage : m_stage);
            label->setSceneWithName(numbered("Stage_num%d", shown).c_str(), true);
        }
    }
    // The flag holds for one setup only: it has done its work in the label above and must not mark
    // the next duel as a bonus.
    m_isBonusStage = false;
    drawBoardForDuel();
    m_diceChangePrice = static_cast<int32_t>(cGlobal::sharedClass()->GetOptionData(0, kOptionDiceChangeGoldPer));
    UpdateGoldInfo();
    UpdateDiceStateText("s7516");
    // The dice button and the card buttons are both off when the setup ends, so the player can't
    // act on a half-prepared board.
    EnableDiceButton(false);
    setCardButtons(false);
    cGlobal* g = cGlobal::sharedClass();
    // Both values are needed to recognise the return from the shop. They are cleared before the
    // popup opens, so a later setup starts a normal duel.
    if (g->getIsTreasureMove() && g->getGotoState() == kShopState) {
        // Back from the shop a retry sent the player to: the last result opens again.
        m_state = kNormalState;
        m_gameState = GAME_RESULT;
        g->setGotoState(0);
        g->setIsTreasureMove(false);
        ShowResultPopup();
    } else if (!tutorial) {
        playCardAppearToDefender();
    }
}

void cTreasureInGameScene::UpdateGoldInfo() {
    // Any UI layer under the board's tag carries the gold line.
    auto* board = dynamic_cast<CCZqUILayer*>(getChildByTag(kBoardTag));
    cPlayer* me = cGlobal::sharedClass()->GetMyPlayerInfoInLobby();
    if (!board || !me) return;
    if (CCZqFont* gold = board->getControlAsCCZqFont("<_text>AllGold"))
        gold->setText(cUtil::NumToMoney(me->GetHaveCurrency(CURRENCY_GOLD)).c_str());
    engine::MenuItemSprite* button = getDiceBtn();
    // The price badge hangs on the button's normal image, not on the board, so it is reached
    // through the button. If it is missing, only the player's gold is updated.
    engine::Node* image = button ? button->getNormalImage() : nullptr;
    auto* badge = image ? dynamic_cast<CCZqUILayer*>(image->getChildByTag(1005)) : nullptr;
    if (!badge) return;
    badge->setVisible(true);
    if (CCZqFont* price = badge->getControlAsCCZqFont("<text>gold")) price->setText(cUtil::NumToMoney(m_diceChangePrice).c_str());
}

// ---- the dice phase ----

void cTreasureInGameScene::pressDiceButton(engine::Ref*) {
    // One button has two jobs, chosen by the game state; in the other states a press does nothing.
    if (m_gameState == GAME_DICE) {
        // In the guide's step 2 the second set of dice is already known, so it is put in place and
        // animated without gold being checked or a request sent.
        if (guideStep(2)) {
            EnableDiceButton(false);
            for (int i = 0; i < 3; ++i) m_round[i].myDice = m_secondDice[i];
            setDiceRollAnimation(true);
            callGuide("DonePressDice");
            return;
        }
        changeDice();
    } else if (m_gameState == GAME_CARD) {
        startAttack();
    }
}

void cTreasureInGameScene::changeDice() {
    // The button goes off before anything else, so a second press can't send another change. Here
    // it comes back on only when the gold is short; after a request it stays off.
    EnableDiceButton(false);
    cPlayer* me = cGlobal::sharedClass()->GetMyPlayerInfoInLobby();
    const int64_t gold = me ? me->GetHaveCurrency(CURRENCY_GOLD) : 0;
    // Gold equal to the price is enough: with a price of 500, 499 opens the notice and 500 sends
    // the request.
    if (gold < m_diceChangePrice) {
        if (CCZqPopupEx* notice = CCZqPopupEx::simplePopup(kFile, "pop_nogold", true, kPopupOpenActionType_Default)) {
            notice->setCommandTarget(this, &cTreasureInGameScene::OnCommand);
            cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(notice, kNoGoldTag, true);
        }
        EnableDiceButton(true);
        return;
    }
    cNet::sharedClass()->SendCS_TREASURE_CHANGE_DICE();
}

// ---- the card phase ----

void cTreasureInGameScene::ShowAttackCardSelect() {
    // An open selection is closed first, so two popups never share the tag by which SetMyCard
    // later finds and closes it.
    cPopUpManager::sharedClass()->instantPopupCloseByTag(kCardSelectTag, true);
    cAttackCardSelectPopup* popup = cAttackCardSelectPopup::node();
    if (!popup) return;
    popup->setInGameScene(this);
    popup->SetCardList();
    cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(popup, kCardSelectTag, true);
}

// Sends all three slots at once, with zeros for the empty ones. The given card goes into the
// current slot of the message only; m_cards is not touched. With slot 1 filled and a card given
// for slot 2, the message holds both cards and an empty third entry. A null card sends the slots
// as they are.
void cTreasureInGameScene::SendToSetCard(cRondelItem* card) {
    TreasureItem items[3] = {};
    for (int i = 0; i < 3; ++i) {
        if (!m_cards[i]) continue;
        const stRONDEL_ITEM* r = m_cards[i]->GetHaveItem();
        items[i] = TreasureItem{r->ItemInfoUID, r->gradeType, r->OwnedItemUID};
    }
    if (card && m_currentSlot >= 1 && m_currentSlot <= 3) {
        const stRONDEL_ITEM* r = card->GetHaveItem();
        items[m_currentSlot - 1] = TreasureItem{r->ItemInfoUID, r->gradeType, r->OwnedItemUID};
    }
    cNet::sharedClass()->SendCS_TREASURE_SET_CARD(items);
}

// Puts the card into the current slot. The slot is set before the drawing and the scoring, because
// computeRound reads the card from it. A null card or a slot outside 1 to 3 changes nothing.
void cTreasureInGameScene::SetMyCard(cRondelItem* card) {
    if (!card || m_currentSlot < 1 || m_currentSlot > 3) return;
    slot(m_currentSlot) = card;
    drawMyCard(m_currentSlot);
    computeRound(m_currentSlot - 1);
    cPopUpManager* popups = cPopUpManager::sharedClass();
    if (popups->getInstantPopupByTag(kCardSelectTag)) {
        popups->instantPopupCloseByTag(kCardSelectTag, true);
        showSlotHint(m_currentSlot, false, true);
    }
    // From here the dice button means attack, and it is enabled only once all three slots hold a
    // card.
    m_gameState = GAME_CARD;
    drawDiceButton("s7661");
    EnableDiceButton(allSlotsFilled());
}

void cTreasureInGameScene::removeCard(int tag) {
    // A placed card's tag is its slot number plus 11, so tag 12 stands for slot 2. Other tags and
    // empty slots are ignored.
    const int n = tag - 11;
    if (n < 1 || n > 3 || !slot(n)) return;
    // Cleared before the message is built, so that SendToSetCard reports this slot as empty.
    slot(n) = nullptr;
    EnableDiceButton(false);
    SendToSetCard(nullptr);
    if (CCZqUILayerEx* board = getBgLayer()) {
        treasureui::show(board, numbered("<layer>stagepoint%d", n), true);
        board->removeChildByTag(tag, true);
    }
    showSlotHint(n, true, false);
    // The freed slot becomes the current one, so the next card chosen lands there.
    m_currentSlot = n;
}

// ---- start ----

void cTreasureInGameScene::startAttack() {
    if (!allSlotsFilled()) {
        cMessageBox::ShowMessageBoxError("Please Select Card All Slots", "Treasure Hunt");
        return;
    }
    // Leaving GAME_CARD at once means a further press of the dice button can't start the attack
    // twice.
    m_gameState = GAME_ROUND1;
    EnableDiceButton(false);
    setCardButtons(false);
    setCardRemoveButtons(false);
    // The guide plays its battle locally and returns before the attack request is built.
    if (guideStep(6)) {
        callGuide("StartBattle");
        StartTutorialGame();
        return;
    }
    TreasureAttackInfo attack{};
    for (int i = 0; i < 3; ++i) {
        // No null test is needed here, since the check at the top has made sure that all three
        // slots are filled.
        const stRONDEL_ITEM* r = m_cards[i]->GetHaveItem();
        SetTreasureSetCard(attack.bytes, i, TreasureItem{r->ItemInfoUID, r->gradeType, r->OwnedItemUID});
    }
    SetTreasureSetDice(attack.bytes, m_selectDice);
    SetTreasureSetLuckyItem(attack.bytes, m_selectLucky);
    cNet::sharedClass()->SendCS_TREASURE_ATTACK_START(&attack, 0);
}

// ---- commands ----

void cTreasureInGameScene::OnCommand(engine::Node* sender, void* command) {
    cSoundManager::sharedClass()->PlaySE(kButtonSound, false);
    // While the guide's layer is active, commands go to the script and none of the buttons below
    // react.
    if (g_pScriptSystem && g_pScriptSystem->getIsOutGameLayer() && command) {
        // The guide decides what the player's touch does.
        const char* name = static_cast<const char*>(command);
        CScriptMgr::sharedClass()->OnCommand(sender, name, static_cast<int>(std::strlen(name)));
        return;
    }
    for (int n = 1; n <= 3; ++n) {
        if (isCommand(command, numbered("<btn>Card_Prop_%d", n).c_str())) {
            // The slot must be stored before the popup opens, because SetMyCard and SendToSetCard
            // place the chosen card by it.
            m_currentSlot = n;
            ShowAttackCardSelect();
            return;
        }
    }
    if (isCommand(command, "<btn>no")) {
        // The sender's user value carries the tag of the card to remove, which removeCard turns
        // back into a slot.
        if (sender) removeCard(sender->getUserValue());
    } else if (isCommand(command, "<btn>reward1")) {
        if (cTreasureItemSelectPopup* popup = cTreasureItemSelectPopup::Show(m_difficult)) popup->setSelectDiff(m_difficult);
    } else if (isCommand(command, "<btn>reward2") || isCommand(command, "<btn>reward3")) {
        const int to = isPvp() ? GetChangeSceneName(2, cTreasureEnterCheck::GetPVPDifficultToDataType(m_difficult), false)
                               : GetChangeSceneName(1, m_difficult, false);
        if (to > 0 && to != kStay) cSceneManager::sharedClass()->ChangeScene(static_cast<SCENE>(to));
    } else if (isCommand(command, "<btn>ok")) {
        cPopUpManager::sharedClass()->instantPopupCloseByTag(kNoGoldTag, true);
    }
}

// ---- after the duel ----

int cTreasureInGameScene::GetChangeSceneName(int kind, int difficultyType, bool stay) {
    // Returns where to go next and also sets the selection scene's tab when that scene is the
    // answer. It yields 0 if the selection scene is not available.
    auto* select = dynamic_cast<cTreasureSelectScene*>(cSceneManager::sharedClass()->GetSceneBase(SCENE_TREASURE_SELECT));
    if (!select) return 0;
    const bool usable = cTreasureEnterCheck::isTreasurePossibleUseCard(difficultyType, false) &&
                        cTreasureEnterCheck::isTreasurePossibleUseDice(false);
    if (kind == 2) {
        // Duels against players also have a daily limit: with an option value of 10, nine played
        // still lead to the attack scene, ten to the selection.
        const int played = cTreasureExternInfo::sharedClass()->getTreasureLoginInfo()->treasureAttUser.pvpDayCount;
        if (usable && played < cGlobal::sharedClass()->GetOptionData(0, kOptionMaxTodayPvp)) return SCENE_TREASUREPVPATTACK;
        select->setTab(cTreasureSelectScene::TAB_PVP);
        return SCENE_TREASURE_SELECT;
    }
    // kStay comes back only if the caller allows it and both cards and dice are usable; otherwise
    // the stage tab is the target.
    if (stay && usable) return kStay;
    select->setTab(cTreasureSelectScene::TAB_STAGE);
    return SCENE_TREASURE_SELECT;
}

void cTreasureInGameScene::ShowResultPopup() {
    cPopUpManager* popups = cPopUpManager::sharedClass();
    // A final result of 0 means the player won; any other value is handled as a loss.
    const bool won = m_finalResult == 0;
    if (inTutorial()) {
        callGuide("DoneBattle");
        m_difficult = 1;
        cTreasureResultPopupBase* popup =
            won ? static_cast<cTreasureResultPopupBase*>(cTreasureWinPopupPVE::node()) : cTreasureFailPopupPVE::node();
        if (popup && popup->InitPopup(m_outcome)) popups->instantPopupCurSceneAddChild(popup, kResultTag, true);
        return;
    }
    // A win doesn't open a second popup while one with the result tag is still showing.
    if (won && popups->getInstantPopupByTag(kResultTag)) return;
    const bool pve = m_readyInfo.isPve == 1;
    // The bonus stage counts only in a duel against the game, so a match against a player never
    // gets the bonus popups.
    const bool bonus = pve && m_stage == kBonusStage;
    cTreasureResultPopupBase* popup = nullptr;
    if (!pve)
        popup = won ? static_cast<cTreasureResultPopupBase*>(cTreasureWinPopupPVP::node()) : cTreasureFailPopupPVP::node();
    else if (bonus)
        popup = won ? static_cast<cTreasureResultPopupBase*>(cTreasureWinPopupBonus::node()) : cTreasureFailPopupBonus::node();
    else
        popup = won ? static_cast<cTreasureResultPopupBase*>(cTreasureWinPopupPVE::node()) : cTreasureFailPopupPVE::node();
    // A popup is shown only if it could set itself up from the outcome; otherwise nothing opens.
    if (popup && popup->InitPopup(m_outcome)) popups->instantPopupCurSceneAddChild(popup, kResultTag, true);
}

void cTreasureInGameScene::ChangeToSelectScene(int tab) {
    cSceneManager* scenes = cSceneManager::sharedClass();
    // The tab is set before the scene change, so the selection scene already has it when it opens.
    if (auto* select = dynamic_cast<cTreasureSelectScene*>(scenes->GetSceneBase(SCENE_TREASURE_SELECT))) select->setTab(tab);
    scenes->ChangeScene(SCENE_TREASURE_SELECT);
}

// The scene's own stage and the one sent in the request are separate arguments and may differ. The
// chosen dice and lucky item are sent again, so the next duel uses the same selection.
void cTreasureInGameScene::ReadyNextDuel(int stage, int requestStage) {
    m_stage = stage;
    cSceneManager::sharedClass()->BuildIndicator(true);
    cNet::sharedClass()->SendCS_TREASURE_ATTACK_READY(1, m_difficult, &m_selectDice, &m_selectLucky, requestStage, 0);
}
