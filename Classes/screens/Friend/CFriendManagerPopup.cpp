/*
 * Builds the friend manager as a frame with four tabs that holds one panel at a time. updateType
 * selects the tab, replaces the panel through the static node() of its class, fills it with
 * updateUI and then brings the tab buttons and the help page in line. The bookmark panels collect
 * their rows anew from the friend map of cSNSManager at each update. Panel and help page are found
 * by their child tags and not kept in members. Tabs, help paging and closing are handled by the
 * popup, the other buttons by the panel they belong to.
 */
#include "CFriendManagerPopup.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>

#include "screens/Platform/KaroQuillstarSManager.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqMenuItemSprite.h"
#include "ui/CCZqResizablePopupEx.h"
#include "ui/CCZqScrollLayer.h"
#include "ui/CCZqScrollLock.h"
#include "ui/CCZqSprite.h"
#include "ui/CCZqUILayer.h"
#include "cBookMarkFriendRows.h"
#include "cFriendListScene.h"
#include "model/Social/cSNSManager.h"
#include "screens/Scene/cSceneManager.h"
#include "model/Account/PlayerRecords.h"
#include "model/Account/cFriendInfo.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cPlayer.h"
#include "model/CNewSignManager.h"
#include "model/Data/GlobalGameConstants.h"
#include "model/Data/InterfaceTableRecords.h"
#include "model/Data/cDataFileManager.h"
#include "model/cPopUpManager.h"
#include "model/cSoundManager.h"
#include "ui/Text/cStringTable.h"
#include "model/cUtil.h"
#include "zqrender/XSprAniData.h"
#include "zqrender/ZqSprite.h"
#include "zqrender/ZqXSprAni.h"
#include "ui/Text/UiText.h"
#include "ui/LayoutControls.h"

namespace {

constexpr int kButtonSound = 7;
constexpr int kPanelZ = 1;
constexpr int kListTag = 0;
constexpr int kTooltipTag = 1;
constexpr int kFewBookmarks = 4;
constexpr int kBookmarkedMeLimit = 60;
constexpr int kCompletedInvites = 200;
constexpr int kNewSignGroup = 6;
constexpr int kManagerTag = 517;
constexpr float kScrollTopSeconds = 0.075f;

using uitext::text;

using uilayout::setLabel;

using uilayout::show;

std::string pageText(int count, int limit) {
    char out[32];
    std::snprintf(out, sizeof out, "%d/%d", count, limit);
    return out;
}

// Fills the rest of a scroll view with an empty node when the rows are shorter than it.
void fillView(CCZqScrollLayer* list) {
    // Empty slots add nothing; when the rows already reach the view's height no filler is added.
    float used = 0;
    for (int i = 0; i < list->getItemCount(); ++i)
        if (engine::Node* item = list->getItemByIndex(i)) used += list->itemContentSize(item).height;
    const float view = list->getClippingRect().size.height;
    if (used >= view) return;
    engine::Node* rest = engine::Node::create();
    if (!rest) return;
    // The extra 0.01 makes the content slightly taller than the view: rows of 120 in a view of 300
    // get a filler of 180.01, together 300.01.
    rest->setContentSize(engine::Size(list->getClippingRect().size.width, view - used + 0.01f));
    list->addItem(rest);
}

// Shared end of the panels' node() methods. It is a template because build() is not virtual and
// has to be called on the concrete class. A panel whose build() fails is deleted here, before it
// reaches the autorelease pool, and the caller gets null.
template <class T>
T* make(T* panel) {
    if (!panel->build()) {
        delete panel;
        return nullptr;
    }
    panel->autorelease();
    return panel;
}

}  // namespace

namespace bookmarks {

// Replaces the contents of the vector, so callers may reuse one. The pointers are those of the
// friend map and are not retained here, so they should be used at once and not stored.
void collect(bool mine, std::vector<cFriendInfo*>* out) {
    if (!out) return;
    out->clear();
    std::vector<cFriendInfo*> groups[3];
    for (const auto& entry : *cSNSManager::getInstance()->getFriendMap()) {
        cFriendInfo* f = entry.second;
        if (!f || !f->checkBookFriendInfo()) continue;
        const int kind = f->peekBookMarkInfo().friendType;
        // The index 4 - kind puts kind 4 in group 0, kind 3 in group 1 and kind 2 in group 2,
        // which is the order they are appended in below. For the other direction group 0 alone is
        // filled.
        if (mine && kind >= 2 && kind <= 4) groups[4 - kind].push_back(f);
        else if (!mine && kind == 1) groups[0].push_back(f);
    }
    for (auto& group : groups) {
        // Earliest registration first within a group; the stable sort keeps the map's order for
        // equal dates.
        std::stable_sort(group.begin(), group.end(), [](cFriendInfo* a, cFriendInfo* b) {
            return a->peekBookMarkInfo().regDate < b->peekBookMarkInfo().regDate;
        });
        out->insert(out->end(), group.begin(), group.end());
    }
}

// Kind 2 is left out, although collect(true) returns it: own bookmarks of kinds 4, 3, 2 and 2 give
// 2 here and 4 entries there.
int limitedCount() {
    int n = 0;
    for (const auto& entry : *cSNSManager::getInstance()->getFriendMap()) {
        cFriendInfo* f = entry.second;
        if (!f || !f->checkBookFriendInfo()) continue;
        const int kind = f->peekBookMarkInfo().friendType;
        if (kind == 4 || kind == 3) ++n;
    }
    return n;
}

}  // namespace bookmarks

bool CFriendManagerUI::load(const char* scene) {
    if (!init() || !initWithMultiSceneOfFile(bookmarks::kFile, scene)) return false;
    // The size can be taken only after the scene is loaded, because it comes from the layout's own
    // rectangle.
    setContentSize(getUIRect().size);
    return true;
}

// ---- WhatsApp ----

CFriendManagerInviteWhatsappUI* CFriendManagerInviteWhatsappUI::node() { return make(new CFriendManagerInviteWhatsappUI()); }

bool CFriendManagerInviteWhatsappUI::build() {
    if (!load("event_invite3")) return false;
    setCommandTarget(this, &CFriendManagerInviteWhatsappUI::OnCommand);
    return true;
}

void CFriendManagerInviteWhatsappUI::OnCommand(engine::Node*, void* data) {
    const char* name = static_cast<const char*>(data);
    if (!name) return;
    cSoundManager::sharedClass()->PlaySE(kButtonSound, false);
    if (std::strcmp(name, "<btn>WHATSAPPlogin") == 0) cUtil::SendWhatsAppMessage(text("v61_gs6011").c_str());
}

// ---- messenger invite ----

CFriendManagerInviteFriendUI* CFriendManagerInviteFriendUI::node() { return make(new CFriendManagerInviteFriendUI()); }

bool CFriendManagerInviteFriendUI::build() {
    if (!load("event_invite")) return false;
    setCommandTarget(this, &CFriendManagerInviteFriendUI::OnCommand);
    if (cSNSManager::getInstance()->getIsFacebookConnected()) {
        show(this, "<btn>WENDlogin", false);
        setLabel(this, "<text>WENDlogin", text("tr1005"));
        show(this, "<btn>invited", true);
    } else {
        setLabel(this, "<text>WENDlogin", text("gs1041"));
        show(this, "<text>nofriend", false);
    }
    // The record is read as an int for the reward kind followed directly by a 64-bit amount. The
    // amount is copied bytewise because it starts one int in, where a 64-bit value need not be
    // aligned.
    if (const int* reward = gDataFileMan ? gDataFileMan->GetSNSInviteReward() : nullptr) {
        int64_t amount = 0;
        std::memcpy(&amount, reward + 1, sizeof amount);
        setLabel(this, "<text>gold_1", cUtil::NumToMoney(amount, 0, "_").str());
        // Kinds other than 4, 5 and 2 have no title scene and leave the sprite as the layout
        // loaded it.
        const char* title = reward[0] == 4 ? "invite_title4" : reward[0] == 5 ? "invite_title2"
                            : reward[0] == 2 ? "invite_title3" : nullptr;
        if (title)
            if (auto* content = dynamic_cast<CCZqSprite*>(getControl("<scene>content2"))) content->setSceneWithName(title, true);
    }
    return true;
}

void CFriendManagerInviteFriendUI::updateUI() {
    updateInviteCount();
    if (CCZqLayer* holder = getControlAsCCZqLayer("<layer>invitelist")) {
        // The previous list is removed first, so repeated updates leave a single list under the
        // tag that getFriendListScene searches for.
        holder->removeChildByTag(kListTag, true);
        if (cFriendListScene* list = cFriendListScene::node()) {
            CCZqScrollLayer* scroll = CCZqScrollLayer::createScrollLayer(
                0, engine::Rect(0, 0, holder->getContentSize().width, holder->getContentSize().height), nullptr, 0);
            if (scroll) {
                // As a child of the list scene, the scroll layer goes away together with it when
                // the tag is removed.
                list->addChild(scroll);
                list->InitFriendList(cFriendListScene::kKindNotPlaying, scroll);
            }
            holder->addChild(list, 1, kListTag);
        }
    }
    show(this, "<text>nofriend", false);
    setLabel(this, "<text>WENDlogin", text("gs1041"));
}

cFriendListScene* CFriendManagerInviteFriendUI::getFriendListScene() const {
    CCZqLayer* holder = getControlAsCCZqLayer("<layer>invitelist");
    // Null until updateUI has put a list into the holder.
    return holder ? dynamic_cast<cFriendListScene*>(holder->getChildByTag(kListTag)) : nullptr;
}

void CFriendManagerInviteFriendUI::updateInviteCount() {
    const cPlayer* me = cGlobal::sharedClass()->GetMyPlayerInfoInLobby();
    // A missing own record or a negative count is shown as 0.
    const int count = me ? std::max(0, static_cast<int>(me->GetUserInfo()->inviteCount)) : 0;
    // Digits: "<scene>num3" units, "<scene>num2" tens, "<scene>num1" hundreds.
    const int digits[3] = {count / 100 % 10, count / 10 % 10, count % 10};
    // Leading zeros are hidden: 57 has the digits 0, 5, 7 and length 2, so the first sprite
    // disappears and the other two show 5 and 7. A count of 0 still shows one digit. Above 999 the
    // last three digits are shown.
    const int length = count >= 100 ? 3 : count >= 10 ? 2 : 1;
    for (int i = 0; i < 3; ++i) {
        auto* sprite = dynamic_cast<CCZqSprite*>(getControl(("<scene>num" + std::to_string(i + 1)).c_str()));
        if (!sprite) continue;
        const bool shown = 3 - i <= length;
        sprite->setVisible(shown);
        if (!shown) continue;
        // Each digit sprite has one layer per figure 0 to 9; the override shows the layer of the
        // wanted figure and hides the other nine. All ten are written each time, so the figure of
        // an earlier count does not stay on.
        for (int d = 0; d < 10; ++d)
            if (XOVERRIDELAYERINFO* info = sprite->aniGetOverrideLayerInfo(d)) {
                info->byFlags |= kOverrideVisible;
                info->bHidden = d == digits[i] ? 0 : 1;
            }
    }
    // These defaults hold when the table cannot be used.
    int steps[3] = {10, 20, 30};
    if (gDataFileMan) {
        const std::map<int, stInviteFriendCount> table = gDataFileMan->getInviteFriendCount();
        // There are three steps to fill, so a table of another size is ignored. The map yields its
        // rows by ascending key, and the first four bytes of each row are the step.
        if (table.size() == 3) {
            int i = 0;
            for (const auto& row : table) std::memcpy(&steps[i++], row.second.raw, sizeof(int32_t));
        }
    }
    show(this, "<scene>check1", count >= steps[0]);
    show(this, "<scene>check2", count >= steps[1]);
    // The third step's mark is called "<scene>check4" in the layout.
    show(this, "<scene>check4", count >= steps[2]);
    show(this, "<scene>content", count >= kCompletedInvites);
}

void CFriendManagerInviteFriendUI::showTooltip(int index) {
    // At most one tooltip is open; pressing another item replaces it.
    removeChildByTag(kTooltipTag, true);
    CCZqResizablePopupEx* tip = CCZqResizablePopupEx::simplePopup("spr/lobby_main.zqspr", "item_info", false);
    if (!tip) return;
    char key[16];
    // The index runs from 0 to 3 and selects the texts s1970 to s1973. "<btn>item2" gives index 1,
    // so text s1971 and arrow 1; index 0 matches none of the arrows 1 to 3 and shows none.
    std::snprintf(key, sizeof key, "s%d", 1970 + index);
    if (CCZqFont* info = tip->getControlAsCCZqFont("<text>info")) info->setText(text(key).c_str());
    for (int i = 1; i <= 3; ++i)
        if (engine::Node* arrow = tip->getControl(("<scene>iteminfo_arrow" + std::to_string(i)).c_str()))
            arrow->setVisible(i == index);
    addChild(tip, 1, kTooltipTag);
}

void CFriendManagerInviteFriendUI::OnCommand(engine::Node*, void* data) {
    const char* name = static_cast<const char*>(data);
    if (!name) return;
    cSoundManager::sharedClass()->PlaySE(kButtonSound, false);
    const bool connected = cSNSManager::getInstance()->getIsFacebookConnected();
    for (int i = 1; i <= 4; ++i)
        if (std::strcmp(name, ("<btn>item" + std::to_string(i)).c_str()) == 0) {
            showTooltip(i - 1);
            return;
        }
    if (std::strcmp(name, "<btn>WENDlogin") == 0) {
        // This removes the popup that contains this panel, so the panel may be gone afterwards.
        // The rest of the branch uses the local flag read above and shared objects; it must not
        // touch members.
        cPopUpManager::sharedClass()->removeInstantPopupByTag(kManagerTag);
        if (!connected) {
            cSceneManager::sharedClass()->BuildIndicator(true, 1002);
            KaroQuillstarSManager::sharedClass()->connectToChannel(1);
        }
    } else if (std::strcmp(name, "<btn>invited") == 0 && connected) {
        KaroQuillstarSManager::sharedClass()->getFacebookInviteFriends("tr1007", "tr1006");
    }
}

// ---- own bookmarks ----

CFriendManagerIReggisterUI* CFriendManagerIReggisterUI::node() { return make(new CFriendManagerIReggisterUI()); }

bool CFriendManagerIReggisterUI::build() { return load("Flist_pop"); }

void CFriendManagerIReggisterUI::updateUI() {
    std::vector<cFriendInfo*> mine;
    bookmarks::collect(true, &mine);
    // Set before the scroll layer is looked up, so the count appears even in a layout without a
    // list.
    setLabel(this, "<text>page", pageText(static_cast<int>(mine.size()), LIMIT_MY_REGISTERED_COUNT));
    CCZqScrollLayer* list = getControlAsCCZqScrollLayer("<scroll>list");
    if (!list) return;
    list->removeAllItems();
    {
        // The lock lives to the end of this block and so spans all changes to the rows, including
        // the filler.
        CCZqScrollLock lock(list);
        for (cFriendInfo* f : mine) {
            cMyBookMarkFriend* row = cMyBookMarkFriend::node();
            // A row that cannot be created ends the loop, whereas one whose Init fails is merely
            // left out.
            if (!row) break;
            if (row->Init(this, f->getUserUID())) list->addItem(row);
        }
        // Up to four bookmarks, none included, are followed by the empty row; from five on it is
        // dropped.
        if (static_cast<int>(mine.size()) <= kFewBookmarks)
            if (cEmptyBookMarkFriend* empty = cEmptyBookMarkFriend::node()) list->addItem(empty);
        // Has to come last, because it measures all rows added before it.
        fillView(list);
    }
}

void CFriendManagerIReggisterUI::setScrollTop(engine::Node* row) {
    // A null row or a missing list leaves the scroll position alone.
    if (CCZqScrollLayer* list = getControlAsCCZqScrollLayer("<scroll>list"))
        if (row) list->scrollToItem(row, 0.0f, kScrollTopSeconds);
}

// ---- those who bookmarked the player ----

CFriendManagerRegistrationMeUI* CFriendManagerRegistrationMeUI::node() { return make(new CFriendManagerRegistrationMeUI()); }

bool CFriendManagerRegistrationMeUI::build() { return load("Flist_pop"); }

void CFriendManagerRegistrationMeUI::updateUI() {
    std::vector<cFriendInfo*> them;
    bookmarks::collect(false, &them);
    setLabel(this, "<text>page", pageText(static_cast<int>(them.size()), kBookmarkedMeLimit));
    CCZqScrollLayer* list = getControlAsCCZqScrollLayer("<scroll>list");
    if (!list) return;
    list->removeAllItems();
    // The lock is held until the method returns. Unlike the list of own bookmarks, this one gets
    // neither an empty row nor a filler.
    CCZqScrollLock lock(list);
    for (cFriendInfo* f : them)
        if (cAddMeBookMarkFriend* row = cAddMeBookMarkFriend::node())
            if (row->updateInfo(f->getUserUID())) list->addItem(row);
}

// ---- the popup ----

CFriendManagerPopup* CFriendManagerPopup::node() {
    auto* popup = new CFriendManagerPopup();
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

bool CFriendManagerPopup::init() {
    // If loading the layout enters init() again, the flag sends that call straight to the base
    // class, so the load cannot start itself a second time.
    if (m_building) return CCZqPopupEx::init();
    if (!CCZqPopupEx::init()) return false;
    m_building = true;
    const bool loaded = initWithMultiSceneOfFile(bookmarks::kFile, "Flist", true, kPopupOpenActionType_Default);
    m_building = false;
    if (!loaded) return false;
    adjustUINodeToPivot(true);
    setCommandTarget(this, &CFriendManagerPopup::OnCommand);
    m_helpPages = 0;
    ZqSprite* sprite = ZqSprite::Sprite(bookmarks::kFile);
    // Help pages are numbered scenes counted up to the first gap: with pop_info1, pop_info2 and
    // pop_info4 there are 2 pages. Without the sprite the count stays 0 and updateTooltip shows no
    // help.
    for (int i = 1; sprite && i <= kMaxHelpPages; ++i) {
        char scene[24];
        std::snprintf(scene, sizeof scene, "pop_info%d", i);
        if (sprite->GetXSprAni()->GetMScene(scene) < 0) break;
        m_helpPages = i;
    }
    show(this, "<_scene>tab4", CNewSignManager::sharedClass()->isNewSign(kNewSignGroup));
    return true;
}

void CFriendManagerPopup::updateType(int type) {
    // A type outside 0 to 3 keeps the current tab but still rebuilds it. This check also keeps
    // m_type valid as an index in updateTabButton.
    if (type >= 0 && type < 4) m_type = type;
    // Must run before the other two, because it may change m_type when the invite panel cannot be
    // built.
    updateMainUI();
    updateTabButton();
    updateTooltip(m_helpPage);
}

CFriendManagerUI* CFriendManagerPopup::getPanel() const { return dynamic_cast<CFriendManagerUI*>(getChildByTag(kPanelTag)); }

void CFriendManagerPopup::updateMainUI() {
    // A confirmation opened from the old panel is closed before that panel goes.
    cPopUpManager::sharedClass()->removeInstantPopupByTag(kConfirmTag);
    removeChildByTag(kPanelTag, true);
    CFriendManagerUI* panel = nullptr;
    switch (m_type) {
        case FRIEND_MANAGER_UI_WHATSAPP: panel = CFriendManagerInviteWhatsappUI::node(); break;
        case FRIEND_MANAGER_UI_INVITE:
            panel = CFriendManagerInviteFriendUI::node();
            if (!panel) {
                // Falling back also changes the type, so that tab buttons and help match the panel
                // really shown.
                m_type = FRIEND_MANAGER_UI_MY_BOOKMARK;
                panel = CFriendManagerIReggisterUI::node();
            }
            break;
        case FRIEND_MANAGER_UI_MY_BOOKMARK: panel = CFriendManagerIReggisterUI::node(); break;
        default: panel = CFriendManagerRegistrationMeUI::node(); break;
    }
    if (!panel) return;
    // The panel is filled before it is attached. If none could be created the method has already
    // returned, and the popup stays without a panel.
    panel->updateUI();
    addChild(panel, kPanelZ, kPanelTag);
}

void CFriendManagerPopup::updateTabButton() {
    // Row is the active type, column the tab, value the drawing order. The active tab gets 4 and
    // lies on top: type 2 gives 3, 2, 4, 1, which raises the third tab.
    static const int z[4][4] = {{4, 3, 2, 1}, {3, 4, 2, 1}, {3, 2, 4, 1}, {3, 2, 1, 4}};
    for (int i = 0; i < 4; ++i) {
        auto* tab = getControlAsCCZqMenuItemSprite(("<btn>tab" + std::to_string(i + 1)).c_str());
        if (!tab) continue;
        if (tab->getParent()) tab->getParent()->reorderChild(tab, z[m_type][i]);
        // The active tab is disabled, so it cannot be pressed to rebuild its own panel.
        tab->setEnabled(i != m_type);
    }
}

void CFriendManagerPopup::updateTooltip(int page) {
    // Removed before the checks, so switching to an invite tab clears the help left by a bookmark
    // tab.
    removeChildByTag(kHelpTag, true);
    if ((m_type != FRIEND_MANAGER_UI_MY_BOOKMARK && m_type != FRIEND_MANAGER_UI_BOOKMARKED_ME) || m_helpPages < 1) return;
    // Paging wraps at both ends: with 3 pages, -1 becomes 2 and 3 becomes 0. The check for at
    // least one page above also keeps the remainder from dividing by zero.
    if (page < 0) page = m_helpPages - 1;
    m_helpPage = page % m_helpPages;
    char scene[24];
    std::snprintf(scene, sizeof scene, "pop_info%d", m_helpPage + 1);
    CCZqUILayer* help = CCZqUILayer::simpleUI(bookmarks::kFile, scene);
    if (!help) return;
    help->setCommandTarget(this, &CFriendManagerPopup::OnCommand);
    // Order 0 puts the help below the panel, which is added at kPanelZ.
    addChild(help, 0, kHelpTag);
}

void CFriendManagerPopup::refreshBookmarkUI() {
    // Goes through updateType and therefore creates a new panel with new rows; pointers to the old
    // rows must not be used afterwards.
    if (m_type == FRIEND_MANAGER_UI_MY_BOOKMARK || m_type == FRIEND_MANAGER_UI_BOOKMARKED_ME) updateType(m_type);
}

void CFriendManagerPopup::refreshInviteFriendCount() {
    if (m_type != FRIEND_MANAGER_UI_INVITE) return;
    // Updates digits and step marks in place, so the invite list and its position are kept.
    if (auto* invite = dynamic_cast<CFriendManagerInviteFriendUI*>(getPanel())) invite->updateInviteCount();
}

cFriendListScene* CFriendManagerPopup::getInviteFriendList() const {
    if (m_type != FRIEND_MANAGER_UI_INVITE) return nullptr;
    auto* invite = dynamic_cast<CFriendManagerInviteFriendUI*>(getPanel());
    return invite ? invite->getFriendListScene() : nullptr;
}

void CFriendManagerPopup::OnCommand(engine::Node*, void* data) {
    const char* name = static_cast<const char*>(data);
    if (!name) return;
    cSoundManager::sharedClass()->PlaySE(kButtonSound, false);
    for (int i = 0; i < 4; ++i)
        if (std::strcmp(name, ("<btn>tab" + std::to_string(i + 1)).c_str()) == 0) {
            updateType(i);
            return;
        }
    // The page passed on may be one too low or too high; updateTooltip wraps it.
    if (std::strcmp(name, "<btn>prev") == 0) updateTooltip(m_helpPage - 1);
    else if (std::strcmp(name, "<btn>next") == 0) updateTooltip(m_helpPage + 1);
    else if (std::strcmp(name, "<btn>close") == 0) closePopup(nullptr);
}
