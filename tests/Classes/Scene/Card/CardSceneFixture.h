#pragma once
// The card scene built by the scene manager beside a plain lobby, with the account tables, the
// network client connected to the loopback game peer, the lock files in a temporary data path
// and the virtual clock. Answers go out of the peer as bytes and come in through the client's
// receive road to every built scene.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "Classes/Util/Account/AccountTablesFixture.h"
#include "Classes/Util/PeerLink.h"
#include "screens/Card/cCharacterCardScene.h"
#include "screens/Scene/cSceneManager.h"
#include "model/cPopUpManager.h"
#include "ui/Text/cStringTable.h"
#include "engine/Director.h"
#include "ui/CCZqUILayer.h"
#include "support/LayerLinks.h"
#include "support/SceneBodies.h"
#include "support/ScopedRestore.h"
#include "support/SceneTransition.h"
#include "support/TempDir.h"
#include "support/TestRoot.h"
#include "zqrender/ZqFileUtils.h"

namespace cardscenetest {

using testsupport::Body;
using testsupport::PlainScene;
using testsupport::val;

class CardSceneTest : public accounttest::AccountTables {
    // The client hands what it receives to the scene manager, as in the app.
    testsupport::LayerLinks m_links;

protected:
    static constexpr int kCardItem = 2100;
    static constexpr int kCurrencyItem = 4900;

    void SetUp() override {
        AccountTables::SetUp();
        engine::Director::getInstance();
        CCZqUILayer::s_defaultFontName = testsupport::fixturePath("/fonts/DejaVuSans.ttf");
        ZqFileUtils::SetCDNDataPath(data.path().c_str());
        std::snprintf(me()->snsUID, sizeof me()->snsUID, "%s", "1000");
        me()->UNum = 77;
        me()->MaxCardInventory = 40;
        _ITEM_INFO currency = itemRow(kCurrencyItem, 49);
        currency.currencyType = 2;
        currency.duration = 30;
        putItems({itemRow(kCardItem, 2, 7), currency});
        scenes = cSceneManager::sharedClass();
        scenes->setUseDelayChangeScene(false);
        lobby = PlainScene::make(SCENE_LOBBY);
        lobby->onEnter();
        scenes->AddScene(lobby);
        cards = cCharacterCardScene::create();
        ASSERT_NE(cards, nullptr);
        cards->onEnter();
        scenes->AddScene(cards);
        ASSERT_TRUE(link.connect());
        showLobby();
    }
    void TearDown() override {
        link.stop();
        cards->onExit();
        lobby->onExit();
        testsupport::restoreFileRoots();
        AccountTables::TearDown();
    }
    void showLobby() {
        scenes->ChangeScene(SCENE_LOBBY);
        testsupport::finishSceneTransition();
    }
    void showCards() {
        scenes->ChangeScene(SCENE_INVENTORY);
        testsupport::finishSceneTransition();
        ASSERT_EQ(cCharacterCardScene::getCurrent(), cards);
    }

    // Sends a message from the peer and runs frames until the client has handed it on.
    void deliver(int id, const Body& body) { ASSERT_TRUE(link.deliver(id, body.bytes.data(), body.size())); }

public:
    static stRONDEL_ITEM card(int64_t uid, int itemId = kCardItem, int grade = 1) {
        stRONDEL_ITEM r = datatest::zeroed<stRONDEL_ITEM>();
        r.OwnedItemUID = uid;
        r.ItemInfoUID = itemId;
        r.gradeType = grade;
        r.shUseDay = -1;
        r.shUseNum = -1;
        return r;
    }
    static stRONDEL_ITEM_SOCKET socketOf(int64_t uid, int group = 0) {
        stRONDEL_ITEM_SOCKET s{};
        s.OwnedItemUID = uid;
        for (auto& one : s.Socket) one.GroupID = group;
        return s;
    }
protected:
    bool owned(int64_t uid) const { return inv->GetItem(uid) != nullptr; }

    testsupport::ScopedRestore<std::string> savedFont{CCZqUILayer::s_defaultFontName};
    testsupport::TempDir data;
    popuptest::PeerLink link;
    cSceneManager* scenes = nullptr;
    PlainScene* lobby = nullptr;
    cCharacterCardScene* cards = nullptr;
};

}  // namespace cardscenetest
