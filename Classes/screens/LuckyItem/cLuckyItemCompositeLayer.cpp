// The composite tab's building, its list and its rules for a main and a sub, the preview, the
// price and button state, and the slot animations.
#include "cLuckyItemCompositeLayer.h"

#include <cstring>
#include <string>
#include <vector>

#include "ui/CCZqResizablePopupEx.h"
#include "ui/CCZqScrollLayerEx.h"
#include "ui/CCZqSprite.h"
#include "screens/Card/cItemListLayer.h"
#include "screens/Card/cSlotItemLayer.h"
#include "LuckyItemTabUtil.h"
#include "cLuckyItemInfoScene.h"
#include "cLuckyItemInvenScene.h"
#include "screens/Scene/cSceneManager.h"
#include "model/Account/cPlayer.h"
#include "model/Data/GlobalGameConstants.h"
#include "model/LocalizeUtils.h"
#include "screens/Common/cMessageBox.h"
#include "model/cTutorialManager.h"
#include "model/cUtil.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"

using namespace luckytab;

namespace {
constexpr const char* kUiFile = cLuckyItemInvenScene::kUiFile;
constexpr int kEvolutionFeature = 20;
constexpr int kMessageYesNo = 5;

// The price row depends on the item's grade alone. Null stands for a missing table, a negative
// grade or a grade without a row, so callers must test it.
const SKILL_MIX_PRICE_INFO* mixPriceOf(const cSkillItem* item) {
    SkillManager* skills = skillTable();
    const int grade = gradeOf(item);
    return skills && grade >= 0 ? skills->GetMixPrice(grade) : nullptr;
}

std::string alertOf(const cSkillItem* item) {
    const _SKILL_UID_INFO* row = rowOf(item);
    // alertNum is a fixed array that may be filled to its last byte without a terminator, so the
    // length is bounded by its size. An item without a row gives "-1", which setCompositeItem
    // treats as no alert.
    return row ? std::string(row->alertNum, strnlen(row->alertNum, sizeof row->alertNum)) : "-1";
}
}  // namespace

cLuckyItemCompositeLayer* cLuckyItemCompositeLayer::node() {
    auto* layer = new cLuckyItemCompositeLayer();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

// Builds the list, both panels and the first idle animation. Both panels stay children from here
// on; changing the mode merely switches their visibility.
bool cLuckyItemCompositeLayer::init() {
    if (!cLuckyItemLayer::init()) return false;
    if (cLuckyItemListLayer* list = cLuckyItemListLayer::node()) {
        list->setCommandTarget(this, &cLuckyItemCompositeLayer::OnCommandList);
        if (CCZqScrollLayerEx* scroll = list->getScrollLayer()) scroll->setDelegate(list);
        addChild(list, 0, kListTag);
    }
    const char* panels[] = {"compose_BG", "compose_BG2"};
    for (int mode = 0; mode < 2; ++mode)
        if (CCZqUILayer* panel = CCZqUILayer::simpleUI(kUiFile, panels[mode])) {
            panel->setCommandTarget(this, &cLuckyItemCompositeLayer::OnCommand);
            panel->setVisible(mode == 0);
            // The mode doubles as the child tag, which is how getPanel finds the panel again.
            addChild(panel, 0, mode);
        }
    CCZqUILayer* compose = getPanel(LUCKYITEM_COMPOSE_MODE_COMPOSE);
    enable(compose, "<btn>compose", false);
    show(compose, "<btn>list_view", false);
    show(compose, "<btn>evolution", false);
    ClearResultSkillItem();
    EffectFirstItemIdle(false);
    return true;
}

cLuckyItemListLayer* cLuckyItemCompositeLayer::getLuckyItemListLayer() const {
    return dynamic_cast<cLuckyItemListLayer*>(getChildByTag(kListTag));
}

CCZqUILayer* cLuckyItemCompositeLayer::getPanel(int mode) const {
    // The range test keeps other children out. The slot animations are CCZqUILayer objects under
    // tags of their own, so a mode of 3 would otherwise pass for a panel while the first idle
    // animation is showing.
    return mode == 0 || mode == 1 ? dynamic_cast<CCZqUILayer*>(getChildByTag(mode)) : nullptr;
}

void cLuckyItemCompositeLayer::enableItemListTouch(bool on) {
    cLuckyItemListLayer* list = getLuckyItemListLayer();
    if (CCZqScrollLayerEx* scroll = list ? list->getScrollLayer() : nullptr) scroll->setTouchEnabled(on);
}

// Zeros would not do as the empty state: CompositeEffectNormalEnd takes an ownedSkillUID of 0 as a
// result without an owned item, while a negative SkillUID means that there is no result.
void cLuckyItemCompositeLayer::ClearResultSkillItem() {
    m_result = OWNED_SKILL_INFO{};
    m_result.ownedSkillUID = -1;
    m_result.SkillUID = -1;
}

void cLuckyItemCompositeLayer::resetLuckyItemCompositeLayer() {
    for (int mode = 0; mode < 2; ++mode) clearLayer(getPanel(mode), "<layer>Epuipitem3");
    EffectFirstItemIdle(false);
    // The uids go before ChangeComposeMode, because the list it rebuilds is filtered by the main
    // and marks the chosen items.
    m_mainUID = m_subUID = m_mainAtComposing = -1;
    ClearResultSkillItem();
    m_fixedMixEvent = false;
    ChangeComposeMode(LUCKYITEM_COMPOSE_MODE_COMPOSE);
    ComposeBtnStateUpdate();
}

// Shows the panel of the mode and rebuilds the list, whose filter depends on the mode when no main
// is chosen. The chosen main and sub are left as they are, so a caller that wants them gone clears
// them first. Values other than 0 and 1 change nothing.
void cLuckyItemCompositeLayer::ChangeComposeMode(int mode) {
    if (mode != 0 && mode != 1) return;
    m_mode = mode;
    for (int i = 0; i < 2; ++i)
        if (CCZqUILayer* panel = getPanel(i)) panel->setVisible(i == mode);
    if (mode == LUCKYITEM_COMPOSE_MODE_RECOMPOSE) UpdateReCompositeEventCount();
    cLuckyItemInvenScene* scene = cLuckyItemInvenScene::getCurrent();
    SkillItemListUpdate(scene ? scene->getSortType() : cLuckyItemInvenScene::kDefaultSort);
}

// Tells whether an item may be a main. Below S+ it must have reached its highest enchant level: at
// level 9 of 10 it is refused. S+ skips that test, but every grade needs a price row, and the row
// may ask for a minimum level, with -1 for none.
bool cLuckyItemCompositeLayer::getIsPossibleComposite(cSkillItem* item) {
    const _SKILL_UID_INFO* row = rowOf(item);
    if (!row) return false;
    if (levelOf(item) < row->MaxEnchantNum && row->itemGrade != kSPlusGrade) return false;
    const SKILL_MIX_PRICE_INFO* price = mixPriceOf(item);
    return price && (price->baseSkillUpgrade == -1 || price->baseSkillUpgrade <= levelOf(item));
}

// Rebuilds the list for the present state. Without a main it offers the items that can be one;
// with a main it offers the main itself and the materials that fit it. Any change of main, sub or
// mode therefore needs a new call.
void cLuckyItemCompositeLayer::SkillItemListUpdate(int sortKind) {
    cLuckyItemListLayer* list = getLuckyItemListLayer();
    CCZqScrollLayerEx* scroll = list ? list->getScrollLayer() : nullptr;
    cInventory* inv = inventory();
    cPlayer* player = cGlobal::sharedClass()->GetMyPlayerInfoInLobby();
    // Emptied before the early return, so that m_listed never describes an older list when a part
    // is missing.
    m_listed.clear();
    if (!scroll || !inv || !player) return;
    scroll->lockUpdateItem();
    scroll->removeAllItems();
    std::vector<int64_t> all;
    if (scriptsRun()) {
        // A tutorial composes its first two dummy items.
        const int64_t base = cTutorialManager::sharedClass()->GetDummyBaseUID();
        all = {base, base + 1};
    } else {
        inv->GetHaveSkillItemList(all, sortKind, false, false);
    }
    cSkillItem* main = owned(m_mainUID);
    const _SKILL_UID_INFO* mainRow = rowOf(main);
    const SKILL_MIX_PRICE_INFO* price = mixPriceOf(main);
    const bool evolutionRules = LocalizeUtils::IsEnableFuncID(kEvolutionFeature);
    std::vector<engine::Node*> rows;  // the rows join the list in one batch
    for (int64_t uid : all) {
        cSkillItem* item = inv->GetSkillItem(uid);
        const _SKILL_UID_INFO* row = rowOf(item);
        // Grade 0 and items without a table row are not listed in either case.
        if (!row || row->itemGrade == 0) continue;
        // The main skips the material rules so that it remains in the list with its mark.
        if (main && uid != m_mainUID) {
            if (!price || !mainRow) continue;
            // In the price row -1 stands for no restriction. A required grade must match exactly,
            // while a required level is a minimum.
            if (price->sourSkillGrade != -1 && price->sourSkillGrade != row->itemGrade) continue;
            if (price->sourSkillUpgrade != -1 && price->sourSkillUpgrade > levelOf(item)) continue;
            // An S main takes just the items whose mix result is the S+ material, and these must
            // be of grade S or higher themselves.
            if (mainRow->itemGrade == kSGrade && (row->mixResultUID != S_PLUS_MIX_MATERIAL_SKILLUID || row->itemGrade < kSGrade))
                continue;
            // For mains up to grade 3, an item marked as evolving may not meet a partner without
            // an evolution result. The test runs both ways: a main with isEvolution 1 drops each
            // row whose evolutionResultUID is 0, and an evolving row is dropped if the main's is
            // 0.
            if (evolutionRules && mainRow->itemGrade <= 3 &&
                ((mainRow->isEvolution == 1 && row->evolutionResultUID == 0) ||
                 (row->isEvolution == 1 && mainRow->evolutionResultUID == 0)))
                continue;
        } else if (!main) {
            // Recomposing starts from a grade above S, so lower grades are left out before the
            // general test for a main.
            if (m_mode == LUCKYITEM_COMPOSE_MODE_RECOMPOSE && row->itemGrade <= kSGrade) continue;
            if (!getIsPossibleComposite(item)) continue;
        }
        cSlotItemLayer* slot = cSlotItemLayer::simpleUI(kUiFile, "lucky_item_slot");
        if (!slot) continue;
        slot->setSlotType(kListSlotType);
        slot->setOwnedUID(uid);
        // The mark tells the slot its role: 4 for the main, 5 for the sub and 3 for the rest.
        slot->setCompositeSelectedType(uid == m_mainUID ? 4 : uid == m_subUID ? 5 : 3);
        rows.push_back(slot);
        // Recorded after the slot exists, so m_listed holds the same items in the same order as
        // the rows, and a slot that could not be made is missing from both.
        m_listed.push_back(uid);
    }
    scroll->addItems(rows);
    scroll->unlockUpdateItem();
    list->UpdateItemCount(static_cast<int>(m_listed.size()), player->GetUserInfo()->MaxSkillInventory, kMaxSkillInventory);
}

// The popup goes under kErrorPopupTag, by which OnCommandConfirm removes it when the button is
// pressed.
void cLuckyItemCompositeLayer::showErrorPopup(const char* textKey) {
    CCZqResizablePopupEx* popup = CCZqResizablePopupEx::simplePopup("spr/lobby_pop.zqspr", "system_pop2_ok", true);
    if (!popup) return;
    popup->resizeWithText(text(textKey).c_str(), nullptr);
    popup->setCommandTarget(this, &cLuckyItemCompositeLayer::OnCommandConfirm);
    popups()->instantPopupCurSceneAddChild(popup, kErrorPopupTag, true);
}

// Puts an item into the next slot unless a test stops it. Equipped items give an error and items
// already in a slot are ignored. A warning ends the call without choosing anything, and
// OnCommandWarning completes the choice when the player agrees. Running scripts skip the warnings,
// not the other tests.
void cLuckyItemCompositeLayer::setCompositeItem(long long uid) {
    cSkillItem* item = owned(uid);
    if (!item || !getCurrentPanel()) return;
    if (equipped(uid)) return showErrorPopup("s5130");
    if (uid == m_mainUID || uid == m_subUID) return;
    const bool scripts = scriptsRun();
    auto warningBox = [](cMessageBox* box, int order, int64_t which) {
        if (!box) return;
        box->SetBtnText("s2333", "s4191");
        // Both buttons carry the slot and the uid, because a refusal also has to know whether it
        // was the main that was refused.
        for (const char* button : {"<btn>yesBtn", "<btn>noBtn"})
            if (engine::Node* node = box->getControl(button)) {
                node->setTag(order);
                node->setUserData(reinterpret_cast<void*>(static_cast<intptr_t>(which)));
            }
    };
    // This question concerns the first sub of a recompose. When it is asked the call ends, so the
    // item's own alert is not asked on top of it.
    if (m_mode == LUCKYITEM_COMPOSE_MODE_RECOMPOSE && m_mainUID != -1 && m_subUID == -1 && !scripts) {
        if (cMessageBox* box = cUtil::CheckLuckyItemManualSelectWarning(false, uid, 2, kWarningTag)) {
            box->setCommandTarget(this, &cLuckyItemCompositeLayer::OnCommandWarning);
            warningBox(box, COMPOSITE_ITEM_SUB, uid);
            return;
        }
    }
    const std::string alert = alertOf(item);
    // The value "-1" and an empty text both mean that the item has no alert; any other value is
    // itself what the message box is given to show.
    if (alert != "-1" && !alert.empty() && !scripts) {
        cMessageBox* box =
            cMessageBox::ShowMessageBoxNotAddChild(kMessageYesNo, alert.c_str(), "", this, &cLuckyItemCompositeLayer::OnCommandWarning);
        warningBox(box, m_mainUID == -1 ? COMPOSITE_ITEM_MAIN : COMPOSITE_ITEM_SUB, uid);
        if (box) popups()->instantPopupCurSceneAddChild(box, kWarningTag, false);
        return;
    }
    chooseAfterChecks(uid);
}

// The first item becomes the main. With a main in place each further item becomes the sub and
// takes the place of an earlier one.
void cLuckyItemCompositeLayer::chooseAfterChecks(int64_t uid) {
    if (m_mainUID == -1) {
        setMainSkillItem(uid, true);
        // setMainSkillItem can refuse the item, and then neither the animation nor the list may
        // change.
        if (m_mainUID == -1) return;
        UpdateSelectItem(COMPOSITE_ITEM_MAIN);
    } else {
        setSubSkillItem(uid, false);
        UpdateSelectItem(COMPOSITE_ITEM_SUB);
    }
    UpdateItemUI(uid);
}

// Fills or empties the main slot of the current panel. The result preview is cleared in any case,
// since it belonged to the former pair. An item that is not owned, such as -1, empties the slot.
void cLuckyItemCompositeLayer::setMainSkillItem(int64_t uid, bool showSPlus) {
    CCZqUILayer* panel = getCurrentPanel();
    show(panel, "<btn>compose2", false);
    clearLayer(panel, "<layer>Epuipitem3");
    cSkillItem* item = owned(uid);
    if (!item) {
        m_mainUID = -1;
        return;
    }
    const _SKILL_UID_INFO* row = rowOf(item);
    // An S item without a mix result cannot be a main. The return comes before the assignment, so
    // the previous value of m_mainUID stays.
    if (row && row->itemGrade == kSGrade && row->mixResultUID < 0) return showErrorPopup("s4753");
    // The second copy outlives the first: PlayCompositeEffect empties the slots, while
    // CompositeEffectEnd still asks for the main that was used.
    m_mainUID = m_mainAtComposing = uid;
    setLabel(panel, "<text>s+", showSPlus ? cUtil::getSkillSubDescription(*item->GetSkillItem(), nullptr) : std::string());
}

// Fills or empties the sub slot and draws the preview of the pair. On the way it finds out whether
// the pair is an evolution and which event group it belongs to, so the main must be set
// beforehand.
void cLuckyItemCompositeLayer::setSubSkillItem(int64_t uid, bool showSelect) {
    CCZqUILayer* panel = getCurrentPanel();
    show(panel, "<scene>Select", showSelect);
    cSkillItem* item = owned(uid);
    if (!item) {
        m_subUID = -1;
        m_groupNumber = -1;
        return;
    }
    // Starts from false, because the preview below raises it just for a pair that evolves;
    // otherwise the answer for the former sub would remain.
    m_evolMode = false;
    m_subUID = uid;
    cSkillItem* main = owned(m_mainUID);
    engine::Node* holder = panel ? panel->getControl("<layer>Epuipitem3") : nullptr;
    if (!main || !holder) return;
    holder->removeAllChildrenWithCleanup(true);
    cLuckyItemInfoScene* last = nullptr;
    const int mainGrade = gradeOf(main);
    // Mains of grade S and S+ get a widget for the pair as a whole. If a result preview can be
    // made as well, it is added after this one and decides the group number.
    if (mainGrade == kSGrade || mainGrade == kSPlusGrade)
        if (cLuckyItemInfoScene* pair = cLuckyItemInfoScene::node())
            if (pair->InitLuckyItemTempInfo(m_mainUID, uid, holder->getContentSize())) {
                holder->addChild(pair);
                last = pair;
            }
    if (cLuckyItemInfoScene* preview = cLuckyItemInfoScene::node())
        if (preview->InitLuckyItemTempResultInfo(m_mainUID, uid)) {
            preview->UpdateSize(holder->getContentSize(), false);
            holder->addChild(preview);
            last = preview;
            const _SKILL_UID_INFO* a = rowOf(main);
            const _SKILL_UID_INFO* b = rowOf(item);
            _SKILL_UID_INFO evolved{};
            // CheckEvolutionSkill also fills evolved, but what counts here is its return value;
            // ComposeBtnStateUpdate later turns the flag into the choice of button.
            if (a && b && cLuckyItemInfoScene::CheckEvolutionSkill(a, b, evolved)) m_evolMode = true;
        }
    if (last) m_groupNumber = last->getEventMixGroupNumber();
}

// The two buttons share one role, so one is shown exactly when the other is hidden.
void cLuckyItemCompositeLayer::SetEvolutionMode(bool on) {
    m_evolMode = on;
    CCZqUILayer* panel = getCurrentPanel();
    show(panel, "<btn>evolution", on);
    show(panel, "<btn>compose", !on);
}

// Brings price and buttons in line with the slots; it has to run after each change of main or sub.
// An incomplete pair also resets m_evolMode through SetEvolutionMode, so whoever needs the flag
// must read it earlier, as PlayCompositeEffect does.
void cLuckyItemCompositeLayer::ComposeBtnStateUpdate() {
    CCZqUILayer* panel = getCurrentPanel();
    cSkillItem* main = owned(m_mainUID);
    if (!main || !owned(m_subUID)) {
        SetEvolutionMode(false);
        setLabel(panel, "<_text>price", "");
        setLabel(panel, "<_text>price2", "");
        show(panel, "<_scene>coin", false);
        enable(panel, "<btn>compose", false);
    } else {
        SetEvolutionMode(m_evolMode);
        // The main alone sets the price and the currency; the sub has no part in it.
        const SKILL_MIX_PRICE_INFO* price = mixPriceOf(main);
        const std::string money = price ? std::string(cUtil::NumToMoney(price->currencyValue).c_str()) : std::string();
        setLabel(panel, "<_text>price", money);
        setLabel(panel, "<_text>price2", money);
        show(panel, "<_scene>coin", price != nullptr);
        if (CCZqSprite* coin = price && panel ? panel->getControlAsCCZqSprite("<_scene>coin") : nullptr)
            coin->setSceneWithName(price->currencyType == kCurrencyGold ? "icon_coin" : "icon_dia", true);
        enable(panel, "<btn>compose", true);
    }
    updateSubAbilityBtn();
}

// Works on the recompose panel in either mode. A sub found in the event table shows the fixed
// button, any other sub or an empty slot the normal one, so one of the two is visible. The event
// marks depend just on whether the table has entries.
void cLuckyItemCompositeLayer::updateSubAbilityBtn() {
    CCZqUILayer* panel = getPanel(LUCKYITEM_COMPOSE_MODE_RECOMPOSE);
    SkillManager* skills = skillTable();
    if (!panel || !skills) return;
    const auto& fixed = skills->GetEventFixedSubAbility();
    cSkillItem* sub = owned(m_subUID);
    const int subId = sub ? sub->GetSkillItem()->SkillUID : -1;
    const bool listed = sub && fixed.count(subId) != 0;
    show(panel, "<btn>fix_sub", listed);
    show(panel, "<btn>normal_sub", !listed);
    show(panel, "<_scene>fix_sub_event", !fixed.empty());
    show(panel, "<_scene>normal_sub_event", !fixed.empty());
}

// The common last step after the slots have changed. The uid matters for the sub ability text of
// an S+ item; with -1 the rest is still refreshed.
void cLuckyItemCompositeLayer::UpdateItemUI(int64_t uid) {
    ComposeBtnStateUpdate();
    cLuckyItemInvenScene* scene = cLuckyItemInvenScene::getCurrent();
    SkillItemListUpdate(scene ? scene->getSortType() : cLuckyItemInvenScene::kDefaultSort);
    cSkillItem* item = owned(uid);
    if (item && gradeOf(item) == kSPlusGrade)
        setLabel(getCurrentPanel(), "<text>s+", cUtil::getSkillSubDescription(*item->GetSkillItem(), nullptr));
    UpdateEventMixGroupListButton();
}

void cLuckyItemCompositeLayer::UpdateEventMixGroupListButton() {
    // A group number of -1 stands for no group and hides the button; 0 is already a group.
    show(getPanel(LUCKYITEM_COMPOSE_MODE_COMPOSE), "<btn>list_view", m_groupNumber >= 0);
}

// False means that the player holds too little and has been pointed to the shop. True also covers
// the cases in which nothing can be compared: an incomplete pair, no price row or another
// currency. With a price of 500 gold, 500 passes and 499 does not.
bool cLuckyItemCompositeLayer::CheckMoney() {
    cSkillItem* main = owned(m_mainUID);
    cPlayer* player = cGlobal::sharedClass()->GetMyPlayerInfoInLobby();
    const SKILL_MIX_PRICE_INFO* price = mixPriceOf(main);
    if (!main || !owned(m_subUID) || !player || !price) return true;
    const int currency = price->currencyType;
    if (currency != kCurrencyGold && currency != kCurrencyCoin) return true;
    const int64_t held = currency == kCurrencyGold ? player->GetHaveGold() : player->GetHaveCoin();
    if (held >= price->currencyValue) return true;
    cSceneManager::sharedClass()->BuildGotoShop(currency, false);
    return false;
}

// ---- slot animations ----

void cLuckyItemCompositeLayer::initAllEffect() {
    // Removes the animations by their tag range, so a new animation needs a tag inside it or it
    // would stay on screen.
    for (int tag = kFirstEffectTag; tag <= kLastEffectTag; ++tag) removeChildByTag(tag, true);
}

// Replaces the current slot animation by another and puts the requested items into it. The old one
// goes first, even if the new one cannot be loaded.
void cLuckyItemCompositeLayer::playSlotEffect(int tag, const char* scene, bool withMain, bool withSub) {
    initAllEffect();
    CCZqUILayer* layer = CCZqUILayer::simpleUI(kUiFile, scene);
    if (!layer) return;
    layer->setCommandTarget(this, &cLuckyItemCompositeLayer::OnCommand);
    addChild(layer, 1, tag);
    // A slot that should stay empty gets -1, for which owned finds no item, and the loop passes
    // over it.
    const int64_t uids[] = {withMain ? m_mainUID : -1, withSub ? m_subUID : -1};
    const char* holders[] = {"<_layer>Epuipitem1", "<_layer>Epuipitem2"};
    for (int i = 0; i < 2; ++i) {
        cSkillItem* item = owned(uids[i]);
        engine::Node* holder = item ? layer->getControl(holders[i]) : nullptr;
        if (!holder) continue;
        if (cLuckyItemInfoScene* widget = cLuckyItemInfoScene::node()) {
            // Presses on the item go to OnCommand, which compares the uid of a close button with
            // the main and the sub.
            widget->InitLuckyItemInfo(item, CCZqUILayer::CommandCallback(this, &cLuckyItemCompositeLayer::OnCommand), -1);
            widget->SetEnhanceMode(true, levelOf(item), CCZqUILayer::CommandCallback(this, &cLuckyItemCompositeLayer::OnCommand));
            widget->UpdateSize(holder->getContentSize(), false);
            holder->addChild(widget, 0, i);
        }
    }
}

// A looping effect sprite in a control of the slot animation of a tag.
static void loopEffect(engine::Node* animation, const char* control, const char* scene) {
    auto* layer = dynamic_cast<CCZqUILayer*>(animation);
    engine::Node* holder = layer ? layer->getControl(control) : nullptr;
    if (CCZqSprite* eft = holder ? CCZqSprite::spriteMultiSceneWithFile(kUiFile, scene) : nullptr) {
        eft->aniSetPlayLoop(true);
        eft->playAnimation();
        holder->addChild(eft);
    }
}

void cLuckyItemCompositeLayer::EffectFirstItemIdle(bool withEffect) {
    playSlotEffect(3, "selectitem_first", false, false);
    if (withEffect) loopEffect(getChildByTag(3), "<layer>select_eft", "selectitem_first_eft");
}

void cLuckyItemCompositeLayer::EffectSecondItemIdle() {
    playSlotEffect(6, "selectitem_second", true, false);
    loopEffect(getChildByTag(6), "<layer>select_eft_2", "selectitem_second_eft");
}

// A layer that is missing or has no main sprite counts as length 0, so a chain of animations goes
// on without a pause instead of stopping.
static float layerLength(engine::Node* node) {
    auto* layer = dynamic_cast<CCZqUILayer*>(node);
    CCZqSprite* main = layer ? layer->GetMainSpr() : nullptr;
    return main ? main->getMultiSceneLength(layer->getMultiSceneName().c_str()) : 0;
}

void cLuckyItemCompositeLayer::UpdateSelectItem(int order) {
    if (order == COMPOSITE_ITEM_MAIN) {
        // With a sub already present both items are shown at once and the chain towards the second
        // slot is left out.
        if (owned(m_subUID)) {
            playSlotEffect(8, "selectitem_allselect2", true, true);
            return;
        }
        playSlotEffect(4, "selectitem_first_select1", true, false);
        // The chain runs on the tab, not on the animation, because each step removes the animation
        // before it and would take its pending actions along. The second length is read inside the
        // callback, as the layer with tag 5 does not exist earlier.
        runAction(engine::Sequence::create(
            engine::DelayTime::create(layerLength(getChildByTag(4))), engine::CallFunc::create([this] {
                playSlotEffect(5, "selectitem_first_select2", true, false);
                runAction(engine::Sequence::create(engine::DelayTime::create(layerLength(getChildByTag(5))),
                                                   engine::CallFunc::create([this] { EffectSecondItemIdle(); }), nullptr));
            }),
            nullptr));
    } else {
        playSlotEffect(7, "selectitem_allselect", true, true);
    }
}

void cLuckyItemCompositeLayer::UpdateCancelItem(int order) {
    // Stops the steps still pending from UpdateSelectItem, which would otherwise draw over the
    // cancel animation.
    stopAllActions();
    m_groupNumber = -1;
    if (order == COMPOSITE_ITEM_SUB) {
        // With the sub gone the tab waits for a second item if the main remains, and for a first
        // one if not.
        if (owned(m_mainUID)) EffectSecondItemIdle();
        else EffectFirstItemIdle(true);
        return;
    }
    // Read now and captured by value: the caller clears both uids right after this call, long
    // before the callback chooses its scene.
    const bool sub = owned(m_subUID) != nullptr;
    playSlotEffect(9, sub ? "selectitem_second_1cancle1" : "selectitem_first_cancle1", true, sub);
    runAction(engine::Sequence::create(
        engine::DelayTime::create(layerLength(getChildByTag(9))), engine::CallFunc::create([this, sub] {
            // The second half shows empty slots, and the first idle animation follows it.
            playSlotEffect(10, sub ? "selectitem_second_1cancle2" : "selectitem_first_cancle2", false, false);
            runAction(engine::Sequence::create(engine::DelayTime::create(layerLength(getChildByTag(10))),
                                               engine::CallFunc::create([this] { EffectFirstItemIdle(true); }), nullptr));
        }),
        nullptr));
}
