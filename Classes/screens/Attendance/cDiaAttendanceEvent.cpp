/*
 * Shows a list of reward days in which the current day is claimed in two steps, the capsule button
 * and then a pick button. UpdateSelectRewardData turns the progress record into m_selectedDay,
 * m_rewardState and m_gold, and the slots, buttons and end tooltip are drawn from these. A press
 * plays an effect and then sends a request; SetAttendanceRewardScene presents a reward by its
 * count. node() builds the frame and InitUI must follow to fill it. Timers drive the gauge, the
 * focus effect and the change of day.
 */
#include "cDiaAttendanceEvent.h"

#include <algorithm>
#include <cstring>
#include <ctime>

#include "client/cNet.h"
#include "ui/CCZqAnimationUILayerEx.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqNode.h"
#include "ui/CCZqResizablePopupEx.h"
#include "ui/CCZqScrollBar.h"
#include "ui/CCZqSprite.h"
#include "ui/CCZqUILayerEx.h"
#include "AttendanceUi.h"
#include "cDiaAttendanceFriendSlot.h"
#include "screens/Lobby/cLobbyScene.h"
#include "screens/Scene/cSceneManager.h"
#include "model/Account/SocialRecords.h"
#include "model/Account/cGlobal.h"
#include "model/Data/EventTableRecords.h"
#include "model/Data/ItemRecords.h"
#include "model/Data/RondelItemManager.h"
#include "model/PopupOrders.h"
#include "model/cPopUpManager.h"
#include "model/cSoundManager.h"
#include "model/cUtil.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/MenuItem.h"
#include "ui/LayoutControls.h"

namespace {

constexpr int kContentTag = 100;
constexpr int kDiaEffectZ = 5;
constexpr int kDiaAttendKind = attend_type_dia;

cGlobal* global() { return cGlobal::sharedClass(); }
cLobbyScene* lobby() { return dynamic_cast<cLobbyScene*>(cSceneManager::sharedClass()->GetSceneBase(SCENE_LOBBY)); }

void show(engine::Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

// Nodes that are not menu items, null included, are passed over silently.
void setEnabled(engine::Node* node, bool enabled) {
    if (auto* item = dynamic_cast<engine::MenuItem*>(node)) item->setEnabled(enabled);
}

std::string scenePrintf(const char* format, int day) { return attendance::numbered(format, day); }

}  // namespace

cDiaAttendanceEvent* cDiaAttendanceEvent::node() {
    auto* popup = new cDiaAttendanceEvent();
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

bool cDiaAttendanceEvent::init() {
    // Building the layout runs init() again: that inner call only sets up the popup itself.
    if (m_building) return CCZqPopupEx::init();
    m_building = true;
    const bool built = initWithMultiSceneOfFile(attendance::kFile, "attend_bg", false, kPopupOpenActionType_Default);
    m_building = false;
    if (!built) return false;
    setCommandTarget(this, &cDiaAttendanceEvent::OnCommand);
    adjustUINodeToPivot(false);
    setTypePopupEx(type_CCZqPopupEx_Scene_Popup);
    if (CCZqSprite* fx = CCZqSprite::spriteMultiSceneWithFile(attendance::kFile, "bg_fx")) {
        fx->aniSetPlayLoop(true);
        fx->playAnimation();
        addChild(fx, 0);
    }
    CCZqUILayerEx* ui = CCZqUILayerEx::simpleUI(attendance::kFile, "attend_event");
    // Without the content layer the popup still counts as built, but no timers start and InitUI
    // returns early because content() is null.
    if (!ui) return true;
    ui->setCommandTarget(this, &cDiaAttendanceEvent::OnCommand);
    addChild(ui, 1, kContentTag);

    if (cDiaAttendanceFriendSlot* slot = cDiaAttendanceFriendSlot::node()) {
        // Both callbacks capture this, so the slot must not outlive the popup. It is added below
        // the popup's own content layer.
        slot->SetShowCallback([this] { SetShowFriendSlot(); }, [this] { SetShowFriendSlotComplete(); });
        ui->addChild(slot, 4, kFriendSlotTag);
    }
    if (CCZqLayer* holder = ui->getControlAsCCZqLayer("<layer>gauge_20"))
        if (CCZqSprite* gauge = CCZqSprite::spriteMultiSceneWithFile("spr/gauge.zqspr", "gauge_attendant_dia"))
            holder->addChild(gauge, 0, kGaugeTag);
    // Built once, then stopped and hidden under its tag, so it is ready to be played later; its
    // end reports to EndMiningGaugeAnimation.
    if (CCZqAnimationUILayerEx* effect = CCZqAnimationUILayerEx::simpleUI(attendance::kFile, "gauge_get_eft")) {
        effect->aniSetPlayLoop(false);
        effect->stopAnimation();
        effect->setVisible(false);
        effect->playEndTarget(this, &cDiaAttendanceEvent::EndMiningGaugeAnimation);
        ui->addChild(effect, 3, kGaugeEffectTag);
    }
    // Both variants start hidden, because which one applies is known only after InitUI has worked
    // out whether the selected day is gold.
    uilayout::show(ui, "<btn>pick", false);
    uilayout::show(ui, "<btn>pick_gold", false);
    if (CCZqSprite* focus = CCZqSprite::spriteMultiSceneWithFile(attendance::kFile, "7days_fx")) {
        focus->aniSetPlayLoop(true);
        focus->playAnimation();
        ui->addChild(focus, 2);
        // UpdateRewardFocusEffect looks this sprite up by name, not by tag, so the two strings
        // must stay equal.
        focus->setName("7days_fx");
    }
    schedule(&cDiaAttendanceEvent::AutoUpdateMiningGauge, kGaugeInterval);
    schedule(&cDiaAttendanceEvent::AutoUpdateRewardFocusEffect, kFocusInterval);
    return true;
}

CCZqUILayer* cDiaAttendanceEvent::content() const { return dynamic_cast<CCZqUILayer*>(getChildByTag(kContentTag)); }

cDiaAttendanceFriendSlot* cDiaAttendanceEvent::friendSlot() const {
    CCZqUILayer* ui = content();
    return ui ? dynamic_cast<cDiaAttendanceFriendSlot*>(ui->getChildByTag(kFriendSlotTag)) : nullptr;
}

// Searches the content layer first and the popup's own layout second, so a name present in both
// resolves to the one in the content.
engine::Node* cDiaAttendanceEvent::control(const char* name) const {
    if (CCZqUILayer* ui = content())
        if (engine::Node* node = ui->getControl(name)) return node;
    return getControl(name);
}

// Looked up afresh on each call instead of being kept, so callers see the current record and must
// handle null.
stCOMMON_ATTEND_PROGRESS* cDiaAttendanceEvent::progress() const { return global()->getCommonAttendProgress(kDiaAttendKind); }

// The row depends on the rewardIdx in the player's progress as well as on the day. Days count from
// 1, as in InitUI's loop.
const COMMON_ATTEND_DAY* cDiaAttendanceEvent::dayRow(int day) const {
    const stCOMMON_ATTEND_PROGRESS* p = progress();
    RondelItemManager* items = global()->getRondelItemManager();
    if (!p || !items) return nullptr;
    return items->GetCommonAttendDay(p->CommonAttendMyInfo.rewardIdx, day);
}

// Null for a day without a slot, such as day 0 or one whose layout failed to load.
const cDiaAttendanceEvent::RewardSlot* cDiaAttendanceEvent::GetRewardItemSlot(int day) const {
    auto it = m_slots.find(day);
    return it == m_slots.end() ? nullptr : &it->second;
}

// The pointer refers to an element inside m_friends, so it must not be kept across a change of
// that list.
const stMiningFriendData* cDiaAttendanceEvent::GetMiningFriendData(int index) const {
    if (index < 0 || index >= static_cast<int>(m_friends.size())) return nullptr;
    return &m_friends[static_cast<size_t>(index)];
}

// The order matters: UpdateUI reads the gold flag from the slots, so these come first, and the end
// tooltip reads the m_rewardState that UpdateUI sets.
void cDiaAttendanceEvent::InitUI() {
    const stCOMMON_ATTEND_PROGRESS* p = progress();
    if (!content() || !p) return;
    InitFriendList();
    for (int day = 1; day <= p->iMaxAttendCount; ++day) InitSlot(day);
    InitMiningGauge();
    UpdateUI(true);
    UpdateMiningEndTooltip();
    UpdateCloseDayDesc();
    SetFriendSlot();
    SetNextDaySchedule();
}

// ---- the day list ----

void cDiaAttendanceEvent::InitSlot(int day) {
    const COMMON_ATTEND_DAY* row = dayRow(day);
    CCZqUILayer* ui = content();
    CCZqScrollLayer* list = ui ? ui->getControlAsCCZqScrollLayer("<scroll>list") : nullptr;
    if (!row || !list) return;
    // A nonzero specialScene makes the day gold. The flag is kept in the slot and later also
    // selects the button face, the pick button and its swing.
    const bool gold = row->specialScene != 0;
    CCZqUILayerEx* slot = CCZqUILayerEx::simpleUI(attendance::kFile, gold ? "list_gold" : "list");
    if (!slot) return;
    slot->setCommandTarget(this, &cDiaAttendanceEvent::OnCommand);
    if (gold)
        if (CCZqLayer* holder = slot->getControlAsCCZqLayer("<layer>list_gold_fx"))
            if (CCZqSprite* fx = CCZqSprite::spriteMultiSceneWithFile(attendance::kFile, "list_gold_fx")) {
                const engine::Size size = holder->getContentSize();
                fx->setPosition(engine::Vec2(size.width / 2, size.height / 2));
                fx->aniSetPlayLoop(true);
                fx->playAnimation();
                holder->addChild(fx);
            }
    SetRewardItemInfo(slot->getControlAsCCZqLayer("<_layer>item"), slot->getControlAsCCZqFont("<_text>item"),
                      slot->getControlAsCCZqFont("<_text>item_d"), day);
    SetDayInfo(slot, day, gold);
    m_slots[day] = RewardSlot{day, gold, slot};
    // The list tag is the day plus one, so day 1 has tag 2. UpdateScrollPos uses the same offset,
    // and the two have to change together.
    list->addItemWithTag(slot, day + 1);
}

// Day 7 gives "07" and "07_d", or "07_gold" and "07_gold_d" on a gold day. Both scenes are set up
// front, and UpdateSlot then just switches which one is visible.
void cDiaAttendanceEvent::SetDayInfo(CCZqUILayer* slot, int day, bool gold) {
    const std::string bright = scenePrintf(gold ? "%02d_gold" : "%02d", day);
    const std::string dim = scenePrintf(gold ? "%02d_gold_d" : "%02d_d", day);
    if (CCZqSprite* text = slot->getControlAsCCZqSprite("<scene>text")) text->setSceneWithName(bright.c_str(), false);
    if (CCZqSprite* text = slot->getControlAsCCZqSprite("<scene>text_d")) text->setSceneWithName(dim.c_str(), false);
}

// Shows the first reward entry of the day. Either font may be null: a slot passes a bright and a
// dim one, the capsule face just one.
void cDiaAttendanceEvent::SetRewardItemInfo(CCZqLayer* layer, CCZqFont* text, CCZqFont* text2, int day) {
    const COMMON_ATTEND_DAY* row = dayRow(day);
    if (!row) return;
    const int stockId = row->reward[0].stockid;
    const std::string scene = attendance::field(row->reward[0].scene, sizeof row->reward[0].scene);
    if (layer) {
        // A scene named in the row takes precedence; the icon found by stock id is the fallback.
        if (!scene.empty())
            attendance::addGoodsSprite(layer, scene.c_str());
        else
            cUtil::AddIconImage(layer, -1, stockId, -1, -1, -1, true, false);
    }
    for (CCZqFont* font : {text, text2}) {
        if (!font) continue;
        cUtil::SetIconName(font, stockId, -1, -1, -1);
        font->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    }
}

// Derives the selected day and its state: 0 means still to be claimed, 1 the first reward taken, 2
// both taken. Without progress or lobby the earlier values stay as they are.
void cDiaAttendanceEvent::UpdateSelectRewardData() {
    const stCOMMON_ATTEND_PROGRESS* p = progress();
    cLobbyScene* scene = lobby();
    if (!p || !scene) return;
    const COMMON_ATTEND_MYINFO& my = p->CommonAttendMyInfo;
    // A count beyond the last day means everything is done: with 7 days and a count of 8, day 7 is
    // selected in state 2.
    if (p->iMaxAttendCount < my.attendCount) {
        m_selectedDay = p->iMaxAttendCount;
        m_rewardState = 2;
    } else if (my.attendCount < p->iMaxAttendCount &&
               scene->GetIsPossibleCommonAttendaceToday(kDiaAttendKind, global()->getServerTime())) {
        // The next day is open: after 3 attended days, day 4 is selected in state 0.
        m_selectedDay = my.attendCount + 1;
        m_rewardState = 0;
    } else {
        // Nothing new can be claimed now, so the last attended day stays selected with its own
        // reward count. A count equal to the maximum also lands here, so the second reward of the
        // last day remains reachable.
        m_selectedDay = my.attendCount;
        m_rewardState = my.rewardCount;
    }
    const RewardSlot* slot = GetRewardItemSlot(m_selectedDay);
    // A selected day without a slot, such as day 0, counts as not gold.
    m_gold = slot && slot->gold;
}

// With day 4 selected in state 0, days 1 to 3 are dim and marked as received, day 4 is bright and
// framed, and later days are bright. In state 1 the selected day is dim but not yet marked as
// received.
void cDiaAttendanceEvent::UpdateSlot(int day) {
    const RewardSlot* slot = GetRewardItemSlot(day);
    if (!slot || !slot->ui) return;
    CCZqUILayer* ui = slot->ui;
    bool bright = false;
    bool done = false;
    const bool selected = day == m_selectedDay;
    if (selected) {
        bright = m_rewardState == 0;
        done = m_rewardState == 2;
    } else {
        bright = day > m_selectedDay;
        done = !bright;
    }
    uilayout::show(ui, "<scene>bg_select", selected);
    uilayout::show(ui, "<scene>select_box", selected);
    for (const char* name : {"<scene>text", "<_text>item", "<scene>attend", "<layer>list_gold_fx"}) uilayout::show(ui, name, bright);
    for (const char* name : {"<scene>text_d", "<_text>item_d", "<scene>attend_d"}) uilayout::show(ui, name, !bright);
    uilayout::show(ui, "<scene>get_reward", done);
}

void cDiaAttendanceEvent::UpdateScrollPos() {
    const stCOMMON_ATTEND_PROGRESS* p = progress();
    CCZqUILayer* ui = content();
    CCZqScrollLayer* list = ui ? ui->getControlAsCCZqScrollLayer("<scroll>list") : nullptr;
    if (!p || !list) return;
    if (CCZqScrollBar* bar = list->getScrollBar()) bar->setVisible(false);
    // The selected day can be 0 when nothing was attended and nothing can be claimed; the list is
    // then aimed at day 1.
    const int day = std::max(1, m_selectedDay);
    // Maps the first day to 0 and the last to 1: day 4 of 7 gives 3 / 6 = 0.5. A list of one day
    // uses 0 to avoid dividing by zero.
    const float ratio = p->iMaxAttendCount > 1 ? static_cast<float>(day - 1) / static_cast<float>(p->iMaxAttendCount - 1) : 0.0f;
    list->scrollToItemByTag(day + 1, ratio, kScrollSeconds);
    UpdateRewardFocusEffect();
}

void cDiaAttendanceEvent::UpdateRewardFocusEffect() {
    CCZqUILayer* ui = content();
    CCZqScrollLayer* list = ui ? ui->getControlAsCCZqScrollLayer("<scroll>list") : nullptr;
    engine::Node* focus = ui ? ui->getChildByName("7days_fx") : nullptr;
    if (!list || !focus) return;
    // The clamp keeps the opacity below within 0 to 255 even if the list reports a position
    // outside its range.
    const float position = std::clamp(list->getScrollPos(), 0.0f, 1.0f);
    // A timer calls this repeatedly, so an unchanged position returns before touching the sprite.
    if (position == m_focus) return;
    m_focus = position;
    // The effect fades as the list moves on: full at position 0, 191 at 0.25, gone at 1.
    focus->setOpacity(static_cast<uint8_t>(255.0f - position * 255.0f));
}

void cDiaAttendanceEvent::AutoUpdateRewardFocusEffect(float) { UpdateRewardFocusEffect(); }

void cDiaAttendanceEvent::UpdateUI(bool animate) {
    // Has to come first, since the slots, both buttons and the scroll position all read the values
    // it sets.
    UpdateSelectRewardData();
    for (auto& entry : m_slots) UpdateSlot(entry.first);
    InitFirstRewardButton(animate);
    InitSecondRewardButton();
    UpdateScrollPos();
}

// ---- the reward buttons ----

void cDiaAttendanceEvent::setFocus(engine::Node* arrow, bool on) {
    auto* sprite = dynamic_cast<CCZqSprite*>(arrow);
    if (!sprite) return;
    if (on) {
        sprite->setVisible(true);
        sprite->aniSetPlayLoop(true);
        sprite->playAnimation();
    } else {
        sprite->stopAnimation();
        sprite->setVisible(false);
    }
}

void cDiaAttendanceEvent::InitFirstRewardButton(bool animate) {
    engine::Node* button = control("<btn>capsule");
    if (!button) return;
    auto* sprite = dynamic_cast<engine::MenuItemSprite*>(button);
    // A sprite menu item takes the new face as its image further down. Another kind of node
    // carries the face as a child, so the old one is removed here or faces would pile up.
    if (!sprite) button->removeChildByTag(kFaceTag, true);
    if (CCZqUILayerEx* face = CCZqUILayerEx::simpleUI(attendance::kFile, m_gold ? "reward_gold" : "reward")) {
        const COMMON_ATTEND_DAY* row = dayRow(m_selectedDay);
        if (row) {
            SetRewardItemInfo(face->getControlAsCCZqLayer("<_layer>item"), face->getControlAsCCZqFont("<_text>item_reward"),
                              nullptr, m_selectedDay);
            if (CCZqSprite* number = face->getControlAsCCZqSprite("<_scene>text"))
                number->setSceneWithName(scenePrintf(m_gold ? "%02d_gold" : "%02d", m_selectedDay).c_str(), false);
        }
        // The face is the button's own image (its child of tag 1).
        if (sprite)
            sprite->setNormalImage(face);
        else
            button->addChild(face, 0, kFaceTag);
    }
    const bool open = m_rewardState == 0;
    // The last argument is the fade, so animate is inverted: InitUI passes true and the button
    // appears at once, while the day change passes false and it fades.
    SetEnableAndVisibleFirstRewardButton(open, open, !animate);
}

void cDiaAttendanceEvent::SetEnableAndVisibleFirstRewardButton(bool enabled, bool visible, bool fade) {
    engine::Node* button = control("<btn>capsule");
    if (!button) return;
    auto* face = dynamic_cast<CCZqUILayer*>(button->getChildByTag(kFaceTag));
    uilayout::show(face, "<scene>attend_reward", enabled);
    uilayout::show(face, "<scene>text_bg_reward", enabled);
    uilayout::show(face, "<scene>attend_reward_empty", !enabled);
    engine::Node* arrow = face ? face->getControl("<scene>arrow01") : nullptr;
    // The arrow may belong to the button's face or to the surrounding layout; the face is tried
    // first.
    setFocus(arrow ? arrow : control("<scene>arrow01"), enabled);
    setEnabled(button, enabled);
    // Any running fade is stopped and the opacity restored before visibility is compared.
    // Otherwise a fade-out cut off halfway would leave a button that counts as visible but is half
    // transparent.
    button->stopAllActions();
    button->setOpacity(255);
    if (button->isVisible() == visible) return;
    if (!fade) {
        button->setVisible(visible);
        return;
    }
    if (visible) {
        button->setVisible(true);
        button->setOpacity(0);
        button->runAction(engine::FadeIn::create(kFadeSeconds));
    } else {
        // Full transparency does not change the visible flag, so the sequence ends with a callback
        // that really hides the button.
        button->runAction(engine::Sequence::create(
            engine::FadeOut::create(kFadeSeconds),
            engine::CallFunc::create(this, &cDiaAttendanceEvent::HideFirstRewardButtonAction), nullptr));
    }
}

void cDiaAttendanceEvent::HideFirstRewardButtonAction() {
    if (engine::Node* button = control("<btn>capsule")) {
        // Hidden first and made opaque second, so the button does not flash up and is ready for
        // its next showing.
        button->setVisible(false);
        button->setOpacity(255);
    }
}

void cDiaAttendanceEvent::InitSecondRewardButton() {
    switch (m_rewardState) {
    case 0:
        // Before the first reward is taken the pick button is shown but disabled, as a preview of
        // the second step.
        SetEnableAndVisibleSecondRewardButton(false, true);
        break;
    case 1:
        SetEnableAndVisibleSecondRewardButton(true, true);
        break;
    default:
        SetEnableAndVisibleSecondRewardButton(false, false);
        break;
    }
}

// Handles both variants each time, so moving between a gold and a normal day cannot leave the
// previous button on screen.
void cDiaAttendanceEvent::SetEnableAndVisibleSecondRewardButton(bool enabled, bool visible) {
    engine::Node* used = control(m_gold ? "<btn>pick_gold" : "<btn>pick");
    engine::Node* other = control(m_gold ? "<btn>pick" : "<btn>pick_gold");
    setEnabled(used, enabled);
    show(used, visible);
    setEnabled(other, false);
    show(other, false);
    setFocus(control("<scene>arrow02"), enabled);
}

void cDiaAttendanceEvent::OnCommand(engine::Node*, void* name) {
    cSoundManager::sharedClass()->PlaySE(attendance::kButtonSound, false);
    if (attendance::is(name, "<btn>close")) {
        // Closing goes through the backdrop when it is found, since its close callback then closes
        // this popup too. Closing this one alone would leave the backdrop standing.
        if (auto* base = dynamic_cast<CCZqPopup*>(
                cPopUpManager::sharedClass()->getChildByOrder(popup_order_dia_attendance_event)))
            base->closePopup(nullptr);
        else
            closePopup(nullptr);
    } else if (attendance::is(name, "<btn>capsule")) {
        RequestReadyAttendanceFirstReward();
    } else if (attendance::is(name, "<btn>pick") || attendance::is(name, "<btn>pick_gold")) {
        RequestReadyAttendanceSecondReward();
    }
}

void cDiaAttendanceEvent::removeNode(engine::Node* node) {
    if (node) node->removeFromParentAndCleanup(true);
}

void cDiaAttendanceEvent::RequestReadyAttendanceFirstReward() {
    engine::Node* button = control("<btn>capsule");
    if (!button) return;
    // The enabled state acts as the lock: the first press disables the button below, so another
    // press during the delay sends nothing more.
    if (auto* item = dynamic_cast<engine::MenuItem*>(button))
        if (!item->isEnabled()) return;
    if (CCZqSprite* open = CCZqSprite::spriteMultiSceneWithFile(attendance::kFile, "reward_open_fx")) {
        open->aniSetPlayLoop(false);
        open->playEndTarget(this, &cDiaAttendanceEvent::removeNode);
        open->playAnimation();
        const engine::Size size = button->getContentSize();
        open->setPosition(engine::Vec2(size.width / 2, size.height / 2));
        // As a child of the button, the effect moves and disappears with it.
        button->addChild(open, 1);
    }
    setEnabled(button, false);
    scheduleOnce(&cDiaAttendanceEvent::RequestAttendanceReward, kFirstRequestDelay);
}

void cDiaAttendanceEvent::RequestReadyAttendanceSecondReward() {
    engine::Node* button = control(m_gold ? "<btn>pick_gold" : "<btn>pick");
    if (!button || !button->isVisible()) return;
    if (auto* item = dynamic_cast<engine::MenuItem*>(button))
        if (!item->isEnabled()) return;
    setEnabled(button, false);
    button->setVisible(false);
    // Stays 0 when the swing sprite cannot be loaded, so the request still goes out, just without
    // waiting for an animation.
    float length = 0;
    if (CCZqSprite* swing =
            CCZqSprite::spriteMultiSceneWithFile(attendance::kFile, m_gold ? "gold_pickaxe" : "normal_pickaxe")) {
        swing->aniSetPlayLoop(false);
        swing->playEndTarget(this, &cDiaAttendanceEvent::removeNode);
        swing->playAnimation();
        length = swing->aniGetLength();
        // Added to the popup above the content layer (z 2 over 1), not to the button, which has
        // just been hidden.
        addChild(swing, 2);
    }
    scheduleOnce(&cDiaAttendanceEvent::RequestAttendanceReward, length);
}

void cDiaAttendanceEvent::RequestAttendanceReward(float) {
    unschedule(&cDiaAttendanceEvent::RequestAttendanceReward);
    const stCOMMON_ATTEND_PROGRESS* p = progress();
    if (!p) return;
    // Both buttons end here and send the same request. It carries the progress index but not which
    // of the two rewards is meant.
    cNet::sharedClass()->SendCS_COMMON_ATTEND_CHECK_REQUEST(p->CommonAttendMyInfo.index);
}

// A count of 1 presents the first reward and unlocks the pick button; 2 presents the second and
// starts the wind-down. Other counts do nothing.
void cDiaAttendanceEvent::SetAttendanceRewardScene(int stockId, int rewardCount) {
    if (rewardCount == 1) {
        ShowAttendanceRewardToastMessage(stockId, 0);
        ShowRewardDiaEffect(stockId);
        SetEnableAndVisibleSecondRewardButton(true, true);
    } else if (rewardCount == 2) {
        ShowAttendanceRewardToastMessage(stockId, 1);
        ShowRewardDiaEffect(stockId);
        MiningEndReady();
    }
}

void cDiaAttendanceEvent::ShowAttendanceRewardToastMessage(int stockId, int state) {
    CCZqUILayer* ui = content();
    if (!ui) return;
    // Removing the earlier toast keeps a single one on screen when the second reward follows
    // quickly.
    ui->removeChildByTag(kToastTag, true);
    // Called without a font just to get the item's name; an empty name means no toast.
    const std::string name = cUtil::SetIconName(nullptr, stockId, -1, -1, -1);
    if (name.empty()) return;
    const std::string message = attendance::formatted(state == 0 ? "v68_1256" : "v68_1257", "s", name.c_str());
    CCZqResizablePopupEx* toast = CCZqResizablePopupEx::simplePopup(attendance::kFile, "tooltip_tomorrow_access", false,
                                                                    kPopupOpenActionType_VerticalScaleIn);
    if (!toast) return;
    toast->enableAutoCloseByTouch(true, true);
    toast->resizeWithText(message.c_str(), nullptr);
    if (engine::Node* spot = ui->getControl("<layer>tooltip_complete")) toast->setPosition(spot->getPosition());
    ui->addChild(toast, 7, kToastTag);
    toast->timeToSayGoodbye(kToastSeconds, nullptr);
}

void cDiaAttendanceEvent::ShowRewardDiaEffect(int stockId) {
    const _ITEM_INFO* item = global()->GetItemInfo(stockId);
    // Only items of currency type 1 or 2 get the effect; others return here.
    if (!item || (item->currencyType != 1 && item->currencyType != 2)) return;
    const stCOMMON_ATTEND_PROGRESS* p = progress();
    // The row comes from the attended count in the progress record, not from m_selectedDay, so
    // that record has to be up to date when this runs.
    const COMMON_ATTEND_DAY* row = p ? dayRow(p->CommonAttendMyInfo.attendCount) : nullptr;
    CCZqLayer* holder = content() ? content()->getControlAsCCZqLayer("<layer>dia_effect") : nullptr;
    if (!row || !holder) return;
    CCZqSprite* effect = cUtil::getStoreGoodsSprite(row->specialScene != 0 ? "rightNow_item_dia_attend2"
                                                                             : "rightNow_item_dia_attend");
    if (!effect) return;
    const engine::Size size = holder->getContentSize();
    effect->setPosition(engine::Vec2(size.width / 2, size.height / 2));
    effect->aniSetPlayLoop(false);
    effect->playEndTarget(this, &cDiaAttendanceEvent::removeNode);
    effect->playAnimation();
    holder->addChild(effect, kDiaEffectZ);
}

// The delay leaves the toast and the effect some time on screen before the buttons disappear.
void cDiaAttendanceEvent::MiningEndReady() { scheduleOnce(&cDiaAttendanceEvent::MiningEnd, kMiningEndDelay); }

void cDiaAttendanceEvent::MiningEnd(float) {
    unschedule(&cDiaAttendanceEvent::MiningEnd);
    const stCOMMON_ATTEND_PROGRESS* p = progress();
    if (!p) return;
    const COMMON_ATTEND_MYINFO& my = p->CommonAttendMyInfo;
    // The event goes on unless the last day is attended and both its rewards are taken. With 7
    // days, a count of 7 with one reward stays in this branch; with two, the lobby is told to
    // close the event.
    if (my.attendCount < p->iMaxAttendCount || my.rewardCount < 2) {
        SetEnableAndVisibleFirstRewardButton(false, false, false);
        SetEnableAndVisibleSecondRewardButton(false, false);
        UpdateMiningEndTooltip();
    } else if (cLobbyScene* scene = lobby()) {
        scene->UpdateCloseDiaAttendaceEventSchedule(0.0f);
    }
}

void cDiaAttendanceEvent::UpdateMiningEndTooltip() {
    CCZqUILayer* ui = content();
    if (!ui) return;
    // The tooltip is created once, the first time state 2 is met; later calls switch its
    // visibility and do not replay its animation.
    if (engine::Node* tooltip = ui->getChildByTag(kTooltipTag)) {
        tooltip->setVisible(m_rewardState == 2);
        return;
    }
    if (m_rewardState != 2) return;
    CCZqAnimationUILayerEx* tooltip = CCZqAnimationUILayerEx::simpleUI(attendance::kFile, "tooltip_complete");
    if (!tooltip) return;
    if (engine::Node* spot = ui->getControl("<layer>tooltip")) tooltip->setPosition(spot->getPosition());
    tooltip->aniSetPlayLoop(false);
    tooltip->playAnimation();
    ui->addChild(tooltip, 6, kTooltipTag);
}

// ---- the close date and the next day ----

int64_t cDiaAttendanceEvent::GetDescCloseRemainingTime() {
    const stCOMMON_ATTEND_PROGRESS* p = progress();
    cLobbyScene* scene = lobby();
    if (!p || !scene) return 0;
    // Shifts the close time into the server's local time and rounds up to the next midnight. With
    // 90000 and zone 9 it becomes 122400, which is 36000 into the day, so 50400 is added and
    // 172800 results. A time exactly at midnight stays.
    int64_t close = p->iCloseTime + static_cast<int64_t>(global()->getServerTimeZone()) * 3600;
    int64_t intoDay = close % 86400;
    // The remainder of a negative number is negative in C++, so it is moved into the range 0 to
    // 86399 before rounding.
    if (intoDay < 0) intoDay += 86400;
    if (intoDay != 0) close += 86400 - intoDay;
    return scene->GetCommonAttendCloseRemainingTime(close);
}

void cDiaAttendanceEvent::UpdateCloseDayDesc() {
    // Five seconds are taken off before dividing, so exactly 172800 s left shows 1 day, not 2. An
    // elapsed time shows 0.
    const int64_t days = std::max<int64_t>(0, (GetDescCloseRemainingTime() - 5) / 86400);
    if (CCZqFont* font = content() ? content()->getControlAsCCZqFont("<text>phrase_close") : nullptr)
        font->setText(std::to_string(days).c_str());
}

void cDiaAttendanceEvent::SetNextDaySchedule() {
    const stCOMMON_ATTEND_PROGRESS* p = progress();
    // Once the last day is attended no further day can open, so the chain of timers ends here.
    if (!p || p->CommonAttendMyInfo.attendCount >= p->iMaxAttendCount) return;
    scheduleOnce(&cDiaAttendanceEvent::UpdateNextDaySchedule,
                 static_cast<float>(cUtil::GetRemainingTimeUntilMidnight() + 5));
}

void cDiaAttendanceEvent::UpdateNextDaySchedule(float) {
    unschedule(&cDiaAttendanceEvent::UpdateNextDaySchedule);
    cLobbyScene* scene = lobby();
    const stCOMMON_ATTEND_PROGRESS* p = progress();
    if (!scene || !p) return;
    // When the service is no longer ready, the lobby takes over closing and no new timer is set.
    if (!scene->IsDiaAttendaceServiceReady()) {
        scene->UpdateCloseDiaAttendaceEventSchedule(0.0f);
        return;
    }
    const int attended = p->CommonAttendMyInfo.attendCount;
    const int64_t now = global()->getServerTime();
    // Detects that a day has just opened: it could not be claimed an hour ago but can be now. At
    // 00:00:05 this compares with 23:00:05. With no attended day yet, or all of them attended,
    // nothing is refreshed.
    if (attended > 0 && attended < p->iMaxAttendCount &&
        !scene->GetIsPossibleCommonAttendaceToday(kDiaAttendKind, now - 3600) &&
        scene->GetIsPossibleCommonAttendaceToday(kDiaAttendKind, now)) {
        UpdateUI(false);
        UpdateMiningEndTooltip();
        cUtil::ShowGuideNotice(attendance::text("v68_1547").c_str(), true, true);
    }
    // The remaining days and the gauge are updated even when no new day opened.
    UpdateCloseDayDesc();
    UpdateMiningGaugeObject(kGaugeFull, true);
    // The timer fires once, so each run has to arrange the next midnight itself.
    SetNextDaySchedule();
}
