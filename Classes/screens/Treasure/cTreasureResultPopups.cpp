/*
 * Builds the popups shown after a treasure duel, for PvE, the bonus stage and PvP, and carries out
 * their buttons. InitPopup() copies the outcome and runs the setup steps in a fixed order, with
 * the subclasses supplying the steps that differ; OnCommand() then leads to clickNext() or
 * clickExit(). Most steps read the difficulty and stage from the duel scene, so it must be the
 * current scene while a popup is set up and used. The stored attacker record supplies the
 * progress, and the PvE win popup also changes it.
 */
#include "cTreasureResultPopups.h"

#include <algorithm>
#include <string>

#include "client/cNet.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqScrollLayerEx.h"
#include "ui/CCZqSprite.h"
#include "screens/Card/cCardInfoScene.h"
#include "screens/League/cTreasureInGameScene.h"
#include "screens/League/cTreasurePvpAttackLobby.h"
#include "screens/League/cTreasureSelectScene.h"
#include "TreasureUi.h"
#include "cBonusStagePopup.h"
#include "cTreasureCanNotEnterPopupEx.h"
#include "cTreasureEnterCheck.h"
#include "cTreasureItemSelectPopup.h"
#include "cTreasureRetryPopup.h"
#include "screens/Scene/cSceneManager.h"
#include "screens/Script/CScriptMgr.h"
#include "screens/Script/cScriptSystem.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Account/cTreasureExternInfo.h"
#include "model/Data/ItemTableRecords.h"
#include "model/Data/RondelItemManager.h"
#include "model/Data/cDataFileManager.h"
#include "model/cPopUpManager.h"
#include "model/cSoundManager.h"
#include "model/cUtil.h"

namespace {
using treasureui::isCommand;
using treasureui::numbered;
using treasureui::show;

constexpr int kButtonSound = 7;
constexpr int kBonusStage = cTreasureInGameScene::kBonusStage;
constexpr int kStay = cTreasureInGameScene::kStay;
constexpr int kClientOptionStages = 61;
constexpr int kOptionMaxTodayPvp = 166;
constexpr int kMaxDifficulty = 3;

// A reference into the stored login info, not a copy: what SetupButton() writes through it is seen
// by the stage tab.
TreasureAttUser& attacker() { return cTreasureExternInfo::sharedClass()->getTreasureLoginInfo()->treasureAttUser; }

int stagesOnMap() {
    cDataFileManager* data = cDataFileManager::sharedClass();
    // Without the data files there are 0 stages, so no stage mark is drawn.
    return data ? static_cast<int>(data->getClientOption(kClientOptionStages)) : 0;
}

// Whether another attack can start: cards allowed at this type and dice available, both for the
// attacking side.
bool usableAt(int type) {
    return cTreasureEnterCheck::isTreasurePossibleUseCard(type, false) && cTreasureEnterCheck::isTreasurePossibleUseDice(false);
}

void changeTo(int scene) {
    // kStay and values of 0 or less mean no change of scene, so a result of GetChangeSceneName()
    // can be passed in untested.
    if (scene > 0 && scene != kStay) cSceneManager::sharedClass()->ChangeScene(static_cast<SCENE>(scene));
}

void addLoopingScene(CCZqUILayer* layout, const char* layer, const char* scene) {
    // A missing layout, layer or effect only leaves the decoration out; the popup still opens.
    CCZqLayer* holder = layout ? layout->getControlAsCCZqLayer(layer) : nullptr;
    CCZqSprite* sprite = holder ? CCZqSprite::spriteSceneWithFile(cTreasureInGameScene::kFile, scene) : nullptr;
    if (!sprite) return;
    sprite->aniSetPlayLoop(true);
    sprite->playAnimation();
    holder->addChild(sprite);
}

template <class T>
T* make() {
    // The popup comes back autoreleased and without a layout. The caller has to run InitPopup(),
    // or Init() for a reward row, before showing it, and must add it to a parent to keep it.
    auto* popup = new T();
    popup->autorelease();
    return popup;
}
}  // namespace

// ---- the shared steps ----

cTreasureInGameScene* cTreasureResultPopupBase::GetTreasureInGameScene() {
    // Null whenever another scene is current, so each caller tests the result.
    return dynamic_cast<cTreasureInGameScene*>(cSceneManager::sharedClass()->getCurScene());
}

bool cTreasureResultPopupBase::load(const char* scene, bool dimmed) {
    if (!initWithMultiSceneOfFile(cTreasureInGameScene::kFile, scene, dimmed, kPopupOpenActionType_Default)) return false;
    // All result popups share this one handler; they differ in what clickNext() and clickExit()
    // do.
    setCommandTarget(this, &cTreasureResultPopupBase::OnCommand);
    return true;
}

bool cTreasureResultPopupBase::InitPopup(const TreasureAttackStartInfo& outcome) {
    m_outcome = outcome;
    const int32_t count = m_outcome.rewardNum;
    // rewardNum later bounds the loop over treasureReward, so it is held between 0 and the array's
    // size here, before any step reads it.
    m_outcome.rewardNum = std::clamp(count, 0, TreasureAttackStartInfo::kRewardCount);
    // SetupPopup() has to come first, because it loads the layout in which the other steps look up
    // their controls. The first step to fail ends the setup, and SetupButton(), which may change
    // the player's progress, runs only once the rest has succeeded.
    if (!SetupPopup() || !SetupCardResult() || !SetupRewardList() || !SetupStageInfo()) return false;
    return SetupButton();
}

bool cTreasureResultPopupBase::SetupCardResult() {
    cInventory* inventory = cGlobal::sharedClass()->getInventory();
    for (int i = 0; i < 3; ++i) {
        // Slots 0 to 2 of the attack's card set go to the layers card1 to card3.
        const TreasureItem card = TreasureSetCard(m_outcome.treasureAttackInfo.bytes, i);
        const _ITEM_INFO* info = inventory && card.OwnedItemUID > 0 ? inventory->GetItemInfo(card.ItemInfoUID) : nullptr;
        CCZqLayer* holder = getControlAsCCZqLayer(numbered("<layer>card%d", i + 1).c_str());
        // An empty slot, an unknown item or a missing layer skips this card only, and its dead
        // mark is left as the layout has it.
        if (!info || !holder) continue;
        cCardInfoScene* face = cCardInfoScene::create();
        if (face && face->InitCardInfo_ItemInfo_HideLevel(info, card.gradeType, nullptr, false)) holder->addChild(face);
        // The layout's dead marks are taken off the cards that won their round; any other result
        // leaves the mark on.
        if (m_outcome.win[i] == TreasureAttackStartInfo::WIN) show(this, numbered("<scene>deadcard%d", i + 1), false);
    }
    return true;
}

void cTreasureResultPopupBase::OnCommand(engine::Node*, void* command) {
    // Presses are dropped only when a script is running and also holds the touches.
    if (CScriptMgr::sharedClass()->GetUseOutGameScript() && g_pScriptSystem && g_pScriptSystem->getHoldTouch()) return;
    cSoundManager::sharedClass()->PlaySE(kButtonSound, false);
    // reward1 goes on or tries again. reward2 is the exit beside it, and reward3 is the exit that
    // stands alone, so both lead to clickExit().
    if (isCommand(command, "<btn>reward1"))
        clickNext();
    else if (isCommand(command, "<btn>reward2") || isCommand(command, "<btn>reward3"))
        clickExit();
}

void cTreasureResultPopupBase::SetRewardListTitle(int title) {
    CCZqSprite* sprite = getControlAsCCZqSprite("<scene>Result");
    // 1 is the title for won rewards, 2 for a lost PvP duel with pieces to list, and 0 for a loss
    // with nothing to list. Another value leaves the title as it is.
    const char* scene = title == 1 ? "Result2" : title == 2 ? "Result1" : title == 0 ? "Result3" : nullptr;
    if (sprite && scene) sprite->setSceneWithName(scene, true);
}

void cTreasureResultPopupBase::SetWinEffect() {
    addLoopingScene(this, "<layer>win_eft", "wintitle_eft");
    // The perfect effect is added to the win effect and does not replace it.
    if (m_outcome.IsPerfectWin()) addLoopingScene(this, "<layer>perfect_eft", "perfect_eft");
}

void cTreasureResultPopupBase::SetLoseEffect() { addLoopingScene(this, "<layer>lose_eft", "failtitle_eft"); }

bool cTreasureResultPopupBase::SetupWinRewardList() {
    CCZqLayer* holder = getControlAsCCZqLayer("<layer>ItemResult");
    CCZqUILayerEx* list = holder ? CCZqUILayerEx::simpleUI(cTreasureInGameScene::kFile, "Result3") : nullptr;
    // A missing list fails the whole setup, since InitPopup() stops at the first false.
    if (!list) return false;
    SetRewardListTitle(1);
    if (CCZqScrollLayerEx* scroll = list->getControlAsCCZqScrollLayerEx("<scroll>itemlist")) {
        // Rows are added from the last reward to the first: with rewardNum 3 the order is 2, 1, 0.
        // With 0 the list is shown empty, and the step still succeeds.
        for (int i = m_outcome.rewardNum - 1; i >= 0; --i) {
            const TREASURE_REWARD r = m_outcome.treasureReward[i];
            cTreasureResultRewardItem* row = cTreasureResultRewardItem::node();
            // A row whose layout cannot be built is left out, and the others still appear.
            if (row && row->Init(r.stockId, r.skillStoreId, r.currencyType, r.currencyValue, r.chanceReward))
                scroll->addItem(row);
        }
    }
    holder->addChild(list);
    return true;
}

bool cTreasureResultPopupBase::SetupBonusReward() {
    cTreasureInGameScene* duel = GetTreasureInGameScene();
    cDataFileManager* data = cDataFileManager::sharedClass();
    TREASURE_ATTACK_REWARD row{};
    // The bonus reward is the table row for the duel's difficulty at the bonus stage; without that
    // row the step fails.
    if (!duel || !data || !data->FindTreasureRewardInfo(duel->getDifficult(), kBonusStage, &row)) return false;
    int n = 0;
    auto entry = [&](int currency, int amount) {
        // Slots are counted by currencies present and not by column: if only the second currency
        // is set, it takes slot 1. The count rises before the controls are tested, so a missing
        // control does not shift the next entry.
        ++n;
        CCZqLayer* icon = getControlAsCCZqLayer(numbered("<layer>Item%d", n).c_str());
        CCZqFont* name = getControlAsCCZqFont(numbered("<text>Item%d", n).c_str());
        if (!icon || !name) return;
        cUtil::AddIconImage(icon, 0, 0, 0, currency, amount, false, false);
        cUtil::SetIconName(name, 0, 0, currency, amount);
    };
    if (row.currencyType1 >= 1) entry(row.currencyType1, row.currencyMaxValue1);
    if (row.currencyType2 > 0) entry(row.currencyType2, row.currencyMaxValue2);
    return true;
}

void cTreasureResultPopupBase::leaveTo(int kind, int difficultyType) {
    cTreasureInGameScene* duel = GetTreasureInGameScene();
    // The popup closes even when no duel scene is current; only the change of scene is then left
    // out.
    closePopup(nullptr);
    if (duel) changeTo(cTreasureInGameScene::GetChangeSceneName(kind, difficultyType, false));
}

// Fills the gift name and icon of stage i for a card type; either control may be absent from the
// layout.
void cTreasureResultPopupBase::addGift(int i, int type) {
    if (CCZqFont* text = getControlAsCCZqFont(numbered("<_text>gift_text%d", i).c_str()))
        cUtil::AddTreasureRewardName(text, type, i);
    if (CCZqLayer* icon = getControlAsCCZqLayer(numbered("<_layer>item%d", i).c_str()))
        cUtil::AddTreasureRewardIcon(icon, type, i);
}

// ---- PvE ----

bool cTreasureResultPopupPVE::SetupStageInfo() {
    if (!GetTreasureInGameScene()) return false;
    // Stages before a keep the layout's cleared look, a itself is shown as being played, and later
    // ones are switched off. With a = 3 and 5 stages, 1 and 2 stay, 3 plays its loop and 4 and 5
    // get StageOff_4 and StageOff_5. The gifts are filled in for all five.
    const int a = GetCurrStage();
    const int stages = stagesOnMap();
    for (int i = 1; i <= stages; ++i) {
        SetupClearGift(i);
        if (i < a) continue;
        if (CCZqSprite* stage = getControlAsCCZqSprite(numbered("<scene>stage%d", i).c_str())) {
            if (i == a) {
                // The win popup's format carries the stage number, so stage 3 gives Stage_ing3;
                // the fail popup's plain name is used as it is.
                const std::string scene = m_stageFormat.find("%d") != std::string::npos ? numbered(m_stageFormat.c_str(), a)
                                                                                        : m_stageFormat;
                stage->setSceneWithName(scene.c_str(), true);
                stage->aniSetPlayLoop(true);
            } else {
                stage->setSceneWithName(numbered("StageOff_%d", i).c_str(), true);
            }
        }
        // The cover comes off the current stage's gift only, while the clear mark is hidden on
        // this stage and all later ones.
        if (i == a) show(this, numbered("<_scene>gift_cover%d", a), false);
        show(this, numbered("<_scene>gift_clear%d", i), false);
    }
    return true;
}

void cTreasureResultPopupPVE::clickExit() {
    cTreasureInGameScene* duel = GetTreasureInGameScene();
    // The difficulty is read before leaveTo() closes the popup; without a duel scene it is 0 and
    // no change of scene follows.
    leaveTo(1, duel ? duel->getDifficult() : 0);
}

void cTreasureResultPopupPVE::SetupClearGift(int i) {
    if (cTreasureInGameScene* duel = GetTreasureInGameScene()) addGift(i, duel->getDifficult());
}

cTreasureWinPopupPVE* cTreasureWinPopupPVE::node() { return make<cTreasureWinPopupPVE>(); }

bool cTreasureWinPopupPVE::SetupPopup() {
    if (!load("pop_reward1", false)) return false;
    m_stageFormat = "Stage_ing%d";
    SetWinEffect();
    return true;
}

int cTreasureWinPopupPVE::GetCurrStage() const {
    cTreasureInGameScene* duel = GetTreasureInGameScene();
    // The stage just won counts as cleared, so the mark stands on the next one: winning stage 2
    // marks 3. After the last stage the value is past the map, and all stages keep their cleared
    // look.
    return duel ? duel->getStage() + 1 : 0;
}

bool cTreasureWinPopupPVE::SetupButton() {
    CCZqMenuItemSprite* next = getControlAsCCZqMenuItemSprite("<btn>reward1");
    CCZqMenuItemSprite* leave = getControlAsCCZqMenuItemSprite("<btn>reward2");
    CCZqMenuItemSprite* alone = getControlAsCCZqMenuItemSprite("<btn>reward3");
    cTreasureInGameScene* duel = GetTreasureInGameScene();
    if (!next || !leave || !alone || !duel) return false;
    const int stage = duel->getStage();
    // Going on needs a stage left, or the bonus stage just played, and also cards and dice for
    // another duel. Otherwise only the exit is offered.
    bool goOn = (stage < stagesOnMap() || stage == kBonusStage) && usableAt(duel->getDifficult());
    if (stage >= stagesOnMap() && stage != kBonusStage) {
        // The last stage of the difficulty is cleared.
        TreasureAttUser& att = attacker();
        const int32_t cleared = att.pveClearDifficulty;
        const int32_t today = att.pveTodayDifficulty + 1;
        // Opens the next difficulty, never lowers what was open and stops at 3. Clearing
        // difficulty 1 with 1 open stores 2; clearing 3 computes 4 and stores 3.
        att.pveClearDifficulty = std::min(std::max(cleared, today), kMaxDifficulty);
        att.pveNextPveStage = 1;
        // Each run of this branch counts one more play for the day, so InitPopup() must run only
        // once for a win.
        att.pveDayCount += 1;
        // Drops the day's choice, so the stage tab goes back to opening maps by
        // pveClearDifficulty.
        att.pveTodayDifficulty = 0;
        goOn = false;
    }
    // All three buttons are hidden first, so the layout's own visibility does not matter: either
    // next and leave are shown, or the lone exit.
    for (CCZqMenuItemSprite* b : {next, leave, alone}) b->setVisible(false);
    // Named lists: the arrays of a ?: of two initializer_list temporaries end with the ?:.
    const std::initializer_list<CCZqMenuItemSprite*> onward{next, leave}, last{alone};
    for (CCZqMenuItemSprite* b : goOn ? onward : last) {
        b->setVisible(true);
        b->setEnabled(true);
    }
    return true;
}

void cTreasureWinPopupPVE::clickNext() {
    cTreasureInGameScene* duel = GetTreasureInGameScene();
    if (!duel) return;
    const int to = cTreasureInGameScene::GetChangeSceneName(1, duel->getDifficult(), true);
    // Without a bonus stage the popup either prepares the next duel in the same scene or returns
    // to the stage tab of the select scene.
    if (duel->getPlayerTreasureInfo().bonusStage < 1) {
        if (to == kStay)
            duel->ReadyNextDuel(attacker().pveNextPveStage, attacker().pveNextPveStage);
        else
            cTreasureInGameScene::ChangeToSelectScene(cTreasureSelectScene::TAB_STAGE);
        return;
    }
    // With a bonus stage waiting, a required change of scene comes first; the bonus popup opens
    // only when the duel scene stays.
    if (to != kStay) {
        changeTo(to);
        return;
    }
    if (cBonusStagePopup* bonus = cBonusStagePopup::node()) {
        // The bonus popup needs its scene and its direction set before SetBonusStagePopup() and
        // before it is shown.
        bonus->setInGameScene(duel);
        bonus->setGoingNextStage(true);
        bonus->SetBonusStagePopup();
        cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(bonus, cBonusStagePopup::kTag, true);
    }
}

cTreasureFailPopupPVE* cTreasureFailPopupPVE::node() { return make<cTreasureFailPopupPVE>(); }

bool cTreasureFailPopupPVE::SetupPopup() {
    if (!load("fail_pop1", true)) return false;
    // No %d here: SetupStageInfo() uses this scene name for whichever stage was lost.
    m_stageFormat = "Stage_ing";
    SetLoseEffect();
    return true;
}

bool cTreasureFailPopupPVE::SetupRewardList() {
    CCZqLayer* holder = getControlAsCCZqLayer("<layer>ItemResult");
    // A lost PvE duel has no reward rows, so the list layout is added as it stands, with title 0.
    CCZqUILayerEx* list = holder ? CCZqUILayerEx::simpleUI(cTreasureInGameScene::kFile, "Result2") : nullptr;
    if (!list) return false;
    SetRewardListTitle(0);
    holder->addChild(list);
    return true;
}

int cTreasureFailPopupPVE::GetCurrStage() const {
    // During a script the mark is fixed on stage 1, whatever the stored progress says.
    if (CScriptMgr::sharedClass()->GetUseOutGameScript()) return 1;
    return attacker().pveNextPveStage;
}

void cTreasureFailPopupPVE::clickNext() {
    cTreasureInGameScene* duel = GetTreasureInGameScene();
    if (!duel) return;
    const int difficulty = duel->getDifficult();
    // Trying again costs a new dice choice, so cards and dice are tested first and the refusal
    // popup opens when either is lacking.
    if (usableAt(difficulty)) {
        // Show() returns null when its layout cannot be built, hence the test before the
        // difficulty is set.
        if (cTreasureItemSelectPopup* popup = cTreasureItemSelectPopup::Show(difficulty)) popup->setSelectDiff(difficulty);
    } else {
        cTreasureCanNotEnterPopupEx::ShowPopup(difficulty, false, 2);
    }
}

cTreasureWinPopupBonus* cTreasureWinPopupBonus::node() { return make<cTreasureWinPopupBonus>(); }
cTreasureFailPopupBonus* cTreasureFailPopupBonus::node() { return make<cTreasureFailPopupBonus>(); }

void cTreasureFailPopupBonus::clickNext() {
    cTreasureInGameScene* duel = GetTreasureInGameScene();
    // The retry price follows the difficulty at the bonus stage; it is 0 when no duel scene is
    // current.
    const int price = duel ? cUtil::GetTreasureRetryPrice(duel->getDifficult(), kBonusStage) : 0;
    cTreasureRetryPopup::Show(m_outcome, price, cTreasureRetryPopup::KIND_BONUS);
}

// ---- PvP ----

bool cTreasureResultPopupPVP::SetupStageInfo() {
    // The first w marks keep their cleared look and mark w + 1 is the attack in progress. With w =
    // 1 and most = 3, mark 2 shows Attack_ing in a loop and mark 3 gets AttackOff_3. When w
    // reaches most, no mark is changed.
    const int w = attacker().pvpWinCount;
    const int most = static_cast<int>(cGlobal::sharedClass()->GetOptionData(0, kOptionMaxTodayPvp));
    for (int i = 1; i <= most; ++i) {
        SetupClearGift(i);
        if (i <= w) continue;
        if (CCZqSprite* stage = getControlAsCCZqSprite(numbered("<scene>stage%d", i).c_str())) {
            // The string made by numbered() lives until the end of this statement, so its c_str()
            // stays valid for the call. Storing the pointer in a variable first would leave it
            // dangling.
            stage->setSceneWithName(i == w + 1 ? "Attack_ing" : numbered("AttackOff_%d", i).c_str(), true);
            if (i == w + 1) stage->aniSetPlayLoop(true);
        }
        if (i == w + 1) show(this, numbered("<_scene>gift_cover%d", i), false);
        show(this, numbered("<_scene>gift_clear%d", i), false);
    }
    return true;
}

void cTreasureResultPopupPVP::clickExit() {
    cTreasureInGameScene* duel = GetTreasureInGameScene();
    // The duel holds a PvP difficulty, while the scene lookup takes the card type, so it is
    // converted first; the gifts use the same conversion.
    leaveTo(2, cTreasureEnterCheck::GetPVPDifficultToDataType(duel ? duel->getDifficult() : 0));
}

void cTreasureResultPopupPVP::SetupClearGift(int i) {
    if (cTreasureInGameScene* duel = GetTreasureInGameScene())
        addGift(i, cTreasureEnterCheck::GetPVPDifficultToDataType(duel->getDifficult()));
}

cTreasureWinPopupPVP* cTreasureWinPopupPVP::node() { return make<cTreasureWinPopupPVP>(); }

bool cTreasureWinPopupPVP::SetupPopup() {
    if (!load("pop_reward2", false)) return false;
    m_stageFormat = "Stage_ing";
    SetWinEffect();
    return true;
}

bool cTreasureWinPopupPVP::SetupButton() {
    // A PvP win has no next duel from here, so only the lone exit is shown.
    show(this, "<btn>reward1", false);
    show(this, "<btn>reward2", false);
    show(this, "<btn>reward3", true);
    return true;
}

cTreasureFailPopupPVP* cTreasureFailPopupPVP::node() { return make<cTreasureFailPopupPVP>(); }

bool cTreasureFailPopupPVP::SetupPopup() {
    if (!load("fail_pop2", true)) return false;
    m_stageFormat = "Stage_ing";
    SetLoseEffect();
    return true;
}

bool cTreasureFailPopupPVP::SetupRewardList() {
    CCZqLayer* holder = getControlAsCCZqLayer("<layer>ItemResult");
    if (!holder) return false;
    std::vector<int> keys;
    // The searched opponent's data is held by the attack lobby, which is looked up by its id
    // because the duel is the current scene. Without it the list stays empty.
    if (auto* lobby = dynamic_cast<cTreasurePvpAttackLobby*>(cSceneManager::sharedClass()->GetSceneBase(SCENE_TREASUREPVPATTACK))) {
        const TreasureDefUserSearchInfo found = lobby->getSearchInfo();
        for (int i = 0; i < 3; ++i)
            if (found.pieceUID[i] > 0) keys.push_back(found.pieceUID[i]);
    }
    // Without pieces this uses the same empty list and title as a lost PvE duel; with pieces, the
    // scrolling list and title 2.
    CCZqUILayerEx* list = CCZqUILayerEx::simpleUI(cTreasureInGameScene::kFile, keys.empty() ? "Result2" : "Result3");
    SetRewardListTitle(keys.empty() ? 0 : 2);
    // Unlike the PvE lists, a list that cannot be built does not fail the setup: the popup opens
    // without it.
    if (!list) return true;
    const RondelItemManager* tables = cGlobal::sharedClass()->getRondelItemManager();
    CCZqScrollLayerEx* scroll = list->getControlAsCCZqScrollLayerEx("<scroll>itemlist");
    for (int key : keys) {
        // A piece with no row in the defence card chance table is skipped, and the remaining
        // pieces are still listed.
        const TREASURE_DEFENCE_CARD_CHANCE* row = tables ? tables->GetTreasureDefenceCardChance(key) : nullptr;
        cTreasureResultRewardItem* item = row && scroll ? cTreasureResultRewardItem::node() : nullptr;
        // The -1 selects the row layout without a reward type icon.
        if (item && item->Init(row->stockID, row->skillID, row->currencyType, row->currencyValue, -1)) scroll->addItem(item);
    }
    holder->addChild(list);
    return true;
}

void cTreasureFailPopupPVP::clickNext() {
    cTreasureInGameScene* duel = GetTreasureInGameScene();
    // Priced for the attack being retried, which is the one after the wins so far: with 2 wins,
    // the price is that of number 3.
    const int price = duel ? cUtil::GetTreasureRetryPrice(duel->getDifficult(), attacker().pvpWinCount + 1) : 0;
    cTreasureRetryPopup::Show(m_outcome, price, cTreasureRetryPopup::KIND_PVP);
}

// ---- a reward row ----

cTreasureResultRewardItem* cTreasureResultRewardItem::node() { return make<cTreasureResultRewardItem>(); }

// Fills a row from a stock item, a skill item or a currency. A false result means the layout could
// not be built, and the callers then leave the row out; missing controls only leave their part
// empty.
bool cTreasureResultRewardItem::Init(int stockId, int skillStoreId, int currencyType, int currencyValue, int chanceReward) {
    // A negative chanceReward takes the plain row, 0 and above the row with a type icon.
    if (!initWithMultiSceneOfFile(cTreasureInGameScene::kFile, chanceReward < 0 ? "Result1" : "Result4")) return false;
    if (CCZqLayer* icon = getControlAsCCZqLayer("<layer>item"))
        cUtil::AddIconImage(icon, 0, stockId, skillStoreId, currencyType, currencyValue, false, false);
    if (CCZqFont* name = getControlAsCCZqFont("<text>item")) cUtil::SetIconName(name, stockId, skillStoreId, currencyType, currencyValue);
    if (chanceReward >= 0)
        if (CCZqLayer* type = getControlAsCCZqLayer("<layer>rewardType"))
            if (CCZqSprite* mark = CCZqSprite::spriteMultiSceneWithFile(cTreasureInGameScene::kFile,
                                                                        numbered("rewardIcon_%02d", chanceReward + 1).c_str())) {
                mark->aniSetPlayLoop(true);
                mark->playAnimation();
                type->addChild(mark);
            }
    return true;
}
