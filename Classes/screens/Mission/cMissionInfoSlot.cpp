/*
 * Draws and drives one mission slot in several forms: a list row, a bingo cell, an item-first row
 * or the info panel of the bingo board. Rows and cells stack alternative looks as tagged children,
 * and updateMissionInfo shows the ones that fit the mission's state; the item-first row and the
 * info panel put their controls on the slot itself. The slot stores type and code and finds the
 * mission again when it needs it. Claiming through OnCommand raises the manager's bingo direction
 * flag, and endCompleteFrontAni lowers it once the completion effect is over.
 */
#include "cMissionInfoSlot.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "ui/CCScrollText.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqNode.h"
#include "ui/CCZqMenuItemSprite.h"
#include "ui/CCZqSprite.h"
#include "ui/cImgNumber.h"
#include "screens/Family/Mission/cMissionTipPopup.h"
#include "cBingoReward.h"
#include "cMissionGuideInfoPopup.h"
#include "cMissionPopup.h"
#include "screens/Scene/cSceneManager.h"
#include "screens/Script/CScriptMgr.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/GlobalTags.h"
#include "model/Mission/cMission.h"
#include "model/Mission/cMissionManager.h"
#include "ui/Text/StringUtil.h"
#include "model/cOutGameScript.h"
#include "model/cPopUpManager.h"
#include "model/cSoundManager.h"
#include "ui/Text/cStringTable.h"
#include "model/cUtil.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "ui/LayoutControls.h"
#include "ui/Text/UiText.h"

namespace {
constexpr const char* kMissionFile = "spr/mission.zqspr";
using namespace MissionManagerDefine;

using uilayout::isCommand;
// The size must be that of the source array: it stops the read when the text has no terminator.
std::string field(const char* raw, size_t size) { return std::string(raw, strnlen(raw, size)); }
using uitext::text;
using uilayout::show;
using uilayout::setLabel;
using uilayout::enable;
// Null when the popup is not open or the tagged node is of another class, so callers test the
// result before use.
cMissionPopup* openPopup() {
    return dynamic_cast<cMissionPopup*>(
        cPopUpManager::sharedClass()->getInstantPopupByTag(tagPOPMGR_instant_cMissionPopup));
}
// Both ends count: 1 and 9999 pass, 0 and 10000 do not. The answer selects both the row layout in
// initMission and the kind of icon in updateSlotInfo.
bool isLuckyItem(int id) { return id >= 1 && id <= 9999; }
// The reward of a single-reward mission: the item when known, else the currency.
void addRewardIcon(CCZqLayer* layer, CCZqFont* name, const _EVENT_INFO_CL& info) {
    // Looks at the first reward entry alone. An id that the inventory does not know falls back to
    // the currency, just as an id of 0 does. The layer may be null, in which case the name is
    // still set.
    const int32_t item = info.REWARD_ITEM[0];
    cInventory* inventory = cGlobal::sharedClass()->getInventory();
    const bool known = item > 0 && inventory && inventory->GetItemInfo(item);
    if (known) {
        if (layer) cUtil::AddIconImage(layer, 0, item, -1, 0, 0, false, false);
        cUtil::SetIconName(name, item, -1, 0, 0);
    } else {
        if (layer) cUtil::AddIconImage(layer, 0, 0, -1, info.CURRENCY_TYPE, info.CURRENCY_VALUE, false, false);
        cUtil::SetIconName(name, 0, -1, info.CURRENCY_TYPE, info.CURRENCY_VALUE);
    }
}
}  // namespace

cMissionInfoSlot* cMissionInfoSlot::node() {
    auto* slot = new cMissionInfoSlot();
    if (!slot->init()) {
        // The slot is not in the autorelease pool yet, so a failed init has to delete it here.
        delete slot;
        return nullptr;
    }
    slot->autorelease();
    return slot;
}

// Looked up on each call, so the slot holds no pointer that could outlive the mission. The result
// can be null, and the handlers below check for that.
cMission* cMissionInfoSlot::getMission() const { return cMissionManager::sharedClass()->find(m_type, m_code); }
// Gives null both for a missing child and for a child that is not a CCZqUILayerEx.
CCZqUILayerEx* cMissionInfoSlot::getLook(int tag) const { return dynamic_cast<CCZqUILayerEx*>(getChildByTag(tag)); }

// Adds one look under the given tag, which updateMissionInfo later compares with the mission's
// state. The look's buttons report to this slot, not to the look, so one handler serves them all.
// A missing layout adds nothing and returns null.
CCZqUILayerEx* cMissionInfoSlot::buildMissionInfo(const char* file, const char* scene, cMission* mission, int tag) {
    CCZqUILayerEx* look = CCZqUILayerEx::simpleUI(file, scene);
    if (!look) return nullptr;
    if (mission) updateSlotInfo(mission, look, mission->getStep());
    look->setCommandTarget(this, &cMissionInfoSlot::OnCommand);
    addChild(look, 0, tag);
    return look;
}

// Picks the layout, then builds the looks on top of it. A cellCode of -1 marks the free bingo
// cell, which needs no mission; another bingo cell without a mission fails. A list row may be
// built without a mission and then stays an empty layout. The type and code must be stored before
// updateMissionInfo runs, because it finds the mission through them.
bool cMissionInfoSlot::initMission(cMission* mission, int index, bool bingo, int cellCode) {
    m_bingo = bingo;
    m_index = index;
    setTag(index);
    if (mission) {
        m_type = mission->getType();
        m_code = mission->getUID();
    }
    // This can be true only with a mission present, which is why the code below reads the mission
    // without testing it again.
    m_itemFirst = !bingo && mission && mission->isItemMisionFirst();
    const char* scene = "event_btn_layer";
    if (m_itemFirst) scene = isLuckyItem(mission->getInfo()->CONDITION[0]) ? "item_normal" : "card_normal";
    else if (bingo) scene = cellCode == -1 ? "bingo_free" : "bingo_layer";
    if (bingo && cellCode != -1 && !mission) return false;
    if (!initWithMultiSceneOfFile(kMissionFile, scene)) return false;
    // The list stacks its rows by their size: a slot is as large as its layout.
    setContentSize(getUIRect().size);
    if (m_itemFirst) {
        updateSlotInfo(mission, this, mission->getStep());
        setCommandTarget(this, &cMissionInfoSlot::OnCommandItemMissionFirstSlot);
    } else if (bingo && mission) {
        // Daily and weekly missions use the first cell design, others the second. A daily mission
        // at index 7 gets "bingo_1" under tag 2 and "bingo_1_Bingo7" under tag 5.
        const bool shortMission = m_type == MISSION_TYPE_DAILY || m_type == MISSION_TYPE_WEEK;
        const std::string normal = shortMission ? "bingo_1" : "bingo_2";
        buildMissionInfo(kMissionFile, normal.c_str(), mission, 2);
        buildMissionInfo(kMissionFile, (normal + "_Bingo" + std::to_string(index)).c_str(), mission, 5);
        buildMissionInfo(kMissionFile, "bingo_ok", mission, 4);
    } else if (mission) {
        buildMissionInfo(kMissionFile, "event_easy", mission, 5);
        buildMissionInfo(kMissionFile, "event_normal", mission, 2);
        buildMissionInfo(kMissionFile, "event_next", mission, 1);
    }
    // The looks were all added visible, so this call is needed to hide those that do not fit the
    // state.
    if (mission) updateMissionInfo();
    setTouchEnabled(true);
    return true;
}

void cMissionInfoSlot::updateMissionInfo() {
    if (m_itemFirst) {
        updateItemMissionFirstSlot();
        return;
    }
    cMission* mission = getMission();
    if (!mission) return;
    // The state is read after the update, so that the looks and buttons below follow the refreshed
    // value.
    mission->update();
    const int state = mission->getState();
    // Not each form has a look for each tag: list rows have 1, 2 and 5, bingo cells 2, 4 and 5.
    // Missing ones are skipped.
    for (int tag = 1; tag <= 5; ++tag) {
        CCZqUILayerEx* look = getLook(tag);
        if (!look) continue;
        updateSlotInfo(mission, look, mission->getStep());
        show(look, "<btn>missionreward", state == STATE_REWARD_READY);
        enable(look, "<btn>missionreward", state == STATE_REWARD_READY);
        show(look, "<btn>missionrgo", state == STATE_PROGRESS);
        enable(look, "<btn>missioning", false);
        enable(look, "<btn>clear", false);
        show(look, "<scene>item_label", m_type == MISSION_TYPE_ITEM);
        show(look, "<_scene>select", false);
        // The tags double as state numbers: a look is visible when its tag equals the state. Look
        // 2 also serves the reward-ready state, with the reward button shown above in place of the
        // go button.
        look->setVisible(tag == state || (tag == 2 && state == STATE_REWARD_READY));
    }
}

void cMissionInfoSlot::updateItemMissionFirstSlot() {
    cMission* mission = getMission();
    if (!mission) return;
    mission->update();
    updateSlotInfo(mission, this, mission->getStep());
    const int state = mission->getState();
    // Hides all four controls first, so that at most one is visible afterwards; a state not
    // handled below leaves them all hidden.
    for (const char* name : {"<btn>missionrgo", "<btn>start", "<scene>missionend", "<scene>playing"}) show(this, name, false);
    if (state == STATE_PROGRESS) show(this, "<btn>missionrgo", true);
    else if (state == STATE_REWARD_READY) show(this, "<btn>start", true);
    else if (state == STATE_FINISH) show(this, "<scene>missionend", true);
    else if (state == STATE_CHAIN_PROGRESS || state == STATE_CHAIN_REWARD_READY) show(this, "<scene>playing", true);
    show(this, "<scene>normal_dim", state == STATE_FINISH);
}

// Fills whichever controls the given layer has, on a child look or on the slot itself. Returns
// false for a null argument and also for an item-first mission, which is filled but leaves before
// the reward and step texts. So false does not mean that nothing was drawn.
bool cMissionInfoSlot::updateSlotInfo(const cMission* mission, CCZqUILayer* layer, int step) {
    if (!mission || !layer) return false;
    const _EVENT_INFO_CL info = *mission->getInfo();
    const _EVENT_USER_INFO_CL user = *mission->getUserInfo();
    const cMission::stMissionDescription* description = mission->getDescription();
    const int target = info.CONDITION_OPTION[0];
    // Progress is capped at the target: 12 of 10 is shown as "10 / 10" and fills the gauge
    // exactly.
    const int current = std::min(user.ACCOMPLISH[0], target);
    if (description) {
        std::string line = text(field(description->missionTextKey, sizeof description->missionTextKey));
        // The closing marks keep ##Max## from matching inside ##MaxCount##, so these replacements
        // do not depend on their order.
        ReplaceAll(line, "##MaxCount##", std::to_string(target));
        ReplaceAll(line, "##Max##", std::to_string(target));
        ReplaceAll(line, "##Current##", std::to_string(current));
        setLabel(layer, "<_text>mission", line);
        if (auto* ex = dynamic_cast<CCZqUILayerEx*>(layer))
            if (CCScrollText* tip = ex->getControlAsScrollText("<_text>mission_tip")) {
                tip->setText(text(field(description->tipTextKey, sizeof description->tipTextKey)).c_str());
                tip->reset();
            }
    }
    if (engine::Node* gauge = layer->getControl("<_layer>gauge")) {
        auto* bar = dynamic_cast<CCZqSprite*>(gauge->getChildByTag(4));
        // The bar is created on the first update and found again by tag 4 later; without the
        // lookup each refresh would add another bar.
        if (!bar && (bar = CCZqSprite::spriteMultiSceneWithFile(kMissionFile, "bingo_gauge"))) gauge->addChild(bar, 0, 4);
        // 3 of 4 gives a ratio of 0.75. A target of 0 or less gives an empty bar and avoids the
        // division.
        if (bar) bar->aniSetProgressRatio(target > 0 ? static_cast<float>(current) / static_cast<float>(target) : 0.0f);
    }
    char count[32];
    std::snprintf(count, sizeof count, "%d / %d", current, target);
    setLabel(layer, "<_text>cnt", count);
    show(layer, "<scene>bingo_clear_bg", mission->getState() == STATE_FINISH);
    if (mission->isItemMisionFirst()) {
        // Inside this block target is the icon layer and hides the count of the same name above.
        if (auto* target = dynamic_cast<CCZqLayer*>(layer->getControl("<_layer>item01"))) {
            // Slots are refreshed repeatedly, so the old icon has to go first or the icons would
            // pile up.
            target->removeAllChildren();
            const int id = info.CONDITION[0];
            if (isLuckyItem(id)) cUtil::AddSkillIcon(target, id, 1, engine::Callback<engine::Node*, void*>(), false, nullptr);
            else cUtil::AddIconImage(target, 0, id, -1, 0, 0, false, false);
        }
        if (auto* goods = dynamic_cast<CCZqLayer*>(layer->getControl("<_layer>item02")))
            if (description) {
                goods->removeAllChildren();
                const std::string file = "spr/" + field(description->rewardIconFile, sizeof description->rewardIconFile);
                if (CCZqSprite* icon = CCZqSprite::spriteMultiSceneWithFile(
                        file.c_str(), field(description->rewardIconScene, sizeof description->rewardIconScene).c_str())) {
                    icon->setPosition(goods->getContentSize().width / 2, goods->getContentSize().height / 2);
                    goods->addChild(icon);
                }
            }
        return false;
    }
    auto* items = dynamic_cast<CCZqLayer*>(layer->getControl("<_layer>item"));
    if (items) items->removeAllChildren();
    CCZqFont* name = layer->getControlAsCCZqFont("<_text>item");
    // A non-zero second entry means several rewards: the single icon then comes from the
    // description, and the names of the items are joined with commas. With one reward the icon and
    // name come from the item or currency itself.
    if (info.REWARD_ITEM[1] != 0) {
        if (items && description) {
            const std::string file = "spr/" + field(description->rewardIconFile, sizeof description->rewardIconFile);
            cUtil::AddIconImage(items, items->getContentSize(), file.c_str(),
                                field(description->rewardIconScene, sizeof description->rewardIconScene).c_str(), 0);
        }
        int32_t ids[10];
        // Copies ten ids, 40 bytes, so REWARD_ITEM must never have fewer than ten entries.
        std::memcpy(ids, info.REWARD_ITEM, sizeof ids);
        cUtil::SetIconNames(name, ids, 10, info.CURRENCY_TYPE, info.CURRENCY_VALUE, ", ");
    } else {
        addRewardIcon(items, name, info);
    }
    if (auto* ex = dynamic_cast<CCZqUILayerEx*>(layer))
        if (cImgNumber* number = ex->getControlAsImgNumber("<_imgNum>num")) number->SetNumber(ZqString(std::to_string(step).c_str()), 0, false, nullptr, false);
    // The step counts as the next one, and the step before it as the current one: step 3 fills in
    // 2 here and 3 in the second text. At step 1 the current number would be 0, and item missions
    // use a different text there.
    std::string next1 = text(mission->isItemMisionFirst() || (mission->getType() == MISSION_TYPE_ITEM && step == 1)
                                 ? "v64_1367"
                                 : "v58_1189");
    ReplaceAll(next1, "##CurrentStep##", std::to_string(step - 1));
    setLabel(layer, "<_text>mission_next1", next1);
    std::string next2 = text("v58_1190");
    ReplaceAll(next2, "##NextStep##", std::to_string(step));
    setLabel(layer, "<_text>mission_next2", next2);
    return true;
}

// Prepares the panel without a mission and hidden; updateBingoMissionInfo gives it both content
// and visibility. The tag is what OnCommand uses to find it in the popup.
bool cMissionInfoSlot::initBingoMissionInfo() {
    if (!initWithMultiSceneOfFile(kMissionFile, "bingo_info")) return false;
    setCommandTarget(this, &cMissionInfoSlot::OnCommand);
    setTag(kTagBingoInfo);
    setVisible(false);
    return true;
}

// The panel takes over the mission's type and code, so its own buttons then act on the mission it
// displays. With showIt false the contents are refreshed and the visibility stays as it was. The
// state is read as it stands, without the update call that the other refresh methods make.
void cMissionInfoSlot::updateBingoMissionInfo(cMission* mission, bool showIt) {
    if (!mission) return;
    m_type = mission->getType();
    m_code = mission->getUID();
    if (showIt) {
        setVisible(true);
        // Starts transparent, so the panel does not flash at full strength before the fade begins.
        setOpacity(0);
        runAction(engine::FadeIn::create(0.33f));
    }
    updateSlotInfo(mission, this, mission->getStep());
    const int state = mission->getState();
    show(this, "<btn>missionreward", state == STATE_REWARD_READY);
    enable(this, "<btn>missionreward", state == STATE_REWARD_READY);
    show(this, "<btn>missionrgo", state == STATE_PROGRESS);
    show(this, "<text>mission_complete", state == STATE_FINISH);
}

void cMissionInfoSlot::OnCommand(engine::Node*, void* command) {
    cSoundManager::sharedClass()->PlaySE(7, false);
    cMission* mission = getMission();
    // In the out-game layer the script handles the buttons and nothing below runs. For a reward
    // the script is given the type and code first, so it has them when the command itself arrives.
    if (cOutGameScript::get().getIsOutGameLayer()) {
        if (isCommand(command, "<btn>missionreward"))
            if (cLuaScript* script = CScriptMgr::sharedClass()->getRunningScript())
            {
                const int values[2] = {m_type, m_code};
                script->CallFn("SetMissionRewardInfo", values, 2);
            }
        const char* name = static_cast<const char*>(command);
        CScriptMgr::sharedClass()->OnCommand(this, name, name ? static_cast<int>(std::strlen(name)) : 0);
        return;
    }
    cMissionManager* missions = cMissionManager::sharedClass();
    cMissionPopup* popup = openPopup();
    if (isCommand(command, "<btn>missionreward")) {
        // On the bingo tab a second claim is refused while the flag is up, that is, until
        // endCompleteFrontAni lowers it. Elsewhere the flag does not block a claim.
        if (popup && popup->isBingoTab() && missions->getBingoDirection()) return;
        if (!mission) return;
        // The button sits on look 2 in a row or cell but directly on the slot in the info panel,
        // so both places are disabled.
        if (CCZqUILayerEx* look = getLook(2)) enable(look, "<btn>missionreward", false);
        enable(this, "<btn>missionreward", false);
        // Raised before the claim, so a completion that came during the call could not have its
        // reset overwritten.
        missions->setBingoDirection(true);
        mission->getReward();
    } else if (isCommand(command, "<btn>missionrgo")) {
        if (!mission) return;
        int scene = 0, tab = 0, subTab = 0;
        mission->getMoveSceneTab(&scene, &tab, &subTab);
        cSceneManager::sharedClass()->ChangeSceneForScript(static_cast<SCENE>(scene), tab, subTab);
    } else if (isCommand(command, "<btn>luckyitem_tip")) {
        cMissionGuideInfoPopup* guide = cMissionGuideInfoPopup::node();
        // When createUI fails the bubble is not attached, and the autorelease pool frees it.
        if (guide && guide->createUI(m_type, m_code, false)) addChild(guide, 3);
    } else if (isCommand(command, "<btn>missionInfo")) {
        if (!popup || !mission) return;
        // A bingo cell does not open a panel of its own: it hands its mission to the one shared
        // panel in the popup, then marks the selected cell by the mission's step.
        engine::Node* info = popup->getBingoLayerChildByTag("<layer>info", kTagBingoInfo);
        if (auto* slot = dynamic_cast<cMissionInfoSlot*>(info)) slot->updateBingoMissionInfo(mission, true);
        popup->updateSelectBingoMission(mission->getStep());
    } else if (isCommand(command, "<_btn>close")) {
        // The panel fades out and is then hidden, not removed, so the next press on a cell can
        // show it again.
        runAction(engine::Sequence::create(engine::FadeOut::create(0.33f),
                                           engine::CallFunc::create([this] { actionFinished(); }), nullptr));
    }
}

// Handles the item-first row, where the go button opens a tip popup instead of changing the scene
// and the start button claims the reward. Unlike OnCommand, it neither passes commands to the
// script nor raises the bingo direction flag.
void cMissionInfoSlot::OnCommandItemMissionFirstSlot(engine::Node*, void* command) {
    cSoundManager::sharedClass()->PlaySE(7, false);
    cMission* mission = getMission();
    if (!mission) return;
    if (isCommand(command, "<btn>missionrgo")) {
        cMissionTipPopup* tip = cMissionTipPopup::node();
        if (tip) tip->createUi(m_type, m_code);
    } else if (isCommand(command, "<btn>start")) {
        // Disabled before the claim, so a quick second press does not claim again.
        enable(this, "<btn>start", false);
        mission->getReward();
    }
}

// Plays the completion effect. Each path has to end in endCompleteFrontAni, at once when a layout
// is missing or after the animation otherwise, because that is where the bingo direction flag is
// lowered and the missions are refreshed.
void cMissionInfoSlot::buildCompleteAni() {
    cMission* mission = getMission();
    if (m_bingo) {
        CCZqUILayerEx* change = CCZqUILayerEx::simpleUI(kMissionFile, "bingo_change_eft");
        if (!change) {
            endCompleteFrontAni(nullptr);
            return;
        }
        // Without a mission the effect still plays, just without the reward's icon and name.
        if (mission) {
            const _EVENT_INFO_CL info = *mission->getInfo();
            addRewardIcon(dynamic_cast<CCZqLayer*>(change->getControl("<_layer>item")),
                          change->getControlAsCCZqFont("<_text>mission"), info);
        }
        // Clears an effect still running under this tag, so that the tag refers to one child.
        removeChildByTag(kTagFront);
        addChild(change, 3, kTagFront);
        // The cell's looks stay hidden under the effect; endCompleteFrontAni brings back look 5.
        for (int tag : {4, 5, 2})
            if (engine::Node* look = getChildByTag(tag)) look->setVisible(false);
        // The layer plays once; its end comes after the animation's length.
        float length = 0.0f;
        // Without a main sprite the length stays 0, and the sequence ends without a wait.
        if (CCZqSprite* sprite = change->GetMainSpr()) {
            sprite->aniSetPlayLoop(false);
            sprite->playAnimation();
            length = sprite->getMultiSceneLength("bingo_change_eft");
        }
        // The sequence runs on the effect layer, so removing that layer early also drops the
        // pending callback.
        change->runAction(engine::Sequence::create(
            engine::DelayTime::create(length),
            engine::CallFunc::create([this] { endCompleteFrontAni(nullptr); }), nullptr));
        return;
    }
    // The back effect is optional: if its sprite is missing the rest goes on, and its end does
    // nothing but remove it. It is drawn at order 3, beneath the front effect at 4.
    if (CCZqSprite* back = CCZqSprite::spriteMultiSceneWithFile(kMissionFile, "event_ef_back")) {
        removeChildByTag(kTagBack);
        back->aniSetPlayLoop(false);
        back->playEndTarget(this, &cMissionInfoSlot::endCompleteBackAni);
        back->playAnimation();
        addChild(back, 3, kTagBack);
    }
    CCZqSprite* front = CCZqSprite::spriteMultiSceneWithFile(kMissionFile, "event_ef_front");
    if (!front) {
        endCompleteFrontAni(nullptr);
        return;
    }
    removeChildByTag(kTagFront);
    front->aniSetPlayLoop(false);
    front->playEndTarget(this, &cMissionInfoSlot::endCompleteFrontAni);
    front->playAnimation();
    addChild(front, 4, kTagFront);
}

// Ignores its argument, which lets buildCompleteAni call it with null when there is no effect to
// play. A bingo cell goes on to the line effects for its mission type, while a list row has the
// popup move on at its index. If the popup has been closed, those steps are skipped, but the flag
// is still lowered and the missions are still updated.
void cMissionInfoSlot::endCompleteFrontAni(engine::Node*) {
    removeChildByTag(kTagFront);
    cMissionManager* missions = cMissionManager::sharedClass();
    cMissionPopup* popup = openPopup();
    if (m_bingo) {
        if (engine::Node* look = getChildByTag(5)) look->setVisible(true);
        if (popup) popup->playBingoLines(m_type);
    } else if (popup) {
        popup->nextUpdateMission(m_index);
    }
    missions->setBingoDirection(false);
    missions->updateMissionSystem(false);
}

void cMissionInfoSlot::endCompleteBackAni(engine::Node*) { removeChildByTag(kTagBack); }

// Runs after the close fade; the slot stays in the tree for reuse.
void cMissionInfoSlot::actionFinished() { setVisible(false); }
