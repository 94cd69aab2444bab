/*
 * Builds one row of the chat list and handles the taps on it. InitChatField picks a layout from
 * message type, owner and tab, sizes the bubble to the text, then adds the sender's part and, by
 * type, invitation buttons, a link area or an emoticon. The raw record comes separately through
 * setData; invitation buttons and link popups read their contents from it, by offset or by copying
 * it into the struct that fits the type. A change of record or of the sender's membership
 * re-evaluates the buttons, so these two calls may come in either order after InitChatField.
 */
#include "cChatField.h"

#include <cstdio>
#include <cstring>

#include "ui/CCZqFont.h"
#include "ui/CCZqFontEx.h"
#include "ui/CCZqMenuItemSprite.h"
#include "ui/CCZqSprite.h"
#include "ui/CCZqUILayer.h"
#include "screens/Card/cCardInfoPopup.h"
#include "cChatUiPopup.h"
#include "screens/LuckyItem/cLuckyItemEquipInfoPopup.h"
#include "screens/MapRes/MapResDownloadUI.h"
#include "screens/Watch/cEnterRoomPopups.h"
#include "screens/Watch/cObserveGamePopups.h"
#include "screens/Scene/cSceneManager.h"
#include "shell/SceneID.h"
#include "model/Account/PlayerRecords.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Data/ItemRecords.h"
#include "model/Data/SkillManager.h"
#include "model/Data/cDataFileManager.h"
#include "ui/Text/StringUtil.h"
#include "screens/Common/cMessageBox.h"
#include "model/cPopUpManager.h"
#include "model/cSoundManager.h"
#include "ui/Text/cStringTable.h"
#include "model/cUtil.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Event.h"
#include "ui/Text/UiText.h"

namespace {

constexpr int kClickSound = 7;
constexpr float kWidthShare = 0.6f;
constexpr float kExtraHeight = 10.0f;
constexpr int kInviteOption = 88;
constexpr int kLastMapKind = 18;
constexpr int kMostPlayers = 4;
// Offsets in a room record (stEnterRoomInfo) and a watch record (stEnterObserveRoomInfo).
constexpr size_t kRoomPlayersAt = 12;
constexpr size_t kRoomMapKindAt = 24;
constexpr size_t kRoomKeyAt = 28;
constexpr size_t kWatchMapKindAt = 16;
constexpr size_t kWatchKeyAt = 20;
// A word joiner: put after the '<' of a style tag, it keeps the tag from being read as markup
// while the row draws the same characters.
constexpr const char* kTagBreak = "\xE2\x81\xA0";

using uitext::text;

// Copies instead of casting, since the record is a plain byte array and the eight-byte key at
// offset 28 is not aligned for a direct read.
template <class T>
T readAt(const uint8_t* record, size_t at) {
    T value{};
    std::memcpy(&value, record + at, sizeof value);
    return value;
}

std::string twoDigits(int value) {
    char text[8];
    std::snprintf(text, sizeof text, "%02d", value);
    return text;
}

}  // namespace

cChatField* cChatField::node() {
    auto* row = new cChatField;
    if (!row->init()) {
        delete row;
        return nullptr;
    }
    row->autorelease();
    return row;
}

// Each table holds its scenes in the order own line, tab 1, tab 2, tab 0. An own line takes the
// first whatever the tab; type 5 from someone else on tab 2 gives "chat_family_enter". Types 8 and
// 9 have one layout for all tabs. An unknown type, or an unknown tab on someone else's line, gives
// an empty name, which makes initBaseUi and so InitChatField fail.
std::string cChatField::layoutName(int type, bool ownLine, int tab) {
    if (type == 8) return "enterword_layer";
    if (type == 9) return "chat_fam_noti_layer";
    const char* const* row = nullptr;
    static constexpr const char* kTalk[] = {"chat_my", "chat_watch", "chat_family", "chat_other"};
    static constexpr const char* kEnter[] = {"chat_my_enter", "chat_watch_enter", "chat_family_enter",
                                             "chat_other_enter"};
    static constexpr const char* kEmoticon[] = {"chat_family_imoticon_my", "chat_family_imoticon",
                                                "chat_family_imoticon", "chat_family_imoticon"};
    if (type >= 1 && type <= 3) row = kTalk;
    else if (type == 4 || type == 5) row = kEnter;
    else if (type == 6 || type == 7) row = kEmoticon;
    if (!row) return "";
    if (ownLine) return row[0];
    switch (tab) {
        case 1: return row[1];
        case 2: return row[2];
        case 0: return row[3];
        default: return "";
    }
}

bool cChatField::initBaseUi(int type, bool ownLine, int tab) {
    const std::string scene = layoutName(type, ownLine, tab);
    if (scene.empty()) return false;
    return initWithMultiSceneOfFile(cChatUiPopup::kFile, scene.c_str(), false, kPopupOpenActionType_None);
}

// Breaks style tags that a player may have typed: an opening or closing one gets the joiner right
// after its '<', while a text such as "<3" is unchanged. Comparing at i + 1 is valid even when '<'
// is the last character, because that position equals the size.
std::string cChatField::literalText(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        out += text[i];
        if (text[i] == '<' && (text.compare(i + 1, 5, "style") == 0 || text.compare(i + 1, 6, "/style") == 0))
            out += kTagBreak;
    }
    return out;
}

bool cChatField::InitChatField(int type, bool ownLine, std::string name, std::string text, long long time,
                               int cardItemId, int tab, int emoticonIndex) {
    if (!initBaseUi(type, ownLine, tab)) return false;
    // Set early because setGameButtonEnable, called further down, goes through isRecordUsable,
    // which reads it.
    m_type = type;
    // Tab 2 delivers its time in milliseconds: 5000 becomes 5 seconds. m_time keeps the value as
    // received, m_timeSeconds the converted one.
    const long long seconds = tab == 2 ? time / 1000 : time;
    m_ownLine = ownLine;
    m_timeSeconds = seconds;
    std::string shown = text;
    if (type == 2 || type == 3) {
        // Only a leading link tag is markup; whatever follows is the sender's text.
        const std::string start = kLinkStartTag, end = kLinkEndTag;
        // Both tags must be present and the first one must open the text; otherwise the whole text
        // is literal. With a start tag, "Ace", an end tag and " hi", m_linkName becomes "Ace", and
        // name and tail each pass through literalText while the two tags stay untouched.
        const size_t close = text.compare(0, start.size(), start) == 0 ? text.find(end, start.size()) : std::string::npos;
        if (close != std::string::npos) {
            m_linkName = text.substr(start.size(), close - start.size());
            shown = start + literalText(m_linkName) + end + literalText(text.substr(close + end.size()));
        } else {
            shown = literalText(text);
        }
    } else {
        shown = literalText(text);
    }
    setResizeChatMsg(shown);
    // Players' lines carry the sender's name, card and time; system lines only their text.
    if (type >= 1 && type <= 7) setUserUi(ownLine, name, seconds, cardItemId);
    if ((type == 2 || type == 3) && !m_linkName.empty()) {
        CCZqFont* body = getBodyTextControl();
        // The name as the link style draws it, measured on one line.
        CCZqFontEx* measure = cStringTable::sharedClass()->getFont("v64_1186", engine::Size(), 0, 1.0f);
        const engine::Size screen = engine::Director::getInstance()->getWinSize();
        const std::string name = literalText(m_linkName);
        engine::Size size = measure ? getRequiredBodyTextSize(measure, screen.width, name.c_str()) : engine::Size();
        // A style without a font of its own draws in the body's font.
        if (size.width <= 0 && body) size = getRequiredBodyTextSize(body, screen.width, name.c_str());
        if (body) {
            // Read after setResizeChatMsg has laid out the body, since the link area hangs from
            // its top edge. With the box top at 50 and a link height of 20, the area spans y from
            // 30 to 50, the first line.
            const engine::Rect box = body->getBoundingBox();
            m_linkRect = engine::Rect(box.getMinX(), box.getMaxY() - size.height, size.width, size.height);
        }
    }
    if (type == 4 || type == 5) setGameButtonEnable(type, ownLine, seconds);
    if (type == 6 || type == 7) {
        char scene[48];
        if (type == 7)
            std::snprintf(scene, sizeof scene, "%s", "family_imoticon_0_motion");
        else
            std::snprintf(scene, sizeof scene, "imoticon_0_%d", emoticonIndex);
        CCZqLayer* holder = getControlAsCCZqLayer("<layer>body");
        CCZqSprite* emoticon = CCZqSprite::spriteMultiSceneWithFile("spr/pop_imoticon.zqspr", scene);
        if (holder && emoticon) {
            // The option is a percentage: 80 gives a scale of 0.8.
            emoticon->setScale(static_cast<float>(cGlobal::sharedClass()->GetOptionGroupValue(1, 41)) / 100.0f);
            const engine::Size area = holder->getContentSize();
            emoticon->setPosition(area.width / 2, area.height / 2);
            holder->addChild(emoticon);
            emoticon->playAnimation();
        }
    }
    adjustUINodeToPivot(true);
    // A row claims only taps on its link; every other touch goes on to the list that holds it.
    preventTouchInside(false);
    setCommandTarget(this, &cChatField::onCommand);
    m_type = type;
    m_time = time;
    m_name = name;
    return true;
}

// Lets the bubble grow to 0.6 of the screen width, 600 on a 1000 wide screen; this limit has to be
// set before resizeWithText fits the popup to the text. The layout root is then made 10 higher
// than the popup's own content size.
void cChatField::setResizeChatMsg(const std::string& text) {
    const engine::Size screen = engine::Director::getInstance()->getWinSize();
    setMaxPopupSize(engine::Size(screen.width * kWidthShare, screen.height));
    resizeWithText(text.c_str(), nullptr);
    if (engine::Node* root = getUINode()) {
        const engine::Size size = getContentSize();
        root->setContentSize(engine::Size(size.width, size.height + kExtraHeight));
    }
}

void cChatField::setUserUi(bool ownLine, const std::string& name, long long time, int cardItemId) {
    engine::Node* root = getUINode();
    if (!root) return;
    CCZqUILayer* user = CCZqUILayer::simpleUI(cChatUiPopup::kFile, ownLine ? "chat_my_layer" : "chat_other_layer");
    if (!user) return;
    root->addChild(user);
    if (CCZqFont* nick = user->getControlAsCCZqFont("<text>nickname")) {
        nick->setText(literalText(name).c_str());
        if (engine::Node* position = user->getControl("<layer>position")) {
            const float past = nick->getBoundingBox().getMaxX() - position->getPositionX();
            if (past > 0) {
                // A nickname reaching 30 past the position marker moves the whole row right by 30
                // and the sender layer back left by 30, so the name stays in place and only the
                // bubble gives way.
                setPositionX(getPositionX() + past);
                user->setPositionX(user->getPositionX() - past);
            }
        }
    }
    if (CCZqLayer* card = user->getControlAsCCZqLayer("<layer>char")) {
        cInventory* inventory = cGlobal::sharedClass()->getInventory();
        const _ITEM_INFO* item = inventory ? inventory->GetItemInfo(cardItemId) : nullptr;
        CCZqSprite* sprite = nullptr;
        std::string scene = "defaultcard";
        if (item) {
            const std::string file = "spr/" + std::string(item->lobbySpr, strnlen(item->lobbySpr, sizeof item->lobbySpr));
            scene = ownLine ? "hud_R" : "hud_L";
            sprite = CCZqSprite::spriteMultiSceneWithFile(file.c_str(), scene.c_str());
        } else {
            sprite = CCZqSprite::spriteMultiSceneWithFile(cChatUiPopup::kFile, scene.c_str());
        }
        if (sprite) {
            const engine::Size area = card->getContentSize();
            engine::Rect box(0, 0, area.width - 1, area.height - 1);
            cUtil::getSpriteClipBoxRect(sprite, box, scene.c_str(), -1);
            sprite->setPosition(area.width / 2, area.height / 2);
            card->addChild(sprite);
            sprite->playAnimation();
        }
    }
    if (CCZqFont* label = user->getControlAsCCZqFont("<text>time")) {
        // The zone offset in hours is added before gmtime_r, which applies no zone of its own, so
        // the result is server wall time whatever the device's zone: with an offset of 9, second 0
        // reads 09:00.
        const time_t local = static_cast<time_t>(time + static_cast<long long>(cGlobal::sharedClass()->getServerTimeZone()) * 3600);
        tm date{};
        gmtime_r(&local, &date);
        std::string text;
        const int days = getPassDDay(date);
        if (days < 1) {
            text = uitext::text("v62_1005");
            STRINGUTIL::replace(text, "##HOUR##", twoDigits(date.tm_hour).c_str());
            STRINGUTIL::replace(text, "##MIN##", twoDigits(date.tm_min).c_str());
        } else {
            text = uitext::text("v62_1006");
            STRINGUTIL::replace(text, "##DAY##", std::to_string(days).c_str());
        }
        label->setText(text.c_str());
    }
}

// Without a clock the result is 0, so the row shows its time of day.
int cChatField::getPassDDay(const tm& date) {
    const tm* now = cGlobal::sharedClass()->getNowTime();
    return now ? getPassDDay(date, *now) : 0;
}

// Counts calendar days, not spans of 24 hours, so a line from just before midnight is 1 day old
// just after it. The lengths of the months from the line's month up to the current one are summed,
// then the days of the month are offset: from 30 January to 2 March of a common year, 31 + 28 + 2
// - 30 = 31.
int cChatField::getPassDDay(const tm& date, const tm& now) {
    int month = date.tm_mon + 1;
    int year = date.tm_year + 1900;
    const int nowMonth = now.tm_mon + 1;
    const int nowYear = now.tm_year + 1900;
    int sum = 0;
    // A bounded walk: a date far in the past or a broken one never loops for long.
    for (int steps = 0; (year < nowYear || (year == nowYear && month < nowMonth)) && steps < 1200; ++steps) {
        sum += getDaysInMonth(month, year);
        if (++month > 12) {
            month = 1;
            ++year;
        }
    }
    return now.tm_mday + sum - date.tm_mday;
}

int cChatField::getDaysInMonth(int month, int year) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 0;
    return month == 2 && isLeapYear(year) ? 29 : kDays[month - 1];
}

bool cChatField::isLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// ---------------------------------------------------------------------------------------------
// invitations

bool cChatField::isRecordUsable() const {
    // Filters out records that cannot describe a room: the sender must be a member, the map kind
    // lie in 0 to 18 and the key be non-zero, and a game room also needs 1 to 4 players. Other row
    // types are never usable.
    if (!m_senderIsMember) return false;
    if (m_type == 4) {
        const int32_t players = readAt<int32_t>(m_record, kRoomPlayersAt);
        const int32_t map = readAt<int32_t>(m_record, kRoomMapKindAt);
        return players >= 1 && players <= kMostPlayers && map >= 0 && map <= kLastMapKind &&
               readAt<int64_t>(m_record, kRoomKeyAt) != 0;
    }
    if (m_type == 5) {
        const int32_t map = readAt<int32_t>(m_record, kWatchMapKindAt);
        return map >= 0 && map <= kLastMapKind && readAt<int64_t>(m_record, kWatchKeyAt) != 0;
    }
    return false;
}

// Shows the one button that belongs to the row's type and enables it when the player is outside a
// room or game, the line is someone else's, the invitation is still open and the record is usable.
// The clock is read only here, so a button on a waiting row changes when updateGameButtons runs
// again, not by itself.
void cChatField::setGameButtonEnable(int type, bool ownLine, long long time) {
    const int scene = static_cast<int>(cSceneManager::sharedClass()->getCurSceneID());
    // With time 1000 and an option of 60 the button is enabled up to 1059 and off from 1060.
    const long long until = time + cDataFileManager::sharedClass()->getClientOption(kInviteOption);
    const bool usable = scene != SCENE_ROOM && scene != SCENE_INGAME && !ownLine &&
                        cGlobal::sharedClass()->getServerTime() < until;
    const bool trusted = usable && isRecordUsable();
    struct Button {
        const char* name;
        int type;
    } const buttons[] = {{"<btn>enter_game", 4}, {"<btn>enter_watch", 5}};
    for (const Button& b : buttons) {
        engine::Node* node = getControl(b.name);
        if (!node) continue;
        node->setVisible(type == b.type);
        if (auto* button = dynamic_cast<CCZqMenuItemSprite*>(node)) button->setEnabled(type == b.type && trusted);
    }
}

// Uses the owner flag and seconds kept by InitChatField. Rows of other types are left alone, so it
// can be called on any row.
void cChatField::updateGameButtons() {
    if (m_type == 4 || m_type == 5) setGameButtonEnable(m_type, m_ownLine, m_timeSeconds);
}

void cChatField::setData(const char* record) {
    if (!record) return;
    // Reads exactly kRecordBytes, so the caller's buffer must be at least that long. The row keeps
    // its own copy, and the source may go away afterwards.
    std::memcpy(m_record, record, kRecordBytes);
    updateGameButtons();
}

void cChatField::setSenderIsMember(bool member) {
    m_senderIsMember = member;
    updateGameButtons();
}

void cChatField::enterGameRoom() {
    // The tap checks the record itself instead of relying on the button's state.
    if (!isRecordUsable()) return;
    stEnterRoomInfo info{};
    std::memcpy(&info, m_record, sizeof info);
    if (mapres::packs()->isNeedMapDownload(info.mapKind))
        cEnterRoomMapDownloadPopup::show(info);
    else
        cEnterRoomPopup::show(info, m_name);
}

void cChatField::enterObserveRoom() {
    if (!isRecordUsable()) return;
    stEnterObserveRoomInfo info{};
    std::memcpy(&info, m_record, sizeof info);
    cPopUpManager* popups = cPopUpManager::sharedClass();
    if (mapres::packs()->isNeedMapDownload(info.mapKind)) {
        cObserveGameMapDownloadPopup* popup = cObserveGameMapDownloadPopup::node();
        if (popup && popup->initObserveGameMapDownloadPopup(info))
            popups->instantPopupCurSceneAddChild(popup, cObserveGameMapDownloadPopup::kTag, true);
        return;
    }
    cObserveGameEnterRoomPopup* popup = cObserveGameEnterRoomPopup::node();
    if (popup && popup->initObserveGameEnterRoomPopup(info, m_name))
        popups->instantPopupCurSceneAddChild(popup, cObserveGameEnterRoomPopup::kTag, true);
}

void cChatField::onCommand(engine::Node*, void* data) {
    cSoundManager::sharedClass()->PlaySE(kClickSound, false);
    const char* name = static_cast<const char*>(data);
    if (name && std::strcmp(name, "<btn>enter_game") == 0) enterGameRoom();
    else if (name && std::strcmp(name, "<btn>enter_watch") == 0) enterObserveRoom();
    cChatUiPopup::hideKeyboard();
}

// ---------------------------------------------------------------------------------------------
// link taps

bool cChatField::inLink(engine::Touch* touch) const {
    // m_linkRect is in the layout root's space, so the touch is converted there before the test.
    engine::Node* root = getUINode();
    if (!root || !touch || (m_type != 2 && m_type != 3)) return false;
    return m_linkRect.containsPoint(root->convertToNodeSpace(touch->getLocation()));
}

bool cChatField::onTouchBegan(engine::Touch* touch, engine::Event* event) {
    // Remembered for onTouchEnded: a touch claimed here never reaches the base class, which must
    // then not get its end either.
    m_linkTouched = inLink(touch);
    if (m_linkTouched) return true;
    return CCZqResizablePopupEx::onTouchBegan(touch, event);
}

void cChatField::onTouchEnded(engine::Touch* touch, engine::Event* event) {
    if (!m_linkTouched) {
        CCZqResizablePopupEx::onTouchEnded(touch, event);
        return;
    }
    m_linkTouched = false;
    if (!inLink(touch)) return;
    if (m_type == 2) showLinkCharacterCardPopup();
    else showLinkLuckyItemPopup();
}

// Reads the record as a character-card link, the form used for rows of type 2. An unknown or
// default item leads to the empty-item box; the owner's name is added only when the link is marked
// as owned.
void cChatField::showLinkCharacterCardPopup() {
    stChatLinkCharacterCard link{};
    std::memcpy(&link, m_record, sizeof link);
    const int itemId = link.itemInfoUID;
    const _ITEM_INFO* item = cGlobal::sharedClass()->getItemInfo(itemId);
    if (!item || cUtil::isDefaultItemInfo(item)) {
        showLinkEmptyItemPopup();
        return;
    }
    stSOCKET_INFO sockets[3] = {};
    for (int i = 0; i < 3; ++i) sockets[i] = {link.sockets[i][0], link.sockets[i][1]};
    cCardInfoPopup* popup = cCardInfoPopup::node();
    if (!popup || !popup->InitCardInfoPopup(item, link.gradeType, true, sockets, false)) return;
    if (link.owned != 0) popup->setOwnUserName(m_name);
    cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(popup, kTagLinkPopup, true);
}

// Type 3 counterpart of the card popup: the same steps, with the item looked up as a skill row and
// the link itself passed on to the popup.
void cChatField::showLinkLuckyItemPopup() {
    stChatLinkLuckyItem link{};
    std::memcpy(&link, m_record, sizeof link);
    SkillManager* skills = cGlobal::sharedClass()->getSkillManager();
    const _SKILL_UID_INFO* row = skills ? skills->GetSkillUIDInfo(link.itemId) : nullptr;
    if (!row || cUtil::IsDefaultSkillUIDInfo(row)) {
        showLinkEmptyItemPopup();
        return;
    }
    cLuckyItemEquipInfoPopup* popup = cLuckyItemEquipInfoPopup::node();
    if (!popup || !popup->InitLuckyItemPopup(row, link)) return;
    if (link.owned != 0) popup->setOwnUserName(m_name);
    cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(popup, kTagLinkPopup, true);
}

// Shares kTagLinkPopup with the two item popups. The box is requested without being added to a
// parent, so it has to be attached here.
void cChatField::showLinkEmptyItemPopup() {
    if (m_type != 2 && m_type != 3) return;
    if (cMessageBox* box = cMessageBox::ShowMessageBoxNotAddChild(0, "v64_1195", "v64_1196"))
        cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(box, kTagLinkPopup, true);
}
