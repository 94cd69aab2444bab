/*
 * Shows one step of a mission as a slot, switching between looks that are built in advance.
 * initMission copies the mission, step, reward and play rows into m_impl, which the other methods
 * read, and adds the looks as hidden children. updateMissionInfo then picks one look by the step
 * and status in play, and updateSlotInfo fills it. The first step of a category 1 mission has no
 * such looks: it uses its own scene, filled by UpdateItemMissionFirstSlot. Presses on the looks
 * arrive in OnCommand, and the end of the front completion animation tells the open popup to go
 * on.
 */
#include "cFamilyMissionInfoSlot.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <string>

#include "client/cNet.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqMenuItemSprite.h"
#include "ui/CCZqNode.h"
#include "ui/CCZqSprite.h"
#include "ui/cImgNumber.h"
#include "FamilyMissionUi.h"
#include "cFamilyMissionPopup.h"
#include "cMissionTipPopup.h"
#include "screens/Family/cFamilyManager.h"
#include "screens/LuckyItem/cLuckyItemInfoScene.h"
#include "screens/Mission/cMissionGuideInfoPopup.h"
#include "model/Account/cGlobal.h"
#include "model/Data/RondelItemManager.h"
#include "ui/Text/StringUtil.h"
#include "model/cSoundManager.h"
#include "ui/Text/cStringTable.h"
#include "model/cTutorialManager.h"
#include "model/cUtil.h"
#include "engine/ActionInstant.h"
#include "ui/LayoutControls.h"

using familymission::field;
using familymission::isCommand;
using familymission::kMissionFile;
using familymission::show;
using familymission::tables;
using familymission::text;

namespace {

// The row is chosen by the family flag and the column is the look's tag, so the columns must keep
// the order of the tags from kTagDone to kTagComing.
constexpr const char* kLooks[2][3] = {{"event_easy", "event_normal", "event_next"},
                                      {"family_easy", "family_normal", "family_next"}};

// A negative `visible` leaves the visibility alone, 0 hides and a positive value shows. A null
// layer or a missing control is ignored, so callers may pass the result of getLook unchecked.
void setButton(CCZqUILayer* layer, const char* name, bool enabled, int visible) {
    engine::Node* node = layer ? layer->getControl(name) : nullptr;
    if (!node) return;
    if (auto* button = dynamic_cast<CCZqMenuItemSprite*>(node)) button->setEnabled(enabled);
    if (visible >= 0) node->setVisible(visible != 0);
}

using uilayout::setLabel;

void setNumber(CCZqUILayer* layer, const char* name, const std::string& value) {
    // Image numbers can only be reached through CCZqUILayerEx; with another kind of layer nothing
    // is set.
    auto* ex = dynamic_cast<CCZqUILayerEx*>(layer);
    if (cImgNumber* number = ex ? ex->getControlAsImgNumber(name) : nullptr)
        number->SetNumber(ZqString(value), 0, false, nullptr, false);
}

// The reward icon file's multi-scene fitted into the box and played looping.
void fitIcon(CCZqLayer* box, const std::string& file, const std::string& scene) {
    CCZqSprite* icon = CCZqSprite::spriteMultiSceneWithFile(file.c_str(), scene.c_str());
    // If the file has no such multi-scene, the plain sprite of the file is tried.
    if (!icon) icon = CCZqSprite::spriteWithFile(file.c_str());
    if (!icon) return;
    engine::Rect rect = icon->getScriptRect(scene.c_str(), "<bound>");
    // A "<bound>" rectangle in the script has priority; the measured bounds are used only when it
    // has no area.
    if (rect.size.width <= 0 || rect.size.height <= 0) icon->aniGetBoundingRect(&rect, false);
    const engine::Size size = box->getContentSize();
    if (rect.size.width > 0 && rect.size.height > 0) {
        // The smaller ratio keeps the whole icon inside the box. A 50 by 20 icon with origin (0,
        // 0) in a 100 by 80 box gets scale 2 and position (0, 20), so it covers the full width and
        // is centred in height.
        const float scale = std::min(size.width / rect.size.width, size.height / rect.size.height);
        icon->setScale(scale);
        icon->setPosition(size.width / 2 - (rect.origin.x + rect.size.width / 2) * scale,
                          size.height / 2 - (rect.origin.y + rect.size.height / 2) * scale);
    }
    icon->aniSetPlayLoop(true);
    icon->playAnimation();
    box->addChild(icon);
}

}  // namespace

// With the play at step 3 and 4 accomplished, the slot of step 3 gives 4, that of step 2 its full
// target and that of step 4 gives 0. A play record of another mission also counts as 0.
int cFamilyMissionInfoSlot::FamilyMissionInfoSlotImpl::getAchieveCount() const {
    if (play.MissionCD != step.MissionCD) return 0;
    if (play.SeqNo == step.SeqNo) return play.Accomplish;
    if (play.SeqNo > step.SeqNo) return step.AchieveCount;
    return 0;
}

cFamilyMissionInfoSlot::cFamilyMissionInfoSlot() : m_impl(std::make_unique<FamilyMissionInfoSlotImpl>()) {
    // The struct is cleared as raw bytes, so it may hold only plain data; a std::string or similar
    // member would be corrupted here.
    std::memset(static_cast<void*>(m_impl.get()), 0, sizeof *m_impl);
}

// Returns an autoreleased slot without content, or null when init fails. initMission has to be
// called next.
cFamilyMissionInfoSlot* cFamilyMissionInfoSlot::node() {
    auto* slot = new cFamilyMissionInfoSlot();
    if (!slot->init()) {
        delete slot;
        return nullptr;
    }
    slot->autorelease();
    return slot;
}

bool cFamilyMissionInfoSlot::initMission(const MISSION_PLAY_INFO& play, const _MISSION_ITEM* step, bool family) {
    const RondelItemManager* items = cGlobal::sharedClass()->getRondelItemManager();
    const _MISSION* row = items && step ? items->GetMission(play.MissionCD) : nullptr;
    // Nothing in the slot has changed yet when the tables, the step or the mission row are
    // missing.
    if (!row) return false;
    m_family = family;
    m_itemFirst = row->MissionCategory == 1 && step->SeqNo == 1;
    if (!initWithMultiSceneOfFile(kMissionFile, m_itemFirst ? "item_normal" : "event_btn_layer")) return false;
    show(this, "<scene>easy", false);
    m_impl->mission = *row;
    m_impl->step = *step;
    const _MISSION_REWARD* reward = items->GetMissionReward(step->RewardGroupCD);
    // A missing reward row is not a failure: initMission still returns true, but buildMissionInfo
    // then makes no looks.
    m_hasReward = reward != nullptr;
    if (reward) m_impl->reward = *reward;
    m_impl->play = play;
    // Works on the slot's own copy of the step, so it must come after that copy and leaves the
    // table row as it was.
    getMissionMoveInfo(m_impl->step);
    if (!m_itemFirst)
        for (int tag = kTagDone; tag <= kTagComing; ++tag)
            buildMissionInfo(kMissionFile, kLooks[m_family ? 1 : 0][tag], &m_impl->step,
                             m_hasReward ? &m_impl->reward : nullptr, tag);
    updateMissionInfo();
    return true;
}

void cFamilyMissionInfoSlot::getMissionMoveInfo(_MISSION_ITEM& step) {
    // The sub tab is overwritten with its converted value, so this is meant to run once for each
    // copied step.
    step.moveSubTab = cGlobal::GetShopSubTab(step.moveTab, step.moveSubTab);
}

// Null when no look was built for the tag; callers have to allow for that.
CCZqUILayer* cFamilyMissionInfoSlot::getLook(int tag) const { return dynamic_cast<CCZqUILayer*>(getChildByTag(tag)); }

void cFamilyMissionInfoSlot::buildMissionInfo(const char* file, const char* scene, const _MISSION_ITEM* step,
                                              const _MISSION_REWARD* reward, int tag) {
    removeChildByTag(tag);
    // The old look is already removed here, so a missing step or reward leaves the tag empty. The
    // two pointers only decide whether a look is built; its content comes from m_impl.
    if (!step || !reward) return;
    CCZqUILayerEx* look = CCZqUILayerEx::simpleUI(file, scene);
    if (!look) return;
    updateSlotInfo(look);
    look->setCommandTarget(this, &cFamilyMissionInfoSlot::OnCommand);
    look->setVisible(false);
    // Order 2 lies between the completion animation's back at 1 and its front at 3.
    addChild(look, 2, tag);
}

void cFamilyMissionInfoSlot::updateSlotInfo(CCZqUILayer* layer) {
    if (!layer || m_itemFirst) return;
    const _MISSION_ITEM& step = m_impl->step;
    const _MISSION_REWARD& reward = m_impl->reward;
    const bool item = m_impl->mission.MissionCategory == 1;
    const int seq = step.SeqNo;
    const std::string target = std::to_string(step.AchieveCount);
    const std::string achieved = std::to_string(getAchieveCount());
    std::string title = text(field(step.MissionTitle));
    // Both spellings of the maximum receive the step's target.
    ReplaceAll(title, "##MaxCount##", target);
    ReplaceAll(title, "##Max##", target);
    ReplaceAll(title, "##Current##", achieved);
    setLabel(layer, "<_text>mission", title);
    setLabel(layer, "<text>gaugenum", achieved + "/" + target);
    if (CCZqLayer* box = layer->getControlAsCCZqLayer("<_layer>item")) {
        // The same look is filled again on each update, so the earlier icon has to go first or
        // icons would pile up.
        box->removeAllChildren();
        const std::string file = "spr/" + field(reward.IconSpr);
        // An icon file named "0" stands for no file, and the icon is then made from the first
        // reward value.
        if (file != "spr/0") fitIcon(box, file, field(reward.IconScene));
        else cUtil::AddIconImage(box, -1, reward.RewardValue[0], -1, 0, 0, false, false);
    }
    setLabel(layer, "<_text>item", text(field(reward.IconName)));
    // In category 1 the first step is the separate item slot, so the visible numbering starts at
    // the second: step 2 shows 1. Other missions show the step number itself.
    setNumber(layer, "<_imgNum>num", std::to_string(item ? seq - 1 : seq));
    std::string next1;
    // Step 2 of category 1 follows the unnumbered item slot, so it gets a fixed text. From step 3
    // on, the numbers shift as above: step 3 names 1 as current and 2 as next, while in another
    // category it names 2 and 3.
    if (item && seq == 2) {
        next1 = text("v64_1367");
    } else {
        next1 = text("v58_1189");
        ReplaceAll(next1, "##CurrentStep##", std::to_string(item ? seq - 2 : seq - 1));
    }
    std::string next2 = text("v58_1190");
    ReplaceAll(next2, "##NextStep##", std::to_string(item ? seq - 1 : seq));
    setLabel(layer, "<_text>mission_next1", text(next1));
    setLabel(layer, "<_text>mission_next2", text(next2));
    if (CCZqLayer* gauge = layer->getControlAsCCZqLayer("<layer>familygauge")) {
        gauge->removeAllChildren();
        if (CCZqSprite* bar = CCZqSprite::spriteMultiSceneWithFile(kMissionFile, "family_gauge")) {
            // 3 of 10 fills the gauge to 0.3, and anything past the target stays at 1.
            bar->aniSetProgressRatio(familymission::ratio(getAchieveCount(), step.AchieveCount));
            gauge->addChild(bar);
        }
    }
    const FAMILY_MISSION_PLAY_INFO* record = cFamilyManager::sharedClass()->getFamilyMissionInfo(m_impl->play.MissionCD);
    const RondelItemManager* items = cGlobal::sharedClass()->getRondelItemManager();
    if (record && items) {
        const FAMILY_MISSION_PLAY_INFO r = *record;
        const stFAMILY_MISSION_REWARD* rings = items->GetFamilyMissionReward(r.MissionCD, r.DayNo, seq);
        // Levels count from 1 but the array from 0, so level 3 reads Levels[2]. A level outside
        // the table leaves the number as it was.
        if (rings && r.Level >= 1 && r.Level <= FAMILY_MISSION_LEVEL_COUNT) {
            const int32_t amount = rings->Levels[r.Level - 1].RewardRing;
            setNumber(layer, "<_imgNum>num2", cUtil::NumToMoney(amount).c_str());
        }
    }
}

void cFamilyMissionInfoSlot::updateMissionInfo() {
    if (m_itemFirst) {
        UpdateItemMissionFirstSlot();
        return;
    }
    const bool item = m_impl->mission.MissionCategory == 1;
    // Every look goes back to a hidden state with its buttons disabled, so nothing from the
    // previous status remains when one is chosen below.
    for (int tag = kTagDone; tag <= kTagComing; ++tag) {
        CCZqUILayer* look = getLook(tag);
        if (!look) continue;
        setButton(look, "<btn>missionreward", false, 0);
        setButton(look, "<btn>missionrgo", false, 0);
        setButton(look, "<btn>missioning", false, -1);
        setButton(look, "<btn>clear", false, -1);
        look->setVisible(false);
        if (!item) show(look, "<scene>item_label", false);
    }
    const int p = m_impl->play.SeqNo;
    const int s = m_impl->step.SeqNo;
    // With the play at step 3, the slot of step 2 takes the done look, step 3 the current one and
    // step 4 the coming one.
    const int byStep = p == s ? kTagCurrent : p < s ? kTagComing : kTagDone;
    CCZqUILayer* shown = nullptr;
    // A status other than 1, 2 or 3 leaves all looks hidden.
    switch (m_impl->play.PlayStatus) {
    case 1:
        shown = getLook(byStep);
        if (!shown) break;
        if (shown->getControl("<btn>missionrgo")) {
            // A step with a scene to go to offers the go button; otherwise the reward button is
            // shown but disabled, as the reward cannot be claimed yet.
            if (m_impl->step.GotoSceneNo != 0) setButton(shown, "<btn>missionrgo", true, 1);
            else setButton(shown, "<btn>missionreward", false, 1);
        }
        break;
    case 2:
        shown = getLook(byStep);
        // Status 2 is the only case in which this method enables the reward button.
        setButton(shown, "<btn>missionreward", true, 1);
        break;
    // Status 3 shows the done look whichever step the slot stands for.
    case 3: shown = getLook(kTagDone); break;
    default: break;
    }
    if (!shown) return;
    // Only the chosen look is refilled; the hidden ones keep their older numbers until their turn
    // comes.
    updateSlotInfo(shown);
    shown->setVisible(true);
    show(shown, item ? "<scene>clear_bg2" : "<scene>clear_bg3", false);
}

// Unlike updateMissionInfo, this does not use the current look: the step in play takes the done
// look instead. An item slot has no looks, so nothing is shown for it.
void cFamilyMissionInfoSlot::deleteMissionInfo() {
    for (int tag = kTagDone; tag <= kTagComing; ++tag) {
        CCZqUILayer* look = getLook(tag);
        if (!look) continue;
        setButton(look, "<btn>missionreward", false, -1);
        setButton(look, "<btn>missioning", false, -1);
        setButton(look, "<btn>clear", false, -1);
        look->setVisible(false);
    }
    const int p = m_impl->play.SeqNo;
    const int s = m_impl->step.SeqNo;
    const int status = m_impl->play.PlayStatus;
    CCZqUILayer* shown = nullptr;
    if (status == 1 || status == 2) {
        shown = getLook(p < s ? kTagComing : kTagDone);
        // The borrowed done look must not mark the step in play as cleared.
        if (shown && p == s) show(shown, "<_scene>clear_mark", false);
        if (shown) setButton(shown, status == 1 ? "<btn>missionrgo" : "<btn>missionreward", true, -1);
    } else if (status == 3) {
        shown = getLook(kTagDone);
    }
    if (!shown) return;
    updateSlotInfo(shown);
    shown->setVisible(true);
}

void cFamilyMissionInfoSlot::buildCompleteAni() {
    if (CCZqSprite* back = CCZqSprite::spriteMultiSceneWithFile(kMissionFile, "event_ef_back")) {
        removeChildByTag(kTagAniBack);
        back->aniSetPlayLoop(false);
        // The end callback is set before playback starts, so the end cannot be missed.
        back->playEndTarget(this, &cFamilyMissionInfoSlot::endCompleteBackAni);
        back->playAnimation();
        addChild(back, 1, kTagAniBack);
    }
    if (CCZqSprite* front = CCZqSprite::spriteMultiSceneWithFile(kMissionFile, "event_ef_front")) {
        removeChildByTag(kTagAniFront);
        front->aniSetPlayLoop(false);
        front->playEndTarget(this, &cFamilyMissionInfoSlot::endCompleteFrontAni);
        front->playAnimation();
        addChild(front, 3, kTagAniFront);
    }
    int32_t values[7];
    std::memcpy(values, m_impl->reward.RewardValue, sizeof values);
    // One value of at least 1 among the seven is enough for the notice, so 0, 0, 5, 0, 0, 0, 0
    // shows it. It appears at once, without waiting for the animation.
    const bool rewarded = std::any_of(std::begin(values), std::end(values), [](int32_t v) { return v >= 1; });
    cFamilyMissionPopup* panel = cFamilyMissionPopup::openPanel();
    if (rewarded && panel) panel->showNotice(text("v58_1119").c_str(), true, true);
}

void cFamilyMissionInfoSlot::endCompleteBackAni(engine::Node* node) { familymission::removeLater(node); }

void cFamilyMissionInfoSlot::endCompleteFrontAni(engine::Node* node) {
    familymission::removeLater(node);
    // Only the front animation moves the popup on; the back one merely removes itself, so one
    // completion does not advance it twice.
    if (cFamilyMissionPopup* panel = cFamilyMissionPopup::openPanel()) panel->nextUpdateMission();
}

void cFamilyMissionInfoSlot::UpdateItemMissionFirstSlot() {
    // Without an inventory the slot keeps what it shows.
    if (!cGlobal::sharedClass()->getInventory()) return;
    const _MISSION_ITEM& step = m_impl->step;
    const MISSION_PLAY_INFO& play = m_impl->play;
    if (CCZqLayer* box = getControlAsCCZqLayer("<_layer>item01")) {
        box->removeAllChildren();
        if (cLuckyItemInfoScene* view = cLuckyItemInfoScene::node()) {
            view->InitLuckyItemInfo(step.MissionSubKind, CCZqUILayer::CommandCallback(), true, false);
            view->UpdateSize(box->getContentSize(), true);
            box->addChild(view);
        }
    }
    std::string title = text(field(step.MissionTitle));
    const std::string target = std::to_string(step.AchieveCount);
    ReplaceAll(title, "##MaxCount##", target);
    ReplaceAll(title, "##Max##", target);
    ReplaceAll(title, "##Current##", std::to_string(getAchieveCount()));
    setLabel(this, "<_text>mission", title);
    // All four are hidden first, so that exactly one of them is visible afterwards.
    for (const char* name : {"<btn>missionrgo", "<btn>start", "<scene>playing", "<scene>missionend"}) show(this, name, false);
    const char* one = nullptr;
    // While this step is in play, status 2 shows the start button and other statuses the go
    // button. Once the play has moved to another step, say step 4 with status 1, "playing"
    // appears, and status 3 turns that into "missionend".
    if (play.SeqNo == step.SeqNo) one = play.PlayStatus == 2 ? "<btn>start" : "<btn>missionrgo";
    else one = play.PlayStatus == 3 ? "<scene>missionend" : "<scene>playing";
    show(this, one, true);
    show(this, "<scene>normal_dim", play.PlayStatus > 2);
    CCZqLayer* box = getControlAsCCZqLayer("<_layer>item02");
    const std::string pictureFile = field(m_impl->mission.missionRewardFile);
    // Emptied even when the mission names no picture, so an old one does not stay.
    if (box) box->removeAllChildren();
    if (box && !pictureFile.empty()) {
        const std::string file = "spr/" + pictureFile;
        if (CCZqSprite* picture =
                CCZqSprite::spriteMultiSceneWithFile(file.c_str(), field(m_impl->mission.missionRewardMScene).c_str())) {
            const engine::Size size = box->getContentSize();
            picture->setPosition(size.width / 2, size.height / 2);
            box->addChild(picture);
        }
    }
}

void cFamilyMissionInfoSlot::OnCommand(engine::Node*, void* command) {
    cSoundManager::sharedClass()->PlaySE(7, false);
    if (isCommand(command, "<btn>missionreward")) {
        // Disabled before the request goes out, so a second tap does not send it again.
        // updateMissionInfo enables it again if the status is still 2.
        setButton(getLook(kTagCurrent), "<btn>missionreward", false, -1);
        cFamilyManager* family = cFamilyManager::sharedClass();
        const MISSION_PLAY_INFO play = m_impl->play;
        // A user without a family has id 0; only a member of a family asks.
        if (family->getFamilyMissionInfo(play.MissionCD) && family->getFamID() > 0 && family->isFamilyMember())
            cNet::sharedClass()->SendCS_FAMILY_MISSION_REWARD(family->getFamID(), play.MissionCD, play.DayNo, play.SeqNo);
    } else if (isCommand(command, "<btn>missionrgo")) {
        cTutorialManager* tutorials = cTutorialManager::sharedClass();
        // The tip opens only when all tutorial groups are cleared or the current state allows one
        // to be played; otherwise a notice is shown instead.
        if (tutorials->isAllClearMytutorialGroup() || tutorials->canTutorialGroupPlayTutorial()) {
            if (cMissionTipPopup* tip = cMissionTipPopup::node()) tip->createUi(m_impl->step);
        } else {
            cUtil::ShowGuideNotice(text("v68_1383").c_str(), true, true);
        }
    } else if (isCommand(command, "<btn>luckyitem_tip")) {
        cMissionGuideInfoPopup* guide = cMissionGuideInfoPopup::node();
        // The guide is attached only after its UI has been built, so a failed one never appears.
        if (!guide || !guide->createUI(0, 0, m_family)) return;
        setLabel(guide, "<_text>mission_tip", text(field(m_impl->step.HelpTitle)));
        setLabel(guide, "<_text>mission_tip2", text(field(m_impl->step.HelpContent)));
        addChild(guide, 3);
    }
}
