// The composite tab's commands, the mix request and answer, the result sequence with its
// effect and success popups, and the recompose event counter.
#include <string>

#include "client/cNet.h"
#include "wire/NetProtocol.h"
#include "ui/CCZqFontEx.h"
#include "ui/CCZqResizablePopupEx.h"
#include "screens/Card/cCollectionScene.h"
#include "screens/Deck/DeckUnEqiupItemPopup.h"
#include "screens/Lobby/LobbyMessageReader.h"
#include "LuckyItemTabUtil.h"
#include "LuckyItemTexts.h"
#include "cLuckyItemCompositeEffectPop.h"
#include "cLuckyItemCompositeLayer.h"
#include "cLuckyItemCompositeRecomposeRewardPop.h"
#include "cLuckyItemCompositeSPlusEffectPop.h"
#include "cLuckyItemEnchantLayer.h"
#include "cLuckyItemInfoScene.h"
#include "cLuckyItemInvenScene.h"
#include "cSubAbilityInfoPopup.h"
#include "screens/Shop/PopupItemList.h"
#include "screens/Scene/cSceneManager.h"
#include "screens/Script/CScriptMgr.h"
#include "model/Account/OwnedItemRecords.h"
#include "model/Account/cLuckyItemManager.h"
#include "model/Account/cPlayer.h"
#include "model/Account/cTreasureExternInfo.h"
#include "screens/Common/cMessageBox.h"
#include "model/cUtil.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Log.h"

using namespace luckytab;

namespace {

constexpr const char* kUiFile = cLuckyItemInvenScene::kUiFile;
constexpr int kMessageYesNo = 5;
constexpr int kIndicatorGuardTag = 218;
constexpr int kSceneListTag = 259;
constexpr int kSceneListPopupTag = 260;

// The event counter's numbers: count per reward N, progress C, rewards taken R, limit L.
struct Counter {
    // Callers compare c + r * n, which puts the progress and the rewards already taken on one
    // scale: with n = 10, r = 2 and c = 3 the total is 23.
    int n = 0, c = 0, r = 0, l = 0;
    bool valid = false;
};

// The recompose event names its count per reward in its first condition; the player's progress
// record holds the count in its first accomplishment, the rewards taken and their limit.
Counter recomposeCounter() {
    Counter out;
    cInventory* inv = inventory();
    const _EVENT_INFO_CL* event = recomposeEvent(0);
    cEventUserInfo* progress = inv ? inv->GetEventUserInfoByKind(cLuckyItemCompositeLayer::kEventRecompose) : nullptr;
    // Without the event row, the progress record or STATE 1 the caller gets zeros with valid
    // false, and has to test valid before using the numbers.
    if (!event || !progress || event->STATE != 1) return out;
    const _EVENT_USER_INFO_CL* p = progress->GetEventUserInfo();
    out.n = event->CONDITION[0];
    out.c = p->ACCOMPLISH[0];
    out.r = p->CURRENT_REWARD_COUNT;
    out.l = p->MAX_REWARD_COUNT;
    // A zero count per reward must not pass as valid: UpdateReCompositeEventCount takes c % n.
    out.valid = out.n > 0;
    return out;
}

int64_t uidOfBox(engine::Node* node) { return userValue(node); }

}  // namespace

// ---- list and panel commands ----

void cLuckyItemCompositeLayer::OnCommandList(engine::Node* node, void* command) {
    const char* name = static_cast<const char*>(command);
    // Slot presses leave before click() because OnCommandItemList makes that call itself.
    if (is(name, "<btn>slot")) return OnCommandItemList(node, command);
    if (is(name, "<btn>sort")) {
        click();
        if (cLuckyItemInvenScene* scene = cLuckyItemInvenScene::getCurrent()) scene->ShowSortPopup(true);
        return;
    }
    cLuckyItemInvenScene* scene = cLuckyItemInvenScene::getCurrent();
    // A name that is neither a slot nor the sort button is passed on to the enchant tab, if the
    // scene has one.
    if (cLuckyItemEnchantLayer* enchant = scene ? scene->getLuckyItemEnchantLayer() : nullptr) enchant->OnCommandList(node, command);
}

// Handles a press on an item of the list. The tests run from the strictest to the mildest and the
// first that applies decides: period item, default treasure item, equipped, in a deck, event item.
// An item that is both equipped and in a deck therefore shows the equipped error and never reaches
// the deck popup.
void cLuckyItemCompositeLayer::OnCommandItemList(engine::Node* node, void* command) {
    click();
    const char* name = static_cast<const char*>(command);
    if (toScript(node, name, false)) return;
    popups()->removeInstantPopupByTag(cLuckyItemInvenScene::kSortPopupTag);
    if (!is(name, "<btn>slot")) return;
    const int64_t uid = userValue(node);
    cSkillItem* item = owned(uid);
    if (!item) return;
    const int period = cUtil::getPeriodComposeType(item);
    // Period types 0 and 2 end here with a notice and no choice is made; the two differ in the
    // text key alone. Other types go on to the tests below.
    if (period == 0 || period == 2) {
        CCZqResizablePopupEx* popup = CCZqResizablePopupEx::simplePopup("spr/lobby_pop.zqspr", "system_pop_ok", true);
        if (!popup) return;
        popup->setCommandTarget(this, &cLuckyItemCompositeLayer::OnCommandPeriodItem);
        setLabel(popup, "<text>title", text("v59_1229"));
        setLabel(popup, "<btn>okBtn", text("s1619"));
        popup->resizeWithText(replaced(period == 0 ? "v59_1226" : "v60_1055", "##Itemname##", luckyitemtext::Name(item->GetSkillItem()->SkillUID)).c_str(),
                              nullptr);
        popups()->instantPopupCurSceneAddChild(popup, kPeriodPopupTag, true);
        return;
    }
    // Asks a yes/no question about the item. The handler receives nothing but the pressed node and
    // its name, so the uid travels as the yes button's user data; the no button needs none, since
    // the handler returns before reading it. The popup gets kConfirmBoxTag, the tag by which the
    // handler closes it.
    auto confirm = [this, uid](const char* body, const char* yes, const char* no, void (cLuckyItemCompositeLayer::*fn)(engine::Node*, void*)) {
        cMessageBox* box = cMessageBox::ShowMessageBoxNotAddChild(kMessageYesNo, body, "", this, fn);
        if (!box) return;
        box->SetBtnText(yes, no);
        if (engine::Node* button = box->getControl("<btn>yesBtn")) button->setUserData(reinterpret_cast<void*>(static_cast<intptr_t>(uid)));
        popups()->instantPopupCurSceneAddChild(box, kConfirmBoxTag, false);
    };
    if (uid == cTreasureExternInfo::sharedClass()->getTreasureDefItemInfo().defOwnedSkillUID)
        return confirm("s7654", "s7647", "s7637", &cLuckyItemCompositeLayer::OnCommandTreasureDefComfirm);
    if (equipped(uid)) return showErrorPopup("s5130");
    if (inDeck(uid)) {
        if (DeckUnEqiupItemPopup* popup = DeckUnEqiupItemPopup::node()) {
            popup->initPopup(uid, true);
            popups()->instantPopupCurSceneAddChild(popup, kDeckUnEquipTag, false);
        }
        return;
    }
    if (cUtil::CheckAllTypeEventItem(item->GetSkillItem()->SkillUID, -1, true))
        return confirm("s11675", "s5571", "s5572", &cLuckyItemCompositeLayer::OnCommandCollectionMaterialConfirm);
    // No question is needed, so the slot stands in for the yes button: its user value is the same
    // uid that was read above, and the handler reads it in the same way.
    OnCommandTreasureDefComfirm(node, const_cast<char*>("<btn>yesBtn"));
}

// Both confirmations continue with the choice of the item carried by the yes button.
void cLuckyItemCompositeLayer::OnCommandTreasureDefComfirm(engine::Node* node, void* command) {
    popups()->removeInstantPopupByTag(kConfirmBoxTag);
    if (!is(static_cast<const char*>(command), "<btn>yesBtn")) return;
    const int64_t uid = uidOfBox(node);
    cSkillItem* item = owned(uid);
    if (!item) return;
    // The mode follows the item as long as no main is chosen: an S+ item opens recomposing, any
    // other grade opens composing. Once a main is set the item is a candidate for the sub and the
    // mode stays. The change comes before setCompositeItem, which works on the mode and the panel
    // that are current.
    if (m_mainUID == -1) ChangeComposeMode(gradeOf(item) == kSPlusGrade ? LUCKYITEM_COMPOSE_MODE_RECOMPOSE : LUCKYITEM_COMPOSE_MODE_COMPOSE);
    setCompositeItem(uid);
}

void cLuckyItemCompositeLayer::OnCommandCollectionMaterialConfirm(engine::Node* node, void* command) {
    OnCommandTreasureDefComfirm(node, command);
}

void cLuckyItemCompositeLayer::OnCommandConfirm(engine::Node*, void* command) {
    if (is(static_cast<const char*>(command), "<btn>okBtn")) popups()->removeInstantPopupByTag(kErrorPopupTag);
}

void cLuckyItemCompositeLayer::OnCommandPeriodItem(engine::Node*, void* command) {
    if (is(static_cast<const char*>(command), "<btn>okBtn")) popups()->removeInstantPopupByTag(kPeriodPopupTag);
}

// Finishes a choice that setCompositeItem interrupted with a warning. The pressed button brings
// everything needed: its tag says which slot is meant and its user data holds the item's uid.
void cLuckyItemCompositeLayer::OnCommandWarning(engine::Node* node, void* command) {
    click();
    popups()->removeInstantPopupByTag(kWarningTag);
    const int order = node ? node->getTag() : COMPOSITE_ITEM_MAIN;
    const int64_t uid = userValue(node);
    // The item is looked up again, since the inventory may have changed while the question was
    // open.
    if (is(static_cast<const char*>(command), "<btn>yesBtn") && owned(uid)) {
        // The setters are called directly, as another pass through setCompositeItem would run the
        // warning tests again.
        if (order == COMPOSITE_ITEM_SUB) {
            setSubSkillItem(uid, false);
            UpdateSelectItem(COMPOSITE_ITEM_SUB);
        } else {
            setMainSkillItem(uid, true);
            UpdateSelectItem(COMPOSITE_ITEM_MAIN);
        }
        UpdateItemUI(uid);
    } else if (order == COMPOSITE_ITEM_MAIN) {
        // Refusing a main empties the main slot and clears the preview. Refusing a sub needs no
        // such step, because m_subUID is not touched before the answer.
        setMainSkillItem(-1, false);
    }
}

void cLuckyItemCompositeLayer::OnCommand(engine::Node* node, void* command) {
    click();
    const char* name = static_cast<const char*>(command);
    if (toScript(node, name, false)) return;
    if (is(name, "<btn>compose") || is(name, "<btn>evolution")) {
        // Both items must still be owned at the moment of the press. CheckMoney comes last because
        // it opens the way to the shop when the currency is short, which makes no sense for an
        // incomplete pair.
        if (!owned(m_mainUID) || !owned(m_subUID) || !CheckMoney()) return;
        // Until the answer arrives the result reads as SkillUID -1, at which ResultCompositeItem
        // and CompositeEffectNormalEnd stop, so the previous result cannot be shown again.
        ClearResultSkillItem();
        cNet::sharedClass()->SendCS_MIX_SKILL_ITEM(m_mainUID, m_subUID);
        const Counter counter = recomposeCounter();
        // The total the event should reach through this mix. With c = 3, r = 2 and n = 10 the
        // total is 23 and 24 is expected; UpdateReCompositeEventCount waits as long as the record
        // shows less.
        if (m_mode == LUCKYITEM_COMPOSE_MODE_RECOMPOSE && counter.valid) m_expectedCount = counter.c + counter.r * counter.n + 1;
    } else if (is(name, "<btn>compose2")) {
        // Uses the last result as the next item. It must precede the clearing, which sets
        // ownedSkillUID to -1.
        if (m_result.SkillUID > 0) setCompositeItem(m_result.ownedSkillUID);
        ClearResultSkillItem();
        ComposeBtnStateUpdate();
    } else if (is(name, "<btn>slotclose")) {
        const int64_t uid = userValue(node);
        // Closing the main gives up the sub as well, since a sub is chosen to suit its main.
        // UpdateCancelItem goes first because its animation still draws the items in both slots;
        // ChangeComposeMode goes last because it rebuilds the list from m_mainUID.
        if (uid == m_mainUID) {
            UpdateCancelItem(COMPOSITE_ITEM_MAIN);
            m_mainUID = m_subUID = -1;
            ChangeComposeMode(LUCKYITEM_COMPOSE_MODE_COMPOSE);
        } else if (uid == m_subUID) {
            m_subUID = -1;
            UpdateCancelItem(COMPOSITE_ITEM_SUB);
        }
        clearLayer(getCurrentPanel(), "<layer>Epuipitem3");
        setLabel(getCurrentPanel(), "<text>subtitle", text("s5128"));
        // The uid -1 names no item, so this refreshes the buttons, the price and the list without
        // writing a sub ability text.
        UpdateItemUI(-1);
    } else if (is(name, "<btn>list_view")) {
        if (SkillManager* skills = skillTable()) {
            const auto& groups = skills->GetSkillEnchantResultGroupMap();
            auto group = groups.find(m_groupNumber);
            if (group != groups.end())
                if (PopupItemList* list = PopupItemList::create(group->second.List))
                    popups()->instantPopupCurSceneAddChild(list, PopupItemList::kTag, true);
        }
    } else if (is(name, "<btn>fix_sub") || is(name, "<btn>normal_sub")) {
        cSkillItem* sub = owned(m_subUID);
        // The popup is given a concrete item for the fixed button with a sub in place; in the
        // other cases it gets -1.
        const int id = is(name, "<btn>fix_sub") && sub ? static_cast<int>(sub->GetSkillItem()->SkillUID) : -1;
        cSubAbilityInfoPopup* popup = cSubAbilityInfoPopup::node();
        if (popup && popup->initSubAbilityInfoPopup(id)) popups()->instantPopupCurSceneAddChild(popup, cSubAbilityInfoPopup::kTag, true);
    } else if (is(name, "<btn>max_event")) {
        if (cLuckyItemCompositeRecomposeRewardPop* popup = cLuckyItemCompositeRecomposeRewardPop::node()) {
            popup->setType(0, 0);
            popups()->instantPopupCurSceneAddChild(popup, kRewardPopupTag, true);
        }
    } else if (is(name, "<btn>close")) {
        if (cLuckyItemInvenScene* scene = cLuckyItemInvenScene::getCurrent()) scene->UpdateSkillItemList();
        // The popup is closed just when this layer itself carries kSceneListTag; as a plain tab it
        // stays open and the press merely refreshes the item list.
        if (getTag() == kSceneListTag) popups()->removeInstantPopupByTag(kSceneListPopupTag);
    }
}

// ---- the answer and the result sequence ----

void cLuckyItemCompositeLayer::OnReceive(char* body, int id, int length) {
    // Takes the answer to the mix request; other messages are ignored.
    if (id != netid::SC_MIX_SKILL_ITEM) return;
    LobbyMessageReader r(body, length);
    // Two 64-bit values stand before the result. They are not used, but they must be taken so that
    // the reader stands at the result.
    r.take<int64_t>();
    r.take<int64_t>();
    const OWNED_SKILL_INFO result = r.take<OWNED_SKILL_INFO>();
    // Tested before any member changes: a short answer is logged and m_result keeps the cleared
    // state it got when the request was sent.
    if (!r.ok()) {
        engine::log("lucky-item composite tab: answer of %d bytes cannot be read whole", length);
        return;
    }
    m_result = result;
    setLabel(getCurrentPanel(), "<text>subtitle", text("s5128"));
    m_fixedMixEvent = false;
    PlayCompositeEffect();
}

// Starts the effect and returns the tab to its empty state behind it. The effect reads m_result,
// m_mainAtComposing and m_evolMode, so it has to be set up before ComposeBtnStateUpdate, which
// resets m_evolMode once the pair is gone.
void cLuckyItemCompositeLayer::PlayCompositeEffect() {
    if (cLuckyItemCompositeEffectPop* effect = cLuckyItemCompositeEffectPop::node()) {
        if (effect->initEx(m_result, m_mainAtComposing, m_evolMode)) {
            effect->ComposeEffectPlay(this);
            popups()->instantPopupCurSceneAddChild(effect, kEffectPopupTag, false);
        }
    }
    EffectFirstItemIdle(false);
    // The slots are released here, yet m_mainAtComposing stays, because CompositeEffectEnd needs
    // the main's grade to choose the ending.
    m_mainUID = m_subUID = -1;
    ComposeBtnStateUpdate();
    UpdateEventMixGroupListButton();
    // A sequence number of 0 or more queues one reward popup. Setting it back to -1 afterwards
    // keeps the next mix from queuing the same one again.
    if (m_eventSeq >= 0)
        if (cLuckyItemCompositeRecomposeRewardPop* reward = cLuckyItemCompositeRecomposeRewardPop::node()) {
            reward->setType(1, m_eventSeq);
            popups()->insertOrderPopup(reward, kRewardOrder, -1, false, true);
        }
    m_eventSeq = -1;
    for (const char* holder : {"<layer>Epuipitem1", "<layer>Epuipitem2", "<layer>Epuipitem3"}) clearLayer(getCurrentPanel(), holder);
}

void cLuckyItemCompositeLayer::ResultCompositeItem() {
    SkillManager* skills = skillTable();
    // A cleared result has SkillUID -1, and a result unknown to the skill table has nothing to
    // draw.
    if (m_result.SkillUID < 0 || !skills || !skills->GetSkillUIDInfo(m_result.SkillUID)) return;
    // The result belongs to the running effect. A call that comes after CompositeEffectNormalEnd
    // has removed the popup leaves the panel empty.
    if (!popups()->getInstantPopupByTag(kEffectPopupTag)) return;
    engine::Node* holder = getCurrentPanel() ? getCurrentPanel()->getControl("<layer>Epuipitem3") : nullptr;
    if (!holder) return;
    holder->removeAllChildrenWithCleanup(true);
    if (cLuckyItemInfoScene* widget = cLuckyItemInfoScene::node()) {
        // The empty callback makes this a display without a press handler, unlike the widgets of
        // playSlotEffect.
        widget->InitLuckyItemInfo(m_result.SkillUID, CCZqUILayer::CommandCallback(), 0);
        widget->UpdateEquipCover();
        widget->SetEnhanceMode(true, m_result.enchantNum);
        widget->SetEventItemTag(cUtil::CheckOnEventItem(m_result.SkillUID, -1));
        widget->UpdateSize(holder->getContentSize(), false);
        holder->addChild(widget);
    }
}

// Chooses the ending by the main that went into the mix. An S+ main gets a second effect, which is
// handed this tab, and the normal end is not run from here. Any other main, or one no longer
// owned, goes straight to the normal end.
void cLuckyItemCompositeLayer::CompositeEffectEnd() {
    const int64_t main = m_mainAtComposing;
    // Taken over into a local and reset at once, so that a second call finds no S+ main.
    m_mainAtComposing = -1;
    cSkillItem* item = owned(main);
    if (item && gradeOf(item) == kSPlusGrade) {
        if (cLuckyItemCompositeSPlusEffectPop* effect = cLuckyItemCompositeSPlusEffectPop::node()) {
            effect->ComposeSPlusEffectPlay(this, *item->GetSkillItem());
            popups()->instantPopupCurSceneAddChild(effect, kSPlusEffectTag, false);
        }
        UpdateReCompositeEventCount();
        return;
    }
    // The script hears of the end while the effect popup is still open, since
    // CompositeEffectNormalEnd is what removes it.
    if (scriptsRun()) callScript("EndComposeEffect", 0);
    CompositeEffectNormalEnd(nullptr);
}

// Closes whichever effect is showing and brings the tab back. A null flag shows the success popup;
// any other value skips the popup and puts the result into the slots as the next item.
void cLuckyItemCompositeLayer::CompositeEffectNormalEnd(void* continueFlag) {
    popups()->removeInstantPopupByTag(kEffectPopupTag);
    popups()->removeInstantPopupByTag(kSPlusEffectTag);
    // Cleared before the list is rebuilt: with a main still set, SkillItemListUpdate would list
    // materials for it instead of new mains.
    m_mainUID = -1;
    show(getCurrentPanel(), "<scene>Select", true);
    cLuckyItemInvenScene* scene = cLuckyItemInvenScene::getCurrent();
    SkillItemListUpdate(scene ? scene->getSortType() : cLuckyItemInvenScene::kDefaultSort);
    clearLayer(getCurrentPanel(), "<layer>Epuipitem3");
    SkillManager* skills = skillTable();
    if (m_result.SkillUID < 0 || !skills || !skills->GetSkillUIDInfo(m_result.SkillUID)) return;
    if (continueFlag) {
        // The choice reads the uid from m_result, so the clearing has to wait until after it.
        setCompositeItem(m_result.ownedSkillUID);
        ClearResultSkillItem();
        ComposeBtnStateUpdate();
        UpdateReCompositeEventCount();
        return;
    }
    // The table's grade is asked as well, which covers a result that is not in the inventory, such
    // as one with ownedSkillUID 0.
    const bool sPlus = gradeOf(owned(m_result.ownedSkillUID)) == kSPlusGrade ||
                       (skills->GetSkillUIDInfo(m_result.SkillUID)->itemGrade == kSPlusGrade);
    CCZqPopupEx* popup = CCZqPopupEx::simplePopup(kUiFile, sPlus ? "mix_success_ss" : "mix_success", true);
    if (!popup) return;
    popup->setCommandTarget(this, &cLuckyItemCompositeLayer::OnCommandSuccessPop);
    if (engine::Node* holder = popup->getControl("<layer>Luckitem"))
        if (cLuckyItemInfoScene* widget = cLuckyItemInfoScene::node()) {
            widget->InitLuckyItemInfo(m_result.SkillUID, CCZqUILayer::CommandCallback(), 0);
            widget->SetEnhanceMode(true, m_result.enchantNum);
            widget->SetEventItemTag(cUtil::CheckOnEventItem(m_result.SkillUID, -1));
            widget->UpdateSize(holder->getContentSize(), false);
            holder->addChild(widget);
        }
    setLabel(popup, "<text>itemname", luckyitemtext::Name(m_result.SkillUID));
    setLabel(popup, "<text>itemfuntion", cUtil::getSkillMainDescription(m_result, nullptr));
    setLabel(popup, "<text>itemfuntion2", cUtil::getSkillSubDescription(m_result, nullptr));
    popups()->instantPopupCurSceneAddChild(popup, kSuccessPopupTag, true);
    // The value 0 differs from the -1 of a cleared result: there is a result, but without an owned
    // item behind it.
    if (m_result.ownedSkillUID == 0 && scene) scene->ShowDirectCurrencyPopup(1, 0);
}

void cLuckyItemCompositeLayer::OnCommandSuccessPop(engine::Node* node, void* command) {
    click();
    const char* name = static_cast<const char*>(command);
    if (toScript(node, name, false)) return;
    if (is(name, "<btn>close") || is(name, "<btn>ok")) {
        cLuckyItemManager::sharedClass()->checkHavePriveSetShowGainPopup();
        cCollectionScene::CheckCollectAndShowMovePopup();
        popups()->removeInstantPopupByTag(kSuccessPopupTag);
    } else if (is(name, "<btn>Retry")) {
        if (owned(m_result.ownedSkillUID)) {
            // The mode comes first because setCompositeItem consults it. CompositeEffectNormalEnd
            // left m_mainUID at -1, so the result becomes the new main.
            ChangeComposeMode(LUCKYITEM_COMPOSE_MODE_RECOMPOSE);
            setCompositeItem(m_result.ownedSkillUID);
        }
        popups()->removeInstantPopupByTag(kSuccessPopupTag);
    }
}

// ---- the recompose event counter ----

void cLuckyItemCompositeLayer::stopWaiting() {
    // The flag pairs this with the start in UpdateReCompositeEventCount. When no wait is running
    // the call does nothing, so it cannot take down an indicator that something else put up.
    if (!m_waiting) return;
    m_waiting = false;
    unschedule(&cLuckyItemCompositeLayer::CheckReCompositeEventCount);
    cSceneManager::sharedClass()->BuildIndicator(false);
}

void cLuckyItemCompositeLayer::EndReCompositeWait() {
    // Ends the wait from outside. With the expected total at 0 the redraw below finds nothing to
    // wait for; with the old value it could start the wait anew.
    m_expectedCount = 0;
    stopWaiting();
    UpdateReCompositeEventCount();
}

void cLuckyItemCompositeLayer::CheckReCompositeEventCount(float dt) {
    // m_waited adds up the time since the wait began; the start of a wait sets it to 0.
    m_waited += dt;
    const Counter counter = recomposeCounter();
    // The count may pass the expected one when answers cross; the reply time-out ends the wait too.
    if (!counter.valid || counter.c + counter.n * counter.r >= m_expectedCount || m_waited >= kReplyTimeout) {
        // The same order as in EndReCompositeWait, and it matters most after a time-out: the
        // record is still behind then, and a redraw with the old expected total would begin
        // another wait.
        m_expectedCount = 0;
        stopWaiting();
        UpdateReCompositeEventCount();
    }
}

// Draws the counter on the recompose panel, whichever panel is visible. If the record has not
// caught up with the last mix, it starts a wait and leaves the old texts in place; the end of the
// wait calls it again.
void cLuckyItemCompositeLayer::UpdateReCompositeEventCount() {
    CCZqUILayer* panel = getPanel(LUCKYITEM_COMPOSE_MODE_RECOMPOSE);
    if (!panel) return;
    const Counter counter = recomposeCounter();
    auto fill = [panel](const char* control, const char* key, long long count, long long max) {
        std::string t = text(key);
        STRINGUTIL::replace(t, "##Fcount##", count);
        STRINGUTIL::replace(t, "##FcountMax##", max);
        setLabel(panel, control, t);
        if (auto* font = dynamic_cast<CCZqFontEx*>(panel->getControl(control))) cStringTable::sharedClass()->cloneFontProperty(key, font);
    };
    // Returns true when the caller should leave the texts alone. With 24 expected and a total of
    // 23 it waits; at 24 it returns false. Repeated calls during a wait neither restart the clock
    // nor schedule a second check.
    auto waitIfBehind = [this, &counter] {
        if (counter.c + counter.n * counter.r >= m_expectedCount) return false;
        if (!m_waiting) {
            m_waiting = true;
            m_waited = 0;
            if (!popups()->getInstantPopupByTag(kIndicatorGuardTag)) cSceneManager::sharedClass()->BuildIndicator(true);
            schedule(&cLuckyItemCompositeLayer::CheckReCompositeEventCount, 0);
        }
        return true;
    };
    if (!counter.valid) {
        show(panel, "<btn>max_event", false);
        return;
    }
    show(panel, "<btn>max_event", true);
    // A limit of one makes the event a single goal. Below it the progress is shown; at it the
    // button stays visible but disabled and reads full, such as 10 of 10.
    if (counter.l == 1) {
        if (counter.c < counter.n) {
            if (waitIfBehind()) return;
            fill("<_text>max_event", "v61_1015", counter.c % counter.n, counter.n);
            fill("<_text>reward_type", "v61_1017", 0, 0);
            enable(panel, "<btn>max_event", true);
        } else {
            fill("<_text>max_event", "v61_1018", counter.n, counter.n);
            fill("<_text>reward_type", "v61_1019", 0, 0);
            enable(panel, "<btn>max_event", false);
        }
        return;
    }
    if (counter.r < counter.l) {
        if (waitIfBehind()) return;
        // The remainder keeps the display within one reward: c = 13 with n = 10 shows 3 of 10.
        // Once r reaches the limit the button is hidden instead.
        fill("<_text>max_event", "v61_1015", counter.c % counter.n, counter.n);
        fill("<_text>reward_type", "v61_1016", 0, 0);
    } else {
        show(panel, "<btn>max_event", false);
    }
}
