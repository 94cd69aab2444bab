#pragma once
// The client on the loopback game peer (requests checked byte for byte) with a room scene, the
// social layouts of tests/fixtures/social, the SNS manager's friend table and lists of friend
// rows to search.
#include <cstring>
#include <string>
#include <vector>

#include "Classes/Net/Client/RequestFixture.h"
#include "ui/CCZqScrollLayer.h"
#include "ui/CCZqUILayer.h"
#include "screens/Friend/cFriendInfoScene.h"
#include "screens/Friend/cFriendListScene.h"
#include "model/Social/cSNSManager.h"
#include "model/Account/cFriendInfo.h"
#include "model/Data/GlobalGameConstants.h"
#include "support/ScopedRestore.h"

namespace socialtest {

class Social : public netclient::Requests {
protected:
    void SetUp() override {
        netclient::Requests::SetUp();
        if (HasFatalFailure()) return;
        ZqFileUtils::RemoveAllSearchPaths();
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/social"));
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/popups"));
        ZqFileUtils::ClearSearchPath();
        CCZqUILayer::s_defaultFontName = testsupport::fixturePath("/fonts/DejaVuSans.ttf");
        cSNSManager::destroyInstance();
        sns = cSNSManager::getInstance();
        room = netclient::RecordingScene::make(SCENE_ROOM);
        room->onEnter();
        scenes->AddScene(room);
        std::copy(std::begin(SEND_SPOINT_EXP), std::end(SEND_SPOINT_EXP), savedExp);
    }
    void TearDown() override {
        std::copy(std::begin(savedExp), std::end(savedExp), SEND_SPOINT_EXP);
        if (room) room->onExit();
        netclient::Requests::TearDown();
    }
    // A messenger friend in the friend table.
    cFriendInfo* messenger(const std::string& key, int64_t uid, const std::string& name, int dbConnect = 7) {
        auto* f = new cFriendInfo();  // the table's reference
        f->setUID(key);
        f->setUserUID(uid);
        f->setName(name);
        f->setDBConnectID(dbConnect);
        f->setFriendType(FRIEND_TYPE_SNS);
        f->setIsFriend(true);
        (*sns->getFriendMap())[key] = f;
        return f;
    }
    // A bookmarked player of a bookmark type (4: both ways).
    cFriendInfo* bookmark(const std::string& key, int64_t uid, const std::string& name, int32_t type,
                          int32_t connectNo = 9) {
        auto* f = new cFriendInfo();
        f->setUID(key);
        f->setUserUID(uid);
        f->setFriendType(FRIEND_TYPE_BOOKMARK);
        BookMarkFriendInfo info{};
        info.friendUserUID = uid;
        std::strncpy(info.snsUID, key.c_str(), sizeof(info.snsUID) - 1);
        std::strncpy(info.friendNickName, name.c_str(), sizeof(info.friendNickName) - 1);
        info.friendType = type;
        info.connectNO = connectNo;
        f->setBookMarkInfo(info);
        (*sns->getFriendMap())[key] = f;
        return f;
    }
    // A room invite list of the table's messenger friends, as the invite popup builds it over its
    // scroll layer; its rows must be the given friends, in order.
    cFriendListScene* listOf(const std::vector<cFriendInfo*>& friends) {
        cFriendListScene* list = cFriendListScene::node();
        CCZqScrollLayer* scroll = CCZqScrollLayer::createScrollLayer(0, engine::Rect(0, 0, 400, 400), nullptr, 0);
        EXPECT_NE(scroll, nullptr);
        if (!list || !scroll) return list;
        list->addChild(scroll);
        EXPECT_TRUE(list->InitFriendList(cFriendListScene::kKindMessenger, scroll));
        EXPECT_EQ(list->getFriendListCount(), static_cast<int>(friends.size()));
        for (size_t i = 0; i < friends.size(); ++i) {
            cFriendInfoScene* row = list->getRow(static_cast<int>(i));
            EXPECT_TRUE(row && row->getFriendInfo() == friends[i]) << "row " << i;
        }
        return list;
    }
    void texts(const std::map<std::string, std::string>& entries) { cStringTable::sharedClass()->setEntries(entries); }

    cSNSManager* sns = nullptr;
    netclient::RecordingScene* room = nullptr;
    int savedExp[SEND_SPOINT_EXP_COUNT] = {};
    testsupport::ScopedRestore<decltype(LIMIT_MY_REGISTERED_COUNT)> savedLimit{LIMIT_MY_REGISTERED_COUNT};
    testsupport::ScopedRestore<std::string> savedFont{CCZqUILayer::s_defaultFontName};
    // The body of the last message of this id, once everything sent so far has arrived.
    std::vector<char> last(int id) {
        if (!flushed()) return {};
        const gamepeer::PeerMessage* found = nullptr;
        for (const gamepeer::PeerMessage& m : peer.Received())
            if (m.id == id) found = &m;
        return found ? found->body : std::vector<char>();
    }
};

}  // namespace socialtest
