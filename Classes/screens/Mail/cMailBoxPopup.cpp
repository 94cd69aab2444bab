/*
 * Shows the mailbox popup with its two tabs and keeps the list on screen in step with the clovers
 * and mails held by cGlobal. InitGift picks the tab, UpdateInfo stores it in m_state and adjusts
 * the buttons, and UpdateList rebuilds the list as light, empty items. The scroll layer then calls
 * back: scrollOnChangeVisible builds a row for an item coming into view, and scrollLayerScrolling
 * asks the server for more at the bottom. Mail items find their data through m_mailOrder, so that
 * vector and the items must be rebuilt together.
 */
#include "cMailBoxPopup.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "client/cNet.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqScrollLayerEx.h"
#include "ui/CCZqScrollLock.h"
#include "screens/Lobby/cLobbyScene.h"
#include "cGiftInfoScene.h"
#include "cTakeAllCurrencyListPopup.h"
#include "screens/Shop/cCubeScene.h"
#include "screens/Scene/cSceneManager.h"
#include "model/Account/OwnedItemRecords.h"
#include "model/Account/OwnedItems.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Account/cMailBoxInfo.h"
#include "model/Account/cReceiveSocialPointInfo.h"
#include "model/Data/cDataFileManager.h"
#include "model/GlobalTags.h"
#include "screens/Common/cMessageBox.h"
#include "model/cPopUpManager.h"
#include "model/cSoundManager.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/MenuItem.h"

namespace {
constexpr const char* kGiftFile = "spr/lobby_gift.zqspr";
constexpr int kButtonSound = 7;
constexpr int kCloverBonusEvent = 126;
constexpr int64_t kOldCloverLife = 7776000;  // 90 days
constexpr int64_t kCloverLife = 259200;      // 3 days
constexpr int kMessageBoxPlain = 6;

// Commands arrive as the pressed control's name behind a void pointer; a null command matches no
// name.
bool named(void* command, const char* name) {
    const char* text = static_cast<const char*>(command);
    return text && std::strcmp(text, name) == 0;
}

// A control missing from the layout is passed over, so callers can hand in the result of
// getControl() unchecked.
void show(engine::Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

// The cast yields null for a null node and for a node that is no menu item; both are ignored.
void enable(engine::Node* node, bool on) {
    if (auto* item = dynamic_cast<engine::MenuItem*>(node)) item->setEnabled(on);
}

// The clover bonus event while it runs: within its dates with a non-zero state.
const _EVENT_INFO_CL* runningCloverEvent() {
    // Both dates are inclusive: an event from 100 to 200 still runs at 200 and is over at 201.
    // Null also stands for no inventory or no such event, so callers need one test. The pointer
    // comes from the event object and is not the caller's to delete.
    cGlobal* g = cGlobal::sharedClass();
    cInventory* inventory = g->getInventory();
    cEventInfo* event = inventory ? inventory->GetEventInfoByKind(kCloverBonusEvent) : nullptr;
    if (!event) return nullptr;
    const _EVENT_INFO_CL* info = event->GetEventInfo();
    const int64_t now = g->getServerTime();
    const int64_t start = info->START_DATETIME;
    const int64_t end = info->END_DATETIME;
    const int32_t state = info->STATE;
    return start <= now && now <= end && state != 0 ? info : nullptr;
}
}  // namespace

cMailBoxPopup* cMailBoxPopup::node() {
    auto* popup = new cMailBoxPopup();
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

cMailBoxPopup* cMailBoxPopup::getGiftBox() {
    return dynamic_cast<cMailBoxPopup*>(
        cPopUpManager::sharedClass()->getInstantPopupByTag(tagPOPMGR_instant_cMailBoxPopup));
}

bool cMailBoxPopup::checkCloverExpirationDate(cReceiveSocialPointInfo* clover) {
    if (!clover) return false;
    const int64_t now = cGlobal::sharedClass()->getServerTime();
    const int64_t since = cDataFileManager::sharedClass()->getClientOption(2);
    const int64_t received = clover->GetInfo()->receiveDatetime;
    // With the option date at 10,000,000, a clover received at 9,999,999 ends at 17,776,000, while
    // one received at 10,000,000 ends at 10,259,200. The end itself is already too late, as the
    // test below is a strict one.
    const int64_t end = received < since ? since + kOldCloverLife : received + kCloverLife;
    return now < end;
}

bool cMailBoxPopup::init() {
    // Loading the layout runs init() again: that inner call is the base one only.
    if (m_building) return CCZqPopupEx::init();
    m_building = true;
    const bool built = initWithMultiSceneOfFile(kGiftFile, "bg", true, kPopupOpenActionType_Default);
    // Cleared before the result is looked at, so the flag is down again on the failure path too.
    m_building = false;
    if (!built) return false;
    setCommandTarget(this, &cMailBoxPopup::OnCommand);
    // Both marks start hidden, and UpdateList decides later which one shows. Order 2 puts them
    // above the tab holders, which UpdateInfo sets to 0 or 1, where they share a parent.
    for (const char* name : {"<scene>icon_new", "<scene>icon_new2"})
        if (engine::Node* mark = getControl(name)) {
            mark->setLocalZOrder(2);
            mark->setVisible(false);
        }
    m_mailOrder.clear();
    return true;
}

engine::Action* cMailBoxPopup::createPopupOpenAction() {
    // The callback is chained behind the base opening action, so it runs once that has finished.
    // If the base gives no finite action, the sequence holds the callback alone. The closing
    // nullptr ends the variable argument list and must stay.
    auto* base = dynamic_cast<engine::FiniteTimeAction*>(CCZqPopupEx::createPopupOpenAction());
    engine::FiniteTimeAction* done = engine::CallFunc::create(this, &cMailBoxPopup::SetEnableScroll);
    return base ? engine::Sequence::create(base, done, nullptr) : engine::Sequence::create(done, nullptr);
}

void cMailBoxPopup::SetEnableScroll() {}

void cMailBoxPopup::InitGift(int tab) {
    cGlobal* g = cGlobal::sharedClass();
    // The choice rests on the totals and not on the lists held, which may contain just the first
    // page. UpdateInfo can still override the tab.
    if (g->getTotalMailBoxCount() == 0 && g->getTotalReceiveSPCount() >= 1) tab = 0;
    UpdateInfo(tab);
}

void cMailBoxPopup::UpdateInfo(int tab) {
    cGlobal* g = cGlobal::sharedClass();
    // Read before m_state is overwritten, because UpdateList keeps the scroll position when the
    // tab is the same. m_state starts at 0, so a first call for tab 1 counts as a change and a
    // first call for tab 0 does not.
    const int previous = m_state;
    const bool review = g->isDeliberationServer();
    // The tab has to be 0 or 1. Another value would list the mails but hide both receive-all
    // buttons and both sets of count captions.
    m_state = review ? 1 : tab;
    engine::Node* heart = getControl("<btn>heart");
    engine::Node* item = getControl("<btn>item");
    engine::Node* current = m_state == 0 ? heart : item;
    engine::Node* other = m_state == 0 ? item : heart;
    // The current tab's holder is raised above the other's (when each button has its own).
    engine::Node* currentHolder = current ? current->getParent() : nullptr;
    engine::Node* otherHolder = other ? other->getParent() : nullptr;
    if (currentHolder && otherHolder && currentHolder != otherHolder) {
        currentHolder->setLocalZOrder(1);
        otherHolder->setLocalZOrder(0);
    }
    // The button of the open tab is disabled, so pressing it cannot rebuild the list; the other
    // one is the way across.
    enable(current, false);
    enable(other, true);
    if (review && heart && item) {
        heart->setVisible(false);
        // The mail button moves into the gap left by the hidden clover button. The clover button
        // itself is not moved, so repeated calls give the same place.
        item->setPosition(heart->getPosition());
    }
    _updateReceiveAllButton();
    for (const char* name : {"<text>giftnumtext", "<text>giftnumtext2", "<scene>giftnum"}) show(getControl(name), m_state == 0);
    for (const char* name : {"<text>giftnumtext3", "<scene>giftnum2"}) show(getControl(name), m_state == 1);
    UpdateList(m_state != previous);
}

void cMailBoxPopup::_updateReceiveAllButton() {
    cGlobal* g = cGlobal::sharedClass();
    if (engine::Node* clovers = getControl("<btn>receiveall_h")) {
        clovers->setVisible(m_state == 0);
        enable(clovers, g->GetReceiveSPActiveCount() > 0);
    }
    if (engine::Node* mails = getControl("<btn>receiveall_i")) {
        mails->setVisible(m_state == 1);
        // This follows the count of currency mails, not of all mails, so the button can be
        // disabled while the list has entries.
        enable(mails, g->getCurrencyMailBoxCount() > 0);
    }
}

void cMailBoxPopup::UpdateList(bool tabChanged) {
    cGlobal* g = cGlobal::sharedClass();
    // Each mark speaks for the tab that is not open: on tab 0 it announces mails, on tab 1 active
    // clovers.
    show(getControl("<scene>icon_new"), m_state == 0 && g->getTotalMailBoxCount() > 0);
    show(getControl("<scene>icon_new2"), m_state == 1 && g->GetReceiveSPActiveCount() > 0);
    _updateReceiveAllButton();
    CCZqScrollLayerEx* list = getControlAsCCZqScrollLayerEx("<scroll>giftinforslot");
    CCZqFont* empty = getControlAsCCZqFont("<text>nogiftinfo");
    if (list) {
        list->setDelegate(this);
        // The lock lasts to the end of this block, the early return included, and so covers the
        // removal, the refill and the scroll position.
        CCZqScrollLock lock(list);
        // Must be read before the items are removed, as it is put back after the refill.
        const float position = list->getScrollPos();
        list->removeAllItems();
        // The vector holds plain pointers to mails owned by cGlobal, and the items' tags are
        // indexes into it. Old tags must not meet a new order, so both are emptied here.
        m_mailOrder.clear();
        // This row is made just to measure it: the empty items need the size of a real row for the
        // scroll range to be right. Without a usable size the list stays empty and the count and
        // lobby below are not refreshed.
        cGiftInfoScene* probe = cGiftInfoScene::node();
        const engine::Size size = probe ? probe->getContentSize() : engine::Size();
        if (size.width <= 0 || size.height <= 0) return;
        // An empty invisible item per entry; a clover's item carries the clover's id. The items
        // join the list in one batch.
        std::vector<engine::Node*> items;
        auto addItem = [&](int index, const std::string& id) {
            engine::Node* item = engine::Node::create();
            item->setContentSize(size);
            // Being invisible marks the item as not yet filled; scrollOnChangeVisible passes over
            // items that are already visible.
            item->setVisible(false);
            item->setName(id);
            item->setTag(index);
            items.push_back(item);
        };
        if (m_state == 0) {
            if (g->GetReceiveSPActiveCount() < 1) {
                show(empty, true);
            } else {
                int index = 0;
                // The map key is written as decimal text, which scrollOnChangeVisible parses back.
                // Looking up by id means a clover removed in the meantime is simply not found.
                for (auto& entry : *g->getReceiveSPList()) addItem(index++, std::to_string(entry.first));
                show(empty, false);
            }
        } else {
            if (g->GetMailBoxActiveCount() < 1) {
                show(empty, true);
            } else {
                // Null entries are dropped first, since the sort below dereferences its elements.
                for (auto& entry : *g->getMailBoxList())
                    if (entry.second) m_mailOrder.push_back(entry.second);
                // Newest first, and for equal dates the higher uID first: mails dated 50, 70, 70
                // with uIDs 1, 2, 3 come out as 3, 2, 1. Identical pairs compare false both ways,
                // as std::sort requires.
                std::sort(m_mailOrder.begin(), m_mailOrder.end(), [](cMailBoxInfo* a, cMailBoxInfo* b) {
                    const int64_t da = a->GetInfo()->sendDate;
                    const int64_t db = b->GetInfo()->sendDate;
                    if (da != db) return da > db;
                    const int64_t ia = a->GetInfo()->uID;
                    const int64_t ib = b->GetInfo()->uID;
                    return ia > ib;
                });
                for (size_t i = 0; i < m_mailOrder.size(); ++i) addItem(static_cast<int>(i), std::string());
                show(empty, false);
            }
        }
        list->addItems(items);
        if (!tabChanged) list->setScrollPos(position);
    }
    if (CCZqFont* count = getControlAsCCZqFont("<text>giftnum")) {
        const int total = m_state == 0 ? g->getTotalReceiveSPCount() : g->getTotalMailBoxCount();
        count->setText(std::to_string(total).c_str());
    }
    cSceneManager* scenes = cSceneManager::sharedClass();
    // The lobby shows its own new marks, so it is refreshed when it is the scene behind the popup.
    if (scenes->getCurSceneID() == SCENE_LOBBY)
        if (auto* lobby = dynamic_cast<cLobbyScene*>(scenes->getCurScene())) lobby->UpdateNewUI();
}

void cMailBoxPopup::scrollOnChangeVisible(engine::Node* item, bool visible) {
    // The visible argument is the state the item is about to get, while isVisible() still tells
    // the old one. A child tagged kRowTag means the row was built earlier, so scrolling back and
    // forth does not add a second one.
    if (!item || !visible || item->isVisible() || dynamic_cast<cGiftInfoScene*>(item->getChildByTag(kRowTag))) return;
    cGlobal* g = cGlobal::sharedClass();
    cGiftInfoScene* row = nullptr;
    if (m_state == 0) {
        auto* clovers = g->getReceiveSPList();
        char* end = nullptr;
        const long long id = std::strtoll(item->getName().c_str(), &end, 10);
        // The whole name must be a number: "12a" stops at the letter and is refused. The empty
        // name needs its own test, because strtoll leaves end at the terminator there and would
        // pass it off as id 0.
        auto found = end && *end == '\0' && !item->getName().empty() ? clovers->find(id) : clovers->end();
        if (found != clovers->end() && found->second && (row = cGiftInfoScene::node())) row->InitGiftInfo(found->second);
    } else {
        const int index = item->getTag();
        if (index >= 0 && index < static_cast<int>(m_mailOrder.size()))
            if ((row = cGiftInfoScene::node())) row->InitGiftInfo(m_mailOrder[static_cast<size_t>(index)]);
    }
    if (row) item->addChild(row, 0, kRowTag);
    if (CCZqScrollLayerEx* list = getControlAsCCZqScrollLayerEx("<scroll>giftinforslot")) list->restoreTouch();
}

void cMailBoxPopup::scrollLayerScrolling(bool, bool isBottom) {
    cGlobal* g = cGlobal::sharedClass();
    // Pages are requested at the bottom end and while logged in. With 30 mails held of a total of
    // 45 the next request starts from the last uid; with 45 of 45 nothing is sent.
    if (!isBottom || !g->getIsLogin()) return;
    cNet* net = cNet::sharedClass();
    if (m_state == 1 && static_cast<int>(g->getMailBoxList()->size()) < g->getTotalMailBoxCount()) {
        net->SendCS_MAIL_BOX_LIMIT_DATE_LIST(g->getLastLimitDateMailUid());
        if (cCubeScene* cube = cCubeScene::getCurrent()) cube->setRequestMailBox(true);
    } else if (m_state == 0 && static_cast<int>(g->getReceiveSPList()->size()) < g->getTotalReceiveSPCount()) {
        net->SendCS_SPOINT_RECEIVE_LIST(g->getLastOwnedReceiveSPUid());
    }
}

void cMailBoxPopup::RemoveAllGiftInfoScene() {
    // Empties the list without touching the count, the marks or the text for an empty box;
    // UpdateList brings those up to date.
    if (CCZqScrollLayerEx* list = getControlAsCCZqScrollLayerEx("<scroll>giftinforslot")) {
        CCZqScrollLock lock(list);
        list->removeAllItems();
    }
    m_mailOrder.clear();
}

void cMailBoxPopup::EndScroll() {
    CCZqScrollLayerEx* list = getControlAsCCZqScrollLayerEx("<scroll>giftinforslot");
    // The index of the last item is the count minus one, so an empty list is left out to avoid -1.
    if (list && list->getItemCount() > 0) list->ensureVisibleItemByIndex(list->getItemCount() - 1, 0);
}

void cMailBoxPopup::OnCommand(engine::Node*, void* command) {
    cSoundManager::sharedClass()->PlaySE(kButtonSound, false);
    if (named(command, "<btn>close")) {
        closePopup(nullptr);
    } else if (named(command, "<btn>heart")) {
        UpdateInfo(0);
    } else if (named(command, "<btn>item")) {
        UpdateInfo(1);
    } else if (named(command, "<btn>receiveall_i")) {
        // Mails go through a confirmation popup first, whereas clovers below are requested
        // directly.
        if (cTakeAllCurrencyMsgPopup* ask = cTakeAllCurrencyMsgPopup::node())
            cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(ask, tagPOPMGR_instant_cMailBoxPopup_ReceiveAll_Popup,
                                                                      true);
    } else if (named(command, "<btn>receiveall_h")) {
        receiveAllClovers();
    }
}

void cMailBoxPopup::receiveAllClovers() {
    cGlobal* g = cGlobal::sharedClass();
    if (const _EVENT_INFO_CL* event = runningCloverEvent()) {
        const int32_t kind = event->CURRENCY_TYPE;
        // If the event's currency lies outside 1 to 17, no clover counts as having a bonus, and
        // all of them fall under plain.
        const bool bonusKind = kind >= 1 && kind <= 17;
        int withBonus = 0;
        int plain = 0;
        for (auto& entry : *g->getReceiveSPList()) {
            if (!entry.second) continue;
            if (entry.second->getBonusLeftTime() > 0 && bonusKind) ++withBonus;
            else ++plain;
        }
        // While the event runs, three clovers with bonus time and none without give the message
        // and no request; two with and one without send the request. An empty list gives neither.
        if (plain == 0) {
            // Every clover still earns its bonus: each is taken on its own.
            if (withBonus > 0) cMessageBox::ShowMessageBox(kMessageBoxPlain, "v67_1240", nullptr);
            return;
        }
    }
    cNet::sharedClass()->SendCS_ASK_RECEIVED_SPOINT(-1, -1);
}
