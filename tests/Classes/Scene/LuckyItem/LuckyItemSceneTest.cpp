// The lucky-item scene built by the scene manager beside a plain lobby: answers come out of the
// loopback game peer as bytes through the client's receive road; the equip tab's requests reach
// the peer byte for byte; small layouts stand for the sprite files; the virtual clock runs the
// balloons.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "Classes/Util/Account/AccountTablesFixture.h"
#include "Classes/Util/PeerLink.h"
#include "RenderBridge/CCZqFont.h"
#include "RenderBridge/CCZqResizablePopupEx.h"
#include "RenderBridge/CCZqUILayer.h"
#include "Scene/Common/cCurrencyDirectNoticePopup.h"
#include "Scene/LuckyItem/cLuckyItemEquipLayer.h"
#include "Scene/LuckyItem/cLuckyItemInvenScene.h"
#include "Scene/LuckyItem/cLuckyItemSortPopup.h"
#include "Scene/LuckyItem/cLuckyItemToolTipPopup.h"
#include "Scene/LuckyItem/cMaxSkillInventoryConfirmPopup.h"
#include "Scene/Shop/cGachaResult.h"
#include "Scene/cSceneManager.h"
#include "Util/Account/cLuckyItemManager.h"
#include "Util/cOption.h"
#include "Util/cPopUpManager.h"
#include "Util/cStringTable.h"
#include "engine/Director.h"
#include "engine/UserDefault.h"
#include "support/LayerLinks.h"
#include "support/ScopedRestore.h"
#include "support/SceneTransition.h"
#include "support/TempDir.h"
#include "support/WallGuard.h"
#include "zqrender/ZqFileUtils.h"

namespace {

constexpr int kPlain = 700, kOther = 701, kSameGroup = 702, kCoinPrize = 703, kCard = 2100;
constexpr int kStore = 23, kCurrencyStore = 30;

std::string track(const std::string& name, const std::string& body) { return R"({"name": ")" + name + R"(", )" + body + "}"; }
std::string textTrack(const std::string& name) {
    return track(name, R"("kind": "text", "label": "-", "textData": {"rect": [0, 20, 200, 0], "size": 12})");
}
std::string sceneTrack(const std::string& name) { return track(name, R"("scene": {"scene": "panel", "x": 10, "y": 10})"); }
std::string boundTrack() { return track("<bound>", R"("kind": "script", "script": {"text": "<bound>", "rect": [0, 60, 200, 0]})"); }
std::string multi(const std::string& name, const std::vector<std::string>& tracks) {
    std::string all;
    for (const std::string& t : tracks) all += (all.empty() ? "" : ",") + t;
    return R"({"name": ")" + name + R"(", "playTime": 500, "tracks": [)" + all + "]}";
}
std::string file(const std::vector<std::string>& multis) {
    std::string all;
    for (const std::string& m : multis) all += (all.empty() ? "" : ",") + m;
    return R"({"format": "zqspr", "version": 1, "images": [{"fill": [9, 9, 9, 255], "width": 100, "height": 140}],)"
           R"("sheets": [{"image": 0, "rect": [0, 0, 100, 140], "offset": [0, 0]}],)"
           R"("scenes": [{"name": "panel", "playTime": 500, "layers": [{"name": "f", "keys": [{"time": 0, "sheet": 0}]}]}],)"
           R"("multiScenes": [)" + all + "]}";
}

// A copy of a field of a packed record (the assertions bind references to their arguments).
template <class T>
T val(T value) {
    return value;
}

struct Body {
    std::vector<char> bytes;
    template <class T>
    Body& put(const T& value) {
        const char* p = reinterpret_cast<const char*>(&value);
        bytes.insert(bytes.end(), p, p + sizeof(T));
        return *this;
    }
    int size() const { return static_cast<int>(bytes.size()); }
};

OWNED_SKILL_INFO record(int64_t uid, int skill, int enchant = 0) {
    OWNED_SKILL_INFO r{};
    r.ownedSkillUID = uid;
    r.SkillUID = skill;
    r.enchantNum = enchant;
    r.ExpireDate = -1;
    r.RemainCount = -1;
    return r;
}

class PlainScene : public cSceneBase {
public:
    static PlainScene* make(SCENE id) {
        auto* scene = new PlainScene(id);
        scene->init();
        scene->autorelease();
        return scene;
    }

private:
    explicit PlainScene(SCENE id) : cSceneBase(id) {}
};

class LuckyItemScene : public accounttest::AccountTables {
    testsupport::LayerLinks m_links;

protected:
    void SetUp() override {
        AccountTables::SetUp();
        engine::Director::getInstance();
        CCZqUILayer::s_defaultFontName = testsupport::fixturePath("/fonts/DejaVuSans.ttf");
        ZqFileUtils::SetCDNDataPath(data.path().c_str());
        std::vector<std::string> ui = {multi("luckyitem_sort", {sceneTrack("<_scene>grade"), sceneTrack("<btn>grade1"),
                                                                sceneTrack("<btn>latest"), sceneTrack("<btn>level"),
                                                                sceneTrack("<btn>grade2"), sceneTrack("<btn>close")})};
        for (int i = 1; i <= 4; ++i) ui.push_back(multi("Alert" + std::to_string(i), {boundTrack(), textTrack("<text>body")}));
        root.put("spr/lobby_Luckyitem_UI.zqspr", file(ui));
        root.put("spr/lobby_pop.zqspr", file({multi("system_pop2_ok", {boundTrack(), textTrack("<text>body")})}));
        root.put("spr/lobby_card_character.zqspr",
                 file({multi("pop_iteminfo", {textTrack("<text>itemname"), textTrack("<text>itemstat"), textTrack("<text>iteminfo"),
                                              sceneTrack("<scene>arrow1"), sceneTrack("<scene>arrow2"), sceneTrack("<scene>arrow3"),
                                              sceneTrack("<scene>arrow4"), sceneTrack("<btn>btn_chat_link")})}));
        root.put("spr/Tooltipbox.zqspr", file({multi("pop_iteminfo_SS_jewel", {textTrack("<text>itemname")})}));
        cStringTable::sharedClass()->setEntries({{"s3535", "max soon"}, {"s2711", "slot 4 locked"}, {"s2912", "from %d to %d"},
                                                 {"v62_1264", "take off ##LinkItem##?"}, {"s2804", "free"}, {"s2805", "put one"},
                                                 {"s2806", "locked"}, {"s2809", "needs A"}});
        _SKILL_UID_INFO plain = skillRow(kPlain, 1, 0, 11);
        plain.MaxEnchantNum = 10;
        _SKILL_UID_INFO prize = skillRow(kCoinPrize, 0);
        prize.skillKind = 2;
        prize.resellCurrencyType = 2;
        prize.resellPrice = 40;
        putSkills({plain, skillRow(kOther, 2, 0, 21), skillRow(kSameGroup, 3, 0, 12), prize});
        putSlots({0, 0, 0, 4});
        putStores({store(kStore, 0), store(kCurrencyStore, -1)});
        putItems({itemRow(kCard, 2, 7)});
        addCard(9000, kCard, 1);
        me()->stCharInfo.ownedItemUID = 9000;
        me()->stCharInfo.gradeType = 1;
        me()->MaxSkillInventory = 20;
        scenes = cSceneManager::sharedClass();
        scenes->setUseDelayChangeScene(false);
        lobby = PlainScene::make(SCENE_LOBBY);
        lobby->onEnter();
        scenes->AddScene(lobby);
        lucky = cLuckyItemInvenScene::create();
        ASSERT_NE(lucky, nullptr);
        lucky->onEnter();
        scenes->AddScene(lucky);
        ASSERT_TRUE(link.connect());
        scenes->ChangeScene(SCENE_LOBBY);
        testsupport::finishSceneTransition();
    }
    void TearDown() override {
        link.stop();
        lucky->onExit();
        lobby->onExit();
        testsupport::restoreFileRoots();
        AccountTables::TearDown();
    }
    static _SKILL_STORE_INFO store(int id, int probability) {
        _SKILL_STORE_INFO s{};
        s.storeIndex = id;
        s.sellPrice = 100;
        s.probabilityIndex = probability;
        return s;
    }
    void putStores(const std::vector<_SKILL_STORE_INFO>& rows) {
        root.putRecords("Data/SkillStore.dat", rows);
        ASSERT_TRUE(skills->LoadSkillStoreList("Data/SkillStore.dat"));
    }
    void showLucky() {
        scenes->ChangeScene(SCENE_LUCKYITEM);
        testsupport::finishSceneTransition();
        ASSERT_EQ(cLuckyItemInvenScene::getCurrent(), lucky);
    }
    void deliver(int id, const Body& body) {
        ASSERT_TRUE(link.peer.Send(id, body.bytes.data(), body.size()));
        marker = marker == 4990 ? 4991 : 4990;
        ASSERT_TRUE(link.peer.Send(marker));
        testsupport::WallGuard guard;
        while (!guard.expired() && link.net->getLastRecvPacketID() != marker) {
            engine::Director::getInstance()->mainLoop(0.0f);
            link.peer.Pump();
            if (link.net->getLastRecvPacketID() != marker) {
                std::vector<pollfd> fds;
                if (clClientSocket* s = link.net->getGameSocket(); s && s->GetDescriptor() >= 0)
                    fds.push_back({s->GetDescriptor(), POLLIN, 0});
                if (link.peer.ClientDescriptor() >= 0) fds.push_back({link.peer.ClientDescriptor(), POLLIN, 0});
                poll(fds.data(), fds.size(), guard.leftMs(5));
            }
        }
        ASSERT_EQ(link.net->getLastRecvPacketID(), marker);
    }
    std::string balloonText() const {
        auto* balloon = dynamic_cast<CCZqResizablePopupEx*>(lucky->getChildByTag(cLuckyItemInvenScene::kSlotBalloonTag));
        CCZqFont* font = balloon ? balloon->getControlAsCCZqFont("<text>body") : nullptr;
        return font ? std::string(balloon->getMultiSceneName().c_str()) + ":" + font->getText().c_str() : "";
    }
    // The bodies of the 2820 requests the peer received, as (slot, uid).
    std::vector<std::pair<int32_t, int64_t>> equipRequests() {
        EXPECT_TRUE(link.flushed());
        std::vector<std::pair<int32_t, int64_t>> out;
        for (const gamepeer::PeerMessage& m : link.peer.Received())
            if (m.id == 2820) {
                EXPECT_EQ(m.body.size(), 12u);
                if (m.body.size() != 12) continue;
                int32_t slot;
                int64_t uid;
                std::memcpy(&slot, m.body.data(), 4);
                std::memcpy(&uid, m.body.data() + 4, 8);
                out.emplace_back(slot, uid);
            }
        return out;
    }
    cPopUpManager* popups() { return cPopUpManager::sharedClass(); }

    int marker = 4990;
    testsupport::ScopedRestore<std::string> savedFont{CCZqUILayer::s_defaultFontName};
    testsupport::TempDir data;
    popuptest::PeerLink link;
    cSceneManager* scenes = nullptr;
    PlainScene* lobby = nullptr;
    cLuckyItemInvenScene* lucky = nullptr;
};

TEST_F(LuckyItemScene, EquipAnswerFillsOrEmptiesTheSlotAndShowsTheBalloonForFiveSeconds) {
    addLucky(501, kPlain, 6);
    addLucky(502, kOther);
    me()->skillSlotinfo[1] = record(777, kOther);
    showLucky();
    cOption* option = g->getOption();
    option->setEquipLuckyItemMaxEnhanceAlert(true);
    option->setEquipLuckyItemMaxEnhanceAlertCount(4);

    deliver(4225, Body().put<int32_t>(1).put<int64_t>(-1));
    EXPECT_EQ(val(me()->skillSlotinfo[1].ownedSkillUID), -1);
    EXPECT_EQ(val(me()->skillSlotinfo[1].SkillUID), 0);
    EXPECT_EQ(balloonText(), "") << "an emptied slot shows no balloon";

    deliver(4225, Body().put<int32_t>(2).put<int64_t>(501));
    EXPECT_EQ(val(me()->skillSlotinfo[2].ownedSkillUID), 501);
    EXPECT_EQ(val(me()->skillSlotinfo[2].enchantNum), 6);
    EXPECT_EQ(balloonText(), "Alert3:max soon");
    EXPECT_EQ(option->getEquipLuckyItemMaxEnhanceAlertCount(), 5);
    engine::Director::getInstance()->mainLoop(cLuckyItemInvenScene::kSlotBalloonLife + 0.1f);
    EXPECT_EQ(balloonText(), "") << "gone after five seconds";

    // The alert count is used up; slot 3 needs a card of grade 4.
    deliver(4225, Body().put<int32_t>(3).put<int64_t>(502));
    EXPECT_EQ(balloonText(), "Alert4:slot 4 locked");
    engine::Director::getInstance()->mainLoop(cLuckyItemInvenScene::kSlotBalloonLife + 0.1f);
    EXPECT_EQ(balloonText(), "");

    // A slot outside 0-3 or a short body changes nothing.
    deliver(4225, Body().put<int32_t>(4).put<int64_t>(502));
    deliver(4225, Body().put<int32_t>(0).put<int32_t>(1));
    EXPECT_EQ(val(me()->skillSlotinfo[0].ownedSkillUID), 0);
}

TEST_F(LuckyItemScene, BoxAnswerAddsItemsOrCurrencyAndChecksItsCount) {
    cCurrencyDirectNoticePopup::setIsDirectCurrency(false);
    showLucky();
    // One currency prize from a box without a draw: no item, the added-currency path instead.
    deliver(4223, Body().put<int32_t>(0).put<int32_t>(kCurrencyStore).put<int32_t>(1).put(record(601, kCoinPrize)));
    EXPECT_EQ(inv->GetSkillItem(601), nullptr);
    EXPECT_TRUE(cCurrencyDirectNoticePopup::getIsDirectCurrency());
    EXPECT_EQ(popups()->getInstantPopupByTag(cLuckyItemInvenScene::kMultiGachaResultTag), nullptr);
    EXPECT_EQ(popups()->getInstantPopupByTag(cLuckyItemInvenScene::kSingleGachaResultTag), nullptr);
    cCurrencyDirectNoticePopup::setIsDirectCurrency(false);

    // Two records of a drawn box: both owned, the list result opens.
    deliver(4223, Body().put<int32_t>(0).put<int32_t>(kStore).put<int32_t>(2).put(record(602, kPlain)).put(record(603, kOther)));
    EXPECT_NE(inv->GetSkillItem(602), nullptr);
    EXPECT_NE(inv->GetSkillItem(603), nullptr);
    auto* result = dynamic_cast<cGachaResult*>(popups()->getInstantPopupByTag(cLuckyItemInvenScene::kMultiGachaResultTag));
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->getStoreId(), kStore);
    EXPECT_EQ(result->getItems().size(), 2u);
    EXPECT_EQ(lucky->getLastBoxKind(), kStore);

    // A count beyond the bytes or below zero ignores the whole message.
    const struct {
        int32_t count;
    } bad[] = {{2}, {-1}};
    for (const auto& c : bad) {
        deliver(4223, Body().put<int32_t>(0).put<int32_t>(kStore).put<int32_t>(c.count).put(record(604, kPlain)));
        EXPECT_EQ(inv->GetSkillItem(604), nullptr) << c.count;
    }
    deliver(4224, Body().put<int64_t>(50).put<int32_t>(3).put<int64_t>(602).put<int64_t>(603));
    EXPECT_NE(inv->GetSkillItem(602), nullptr) << "a short sale list sells nothing";
    deliver(4224, Body().put<int64_t>(50).put<int32_t>(2).put<int64_t>(602).put<int64_t>(603));
    EXPECT_EQ(inv->GetSkillItem(602), nullptr);
    EXPECT_EQ(inv->GetSkillItem(603), nullptr);
}

TEST_F(LuckyItemScene, InventorySizeNoticeAndGotoStateClamp) {
    showLucky();
    deliver(4319, Body().put<int32_t>(20));
    EXPECT_EQ(popups()->getInstantPopupByTag(cLuckyItemInvenScene::kMaxInventoryNoticeTag), nullptr);
    deliver(4319, Body().put<int32_t>(0));
    EXPECT_EQ(val(me()->MaxSkillInventory), 20) << "below 1 is ignored";
    deliver(4319, Body().put<int32_t>(25));
    EXPECT_EQ(val(me()->MaxSkillInventory), 25);
    auto* notice =
        dynamic_cast<cMaxSkillInventoryConfirmPopup*>(popups()->getInstantPopupByTag(cLuckyItemInvenScene::kMaxInventoryNoticeTag));
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->getText(), "from 20 to 25");

    const struct {
        int gotoState, tab;
    } cases[] = {{7, LUCKYITEM_TAB_COMPOSE}, {-3, LUCKYITEM_TAB_EQUIP}, {1, LUCKYITEM_TAB_ENCHANT}};
    for (const auto& c : cases) {
        scenes->ChangeScene(SCENE_LOBBY);
        testsupport::finishSceneTransition();
        g->setGotoState(c.gotoState);
        showLucky();
        EXPECT_EQ(lucky->getCurrentTab(), c.tab) << c.gotoState;
        EXPECT_EQ(g->getGotoState(), 0);
        EXPECT_EQ(lucky->getGradeFilter(), cLuckyItemInvenScene::kAllGrades);
    }
}

TEST_F(LuckyItemScene, SortPopupCyclesGradesAndSavesTheSortKind) {
    engine::UserDefault::getInstance()->setIntegerForKey(cLuckyItemInvenScene::kSortKey, 2);
    showLucky();
    EXPECT_EQ(lucky->getSortType(), 2);
    lucky->ShowSortPopup(false);
    auto* popup = dynamic_cast<cLuckyItemSortPopup*>(popups()->getInstantPopupByTag(cLuckyItemInvenScene::kSortPopupTag));
    ASSERT_NE(popup, nullptr);
    std::vector<int> grades;
    for (int i = 0; i < 8; ++i) {
        ASSERT_TRUE(popup->sendCommand("<btn>grade1"));
        grades.push_back(lucky->getGradeFilter());
    }
    EXPECT_EQ(grades, (std::vector<int>{5, 4, 3, 2, 1, 0, 6, 5}));
    const struct {
        const char* button;
        int kind;
    } presses[] = {{"<btn>level", 4}, {"<btn>level", 3}, {"<btn>latest", 6}, {"<btn>latest", 5}, {"<btn>grade2", 2}, {"<btn>grade2", 1}};
    for (const auto& p : presses) {
        ASSERT_TRUE(popup->sendCommand(p.button));
        EXPECT_EQ(lucky->getSortType(), p.kind) << p.button;
        EXPECT_EQ(engine::UserDefault::getInstance()->getIntegerForKey(cLuckyItemInvenScene::kSortKey, 0), p.kind);
    }
}

TEST_F(LuckyItemScene, EquipUnequipsTheSameTypeGroupFirstEvenWhenExclusive) {
    addLucky(801, kSameGroup);
    addLucky(802, kPlain);
    me()->skillSlotinfo[0] = record(801, kSameGroup);
    showLucky();
    cLuckyItemEquipLayer* equip = lucky->getLuckyItemEquipLayer();
    ASSERT_NE(equip, nullptr);
    equip->EquipLuckyItem(2, 802);
    EXPECT_EQ(equipRequests(), (std::vector<std::pair<int32_t, int64_t>>{{0, -1}, {2, 802}}));
    EXPECT_EQ(equip->getSelectedUID(), -1);
}

TEST_F(LuckyItemScene, EmptySlotTooltipNamesTheSlotState) {
    const struct {
        int slot;
        const char* stat;
        const char* info;
    } cases[] = {{0, "free", "put one"}, {3, "locked", ""}};
    for (const auto& c : cases) {
        cLuckyItemToolTipPopup* tip = cLuckyItemToolTipPopup::node();
        ASSERT_TRUE(tip->InitLuckyItemToolTipPopup(c.slot));
        EXPECT_STREQ(tip->getControlAsCCZqFont("<text>itemstat")->getText().c_str(), c.stat);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(tip->getControl(("<scene>arrow" + std::to_string(i + 1)).c_str())->isVisible(), i == c.slot);
        EXPECT_FALSE(tip->getControl("<btn>btn_chat_link")->isVisible());
    }
}

}  // namespace
