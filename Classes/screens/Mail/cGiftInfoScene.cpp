/*
 * Fills one mailbox row from either a mail or a clover and carries out its OK button. The two
 * InitGiftInfo overloads choose the kind: the mail one sets m_mail, the clover one fills m_clover
 * and sets m_isClover, which OnCommand later branches on. Each draws its time text once and then
 * leaves it to a scheduled method that counts down a member. OK on a mail goes through SelectGift
 * to a popup, with the mail's uid passed on through cGlobal. OK on a clover goes through the event
 * bonus check to receiveClover, directly or after showConfirm.
 */
#include "cGiftInfoScene.h"

#include <cstring>
#include <vector>

#include "client/cNet.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqNode.h"
#include "ui/CCZqPopupEx.h"
#include "ui/CCZqResizablePopupEx.h"
#include "ui/CCZqSprite.h"
#include "screens/Buff/cBuffGetPopup.h"
#include "cGiftBoxOpenEffect.h"
#include "screens/Shop/cShopPopUp.h"
#include "screens/Scene/cSceneBase.h"
#include "screens/Scene/cSceneManager.h"
#include "model/Account/OwnedItemRecords.h"
#include "model/Account/OwnedItems.h"
#include "model/Account/PlayerRecords.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Account/cMailBoxInfo.h"
#include "model/Account/cPlayer.h"
#include "model/Data/GlobalGameConstants.h"
#include "model/Data/InterfaceTableRecords.h"
#include "model/Data/ItemRecords.h"
#include "model/Data/RondelItemManager.h"
#include "model/Data/ShopTableRecords.h"
#include "model/Data/SkillManager.h"
#include "model/Data/SkillRecords.h"
#include "model/Data/cDataFileManager.h"
#include "model/GlobalTags.h"
#include "ui/Text/SafeFormat.h"
#include "ui/Text/StringUtil.h"
#include "screens/Common/cMessageBox.h"
#include "model/cPopUpManager.h"
#include "model/cSoundManager.h"
#include "ui/Text/cStringTable.h"
#include "model/cUtil.h"
#include "engine/Log.h"
#include "ui/Text/UiText.h"

namespace {
constexpr const char* kGiftFile = "spr/lobby_gift.zqspr";
constexpr int kButtonSound = 7;
constexpr int kCloverBonusEvent = 126;
constexpr int kBuffItemType = 51;
constexpr int kShopGiftAccept = 12;
constexpr float kValidityTick = 30.0f;
constexpr float kBonusTick = 1.0f;
constexpr int kMessageBoxPlain = 6;

using uitext::text;

// Reads a fixed-size record array that may fill all N characters without a terminator; strnlen
// stops at N, so the copy cannot run past the array.
template <size_t N>
std::string field(const char (&chars)[N]) {
    return std::string(chars, strnlen(chars, N));
}

bool named(void* command, const char* name) {
    const char* t = static_cast<const char*>(command);
    return t && std::strcmp(t, name) == 0;
}

// A text used as a format for up to two integers; any other conversion shows it plain.
std::string formatNumbers(const std::string& format, int first, int second) {
    std::string out;
    // The signature with two numbers is tried first, then one, then none. Each is checked before
    // it is used, because these texts come from data and not from a literal.
    if (SafeFormat::check(format.c_str(), "ii") && SafeFormat::format(out, format.c_str(), "ii", first, second)) return out;
    if (SafeFormat::check(format.c_str(), "i") && SafeFormat::format(out, format.c_str(), "i", first)) return out;
    if (SafeFormat::check(format.c_str(), "") && SafeFormat::format(out, format.c_str(), "")) return out;
    engine::log("cGiftInfoScene: the mail text <%s> is not a format of two numbers; shown plain", format.c_str());
    return format;
}

std::string formatName(const std::string& format, const std::string& name) {
    std::string out;
    if (SafeFormat::check(format.c_str(), "s") && SafeFormat::format(out, format.c_str(), "s", name.c_str())) return out;
    return format;
}

int leadingInt(const std::string& piece) {
    char* end = nullptr;
    // Parsing stops at the first character that is not a digit, so "12ab" gives 12 and "ab" gives
    // 0. Reading into 64 bits first lets a value such as 3000000000 be clamped to INT32_MAX
    // instead of wrapping.
    const long long v = std::strtoll(piece.c_str(), &end, 10);
    if (end == piece.c_str()) return 0;
    if (v > INT32_MAX) return INT32_MAX;
    if (v < INT32_MIN) return INT32_MIN;
    return static_cast<int>(v);
}

// The name shown after a mail's message: an item of type 1, 26 or 40 by its name, a lucky-item
// store entry by its icon record's name, otherwise the currency's type name.
std::string attachmentName(const _MailBoxInfo& mail) {
    cGlobal* g = cGlobal::sharedClass();
    const int32_t itemId = mail.itemInfoUID;
    const int32_t storeId = mail.skillStoreIndex;
    const int32_t kind = mail.currencyType;
    RondelItemManager* items = g->getRondelItemManager();
    // A negative item id means no item. An item of another type does not end the search but falls
    // through to the store entry.
    if (const _ITEM_INFO* item = items && itemId >= 0 ? items->GetItemInfo(itemId) : nullptr) {
        const int32_t type = item->itemType;
        if (type == 1 || type == 26 || type == 40) return cUtil::SetIconName(nullptr, itemId, storeId, kind, 0);
    }
    SkillManager* skills = g->getSkillManager();
    // Each link has to exist: the store entry, its not being a default one, and its icon record.
    // If one is missing, the type name below is used.
    if (const _SKILL_STORE_INFO* store = skills && storeId >= 0 ? skills->GetSkillStoreInfo(storeId) : nullptr)
        if (!cUtil::isDefaultSkillStoreInfo(store))
            if (const _IconInfo* icon = cDataFileManager::sharedClass()->GetIconInfo(1, store->skillUID))
                return text(field(icon->nameKey).c_str());
    return cUtil::SetIconType(nullptr, itemId, storeId, kind, 0);
}

std::string withTime(const char* key, int64_t seconds) {
    std::string t = text(key);
    STRINGUTIL::replace(t, "##REMAINTIME##", STRINGUTIL::GetTimeSpanStr(seconds, STRINGUTIL::TIMESHOW_DAY).c_str());
    return t;
}

std::string twoDigits(int64_t v) {
    char b[24];
    // Negative values print as 00, and a value of three or more digits is not cut; 24 bytes hold
    // the longest 64-bit number.
    std::snprintf(b, sizeof b, "%02lld", static_cast<long long>(v < 0 ? 0 : v));
    return b;
}

const _EVENT_INFO_CL* cloverEvent() {
    cInventory* inventory = cGlobal::sharedClass()->getInventory();
    // Null when there is no inventory or no event of this kind, so callers have to test the result
    // or pass it through cloverEventRuns.
    cEventInfo* event = inventory ? inventory->GetEventInfoByKind(kCloverBonusEvent) : nullptr;
    return event ? event->GetEventInfo() : nullptr;
}

bool cloverEventRuns(const _EVENT_INFO_CL* event, bool needBonusKind) {
    if (!event) return false;
    const int64_t now = cGlobal::sharedClass()->getServerTime();
    const int64_t start = event->START_DATETIME;
    const int64_t end = event->END_DATETIME;
    const int32_t state = event->STATE;
    const int32_t kind = event->CURRENCY_TYPE;
    // Both ends of the period count as running. With needBonusKind the event must also name a
    // currency from 1 to 17; the countdown leaves that test out, since the reward icon has already
    // been built by then.
    return start <= now && now <= end && state != 0 && (!needBonusKind || (kind >= 1 && kind <= 17));
}

bool sceneShowsReceivePopups(SCENE scene) {
    return scene != SCENE_LOGIN && scene != SCENE_ROOM && scene != SCENE_INGAMELOADING && scene != SCENE_INGAME;
}
}  // namespace

cGiftInfoScene* cGiftInfoScene::node() {
    auto* row = new cGiftInfoScene();
    if (!row->init()) {
        delete row;
        return nullptr;
    }
    row->autorelease();
    return row;
}

bool cGiftInfoScene::init() {
    // Loading the layout runs init() again: that inner call is the base one only.
    if (m_building) return CCZqUILayerEx::init();
    // The flag marks the inner init() call made while the layout loads. It is cleared before the
    // result is tested, so a failed load does not leave it set.
    m_building = true;
    const bool built = CCZqUILayerEx::initWithMultiSceneOfFile(kGiftFile, "giftInfor");
    m_building = false;
    if (!built) return false;
    setCommandTarget(this, &cGiftInfoScene::OnCommand);
    // The row takes the size of its layout, so a parent that reads its content size gets the real
    // measure.
    if (engine::Node* ui = getUINode()) setContentSize(ui->getContentSize());
    m_mail = nullptr;
    m_isClover = false;
    m_leftTime = 0;
    m_sceneUpdate = false;
    m_bonusLeftTime = 0;
    return true;
}

std::string cGiftInfoScene::AgeText(int64_t seconds) {
    // Less than a minute, and also a negative age when the send date lies ahead of the server
    // time, gets the fixed text without numbers.
    if (seconds < 60) return text("s1714") + " " + text("s1563");
    // Splits the age into days, hours and minutes and drops the seconds: 90061 s is 1 day, 1 hour
    // and 1 minute. Parts that are zero are left out of the line, so 7200 s shows just the hours.
    const int64_t days = seconds / 86400;
    const int64_t hours = seconds % 86400 / 3600;
    const int64_t minutes = seconds % 3600 / 60;
    std::string line = text("s3429") + " ";
    std::string part;
    if (days > 0 && SafeFormat::format(part, text("s1711").c_str(), "i", static_cast<int>(days))) line += part;
    if (hours > 0 && SafeFormat::format(part, text("s1712").c_str(), "i", static_cast<int>(hours))) line += part;
    if (minutes > 0 && SafeFormat::format(part, text("s1713").c_str(), "i", static_cast<int>(minutes))) line += part;
    return line + " " + text("s1563");
}

std::string cGiftInfoScene::MailMessage(const _MailBoxInfo& mail) {
    const std::string message = field(mail.message);
    // A semicolon marks a text key followed by numbers. "key;5;7" gives the text of "key"
    // formatted with 5 and 7.
    if (message.find(';') != std::string::npos) {
        std::vector<std::string> parts;
        size_t from = 0;
        // The bound includes size() because a message ending in ";" leaves from equal to the size;
        // substr accepts that position and returns an empty piece, which ends the loop.
        while (from <= message.size()) {
            const size_t at = message.find(';', from);
            const std::string piece = message.substr(from, at == std::string::npos ? std::string::npos : at - from);
            // Empty pieces are skipped, so later ones move up: "key;;7" makes 7 the first number.
            if (!piece.empty()) parts.push_back(piece);
            if (at == std::string::npos) break;
            from = at + 1;
        }
        // Reached when the message is nothing but semicolons; without this return parts[0] would
        // not exist.
        if (parts.empty()) return text(message.c_str());
        // A missing number counts as 0, and pieces after the third are ignored.
        const int first = parts.size() > 1 ? leadingInt(parts[1]) : 0;
        const int second = parts.size() > 2 ? leadingInt(parts[2]) : 0;
        return formatNumbers(text(parts[0].c_str()), first, second);
    }
    if (!message.empty()) {
        const std::string body = text(message.c_str());
        const std::string name = attachmentName(mail);
        return name.empty() ? body : body + " (" + name + ")";
    }
    // With no message at all, the line is built from the attachment's name alone, and stays empty
    // when there is no name either.
    const int32_t itemId = mail.itemInfoUID;
    const int32_t storeId = mail.skillStoreIndex;
    const int32_t kind = mail.currencyType;
    const int64_t amount = mail.currencyValue;
    const std::string name = cUtil::SetIconName(nullptr, itemId, storeId, kind, amount);
    return name.empty() ? std::string() : formatName(text("s1484"), name);
}

void cGiftInfoScene::InitGiftInfo(cMailBoxInfo* mail) {
    if (!mail) return;
    // The row keeps the pointer and does not own the mail, and SelectGift reads through it later.
    // The mail object therefore has to outlive the row or be replaced with setMailBoxInfo.
    m_mail = mail;
    const _MailBoxInfo info = *mail->GetInfo();
    const std::string sender = field(info.snsUID);
    if (engine::Node* photo = getControl("<layer>userPhoto")) cUtil::AddMailUserPhotoWithString(photo, sender.c_str());
    if (CCZqFont* name = getControlAsCCZqFont("<text>nickName")) {
        const std::string nick = field(info.nickName);
        // A sender without a name gets a stock text. Otherwise the name itself passes through the
        // text lookup.
        name->setText(nick.empty() ? text("s1987").c_str() : text(nick.c_str()).c_str());
    }
    if (CCZqLayer* icon = getControlAsCCZqLayer("<layer>receiveitem")) {
        const int32_t kind = info.mailBoxKind;
        // The box type reaches the icon just for mails of the USESTRING kind; for the others 0 is
        // passed.
        cUtil::AddIconImage(icon, kind == MAIL_BOX_KIND_USESTRING ? info.boxType : 0, info.itemInfoUID, info.skillStoreIndex,
                            info.currencyType, info.currencyValue, true, false);
    }
    if (CCZqFont* message = getControlAsCCZqFont("<text>giftMessage")) message->setText(MailMessage(info).c_str());
    const int64_t limit = info.limitDate;
    const int64_t now = cGlobal::sharedClass()->getServerTime();
    // A limit of 0 or less means the mail does not expire, so the row shows its age and starts no
    // timer. giftDay and giftDay1 are two labels, and one of them is hidden in each case.
    if (limit <= 0) {
        if (engine::Node* day1 = getControl("<text>giftDay1")) day1->setVisible(false);
        const int64_t sent = info.sendDate;
        if (CCZqFont* day = getControlAsCCZqFont("<text>giftDay")) day->setText(AgeText(now - sent).c_str());
        return;
    }
    if (engine::Node* day = getControl("<text>giftDay")) day->setVisible(false);
    m_leftTime = limit - now;
    // The call with 0 draws the label at once; otherwise it would stay unset until the first tick
    // 30 s later. The timer is not started for a mail that has already expired.
    RefreshExpirationDate(0);
    if (m_leftTime > 0) schedule(&cGiftInfoScene::RefreshExpirationDate, kValidityTick);
}

void cGiftInfoScene::InitGiftInfo(cReceiveSocialPointInfo* clover) {
    if (!clover) return;
    // m_clover holds the row's own clover state, and its uID is the key for finding the shared
    // entry in cGlobal's list again.
    m_clover.SetInfo(clover->GetInfo());
    m_clover.setBonusLeftTime(clover->getBonusLeftTime());
    m_isClover = true;
    const _ReceiveSPointTable info = *clover->GetInfo();
    cGlobal* g = cGlobal::sharedClass();
    if (engine::Node* day = getControl("<text>giftDay")) day->setVisible(false);
    m_leftTime = info.timeOutDatetime - g->getServerTime();
    RefreshExpirationDate(0);
    if (m_leftTime > 0) schedule(&cGiftInfoScene::RefreshExpirationDate, kValidityTick);
    if (engine::Node* photo = getControl("<layer>userPhoto")) cUtil::AddMailUserPhotoWithInt64(photo, info.sendUserUID);
    if (CCZqFont* name = getControlAsCCZqFont("<text>nickName")) name->setText(field(info.nickName).c_str());
    if (CCZqFont* message = getControlAsCCZqFont("<text>giftMessage"))
        message->setText(formatName(text("s1484"), text("s1495")).c_str());
    if (engine::Node* item = getControl("<layer>receiveitem"))
        if (CCZqSprite* icon = CCZqSprite::spriteSceneWithFile(kGiftFile, "icon")) {
            icon->setPosition(engine::Vec2(item->getContentSize().width / 2, item->getContentSize().height / 2));
            item->addChild(icon);
        }
    const _EVENT_INFO_CL* event = cloverEvent();
    engine::Node* holder = getControl("<layer>giftbonus");
    // Without the layer or a running event that has a reward, the row is complete here and has no
    // bonus panel or second timer.
    if (!holder || !cloverEventRuns(event, true)) return;
    CCZqUILayerEx* bonus = CCZqUILayerEx::simpleUI(kGiftFile, "giftbonus");
    if (!bonus) return;
    // Tag 0 is how checkLimiteBonusTime finds this panel again, so the two have to stay the same.
    holder->addChild(bonus, 0, 0);
    if (CCZqLayer* item = bonus->getControlAsCCZqLayer("<layer>item"))
        cUtil::AddIconImage(item, 0, -1, -1, event->CURRENCY_TYPE, event->CURRENCY_VALUE, true, false);
    // The dimmed overlay starts hidden and is shown by checkLimiteBonusTime once the bonus time is
    // used up.
    if (engine::Node* dim = bonus->getControl("<scene>dim")) dim->setVisible(false);
    // The limit constant is in minutes, and the cast makes the product 64-bit. With a limit of 10
    // minutes, a clover received 240 s ago has 360 s left; a negative result means the time is
    // already over.
    m_bonusLeftTime = info.receiveDatetime + static_cast<int64_t>(CLOVER_RECV_BONUSITEM_LIMITTIME) * 60 - g->getServerTime();
    checkLimiteBonusTime(0);
    // The first check may already have removed the panel, for example when the clover arrived
    // before the event began. The timer starts only if the panel is still there.
    if (holder->getChildByTag(0)) schedule(&cGiftInfoScene::checkLimiteBonusTime, kBonusTick);
}

void cGiftInfoScene::RefreshExpirationDate(float dt) {
    m_leftTime -= static_cast<int64_t>(dt);
    CCZqFont* day = getControlAsCCZqFont("<text>giftDay1");
    // Exactly 0 seconds left counts as expired. The label then changes to the expired text and the
    // timer stops, so that text remains.
    const bool valid = m_leftTime > 0;
    if (day) day->setText(withTime(valid ? "gs1166" : "s3431", m_leftTime).c_str());
    if (!valid) unschedule(&cGiftInfoScene::RefreshExpirationDate);
}

void cGiftInfoScene::checkLimiteBonusTime(float dt) {
    m_bonusLeftTime -= static_cast<int64_t>(dt);
    // The remaining time is written both to the row's clover and to the matching entry in the
    // shared list, so code that reads the list sees the same countdown. The entry may already be
    // gone, hence the lookup on each tick.
    m_clover.setBonusLeftTime(m_bonusLeftTime);
    cGlobal* g = cGlobal::sharedClass();
    const int64_t id = m_clover.GetInfo()->uID;
    auto* clovers = g->getReceiveSPList();
    auto found = clovers->find(id);
    if (found != clovers->end() && found->second) found->second->setBonusLeftTime(m_bonusLeftTime);
    engine::Node* holder = getControl("<layer>giftbonus");
    auto* bonus = holder ? dynamic_cast<CCZqUILayerEx*>(holder->getChildByTag(0)) : nullptr;
    CCZqFont* time = bonus ? bonus->getControlAsCCZqFont("<text>time") : nullptr;
    // Without the panel or its time label there is nothing to update, so the timer ends itself.
    if (!time) {
        unschedule(&cGiftInfoScene::checkLimiteBonusTime);
        return;
    }
    const _EVENT_INFO_CL* event = cloverEvent();
    const int64_t received = m_clover.GetInfo()->receiveDatetime;
    // The event is checked again on each tick because it can end while the mailbox is open. A
    // clover received before the event's start has no claim to the bonus, even while the event
    // runs.
    if (!cloverEventRuns(event, false) || received < event->START_DATETIME) {
        // bonus may be destroyed by this call, and time belongs to it, so neither is used
        // afterwards.
        bonus->removeFromParentAndCleanup(true);
        unschedule(&cGiftInfoScene::checkLimiteBonusTime);
        return;
    }
    if (m_bonusLeftTime > 0) {
        std::string line = text("v67_1230");
        // 3725 s gives 01, 02 and 05: 3725 / 3600 is 1, 3725 / 60 % 60 is 2, and 3725 % 60 is 5.
        STRINGUTIL::replace(line, "##hour##", twoDigits(m_bonusLeftTime / 3600 % 24).c_str());
        STRINGUTIL::replace(line, "##min##", twoDigits(m_bonusLeftTime / 60 % 60).c_str());
        STRINGUTIL::replace(line, "##sec##", twoDigits(m_bonusLeftTime % 60).c_str());
        time->setText(line.c_str());
    } else {
        // The timer is not stopped here: the dimmed panel stays until the event ends, and a later
        // tick then removes it.
        if (engine::Node* dim = bonus->getControl("<scene>dim")) dim->setVisible(true);
        time->setText(text("v67_1231").c_str());
    }
}

void cGiftInfoScene::OnCommand(engine::Node*, void* command) {
    cSoundManager::sharedClass()->PlaySE(kButtonSound, false);
    if (!named(command, "<btn>giftOk")) return;
    // A mail row is done after SelectGift; everything below deals with clovers.
    if (!m_isClover) {
        SelectGift();
        return;
    }
    cGlobal* g = cGlobal::sharedClass();
    auto* clovers = g->getReceiveSPList();
    const int64_t id = m_clover.GetInfo()->uID;
    auto found = clovers->find(id);
    // Takes the latest record from the shared list before deciding. The row's countdown is written
    // into the entry first, so reading it back does not bring in an older time. If the entry is
    // gone, the row's own state is used.
    if (found != clovers->end() && found->second) {
        found->second->setBonusLeftTime(m_bonusLeftTime);
        m_clover.SetInfo(found->second->GetInfo());
        m_clover.setBonusLeftTime(found->second->getBonusLeftTime());
    }
    // The result decides the path: 0 checks the point limit, 1 and 2 ask for confirmation with
    // different texts, 3 receives at once, and any other value shows a message and sends nothing.
    switch (g->GetEventBonusType(m_clover.GetInfo(), m_bonusLeftTime)) {
    case 0: {
        cPlayer* me = g->GetMyPlayerInfoInLobby();
        // A missing player record counts as 0 points.
        const int64_t points = me ? me->GetUserInfo()->sPoint : 0;
        // At the limit or above, nothing is sent and a tooltip explains why; one point below it,
        // the clover is still requested.
        if (points < LIMIT_RECV_SPOINT_COUNT) {
            receiveClover();
            break;
        }
        CCZqResizablePopupEx* alert =
            CCZqResizablePopupEx::simplePopup(kGiftFile, "alert2", false, kPopupOpenActionType_VerticalScaleIn);
        if (!alert) break;
        std::string line;
        SafeFormat::format(line, text("s2143").c_str(), "i", static_cast<int>(g->GetOptionData(0, 58)));
        if (CCZqFont* body = alert->getControlAsCCZqFont("<text>text")) body->setText(line.c_str());
        cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(
            alert, tagPOPMGR_instant_CCZqResizablePopupEx_SPoint_Error_ToolTip, false);
        break;
    }
    case 1: showConfirm("v67_1233", "v67_1234", "v67_1235", true); break;
    case 2: showConfirm("v67_1236", "v67_1237", "v67_1238", false); break;
    case 3: receiveClover(); break;
    default: cMessageBox::ShowMessageBox(kMessageBoxPlain, "v67_1241", nullptr); break;
    }
}

void cGiftInfoScene::showConfirm(const char* body, const char* body2, const char* body3, bool opening) {
    // Shared by two cases that differ in their three texts and in whether the box opens with an
    // animation. It sends nothing itself: the request waits for the yes button in
    // OnCurrencyReceiveCommand.
    CCZqPopupEx* box = CCZqPopupEx::simplePopup("spr/lobby_pop.zqspr", "system_pop4_yesno", false,
                                                opening ? kPopupOpenActionType_Default : kPopupOpenActionType_None);
    if (!box) return;
    std::string first = text(body);
    if (cInventory* inventory = cGlobal::sharedClass()->getInventory())
        if (cEventUserInfo* progress = inventory->GetEventUserInfoByKind(kCloverBonusEvent)) {
            // The reward limit comes from the player's progress in the event and takes the place
            // of the marker in the first text.
            const int32_t limit = progress->GetEventUserInfo()->MAX_REWARD_COUNT;
            STRINGUTIL::replace(first, "##MAXVALUE##", limit);
        }
    if (CCZqFont* t = box->getControlAsCCZqFont("<text>body")) t->setText(first.c_str());
    if (CCZqFont* t = box->getControlAsCCZqFont("<text>body2")) t->setText(text(body2).c_str());
    if (CCZqFont* t = box->getControlAsCCZqFont("<text>body3")) t->setText(text(body3).c_str());
    box->setCommandTarget(this, &cGiftInfoScene::OnCurrencyReceiveCommand);
    cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(box, tagPOPMGR_instant_CCZqPopupEx_CurrencyReceiveInfoPop,
                                                              false);
}

void cGiftInfoScene::receiveClover() {
    const _ReceiveSPointTable* info = m_clover.GetInfo();
    // This just sends the request. The row and the shared list are not changed here, so the clover
    // stays visible after the call.
    cNet::sharedClass()->SendCS_ASK_RECEIVED_SPOINT(info->uID, info->sendUserUID);
}

void cGiftInfoScene::OnCurrencyReceiveCommand(engine::Node*, void* command) {
    cSoundManager::sharedClass()->PlaySE(kButtonSound, false);
    cPopUpManager* popups = cPopUpManager::sharedClass();
    // Yes sends the request for a clover row and then removes the box; no closes it without
    // sending. Other commands just play the sound and leave the box open.
    if (named(command, "<btn>yesBtn")) {
        if (m_isClover) receiveClover();
        popups->removeInstantPopupByTag(tagPOPMGR_instant_CCZqPopupEx_CurrencyReceiveInfoPop);
    } else if (named(command, "<btn>noBtn")) {
        popups->instantPopupCloseByTag(tagPOPMGR_instant_CCZqPopupEx_CurrencyReceiveInfoPop, true);
    }
}

void cGiftInfoScene::SelectGift() {
    cGlobal* g = cGlobal::sharedClass();
    RondelItemManager* items = g->getRondelItemManager();
    if (!m_mail || !g->getInventory() || !items) return;
    const _MailBoxInfo info = *m_mail->GetInfo();
    const int64_t mailId = info.uID;
    // Stored before a popup is created, because cGiftBoxOpenEffect::EndEffect and
    // OnCommandCubeLimitPopup use this uid to find the mail. Setting it later could leave them
    // with the previously chosen mail.
    g->setSelectGiftOwnedMailUid(mailId);
    cSceneManager* scenes = cSceneManager::sharedClass();
    engine::Node* scene = scenes->getCurScene();
    if (!scene) return;
    cPopUpManager* popups = cPopUpManager::sharedClass();
    const _ITEM_INFO* item = info.itemInfoUID >= 0 ? items->GetItemInfo(info.itemInfoUID) : nullptr;
    // A buff item has its own popup and takes neither the box effect nor the shop popup. One left
    // from an earlier click is removed first, so two do not share the tag.
    if (item && item->itemType == kBuffItemType) {
        popups->removeInstantPopupByTag(tagPOPMGR_instant_cBuffGetPopup);
        if (cBuffGetPopup* buff = cBuffGetPopup::node()) {
            buff->createUI(item->buffCD);
            popups->instantPopupCurSceneAddChild(buff, tagPOPMGR_instant_cBuffGetPopup, true);
        }
        return;
    }
    engine::Node* popup = nullptr;
    int tag = 0;
    const BOX_TYPE_INFO* box = items->GetBoxTypeInfo(info.boxType);
    // "-1" as effect name means the box opens without an animation. A mail with no known box type
    // gets the same value and goes straight to the shop popup.
    const std::string effect = box ? field(box->effectName) : std::string("-1");
    if (box && effect != "-1") {
        // On this path the shop popup is not created here; it follows from EndEffect when the
        // animation finishes.
        if (cGiftBoxOpenEffect* open = cGiftBoxOpenEffect::node()) {
            open->InitGiftBoxOpenEffect(effect.c_str());
            popup = open;
            tag = tagPOPMGR_instant_cGiftBoxOpenEffect;
        }
    } else if (cShopPopUp* shop = cShopPopUp::node()) {
        // popup stays null when the shop popup cannot be set up, and nothing is then added to the
        // scene.
        if (shop->InitShopPopUp(false, scene, kShopGiftAccept, nullptr, false, false)) {
            popup = shop;
            tag = tagPOPMGR_instant_cShopPopUp_SHOP_POPUP_TYPE_GIFTACCEPT;
        }
    }
    // Both kinds of popup pass the same scene test: in the login, room, loading and game scenes
    // the mail is marked as selected but no popup appears.
    if (popup && sceneShowsReceivePopups(scenes->getCurSceneID()))
        popups->instantPopupCurSceneAddChild(popup, tag, true);
}

void cGiftInfoScene::OnCommandCubeLimitPopup(engine::Node*, void* command) {
    cSoundManager::sharedClass()->PlaySE(kButtonSound, false);
    cPopUpManager* popups = cPopUpManager::sharedClass();
    if (!named(command, "<btn>yesBtn")) {
        popups->removeInstantPopupByTag(kCubeLimitBoxTag);
        return;
    }
    cGlobal* g = cGlobal::sharedClass();
    auto* mails = g->getMailBoxList();
    const int64_t selected = g->getSelectGiftOwnedMailUid();
    // The box belongs to no particular mail, so the selected uid is looked up again; the mail may
    // have been received or dropped while the box was open.
    auto found = mails->find(selected);
    if (found == mails->end() || !found->second) return;
    RondelItemManager* items = g->getRondelItemManager();
    const _MailBoxInfo info = *found->second->GetInfo();
    // The request goes out just for a mail whose item id is valid and known to the item manager.
    if (items && info.itemInfoUID >= 0 && items->GetItemInfo(info.itemInfoUID))
        cNet::sharedClass()->SendCS_RECEIVED_MAILBOX(info.uID);
    popups->removeInstantPopupByTag(kCubeLimitBoxTag);
}
