// The chat window's log: rows built from the stores, lines appended as they arrive, older lines
// paged in at the top and the new-line marks of the tabs.
#include <algorithm>
#include <cstring>
#include <string>

#include "client/cNet.h"
#include "ui/CCZqScrollLayer.h"
#include "ui/CCZqScrollLock.h"
#include "ui/CCZqUILayer.h"
#include "cChatField.h"
#include "cChatUiPopup.h"
#include "screens/Family/cFamilyManager.h"
#include "model/Account/SocialRecords.h"
#include "model/Account/cGlobal.h"

namespace {

constexpr float kScrollSeconds = 0.075f;

// Maps a tab to its store of lines. Null is also the sign for the family tab, whose lines live in
// cFamilyManager; makeChatLog and updateNew branch on it.
std::vector<_ChatInfo>* logOf(int tab) {
    cGlobal* g = cGlobal::sharedClass();
    if (tab == cChatUiPopup::E_CHAT_TAB_ROOM) return g->getChatList(eCHAT_MSG_TYPE_FIRST);
    if (tab == cChatUiPopup::E_CHAT_TAB_WATCH) return g->getChatList(eCHAT_MSG_TYPE_SECOND);
    return nullptr;
}

void scrollToLast(CCZqScrollLayer* scroll, float seconds) {
    const int count = scroll->getItemCount();
    if (count > 0) scroll->ensureVisibleItemByIndex(count - 1, seconds);
}

std::string nameOf(const stFAMILY_CHAT_LIST_DATA& line) {
    // strnlen stops at the field's width, so a name that fills the whole array without a
    // terminator is still read within bounds.
    return std::string(line.szSenderName, strnlen(line.szSenderName, sizeof line.szSenderName));
}

}  // namespace

// A room or watch line's row; the room and watch logs keep their newest line first.
cChatField* cChatUiPopup::makeRoomRow(const _ChatInfo& line, int tab) const {
    cChatField* row = cChatField::node();
    if (!row) return nullptr;
    // The last argument is -1 here, where makeFamilyRow passes the line's iValue. A row that fails
    // to initialise comes back as null, and the callers leave that line out.
    if (!row->InitChatField(line.eChatUiType, line.isMyChat, line.name, line.chat, line.nChatTime, line.nCardInfoUID,
                            tab, -1))
        return nullptr;
    return row;
}

cChatField* cChatUiPopup::makeFamilyRow(const stFAMILY_CHAT_LIST_DATA& line) const {
    cChatField* row = cChatField::node();
    if (!row) return nullptr;
    if (!row->InitChatField(line.eUiType, line.bMine != 0, nameOf(line), line.strText, line.chatTimeMs,
                            line.iSenderItemUID, E_CHAT_TAB_FAMILY, line.iValue))
        return nullptr;
    // Membership is looked up when the row is built, so the row shows the state of the member list
    // at that moment until the log is rebuilt.
    row->setSenderIsMember(cFamilyManager::sharedClass()->getMember(line.senderUID) != nullptr);
    row->setData(reinterpret_cast<const char*>(line.LinkData));
    return row;
}

void cChatUiPopup::makeChatLog() {
    CCZqScrollLayer* scroll = GetChatList();
    if (!scroll) return;
    {
        // The inner braces end the lock before scrollToLast runs, so the scroll happens after all
        // rows are in.
        CCZqScrollLock lock(scroll);
        scroll->removeAllItems();
        if (std::vector<_ChatInfo>* lines = logOf(m_currentTab)) {
            // Only the newest kLogPage lines become rows at first; scrollLayerScrolling adds older
            // ones when the reader reaches the top.
            const size_t shown = std::min<size_t>(lines->size(), kLogPage);
            for (size_t i = 0; i < shown; ++i) {
                _ChatInfo& line = (*lines)[i];
                // Walking from the newest line and inserting at 0 turns the order round: stored c,
                // b, a becomes a, b, c from top to bottom.
                if (cChatField* row = makeRoomRow(line, m_currentTab)) scroll->insertItem(0, row);
                line.isShow = true;
            }
        } else if (m_currentTab == E_CHAT_TAB_FAMILY) {
            cFamilyManager* family = cFamilyManager::sharedClass();
            family->sortChatList();
            const std::vector<stFAMILY_CHAT_LIST_DATA>& lines = family->getFamilyChatList();
            // The sorted list is walked from its end with inserts at 0, so the rows end up in the
            // list's own order. Lines without a positive time, or switched off in the settings,
            // get no row.
            for (auto it = lines.rbegin(); it != lines.rend(); ++it) {
                if (it->chatTimeMs <= 0 || !family->checkFamilyChatShowSetting(*it)) continue;
                if (cChatField* row = makeFamilyRow(*it)) scroll->insertItem(0, row);
            }
        }
    }
    scrollToLast(scroll, kScrollSeconds);
}

void cChatUiPopup::AddChat(int kind) {
    // The row must come first: addChatLog sets isShow on a line it displays, and updateNew reads
    // that flag. Reversed, a line just shown would still light its tab's mark.
    addChatLog(kind);
    updateNew();
}

bool cChatUiPopup::getIsScrollBottom() const {
    CCZqScrollLayer* scroll = GetChatList();
    if (!scroll) return false;
    engine::Node* content = scroll->getContainer();
    const float height = content ? content->getContentSize().height : 0;
    // Content no taller than the window counts as being at the bottom whatever the scroll
    // position: 300 high in a 400 window is true, while 900 needs a position of 1.0 or more.
    return height <= scroll->getClippingRect().size.height || scroll->getScrollPos() >= 1.0f;
}

// Finds the first row with a strictly later time, or -1 for "append". With rows at 100, 200 and
// 300, a line at 200 gets index 2, after its equal, and a line at 400 gets -1.
int cChatUiPopup::checkFamilyChatInsertIndex(const stFAMILY_CHAT_LIST_DATA& line) const {
    CCZqScrollLayer* scroll = GetChatList();
    if (!scroll || m_currentTab != E_CHAT_TAB_FAMILY) return -1;
    for (int i = 0; i < scroll->getItemCount(); ++i) {
        auto* row = dynamic_cast<cChatField*>(scroll->getItemByIndex(i));
        if (row && row->getTime() > line.chatTimeMs) return i;
    }
    return -1;
}

void cChatUiPopup::addChatLog(int kind) {
    CCZqScrollLayer* scroll = GetChatList();
    if (!scroll || !scroll->getContainer()) return;
    // This must be read before the row is added, because the new row makes the content taller and
    // a reader at the end would no longer seem to be there.
    bool atBottom = getIsScrollBottom();
    const bool roomLine = (m_currentTab == E_CHAT_TAB_ROOM && kind == CHATMSG_ALL) ||
                          (m_currentTab == E_CHAT_TAB_WATCH && kind == CHATMSG_OBSERVE);
    if (roomLine) {
        std::vector<_ChatInfo>* lines = logOf(m_currentTab);
        if (lines && !lines->empty()) {
            _ChatInfo& newest = lines->front();
            if (cChatField* row = makeRoomRow(newest, m_currentTab)) scroll->addItem(row);
            newest.isShow = true;
            // The player's own line scrolls to the end even if the reader had moved up; other
            // people's lines do so only when the view was already at the bottom.
            if (newest.isMyChat) {
                scrollToLast(scroll, kScrollSeconds);
                return;
            }
        }
    } else if (m_currentTab == E_CHAT_TAB_FAMILY && kind == CHATMSG_FAMILY) {
        cFamilyManager* family = cFamilyManager::sharedClass();
        const std::vector<stFAMILY_CHAT_LIST_DATA>& lines = family->getFamilyChatList();
        if (lines.empty()) return;
        // The store's last element is the line to add, but its place among the rows comes from its
        // time, so an older line goes in above the later rows.
        const stFAMILY_CHAT_LIST_DATA line = lines.back();
        if (!family->checkFamilyChatShowSetting(line)) return;
        const int at = checkFamilyChatInsertIndex(line);
        if (cChatField* row = makeFamilyRow(line)) {
            if (at < 0) {
                scroll->addItem(row);
                if (line.bMine != 0) atBottom = true;
            } else {
                scroll->insertItem(at, row);
                // Keeps the view at the join between older lines and the rows that were there
                // before the request. With 20 rows before and 5 inserted, 25 - 1 - 20 gives 4, the
                // row just above the former first one. A negative result means no jump, and
                // atBottom is cleared so the final scroll cannot undo it.
                const int jump = scroll->getItemCount() - 1 - m_familyRowsBeforeHistory;
                if (jump >= 0) scroll->ensureVisibleItemByIndex(jump, 0);
                atBottom = false;
            }
        }
        family->updateFamilyChatViewTime();
    } else {
        // A line for another tab adds no row and keeps isShow false, which is how updateNew comes
        // to mark that tab.
        return;
    }
    if (atBottom) scrollToLast(scroll, kScrollSeconds);
}

// Loads more lines at the edges of the log. Room and watch page older lines from the local store
// at the top; the family tab asks the server at either edge, and top wins if both flags are set.
void cChatUiPopup::scrollLayerScrolling(bool top, bool bottom) {
    CCZqScrollLayer* scroll = GetChatList();
    if (!scroll) return;
    if (top && (m_currentTab == E_CHAT_TAB_ROOM || m_currentTab == E_CHAT_TAB_WATCH)) {
        std::vector<_ChatInfo>* lines = logOf(m_currentTab);
        const int rows = scroll->getItemCount();
        // The row count doubles as the index of the next older line, since the newest line has
        // index 0: with 40 rows out of 100 lines, paging resumes at index 40. This relies on one
        // row per line.
        if (!lines || rows >= static_cast<int>(lines->size())) return;
        scroll->stopAllActions();
        // The first row is remembered before the inserts push it down, so the scroll can return to
        // it and the reader keeps their place.
        engine::Node* anchor = scroll->getItemByIndex(0);
        scroll->setIsScrollLock(true);
        {
            CCZqScrollLock lock(scroll);
            const size_t end = std::min(lines->size(), static_cast<size_t>(rows) + kLogPage);
            for (size_t i = static_cast<size_t>(rows); i < end; ++i) {
                _ChatInfo& line = (*lines)[i];
                if (cChatField* row = makeRoomRow(line, m_currentTab)) scroll->insertItem(0, row);
                line.isShow = true;
            }
        }
        if (anchor) scroll->scrollToItem(anchor, 0, kScrollSeconds);
        scroll->setIsScrollLock(false);
        return;
    }
    if (m_currentTab != E_CHAT_TAB_FAMILY || (!top && !bottom)) return;
    if (!cGlobal::sharedClass()->GetMyPlayerInfoInLobby()) return;
    cFamilyManager* family = cFamilyManager::sharedClass();
    cNet* net = cNet::sharedClass();
    if (family->getFamilyChatList().empty()) {
        net->SendCS_FAM_CHAT_LASTTIME(0, 0);
        return;
    }
    const int rows = scroll->getItemCount();
    if (top) {
        // addChatLog uses this count to work out its jump when the older lines arrive, so it has
        // to be stored before the request goes out.
        m_familyRowsBeforeHistory = rows;
        if (auto* first = dynamic_cast<cChatField*>(scroll->getItemByIndex(0)))
            net->SendCS_FAM_CHAT_LASTTIME(1, first->getTime());
        return;
    }
    // An empty scroll layer gives a null row here, so no request is sent without a time to start
    // from.
    if (auto* last = rows > 0 ? dynamic_cast<cChatField*>(scroll->getItemByIndex(rows - 1)) : nullptr)
        net->SendCS_FAM_CHAT_LASTTIME(2, last->getTime());
}

void cChatUiPopup::updateNew() {
    for (int tab = 0; tab < 3; ++tab) {
        CCZqUILayer* layer = GetTabLayer(tab);
        engine::Node* mark = layer ? layer->getControl("<_scene>new") : nullptr;
        if (!mark) continue;
        bool unseen = false;
        // For room and watch, the front line is the newest and its isShow flag decides the mark;
        // an empty log shows none. The family tab goes by the manager's count instead.
        if (std::vector<_ChatInfo>* lines = logOf(tab))
            unseen = !lines->empty() && !lines->front().isShow;
        else
            unseen = cFamilyManager::sharedClass()->getNewFamilyChatCount() > 0;
        mark->setVisible(unseen);
    }
}
