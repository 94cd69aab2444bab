/*
 * Builds the state a mailbox test runs in and gives it short ways to drive and read it. Two free
 * functions turn track lists into layout files, and the fixture writes these before it enters the
 * lobby. Tests then fill the item, buff and box tables, place mails and clovers straight into the
 * lists held by the global object, press buttons by control name and read back texts, rows and
 * message boxes. The tables and the take-all container outlive a single popup, so set-up and
 * tear-down both reset them. Answer bodies are built here too, byte by byte.
 */
#pragma once
// The lobby over the loopback game peer with small layouts of the mailbox, its rows, the
// take-all popups and the buff popups, written to the lobby fixture's temporary folder. Time
// moves only by frames and the device clock the fixture steps.
#include <string>
#include <vector>

#include "../Lobby/LobbyPanelFixture.h"
#include "ui/CCZqFont.h"
#include "screens/Mail/cGiftInfoScene.h"
#include "screens/Mail/cMailBoxPopup.h"
#include "screens/Mail/cTakeAllCurrencyListPopup.h"
#include "ui/CCZqScrollLayer.h"
#include "model/Account/OwnedItemRecords.h"
#include "model/Account/OwnedItems.h"
#include "model/Account/cInventory.h"
#include "model/Account/cMailBoxInfo.h"
#include "model/Account/cReceiveSocialPointInfo.h"
#include "model/Data/GlobalGameConstants.h"
#include "model/Data/ItemRecords.h"
#include "model/Data/RondelItemManager.h"
#include "model/Data/ShopTableRecords.h"
#include "model/GlobalTags.h"
#include "screens/Common/cMessageBox.h"
#include "engine/MenuItem.h"
#include "support/ShopFrame.h"

namespace mailtest {

using lobbypanel::file;
using lobbypanel::layer;
using lobbypanel::multi;
using lobbypanel::put;
using lobbypanel::read;
using lobbypanel::scene;
using lobbypanel::scroll;
using lobbypanel::text;

// The rect takes the height second and the width third, so bound(400, 100) writes [0, 100, 400,
// 0]. Swapping the two arguments still gives a valid layout, just one of the wrong shape.
inline std::string bound(int w, int h) {
    return R"({"name": "<bound>", "kind": "script", "script": {"text": "<bound>", "rect": [0, )" + std::to_string(h) +
           ", " + std::to_string(w) + R"(, 0]}})";
}

// Track names are the contract here: tests and popups look controls up by these exact strings,
// such as "<btn>giftOk" in a row or "<btn>receiveall_i" in the box, so a renamed track shows up as
// a null control.
inline void writeMailLayouts(const testsupport::TempDir& dir) {
    std::vector<std::string> box = {scene("<btn>heart"), scene("<btn>item", "panel", 120, 50), scene("<btn>close"),
                                    scene("<btn>receiveall_h"), scene("<btn>receiveall_i"),
                                    scroll("<scroll>giftinforslot"), text("<text>nogiftinfo"), text("<text>giftnum", 40),
                                    text("<text>giftnumtext", 70), text("<text>giftnumtext2", 100),
                                    text("<text>giftnumtext3", 130), scene("<scene>giftnum"), scene("<scene>giftnum2"),
                                    scene("<scene>icon_new"), scene("<scene>icon_new2")};
    std::vector<std::string> row = {bound(400, 100), layer("<layer>userPhoto"), text("<text>nickName", 20),
                                    layer("<layer>receiveitem", 30), text("<text>giftMessage", 40),
                                    text("<text>giftDay", 50), text("<text>giftDay1", 60), layer("<layer>giftbonus", 70),
                                    scene("<btn>giftOk")};
    std::vector<std::string> bonus = {layer("<layer>item"), scene("<scene>dim"), text("<text>time", 40)};
    std::vector<std::string> line = {text("<text>info1"), layer("<layer>icon", 40), scene("<btn>info")};
    std::vector<std::string> single = {layer("<layer>userPhoto"), text("<text>nickName", 40),
                                       text("<text>giftMessage", 70), text("<text>giftMessage2", 100)};
    // One file holds the box, its row, its bonus and the take-all popups as separate multis. The
    // local vectors only keep the longer track lists readable; shorter ones are written in place.
    dir.write("spr/lobby_gift.zqspr",
              file({multi("bg", box), multi("giftInfor", row), multi("giftbonus", bonus),
                    multi("alert2", {scene("<scene>resize"), text("<text>text")}),
                    multi("gift_pop", {scene("<btn>btn_yes"), scene("<btn>btn_no")}),
                    multi("gift_pop2", {scroll("<scroll>pop"), text("<_text>pop_text"), scene("<btn>close"),
                                        scene("<btn>ok_btn")}),
                    multi("gift_bg2", line), multi("gift_pop3", {scroll("<scroll>pop"), scene("<btn>close")}),
                    multi("giftInfor2", single)},
                   {"icon", "Rivivov"}));
    dir.write("spr/lobby_pop.zqspr",
              file({multi("system_pop2_ok", {text("<text>body"), text("<text>title", 40), scene("<btn>ok")}),
                    multi("system_pop4_yesno", {text("<text>body"), text("<text>body2", 40), text("<text>body3", 70),
                                                scene("<btn>yesBtn"), scene("<btn>noBtn")}),
                    multi("greeting_pop", {text("<text>input"), scene("<btn>noBtn"), scene("<btn>closeBtn")})}));
}

// Same scheme as the mail layouts, for the popups a buff mail or a lacking currency leads to.
// Prefixes "<_text>" and "<text>" are different names, and a lookup has to use the one written
// here.
inline void writeBuffLayouts(const testsupport::TempDir& dir) {
    std::vector<std::string> list = {scroll("<scroll>item_list"), scene("<btn>closeBtn")};
    std::vector<std::string> row = {bound(300, 60), text("<_text>title"), text("<_text>content", 20),
                                    text("<_text>price", 30), scene("<_scene>dia"), scene("<_scene>gold"),
                                    scene("<_scene>point"), scene("<btn>btn_buy03"), scene("<_scene>lv"),
                                    scene("<scene>new"), layer("<_scene>buff_icon"), scene("<scene>slotlock"),
                                    scene("<btn>notBuff"), text("<_text>time", 40), text("<_text>time_red", 50),
                                    text("<_text>endlock", 60)};
    std::vector<std::string> buy = {scroll("<scroll>item_list"), text("<text>infotxt_01_red"),
                                    text("<text>infotxt_01", 20), scene("<_scene>check"), text("<_text>select_buff", 30),
                                    text("<text>infotxt_02", 40), text("<text>infotxt_03", 50), text("<_text>infotxt", 60),
                                    scene("<scene>all_select_buff"), scene("<scene>select_buff"), scene("<btn>check_BG"),
                                    layer("<scene>title"), scene("<_scene>dia"), scene("<_scene>gold"),
                                    scene("<btn>ok"), scene("<btn>cancel"), scene("<btn>reward2"), scene("<btn>reward3"),
                                    scene("<btn>buy_all"), scene("<btn>closeBtn")};
    // Adds a set of places for one to four items, 1 + 2 + 3 + 4 = 10 layers in all. The first
    // number is the size of the set and the second a zero-based place in it: n = 2 gives
    // "<layer>item_list2_0" and "<layer>item_list2_1".
    for (int n = 1; n <= 4; ++n)
        for (int i = 0; i < n; ++i) buy.push_back(layer("<layer>item_list" + std::to_string(n) + "_" + std::to_string(i)));
    std::vector<std::string> slot = {scene("<_scene>select"), scene("<_scene>check"), layer("<_scene>buff_icon"),
                                     scene("<_scene>lv"), text("<_text>itemname"), scene("<_scene>dia"),
                                     scene("<_scene>gold"), scene("<_scene>point"), text("<_text>price", 40),
                                     scene("<_scene>expire"), scene("<btn>itemlist_bg")};
    // The currency popups of n currencies hold n icon, value and name places.
    auto goods = [](int n) {
        // Three buttons come first, then three tracks for each currency, so goods(2) returns 9
        // tracks. Places are numbered from 1, unlike the item lists above: the second currency has
        // goods2_icon at 40, goods2_value at 45 and goods2_type at 50.
        std::vector<std::string> tracks = {scene("<btn>okBtn"), scene("<btn>cancelBtn"), scene("<btn>closeBtn")};
        for (int i = 1; i <= n; ++i) {
            const std::string k = std::to_string(i);
            tracks.push_back(layer("<layer>goods" + k + "_icon", 20 * i));
            tracks.push_back(text("<text>goods" + k + "_value", 20 * i + 5));
            tracks.push_back(text("<text>goods" + k + "_type", 20 * i + 10));
        }
        return tracks;
    };
    // The slot list serves two multis, item_list and item_list_no_currency, so a track added to it
    // appears in both.
    std::vector<std::string> multis = {
        multi("pop_bg", {}), multi("pop_list", list), multi("buff_list", row),
        multi("pop_buffcheck", {scene("<btn>close"), scene("<btn>return")}), multi("pop_buy_02", buy),
        multi("item_list", slot), multi("item_list_no_currency", slot),
        multi("icon_goods", {scene("<scene>dia"), scene("<scene>gold"), scene("<scene>point")}),
        multi("pop_attention", {layer("<layer>anibg"), layer("<layer>item_list", 20), text("<text>infotxt_02", 30),
                                text("<text>infotxt_01_red", 40), text("<text>infotxt_03", 50), scene("<btn>closeBtn"),
                                scene("<btn>reward2"), scene("<btn>reward3")}),
        multi("pop_buff_result_Alarm", {text("<text>v59_1062")}),
        multi("pop_new_buff_Alarm", {scene("<scene>resize"), text("<text>body")}),
        multi("pop_event", {scroll("<scroll>scrollLayer"), layer("<layer>center", 20), scene("<btn>ok")}),
        multi("pop_event2", {layer("<_scene>buff_icon"), text("<text>itemname"), text("<text>itemterm", 20)})};
    // Yields six multis, pop_buyAlarm_1 to pop_buyAlarm_3 and pop_lacking_1 to pop_lacking_3. The
    // number in the name equals the count of currency places inside.
    for (int n = 1; n <= 3; ++n) {
        multis.push_back(multi("pop_buyAlarm_" + std::to_string(n), goods(n)));
        multis.push_back(multi("pop_lacking_" + std::to_string(n), goods(n)));
    }
    // "buff_a" in the second list is the default icon name of buffRow, so the two must stay in
    // step.
    dir.write("spr/buff_item_UI.zqspr", file(multis, {"title_end", "item_bgani1", "buff_a", "buff_b", "buff_c"}));
}

// Base of the mail tests. It swaps the inventory's item manager for one of its own, so table rows
// loaded by a test stay out of the manager that was there before.
class MailTest : public lobbypanel::LobbyPanelTest {
protected:
    // Order matters: the base set-up comes first, the layouts are on disk before enterLobby, and
    // the inventory already points at the test's tables when the lobby is entered.
    void SetUp() override {
        LobbyPanelTest::SetUp();
        writeMailLayouts(dir);
        writeBuffLayouts(dir);
        // The item shop, which a lacking currency opens.
        ASSERT_TRUE(shopFrame.install());
        // The container of taken mails is static, so mails left by an earlier test would otherwise
        // be added to this test's summary.
        cTakeAllCurrencyListPopup::clear();
        savedTables = g->getInventory()->getRondelItemManager();
        g->getInventory()->setRondelItemManager(&tables);
        enterLobby();
    }
    // The inventory holds a bare pointer to a member of this fixture. It has to get the earlier
    // manager back before the fixture is destroyed, or it would point at freed memory in the next
    // test.
    void TearDown() override {
        cTakeAllCurrencyListPopup::clear();
        g->getInventory()->setRondelItemManager(savedTables);
        LobbyPanelTest::TearDown();
    }

    // Activates the menu item directly, without a touch position. A failed ASSERT leaves this
    // helper and not the calling test, which goes on with the failure recorded; callers that
    // depend on the press check its outcome themselves.
    static void press(CCZqUILayer* layer, const char* name) {
        ASSERT_NE(layer, nullptr) << name;
        auto* button = dynamic_cast<engine::MenuItem*>(layer->getControl(name));
        ASSERT_NE(button, nullptr) << name;
        button->activate();
    }
    // Accepts a null layer, so the result of a dynamic_cast can be passed straight in. "<missing>"
    // keeps an absent control apart from a font whose text is empty.
    static std::string shown(CCZqUILayer* layer, const char* name) {
        CCZqFont* font = layer ? layer->getControlAsCCZqFont(name) : nullptr;
        return font ? font->getText().str() : std::string("<missing>");
    }
    // An absent control counts as not visible, so a false result alone does not prove that the
    // name exists in the layout.
    static bool visible(CCZqUILayer* layer, const char* name) {
        engine::Node* node = layer ? layer->getControl(name) : nullptr;
        return node && node->isVisible();
    }
    // The body of a message box on the current scene, "" without one.
    std::string shownBox() const {
        // Looks at direct children of the scene and stops at the first message box. An empty
        // result can also mean a box whose body is empty.
        for (engine::Node* child : scenes->getCurScene()->getChildren())
            if (auto* box = dynamic_cast<cMessageBox*>(child)) return box->getBodyText();
        return std::string();
    }

    // Item, buff and box tables of the given rows.
    template <class T>
    void putRows(const char* name, const std::vector<T>& rows) {
        // The file is the rows' memory image with no header: two rows give 2 * sizeof(T) bytes.
        // The length is passed explicitly because the rows contain zero bytes, and T must be a
        // plain struct without pointers to owned data.
        dir.write(name, std::string(reinterpret_cast<const char*>(rows.data()), rows.size() * sizeof(T)));
    }
    static _ITEM_INFO itemRow(int id, int type, int buff = 0) {
        _ITEM_INFO r;
        // Clears padding as well as unset fields, since the whole struct is later written to a
        // file byte for byte.
        std::memset(&r, 0, sizeof r);
        r.itemInfoUID = id;
        r.itemType = type;
        r.buffCD = buff;
        return r;
    }
    // Name and content derive from the id: buffRow(71, 2, 10) carries "buff71" and "content71",
    // and the latter is the string table key under which a test sets the text it expects to see.
    static _BUFF_SYSTEM_DATA_INFO buffRow(int id, int currency, int price, const char* icon = "buff_a") {
        _BUFF_SYSTEM_DATA_INFO r;
        std::memset(&r, 0, sizeof r);
        r.BuffCD = id;
        r.BuffLevel = 1;
        r.BuffDurationTime = 86400;
        r.isBuy = 1;
        r.nCurrencyType = currency;
        r.nCurrencyValue = price;
        std::snprintf(r.BuffName, sizeof r.BuffName, "buff%d", id);
        std::snprintf(r.BuffContent, sizeof r.BuffContent, "content%d", id);
        std::snprintf(r.BuffIcon, sizeof r.BuffIcon, "%s", icon);
        return r;
    }
    // Items are written and loaded on every call, while an empty buff or box list skips its load
    // and leaves that table as it was. Each file is written before its loader runs under the same
    // relative name.
    void useTables(const std::vector<_ITEM_INFO>& items, const std::vector<_BUFF_SYSTEM_DATA_INFO>& buffRows,
                   const std::vector<BOX_TYPE_INFO>& boxes = {}) {
        putRows("Data/ItemList.dat", items);
        ASSERT_TRUE(tables.LoadItemInfoList("Data/ItemList.dat"));
        if (!buffRows.empty()) {
            putRows("Data/BuffTable.dat", buffRows);
            ASSERT_TRUE(tables.LoadBuffTable("Data/BuffTable.dat"));
        }
        if (!boxes.empty()) {
            putRows("Data/BoxType.dat", boxes);
            ASSERT_TRUE(tables.LoadBoxTypeInfo("Data/BoxType.dat"));
        }
    }

    int64_t now() const { return g->getServerTime(); }
    // A mail of a box with the opening effect "box_open", shown as a row whose receive button is
    // pressed: the effect plays.
    void pressMailedBox(int64_t id) {
        dir.write("spr/Store_Goods.zqspr", file({multi("ItemOpen_Bound", {})}, {"box_open"}));
        BOX_TYPE_INFO box;
        std::memset(&box, 0, sizeof box);
        // Type 6 ties the table row to the mail below, and effectName must match the name
        // "box_open" given to the layout file above; a change to one side needs the other.
        box.boxType = 6;
        std::strcpy(box.effectName, "box_open");
        useTables({itemRow(5301, 1)}, {}, {box});
        // The mail goes into the list first and is then edited through GetInfo, all before
        // InitGiftInfo receives it.
        cMailBoxInfo* mail = addMail(id, now() - 5);
        mail->GetInfo()->itemInfoUID = 5301;
        mail->GetInfo()->boxType = 6;
        mail->GetInfo()->mailBoxKind = MAIL_BOX_KIND_USESTRING;
        cGiftInfoScene* row = cGiftInfoScene::node();
        row->InitGiftInfo(mail);
        scenes->getCurScene()->addChild(row);
        press(row, "<btn>giftOk");
    }
    // Returns a mail that the global list owns, so callers may edit it but must not release it.
    // With no limit given, limitDate is 0.
    cMailBoxInfo* addMail(int64_t id, int64_t sent, int64_t limit = 0, const char* message = "") {
        _MailBoxInfo info{};
        info.uID = id;
        info.sendDate = sent;
        info.limitDate = limit;
        // The struct starts zeroed, so "no item" and "no skill" have to be set to -1 explicitly.
        info.itemInfoUID = -1;
        info.skillStoreIndex = -1;
        std::snprintf(info.message, sizeof info.message, "%s", message);
        std::snprintf(info.nickName, sizeof info.nickName, "%s", "friend");
        auto* mail = new cMailBoxInfo();
        mail->SetInfo(&info);
        // The reference from operator[] creates a null slot for a new id. For an id already
        // present the old mail is released first, so adding twice replaces it; the reference held
        // from new passes to the list.
        cMailBoxInfo*& slot = (*g->getMailBoxList())[id];
        if (slot) slot->release();
        slot = mail;
        return mail;
    }
    cReceiveSocialPointInfo* addClover(int64_t id, int64_t received, int64_t bonusLeft = 0) {
        _ReceiveSPointTable info{};
        info.uID = id;
        // Gives different clovers different senders: id 3 comes from user 903.
        info.sendUserUID = 900 + id;
        info.receiveDatetime = received;
        info.timeOutDatetime = received + 259200;
        std::snprintf(info.nickName, sizeof info.nickName, "%s", "pal");
        auto* clover = new cReceiveSocialPointInfo();
        clover->SetInfo(&info);
        // The bonus time is set on the object itself, apart from the record passed to SetInfo.
        clover->setBonusLeftTime(bonusLeft);
        cReceiveSocialPointInfo*& slot = (*g->getReceiveSPList())[id];
        if (slot) slot->release();
        slot = clover;
        return clover;
    }
    // The clover bonus event (kind 126) from start to end with its bonus kind and amount.
    void cloverEvent(int64_t start, int64_t end, int32_t kind = 2, int32_t state = 1) {
        // The kind parameter sets the bonus currency, not the event's KIND, which stays 126. The
        // amount is 5 in every call.
        _EVENT_INFO_CL e{};
        e.EVENT_SEQ = 77;
        e.KIND = 126;
        e.STATE = state;
        e.CURRENCY_TYPE = kind;
        e.CURRENCY_VALUE = 5;
        e.START_DATETIME = start;
        e.END_DATETIME = end;
        g->getInventory()->AddEventInfo(&e);
    }
    // Three frames of half a second let the popup get built before it is fetched. The result may
    // be null, so tests assert on it.
    cMailBoxPopup* openMailbox(int tab) {
        lobby->ShowMailBoxPopup(tab);
        frames(3, 0.5f);
        return cMailBoxPopup::getGiftBox();
    }
    static CCZqScrollLayer* listOf(cMailBoxPopup* box) {
        return box ? box->getControlAsCCZqScrollLayer("<scroll>giftinforslot") : nullptr;
    }
    // The row built in item i of the list, or null.
    static cGiftInfoScene* rowAt(cMailBoxPopup* box, int i) {
        // A null box, a missing list or item, and an item without a child tagged kRowTag all give
        // null, so no check is needed on the way.
        CCZqScrollLayer* list = listOf(box);
        engine::Node* item = list ? list->getItemByIndex(i) : nullptr;
        return item ? dynamic_cast<cGiftInfoScene*>(item->getChildByTag(cMailBoxPopup::kRowTag)) : nullptr;
    }

    // A currency mail of the given kind and amount, with no item and no skill.
    static _MailBoxInfo currencyMail(int64_t id, int kind, int64_t amount) {
        // Returned by value and not put in the mailbox; it is meant as content for a server
        // answer.
        _MailBoxInfo m{};
        m.uID = id;
        m.currencyType = kind;
        m.currencyValue = amount;
        m.itemInfoUID = -1;
        m.skillStoreIndex = -1;
        return m;
    }
    // A take-all answer's body (4238): the last read id, the result, then the mails.
    static std::vector<char> takeAllBody(int64_t last, int32_t result, const std::vector<_MailBoxInfo>& mails) {
        // Fields are packed without padding: the id at 0, the result at 8, the 16-bit count at 12
        // and the mails from 14, each sizeof(_MailBoxInfo) after the last. The count is cast, so a
        // list must stay within 65535 mails.
        std::vector<char> body;
        put<int64_t>(body, 0, last);
        put<int32_t>(body, 8, result);
        put<uint16_t>(body, 12, static_cast<uint16_t>(mails.size()));
        size_t at = 14;
        for (const _MailBoxInfo& m : mails) {
            put(body, at, m);
            at += sizeof m;
        }
        return body;
    }

    // A new fixture object is made for each test, so rows loaded here do not carry over to the
    // next one.
    RondelItemManager tables;
    // The manager found at set-up, kept only to be handed back; this fixture does not own it.
    RondelItemManager* savedTables = nullptr;
    testsupport::ShopFrame shopFrame;
};

}  // namespace mailtest
