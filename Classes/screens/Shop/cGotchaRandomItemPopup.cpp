/*
 * Builds a popup around points that turn into tickets, and opens a box choice for tickets or
 * coins. node() loads the layout, then build() fills gauge, list, prices and ticket buttons in
 * turn, each reading the global account state afresh instead of keeping a copy. Later input
 * arrives through OnCommand, which sends ticket boxes straight to openChoice and coin boxes
 * through a balance check first. WayRowKey and isWayOpen are static and hold no popup state, so
 * the tooltip can ask isWayOpen about the same ways.
 */
#include "cGotchaRandomItemPopup.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "ui/CCZqFont.h"
#include "ui/CCZqMenuItemSpriteEx.h"
#include "ui/CCZqScrollLayerEx.h"
#include "ui/CCZqSprite.h"
#include "ui/CCZqUILayerEx.h"
#include "ui/cImgNumber.h"
#include "cFreeRondomBoxChoicePopup.h"
#include "cGotchaToolTip.h"
#include "screens/Scene/cSceneManager.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cPlayer.h"
#include "model/Data/GlobalGameConstants.h"
#include "model/GlobalTags.h"
#include "ui/Text/StringUtil.h"
#include "model/cPopUpManager.h"
#include "model/cSoundManager.h"
#include "ui/Text/cStringTable.h"
#include "model/cUtil.h"

namespace {
constexpr int kButtonSound = 7;
// Index of the option that holds the points needed for one ticket; fillGauge uses its value as the
// gauge's full mark.
constexpr int kPointsPerTicketOption = 49;
// The text of way 6 gets its row number but no point value, so fillWays skips the ##SPPOINT##
// replacement for it.
constexpr int kNumberOnlyWay = 6;
// A list of at most this many rows fits its box: the scroll does not react to touches.
constexpr int kRowsWithoutScroll = 8;
constexpr int kSpecialTickets = 5;
// The option group entry that shows way 15.
constexpr int kWay15Group = 2;
constexpr int kWay15Index = 2;

void setText(CCZqPopupEx* popup, const char* name, const std::string& text) {
    if (CCZqFont* label = popup->getControlAsCCZqFont(name)) label->setText(text.c_str());
}

void showControl(CCZqPopupEx* popup, const char* name, bool visible) {
    if (engine::Node* control = popup->getControl(name)) control->setVisible(visible);
}

// A control missing from the layout is skipped silently, as in the two helpers above, so a layout
// may leave out a number without breaking the popup.
void setNumber(CCZqPopupEx* popup, const char* name, long long value) {
    if (cImgNumber* number = popup->getControlAsImgNumber(name)) {
        char text[32];
        std::snprintf(text, sizeof text, "%lld", value);
        number->SetText(text, false);
    }
}

cPlayer* player() { return cGlobal::sharedClass()->GetMyPlayerInfoInLobby(); }
}  // namespace

// The range check comes before the table access, since way indexes the 17 entries directly. Ways
// 14 and 15 are special: 14 has an empty key and never gets a row, while 15 gets one only when its
// option group value is not 0. Callers test the first character of the result, so the function
// returns "" and never null.
const char* cGotchaRandomItemPopup::WayRowKey(int way) {
    static const char* const kKeys[17] = {"",      "s3515", "s3516", "s3517", "s3518", "s3519", "s3520", "s3521", "s3522",
                                          "s3523", "s3524", "s3525", "s3526", "s5414", "",      "v62_1044", "v62_1432"};
    if (way < kFirstWay || way > kLastWay) return "";
    if (way == 15 && cGlobal::sharedClass()->GetOptionGroupValue(kWay15Group, kWay15Index) == 0) return "";
    return kKeys[way];
}

bool cGotchaRandomItemPopup::isWayOpen(int way) { return cGlobal::sharedClass()->CheckSPointExpEnable(way); }

cGotchaRandomItemPopup* cGotchaRandomItemPopup::node() {
    auto* popup = new cGotchaRandomItemPopup();
    // Until autorelease() runs, the popup belongs to this function alone, which is why a failed
    // build is answered with a plain delete.
    if (!popup->CCZqPopupEx::init() || !popup->build()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

bool cGotchaRandomItemPopup::build() {
    // The layout must be loaded before the fill methods run, because they look up their controls
    // by name and skip those they do not find.
    if (!initWithMultiSceneOfFile(kFile, "gift_1", true, kPopupOpenActionType_Default)) return false;
    setCommandTarget(this, &cGotchaRandomItemPopup::OnCommand);
    fillGauge();
    fillWays();
    fillPrices();
    const cPlayer* me = player();
    // Without a player record the count is 0, which disables both ticket buttons.
    setTiketNum(me ? me->GetUserInfo()->characterTicketCount : 0);
    return true;
}

// Shows the points as a share of one ticket: with 30 points and 120 per ticket the bar is set to
// 0.25 and the label reads "30/120". On the deliberation server the gauge, the point label and the
// ticket label are all hidden, though their values are still filled in.
void cGotchaRandomItemPopup::fillGauge() {
    cGlobal* g = cGlobal::sharedClass();
    const bool review = g->isDeliberationServer();
    const int64_t perTicket = g->GetOptionData(0, kPointsPerTicketOption);
    const cPlayer* me = player();
    const int points = me ? me->GetUserInfo()->sendSPointExp : 0;
    if (engine::Node* gauge = getControl("<layer>gauge")) {
        gauge->setVisible(!review);
        // The bar is looked up by its tag first, so a second call updates the existing sprite and
        // does not stack another one on the gauge.
        auto* bar = dynamic_cast<CCZqSprite*>(gauge->getChildByTag(kGaugeTag));
        if (!bar) {
            bar = CCZqSprite::spriteMultiSceneWithFile("spr/gauge.zqspr", "gauge_14");
            if (bar) gauge->addChild(bar, 0, kGaugeTag);
        }
        // The test on perTicket keeps an option value of 0 out of the division.
        if (bar && perTicket > 0)
            cUtil::UpdateGauge(gauge, bar, static_cast<float>(points) / static_cast<float>(perTicket), true);
    }
    char text[64];
    std::snprintf(text, sizeof text, "%d/%lld", points, static_cast<long long>(perTicket));
    setText(this, "<text>giftpoint", text);
    showControl(this, "<text>giftpoint", !review);
    showControl(this, "<text>gift", !review);
}

// Fills the list in two passes: the first counts the open ways to choose between the "none open"
// text and the rows, the second builds the rows. Way event 9 decides which of the two labels is
// used, and the other one is blanked so that its layout text does not show.
void cGotchaRandomItemPopup::fillWays() {
    cGlobal* g = cGlobal::sharedClass();
    cStringTable* strings = cStringTable::sharedClass();
    int open = 0;
    for (int way = kFirstWay; way <= kLastWay; ++way)
        if (isWayOpen(way)) ++open;
    const bool eventList = g->CheckSPointEvent(kWayEvent);
    CCZqFont* label = getControlAsCCZqFont(eventList ? "<text>way_2" : "<text>way");
    if (CCZqFont* other = getControlAsCCZqFont(eventList ? "<text>way" : "<text>way_2")) other->setText("");
    if (open == 0) {
        if (label) {
            label->setText(strings->getText("s3514").c_str());
            label->setTextAlignment(CCZqFont::kTextAlignment_Center);
        }
        return;
    }
    if (label) label->setText("");
    CCZqScrollLayerEx* scroll = getControlAsCCZqScrollLayerEx("<scroll>way");
    if (!scroll) return;
    scroll->setScrollType(0);
    int row = 0;
    // Each row uses up one open way, so the loop can stop early once there are as many rows as
    // open ways. An open way without a key makes no row, and then the loop runs to the last way.
    for (int way = kFirstWay; way <= kLastWay && row < open; ++way) {
        const char* key = WayRowKey(way);
        if (!isWayOpen(way) || !key[0]) continue;
        CCZqUILayerEx* item = CCZqUILayerEx::simpleUI(kFile, "gift_1_scrolltext");
        if (!item) continue;
        // The number goes up only after the row layout exists, so the list has no gaps: with ways
        // 1, 3 and 5 open the rows are numbered 1, 2 and 3. The points are still looked up by way,
        // not by row.
        ++row;
        std::string text = strings->getText(key).c_str();
        STRINGUTIL::replace(text, "##NUMBER##", row);
        if (way != kNumberOnlyWay) STRINGUTIL::replace(text, "##SPPOINT##", SEND_SPOINT_EXP[way]);
        if (CCZqFont* line = item->getControlAsCCZqFont("<text>way")) line->setText(text.c_str());
        scroll->addItem(item);
    }
    if (row <= kRowsWithoutScroll) scroll->setTouchEnable(false);
}

// The two ticket prices come from a constant table, the two coin prices from the item info.
// openCoinBox compares the balance with that same sell price, so the number shown and the number
// checked agree.
void cGotchaRandomItemPopup::fillPrices() {
    setNumber(this, "<_imgNum>normal_key", FREE_RANDOMBOX_ITEMINFO_PRICE[0]);
    setNumber(this, "<_imgNum>special_key", FREE_RANDOMBOX_ITEMINFO_PRICE[1]);
    setNumber(this, "<_imgNum>special_dia", cUtil::GetItemInfoSellPrice(FREE_RANDOMBOX_ITEMINFO_UID[eFreeRandomBox_expensive_dia]));
    setNumber(this, "<_imgNum>mega_dia", cUtil::GetItemInfoSellPrice(FREE_RANDOMBOX_ITEMINFO_UID[eFreeRandombox_mega_jackpot]));
}

// The count passed in drives the buttons, and reaches the label only when there is no player
// record. A caller should therefore update the account record before calling, or label and buttons
// will differ.
void cGotchaRandomItemPopup::setTiketNum(int tickets) {
    const cPlayer* me = player();
    char text[32];
    std::snprintf(text, sizeof text, "%d", me ? me->GetUserInfo()->characterTicketCount : tickets);
    setText(this, "<text>gift", text);
    // Each button follows the count both ways, so tickets arriving while the popup is open
    // make their boxes available.
    if (CCZqMenuItemSpriteEx* normal = getControlAsCCZqMenuItemSpriteEx("<btn>normal")) normal->setEnabled(tickets > 0);
    // Four tickets enable the normal box but not this one; the fifth enables both.
    if (CCZqMenuItemSpriteEx* special = getControlAsCCZqMenuItemSpriteEx("<btn>special"))
        special->setEnabled(tickets >= kSpecialTickets);
}

void cGotchaRandomItemPopup::ShowToolTip() {
    removeChildByTag(kToolTipTag);
    if (cGotchaToolTip* tip = cGotchaToolTip::node()) addChild(tip, 1, kToolTipTag);
}

void cGotchaRandomItemPopup::openChoice(int kind, int type) {
    cFreeRondomBoxChoicePopup* choice = cFreeRondomBoxChoicePopup::node();
    if (!choice) return;
    // The choice is set up with its kind and box type before the popup manager attaches it to the
    // scene.
    choice->initPopup(kind, type);
    cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(choice, tagPOPMGR_instant_cFreeRondomBoxChoicePopup, true);
}

// Nothing is spent here; the balance only decides which popup comes next. A balance equal to the
// price is enough: at a price of 100, 99 coins lead to the shop prompt and 100 to the choice. A
// missing player or unknown item ends the call without any popup.
void cGotchaRandomItemPopup::openCoinBox(int itemEntry, int kind, int type) {
    cPlayer* me = player();
    const int itemId = FREE_RANDOMBOX_ITEMINFO_UID[itemEntry];
    if (!me || !cGlobal::sharedClass()->GetItemInfo(itemId)) return;
    if (me->GetHaveCurrency(CURRENCY_COIN) < cUtil::GetItemInfoSellPrice(itemId)) {
        cSceneManager::sharedClass()->BuildGotoShop(2, false);
        return;
    }
    openChoice(kind, type);
}

// Command names are compared exactly, so a name not listed here plays the sound and does nothing
// else. The ticket boxes have no count check at this point and rely on setTiketNum having disabled
// their buttons.
void cGotchaRandomItemPopup::OnCommand(engine::Node*, void* name) {
    const char* command = static_cast<const char*>(name);
    if (!command) return;
    cSoundManager::sharedClass()->PlaySE(kButtonSound, false);
    if (std::strcmp(command, "<btn>normal") == 0) openChoice(eFreeRandomBox_normal, EBoxType_Normal);
    else if (std::strcmp(command, "<btn>special") == 0) openChoice(eFreeRandomBox_expensive, EBoxType_Daebak);
    else if (std::strcmp(command, "<btn>speial_dia") == 0)
        openCoinBox(eFreeRandomBox_expensive_dia, eFreeRandomBox_expensive_dia, EBoxType_Daebak_Dia);
    else if (std::strcmp(command, "<btn>mega_dia") == 0)
        openCoinBox(eFreeRandombox_mega_jackpot, eFreeRandombox_mega_jackpot, EBoxType_Mega);
    else if (std::strcmp(command, "<btn>mileages") == 0) ShowToolTip();
    else if (std::strcmp(command, "<btn>close") == 0) closePopup(nullptr);
}
