/*
 * Writes the layouts the daily reward popup loads and sends the day's grant as a server message,
 * so a test drives the popup as a player would. SetUp writes both layout files before it enters
 * the lobby. A test then calls grant, waits in shownDaily until the popup runs, and sends button
 * names through press.
 */
#pragma once
// The lobby with the daily reward popup's layouts and the day's grant as the server sends it.
#include <cstring>
#include <string>
#include <vector>

#include "LobbyPanelFixture.h"
#include "ui/CCZqSprite.h"
#include "ui/CCZqUILayer.h"
#include "ui/cImgNumber.h"
#include "screens/Attendance/cDailyScene.h"
#include "model/Account/PlayerRecords.h"
#include "model/cOption.h"
#include "model/PopupOrders.h"
#include "model/cUtil.h"


namespace dailyreward {

using lobbypanel::LobbyPanelTest;
using lobbypanel::layer;
using lobbypanel::multi;
using lobbypanel::put;
using lobbypanel::scene;
using lobbypanel::text;

// A layout entry that carries nothing but a wait in milliseconds. delay("ShowUI", 300) keeps the
// main UI hidden for 0.3 s, so a test that steps four frames of 0.1 s is just past it.
inline std::string delay(const char* name, int ms) {
    return R"({"name": ")" + std::string(name) +
           R"(", "kind": "script", "script": {"text": "", "rect": [0, 1, 1, 0], "delay": )" + std::to_string(ms) + "}}";
}

inline std::string dailyFile() {
    const std::vector<std::string> main = {layer("<layer>card"),          scene("<scene>textbox_loop"),
                                           text("<text>infor_3"),         layer("<layer>moveCard", 40),
                                           layer("<layer>luckyitem", 70), scene("<scene>card_light"),
                                           scene("<scene>luckyitem_light")};
    const std::vector<std::string> result = {scene("<scene>gold"),          scene("<scene>card_light"),
                                             scene("<scene>luckyitem_light"), text("<text>LoginBonus"),
                                             layer("<layer>bonus", 40),       scene("<btn>Receive"),
                                             delay("ShowGold", 200),          delay("GoldTickTime", 400)};
    return lobbypanel::file({multi("bg", {delay("ShowUI", 300)}), multi("bg_ani", {}), multi("bg_start", {}),
                             multi("dailybonus_UI", main), multi("CardButton", {scene("<btn>start")}),
                             multi("Card_Roll", {}), multi("dailybonus_UI_Effect", result)});
}

// The rolling digits: a scene of layers "0" to "9".
inline std::string digitsFile() {
    std::string digits = lobbypanel::digitScene();
    // The 8 is the length of "digits" with both its quotes. Only the first match is renamed; if
    // the name were not found, replace would throw out_of_range.
    digits.replace(digits.find("\"digits\""), 8, "\"numberscroll\"");
    return lobbypanel::file({}, {}, digits);
}

class LobbyDailyRewardTest : public LobbyPanelTest {
protected:
    void SetUp() override {
        LobbyPanelTest::SetUp();
        dir.write("spr/pop_daily_bonus.zqspr", dailyFile());
        dir.write("spr/rolling_num.zqspr", digitsFile());
        enterLobby();
    }
    // The grant of the day: gold, a card and a lucky item.
    void grant(int64_t gold, int64_t cardUid) {
        // Body layout: an int32 of 0 at offset 0, the gold as int64 at 4, the card record at 12
        // and the lucky item right behind it, so its offset moves with the size of the card
        // record. A cardUid of 0 makes a grant without an owned card.
        stRONDEL_ITEM card{};
        card.OwnedItemUID = cardUid;
        OWNED_SKILL_INFO lucky{};
        lucky.ownedSkillUID = 77;
        std::vector<char> body;
        put<int32_t>(body, 0, 0);
        put<int64_t>(body, 4, gold);
        put(body, 12, card);
        put(body, 12 + sizeof card, lucky);
        receive(netid::SC_RESULT_DAILY_CHARACTER_CARD, body);
    }
    cDailyScene* shownDaily() {
        // Waits at most 60 frames of 0.01 s, 0.6 s in all, and gives null if the popup is not
        // running by then.
        for (int i = 0; i < 60; ++i) {
            auto* popup = dynamic_cast<cDailyScene*>(
                cPopUpManager::sharedClass()->getChildByOrderAndScene(popup_order_lobby_daily, SCENE_LOBBY));
            if (popup && popup->isRunning()) return popup;
            frames(1, 0.01f);
        }
        return nullptr;
    }
    void press(cDailyScene* popup, const char* name) { popup->OnCommand(nullptr, const_cast<char*>(name)); }
};

}  // namespace dailyreward
