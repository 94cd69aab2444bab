/*
 * Lets the player set three cards, a dice and an optional lucky item as a defence, then shows its
 * time and gold until the reward is taken. m_defendInfo is the draft being built, m_registered the
 * set the server holds, and defender() the account record with the times. OnStartScene asks the
 * server, and RecvDefendCheck either opens the choices or shows the running defence. Registering
 * runs through RecvDefendReg, StartDefend and SetDefendRegisterUI to the one-second timer. A
 * reward answer stops that timer and opens the gate. The layouts inside the gate are told apart by
 * tag, and updateRegisterButton depends on those tags.
 */
#include "cTreasurePvpDefendLobby.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "client/cNet.h"
#include "wire/MessageRoutes.h"
#include "wire/NetProtocol.h"
#include "ui/CCZqAnimationUILayerEx.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqMenuItemSprite.h"
#include "ui/CCZqNode.h"
#include "ui/CCZqUILayerEx.h"
#include "ui/cImgNumber.h"
#include "screens/Card/cCardInfoScene.h"
#include "screens/Card/cCharacterCardScene.h"
#include "screens/Card/cCharacterCardSellPopup.h"
#include "cTreasureSelectScene.h"
#include "screens/Treasure/TreasureUi.h"
#include "screens/Treasure/cTreasureCardSelect.h"
#include "screens/Treasure/cTreasureDefReward.h"
#include "screens/Treasure/cTreasureDiceListItem.h"
#include "screens/Treasure/cTreasureItemSelectPopup.h"
#include "screens/Scene/cSceneManager.h"
#include "model/Account/OwnedItems.h"
#include "model/Account/TreasureLoginRecords.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Account/cTreasureExternInfo.h"
#include "model/Data/ItemRecords.h"
#include "model/Data/RondelItemManager.h"
#include "model/Data/cDataFileManager.h"
#include "screens/Common/cMessageBox.h"
#include "model/cPopUpManager.h"
#include "model/cSoundManager.h"
#include "model/cUtil.h"
#include "engine/Scene.h"

namespace {
using treasureui::enable;
using treasureui::isCommand;
using treasureui::numbered;
using treasureui::show;

constexpr const char* kFile = "spr/treasurehunt.zqspr";
constexpr int kButtonSound = 7;
// The defence set's layout: three cards of 16 bytes, the dice at 48, the lucky item at 64.
constexpr size_t kDiceAt = 48;
constexpr size_t kLuckyAt = 64;
constexpr int kPushBase = 105;  // 106 easy, 107 normal, 108 hard
constexpr int kCoinTag = 2;
// Upper limit on the steps of the gold count; kCountSeconds is shared out among however many steps
// are used.
constexpr int kCountSteps = 10;
constexpr float kCountSeconds = 0.5f;

// Playback starts even when shown is false, so the animation can wait hidden until a later call
// shows it.
void loopAnimation(CCZqUILayer* layer, const std::string& name, bool shown) {
    CCZqSprite* ani = layer ? layer->getControlAsCCZqSprite(name.c_str()) : nullptr;
    if (!ani) return;
    ani->aniSetPlayLoop(true);
    ani->playAnimation();
    ani->setVisible(shown);
}

void stopAnimation(CCZqUILayer* layer, const std::string& name) {
    CCZqSprite* ani = layer ? layer->getControlAsCCZqSprite(name.c_str()) : nullptr;
    if (!ani) return;
    ani->stopAnimation();
    ani->setVisible(false);
}

// The item must not be null. The record starts zeroed, so fields not set here go to the server as
// 0.
TreasureItem treasureItemOf(const cRondelItem* item) {
    TreasureItem t{};
    const stRONDEL_ITEM* owned = item->GetHaveItem();
    t.ItemInfoUID = owned->ItemInfoUID;
    t.gradeType = owned->gradeType;
    t.OwnedItemUID = owned->OwnedItemUID;
    return t;
}

// Index 2 copies bytes 32 to 47. The set is a raw byte array, hence the copy instead of a cast; i
// has to be 0 to 2, as the dice follow at 48.
TreasureItem cardAt(const TreasureDefInfo& set, int i) {
    TreasureItem t;
    std::memcpy(&t, set.bytes + 16 * i, sizeof t);
    return t;
}

int difficultyOf(const TreasureDefInfo& set) {
    int grades[3];
    for (int i = 0; i < 3; ++i) grades[i] = cardAt(set, i).gradeType;
    return cTreasurePvpDefendLobby::DifficultyOfGrades(grades);
}

TreasureDefUser& defender() { return cTreasureExternInfo::sharedClass()->getTreasureLoginInfo()->treasureDefUser; }

// Gives null for a missing gate, a missing child or a child of another type, so callers need only
// one test.
CCZqUILayerEx* gateLayout(CCZqLayer* gate, int tag) {
    return gate ? dynamic_cast<CCZqUILayerEx*>(gate->getChildByTag(tag)) : nullptr;
}

// Plans the notice for the end of a defence. Difficulty 2 gives push 107, due after end minus now
// seconds. Nothing is planned when the end has passed or that push is switched off.
void scheduleEndPush(int difficulty, int64_t end) {
    const int64_t now = cGlobal::sharedClass()->getServerTime();
    const int push = difficulty + kPushBase;
    if (now < end && cDataFileManager::sharedClass()->GetClientPush(push)) cUtil::SendClientPush(push, end - now, nullptr, nullptr, false);
}
}  // namespace

engine::Scene* cTreasurePvpDefendLobby::scene() { return createScene<cTreasurePvpDefendLobby>(SCENE_TREASUREPVPDEFEND); }

// A failed init() deletes the object and returns null. Otherwise the autorelease pool holds it
// until a parent retains it.
cTreasurePvpDefendLobby* cTreasurePvpDefendLobby::node() {
    auto* layer = new cTreasurePvpDefendLobby;
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

// The highest grade decides, so 5 is looked for before 4: grades 3, 4, 5 give 3, grades 2, 4, 1
// give 2, and 3, 3, 3 give 1. One strong card is enough to raise the whole set.
int cTreasurePvpDefendLobby::DifficultyOfGrades(const int grades[3]) {
    if (std::find(grades, grades + 3, 5) != grades + 3) return 3;
    if (std::find(grades, grades + 3, 4) != grades + 3) return 2;
    return 1;
}

// Compares the id of the owned copy, not of the item type, so a second copy of a chosen card still
// counts as free.
bool cTreasurePvpDefendLobby::HasDefendCard(long long ownedUID) const {
    for (cRondelItem* card : m_cards)
        if (card && card->GetHaveItem()->OwnedItemUID == ownedUID) return true;
    return false;
}

CCZqUILayerEx* cTreasurePvpDefendLobby::getBgLayer() const {
    CCZqUILayer* bg = getBG();
    CCZqLayer* holder = bg ? bg->getControlAsCCZqLayer("<layer>defend") : nullptr;
    return holder ? dynamic_cast<CCZqUILayerEx*>(holder->getChildByTag(0)) : nullptr;
}

// The layer in which the start, running, ended and opening layouts are placed, each under its own
// tag. Null when the main layout is absent.
CCZqLayer* cTreasurePvpDefendLobby::gate() const {
    CCZqUILayerEx* layout = getBgLayer();
    return layout ? layout->getControlAsCCZqLayer("<layer>DiceGate") : nullptr;
}

bool cTreasurePvpDefendLobby::OnInit() {
    BuildBaseUI("lobbyBg_Treasure3", "myInforBg", this, &cTreasurePvpDefendLobby::OnCommand);
    CCZqUILayer* bg = getBG();
    if (CCZqLayer* holder = bg ? bg->getControlAsCCZqLayer("<layer>defend") : nullptr) {
        // getBgLayer looks under tag 0, so the old layout is removed before the new one takes that
        // tag.
        holder->removeChildByTag(0, true);
        if (CCZqUILayerEx* layout = CCZqUILayerEx::simpleUI(kFile, "main_defend")) {
            layout->setCommandTarget(this, &cTreasurePvpDefendLobby::OnCommand);
            holder->addChild(layout, 0, 0);
        }
    }
    m_difficulty = 0;
    m_interval = kGoldInterval;
    return true;
}

// Drops the pointers without deleting the items. The bytes in m_defendInfo are not touched;
// ClearDefendItem resets those.
void cTreasurePvpDefendLobby::clearChoices() {
    m_slot = 0;
    m_cards[0] = m_cards[1] = m_cards[2] = nullptr;
    m_dice = nullptr;
    m_lucky = nullptr;
}

// Puts the scene back to an empty defence and asks the server for the real state. The register
// button stays off, and RecvDefendCheck decides what is shown next.
void cTreasurePvpDefendLobby::OnStartScene() {
    clearChoices();
    ClearDefendItem();
    m_rewards.clear();
    m_maxGold = m_currentGold = m_goldPerSecond = 0;
    if (CCZqUILayerEx* layout = getBgLayer()) {
        for (int i = 1; i <= 3; ++i) {
            if (CCZqLayer* slot = layout->getControlAsCCZqLayer(numbered("<_layer>slot%d", i).c_str())) slot->removeAllChildren();
            loopAnimation(layout, numbered("<_scene>cardslot%d_ani", i), true);
        }
        // Started hidden: the dice hint appears only when SetDefendCard finds all three cards set.
        loopAnimation(layout, "<_scene>dice_ani", false);
        for (const char* name : {"<layer>DiceGate", "<_layer>dice", "<_layer>luckyitem"})
            if (CCZqLayer* l = layout->getControlAsCCZqLayer(name)) l->removeAllChildren();
        enable(layout, "<btn>defend1", false);
    }
    cNet::sharedClass()->SendCS_TREASURE_DEF_CHECK();
    cGlobal::sharedClass()->setIsTreasureMove(false);
}

// Choices are dropped before the buttons are enabled, so updateRegisterButton finds no cards and
// leaves the register button off. The timer is stopped so that it does not go on working on a
// scene that has ended.
void cTreasurePvpDefendLobby::OnEndScene() {
    clearChoices();
    SetEnableBtn(true);
    SetEnableBackBtn(true);
    unschedule(&cTreasurePvpDefendLobby::ScheduleDefendTime);
}

// Resets the draft that is sent to the server and brings back the hints on the empty card slots.
void cTreasurePvpDefendLobby::ClearDefendItem() {
    m_defendInfo = TreasureDefInfo{};
    CCZqUILayerEx* layout = getBgLayer();
    for (int i = 1; i <= 3; ++i) loopAnimation(layout, numbered("<_scene>cardslot%d_ani", i), true);
    loopAnimation(layout, "<_scene>dice_ani", false);
}

// Registering needs three cards and a dice; the lucky item is optional. It is also refused while
// the gate holds the start or running layout, because a defence is then already under way.
void cTreasurePvpDefendLobby::updateRegisterButton() {
    CCZqUILayerEx* layout = getBgLayer();
    const bool ready = m_cards[0] && m_cards[1] && m_cards[2] && m_dice;
    CCZqLayer* g = gate();
    const bool busy = g && (g->getChildByTag(kGateStart) || g->getChildByTag(kGateRunning));
    enable(layout, "<btn>defend1", ready && !busy);
}

void cTreasurePvpDefendLobby::SetEnableBtn(bool on) {
    CCZqUILayerEx* layout = getBgLayer();
    if (!layout) return;
    for (const char* name : {"<btn>cardslot1", "<btn>cardslot2", "<btn>cardslot3", "<btn>dice", "<btn>luckyItem", "<btn>defend1"})
        enable(layout, name, on);
    for (const char* name : {"<_text>slot1", "<_text>slot2", "<_text>slot3", "<_text>luckyitem", "<_text>dice"})
        show(layout, name, on);
    // Has the last word on the register button: the loop above switches it with the others, and
    // this sets it by what is actually chosen.
    updateRegisterButton();
}

void cTreasurePvpDefendLobby::SetEnableBackBtn(bool on) {
    m_backEnabled = on;
    enable(getBG(), "<btn>lobbyBack", on);
}

// Puts the card into the slot m_slot names, so that has to be set first. Slot 2 writes bytes 16 to
// 31 of the draft. A null card empties both the pointer and the bytes. Outside 1 to 3 nothing is
// stored, but the hints are still updated and the popup closed.
void cTreasurePvpDefendLobby::SetDefendCard(cRondelItem* card) {
    if (m_slot >= 1 && m_slot <= 3) {
        m_cards[m_slot - 1] = card;
        TreasureItem item = card ? treasureItemOf(card) : TreasureItem{};
        std::memcpy(m_defendInfo.bytes + 16 * (m_slot - 1), &item, sizeof item);
    }
    CCZqUILayerEx* layout = getBgLayer();
    for (int i = 1; i <= 3; ++i)
        if (m_cards[i - 1]) stopAnimation(layout, numbered("<_scene>cardslot%d_ani", i));
    // The cards come first: the hint to pick a dice shows only once all three are in place.
    if (m_cards[0] && m_cards[1] && m_cards[2]) loopAnimation(layout, "<_scene>dice_ani", true);
    updateRegisterButton();
    if (layout && m_slot >= 1 && m_slot <= 3)
        if (CCZqLayer* slot = layout->getControlAsCCZqLayer(numbered("<_layer>slot%d", m_slot).c_str())) {
            slot->removeAllChildren();
            if (card) {
                cCardInfoScene* face = cCardInfoScene::create();
                const stRONDEL_ITEM* owned = card->GetHaveItem();
                if (face && face->InitCardInfo_Treasure(card->getItemInfo(), owned->gradeType, owned->OwnedItemUID,
                                                        cCardInfoScene::Handler())) {
                    const float width = face->getContentSize().width;
                    // Fits the face to the slot's width; a width of 1 or less keeps its own scale
                    // and avoids a division by zero.
                    if (width > 1.0f) face->setScale(slot->getContentSize().width / width);
                    slot->addChild(face);
                }
            }
        }
    cPopUpManager::sharedClass()->removeInstantPopupByTag(cTreasureCardSelect::kTag);
}

void cTreasurePvpDefendLobby::SetDefendDice(cRondelItem* dice) {
    CCZqUILayerEx* layout = getBgLayer();
    CCZqLayer* slot = layout ? layout->getControlAsCCZqLayer("<_layer>dice") : nullptr;
    if (slot) slot->removeAllChildren();
    if (!dice) return;
    m_dice = dice;
    TreasureItem item = treasureItemOf(dice);
    // The dice record fills bytes 48 to 63, right behind the three cards.
    std::memcpy(m_defendInfo.bytes + kDiceAt, &item, sizeof item);
    if (slot && dice->getItemInfo()) cUtil::AddItemIcon(slot, dice->getItemInfo(), 0, false);
    stopAnimation(layout, "<_scene>dice_ani");
    show(layout, "<_text>dice", false);
    // The dice may be the last thing missing, so the register button is checked again after m_dice
    // is set.
    updateRegisterButton();
}

// Stores the chosen item both as a pointer, for reopening the popup, and as two ids in the draft.
// The register button is not checked again, since it does not depend on this item.
void cTreasurePvpDefendLobby::SetDefendLuckyItem(cSkillItem* item) {
    CCZqUILayerEx* layout = getBgLayer();
    CCZqLayer* slot = layout ? layout->getControlAsCCZqLayer("<_layer>luckyitem") : nullptr;
    if (slot) slot->removeAllChildren();
    if (!item) return;
    m_lucky = item;
    TreasureDiceLuckyItem lucky{};
    lucky.ownedSkillUID = item->GetSkillItem()->ownedSkillUID;
    lucky.SkillUID = item->GetSkillItem()->SkillUID;
    std::memcpy(m_defendInfo.bytes + kLuckyAt, &lucky, sizeof lucky);
    if (slot) cUtil::AddSkillIcon(slot, lucky.SkillUID, 0, engine::Callback<engine::Node*, void*>(), false, nullptr);
    show(layout, "<_text>luckyitem", false);
}

// Shows the registered cards by going through SetDefendCard, which works on m_slot; the slot is
// therefore borrowed for the loop and put back after it. Cards are found by owned id, and one no
// longer in the inventory is skipped.
void cTreasurePvpDefendLobby::SetDefendRegisterItemInfo() {
    cInventory* inventory = cGlobal::sharedClass()->getInventory();
    const int keep = m_slot;
    for (int i = 0; i < 3 && inventory; ++i) {
        m_slot = i + 1;
        if (cRondelItem* card = inventory->GetItem(cardAt(m_registered, i).OwnedItemUID)) SetDefendCard(card);
    }
    m_slot = keep;
    SetEnableBtn(false);
}

// Plays the closing of the gate after a registration, with all buttons and the way back off until
// EndStartDefendAnimation.
void cTreasurePvpDefendLobby::StartDefend() {
    CCZqLayer* g = gate();
    SetEnableBtn(false);
    SetEnableBackBtn(false);
    if (!g) return;
    g->removeChildByTag(kGateStart, true);
    if (CCZqUILayerEx* start = CCZqUILayerEx::simpleUI(kFile, "main_defend3")) {
        start->setCommandTarget(this, &cTreasurePvpDefendLobby::OnCommand);
        SetGoldDefendUI(start, 0);
        // Shows the full length of the defence, not the time left: from 1000 to 4600 is 3600
        // seconds.
        SetRemainTimeDefendUI(start, m_regInfo.defRewardTime - m_regInfo.defRegistTime);
        g->addChild(start, 0, kGateStart);
    }
    // Repeated on purpose: the first call ran before the start layout was in the gate, and with
    // cards and dice still chosen updateRegisterButton would have switched the register button on
    // again. Now it finds kGateStart and keeps it off.
    SetEnableBtn(false);
    scheduleOnce(&cTreasurePvpDefendLobby::EndStartDefendAnimation,
                 CCZqAnimationUILayerEx::getScriptDelay(kFile, "main_defend3", "playEnd", false));
}

// Swaps the start animation for the lasting display, at the moment the layout's playEnd point is
// reached.
void cTreasurePvpDefendLobby::EndStartDefendAnimation(float) {
    if (CCZqLayer* g = gate()) g->removeChildByTag(kGateStart, true);
    SetEnableBackBtn(true);
    SetDefendRegisterUI();
}

// Shows the defence held in the account record, whether just registered or found on entry. It
// needs the times in defender(), m_difficulty for the gold rate and m_registered for the cards.
void cTreasurePvpDefendLobby::SetDefendRegisterUI() {
    const TreasureDefUser& def = defender();
    const int64_t now = cGlobal::sharedClass()->getServerTime();
    const int64_t remaining = def.defRewardTime - now;
    CCZqLayer* g = gate();
    // The time is already up, so the ended layout appears at once and no gold is worked out.
    if (remaining < 1) {
        if (g) {
            g->removeChildByTag(kGateEnded, true);
            if (CCZqUILayerEx* ended = CCZqUILayerEx::simpleUI(kFile, "main_defend3_4_effect")) {
                ended->setCommandTarget(this, &cTreasurePvpDefendLobby::OnCommand);
                g->addChild(ended, 0, kGateEnded);
            }
        }
    } else {
        const RondelItemManager* tables = cGlobal::sharedClass()->getRondelItemManager();
        const int perMinute = tables ? tables->GetTreasureDefenceGoldReward(m_difficulty) : 0;
        // Whole minutes only. At 30 gold a minute over 3600 seconds the maximum is 1800 and the
        // rate 0.5 a second; after 600 seconds the display starts at 300.
        const int64_t minutes = (def.defRewardTime - def.defRegistTime) / 60;
        m_maxGold = static_cast<float>(perMinute * minutes);
        m_goldPerSecond = perMinute / 60.0f;
        // Server time may lie just before the registration time; the lower limit keeps the gold
        // from starting below zero.
        m_currentGold = std::max(0.0f, m_goldPerSecond * static_cast<float>(now - def.defRegistTime));
        if (g) {
            g->removeChildByTag(kGateRunning, true);
            if (CCZqUILayerEx* running = CCZqUILayerEx::simpleUI(kFile, "main_defend2")) {
                running->setCommandTarget(this, &cTreasurePvpDefendLobby::OnCommand);
                SetGoldDefendUI(running, static_cast<long long>(m_currentGold));
                SetRemainTimeDefendUI(running, remaining);
                if (CCZqLayer* coins = running->getControlAsCCZqLayer("<layer>coinani"))
                    if (CCZqSprite* coin = CCZqSprite::spriteSceneWithFile(kFile, "main_coineffect")) {
                        coin->aniSetProgressRatio(1.0f);
                        coins->addChild(coin, 0, kCoinTag);
                    }
                g->addChild(running, 0, kGateRunning);
            }
        }
    }
    CCZqUILayerEx* layout = getBgLayer();
    for (int i = 1; i <= 3; ++i) stopAnimation(layout, numbered("<_scene>cardslot%d_ani", i));
    stopAnimation(layout, "<_scene>dice_ani");
    // Comes after the gate is filled, because it ends in updateRegisterButton, which finds a
    // running defence by its layout.
    SetDefendRegisterItemInfo();
    m_accumulated = 0;
    // Dropping an earlier timer first keeps a single one running. If the defence is already over,
    // the first tick stops it again.
    unschedule(&cTreasurePvpDefendLobby::ScheduleDefendTime);
    schedule(&cTreasurePvpDefendLobby::ScheduleDefendTime, 1.0f);
}

// Takes the time left from the server clock on each tick, while the gold grows by the time passed
// since its last update.
void cTreasurePvpDefendLobby::ScheduleDefendTime(float dt) {
    m_accumulated += dt;
    int64_t remaining = defender().defRewardTime - cGlobal::sharedClass()->getServerTime();
    CCZqLayer* g = gate();
    if (remaining <= 0) {
        // The timer stops itself at the end. The rest of the tick still runs, so the last gold and
        // a time of 0 are shown.
        unschedule(&cTreasurePvpDefendLobby::ScheduleDefendTime);
        if (g) {
            g->removeChildByTag(kGateEnded, true);
            if (CCZqUILayerEx* ended = CCZqUILayerEx::simpleUI(kFile, "main_defend3_4_effect")) {
                ended->setCommandTarget(this, &cTreasurePvpDefendLobby::OnCommand);
                g->addChild(ended, 0, kGateEnded);
            }
        }
        remaining = 0;
    }
    CCZqUILayerEx* running = gateLayout(g, kGateRunning);
    // The small tolerance lets a sum of tick times that falls just short of the interval, through
    // float rounding, count as a full one.
    if (m_accumulated >= m_interval - 1e-4f) {
        const float before = m_currentGold;
        m_currentGold = std::min(m_maxGold, m_currentGold + m_accumulated * m_goldPerSecond);
        m_accumulated = 0;
        // Compares the whole numbers shown, so fractions gather in m_currentGold: from 0.4 to 0.9
        // nothing moves, and from 0.9 to 1.4 the number counts up by 1.
        const long long d = static_cast<long long>(m_currentGold) - static_cast<long long>(before);
        if (d >= 1 && running) {
            if (cImgNumber* gold = running->getControlAsImgNumber("<_imgNum>gold")) {
                // A gain of 5 counts in 5 steps of 0.1 seconds, a gain of 40 in 10 steps of 0.05,
                // so both take half a second. The test for at least 1 above also keeps the
                // division from meeting zero.
                const int steps = static_cast<int>(std::min<long long>(d, kCountSteps));
                gold->SetAnimateNumber(static_cast<long long>(before), static_cast<long long>(m_currentGold),
                                       kCountSeconds / steps, steps, false);
            }
            if (CCZqLayer* coins = running->getControlAsCCZqLayer("<layer>coinani"))
                if (auto* coin = dynamic_cast<CCZqSprite*>(coins->getChildByTag(kCoinTag))) {
                    coin->aniSetCurrentTime(0);
                    coin->playAnimation();
                }
        }
    }
    SetRemainTimeDefendUI(running, remaining);
}

void cTreasurePvpDefendLobby::SetGoldDefendUI(CCZqUILayerEx* layout, long long gold) {
    if (cImgNumber* number = layout ? layout->getControlAsImgNumber("<_imgNum>gold") : nullptr) {
        // The longest long long takes 20 characters with its sign, so 32 bytes hold it with the
        // terminator.
        char text[32];
        std::snprintf(text, sizeof text, "%lld", gold);
        number->SetText(text, false);
    }
}

void cTreasurePvpDefendLobby::SetRemainTimeDefendUI(CCZqUILayerEx* layout, long long seconds) {
    // Negative time is raised to 0 before the cast, so a defence past its end reads as zero.
    if (cImgNumber* number = layout ? layout->getControlAsImgNumber("<_imgNum>time") : nullptr)
        number->SetText(cTreasureDiceListItem::SetRemainTime(static_cast<int>(std::max<long long>(0, seconds)), "s7448").c_str(),
                        false);
}

// Takes the finished or cancelled defence off the screen and opens the gate. flag is the one from
// the server's answer and picks the animation.
void cTreasurePvpDefendLobby::RemoveDefendRegsterInfo(int flag) {
    SetEnableBtn(true);
    clearChoices();
    CCZqUILayerEx* layout = getBgLayer();
    if (layout) {
        for (int i = 1; i <= 3; ++i)
            if (CCZqLayer* slot = layout->getControlAsCCZqLayer(numbered("<_layer>slot%d", i).c_str())) slot->removeAllChildren();
        for (const char* name : {"<_layer>dice", "<_layer>luckyitem", "<layer>DiceGate"})
            if (CCZqLayer* l = layout->getControlAsCCZqLayer(name)) l->removeAllChildren();
        enable(layout, "<btn>defend1", false);
    }
    // The running layout has just been removed with the gate's children, so the timer has nothing
    // left to update.
    unschedule(&cTreasurePvpDefendLobby::ScheduleDefendTime);
    OpenGateAnimation(flag);
}

// Holds the buttons and the way back off while the gate opens; EndOpenGateAnimation gives them
// back.
void cTreasurePvpDefendLobby::OpenGateAnimation(int flag) {
    CCZqLayer* g = gate();
    SetEnableBtn(false);
    SetEnableBackBtn(false);
    if (g) {
        g->removeChildByTag(kGateOpening, true);
        if (CCZqUILayerEx* opening = CCZqUILayerEx::simpleUI(kFile, flag ? "main_defend4" : "main_defend5")) {
            opening->setCommandTarget(this, &cTreasurePvpDefendLobby::OnCommand);
            // A nonzero flag is the cancelled defence, shown with the gold reached so far;
            // otherwise the count starts at 0.
            SetGoldDefendUI(opening, flag ? static_cast<long long>(m_currentGold) : 0);
            SetRemainTimeDefendUI(opening, 0);
            // On a cancel the two reward buttons are taken out of this layout, so they cannot send
            // another request during the animation.
            if (flag)
                for (const char* name : {"<btn>defend2", "<btn>defend3"}) {
                    enable(opening, name, false);
                    show(opening, name, false);
                }
            g->addChild(opening, 0, kGateOpening);
        }
    }
    scheduleOnce(&cTreasurePvpDefendLobby::EndOpenGateAnimation,
                 CCZqAnimationUILayerEx::getScriptDelay(kFile, "main_defend4", "playEnd", false));
}

// Removes the opening layout and, when the answer brought rewards, shows them with the values
// RecvDefendReward kept for this moment.
void cTreasurePvpDefendLobby::EndOpenGateAnimation(float) {
    if (CCZqLayer* g = gate()) g->removeChildByTag(kGateOpening, true);
    if (!m_rewards.empty())
        if (cTreasureDefReward* reward = cTreasureDefReward::node()) {
            reward->setDefendScene(this);
            reward->ShowReward(m_winCount, m_rewardRegistTime, m_rewardEndTime, m_rewards, m_skill);
            addChild(reward, kRewardZOrder);
        }
    SetEnableBtn(true);
    SetEnableBackBtn(true);
}

// Also receives the commands of the gate layouts and of the confirm box, which were given this
// method as their target. A card slot is matched first by its number.
void cTreasurePvpDefendLobby::OnCommand(engine::Node*, void* command) {
    cSoundManager::sharedClass()->PlaySE(kButtonSound, false);
    cSceneManager* scenes = cSceneManager::sharedClass();
    cPopUpManager* popups = cPopUpManager::sharedClass();
    for (int i = 1; i <= 3; ++i) {
        if (!isCommand(command, numbered("<btn>cardslot%d", i).c_str())) continue;
        // Remembered before the popup opens, since SetDefendCard later uses it to know where the
        // chosen card goes.
        m_slot = i;
        if (cTreasureCardSelect* choice = cTreasureCardSelect::node()) {
            choice->setDefendScene(this);
            choice->preventTouchOutside(true);
            choice->SetCardList();
            popups->instantPopupCurSceneAddChild(choice, cTreasureCardSelect::kTag, true);
        }
        return;
    }
    // One popup serves both choices. It gets the current dice and lucky item first, then fills the
    // list that matches the button.
    if (isCommand(command, "<btn>dice") || isCommand(command, "<btn>luckyItem")) {
        cTreasureItemSelectPopup* choice = cTreasureItemSelectPopup::node();
        if (!choice) return;
        choice->preventTouchOutside(true);
        choice->setSelectDiff(m_difficulty);
        choice->setSelectDiceInfo(m_dice);
        choice->setSelectLuckyItem(m_lucky);
        if (isCommand(command, "<btn>dice")) {
            choice->UpdateDiceList();
        } else {
            choice->UpdateLuckyItemList();
        }
        popups->instantPopupCurSceneAddChild(choice, cTreasureItemSelectPopup::kTag, true);
    } else if (isCommand(command, "<btn>defend1")) {
        if (!m_cards[0] || !m_cards[1] || !m_cards[2]) {
            cMessageBox::ShowMessageBoxForPopupManager(0, "Please Set All Card", "");
            return;
        }
        if (!m_dice) {
            cMessageBox::ShowMessageBoxForPopupManager(0, "Please Set Dice", "");
            return;
        }
        // Worked out from the draft's grades at this moment, so it fits the cards sent along with
        // it.
        m_difficulty = difficultyOf(m_defendInfo);
        // The indicator stays up until RecvDefendReg takes it down; the reward requests below are
        // paired with RecvDefendReward in the same way.
        scenes->BuildIndicator(true);
        cNet::sharedClass()->SendCS_TREASURE_DEF_REG(m_difficulty, m_defendInfo);
    } else if (isCommand(command, "<btn>defend2")) {
        // Giving up a defence needs a confirmation. The box reports back to this method as yesBtn
        // or noBtn.
        cMessageBox* box = cMessageBox::ShowMessageBoxForPopupManagerTag(
            2, "s7641", "", kCancelTag, CCZqUILayer::CommandCallback(this, &cTreasurePvpDefendLobby::OnCommand));
        if (box) box->SetBtnText("s7642", "s7643");
    } else if (isCommand(command, "<btn>yesBtn")) {
        popups->removeInstantPopupByTag(kCancelTag);
        scenes->BuildIndicator(true);
        // 1 cancels the defence and 0, sent by defend3, asks for the reward. The answer's flag
        // makes the same split in RecvDefendReward.
        cNet::sharedClass()->SendCS_TREASURE_DEF_REWARD(1);
    } else if (isCommand(command, "<btn>noBtn")) {
        popups->removeInstantPopupByTag(kCancelTag);
    } else if (isCommand(command, "<btn>defend3")) {
        scenes->BuildIndicator(true);
        cNet::sharedClass()->SendCS_TREASURE_DEF_REWARD(0);
    } else if (isCommand(command, "<btn>lobbyBack")) {
        // Leaving is refused while a gate animation runs, so its closing step still finds the
        // scene.
        if (!m_backEnabled) return;
        if (auto* select = dynamic_cast<cTreasureSelectScene*>(scenes->GetSceneBase(SCENE_TREASURE_SELECT)))
            select->setTab(cTreasureSelectScene::TAB_PVP);
        cGlobal::sharedClass()->PrevScene(SCENE_TREASURE_SELECT, 0);
    }
}

void cTreasurePvpDefendLobby::onKeyReleased(engine::EventKeyboard::KeyCode key, engine::Event*) {
    if (key != engine::EventKeyboard::KeyCode::KEY_BACK || !cSceneManager::sharedClass()->GetKeyBackEnable()) return;
    // The key calls OnCommand directly and so bypasses the button's own disabled state;
    // m_backEnabled is tested in its place. The cast only fits the text to the void pointer, as
    // commands are compared and not written.
    if (m_backEnabled) OnCommand(nullptr, const_cast<char*>("<btn>lobbyBack"));
}

void cTreasurePvpDefendLobby::OnReceive(int id, char* body, int length) {
    using Handler = void (cTreasurePvpDefendLobby::*)(char*, int);
    // For fixed records the number is the size the handler copies. The reward answer varies in
    // length, so only its head is given and Get works through the rest.
    static constexpr netroute::Route<Handler> kRoutes[] = {
        {netid::SC_TREASURE_DEF_REG, static_cast<int>(sizeof(TreasureDefRegInfo)), &cTreasurePvpDefendLobby::RecvDefendReg},
        {netid::SC_TREASURE_DEF_REWARD, static_cast<int>(CSC_TREASURE_DEF_REWARD::kHead),
         &cTreasurePvpDefendLobby::RecvDefendReward},
        {netid::SC_TREASURE_DEF_CHECK, 4, &cTreasurePvpDefendLobby::RecvDefendCheck},
        {netid::SC_TREASURE_DEF_ITEM, static_cast<int>(sizeof(TreasureDefItem_Game)), &cTreasurePvpDefendLobby::RecvDefendItems},
    };
    if (auto* route = netroute::Admit(kRoutes, "cTreasurePvpDefendLobby", id, body, length))
        (this->*route->handler)(body, length);
}

// The body is not read: the account record says whether a defence exists. A flag of 1 shows it,
// anything else opens the choices.
void cTreasurePvpDefendLobby::RecvDefendCheck(char*, int) {
    if (cSceneManager::sharedClass()->getCurSceneID() != SCENE_TREASUREPVPDEFEND) return;
    const TreasureDefUser& def = defender();
    if (def.defRewardFlag == 1) {
        m_registered = def.pvpSelectTreasureDefInfo;
        // Taken from the registered cards, as the gold rate in SetDefendRegisterUI depends on it.
        m_difficulty = difficultyOf(m_registered);
        SetDefendRegisterUI();
    } else {
        SetEnableBtn(true);
        SetEnableBackBtn(true);
    }
}

// Goes into the shared account info and draws nothing, so it needs no check of the current scene.
void cTreasurePvpDefendLobby::RecvDefendItems(char* body, int) {
    TreasureDefItem_Game items;
    std::memcpy(&items, body, sizeof items);
    cTreasureExternInfo::sharedClass()->setTreasureDefItemInfo(items);
}

// Copies the server's answer into the account record before StartDefend, because the display and
// the timer that follow read their times from there.
void cTreasurePvpDefendLobby::RecvDefendReg(char* body, int) {
    cSceneManager::sharedClass()->BuildIndicator(false);
    std::memcpy(&m_regInfo, body, sizeof m_regInfo);
    TreasureDefUser& def = defender();
    def.defRegistTime = m_regInfo.defRegistTime;
    def.defRewardFlag = m_regInfo.defRewardFlag;
    def.defRewardTime = m_regInfo.defRewardTime;
    def.difficulty = m_regInfo.difficulty;
    def.pvpSelectTreasureDefInfo = m_regInfo.treasureDefInfo;
    m_registered = m_regInfo.treasureDefInfo;
    scheduleEndPush(m_regInfo.difficulty, m_regInfo.defRewardTime);
    enable(getBgLayer(), "<btn>defend1", false);
    StartDefend();
}

void cTreasurePvpDefendLobby::RecvDefendReward(char* body, int length) {
    cSceneManager::sharedClass()->BuildIndicator(false);
    CSC_TREASURE_DEF_REWARD answer;
    // An answer that does not parse changes nothing further, but the indicator is already down, so
    // the player is not left waiting.
    if (!answer.Get(body, length)) return;
    if (answer.flag != 0) {
        // After a cancel both the local draft and the account's defence are emptied.
        ClearDefendItem();
        cTreasureExternInfo::sharedClass()->ClearTreasureDefUser();
    } else {
        const TreasureDefUser& def = defender();
        // The win count, times, rewards and skill are kept in members because the reward window
        // opens only after the gate animation.
        m_winCount = answer.winCount;
        m_rewardRegistTime = def.defRegistTime;
        m_rewardEndTime = def.defRewardTime;
        for (const auto& entry : answer.rewards) m_rewards.emplace(entry.first, entry.second);
        m_skill = answer.skill;
    }
    // All three end notices are cancelled, 106 to 108, so the difficulty of the finished defence
    // need not be known.
    for (int push = kPushBase + 1; push <= kPushBase + 3; ++push) cUtil::CancelNotification(push);
    // The answer may arrive in another scene. The account changes above apply anywhere, while the
    // gate is opened only when this scene is on screen.
    const SCENE current = cSceneManager::sharedClass()->getCurSceneID();
    if (current == SCENE_TREASUREPVPDEFEND) RemoveDefendRegsterInfo(answer.flag);
    // The card scene's sale list and, on its first tab, its equip list mark the cards a defence holds.
    if (current == SCENE_INVENTORY) {
        if (auto* sale = dynamic_cast<cCharacterCardSellPopup*>(
                cPopUpManager::sharedClass()->getInstantPopupByTag(cCharacterCardSellPopup::kTag)))
            sale->UpdateTreasureState();
        if (cCharacterCardScene* cards = cCharacterCardScene::getCurrent())
            if (cards->getCurrentTab() == cCharacterCardScene::kTabEquip)
                if (cCharacterCardEquipLayer* equip = cards->getCardEquipLayer()) equip->UpdateTreasureState();
    }
}
