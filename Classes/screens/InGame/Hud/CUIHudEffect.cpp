// Lucky-item banners (a queue served one at a time, each showing its start then its end
// phase), booster flashes and the alert bubble.
#include <cstring>

#include "screens/InGame/CCZqPopupX.h"
#include "screens/InGame/CUIHud.h"
#include "CUIHudLinks.h"
#include "screens/LuckyItem/cLuckyItemInfoScene.h"
#include "ui/CCZqActionEx.h"
#include "ui/CCZqAnimationUILayerEx.h"
#include "ui/CCScrollText.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqSprite.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cJewelManager.h"
#include "model/Account/cLuckyItemManager.h"
#include "model/Account/cPlayer.h"
#include "model/Data/ClientTableRecords.h"
#include "model/Data/DiceJewelRecords.h"
#include "model/Data/SkillManager.h"
#include "model/Data/SkillRecords.h"
#include "model/Data/cDataFileManager.h"
#include "ui/Text/StringUtil.h"
#include "model/cUtil.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Log.h"
#include "ui/LayoutControls.h"

namespace {

constexpr const char* kLuckyFile = "spr/GameEffectLuckyitem.zqspr";
// Slack added to an animation's length before the next step, so that step comes after the last
// frame and not on top of it.
constexpr float kPhasePad = 0.2f;

std::string dictionaryName(int skillUID) {
    const _LuckyItemDictionary* row = gDataFileMan ? gDataFileMan->GetLuckyItemDictionary(skillUID) : nullptr;
    if (!row) return "";
    // The key sits in a fixed-size field that may be filled to the end without a terminator, so
    // its length is bounded by the field. A missing table or row gives an empty name.
    return hudlink::text(std::string(row->nameKey, strnlen(row->nameKey, sizeof row->nameKey)).c_str());
}

using uilayout::setLabel;

CCZqAnimationUILayerEx* phaseLayer(const std::string& scene, bool playing, int tag) {
    CCZqAnimationUILayerEx* ui = CCZqAnimationUILayerEx::simpleUI(kLuckyFile, scene.c_str());
    if (!ui) return nullptr;
    ui->aniSetPlayLoop(false);
    ui->setTouchEnabled(false);
    ui->adjustUINodeToPivot(false);
    // The start phase plays at once. The end phase is built at the same time but waits stopped and
    // hidden until callbackLuckyItemEffectEnd brings it up.
    if (playing) {
        ui->playAnimation();
    } else {
        ui->stopAnimation();
        ui->setVisible(false);
    }
    // The tag is how shiftLuckyItemBanners and callbackLuckyItemEffectEnd later find the phase
    // inside its banner.
    ui->setTag(tag);
    return ui;
}

// The "used n of m" counter of a limited skill inside a phase layer.
void addUseCount(CCZqUILayer* phase, const ACTIVE_SKILL_INFO& skill, bool endPhase) {
    // A maximum of 0 or less means no limit, so no counter. A remaining count of 0 is still shown;
    // a negative one is not.
    if (skill.iLimitSkill_MaxCount <= 0 || skill.iLimitSkill_RemainCount < 0) return;
    engine::Node* at = phase ? phase->getControl("<layer>count") : nullptr;
    if (!at) return;
    auto* count = CCZqAnimationUILayerEx::simpleUI(kLuckyFile, endPhase ? "Luckyitem_Active_Count_out"
                                                                       : "Luckyitem_Active_Count");
    if (!count) return;
    std::string t = hudlink::text("s11423");
    // With RemainCount 2 and MaxCount 5, the two placeholders become 2 and 5.
    STRINGUTIL::replace(t, "##ActiveNum_Now##", skill.iLimitSkill_RemainCount);
    STRINGUTIL::replace(t, "##ActiveNum_Max##", skill.iLimitSkill_MaxCount);
    setLabel(count, "<_text>count", t);
    // Held still until the end phase is shown; the tag lets callbackLuckyItemEffectEnd start it
    // together with that phase.
    if (endPhase) {
        count->stopAnimation();
        count->setTag(CUIHud::TAG_HUD_LUCKYITEM_END_EFFECT_COUNT);
    }
    at->addChild(count);
}

}  // namespace

// ---- queue ----

void CUIHud::AddLuckyItemEffect(const ACTIVE_SKILL_INFO& skill, int value) {
    stLUCKYITEM_EFFECT e;
    e.skill = skill;
    // growItem 0 marks a skill entry; serveLuckyItemQueue tells the two kinds apart by it.
    e.growItem = 0;
    e.growValue = 0;
    e.growThird = -1;
    e.value = value;
    m_LuckyItemEffects.push_back(e);
}

void CUIHud::AddLuckyItemEffect(int item, int value, int third, int activePNum, int count) {
    stLUCKYITEM_EFFECT e;
    // A grow entry has no skill. Just the acting player travels in the cleared struct, for the
    // choice of the team scene later.
    e.skill.Clear();
    e.skill.iActivePNum = activePNum;
    e.growItem = item;
    e.growValue = value;
    e.growThird = third;
    e.value = count;
    m_LuckyItemEffects.push_back(e);
}

void CUIHud::RemoveLuckyItemEffect(ACTIVE_SKILL_INFO skill) {
    // Removes the first match alone, so of two identical entries one stays queued for its own
    // banner. The loop must end after the erase, which invalidates the iterator.
    for (auto it = m_LuckyItemEffects.begin(); it != m_LuckyItemEffects.end(); ++it)
        if (it->skill.iSkillUID == skill.iSkillUID && it->skill.iSkillType == skill.iSkillType &&
            it->skill.iActivePNum == skill.iActivePNum) {
            m_LuckyItemEffects.erase(it);
            return;
        }
}

void CUIHud::RemoveLuckyItemEffect(int item, int value, int third) {
    // Grow entries are matched by item, value and third; the acting player and the count play no
    // part.
    for (auto it = m_LuckyItemEffects.begin(); it != m_LuckyItemEffects.end(); ++it)
        if (it->growItem == item && it->growValue == value && it->growThird == third) {
            m_LuckyItemEffects.erase(it);
            return;
        }
}

void CUIHud::serveLuckyItemQueue() {
    if (m_LuckyItemEffects.empty()) return;
    // A copy, because the view methods erase this entry from the queue while its values are still
    // in use. If the current banner is in its start phase they return before erasing, and the same
    // entry is tried again on the next call. Each call handles one entry at most.
    const stLUCKYITEM_EFFECT head = m_LuckyItemEffects.front();
    // growItem is tested first because a grow entry's skill was cleared, so its UID says nothing.
    // A skill entry with a UID below 1 has nothing to show and is dropped so that it cannot hold
    // up the ones behind it.
    if (head.growItem != 0) viewGrowLuckyitemEffect(head.growItem, head.growValue, head.growThird, head.skill.iActivePNum);
    else if (head.skill.iSkillUID < 1) m_LuckyItemEffects.erase(m_LuckyItemEffects.begin());
    else viewLuckyitemEffect(head.skill, head.value);
}

// True while the active banner is still in its start phase (the next one waits); otherwise the
// older banners slide down one place to make room.
bool CUIHud::shiftLuckyItemBanners(float seconds) {
    CCZqPopupX* hud = getHudPopup();
    engine::Node* first = hud ? hud->getControl("<layer>luckyitem_1") : nullptr;
    // Without the layer nothing counts as busy, so the callers go on to drop their entry instead
    // of keeping it forever.
    if (!first) return false;
    engine::Node* active = first->getChildByTag(TAG_HUD_LUCKYITEM_EFFECT_ACTIVE);
    if (!active) return false;
    // Banners stay children of the first layer even when they slide to the second or third place.
    // The target is therefore taken from its own parent's space through world space into the first
    // layer's space. A missing layer gives the origin.
    auto placeOf = [&](const char* name) {
        engine::Node* layer = hud->getControl(name);
        if (!layer || !layer->getParent()) return engine::Vec2();
        return first->convertToNodeSpace(layer->getParent()->convertToWorldSpace(layer->getPosition()));
    };
    // Both phases present means the start is still running, since callbackLuckyItemEffectEnd
    // removes the start layer when it switches. End alone means the banner may make room.
    const bool hasStart = active->getChildByTag(TAG_HUD_LUCKYITEM_START_EFFECT) != nullptr;
    const bool hasEnd = active->getChildByTag(TAG_HUD_LUCKYITEM_END_EFFECT) != nullptr;
    if (hasStart && hasEnd) return true;
    if (!hasEnd) return false;
    auto slide = [&](engine::Node* banner, const engine::Vec2& to, int newTag) {
        // Just the move is stopped, by tag. Stopping all actions would also kill the timer that
        // switches the banner's phase and finally removes it.
        banner->stopActionByTag(kLuckyItemMoveActionTag);
        engine::Action* move = engine::MoveTo::create(seconds, to);
        move->setTag(kLuckyItemMoveActionTag);
        banner->runAction(move);
        // Retagged at once, not when the move ends, so the caller can add its new banner under the
        // active tag straight away.
        banner->setTag(newTag);
    };
    // The older banner has to be retagged before the active one takes over its tag; otherwise two
    // children would share it and the lookup could return the wrong one.
    if (engine::Node* previous = first->getChildByTag(TAG_HUD_LUCKYITEM_EFFECT_DEACTIVE_1))
        slide(previous, placeOf("<layer>luckyitem_3"), TAG_HUD_LUCKYITEM_EFFECT_DEACTIVE_2);
    slide(active, placeOf("<layer>luckyitem_2"), TAG_HUD_LUCKYITEM_EFFECT_DEACTIVE_1);
    return false;
}

void CUIHud::viewLuckyitemEffect(const ACTIVE_SKILL_INFO& skill, int value) {
    CCZqPopupX* hud = getHudPopup();
    engine::Node* first = hud ? hud->getControl("<layer>luckyitem_1") : nullptr;
    // The client option holds milliseconds: 300 becomes 0.3 seconds. Without the data table the
    // slide takes no time.
    const float moveSeconds = gDataFileMan ? static_cast<float>(gDataFileMan->getClientOption(81)) / 1000.0f : 0.0f;
    // Returning here leaves the entry queued, so it is tried again later.
    if (shiftLuckyItemBanners(moveSeconds)) return;
    // The parameter is a reference and may point into the queue, where the removal on the next
    // line would pull it away.
    const ACTIVE_SKILL_INFO shown = skill;
    // Removed before the banner is built, so an entry whose scene or data row is missing does not
    // block the queue.
    RemoveLuckyItemEffect(shown);
    if (!first) return;
    ZqString scene;
    // Type 1 uses the jewel scene; type 2, or any subtype other than 0, the SS scene; the rest the
    // plain one. In a team match a skill of another player takes the team variant: at position 1
    // that is "LuckItem_Hud_2_team". An acting player of -1 counts as one's own.
    if (shown.iActiveType == 1) {
        scene.Format("luckyitem_SS_jewel_Hud_%d", m_Position + 1);
    } else if (shown.iActiveType == 2 || shown.iSubType != 0) {
        scene.Format("luckyitem_SS_Hud_%d", m_Position + 1);
    } else {
        const bool mateSkill = hudlink::teamFlag() == 1 && shown.iActivePNum != -1 && shown.iActivePNum != m_ClientPNum;
        scene.Format(mateSkill ? "LuckItem_Hud_%d_team" : "LuckItem_Hud_%d", m_Position + 1);
    }
    if (engine::Node* banner = setluckyitemEffect(shown, m_ClientPNum, scene.c_str(), value))
        first->addChild(banner, 0, TAG_HUD_LUCKYITEM_EFFECT_ACTIVE);
}

void CUIHud::viewGrowLuckyitemEffect(int item, int value, int third, int activePNum) {
    CCZqPopupX* hud = getHudPopup();
    engine::Node* first = hud ? hud->getControl("<layer>luckyitem_1") : nullptr;
    // The same wait and slide as for skills, but with a fixed half second in place of the client
    // option.
    if (shiftLuckyItemBanners(0.5f)) return;
    RemoveLuckyItemEffect(item, value, third);
    if (!first) return;
    ZqString scene;
    const bool mateSkill = hudlink::teamFlag() == 1 && activePNum != -1 && activePNum != m_ClientPNum;
    scene.Format(mateSkill ? "LuckItem_Hud_%d_team" : "LuckItem_Hud_%d", m_Position + 1);
    if (engine::Node* banner = setGrowluckyitemEffect(item, value, third, scene.c_str()))
        first->addChild(banner, 0, TAG_HUD_LUCKYITEM_EFFECT_ACTIVE);
}

// ---- banner nodes ----

namespace {
// The lucky item's slot picture, sized to its place, with the player's private set marked.
void addLuckyItemIcon(engine::Node* place, int skillUID, int clientSlot) {
    cLuckyItemInfoScene* icon = cLuckyItemInfoScene::node();
    if (!icon) return;
    icon->InitLuckyItemInfo(skillUID, CCZqUILayer::CommandCallback(), -1);
    if (const cPlayer* player = hudlink::player(clientSlot)) icon->SetActivePrivateSetLuckyItem(player->GetUserInfo());
    icon->UpdateSize(place->getContentSize(), false);
    place->addChild(icon);
}
}  // namespace

engine::Node* CUIHud::setluckyitemEffect(const ACTIVE_SKILL_INFO& skill, int clientSlot, const char* scene, int value) {
    SkillManager* skills = cGlobal::sharedClass()->getSkillManager();
    cJewelManager* jewels = cJewelManager::sharedClass();
    if (!skills || !jewels || !scene) return nullptr;
    // iSkillUID is a jewel's id for type 1 and a skill's id otherwise, so exactly one of the two
    // tables is asked. After the check below, one of row and jewel is set and the other is null,
    // and the rest of the method branches on that.
    const _SKILL_UID_INFO* row = skill.iActiveType == 1 ? nullptr : skills->GetSkillUIDInfo(skill.iSkillUID);
    const JEWEL_INFO* jewel = skill.iActiveType == 1 ? jewels->GetJewelInfo(skill.iSkillUID) : nullptr;
    if (skill.iActiveType == 1 ? !jewel : !row) return nullptr;

    // A skill exchanged through a private set shows the lucky item that carries it.
    std::string startName = scene;
    int shownItem = skill.iSkillUID;
    if (row) {
        // A positive result changes the scene, the name and the icon, while the description still
        // follows the original skill. "LuckItem_Hud_2" then becomes "LuckItem_Hud_2_job", and its
        // end phase "LuckItem_Hud_2_job_out".
        const int exchanged =
            cLuckyItemManager::sharedClass()->getEquipLuckyItemByExchangedSkillUIDForInGame(clientSlot, skill.iSkillUID);
        if (exchanged > 0) {
            startName += "_job";
            shownItem = exchanged;
        }
    }
    CCZqAnimationUILayerEx* start = phaseLayer(startName, true, TAG_HUD_LUCKYITEM_START_EFFECT);
    CCZqAnimationUILayerEx* end = phaseLayer(startName + "_out", false, TAG_HUD_LUCKYITEM_END_EFFECT);
    // A banner needs both phases: the waiting rule and the switch in the callback both rely on
    // finding the two of them.
    if (!start || !end) return nullptr;

    std::string name, info;
    if (jewel) {
        // name stays empty for a jewel; AddJewelName writes that label directly.
        info = jewels->GetJewelAbilityInfoByText(jewel->JewelID);
    } else {
        name = dictionaryName(shownItem);
        if (skill.iActiveType == 2) {
            info = hudlink::equippedSkillSubDescription(clientSlot, skill.iSkillUID);
        } else {
            // The description mode depends on type and value. For type 3, values 2 and 3 give 6
            // and 7 and others 5; for the remaining types, values 2 and 3 give 3 and 4 and others
            // 2.
            int mode = skill.iActiveType == 3 ? (value == 2 ? 6 : value == 3 ? 7 : 5) : (value == 2 ? 3 : value == 3 ? 4 : 2);
            info = cUtil::getSkillMainDescriptionByUID(skill.iSkillUID, 1, mode, false, nullptr);
        }
    }
    // Both phases get the same content, so the change from start to end does not alter what the
    // player reads.
    for (CCZqAnimationUILayerEx* phase : {start, end}) {
        if (jewel) {
            if (auto* f = dynamic_cast<CCZqFont*>(phase->getControl("<_text>itemname"))) cJewelManager::AddJewelName(f, jewel);
        } else {
            setLabel(phase, "<_text>itemname", name);
        }
        setLabel(phase, "<_text>iteminfo", info);
        if (engine::Node* icon = phase->getControl("<_layer>itemlucky")) {
            if (jewel) cJewelManager::AddJewelIcon(icon, jewel, 255);
            else addLuckyItemIcon(icon, shownItem, clientSlot);
        }
        addUseCount(phase, skill, phase == end);
    }

    // A bare node carries both phases, so one tag, one slide and one timer serve the whole banner.
    engine::Node* banner = engine::Node::create();
    banner->addChild(start);
    banner->addChild(end);
    // The first of two timed calls: a start animation of 1.5 seconds switches to the end phase
    // after 1.7.
    banner->runAction(engine::Sequence::create(engine::DelayTime::create(start->aniGetLength() + kPhasePad),
                                               engine::CallFuncN::create(this, &CUIHud::callbackLuckyItemEffectEnd),
                                               nullptr));
    return banner;
}

engine::Node* CUIHud::setGrowluckyitemEffect(int item, int value, int third, const char* scene) {
    (void)third;
    if (!scene || !cGlobal::sharedClass()->getSkillManager()) return nullptr;
    const std::string startName = scene;
    CCZqAnimationUILayerEx* start = phaseLayer(startName, true, TAG_HUD_LUCKYITEM_START_EFFECT);
    CCZqAnimationUILayerEx* end = phaseLayer(startName + "_out", false, TAG_HUD_LUCKYITEM_END_EFFECT);
    if (!start || !end) return nullptr;
    const std::string name = dictionaryName(item);
    std::string info = hudlink::text(cUtil::getLuckyItemDictionaryKey(item, cUtil::SKILL_DESCRIPTION_MODE_BASIC).c_str());
    // The grow value goes into the description here, so a value of 10 puts "10" where the text has
    // the placeholder. Both phases then take the finished string.
    STRINGUTIL::replace(info, "##skillvalue##", value);
    for (CCZqAnimationUILayerEx* phase : {start, end}) {
        setLabel(phase, "<_text>itemname", name);
        setLabel(phase, "<_text>iteminfo", info);
    }
    engine::Node* banner = engine::Node::create();
    banner->addChild(start);
    banner->addChild(end);
    // Same timing as a skill banner, so the shared callback and the queue treat both kinds alike.
    banner->runAction(engine::Sequence::create(engine::DelayTime::create(start->aniGetLength() + kPhasePad),
                                               engine::CallFuncN::create(this, &CUIHud::callbackLuckyItemEffectEnd),
                                               nullptr));
    return banner;
}

// Runs twice for a banner. The first call finds both phases, shows the end and removes the start;
// the second finds the start gone and removes the whole banner.
void CUIHud::callbackLuckyItemEffectEnd(engine::Node* node) {
    if (!node) return;
    auto* start = dynamic_cast<CCZqAnimationUILayer*>(node->getChildByTag(TAG_HUD_LUCKYITEM_START_EFFECT));
    auto* end = dynamic_cast<CCZqAnimationUILayer*>(node->getChildByTag(TAG_HUD_LUCKYITEM_END_EFFECT));
    if (!start || !end) {
        node->removeFromParentAndCleanup(true);
        return;
    }
    end->setVisible(true);
    end->playAnimation();
    // The counter is a separate animation that addUseCount left stopped, so it has to be started
    // along with the phase.
    if (engine::Node* countAt = end->getControl("<layer>count"))
        if (auto* count = dynamic_cast<CCZqAnimationUILayer*>(countAt->getChildByTag(TAG_HUD_LUCKYITEM_END_EFFECT_COUNT)))
            count->playAnimation();
    // Schedules the second call, timed by the end animation.
    node->runAction(engine::Sequence::create(engine::DelayTime::create(end->aniGetLength() + kPhasePad),
                                             engine::CallFuncN::create(this, &CUIHud::callbackLuckyItemEffectEnd),
                                             nullptr));
    // A description the player scrolled stays where it was.
    auto* fromText = dynamic_cast<CCScrollText*>(start->getControl("<_text>iteminfo"));
    auto* toText = dynamic_cast<CCScrollText*>(end->getControl("<_text>iteminfo"));
    // Has to happen before the start layer is removed below, as its text goes with it.
    if (fromText && toText && fromText->IsScrollable()) toText->setLocalPosition(fromText->getLocalPosition());
    start->stopAnimation();
    // Besides clearing the screen, this is what lets shiftLuckyItemBanners admit the next banner
    // and sends the second call into the cleanup branch above.
    start->removeFromParentAndCleanup(true);
}

// ---- boosters ----

void CUIHud::showBooster(const char* name) {
    auto* booster = dynamic_cast<CCZqSprite*>(getHudPopup() ? getHudPopup()->getControl(name) : nullptr);
    if (!booster) return;
    booster->setVisible(true);
    // Stopped first so that a second booster during the flash begins it anew.
    booster->stopAnimation();
    booster->playAnimation();
    // The hide left from an earlier flash would otherwise cut the new one short.
    booster->stopActionByTag(kBoosterHideActionTag);
    engine::Action* hide = engine::Sequence::create(engine::DelayTime::create(booster->aniGetLength() + kPhasePad),
                                                    engine::Hide::create(), nullptr);
    hide->setTag(kBoosterHideActionTag);
    booster->runAction(hide);
}

void CUIHud::playEffectDoubleBooster() { showBooster("<_scene>item_dubble"); }

void CUIHud::playEffectSalaryBooster() { showBooster("<_scene>item_salary"); }

// ---- alert ----

void CUIHud::viewAlertMessage(const char* text) {
    CCZqPopupX* hud = getHudPopup();
    engine::Node* layer = hud ? hud->getControl("<layer>message") : nullptr;
    if (!layer) return;
    // A new alert replaces the one on screen, so messages do not pile up.
    layer->removeChildByTag(TAG_HUD_ALERT_MESSAGE, true);
    // Positions 1 and 2 use the second layout, the others the first.
    const char* scene = m_Position == 1 || m_Position == 2 ? "alert_message_02" : "alert_message_01";
    if (CCZqPopupX* alert = setAlertMessage("spr/hud.zqspr", scene, text, true))
        layer->addChild(alert, 0, TAG_HUD_ALERT_MESSAGE);
}

CCZqPopupX* CUIHud::setAlertMessage(const char* file, const char* scene, const char* text, bool autoClose) {
    CCZqPopupX* alert = CCZqPopupX::simplePopup(file, scene, false);
    if (!alert) return nullptr;
    alert->setTouchEnabled(false);
    alert->adjustUINodeToPivot(false);
    setLabel(alert, "<_text>message", text ? text : "");
    if (autoClose) {
        // The wait of 4.8 seconds and the 0.2 second fade add up to the 5.0 of the close below.
        // Change them together, or the alert closes before it has faded or lingers after.
        alert->runAction(engine::Sequence::create(engine::DelayTime::create(4.8f),
                                                  CCZqRecurseFadeToEX::create(0.2f, 255, 0, false), nullptr));
        alert->timeToSayGoodbye(5.0f, nullptr);
    }
    return alert;
}
