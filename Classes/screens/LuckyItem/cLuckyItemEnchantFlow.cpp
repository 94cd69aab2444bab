// The enchant tab's price, its panel commands, the multi-enhance request, the start of the
// effects, the result popup and the applying of the result, and the max-enchant event.
#include <string>

#include "client/cNet.h"
#include "screens/Common/cAutoSelectPopup.h"
#include "screens/Common/cAutoSelectResultPopup.h"
#include "CLuckyItemEnhanceEffects.h"
#include "LuckyItemTabUtil.h"
#include "LuckyItemTexts.h"
#include "cLuckyItemEnchantLayer.h"
#include "cLuckyItemEquipLayer.h"
#include "cLuckyItemInvenScene.h"
#include "screens/Scene/cSceneManager.h"
#include "screens/Script/CScriptMgr.h"
#include "model/Account/OwnedItemRecords.h"
#include "model/Account/cPlayer.h"
#include "model/Data/RondelItemManager.h"
#include "model/Mission/cBuffSystemManager.h"
#include "model/GlobalTags.h"
#include "screens/Common/cParticularEnchantPopup.h"
#include "model/cTutorialManager.h"
#include "model/cUtil.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"

using namespace luckytab;

namespace {
constexpr int kExpansionEffectTag = tagPOPMGR_instant_CLuckyItemMultiExpansionEnhanceEffect;
constexpr int kStepEffectTag = tagPOPMGR_instant_CLuckyItemMultiEnhanceEffect;
constexpr int kRightMoveTag = tagPOPMGR_instant_cLuckyItemEnchantLayer_MAX_ENCHANT_EVENT_RIGHT_EFFECT;
constexpr int kLeftMoveTag = tagPOPMGR_instant_cLuckyItemEnchantLayer_MAX_ENCHANT_EVENT_LEFT_EFFECT;
constexpr int kBalloonTag = tagPOPMGR_instant_cLuckyItemEnchantLayer_MAX_ENCHANT_EVENT_BALLON;
constexpr int kEnchantTutorial = 26;
constexpr int kPeriodRewardKind = 42;

cPlayer* lobbyPlayer() { return cGlobal::sharedClass()->GetMyPlayerInfoInLobby(); }
}  // namespace

// ---- price ----

int64_t cLuckyItemEnchantLayer::stepPrice(int grade, int step) const {
    // The step is the level to be reached, so callers pass the current level plus one. A negative
    // result means that no price is known.
    SkillManager* skills = skillTable();
    return skills ? skills->GetSkillEnchantPrice(grade, step) : -1;
}

int64_t cLuckyItemEnchantLayer::lessBuff(int64_t total) const {
    // The cast gives null when there is no inventory or the manager is of another type; the total
    // then comes back unchanged.
    auto* items = dynamic_cast<RondelItemManagerClient*>(inventory() ? inventory()->getRondelItemManager() : nullptr);
    const BUFF_SYSTEM_INFO* buff = cBuffSystemManager::sharedClass()->GetBuffInfoByEffectType(kBuffEnchantPriceDecrease);
    // GetBuffTypeToValue gives the amount to take off, not the reduced price: a value of 200 on a
    // total of 1000 leaves 800. Both a buff of this effect type and its data must exist.
    if (buff && items && items->GetBuffSystemData(buff->BuffCD)) total -= items->GetBuffTypeToValue(buff->BuffCD, total);
    return total;
}

// Prices the whole batch as if every material succeeded, one step per material. The result is 0
// without a target or materials, and -1 when a step has no price. Button, request and result popup
// all use this sum.
int64_t cLuckyItemEnchantLayer::GetEnhancePrice() const {
    cSkillItem* target = owned(m_targetUID);
    if (!target) return 0;
    const int grade = gradeOf(target);
    const int maxLevel = maxLevelOf(target);
    int step = levelOf(target) + 1;
    int64_t total = 0;
    for (size_t i = 0; i < m_materials.size(); ++i) {
        const int64_t price = stepPrice(grade, step);
        // A step beyond the price table has no price: the enhance cannot be offered.
        if (price < 0) return -1;
        total += price;
        // In normal mode the priced step rises no further than 5, in the other modes no further
        // than the maximum level. A normal target at level 3 with three materials pays for steps
        // 4, 5 and 5; outside normal mode, a target at level 8 of 10 pays for 9, 10 and 10.
        if (m_mode == LUCKYITEM_ENCHANT_MODE_NORMAL ? step <= 4 : step < maxLevel) ++step;
    }
    // The buff is taken off once from the sum, while showResultPopup applies it to each step.
    return lessBuff(total);
}

void cLuckyItemEnchantLayer::SetLuckyItemEnhancePrice() {
    CCZqUILayer* panel = getCurrentPanel();
    if (!panel) return;
    cSkillItem* target = owned(m_targetUID);
    SkillManager* skills = skillTable();
    // Items with a fixed material have their own button, price label and buff layer in normal
    // mode. The three names below must come from the same set, or the price would appear beside
    // the wrong button.
    const bool fixed = m_mode == LUCKYITEM_ENCHANT_MODE_NORMAL && target && skills &&
                       skills->IsFixedMaterialEnchant(target->GetSkillItem()->SkillUID, m_mode);
    const char* button = fixed ? "<btn>enhance2" : "<btn>enhance";
    const char* priceText = fixed ? "<_text>price2" : "<_text>price";
    const char* buffLayer = fixed ? "<_layer>buff_2" : "<_layer>buff_1";
    const int64_t total = GetEnhancePrice();
    show(panel, button, true);
    // The button needs a target below its maximum level, at least one material and a known price.
    // A total of 0 still enables it; -1 does not.
    enable(panel, button, target && levelOf(target) < maxLevelOf(target) && !m_materials.empty() && total >= 0);
    const bool buff = cBuffSystemManager::sharedClass()->GetBuffInfoByEffectType(kBuffEnchantPriceDecrease) != nullptr;
    show(panel, buffLayer, buff);
    if (engine::Node* layer = buff ? panel->getControl(buffLayer) : nullptr) {
        // This method runs on every price refresh, so the old badge is removed first; otherwise
        // the sprites would pile up.
        layer->removeAllChildrenWithCleanup(true);
        if (CCZqSprite* sale = CCZqSprite::spriteMultiSceneWithFile(cLuckyItemInvenScene::kUiFile, "buff_sale")) layer->addChild(sale);
    }
    // The label stays empty both for nothing to pay and for an unknown price.
    setLabel(panel, priceText, total > 0 ? std::string(cUtil::NumToMoney(total).c_str()) : std::string());
}

// ---- panel commands ----

void cLuckyItemEnchantLayer::OnCommand(engine::Node* node, void* command) {
    click();
    const char* name = static_cast<const char*>(command);
    // While a script takes the command, the normal handling below is skipped.
    if (toScript(node, name, true)) return;
    popups()->removeInstantPopupByTag(cLuckyItemInvenScene::kSortPopupTag);
    if (is(name, "<btn>enhance") || is(name, "<btn>enhance2")) {
        // m_running is set when the effects start and cleared at the end of FinishEnhanceResult,
        // so no second enhance can begin in between.
        if (m_running) return;
        if (m_mode == LUCKYITEM_ENCHANT_MODE_NORMAL) {
            if (cAutoSelectResultPopup* check = cAutoSelectResultPopup::node()) {
                // The check popup sends its buttons back to this same method, which is why yes,
                // release and cancel are handled further down. The other modes ask through the
                // confirm box instead.
                check->initPopup(cAutoSelectResultPopup::PopupType_Luckyitem_Enchant, this, &cLuckyItemEnchantLayer::OnCommand);
                popups()->instantPopupCurSceneAddChild(check, kAutoSelectResultTag, true);
            }
        } else {
            ShowPopup(1, 0, "s3037");
        }
    } else if (is(name, "<btn>yesBtn")) {
        if (m_running) return;
        // The confirm box goes first, then the enhance runs, and the check popup is removed last,
        // whether or not a request went out.
        closeConfirmBox();
        RunLuckyItemEnhance();
        popups()->removeInstantPopupByTag(kAutoSelectResultTag);
    } else if (is(name, "<btn>noBtn")) {
        closeConfirmBox();
        // Releasing items in the check popup can leave no materials at all, and the auto button is
        // then disabled.
        if (m_materials.empty()) enable(getPanel(LUCKYITEM_ENCHANT_MODE_NORMAL), "<btn>auto", false);
    } else if (is(name, "<btn>auto")) {
        if (cAutoSelectPopup* popup = cAutoSelectPopup::node()) {
            popup->SetPopupType(3, this, &cLuckyItemEnchantLayer::OncommandAutoSelect);
            popups()->instantPopupCurSceneAddChild(popup, kAutoSelectTag, true);
        }
    } else if (is(name, "<btn>release")) {
        // The button's user value says which group of chosen items to release. The check popup, if
        // open, then rebuilds its list from what remains.
        releaseSelectTypeItem(static_cast<int>(userValue(node)));
        if (auto* check = dynamic_cast<cAutoSelectResultPopup*>(popups()->getInstantPopupByTag(kAutoSelectResultTag)))
            check->updateListInfo();
    } else if (is(name, "<btn>cancleBtn") || is(name, "<btn>btn_close")) {
        popups()->removeInstantPopupByTag(kAutoSelectResultTag);
    } else if (is(name, "<btn>compose_item")) {
        if (cParticularEnchantPopup* popup = cParticularEnchantPopup::node()) popup->initPop(1, m_targetUID, m_mode);
    }
}

// ---- request ----

void cLuckyItemEnchantLayer::RunLuckyItemEnhance() {
    // Checks target and materials again just before sending, since the inventory may have changed
    // since they were chosen. One missing material stops the whole request.
    if (m_running || !owned(m_targetUID) || m_materials.empty()) return;
    for (int64_t uid : m_materials)
        if (!owned(uid)) return;
    // Under a running script nothing is sent and no gold is checked. Each material is entered as a
    // success and the effects start directly, as they would after an answer.
    if (scriptsRun()) {
        m_results.clear();
        for (int64_t uid : m_materials) m_results.push_back({1, uid});
        EffectLuckyItemMultiEnhance();
        return;
    }
    cPlayer* player = lobbyPlayer();
    const int64_t price = GetEnhancePrice();
    if (!player || price < 0) return;
    // Too little gold leads to the shop and keeps the selection. The gold is only compared here,
    // not deducted.
    if (player->GetHaveGold() < price) {
        cSceneManager::sharedClass()->BuildGotoShop(kCurrencyGold, false);
        return;
    }
    // The request takes long long values. int64_t can be a different type on some platforms, and
    // vectors of different element types do not convert, so the uids are copied.
    std::vector<long long> uids(m_materials.begin(), m_materials.end());
    cNet::sharedClass()->SendCS_SKILL_ITEM_MULTI_ENHANCE(m_targetUID, uids);
    cSceneManager::sharedClass()->BuildIndicator(true);
}

// ---- the answer's effects and result ----

void cLuckyItemEnchantLayer::EffectLuckyItemMultiEnhance() {
    // Needs m_results to be filled already, by the answer or by the script path in
    // RunLuckyItemEnhance. It locks the panel, clears the slots, opens the effect popup, queues
    // the result popup and then starts the motion.
    if (m_running || m_results.empty()) return;
    m_running = true;
    // The effects and the result work on this copy, so they do not depend on the current selection
    // while they run.
    m_lastTarget = m_targetUID;
    CCZqUILayer* panel = getCurrentPanel();
    // Both buttons are hidden because either may be the one in use; FinishEnhanceResult brings
    // back the right one.
    show(panel, "<btn>enhance", false);
    show(panel, "<btn>enhance2", false);
    // Slots count from 1, and there is one more than the material limit.
    for (int slot = 1; slot <= 1 + MAX_SKILL_ENCHANT_MATERIAL; ++slot) UpdateItem(slot, -1);
    if (!cLuckyItemInvenScene::getCurrent()) return;
    if (m_mode == LUCKYITEM_ENCHANT_MODE_SPECIAL) {
        CLuckyItemMultiExpansionEnhanceEffect* effect = CLuckyItemMultiExpansionEnhanceEffect::node();
        if (effect && effect->InitLuckyItemMultiExpansionEnhanceEffect(m_lastTarget))
            popups()->instantPopupCurSceneAddChild(effect, kExpansionEffectTag, false);
    } else {
        CLuckyItemMultiEnhanceEffect* effect = CLuckyItemMultiEnhanceEffect::node();
        if (effect && effect->InitLuckyItemMultiEnhanceEffect(m_lastTarget))
            popups()->instantPopupCurSceneAddChild(effect, kStepEffectTag, false);
    }
    // Has to run before FinishEnhanceResult, because it works from the old enchant level and the
    // material list, which that method changes and clears.
    showResultPopup();
    cSkillItem* target = owned(m_lastTarget);
    // With a max-enchant event the item's left move plays first, and its end starts the enhance
    // effect. Otherwise the effect starts at once.
    if (target && GetMaxEnchantEventInfo(target)) {
        MaxEnchantEventEffectLeftMoveStart(target);
    } else {
        DefaultAllEnchantEventEffect();
        startEnhanceEffect();
    }
}

void cLuckyItemEnchantLayer::startEnhanceEffect() {
    // One run opens only one of the two effect popups, depending on the mode. The cast gives null
    // for the one that is not open.
    if (auto* step = dynamic_cast<CLuckyItemMultiEnhanceEffect*>(popups()->getInstantPopupByTag(kStepEffectTag)))
        step->UpdateEnhanceEffect(nullptr);
    if (auto* wide = dynamic_cast<CLuckyItemMultiExpansionEnhanceEffect*>(popups()->getInstantPopupByTag(kExpansionEffectTag)))
        wide->UpdateEnhanceEffect();
}

void cLuckyItemEnchantLayer::showResultPopup() {
    cSkillItem* target = owned(m_lastTarget);
    if (!target || m_materials.empty()) return;
    m_confirmKind = 8;
    const int grade = gradeOf(target);
    // Replays the results on a local level without touching the item. Only a success moves to the
    // next step, so a failure means the same step is paid for again.
    int level = levelOf(target);
    _stMultiEnhanceReusltInfo info{};
    int64_t used = 0;
    for (const stOwnedSkillUID_Sub& result : m_results) {
        const int64_t price = stepPrice(grade, level + 1);
        // A step without a price counts as 0, so the -1 does not distort the sum.
        used += price > 0 ? lessBuff(price) : 0;
        if (result._successEnchant >= 1) {
            ++info.successCount;
            ++level;
        } else {
            ++info.failCount;
        }
    }
    // The item's level is still the old one, so this gives the same full price as at the request.
    // At level 1 with results fail, success, success and step prices of 200, 300 and 400, it is
    // 900 while 200 + 200 + 300 = 700 was used, so the refund is 200.
    const int64_t upFront = GetEnhancePrice();
    info.totalUseMoney = static_cast<int32_t>(used);
    // The comparison keeps the refund from going negative, which also covers an upFront of -1.
    info.refund = static_cast<int32_t>(upFront > used ? upFront - used : 0);
    info.rewardKind = m_failRewardKind;
    info.rewardValue = m_failRewardValue;
    CLuckyItemMultiEnhanceResulPopup* popup = CLuckyItemMultiEnhanceResulPopup::node();
    if (!popup || !popup->InitLuckyItemMultiEnhanceResulPopup(0, m_lastTarget, info)) return;
    // Its ok and close buttons reach OnCommandConfirm, which applies the result through
    // FinishEnhanceResult.
    popup->setCommandTarget(this, &cLuckyItemEnchantLayer::OnCommandConfirm);
    popups()->insertOrderPopup(popup, kResultOrder, -1, false, false);
}

void cLuckyItemEnchantLayer::OnCommandConfirm(engine::Node* node, void* command) {
    click();
    const char* name = static_cast<const char*>(command);
    if (toScript(node, name, false)) return;
    if (is(name, "<btn>ok") || is(name, "<btn>close")) FinishEnhanceResult();
}

void cLuckyItemEnchantLayer::FinishEnhanceResult(bool fromSceneEnd) {
    // Applies a result once: a later call finds m_running false and returns. The order matters:
    // count the successes, raise the level, remove the materials, then decide what happens to the
    // selection.
    if (!m_running) return;
    int successes = 0;
    for (const stOwnedSkillUID_Sub& result : m_results)
        if (result._successEnchant != 0) ++successes;
    const bool tutorial = scriptsRun();
    if (cSkillItem* target = owned(m_lastTarget)) {
        // The new level is written into the local item, one step for each success.
        target->GetSkillItem()->enchantNum += successes;
        // The player's slot records carry an enchant number of their own, so an equipped target is
        // raised there too. A running script leaves them alone.
        if (cPlayer* player = tutorial ? nullptr : lobbyPlayer())
            for (OWNED_SKILL_INFO& slot : player->GetUserInfo()->skillSlotinfo)
                if (slot.ownedSkillUID == m_lastTarget) slot.enchantNum += successes;
    }
    closeConfirmBox();
    // Comes after the successes are counted and before m_results is cleared below, because the
    // removal reads the uids from it.
    DelSkillItem();
    CCZqUILayer* panel = getCurrentPanel();
    // Looked up again because the inventory has just changed.
    cSkillItem* target = owned(m_lastTarget);
    SkillManager* skills = skillTable();
    if (m_mode == LUCKYITEM_ENCHANT_MODE_NORMAL && target && skills && skills->IsFixedMaterialEnchant(target->GetSkillItem()->SkillUID, m_mode))
        show(panel, "<btn>enhance2", true);
    else
        show(panel, "<btn>enhance", true);
    popups()->removeByOrder(kResultOrder);
    if (tutorial) {
        m_lastTarget = -1;
        m_targetChosen = false;
        m_targetUID = -1;
        UpdateItemSelected(-1, false);
        if (m_mode == LUCKYITEM_ENCHANT_MODE_SPECIAL) ChangeEnchantMode(LUCKYITEM_ENCHANT_MODE_DEFAULT);
    } else if (m_mode != LUCKYITEM_ENCHANT_MODE_NORMAL || !target || levelOf(target) < 5) {
        m_targetChosen = false;
        m_targetUID = -1;
        UpdateItemSelected(-1, false);
    } else if (!fromSceneEnd) {
        m_materials.clear();
        m_results.clear();
        ShowPopup(7, 0, "s3462");
    }
    // Released last, so enhance commands are refused until the panel is back in order.
    m_running = false;
}

void cLuckyItemEnchantLayer::DelSkillItem() {
    cInventory* inv = inventory();
    if (!inv) return;
    if (!scriptsRun()) {
        // Every material in the results is removed, whether its step succeeded or failed.
        for (const stOwnedSkillUID_Sub& result : m_results) inv->DelSkillItem(result._ownedSkillUID_Sub);
    } else if (m_mode == LUCKYITEM_ENCHANT_MODE_NORMAL) {
        cTutorialManager::sharedClass()->SetTutorialDummyData(kEnchantTutorial, 1);
    } else {
        const int64_t base = cTutorialManager::sharedClass()->GetDummyBaseUID();
        // The script's eight dummy items, base to base + 7, are not deleted. Their uid is set to
        // -1, so they no longer count as the materials just used.
        for (int i = 0; i < 8; ++i)
            if (cSkillItem* dummy = inv->GetSkillItem(base + i)) dummy->GetSkillItem()->ownedSkillUID = -1;
    }
    m_materials.clear();
    cLuckyItemInvenScene* scene = cLuckyItemInvenScene::getCurrent();
    // The list is rebuilt with the scene's current sort, or with the default when no scene is
    // open, so that used items disappear from it.
    SetLuckyItemOrder(scene ? scene->getSortType() : cLuckyItemInvenScene::kDefaultSort);
}

void cLuckyItemEnchantLayer::OnCommandPeriodItemRewardPopup(engine::Node*, void* command) {
    const char* name = static_cast<const char*>(command);
    if (is(name, "<btn>ok_btn")) {
        cLuckyItemInvenScene* scene = cLuckyItemInvenScene::getCurrent();
        cLuckyItemEquipLayer* equip = scene ? scene->getLuckyItemEquipLayer() : nullptr;
        // The request is for the item selected in the equip tab, not for the enchant target.
        // Without that tab nothing is sent, but the popup still closes.
        if (equip) cNet::sharedClass()->SendCS_Perioditem_Reward(kPeriodRewardKind, equip->getSelectedUID());
        popups()->removeInstantPopupByTag(kPeriodRewardPopupTag);
    } else if (is(name, "<btn>close")) {
        popups()->removeInstantPopupByTag(kPeriodRewardPopupTag);
    }
}

// ---- the max-enchant event ----

// An event of kind 85 names its item in its first condition; without an item its second
// condition holds the grade value (0 every grade, else grade + 1).
const _EVENT_INFO_CL* cLuckyItemEnchantLayer::GetMaxEnchantEventInfo(cSkillItem* item) const {
    cInventory* inv = inventory();
    // The general check on the event kind comes first, so an event that is listed but not valid
    // now gives no match.
    if (!item || !inv || !cGlobal::sharedClass()->checkValidEvent(kEventEnchantLuckyItems)) return nullptr;
    const int id = item->GetSkillItem()->SkillUID;
    const int grade = gradeOf(item);
    for (auto& entry : inv->getEventInfo()) {
        const _EVENT_INFO_CL* event = entry.second ? entry.second->GetEventInfo() : nullptr;
        if (!event || event->KIND != kEventEnchantLuckyItems) continue;
        const int named = event->CONDITION[0];
        const int gradeValue = event->CONDITION[1];
        // A named item ignores the grade condition. With conditions 0 and 5 the event fits items
        // of grade 4; with 0 and 0 it fits every item. The first match in the list wins.
        if (named == id || (named <= 0 && (gradeValue == 0 || gradeValue == grade + 1))) return event;
    }
    return nullptr;
}

bool cLuckyItemEnchantLayer::CheckMaxEnchantEventOption(cSkillItem* item) const { return GetMaxEnchantEventInfo(item) != nullptr; }

void cLuckyItemEnchantLayer::UpdateMaxEnchantEvent(cSkillItem* item) {
    // The old balloon goes first in every case, since its texts belong to the item shown before.
    RemoveMaxEnchantEventBallon();
    CCZqUILayer* panel = getCurrentPanel();
    const _EVENT_INFO_CL* event = GetMaxEnchantEventInfo(item);
    if (!panel) return;
    // Without an item or event the panel returns to its plain view, and the layer used by the
    // moving view is emptied.
    if (!item || !event) {
        show(panel, "<scene>equipitem", true);
        show(panel, "<scene>equipitem_move", false);
        clearLayer(panel, "<_layer>Epuipitem1_move");
        return;
    }
    if (!panel->getControl("<scene>equipitem") || !panel->getControl("<scene>equipitem_move")) return;
    CCZqPopupEx* balloon = CCZqPopupEx::simplePopup(cLuckyItemInvenScene::kUiFile, "event_ballon", false);
    if (!balloon) return;
    // The balloon is prepared hidden. ShowMaxEnchantEventBallon reveals it during or after the
    // right move.
    balloon->setVisible(false);
    popups()->instantPopupCurSceneAddChild(balloon, kBalloonTag, false);
    show(panel, "<scene>equipitem", false);
    show(panel, "<scene>equipitem_move", true);
    std::string first;
    if (event->CONDITION[0] > 0) {
        first = replaced("v61_1034", "##LuckyItem##", luckyitemtext::Name(item->GetSkillItem()->SkillUID));
    } else if (event->CONDITION[1] == 0) {
        first = text("v61_1026");
    } else {
        static const char* const kGradeKeys[] = {"v61_1027", "v61_1028", "v61_1029", "v61_1030", "v61_1031", "v61_1032"};
        // The event matched this item by grade, so the item's own grade picks the right text. The
        // range check keeps the index within the six keys.
        const int grade = gradeOf(item);
        if (grade >= 0 && grade <= 5) first = text(kGradeKeys[grade]);
    }
    setLabel(balloon, "<_text>event1", first);
    std::string rewards;
    for (int i = 0; i < 10; ++i) {
        const int id = event->REWARD_ITEM[i];
        if (event->REWARD_KIND <= 0 && id <= 0) continue;
        const std::string name = cUtil::SetIconName(nullptr, id, 0, event->REWARD_KIND, event->REWARD_OPTION[i]);
        // The separator is added only from the second reward on, giving "A, B" without a trailing
        // comma.
        if (!rewards.empty()) rewards += ", ";
        rewards += replaced("v61_1033", "##RewardItem##", name);
    }
    setLabel(balloon, "<_text>event2", rewards);
    show(balloon, "<_text>event2", !rewards.empty());
}

void cLuckyItemEnchantLayer::ShowMaxEnchantEventBallon() {
    engine::Node* balloon = popups()->getInstantPopupByTag(kBalloonTag);
    // Both the timer and the skip can ask for the balloon; one that is already visible does not
    // open again.
    if (!balloon || balloon->isVisible()) return;
    balloon->setVisible(true);
    if (auto* popup = dynamic_cast<CCZqPopupEx*>(balloon)) popup->OnOpenStart();
}

void cLuckyItemEnchantLayer::RemoveMaxEnchantEventBallon() { popups()->removeInstantPopupByTag(kBalloonTag); }

void cLuckyItemEnchantLayer::RemoveMaxEnchantEventAllBallon() {
    RemoveMaxEnchantEventBallon();
    popups()->removeInstantPopupByTag(tagPOPMGR_instant_cLuckyItemEnchantLayer_EVENT_REWARD_INFO);
}

void cLuckyItemEnchantLayer::DefaultAllEnchantEventEffect() {
    // Removes both move effects and puts the plain item view back, whichever effect was showing.
    popups()->removeInstantPopupByTag(kRightMoveTag);
    popups()->removeInstantPopupByTag(kLeftMoveTag);
    m_rightEffect = m_leftEffect = false;
    CCZqUILayer* panel = getCurrentPanel();
    show(panel, "<scene>equipitem", true);
    show(panel, "<scene>equipitem_move", false);
}

void cLuckyItemEnchantLayer::MaxEnchantEventEffectRightMoveStart(cSkillItem* item) {
    CCZqUILayer* panel = getCurrentPanel();
    // Both item views are hidden while the effect draws the moving item, so it is not seen twice.
    show(panel, "<scene>equipitem", false);
    show(panel, "<scene>equipitem_move", false);
    cLuckyItemEventMaxEnchantRightMoveEffect* effect = cLuckyItemEventMaxEnchantRightMoveEffect::node();
    // If the effect cannot be built, the end state is set at once, with the balloon open and the
    // moving view shown.
    if (!effect || !effect->initSkillData(item)) {
        ShowMaxEnchantEventBallon();
        MaxEnchantEventEffectRightMoveEnd();
        return;
    }
    m_rightEffect = true;
    popups()->instantPopupCurSceneAddChild(effect, kRightMoveTag, false);
    stopActionByTag(kRightMoveTag);
    // Two sequences run side by side: one opens the balloon at the effect's "SHOWBALLON" time, the
    // other finishes the move after its full length.
    auto* balloon = engine::Sequence::create(engine::DelayTime::create(effect->getScriptDelay("SHOWBALLON")),
                                             engine::CallFunc::create([this] { ShowMaxEnchantEventBallon(); }), nullptr);
    auto* end = engine::Sequence::create(engine::DelayTime::create(effect->getLength()),
                                         engine::CallFunc::create([this] { MaxEnchantEventEffectRightMoveEnd(); }), nullptr);
    balloon->setTag(kRightMoveTag);
    end->setTag(kRightMoveTag);
    runAction(balloon);
    runAction(end);
}

void cLuckyItemEnchantLayer::MaxEnchantEventEffectRightMoveEnd() {
    stopActionByTag(kRightMoveTag);
    m_rightEffect = false;
    CCZqUILayer* panel = getCurrentPanel();
    // After the right move the item stays in the moving view, unlike after the left move, which
    // returns to the plain one.
    show(panel, "<scene>equipitem", false);
    show(panel, "<scene>equipitem_move", true);
    popups()->removeInstantPopupByTag(kRightMoveTag);
}

bool cLuckyItemEnchantLayer::MaxEnchantEventEffectRightMoveSkip() {
    // Read before the end call clears it. The balloon opens only if a move was really cut short,
    // and the caller learns the same from the return value.
    const bool ran = m_rightEffect;
    MaxEnchantEventEffectRightMoveEnd();
    if (ran) ShowMaxEnchantEventBallon();
    return ran;
}

void cLuckyItemEnchantLayer::MaxEnchantEventEffectLeftMoveStart(cSkillItem* item) {
    // The balloon belongs to the resting item and is removed before the item moves away.
    RemoveMaxEnchantEventBallon();
    CCZqUILayer* panel = getCurrentPanel();
    show(panel, "<scene>equipitem", false);
    show(panel, "<scene>equipitem_move", false);
    cLuckyItemEventMaxEnchantLeftMoveEffect* effect = cLuckyItemEventMaxEnchantLeftMoveEffect::node();
    if (!effect || !effect->initSkillData(item)) {
        // The end must run even without an effect, because on this path it is what starts the
        // enhance effect.
        MaxEnchantEventEffectLeftMoveEnd();
        return;
    }
    m_leftEffect = true;
    popups()->instantPopupCurSceneAddChild(effect, kLeftMoveTag, false);
    stopActionByTag(kLeftMoveTag);
    auto* end = engine::Sequence::create(engine::DelayTime::create(effect->getLength()),
                                         engine::CallFunc::create([this] { MaxEnchantEventEffectLeftMoveEnd(); }), nullptr);
    end->setTag(kLeftMoveTag);
    runAction(end);
}

void cLuckyItemEnchantLayer::MaxEnchantEventEffectLeftMoveEnd() {
    stopActionByTag(kLeftMoveTag);
    m_leftEffect = false;
    RemoveMaxEnchantEventBallon();
    // The plain view is restored before the enhance effect starts.
    DefaultAllEnchantEventEffect();
    startEnhanceEffect();
}

bool cLuckyItemEnchantLayer::MaxEnchantEventEffectLeftMoveSkip() {
    const bool ran = m_leftEffect;
    // Without this stop the timer would still reach MaxEnchantEventEffectLeftMoveEnd and start the
    // enhance effect that is being skipped here.
    stopActionByTag(kLeftMoveTag);
    m_leftEffect = false;
    RemoveMaxEnchantEventBallon();
    DefaultAllEnchantEventEffect();
    // The enhance effect is skipped even if no left move was running; the return value only tells
    // whether one was.
    if (auto* step = dynamic_cast<CLuckyItemMultiEnhanceEffect*>(popups()->getInstantPopupByTag(kStepEffectTag))) step->SkipEffect();
    if (auto* wide = dynamic_cast<CLuckyItemMultiExpansionEnhanceEffect*>(popups()->getInstantPopupByTag(kExpansionEffectTag)))
        wide->SkipEffect();
    return ran;
}
