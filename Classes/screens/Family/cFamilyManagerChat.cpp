// The family chat lines: from the server's records to lines by kind, duplicates, order and
// limits, the show switches, the unread count and the sending limits.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "wire/NetText.h"
#include "ui/CCZqResizablePopup.h"
#include "ui/CCZqUILayer.h"
#include "ui/CTextField.h"
#include "screens/Chat/cChatUiPopup.h"
#include "cFamilyManager.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cPlayer.h"
#include "model/Data/RondelItemManager.h"
#include "model/Data/cDataFileManager.h"
#include "ui/Text/StringUtil.h"
#include "model/cPopUpManager.h"
#include "ui/Text/cStringTable.h"
#include "model/cUtil.h"
#include "engine/UserDefault.h"
#include "ui/Text/UiText.h"

namespace {
constexpr size_t kChatDataBytes = sizeof(stSC_FAM_CHAT_LIST::ChatData);  // 251, read with its bound
constexpr size_t kLinkBytes = 40;
constexpr int kGuideNoticeTag = 277;
constexpr size_t kGameLinkBytes = 36;
// One byte less than the field, so the byte after a found tab is still inside the record: a tab at
// index 249 leaves index 250. The grade search below keeps the same margin.
constexpr size_t kLinkSearchBytes = MAX_FAMILY_CHAT;  // 250
constexpr size_t kGradeSearchBytes = 249;

using uitext::text;
int64_t serverNow() { return cGlobal::sharedClass()->getServerTime(); }
int64_t clientOption(int n) { return cDataFileManager::sharedClass()->getClientOption(n); }

// The last tab among the first n bytes of a record's data (binary payloads may hold NUL
// bytes before it), or -1.
int lastTab(const char* raw, size_t n) {
    // i stays one above the index, so the unsigned count can stop at 0 without wrapping. The
    // search runs from the end because earlier payload bytes may happen to equal a tab.
    for (size_t i = n; i > 0; --i)
        if (raw[i - 1] == '\t') return static_cast<int>(i - 1);
    return -1;
}

bool isMemberKind(int kind) { return kind >= 0 && kind <= 9; }
bool isLoginNotice(int kind) { return kind == FAM_CHAT_NOTICE_LOGIN0 || kind == FAM_CHAT_NOTICE_LOGIN1; }

// Returns at least one field: empty data gives one empty field, and a tab at the end gives an
// empty last field. systemText() relies on that when it counts the fields of a grade line.
std::vector<std::string> splitTabs(const std::string& data) {
    std::vector<std::string> fields;
    size_t start = 0;
    for (;;) {
        const size_t tab = data.find('\t', start);
        fields.push_back(data.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
        if (tab == std::string::npos) break;
        start = tab + 1;
    }
    return fields;
}

// The furniture id arrives as text. With no item manager or no row for the id, the number itself
// is shown.
std::string furnitureName(const std::string& idText) {
    const int id = std::atoi(idText.c_str());
    const RondelItemManager* items = cGlobal::sharedClass()->getRondelItemManager();
    const FAMILY_FURNITURE_INFO* row = items ? items->GetFamilyFurnitureInfo(id) : nullptr;
    if (!row) return std::to_string(id);
    // The name field is read within its size, since a full field may have no closing NUL, and the
    // result then goes through the text lookup.
    return text(std::string(row->cFurnitureName, strnlen(row->cFurnitureName, sizeof row->cFurnitureName)).c_str());
}

// The text of a system line; the raw data when too few tab fields arrive.
std::string systemText(cFamilyManager& family, int kind, const std::string& data, const char* raw) {
    const std::vector<std::string> f = splitTabs(data);
    auto need = [&](size_t n) { return f.size() >= n; };
    std::string text;
    switch (kind) {
        case FAM_CHAT_NOTICE_LOGIN0:
            if (!need(2)) return data;
            text = uitext::text("v64_1062");
            STRINGUTIL::replace(text, "##FamilyMemberName##", f[0].c_str());
            STRINGUTIL::replace(text, "##FamilyMemberLoginPoint##", f[1].c_str());
            return text;
        case FAM_CHAT_NOTICE_LOGIN1:
        case FAM_CHAT_NOTICE_JOIN:
        case FAM_CHAT_NOTICE_LEAVE:
        case FAM_CHAT_NOTICE_MEMBER_LEAVE:
        case FAM_CHAT_NOTICE_MASTER_CHANGE: {
            // Both leave kinds end at the last key. The data of these notices is a single name, so
            // it goes in whole and not by fields.
            const char* key = kind == FAM_CHAT_NOTICE_LOGIN1   ? "v64_1063"
                              : kind == FAM_CHAT_NOTICE_JOIN   ? "v64_1064"
                              : kind == FAM_CHAT_NOTICE_MASTER_CHANGE ? "v64_1198"
                                                               : "v64_1104";
            text = uitext::text(key);
            STRINGUTIL::replace(text, "##FamilyMemberName##", data.c_str());
            return text;
        }
        case FAM_CHAT_NOTICE_KICK:
            if (!need(2)) return data;
            text = uitext::text("v64_1065");
            STRINGUTIL::replace(text, "##FamilyMemberName##", f[0].c_str());
            STRINGUTIL::replace(text, "##FamilyManagerName##", f[1].c_str());
            return text;
        case FAM_CHAT_NOICE_GRADE: {
            // For the master's grade 0 the text ends right after the second tab, so the split
            // still gives three fields, the last one empty, and this test passes.
            if (!need(3)) return data;
            // The grade is the raw byte after the last tab of the first 249 bytes: the master's
            // grade 0 is a NUL byte, so the record's bytes are searched, not the text.
            int grade = FM_GRADE_MAX;
            const int tab = lastTab(raw, kGradeSearchBytes);
            // Read as unsigned, since plain char may be signed: byte 255 becomes 255, not -1.
            if (tab >= 0) grade = static_cast<uint8_t>(raw[tab + 1]);
            text = uitext::text("v64_1066");
            STRINGUTIL::replace(text, "##FamilyMemberName##", f[0].c_str());
            STRINGUTIL::replace(text, "##FamilyManagerName##", f[1].c_str());
            STRINGUTIL::replace(text, "##FamilyMemberGrade##", uitext::text(cFamilyManager::getStringMemberGrade(grade)).c_str());
            return text;
        }
        case FAM_CHAT_NOITICE_INSTALL_FURNITURE:
        case FAM_CHAT_NOTICE_BUY_FURNITURE:
            if (!need(2)) return data;
            text = uitext::text(kind == FAM_CHAT_NOTICE_BUY_FURNITURE ? "v64_1069" : "v64_1193");
            STRINGUTIL::replace(text, "##FamilyMemberName##", f[0].c_str());
            STRINGUTIL::replace(text, "##FamilyFurnitureName##", furnitureName(f[1]).c_str());
            return text;
        case FAM_CHAT_NOTICE_FURNITURE_PASSIVE:
        case FAM_CHAT_NOTICE_FURNITURE_ACTIVE: {
            if (!need(3)) return data;
            text = uitext::text(kind == FAM_CHAT_NOTICE_FURNITURE_PASSIVE ? "v64_1067" : "v64_1194");
            STRINGUTIL::replace(text, "##FamilyMemberName##", f[0].c_str());
            STRINGUTIL::replace(text, "##FamilyFurnitureName##", furnitureName(f[1]).c_str());
            const int id = std::atoi(f[1].c_str());
            const RondelItemManager* items = cGlobal::sharedClass()->getRondelItemManager();
            const bool row = items && items->GetFamilyFurnitureInfo(id);
            // With a known furniture row the manager describes the buff; otherwise the third field
            // of the record is shown. The temporary string lives until this call ends, so its
            // c_str() stays valid.
            STRINGUTIL::replace(text, "##BuffName##", row ? family.getFurnitureBuffDesc(id, false).c_str() : f[2].c_str());
            return text;
        }
        case FAM_CHAT_NOTICE_RANK_REWARD:
            return uitext::text("v64_1070");
        case FAM_CHAT_NOTICE_RING_MAXDAYILY:
            return uitext::text("v64_1082");
        case FAM_CHAT_NOTICE_RING_MAX:
            return uitext::text("v64_1083");
        case FAM_CHAT_NOTICE_ACCRUE_BUFF_REWARD_RING:
            if (!need(2)) return data;
            text = uitext::text("v66_1303");
            STRINGUTIL::replace(text, "##BuffName##", family.getBuffName(std::atoi(f[0].c_str())).c_str());
            STRINGUTIL::replace(text, "##VALUE##", f[1].c_str());
            return text;
        // A kind with no case here still gets a line, showing the data it came with.
        default:
            return data;
    }
}
}  // namespace

// With the view time at 0, lines that arrive later count as unread until the chat is viewed. The
// show switches are in UserDefault and stay.
void cFamilyManager::clearChatData() {
    m_vecChatList.clear();
    m_chatViewTime = 0;
    m_lastMsgShowTime = 0;
    m_listChatSendTime.clear();
    m_chatBlockEndTime = 0;
    m_gameInviteEnableTime = 0;
    m_gameObserveEnableTime = 0;
}

void cFamilyManager::updateFamilyChatViewTime() {
    m_chatViewTime = serverNow();
    m_lastMsgShowTime = m_chatViewTime;
}

// Login notices are tested before the system switch, because they are not member kinds and would
// otherwise fall under it. They are hidden by default, while member and other system lines are
// shown. Without a store nothing is hidden.
bool cFamilyManager::checkFamilyChatShowSetting(const stFAMILY_CHAT_LIST_DATA& line) {
    engine::UserDefault* store = engine::UserDefault::getInstance();
    if (!store) return true;
    const int kind = line.cChatKind;
    if (isMemberKind(kind)) return store->getBoolForKey("FamilyChatNormalSetting", true);
    if (isLoginNotice(kind)) return store->getBoolForKey("FamilyChatConnectSetting", false);
    return store->getBoolForKey("FamilyChatSystemSetting", true);
}

// Lines hidden by the switches do not count. The division cuts to whole seconds: with a view time
// of 1000, a line at 1000999 ms counts as read and one at 1001000 ms is new.
int cFamilyManager::getNewFamilyChatCount() const {
    int count = 0;
    for (const stFAMILY_CHAT_LIST_DATA& line : m_vecChatList)
        if (checkFamilyChatShowSetting(line) && line.chatTimeMs / 1000 > m_chatViewTime) ++count;
    return count;
}

// System kinds get a finished text and return early; member kinds get a UI type, their payload and
// then the sender's name. Name and text are fixed here, so a later change of name does not reach
// lines already made.
void cFamilyManager::makeChatData(stFAMILY_CHAT_LIST_DATA& line, const stSC_FAM_CHAT_LIST& record) {
    line.chatTimeMs = record.chatDT;
    line.senderUID = record.userUID;
    line.cChatKind = record.ChatKind;
    // Ends at the first NUL or at the field's size, so kinds with a binary payload read
    // record.ChatData itself.
    const std::string data(record.ChatData, strnlen(record.ChatData, kChatDataBytes));
    const int kind = line.cChatKind;
    if (!isMemberKind(kind)) {
        line.eUiType = E_CHAT_UI_TYPE_FAMILY_SYSTEM;
        line.strText = systemText(*this, kind, data, record.ChatData);
        return;
    }
    const int64_t sender = line.senderUID;
    line.bMine = sender == myUid() ? 1 : 0;
    switch (kind) {
        case FAM_CHAT_LINK_CHARACTERCARD:
        case FAM_CHAT_LINK_LUCKYITEM: {
            // The link payload before the tab is binary and may hold NUL bytes.
            const int tab = lastTab(record.ChatData, kLinkSearchBytes);
            if (tab < 0) {
                line.eUiType = E_CHAT_UI_TYPE_MESSAGE;
                line.strText = data;
                break;
            }
            line.eUiType = kind == FAM_CHAT_LINK_CHARACTERCARD ? E_CHAT_UI_TYPE_MESSAGE_CHARACTERCARD
                                                               : E_CHAT_UI_TYPE_MESSAGE_LUCKYITEM;
            const char* after = record.ChatData + tab + 1;
            // The rest of the field bounds the text: a tab at index 40 leaves 251 - 40 - 1 = 210
            // bytes.
            line.strText.assign(after, strnlen(after, kChatDataBytes - static_cast<size_t>(tab) - 1));
            // Copies only what stands before the tab and at most 40 bytes: a tab at index 36
            // copies 36 bytes, one at index 60 copies 40.
            std::memcpy(line.LinkData, record.ChatData, std::min(static_cast<size_t>(tab), kLinkBytes));
            break;
        }
        case FAM_CHAT_GAME_INVITE:
        case FAM_CHAT_GAME_OBSERVE:
            line.eUiType = kind == FAM_CHAT_GAME_INVITE ? E_CHAT_UI_TYPE_MESSAGE_INVITE : E_CHAT_UI_TYPE_MESSAGE_OBSERVE;
            line.strText = text(kind == FAM_CHAT_GAME_INVITE ? "v64_1094" : "v64_1095");
            std::memcpy(line.LinkData, record.ChatData, kGameLinkBytes);
            break;
        case FAM_CHAT_EMOTICON:
        case FAM_CHAT_DICE:
            line.eUiType = kind == FAM_CHAT_EMOTICON ? E_CHAT_UI_TYPE_MESSAGE_EMOTICON : E_CHAT_UI_TYPE_MESSAGE_DICE;
            // The value is one byte, read as unsigned so that 200 does not turn negative.
            line.iValue = static_cast<uint8_t>(record.ChatData[0]);
            break;
        default:
            line.eUiType = E_CHAT_UI_TYPE_MESSAGE;
            line.strText = data;
            break;
    }
    // A sender who is not in the member list gets item 0 and the text of v62_1367 as name, so the
    // member list should be loaded before lines are made.
    if (const cFamilyMemberInfo* member = getMember(sender)) {
        const stFAMILY_MEMBER_INFO& info = member->getFamilyMemberInfo();
        line.iSenderItemUID = info.iteminfoUID;
        // Cut on a character boundary: a name of the full field width loses whole characters only.
        const std::string nick(info.szNickName, strnlen(info.szNickName, sizeof info.szNickName));
        nettext::WriteFieldCut(line.szSenderName, sizeof line.szSenderName, nick.c_str());
    } else {
        line.iSenderItemUID = 0;
        const std::string unknown = text("v62_1367");
        nettext::WriteFieldCut(line.szSenderName, sizeof line.szSenderName, unknown.c_str());
    }
}

bool cFamilyManager::checkHaveSameChatData(const stFAMILY_CHAT_LIST_DATA& line) const {
    for (const stFAMILY_CHAT_LIST_DATA& known : m_vecChatList)
        if (known.chatTimeMs == line.chatTimeMs && known.senderUID == line.senderUID && known.strText == line.strText)
            return false;
    return true;
}

// Drops expired lines, sorts, then trims. The trim takes lines off the front, so it needs the
// sorted order.
void cFamilyManager::sortChatList() {
    cGlobal* g = cGlobal::sharedClass();
    // The option counts hours: 24 keeps lines up to 86400 seconds old, that age included.
    const int64_t oldest = g->getServerTime() - g->GetOptionGroupValue(1, 18) * 3600;
    m_vecChatList.erase(std::remove_if(m_vecChatList.begin(), m_vecChatList.end(),
                                       [oldest](const stFAMILY_CHAT_LIST_DATA& l) { return l.chatTimeMs / 1000 < oldest; }),
                        m_vecChatList.end());
    // A bought furniture line goes before the install and buff lines of the same time.
    auto rank = [](int kind) { return kind == FAM_CHAT_NOTICE_BUY_FURNITURE ? 0 : 1; };
    // A stable sort, so lines with the same time and rank keep their order from before.
    std::stable_sort(m_vecChatList.begin(), m_vecChatList.end(),
                     [&](const stFAMILY_CHAT_LIST_DATA& a, const stFAMILY_CHAT_LIST_DATA& b) {
                         if (a.chatTimeMs != b.chatTimeMs) return a.chatTimeMs < b.chatTimeMs;
                         return rank(a.cChatKind) < rank(b.cChatKind);
                     });
    // The newest lines stay when the list is full, so that a new line is never lost.
    const int64_t most = g->GetOptionGroupValue(1, 19);
    // With 105 lines and a limit of 100 the first 5 go. A negative limit turns the trim off.
    if (most >= 0 && static_cast<int64_t>(m_vecChatList.size()) > most)
        m_vecChatList.erase(m_vecChatList.begin(), m_vecChatList.end() - most);
}

// Tells whether sending is blocked, and shows the notice itself when it is. A running block skips
// the count below, so trying again does not extend it.
bool cFamilyManager::checkFamilyChatContinuousInput() {
    const int64_t now = serverNow();
    if (now >= m_chatBlockEndTime) {
        if (static_cast<int64_t>(m_listChatSendTime.size()) < clientOption(90)) return false;
        // The front is the oldest kept send. With a window of 10 seconds at time 1000, a front of
        // 992 starts the block and one of 985 does not. The empty test guards front() when option
        // 90 is 0.
        if (m_listChatSendTime.empty() || m_listChatSendTime.front() < now - clientOption(89)) return false;
        m_chatBlockEndTime = now + clientOption(91);
    }
    // Cut to whole minutes, with at least 1: 150 seconds show 2 and 30 seconds show 1.
    int64_t minutes = (m_chatBlockEndTime - now) / 60;
    if (minutes < 1) minutes = 1;
    std::string text = uitext::text("v64_1071");
    STRINGUTIL::replace(text, "##ChatBlockTime##", static_cast<long long>(minutes));
    cUtil::ShowGuideNotice(text.c_str(), true, true);
    // Over the open chat window the notice stands above its input line.
    auto* notice = dynamic_cast<CCZqResizablePopup*>(cPopUpManager::sharedClass()->getInstantPopupByTag(kGuideNoticeTag));
    cChatUiPopup* window = cChatUiPopup::get();
    CTextField* field = window ? window->GetTextField() : nullptr;
    CCZqUILayer* input = window ? window->GetChatInputUI() : nullptr;
    if (notice && field && input)
        notice->setPositionY(field->getKeyboardHeight() + input->getContentSize().height + notice->getContentSize().height);
    return true;
}

void cFamilyManager::addFamilyChatSendTime() {
    m_listChatSendTime.push_back(serverNow());
    // Cutting to option 90 leaves just the sends the block check looks at. The empty test ends the
    // loop if the option is negative.
    const int64_t most = clientOption(90);
    while (!m_listChatSendTime.empty() && static_cast<int64_t>(m_listChatSendTime.size()) > most)
        m_listChatSendTime.pop_front();
}

namespace {
// Shared by the invite and observe checks. On refusal it shows the remaining minutes itself, so
// the caller only has to stop.
bool coolDownPassed(int64_t enableTime) {
    const int64_t now = serverNow();
    if (now >= enableTime) return true;
    int64_t minutes = (enableTime - now) / 60;
    if (minutes < 1) minutes = 1;
    std::string text = uitext::text("v64_1098");
    STRINGUTIL::replace(text, "##InviteCoolTime##", static_cast<long long>(minutes));
    cUtil::ShowGuideNotice(text.c_str(), true, true);
    return false;
}
}  // namespace

bool cFamilyManager::checkFamilyChatGameInviteLimitTime() { return coolDownPassed(m_gameInviteEnableTime); }

// Starts the wait, which the check alone does not do, so it belongs after an invite that was let
// through.
void cFamilyManager::updateFamilyChatGameInviteLimitTime() { m_gameInviteEnableTime = serverNow() + clientOption(87); }

bool cFamilyManager::checkFamilyChatGameObserveLimitTime() { return coolDownPassed(m_gameObserveEnableTime); }

// Counts in seconds like the invite wait, but takes its length from client option 86, not 87.
void cFamilyManager::updateFamilyChatGameObserveLimitTime() { m_gameObserveEnableTime = serverNow() + clientOption(86); }
