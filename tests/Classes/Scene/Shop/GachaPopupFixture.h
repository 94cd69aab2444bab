/*
 * Prepares a lucky-item scene in which the draw popup can open, with helpers to drive the popup
 * and read what it sends. Setup stores the prices and texts, saves and zeroes the global
 * social-point table, and only then shows the scene. A test opens the popup over that scene, runs
 * frames until its start animation is over, presses controls by name and looks up the resulting
 * boxes by tag. Requests are read from the peer at the other end of the link, and teardown puts
 * the point table back.
 */
#pragma once
// The lucky-item scene with the draw popup's layout, store rows and texts, for checks of the
// lucky-item draw popup.
#include <cstring>
#include <string>
#include <vector>

#include "Classes/Scene/LuckyItem/LuckyItemSceneFixture.h"
#include "ui/CCZqMenuItemSpriteEx.h"
#include "screens/Shop/cGotchaPopup.h"
#include "screens/LuckyItem/cLuckyItemInfoPopup.h"
#include "screens/Shop/cGotoShopPopUp.h"
#include "screens/Shop/cLuckyItemPopup.h"
#include "model/Data/cDataFileManager.h"
#include "model/Data/GlobalGameConstants.h"
#include "screens/Common/cMessageBox.h"

#include <algorithm>
#include <array>
#include <tuple>

namespace gachatest {

// Whether the gacha's three draw buttons, as its layout built them, take presses.
inline bool drawButtonsEnabled(cGotchaPopup* gacha) {
    // A button missing from the layout is skipped, so false means that at least one existing
    // button is disabled.
    for (const char* name : {"<btn>gacha_Nomal", "<btn>gacha_Premium1", "<btn>gacha_Premium2"})
        if (auto* button = gacha->getControlAsCCZqMenuItemSpriteEx(name))
            if (!button->isEnabled()) return false;
    return true;
}

using namespace luckyscenetest;

class GachaPopupTest : public LuckyItemScene {
protected:
    std::vector<std::string> extraLuckyUi() const override {
        std::vector<std::string> tracks = {layerTrack("<layer>bgAni"), layerTrack("<layer>mileage"), sceneTrack("<scene>bg"),
                                           sceneTrack("<scene>Btn_bg"), sceneTrack("<btn>close"), textTrack("<_text>price1"),
                                           textTrack("<_text>price2"), textTrack("<_text>price3")};
        for (const char* b : {"<btn>gacha_Nomal", "<btn>gacha_Premium1", "<btn>gacha_Premium2"}) tracks.push_back(sceneTrack(b));
        return {multi("Gacha_pop_UI", tracks), multi("Gacha_pop_start", {sceneTrack("<scene>s")}), multi("Gacha_pop", {sceneTrack("<scene>s")})};
    }
    void SetUp() override {
        LuckyItemScene::SetUp();
        std::vector<_SKILL_STORE_INFO> rows = {store(kStore, 0), store(24, 0), store(kCurrencyStore, -1)};
        // Ids 1, 2 and 158 get prices 1000, 300 and 2000, the last for eleven items; the currency
        // tests sit just below these numbers. Only the first element spells out std::tuple, which
        // gives the list its type.
        for (const auto& [id, price, count] : {std::tuple{1, 1000, 1}, {2, 300, 1}, {158, 2000, 11}}) {
            _SKILL_STORE_INFO row = store(id, 0);
            row.sellPrice = price;
            row.itemCount = count;
            rows.push_back(row);
        }
        putStores(rows);
        // Two placeholder forms are covered: with 30 points both %d and ##SPPOINT## must turn into
        // 30.
        cStringTable::sharedClass()->setEntries({{"s3255", "draw for gold?"}, {"s3256", "draw for dia?"},
                                                 {"s3361", "draw for gold, +%d points?"}, {"s3362", "draw for dia, +%d points?"},
                                                 {"s5409", "eleven for dia?"}, {"s5396", "eleven, +##SPPOINT## points?"}});
        // Saved before it is zeroed, because the table is global. With zeros the confirmation
        // shows its plain text unless a test sets an entry.
        std::copy(std::begin(SEND_SPOINT_EXP), std::end(SEND_SPOINT_EXP), savedExp.begin());
        std::fill(std::begin(SEND_SPOINT_EXP), std::end(SEND_SPOINT_EXP), 0);
        showLucky();
    }
    void TearDown() override {
        std::copy(savedExp.begin(), savedExp.end(), std::begin(SEND_SPOINT_EXP));
        LuckyItemScene::TearDown();
    }
    cGotchaPopup* openGacha() {
        cGotchaPopup* gacha = cGotchaPopup::node();
        // Without a popup nothing is added and the caller gets null, which the tests assert on
        // first.
        if (gacha) popups()->instantPopupCurSceneAddChild(gacha, cGotchaPopup::kTag, true);
        return gacha;
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine::Director::getInstance()->mainLoop(0.1f);
    }
    // Looked up anew on each call, since the box goes away once it is answered; null when none is
    // open.
    cMessageBox* confirmBox() { return dynamic_cast<cMessageBox*>(popups()->getInstantPopupByTag(cGotchaPopup::kConfirmTag)); }
    // Gives the currency type of the open shop prompt, or -1 when there is none.
    int shopPrompt() {
        auto* shop = dynamic_cast<cGotoShopPopUp*>(popups()->getInstantPopupByTag(cSceneManager::kGotoShopTag));
        return shop ? shop->getCurrencyType() : -1;
    }
    std::vector<std::vector<char>> requests(int id) {
        // Flushing first makes an empty answer mean that nothing was sent, not that a message is
        // still on its way.
        EXPECT_TRUE(link.flushed());
        std::vector<std::vector<char>> out;
        for (const gamepeer::PeerMessage& m : link.peer.Received())
            if (m.id == id) out.push_back(m.body);
        return out;
    }
    // Builds an expected message body from 32-bit values in the machine's byte order: {2, 0, 0}
    // becomes twelve bytes.
    static std::vector<char> bytes(std::initializer_list<int32_t> values) {
        std::vector<char> out;
        for (int32_t v : values) {
            out.resize(out.size() + 4);
            std::memcpy(out.data() + out.size() - 4, &v, 4);
        }
        return out;
    }
    std::array<int, SEND_SPOINT_EXP_COUNT> savedExp{};
};

}  // namespace gachatest
