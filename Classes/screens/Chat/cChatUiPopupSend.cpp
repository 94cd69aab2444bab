// The chat window's input: sending lines (room, watch and family), the links to cards and
// lucky items, the family game invitations and the chat report.
#include <algorithm>
#include <cstring>
#include <string>

#include "wire/CCS_CHAT_REPORT.h"
#include "client/cNet.h"
#include "model/Readers/FamilyRecords.h"
#include "wire/NetText.h"
#include "screens/Platform/CVRX.h"
#include "ui/CCZqUILayer.h"
#include "cChatReportPopup.h"
#include "cChatUiPopup.h"
#include "screens/Family/cFamilyManager.h"
#include "screens/Scene/cSceneManager.h"
#include "shell/SceneID.h"
#include "model/Account/GlobalRecords.h"
#include "model/Account/SocialRecords.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cMatchState.h"
#include "model/Account/cPlayer.h"
#include "model/Data/ClientTableRecords.h"
#include "model/Data/ItemRecords.h"
#include "model/Data/cDataFileManager.h"
#include "ui/Text/StringUtil.h"
#include "model/cBadFilter.h"
#include "screens/Common/cMessageBox.h"
#include "model/cPopUpManager.h"
#include "model/cSoundManager.h"
#include "ui/Text/cStringTable.h"
#include "model/cUtil.h"
#include "engine/Utf8Cut.h"
#include "ui/Text/UiText.h"

namespace {

constexpr const char* kLinkedChatMsg = "<style=v64_1186>##ITEM##</style>##MESSAGE##";
constexpr size_t kPlainBytes = 250;
// Smaller than the plain limit because a linked line's text starts at byte 41 of ChatData, after
// the link record and the tab: 41 + 210 makes 251 bytes in use.
constexpr size_t kLinkedBytes = 210;
constexpr size_t kLinkTabAt = 40;
constexpr int kFilterBytes = 1024;
constexpr int kReportLogLimit = 7199;
constexpr int kClickSound = 7;

int sceneId() { return static_cast<int>(cSceneManager::sharedClass()->getCurSceneID()); }
using uitext::text;

// Copies the value byte by byte, so the offset need not be aligned; the invitations store an
// int64_t at 28, which is not a multiple of 8.
template <class T>
void put(char* data, size_t at, T value) {
    std::memcpy(data + at, &value, sizeof value);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// sending

void cChatUiPopup::callbackSendChat() { sendChat(); }

std::string cChatUiPopup::checkBadFilter(const std::string& text) const {
    const cBadFilter* filter = cGlobal::sharedClass()->getBadFilter();
    if (!filter || text.empty()) return text;
    char masked[kFilterBytes] = {};
    filter->CheckBadChat(ZqString(text.c_str()), masked, kFilterBytes, "*");
    // When the filter leaves the buffer empty, the text is returned as it came in.
    return masked[0] != '\0' ? std::string(masked) : text;
}

// Takes the line out of the input, trims it and sends it by tab. While muted it returns at once,
// so the typed text stays in the field.
void cChatUiPopup::sendChat() {
    if (m_Mute) return;
    CTextField* field = GetTextField();
    if (!field) return;
    // The keyboard's send leaves the line as the chatting message; the send button takes the
    // text as typed.
    std::string text = field->getChattingMessage();
    if (text.empty() && field->getContext()) text = field->getContext();
    // Both sources are cleared before the empty test, so the input ends up blank even when there
    // is nothing to send.
    field->clearChattingMessage();
    field->setTitle("");
    if (text.empty()) return;
    // The prefix length is measured in whole UTF-8 characters, because a plain resize could cut
    // through the middle of one.
    text.resize(engine::utf8PrefixLength(text.data(), text.size(), kInputLimit, engine::Utf8Broken::endsText));
    if (m_currentTab == E_CHAT_TAB_FAMILY)
        sendFamilyLine(text);
    else
        sendRoomLine(text);
    // Resetting the type also drops the link, so it must wait until sendFamilyLine has read
    // m_inputType, m_linkName and m_linkRecord.
    setInputType(INPUT_TEXT);
}

void cChatUiPopup::sendFamilyLine(const std::string& text) {
    cFamilyManager* family = cFamilyManager::sharedClass();
    if (family->checkFamilyChatContinuousInput()) return;
    stCS_FAM_CHAT chat{};
    // The link survives only while the text still begins with the exact name put into the field.
    // With the name "Ace", "Ace hello" is sent as a link with the message " hello", but "Ac hello"
    // goes out as a normal line and the record is not used.
    const bool linked = (m_inputType == INPUT_CHARACTERCARD || m_inputType == INPUT_LUCKYITEM) && !m_linkName.empty() &&
                        text.compare(0, m_linkName.size(), m_linkName) == 0;
    if (!linked) {
        chat.ChatKind = FAM_CHAT_NORMAL;
        // Masking comes before the cut, so the limit applies to the bytes that are really sent.
        // The struct starts zeroed, so what follows the copied text stays zero.
        const std::string line = engine::utf8Cut(checkBadFilter(text), kPlainBytes);
        std::memcpy(chat.ChatData, line.data(), line.size());
    } else {
        chat.ChatKind = static_cast<uint8_t>(m_inputType);
        std::string line = kLinkedChatMsg;
        // The item name goes in before the message. The message is then never searched for
        // ##ITEM##, so a player who types that marker gets it back as plain text.
        STRINGUTIL::replace(line, "##ITEM##", m_linkName.c_str());
        // Only what follows the link name passes through the word filter; the name itself is
        // inserted unchanged.
        STRINGUTIL::replace(line, "##MESSAGE##", checkBadFilter(text.substr(m_linkName.size())).c_str());
        line = engine::utf8Cut(line, kLinkedBytes);
        std::memcpy(chat.ChatData, m_linkRecord, kLinkBytes);
        // The record lies at the front of ChatData, the tab at byte 40 and the text from byte 41.
        // Anything that reads a linked line depends on these offsets.
        chat.ChatData[kLinkTabAt] = '\t';
        std::memcpy(chat.ChatData + kLinkTabAt + 1, line.data(), line.size());
    }
    cNet::sharedClass()->SendCS_FAM_CHAT(chat);
    // The time is recorded only for lines that were sent; one held back by the check at the top
    // does not count.
    family->addFamilyChatSendTime();
}

void cChatUiPopup::sendRoomLine(const std::string& text) {
    cGlobal* g = cGlobal::sharedClass();
    const ROOMINFO* room = g->getRoomInfo();
    cPlayer* me = g->GetMyPlayerInfoInLobby();
    if (!room || !me) return;
    const bool watch = m_currentTab == E_CHAT_TAB_WATCH;
    // In the room scene the card is sent as 0; in other scenes it is the UID of the player's
    // equipped card. The observer value likewise goes only with watch lines and is 0 for the rest.
    const int card = sceneId() == SCENE_ROOM ? 0 : cUtil::getEquipCardItemInfoUID(me);
    const int16_t roomNum = room->RoomNum;
    cNet::sharedClass()->SendCS_CHATDATA(roomNum, me->GetUserInfo()->userUID,
                                         static_cast<char>(watch ? CHATMSG_OBSERVE : CHATMSG_ALL),
                                         checkBadFilter(text).c_str(), card, watch ? g->getObserverValue() : 0);
}

// ---------------------------------------------------------------------------------------------
// links

void cChatUiPopup::clearLink() {
    m_linkName.clear();
    std::memset(m_linkRecord, 0, sizeof m_linkRecord);
}

// Switches the kind of input. INPUT_TEXT discards the link; the two link types write m_linkName
// into the field, so the name must be set before the call. Other types are only recorded.
void cChatUiPopup::setInputType(int type) {
    m_inputType = type;
    if (type == INPUT_TEXT) {
        clearLink();
        return;
    }
    if (type != INPUT_CHARACTERCARD && type != INPUT_LUCKYITEM) return;
    CTextField* field = GetTextField();
    // Without a parent or a text field the type and link are still kept; only the prefill and the
    // keyboard are left out.
    if (!getParent() || !field) return;
    field->setTitle(m_linkName);
    if (!field->getShowKeyboard()) field->onClickTrackMode(true);
}

void cChatUiPopup::addLinkCharacterCard(const stChatLinkCharacterCard& link) {
    // The record is zeroed first, so bytes of an earlier link cannot remain behind the part that
    // the new one overwrites.
    clearLink();
    std::memcpy(m_linkRecord, &link, sizeof link);
    std::string name = text("v64_1186");
    const int itemId = link.itemInfoUID;
    if (const _ITEM_INFO* item = cGlobal::sharedClass()->getItemInfo(itemId)) {
        // The item row holds a string table key, not the name, so the shown name takes a second
        // lookup. If the item is not found, the template is used as it is.
        const std::string key = nettext::FieldString(item->itemNameIndex, sizeof item->itemNameIndex);
        STRINGUTIL::replace(name, "##ItemName##", text(key.c_str()).c_str());
    }
    m_linkName = name;
    setInputType(INPUT_CHARACTERCARD);
}

void cChatUiPopup::addLinkLuckyItem(const stChatLinkLuckyItem& link) {
    clearLink();
    std::memcpy(m_linkRecord, &link, sizeof link);
    std::string name = text("v64_1186");
    const int skill = link.itemId;
    const cDataFileManager* data = cDataFileManager::sharedClass();
    // The same steps as for a character card, except that the name key comes from the lucky item
    // dictionary, and the data manager itself may be null.
    if (const _LuckyItemDictionary* row = data ? data->GetLuckyItemDictionary(skill) : nullptr) {
        const std::string key = nettext::FieldString(row->nameKey, sizeof row->nameKey);
        STRINGUTIL::replace(name, "##ItemName##", text(key.c_str()).c_str());
    }
    m_linkName = name;
    setInputType(INPUT_LUCKYITEM);
}

// ---------------------------------------------------------------------------------------------
// family game invitations

void cChatUiPopup::sendFamChatGameInvite() {
    if (sceneId() != SCENE_ROOM) return;
    cGlobal* g = cGlobal::sharedClass();
    const ROOMINFO* room = g->getRoomInfo();
    // An invitation goes out only for a room whose Secret is not 0; for other rooms the call ends
    // here without sending.
    if (!room || room->Secret == 0) return;
    cFamilyManager* family = cFamilyManager::sharedClass();
    if (!family->checkFamilyChatGameInviteLimitTime()) return;
    stCS_FAM_CHAT chat{};
    chat.ChatKind = FAM_CHAT_GAME_INVITE;
    const int32_t fields[] = {g->getNowGroupNo(), g->getNowChannelNo(), room->RoomNum, room->MaxUserNum,
                              room->cTeamFlag,    room->seedType,       room->mapKind};
    // Seven 4-byte values fill bytes 0 to 27, which is why the room's key is written at 28. Adding
    // a field means changing the loop bound and that offset as well.
    for (size_t i = 0; i < 7; ++i) put<int32_t>(chat.ChatData, 4 * i, fields[i]);
    const int64_t key = room->nUniqueKey;
    put<int64_t>(chat.ChatData, 28, key);
    cNet::sharedClass()->SendCS_FAM_CHAT(chat);
    // The time limit restarts only after a send, so an attempt that was turned down earlier does
    // not lengthen the wait.
    family->updateFamilyChatGameInviteLimitTime();
}

void cChatUiPopup::sendFamChatGameObserve() {
    if (sceneId() != SCENE_INGAME) return;
    cGlobal* g = cGlobal::sharedClass();
    cPlayer* me = cMatchState::get().GetMyPlayerInfoInGame();
    const ROOMINFO* room = g->getRoomInfo();
    if (!me || !room) return;
    cFamilyManager* family = cFamilyManager::sharedClass();
    if (!family->checkFamilyChatGameObserveLimitTime()) return;
    stCS_FAM_CHAT chat{};
    chat.ChatKind = FAM_CHAT_GAME_OBSERVE;
    // The leading 2 moves the group number to byte 4, while the invitation has it at 0, so the two
    // layouts are not interchangeable. Five values take bytes 0 to 19, the room's key 20 to 27 and
    // the player's UID 28 to 35.
    const int32_t fields[] = {2, g->getNowGroupNo(), g->getNowChannelNo(), room->RoomNum, room->mapKind};
    for (size_t i = 0; i < 5; ++i) put<int32_t>(chat.ChatData, 4 * i, fields[i]);
    const int64_t key = room->nUniqueKey;
    put<int64_t>(chat.ChatData, 20, key);
    put<int64_t>(chat.ChatData, 28, me->GetUserInfo()->userUID);
    cNet::sharedClass()->SendCS_FAM_CHAT(chat);
    family->updateFamilyChatGameObserveLimitTime();
}

// ---------------------------------------------------------------------------------------------
// the chat report

void cChatUiPopup::openReport() {
    // The keyboard is closed first, whichever popup or message follows.
    if (CTextField* field = GetTextField()) field->onClickTrackMode(false);
    cGlobal* g = cGlobal::sharedClass();
    std::vector<_ReportTargeInfo>* targets = g->getReportTargetList(eCHAT_MSG_TYPE_FIRST);
    if (!targets || targets->empty()) {
        // This call returns the box without attaching it, so it is added to the current scene here
        // under its own tag.
        if (cMessageBox* box = cMessageBox::ShowMessageBoxNotAddChild(6, "", "s2257", this, &cChatUiPopup::OnRetry))
            cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(box, kTagReportRefused, true);
        return;
    }
    const int64_t last = g->getLastChatReportTime();
    // A last time of 0 means no wait applies. Otherwise the report opens once exactly
    // kReportGapSeconds have passed; one second earlier the message box appears instead.
    if (last != 0 && g->getServerTime() - last < kReportGapSeconds) {
        cMessageBox::ShowMessageBoxForPopupManager(6, "", "s2263");
        return;
    }
    // Removes a report popup that is still open, so the tag never stands for two of them.
    removeChildByTag(kTagReportPopup, true);
    cChatReportPopup* report = cChatReportPopup::node();
    if (!report) return;
    report->makeTargetUserList(this);
    addChild(report, 1, kTagReportPopup);
}

// Builds the report text from the room log as one string of at most limit bytes, in the form
// id:[text[: for each line. A missing log gives an empty string.
std::string cChatUiPopup::makeReportLog(int limit) {
    std::vector<_ChatInfo>* lines = cGlobal::sharedClass()->getChatList(eCHAT_MSG_TYPE_FIRST);
    std::string log;
    if (!lines) return log;
    size_t running = 0;
    // The log keeps its newest line first; the report reads it oldest first.
    for (auto it = lines->rbegin(); it != lines->rend(); ++it) {
        const std::string id = CVRX::percentEncode(it->snsUID);
        const std::string text = CVRX::percentEncode(it->chat);
        // The 4 covers the two-character separators ":[" and "[:". Lengths are taken after
        // encoding, so an id of 5 bytes and a text of 10 count as 19.
        const size_t length = id.size() + text.size() + 4;
        // Stops at the first line that does not fit instead of skipping it, so the report is an
        // unbroken run from the oldest line and the newest ones are left out when space runs
        // short.
        if (running + length > static_cast<size_t>(limit)) break;
        running += length;
        log += id + ":[" + text + "[:";
    }
    return log;
}

void cChatUiPopup::callbackChatReport(engine::Node*, void* data) {
    cGlobal* g = cGlobal::sharedClass();
    cPlayer* me = g->GetMyPlayerInfoInLobby();
    if (!me) return;
    cSoundManager::sharedClass()->PlaySE(kClickSound, false);
    const char* name = static_cast<const char*>(data);
    // Only the yes button with a chosen target sends a report, and only if Set accepts the fields.
    if (name && std::strcmp(name, "<btn>yesBtn") == 0 && !m_reportTargetId.empty()) {
        const USERINFO* user = me->GetUserInfo();
        const std::string own = nettext::FieldString(user->snsUID, sizeof user->snsUID);
        CCS_CHAT_REPORT report;
        if (report.Set(CVRX::percentEncode(own).c_str(), CVRX::percentEncode(m_reportTargetId).c_str(), m_reportKind,
                       makeReportLog(kReportLogLimit).c_str()))
            cNet::sharedClass()->SendCS_CHAT_REPORT(report);
    }
    // Every button press ends here, sent or not; only a missing player returns earlier and leaves
    // the popup open.
    removeChildLater(this, kTagReportConfirm);
}
