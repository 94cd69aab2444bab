// The duel's board: operator marks, dice button, timer, cards and dice, and the timed sequences
// that show the opponent's cards, roll the dice and play the three rounds. Durations are the
// script delays of the layouts in "spr/treasurehunt_stage.zqspr".
#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>
#include <tuple>
#include <string>

#include "client/cNet.h"
#include "ui/CCZqAnimationUILayerEx.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqSprite.h"
#include "ui/CCZqUILayerEx.h"
#include "ui/cImgNumber.h"
#include "screens/Card/cCardInfoScene.h"
#include "cTreasureInGameScene.h"
#include "cTreasurePvpAttackLobby.h"
#include "screens/Scene/cSceneManager.h"
#include "model/Data/ItemTableRecords.h"
#include "model/Data/RondelItemManager.h"
#include "model/Data/ClientTableRecords.h"
#include "model/Data/cDataFileManager.h"
#include "model/MathUtil.h"
#include "screens/Treasure/TreasureUi.h"
#include "model/Account/OwnedItems.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Data/SkillManager.h"
#include "ui/Text/cStringTable.h"
#include "model/cUtil.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Menu.h"
#include "engine/MenuItem.h"

namespace {
using treasureui::numbered;
using treasureui::show;

// This sprite file holds both the standing total ("GameNumber_N", drawn in drawBoardForDuel) and
// the rolling one ("gamenumber_N", played in playDiceTotalRollAnimation); m_totalDice picks N in
// both.
constexpr const char* kDiceNumFile = "spr/GameEffectDiceNum.zqspr";
// Pause in seconds before the first round, between two rounds, and between the last round and the
// result popup.
constexpr float kStep = 0.5f;
// In seconds; the comparison is strict, so a timer standing at exactly 10.0 does not yet bring up
// the warning.
constexpr float kWarningBelow = 10.0f;
// Board children.
constexpr int kSetMarkTag = 5;      // + slot 1-3
// The slot-based ranges sit side by side: set marks 6-8, select hints 9-11, the player's cards
// 12-14, the opponent's cards 15-17. Widening one of them would run into the next, and a
// removeChildByTag meant for one child would then take another.
constexpr int kSelectHintTag = 8;   // + slot 1-3
constexpr int kMyCardTag = 11;      // + slot 1-3
constexpr int kEnemyCardTag = 15;   // + round 0-2
// From here up to 25 each tag belongs to a single board child. clearBoard walks 6 to 25, so a new
// tagged child has to stay within that span, or the upper bound there has to move with it.
constexpr int kDiceMoveTag = 18;
constexpr int kDiceTotalRollTag = 19;
constexpr int kTalkTag = 20;
constexpr int kLineTag = 21;
constexpr int kFightTag = 22;
constexpr int kRoundResultTag = 23;
constexpr int kSignTag = 24;
constexpr int kWarningTag = 25;
// Children of controls.
constexpr int kTotalTag = 1000;
constexpr int kTimeTag = 1001;
constexpr int kMiddleTag = 1002;
// Set on the "victory_card" frame inside a card holder. setCardRemoveButtons and NextVersusReady
// find the frame again by this tag, so makeFrame has to be what puts it there.
constexpr int kFrameTag = 1003;
constexpr int kGoldTag = 1005;
constexpr int kInfoTag = 1006;

// Reads a delay from the stage file only. Steps timed by another sprite file, such as the dice
// total or the lucky item banner, call getScriptDelay with that file themselves.
float delay(const char* scene, const char* key) {
    return CCZqAnimationUILayerEx::getScriptDelay(cTreasureInGameScene::kFile, scene, key, false);
}

// Passes a null layout on as null, so lookups can be nested, as in layerOf(getBgLayer(), ...),
// with one check on the final result.
CCZqLayer* layerOf(CCZqUILayer* layout, const std::string& name) {
    return layout ? layout->getControlAsCCZqLayer(name.c_str()) : nullptr;
}

// Stretches each axis on its own, so the proportions change when the two shapes differ. A 200x300
// node in a 100x150 holder gets scale 0.5 on both axes and position (50, 75). A node without a
// size keeps its scale, which avoids a division by zero, and is still positioned at the middle.
// Both pointers must be non-null.
void fitInto(engine::Node* node, engine::Node* holder) {
    const engine::Size to = holder->getContentSize();
    const engine::Size from = node->getContentSize();
    if (from.width > 0 && from.height > 0) {
        node->setScaleX(to.width / from.width);
        node->setScaleY(to.height / from.height);
    }
    node->setPosition(to.width / 2, to.height / 2);
}

// Leaves the holder empty when the item is not in the item table or the inventory is not there.
// Callers that draw the opponent's card straight from m_enemy pass 0 as ownedUID, and the face
// gets an empty handler.
void addFace(CCZqLayer* holder, int itemInfoUID, int grade, int64_t ownedUID) {
    cInventory* inventory = cGlobal::sharedClass()->getInventory();
    const _ITEM_INFO* info = inventory ? inventory->GetItemInfo(itemInfoUID) : nullptr;
    if (!holder || !info) return;
    cCardInfoScene* face = cCardInfoScene::create();
    if (face && face->InitCardInfo_Treasure(info, grade, ownedUID, cCardInfoScene::Handler())) holder->addChild(face);
}

// The sprite comes back already playing but without a parent; the caller has to add it to a node
// and may hide it first, as drawBoardForDuel does.
CCZqSprite* loopingSprite(const char* file, const std::string& scene) {
    CCZqSprite* sprite = CCZqSprite::spriteSceneWithFile(file, scene.c_str());
    if (!sprite) return nullptr;
    sprite->aniSetPlayLoop(true);
    sprite->playAnimation();
    return sprite;
}

// One of the lines a defender's card of this id may say, picked at random; "" without one. The
// line is a text-table key.
std::string speechFor(int itemInfoUID) {
    // The first value of a row is the card's id, and the bytes of the remaining values hold the
    // text key. Several rows may carry the same id, so the matching keys are collected first and
    // one is drawn from them.
    cDataFileManager* data = cDataFileManager::sharedClass();
    if (!data) return "";
    std::vector<std::string> keys;
    for (const auto& entry : data->getTreasureSpeech()) {
        const _stTreasureSpeech& row = entry.second;
        if (row.value[0] != itemInfoUID) continue;
        const char* key = reinterpret_cast<const char*>(&row.value[1]);
        // The key may fill its space without a terminating zero, so its length is bounded by the
        // row's size less the leading id.
        keys.emplace_back(key, strnlen(key, sizeof row.value - sizeof row.value[0]));
    }
    if (keys.empty()) return "";
    // The upper bound passed is the last index: with three keys the range is 0 to 2. The empty
    // check above keeps it from becoming -1.
    const std::string& key = keys[GetRandomValue(0, static_cast<int>(keys.size()) - 1)];
    return cStringTable::sharedClass()->getText(key.c_str()).c_str();
}

// The item the attack lobby's search named for the defence card i, on its face.
void addItemChanceMark(CCZqLayer* holder, int i) {
    // The search result lives in the attack lobby scene, so without that scene no mark is drawn.
    // The index i has to be 0-2, matching the opponent's card order.
    auto* lobby = dynamic_cast<cTreasurePvpAttackLobby*>(cSceneManager::sharedClass()->GetSceneBase(SCENE_TREASUREPVPATTACK));
    const RondelItemManager* tables = cGlobal::sharedClass()->getRondelItemManager();
    if (!holder || !lobby || !tables) return;
    const TreasureDefUserSearchInfo found = lobby->getSearchInfo();
    const int key = found.pieceUID[i];
    // Keys start at 1; anything lower counts as no named item, and the tables are not asked.
    const TREASURE_DEFENCE_CARD_CHANCE* row = key >= 1 ? tables->GetTreasureDefenceCardChance(key) : nullptr;
    CCZqUILayerEx* mark = row ? CCZqUILayerEx::simpleUI(cTreasureInGameScene::kFile, "itemchance_big") : nullptr;
    if (!mark) return;
    // The table row is const and the icon helper is given a plain pointer, so it works on a local
    // copy and the shared table stays as it is.
    TREASURE_DEFENCE_CARD_CHANCE chance = *row;
    if (CCZqSprite* item = mark->getControlAsCCZqSprite("<scene>item")) cUtil::SetItemChanceIcon(item, &chance);
    holder->addChild(mark, 1);
}

// 1 win, 0 lose, anything else a draw.
const char* markOf(int result) { return result == 1 ? "<scene>win" : result == 0 ? "<scene>lose" : "<scene>draw"; }

// Leaves at most one of the three marks visible; a null mark hides all of them. The names are
// compared as text, not as pointers, so a caller may pass any string of the same spelling.
void showMark(CCZqUILayer* frame, const char* mark) {
    for (const char* name : {"<scene>win", "<scene>lose", "<scene>draw"}) show(frame, name, mark && std::string(name) == mark);
}
}  // namespace

// The delay runs as an action of the scene itself. Several calls in a row therefore count down
// side by side from the same moment, not one after another, and a single stopAllActions() cancels
// whatever is still waiting. Both skip handlers depend on that, so a step that must survive a skip
// cannot be queued here.
void cTreasureInGameScene::after(float seconds, void (cTreasureInGameScene::*step)()) {
    runAction(engine::Sequence::createWithTwoActions(engine::DelayTime::create(seconds),
                                                     engine::CallFunc::create([this, step] { (this->*step)(); })));
}

// ---- setup drawing ----

void cTreasureInGameScene::clearBoard() {
    // Places 1-3 are the player's and 4-6 the opponent's, for cards and dice alike. Only what was
    // put into the layers is removed; the layers themselves belong to the board layout and stay.
    CCZqUILayerEx* board = getBgLayer();
    if (!board) return;
    for (int n = 1; n <= 6; ++n) {
        if (CCZqLayer* card = layerOf(board, numbered("<layer>card%d", n))) card->removeAllChildren();
        if (CCZqLayer* dice = layerOf(board, numbered("<layer>DiceEye%d", n))) dice->removeAllChildren();
    }
    // The dice total's roll (19) removes itself when it ends.
    for (int tag = kSetMarkTag + 1; tag <= kWarningTag; ++tag)
        if (tag != kDiceTotalRollTag) board->removeChildByTag(tag, true);
}

static void setOperatorMark(CCZqLayer* holder, int op) {
    if (!holder) return;
    // The old mark goes first, so drawing the same place again replaces it instead of stacking a
    // second one on top.
    holder->removeChildByTag(kMiddleTag, true);
    CCZqUILayerEx* middle = CCZqUILayerEx::simpleUI(cTreasureInGameScene::kFile, "middle");
    if (!middle) return;
    holder->addChild(middle, 0, kMiddleTag);
    CCZqSprite* plus = middle->getControlAsCCZqSprite("<scene>plus1");
    CCZqSprite* times = middle->getControlAsCCZqSprite("<scene>multiply1");
    // Operator 1 is plus and 2 is times, the same numbers Score uses. With any other value the
    // layout stays as it was loaded and neither sprite is singled out.
    if (op != 1 && op != 2) return;
    CCZqSprite* on = op == 1 ? plus : times;
    CCZqSprite* off = op == 1 ? times : plus;
    if (off) {
        off->setVisible(false);
        off->stopAnimation();
    }
    if (on) {
        // The sprite is centred by the holder's size, since the same mark is used in the board's
        // own places and inside the card layouts.
        const engine::Size size = holder->getContentSize();
        on->setPosition(size.width / 2, size.height / 2);
        on->setVisible(true);
        on->aniSetPlayLoop(true);
        on->playAnimation();
    }
}

// Builds the parts that last through a duel. It reads m_round[].op, m_totalDice and m_remainTime,
// so these have to be set before the call. Children are removed by tag or by clearing their host,
// except for the slot marks at the end, which clearBoard has to have taken away.
void cTreasureInGameScene::drawBoardForDuel() {
    CCZqUILayerEx* board = getBgLayer();
    if (!board) return;
    for (int p = 0; p < 3; ++p) {
        // Each round is one column with the player's place above index p+1 and the opponent's at
        // p+4: round index 1 fills places 2 and 5 with the same operator. The places are shown
        // again here because drawMyCard and playCardSetToDefender hide them.
        for (int n : {p + 1, p + 4}) {
            show(board, numbered("<layer>stagepoint%d", n), true);
            setOperatorMark(layerOf(board, numbered("<layer>stagepoint%d", n)), m_round[p].op);
        }
    }
    if (CCZqLayer* host = layerOf(board, "<layer>Roll")) {
        host->removeAllChildren();
        CCZqSprite* normal = CCZqSprite::spriteSceneWithFile(kFile, "Roll");
        CCZqSprite* pressed = CCZqSprite::spriteSceneWithFile(kFile, "Roll_s");
        CCZqSprite* disabled = CCZqSprite::spriteSceneWithFile(kFile, "Roll_d");
        // The button needs its normal and pressed images; a missing disabled image is passed on as
        // null.
        if (normal && pressed) {
            auto* button = engine::MenuItemSprite::create(normal, pressed, disabled,
                                                          [this](engine::Ref* sender) { pressDiceButton(sender); });
            // The gold badge and the info text are children of the normal image, not of the
            // button. drawDiceButton and UpdateDiceStateText look them up there by tag, so they
            // must not be moved to another image.
            if (CCZqUILayerEx* gold = CCZqUILayerEx::simpleUI(kFile, "Roll_gold")) normal->addChild(gold, 0, kGoldTag);
            if (CCZqUILayerEx* info = CCZqUILayerEx::simpleUI(kFile, "Roll_info")) normal->addChild(info, 0, kInfoTag);
            button->setEnabled(true);
            engine::Menu* menu = engine::Menu::createWithItem(button);
            button->setTag(2);
            menu->setPosition(0, 0);
            host->addChild(menu, 0, 1);
        }
    }
    if (CCZqLayer* host = layerOf(board, "<layer>gamenumber")) {
        host->removeChildByTag(kTotalTag, true);
        if (CCZqSprite* total = CCZqSprite::spriteSceneWithFile(kDiceNumFile, numbered("GameNumber_%d", m_totalDice).c_str())) {
            // The total is present from the start but fully transparent; playDiceSprinkleAnimation
            // fades it in once the dice are thrown.
            total->setOpacity(0);
            host->addChild(total, 0, kTotalTag);
        }
    }
    if (CCZqLayer* host = layerOf(board, "<layer>time")) {
        host->removeChildByTag(kTimeTag, true);
        // The layout has to be added before drawTimer runs, because drawTimer finds the text
        // through this tag.
        if (CCZqUILayerEx* time = CCZqUILayerEx::simpleUI(kFile, "time")) host->addChild(time, 0, kTimeTag);
        drawTimer();
    }
    for (int n = 1; n <= 3; ++n) {
        // The child order on the board climbs with the stages of a duel: set marks 3-5, select
        // hints 6-8, the player's cards 9-11, the opponent's 12-14, thrown dice 15, total roll 16,
        // talk 17, then the round layouts 18-20, sign effect 21, time warning 22 and lucky item
        // banner 23. A new child needs a place in this row, or it covers a later stage or vanishes
        // behind an earlier one.
        for (auto [tag, name, z] : {std::tuple<int, const char*, int>{kSetMarkTag + n, "card%d_set", n + 2},
                                    {kSelectHintTag + n, "card%d_select", n + 5}}) {
            if (CCZqSprite* mark = loopingSprite(kFile, numbered(name, n))) {
                // Both marks of a slot start hidden; showSlotHint switches them on and off, so
                // they are not created again for each change.
                mark->setVisible(false);
                board->addChild(mark, z, tag);
            }
        }
    }
}

// Puts the button back to its waiting look: first frame, no price badge, the given text, disabled.
// enterDicePhase enables it after the roll, if the duel is still in the dice phase and the guide
// is not running.
void cTreasureInGameScene::drawDiceButton(const char* infoKey) {
    engine::MenuItemSprite* button = getDiceBtn();
    engine::Node* image = button ? button->getNormalImage() : nullptr;
    if (auto* sprite = dynamic_cast<CCZqSprite*>(image)) sprite->setSceneWithName("Start", false);
    if (engine::Node* gold = image ? image->getChildByTag(kGoldTag) : nullptr) gold->setVisible(false);
    UpdateDiceStateText(infoKey);
    EnableDiceButton(false);
}

// The key names a row of the string table, not the text itself. Without the button or its info
// layout nothing happens.
void cTreasureInGameScene::UpdateDiceStateText(const char* key) {
    engine::MenuItemSprite* button = getDiceBtn();
    engine::Node* image = button ? button->getNormalImage() : nullptr;
    auto* info = image ? dynamic_cast<CCZqUILayer*>(image->getChildByTag(kInfoTag)) : nullptr;
    if (CCZqFont* text = info ? info->getControlAsCCZqFont("<_text>info") : nullptr)
        text->setText(cStringTable::sharedClass()->getText(key).c_str());
}

// Rounds up, so 9.2 seconds reads 10 and 0.1 reads 1; the player sees 0 only when the time is
// really used up. Values at or below zero read 0, never a negative number.
void cTreasureInGameScene::drawTimer() {
    CCZqLayer* host = layerOf(getBgLayer(), "<layer>time");
    auto* time = host ? dynamic_cast<CCZqUILayer*>(host->getChildByTag(kTimeTag)) : nullptr;
    if (CCZqFont* text = time ? time->getControlAsCCZqFont("<_text>time") : nullptr)
        text->setText(std::to_string(m_remainTime > 0 ? static_cast<int>(std::ceil(m_remainTime)) : 0).c_str());
}

// Takes a whole span off at once, whereas ScheduleRemainTime takes off one tick. With 12.5 seconds
// left, 15 gives 0 and also stops the ticking. The low-time warning is not raised here; the next
// tick does that if time remains.
void cTreasureInGameScene::UpdateRemainTime(float seconds) {
    m_remainTime = std::max(0.0F, m_remainTime - seconds);
    drawTimer();
    if (m_remainTime <= 0) unschedule(&cTreasureInGameScene::ScheduleRemainTime);
}

// Does not unschedule the timer itself. If ScheduleRemainTime is still running, its next tick
// finds the time at or below zero, sets it back to 0 and stops.
void cTreasureInGameScene::SetRemainTimeToZero() {
    m_remainTime = 0;
    drawTimer();
}

void cTreasureInGameScene::ScheduleRemainTime(float dt) {
    m_remainTime -= dt;
    CCZqUILayerEx* board = getBgLayer();
    // The counter lets the warning appear once, not on each tick below ten seconds. Without a
    // board it is not advanced, so a later tick can still show the warning.
    if (m_remainTime < kWarningBelow && m_warningCount == 0 && board) {
        ++m_warningCount;
        if (CCZqUILayerEx* warning = CCZqUILayerEx::simpleUI(kFile, "Warning_time")) {
            board->addChild(warning, 22, kWarningTag);
            // The removal runs on the warning itself, not on the scene, so skipping a sequence
            // with stopAllActions() does not leave it standing on the board.
            warning->runAction(engine::Sequence::createWithTwoActions(
                engine::DelayTime::create(delay("Warning_time", "playEnd")), engine::RemoveSelf::create(true)));
        }
    }
    // Running out only stops the count here; no attack is sent and the game state does not change.
    if (m_remainTime <= 0) {
        m_remainTime = 0;
        unschedule(&cTreasureInGameScene::ScheduleRemainTime);
    }
    drawTimer();
}

// Slot numbers are 1-3. The two marks are independent flags, so a caller can show either one, both
// or neither; marks that were not created are passed over.
void cTreasureInGameScene::showSlotHint(int n, bool select, bool set) {
    CCZqUILayerEx* board = getBgLayer();
    if (!board) return;
    if (engine::Node* hint = board->getChildByTag(kSelectHintTag + n)) hint->setVisible(select);
    if (engine::Node* mark = board->getChildByTag(kSetMarkTag + n)) mark->setVisible(set);
}

void cTreasureInGameScene::showTouchHint(int n) {
    CCZqLayer* holder = layerOf(getBgLayer(), numbered("<layer>card%d", n));
    if (!holder) return;
    // Inside the card layer the hint's tag is slot + 2, so slot 1 uses tag 3. Removing it first
    // keeps repeated calls, such as one after each roll, from piling up hints.
    holder->removeChildByTag(n + 2, true);
    if (CCZqSprite* touch = loopingSprite(kFile, "TouchCard")) holder->addChild(touch, 0, n + 2);
}

void cTreasureInGameScene::setCardButtons(bool on) {
    for (int n = 1; n <= 3; ++n) treasureui::enable(getBgLayer(), numbered("<btn>Card_Prop_%d", n), on);
}

void cTreasureInGameScene::setCardRemoveButtons(bool on) {
    CCZqUILayerEx* board = getBgLayer();
    // Walks from the card layout through its holder to the frame that makeFrame tagged, since the
    // button belongs to the frame. A missing board ends the loop at once.
    for (int n = 1; board && n <= 3; ++n) {
        auto* layout = dynamic_cast<CCZqUILayer*>(board->getChildByTag(kMyCardTag + n));
        CCZqLayer* holder = layerOf(layout, numbered("<_layer>card%d", n));
        auto* frame = holder ? dynamic_cast<CCZqUILayer*>(holder->getChildByTag(kFrameTag)) : nullptr;
        treasureui::enable(frame, "<btn>no", on);
        show(frame, "<btn>no", on);
    }
}

// The frame "victory_card" with a card face, its marks hidden; "<btn>no" carries the tag given.
static CCZqUILayerEx* makeFrame(cTreasureInGameScene* scene, CCZqLayer* holder, const TreasureItem& card, int removeTag) {
    if (!holder) return nullptr;
    holder->removeChildByTag(kFrameTag, true);
    CCZqUILayerEx* frame = CCZqUILayerEx::simpleUI(cTreasureInGameScene::kFile, "victory_card");
    if (!frame) return nullptr;
    frame->setCommandTarget(scene, &cTreasureInGameScene::OnCommand);
    // The button carries the board tag of the card layout it belongs to: drawMyCard passes 12-14
    // for slots 1-3. The opponent's cards and the cards of a finished round pass 0, as they have
    // no board tag to take back.
    if (engine::Node* no = frame->getControl("<btn>no")) no->setUserValue(removeTag);
    showMark(frame, nullptr);
    addFace(layerOf(frame, "<layer>card3"), card.ItemInfoUID, card.gradeType, card.OwnedItemUID);
    // The frame is scaled as a whole after the face is in it, so the face needs no scaling of its
    // own.
    fitInto(frame, holder);
    holder->addChild(frame, 0, kFrameTag);
    return frame;
}

// An empty slot becomes a zeroed item. A card that is there must have its owned item behind it,
// because the result of GetHaveItem is read without a check.
static TreasureItem itemOf(const cRondelItem* card) {
    if (!card) return TreasureItem{};
    const stRONDEL_ITEM* r = card->GetHaveItem();
    return TreasureItem{r->ItemInfoUID, r->gradeType, r->OwnedItemUID};
}

// Slot n must be 1-3, since slot(n) and m_round are indexed with n-1. The old layout is removed
// first, so placing another card in a slot simply redraws it.
void cTreasureInGameScene::drawMyCard(int n) {
    CCZqUILayerEx* board = getBgLayer();
    if (!board) return;
    board->removeChildByTag(kMyCardTag + n, true);
    CCZqUILayerEx* layout = CCZqUILayerEx::simpleUI(kFile, numbered("card%d_in", n).c_str());
    if (!layout) return;
    board->addChild(layout, n + 8, kMyCardTag + n);
    makeFrame(this, layerOf(layout, numbered("<_layer>card%d", n)), itemOf(slot(n)), kMyCardTag + n);
    // The card layout brings its own operator place, so the board's one is hidden to avoid showing
    // the mark twice. drawBoardForDuel turns it on again for the next duel.
    show(board, numbered("<layer>stagepoint%d", n), false);
    setOperatorMark(layerOf(layout, numbered("<layer>stagepoint%d", n)), m_round[n - 1].op);
}

// ---- the opponent's cards, the dice total and the dice roll ----

void cTreasureInGameScene::playCardAppearToDefender() {
    // Starts the opening sequence: talk, the opponent's three cards, the dice total, the throw,
    // the roll with its three reveals, then enterDicePhase. Each step queues the next through
    // after().
    CCZqUILayerEx* board = getBgLayer();
    if (!board) return;
    m_talkCount = 0;
    // The rounds are worked out before anything is shown, because the operator marks, dice and
    // scores drawn later are read from m_round.
    for (int i = 0; i < 3; ++i) computeRound(i);
    if (CCZqUILayerEx* talk = CCZqUILayerEx::simpleUI(kFile, "rivalcard_talk_out")) {
        if (CCZqLayer* skip = layerOf(talk, "<layer>btn_skip"))
            if (CCZqUILayerEx* button = CCZqUILayerEx::simpleUI(kFile, "btn_skip")) {
                button->setCommandTarget(this, &cTreasureInGameScene::OnCommand_RivalCardTalkOut);
                skip->addChild(button);
            }
        // The chance marks come from the lobby's search for a PvP opponent, so PvE duels and the
        // guide go without them.
        const bool chances = isPvp() && !inTutorial();
        for (int i = 0; i < 3; ++i) {
            CCZqLayer* holder = layerOf(talk, numbered("<_layer>card%d", i + 4));
            addFace(holder, m_enemy[i].ItemInfoUID, m_enemy[i].gradeType, 0);
            if (chances) addItemChanceMark(holder, i);
            show(talk, numbered("<text>talkbox%d", i + 4), false);
            if (CCZqFont* bubble = talk->getControlAsCCZqFont(numbered("<text>talkbox%d", i + 4).c_str()))
                bubble->setText(speechFor(m_enemy[i].ItemInfoUID).c_str());
        }
        board->addChild(talk, 17, kTalkTag);
    }
    // The three delays and the final one below all count from now. They are queued even if the
    // talk layout could not be loaded, so the duel still moves on.
    for (const char* key : {"talk_visible1", "talk_visible2", "talk_visible3"})
        after(delay("rivalcard_talk_out", key), &cTreasureInGameScene::showTalk);
    after(delay("rivalcard_talk_out", "playEnd"), &cTreasureInGameScene::startCardSet);
}

// The bubbles are numbered like the opponent's cards, 4-6: the first call shows bubble 4 and the
// third bubble 6. The counter advances even without a talk layout, so it keeps step with the
// timers.
void cTreasureInGameScene::showTalk() {
    auto* talk = dynamic_cast<CCZqUILayer*>(getBgLayer() ? getBgLayer()->getChildByTag(kTalkTag) : nullptr);
    const int n = m_talkCount++ + 4;
    engine::Node* bubble = talk ? talk->getControl(numbered("<text>talkbox%d", n).c_str()) : nullptr;
    if (!bubble) return;
    bubble->setVisible(true);
    // The bubble stays for 0.6 seconds and then fades out in 0.1, on its own action.
    bubble->runAction(engine::Sequence::createWithTwoActions(engine::DelayTime::create(0.6f), engine::FadeTo::create(0.1f, 0)));
}

void cTreasureInGameScene::OnCommand_RivalCardTalkOut(engine::Node*, void* command) {
    if (!treasureui::isCommand(command, "<btn>skip")) return;
    // This has to come before startCardSet: the talk's own end timer is still waiting and would
    // otherwise start placing the cards a second time.
    stopAllActions();
    startCardSet();
}

void cTreasureInGameScene::startCardSet() {
    m_rivalCount = 0;
    playCardSetToDefender();
}

// Places one card per call and queues itself for the next. The first call uses layout
// "rival_card4_in" with tag 15, the third "rival_card6_in" with tag 17. The count must be reset by
// startCardSet, as a call beyond the third returns at once.
void cTreasureInGameScene::playCardSetToDefender() {
    CCZqUILayerEx* board = getBgLayer();
    if (!board || m_rivalCount > 2) return;
    const int c = m_rivalCount;
    // Takes effect on the first card; for the other two the talk is already gone.
    board->removeChildByTag(kTalkTag, true);
    board->removeChildByTag(kEnemyCardTag + c, true);
    if (CCZqUILayerEx* layout = CCZqUILayerEx::simpleUI(kFile, numbered("rival_card%d_in", c + 4).c_str())) {
        board->addChild(layout, c + 12, kEnemyCardTag + c);
        makeFrame(this, layerOf(layout, numbered("<_layer>card%d", c + 4)), m_enemy[c], 0);
        setOperatorMark(layerOf(layout, numbered("<layer>stagepoint%d", c + 4)), m_round[c].op);
    }
    show(board, numbered("<layer>stagepoint%d", c + 4), false);
    ++m_rivalCount;
    // The gap after the first card's layout is used for each card. In the guide the sequence ends
    // with the third card, and playDiceTotalRollAnimation has to be called separately to go on.
    if (m_rivalCount < 3)
        after(delay("rival_card4_in", "triggerTime"), &cTreasureInGameScene::playCardSetToDefender);
    else if (!inTutorial())
        playDiceTotalRollAnimation();
}

void cTreasureInGameScene::playDiceTotalRollAnimation() {
    CCZqUILayerEx* board = getBgLayer();
    if (!board) return;
    const std::string name = numbered("gamenumber_%d", m_totalDice);
    // The roll normally removes itself, but one still on the board would be covered by the new one
    // and keep the shared tag.
    board->removeChildByTag(kDiceTotalRollTag, true);
    if (CCZqSprite* roll = CCZqSprite::spriteMultiSceneWithFile(kDiceNumFile, name.c_str())) {
        roll->playAnimation();
        board->addChild(roll, 16, kDiceTotalRollTag);
    }
    after(CCZqAnimationUILayerEx::getScriptDelay(kDiceNumFile, name.c_str(), "PlayEnd", false),
          &cTreasureInGameScene::playDiceSetAnimation);
}

// Queues two steps from the same moment: the sign effect during the throw, and the real roll when
// the throw has ended.
void cTreasureInGameScene::playDiceSetAnimation() {
    CCZqUILayerEx* board = getBgLayer();
    if (!board) return;
    board->removeChildByTag(kDiceTotalRollTag, true);
    for (int n = 4; n <= 6; ++n)
        if (CCZqLayer* mark = layerOf(board, numbered("<layer>stagepoint%d", n))) mark->removeChildByTag(0, true);
    board->removeChildByTag(kDiceMoveTag, true);
    if (CCZqUILayerEx* move = CCZqUILayerEx::simpleUI(kFile, "dice_move")) board->addChild(move, 15, kDiceMoveTag);
    after(delay("dice_move", "SprinkleTrigger"), &cTreasureInGameScene::playDiceSprinkleAnimation);
    after(delay("dice_move", "playEnd"), &cTreasureInGameScene::rollAllDice);
}

void cTreasureInGameScene::playDiceSprinkleAnimation() {
    CCZqUILayerEx* board = getBgLayer();
    if (!board) return;
    board->removeChildByTag(kSignTag, true);
    if (CCZqUILayerEx* sign = CCZqUILayerEx::simpleUI(kFile, "dice_signeffect")) board->addChild(sign, 21, kSignTag);
    CCZqLayer* host = layerOf(board, "<layer>gamenumber");
    // Fades in the total that drawBoardForDuel created with opacity 0; the number itself was fixed
    // there.
    if (engine::Node* total = host ? host->getChildByTag(kTotalTag) : nullptr)
        total->runAction(engine::FadeTo::create(0.5f, 255));
}

void cTreasureInGameScene::rollAllDice() { setDiceRollAnimation(false); }

// With onlyPlayer set, places 1-3 are rolled anew and the opponent's dice stay untouched. The
// player's values are read from m_round, so new dice have to be stored there first. The reveals
// are timed here and done by setRollDiceToNumber.
void cTreasureInGameScene::setDiceRollAnimation(bool onlyPlayer) {
    CCZqUILayerEx* board = getBgLayer();
    if (!board) return;
    board->removeChildByTag(kDiceMoveTag, true);
    m_revealCount = 0;
    CCZqLayer* reference = layerOf(board, "<layer>DiceEye3");
    // Place 3 is the size at which a die is drawn unscaled. If it is 80 wide, a die in a place 60
    // wide gets scale 0.75; without the reference the scale stays 1.
    const float width = reference ? reference->getContentSize().width : 0;
    for (int i = 0; i < 3; ++i) {
        // The player's die of the column, or the player's and the opponent's (named lists: the
        // arrays of a ?: of two initializer_list temporaries end with the ?:).
        const std::initializer_list<int> mine{i + 1}, both{i + 1, i + 4};
        for (int n : onlyPlayer ? mine : both) {
            CCZqLayer* holder = layerOf(board, numbered("<layer>DiceEye%d", n));
            if (!holder) continue;
            holder->removeAllChildren();
            // The opponent's dice are drawn as face 7, not as their value. The real one appears in
            // VisibleDiceScore when its round is fought, or earlier for the first die through
            // viewLuckyItemViewDice.
            const int face = n <= 3 ? m_round[i].myDice : 7;
            const float scale = width > 0 ? holder->getContentSize().width / width : 1.0f;
            const engine::Size size = holder->getContentSize();
            if (CCZqSprite* die = CCZqSprite::spriteSceneWithFile(kFile, numbered("Dice_%d", face).c_str())) {
                // Tag 0 is the final face, hidden for now, and tag 1 the rolling sprite above it.
                // setRollDiceToNumber relies on these two tags to swap them.
                die->setVisible(false);
                die->setScale(scale);
                die->setPosition(size.width / 2, size.height / 2);
                holder->addChild(die, 0, 0);
            }
            if (CCZqSprite* rolling = CCZqSprite::spriteMultiSceneWithFile(kFile, "dice_ani")) {
                rolling->setScale(scale);
                rolling->setPosition(size.width / 2, size.height / 2);
                rolling->playAnimation();
                holder->addChild(rolling, 1, 1);
            }
        }
    }
    m_revealOnlyPlayer = onlyPlayer;
    // One column is revealed after each third of the roll: at 1.5 seconds the reveals come at 0.5,
    // 1.0 and 1.5. The queued steps take no arguments, so the choice of sides and the column count
    // are kept in members.
    const float d = delay("dice_ani", "playEnd");
    after(d / 3, &cTreasureInGameScene::setRollDiceToNumber);
    after(2 * d / 3, &cTreasureInGameScene::setRollDiceToNumber);
    after(d, &cTreasureInGameScene::setRollDiceToNumber);
}

// The first call uncovers place 1, and place 4 too unless only the player rolled; the third does
// the same for 3 and 6. Calls after the third are ignored until setDiceRollAnimation resets the
// count.
void cTreasureInGameScene::setRollDiceToNumber() {
    CCZqUILayerEx* board = getBgLayer();
    if (!board || m_revealCount > 2) return;
    const int k = m_revealCount++;
    const std::initializer_list<int> mine{k + 1}, both{k + 1, k + 4};
    for (int n : m_revealOnlyPlayer ? mine : both) {
        CCZqLayer* holder = layerOf(board, numbered("<layer>DiceEye%d", n));
        if (!holder) continue;
        if (engine::Node* face = holder->getChildByTag(0)) face->setVisible(true);
        if (auto* rolling = dynamic_cast<CCZqSprite*>(holder->getChildByTag(1))) {
            rolling->stopAnimation();
            holder->removeChild(rolling, true);
        }
    }
    if (m_revealCount < 3) return;
    // Once the rounds have begun, a finishing roll must not open the dice and card controls again.
    if (m_gameState == GAME_DICE || m_gameState == GAME_CARD) enterDicePhase();
}

// Runs after the first roll and again after a roll of the player's dice alone, so it has to bear
// repeating: the status request is guarded by its flag, and touch hints are replaced.
void cTreasureInGameScene::enterDicePhase() {
    if (m_gameState == GAME_DICE && !m_statusRequested) {
        // Sent when the third die shows, even within the first second of the duel.
        const int64_t elapsed = cGlobal::sharedClass()->getDeviceTime() - m_startGameTime;
        // The difference is taken in 64 bits and held at zero, so a device clock set back during
        // the duel does not send a negative time. Started at 1000 and now at 1004, it sends 4.
        cNet::sharedClass()->SendCS_TREASURE_GET_GAME_STATUS(0, static_cast<int>(std::max<int64_t>(0, elapsed)), 0);
        m_statusRequested = true;
    }
    m_startAnimationViewed = true;
    // In the card phase the dice are final, so the button is not enabled there; in the guide it is
    // left alone as well.
    if (m_gameState == GAME_DICE && !inTutorial()) EnableDiceButton(true);
    setCardButtons(true);
    for (int n = 1; n <= 3; ++n) {
        // Filled slots keep their look: with slot 1 filled, only slots 2 and 3 get the touch and
        // select hints.
        if (slot(n)) continue;
        showTouchHint(n);
        showSlotHint(n, true, false);
    }
    if (guideStep(2)) callGuide("DoneDiceRoll");
}

// ---- the rounds ----

void cTreasureInGameScene::StartRounds() { after(kStep, &cTreasureInGameScene::SetVersusMultiScene); }

// Builds a layout with both cards but does not add it to the board; the caller does that with its
// own order and tag. The two numbers name the card layers, which differ by layout: "line2" uses 2
// and 5, while the fight and result layouts use 1 and 2.
static CCZqUILayerEx* roundLayout(cTreasureInGameScene* scene, const char* name, const TreasureItem& mine,
                                  const TreasureItem& theirs, int myNumber, int theirNumber) {
    CCZqUILayerEx* layout = CCZqUILayerEx::simpleUI(cTreasureInGameScene::kFile, name);
    if (!layout) return nullptr;
    layout->setCommandTarget(scene, &cTreasureInGameScene::OnCommand_CardFight);
    addFace(layerOf(layout, numbered("<_layer>card%d", myNumber)), mine.ItemInfoUID, mine.gradeType, mine.OwnedItemUID);
    addFace(layerOf(layout, numbered("<_layer>card%d", theirNumber)), theirs.ItemInfoUID, theirs.gradeType, 0);
    return layout;
}

// Opens the round that m_gameState names. State 3 gives r = 1: the cards with tags 13 and 16 leave
// the board and "line2" shows them meeting. SetReverseCard puts them back after the fight.
void cTreasureInGameScene::SetVersusMultiScene() {
    CCZqUILayerEx* board = getBgLayer();
    const int r = m_gameState - GAME_ROUND1;
    if (!board || !valid(r)) return;
    board->removeChildByTag(kMyCardTag + r + 1, true);
    board->removeChildByTag(kEnemyCardTag + r, true);
    const std::string line = numbered("line%d", r + 1);
    if (m_cards[r])
        if (CCZqUILayerEx* layout = roundLayout(this, line.c_str(), itemOf(m_cards[r]), m_enemy[r], r + 1, r + 4))
            board->addChild(layout, 18, kLineTag);
    // Queued whether or not the layout could be built, so a missing card or layout does not halt
    // the rounds.
    after(delay(line.c_str(), "playEnd"), &cTreasureInGameScene::SetFightAnimation);
}

// The fight sets its scores hidden and VisibleTotalScore uncovers them; the result layout shows
// them at once.
static void setNumber(CCZqUILayerEx* layout, const char* name, int value, bool visible) {
    if (cImgNumber* number = layout ? layout->getControlAsImgNumber(name) : nullptr) {
        number->SetText(std::to_string(value).c_str(), false);
        number->setVisible(visible);
    }
}

static void setBigDice(CCZqUILayer* layout, const char* name, int face) {
    CCZqLayer* holder = layerOf(layout, name);
    if (!holder) return;
    // The old die is replaced, so VisibleDiceScore can swap face 7 for the real value and may run
    // twice without leaving two dice.
    holder->removeChildByTag(0, true);
    if (CCZqSprite* die = CCZqSprite::spriteSceneWithFile(cTreasureInGameScene::kFile, numbered("BigDice_%d", face).c_str())) {
        const engine::Size size = holder->getContentSize();
        die->setPosition(size.width / 2, size.height / 2);
        holder->addChild(die, 0, 0);
    }
}

void cTreasureInGameScene::SetFightAnimation() {
    CCZqUILayerEx* board = getBgLayer();
    const int r = m_gameState - GAME_ROUND1;
    if (!board || !valid(r)) return;
    board->removeChildByTag(kLineTag, true);
    board->removeChildByTag(kFightTag, true);
    if (CCZqUILayerEx* fight = roundLayout(this, "card_fight", itemOf(m_cards[r]), m_enemy[r], 1, 2)) {
        if (CCZqLayer* skip = layerOf(fight, "<layer>btn_skip"))
            if (CCZqUILayerEx* button = CCZqUILayerEx::simpleUI(kFile, "btn_skip")) {
                button->setCommandTarget(this, &cTreasureInGameScene::OnCommand_CardFight);
                skip->addChild(button);
            }
        // The scores are filled in now and merely uncovered later, so the later step needs no
        // round data.
        setNumber(fight, "<_imgNum>bignum_L", m_round[r].myScore, false);
        setNumber(fight, "<_imgNum>bignum_R", m_round[r].enemyScore, false);
        setBigDice(fight, "<_layer>bigdice1", m_round[r].myDice);
        // Keeps the opponent's value hidden until the layout's dice trigger.
        setBigDice(fight, "<_layer>bigdice2", 7);
        board->addChild(fight, 19, kFightTag);
    }
    const float dice = delay("card_fight", "triggerShowDice");
    const float score = delay("card_fight", "triggerShowScore");
    // The three steps count from the start of the fight, so their order is set by the delays in
    // the layout, not by the order of these lines.
    after(dice, &cTreasureInGameScene::VisibleDiceScore);
    after(score, &cTreasureInGameScene::VisibleTotalScore);
    after(delay("card_fight", "playEnd"), &cTreasureInGameScene::SetResultAnimation);
}

// Shows the opponent's real die in two places: in the fight layout, and on the board, where it
// stays after the fight layout is gone. The skip handler calls it too, so the board is right even
// when the timer never got to run.
void cTreasureInGameScene::VisibleDiceScore() {
    const int r = m_gameState - GAME_ROUND1;
    if (!valid(r)) return;
    setBigDice(getFightPopup(), "<_layer>bigdice2", m_round[r].enemyDice);
    CCZqUILayerEx* board = getBgLayer();
    CCZqLayer* holder = layerOf(board, numbered("<layer>DiceEye%d", r + 4));
    if (!holder) return;
    holder->removeAllChildren();
    if (CCZqSprite* die = CCZqSprite::spriteSceneWithFile(kFile, numbered("Dice_%d", m_round[r].enemyDice).c_str())) {
        CCZqLayer* reference = layerOf(board, "<layer>DiceEye3");
        const float width = reference ? reference->getContentSize().width : 0;
        if (width > 0) die->setScale(holder->getContentSize().width / width);
        die->setPosition(holder->getContentSize().width / 2, holder->getContentSize().height / 2);
        holder->addChild(die, 0, 0);
    }
}

void cTreasureInGameScene::VisibleTotalScore() {
    CCZqUILayer* fight = getFightPopup();
    for (const char* name : {"<_imgNum>bignum_L", "<_imgNum>bignum_R"})
        if (engine::Node* number = fight ? fight->getControl(name) : nullptr) number->setVisible(true);
}

// Cancels the waiting fight steps and then does what must not be lost: the opponent's die on the
// board and the result. The scores need no uncovering, because SetResultAnimation removes the
// fight and shows its own numbers. Without stopAllActions the result would be staged twice.
void cTreasureInGameScene::OnCommand_CardFight(engine::Node*, void* command) {
    if (!treasureui::isCommand(command, "<btn>skip")) return;
    stopAllActions();
    VisibleDiceScore();
    SetResultAnimation();
}

void cTreasureInGameScene::SetResultAnimation() {
    CCZqUILayerEx* board = getBgLayer();
    const int r = m_gameState - GAME_ROUND1;
    if (!board || !valid(r)) return;
    // The outcome is the server's, not a comparison of the two scores drawn here.
    const int win = m_outcome.win[r];
    const int grade = m_enemy[r].gradeType;
    // A win is staged by the grade of the beaten card: grade 4 takes the "_s" layout, grade 5
    // "_S+", any other "_A". The name also selects the delay below, so both always belong to the
    // same layout.
    const char* name = win == 1   ? (grade == 4 ? "card_fight_win_s" : grade == 5 ? "card_fight_win_S+" : "card_fight_win_A")
                       : win == 0 ? "card_fight_lose"
                                  : "card_fight_draw";
    board->removeChildByTag(kRoundResultTag, true);
    if (CCZqUILayerEx* result = roundLayout(this, name, itemOf(m_cards[r]), m_enemy[r], 1, 2)) {
        setNumber(result, "<_imgNum>bignum_L", m_round[r].myScore, true);
        setNumber(result, "<_imgNum>bignum_R", m_round[r].enemyScore, true);
        board->addChild(result, 20, kRoundResultTag);
    }
    board->removeChildByTag(kFightTag, true);
    after(delay(name, "playEnd"), &cTreasureInGameScene::SetReverseCard);
}

// Puts both cards of the round back on the board with their marks, under the tags they had before,
// so NextVersusReady can find their frames. The remove buttons are hidden, since a played card can
// no longer be taken back.
void cTreasureInGameScene::SetReverseCard() {
    CCZqUILayerEx* board = getBgLayer();
    const int r = m_gameState - GAME_ROUND1;
    if (!board || !valid(r)) return;
    const int win = m_outcome.win[r];
    board->removeChildByTag(kMyCardTag + r + 1, true);
    if (CCZqUILayerEx* mine = CCZqUILayerEx::simpleUI(kFile, numbered("card%d_in", r + 1).c_str())) {
        board->addChild(mine, r + 9, kMyCardTag + r + 1);
        CCZqUILayerEx* frame = makeFrame(this, layerOf(mine, numbered("<_layer>card%d", r + 1)), itemOf(m_cards[r]), 0);
        showMark(frame, markOf(win));
        treasureui::enable(frame, "<btn>no", false);
        show(frame, "<btn>no", false);
    }
    board->removeChildByTag(kEnemyCardTag + r, true);
    if (CCZqUILayerEx* theirs = CCZqUILayerEx::simpleUI(kFile, numbered("rival_card%d_in", r + 4).c_str())) {
        board->addChild(theirs, r + 12, kEnemyCardTag + r);
        CCZqUILayerEx* frame = makeFrame(this, layerOf(theirs, numbered("<_layer>card%d", r + 4)), m_enemy[r], 0);
        // The opponent's mark is the player's result turned round: 1 becomes 0, 0 becomes 1, and a
        // draw is passed as 2, which markOf reads as a draw.
        showMark(frame, markOf(win == 1 ? 0 : win == 0 ? 1 : 2));
        treasureui::enable(frame, "<btn>no", false);
        show(frame, "<btn>no", false);
    }
    after(delay("rival_card4_in", "triggerTime"), &cTreasureInGameScene::EndVersusAnimation);
}

void cTreasureInGameScene::EndVersusAnimation() {
    if (CCZqUILayerEx* board = getBgLayer()) board->removeChildByTag(kRoundResultTag, true);
    // Even with no delay the next step goes through the scene's actions, so it is not run from
    // inside this one.
    after(0, &cTreasureInGameScene::NextVersusReady);
}

// Scores the finished round and moves to the next one. It has to run once per round, since each
// call adds a point. Outcomes 1, 2 and 0 over three rounds give 1:0, 2:0 and 2:1.
void cTreasureInGameScene::NextVersusReady() {
    CCZqUILayerEx* board = getBgLayer();
    const int r = m_gameState - GAME_ROUND1;
    if (!board || !valid(r)) return;
    const int win = m_outcome.win[r];
    // A draw is a point for the player.
    if (win != 0)
        ++m_myPoint;
    else
        ++m_enemyPoint;
    // The mark of the round just played, as its reversed cards show it.
    m_prevResult = win == 1 ? 1 : win == 0 ? 2 : 0;
    if (CCZqFont* score = board->getControlAsCCZqFont("<_text>0:0"))
        score->setText((std::to_string(m_myPoint) + ":" + std::to_string(m_enemyPoint)).c_str());
    auto frameOf = [&](int tag, int number) {
        auto* layout = dynamic_cast<CCZqUILayer*>(board->getChildByTag(tag));
        CCZqLayer* holder = layerOf(layout, numbered("<_layer>card%d", number));
        return holder ? dynamic_cast<CCZqUILayer*>(holder->getChildByTag(kFrameTag)) : nullptr;
    };
    CCZqUILayer* mine = frameOf(kMyCardTag + r + 1, r + 1);
    CCZqUILayer* theirs = frameOf(kEnemyCardTag + r, r + 4);
    // The numbers differ from those in m_outcome.win: here 1 is won, 2 lost and 0 a draw. Only the
    // loser's card is marked; the winner's keeps the mark SetReverseCard gave it.
    if (m_prevResult == 1) {
        showMark(theirs, "<scene>lose");
    } else if (m_prevResult == 2) {
        showMark(mine, "<scene>lose");
    } else {
        showMark(mine, "<scene>draw");
        showMark(theirs, "<scene>draw");
    }
    if (m_gameState >= GAME_ROUND3) {
        // Each round gives one point to one side, so three rounds counted from 0:0 cannot end
        // level: 2:1 stores 0, won, and 1:2 stores 1, lost.
        m_finalResult = m_myPoint < m_enemyPoint ? 1 : 0;
        m_gameState = GAME_RESULT;
        after(kStep, &cTreasureInGameScene::ShowResultPopup);
        return;
    }
    // The state has to advance before the next round opens, because the round steps take their
    // index from it.
    ++m_gameState;
    after(kStep, &cTreasureInGameScene::SetVersusMultiScene);
}

// ---- the lucky item acting in the duel ----

void cTreasureInGameScene::viewLuckyItemRollAnim() {
    // Rolls the opponent's first die alone. The wait is a third of the roll animation, the same as
    // for the first reveal of a full roll.
    CCZqLayer* holder = layerOf(getBgLayer(), "<layer>DiceEye4");
    if (!holder) return;
    holder->removeAllChildren();
    if (CCZqSprite* rolling = CCZqSprite::spriteMultiSceneWithFile(kFile, "dice_ani")) {
        rolling->setPosition(holder->getContentSize().width / 2, holder->getContentSize().height / 2);
        rolling->playAnimation();
        holder->addChild(rolling, 1, 1);
    }
    after(delay("dice_ani", "playEnd") / 3, &cTreasureInGameScene::viewLuckyItemViewDice);
}

void cTreasureInGameScene::viewLuckyItemViewDice() {
    CCZqUILayerEx* board = getBgLayer();
    CCZqLayer* holder = layerOf(board, "<layer>DiceEye4");
    if (!holder) return;
    holder->removeAllChildren();
    // Replaces the rolling sprite by the real value of round 1, so this die is known before its
    // round; the other two stay at face 7.
    if (CCZqSprite* die = CCZqSprite::spriteSceneWithFile(kFile, numbered("Dice_%d", m_round[0].enemyDice).c_str())) {
        CCZqLayer* reference = layerOf(board, "<layer>DiceEye3");
        const float width = reference ? reference->getContentSize().width : 0;
        if (width > 0) die->setScale(holder->getContentSize().width / width);
        die->setPosition(holder->getContentSize().width / 2, holder->getContentSize().height / 2);
        holder->addChild(die, 0, 0);
    }
}

void cTreasureInGameScene::viewLuckyitemEffect() {
    CCZqUILayerEx* board = getBgLayer();
    SkillManager* skills = cGlobal::sharedClass()->getSkillManager();
    // A skill without an entry in the skill table gets no banner.
    if (!board || !skills || !skills->GetSkillUIDInfo(m_activeSkill.iSkillUID)) return;
    constexpr const char* kLuckyFile = "spr/GameEffectLuckyitem.zqspr";
    CCZqUILayerEx* banner = CCZqUILayerEx::simpleUI(kLuckyFile, "treasurehunt_luckyitem");
    if (!banner) return;
    // The dictionary row names the item and says what it does.
    cDataFileManager* data = cDataFileManager::sharedClass();
    if (const _LuckyItemDictionary* row = data ? data->GetLuckyItemDictionary(m_activeSkill.iSkillUID) : nullptr) {
        // The text keys are fixed-width fields that may be filled to the last byte, so the length
        // is bounded by the field's size.
        auto key = [](const char* text, size_t width) { return std::string(text, strnlen(text, width)); };
        if (CCZqFont* name = banner->getControlAsCCZqFont("<_text>itemname"))
            name->setText(cStringTable::sharedClass()->getText(key(row->nameKey, sizeof row->nameKey).c_str()).c_str());
        if (CCZqFont* info = banner->getControlAsCCZqFont("<_text>iteminfo"))
            info->setText(cStringTable::sharedClass()->getText(key(row->infoKey, sizeof row->infoKey).c_str()).c_str());
    }
    if (CCZqLayer* icon = layerOf(banner, "<_layer>itemlucky"))
        cUtil::AddSkillIcon(icon, m_activeSkill.iSkillUID, 0, engine::Callback<engine::Node*, void*>(), false, nullptr);
    const float length = CCZqAnimationUILayerEx::getScriptDelay(kLuckyFile, "treasurehunt_luckyitem", "playEnd", false);
    board->addChild(banner, 23);
    // The banner has no tag, so clearBoard does not remove it; it takes itself away when its
    // animation ends.
    banner->runAction(engine::Sequence::createWithTwoActions(engine::DelayTime::create(length), engine::RemoveSelf::create(true)));
}
