// Checks of the lobby, room and matching requests: the auto-matching flag that ends six of
// them is the client state's at the moment each request goes out; a missing record sends
// nothing.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "RequestFixture.h"
#include "client/cNet.h"
#include "model/Account/GlobalRecords.h"
#include "model/Account/cGlobal.h"

namespace netclient {
namespace {

using RoomRequestChecks = Requests;

TEST_F(RoomRequestChecks, AutoMatchingFlagIsReadAtEachSend) {
    cGlobal* g = cGlobal::sharedClass();
    ROOMINFO room{};
    room.RoomNum = 3;
    struct Case {
        int id;
        size_t length;
        std::function<void(cNet*)> send;
    };
    const Case cases[] = {
        {2805, 1 + sizeof(ROOMINFO) + 4 + 1 + 1, [&](cNet* n) { n->SendCS_ASK_CREATEROOM(false, &room, 0, false); }},
        {2806, 25, [](cNet* n) { n->SendCS_ASK_ENTERROOM(1, 2, 3, 4); }},
        {2903, 15, [](cNet* n) { n->SendCS_ASK_AUTO_MATCH(1, 2, 3, 4, false); }},
        {3014, 5, [](cNet* n) { n->SendCS_INSERT_AUTO_MATCH_ROOM(3); }},
        {3003, 23, [](cNet* n) { n->SendCS_READY(7, 2, 1); }},
        {2924, 33, [](cNet* n) { n->SendCS_ASK_STARTGAME(1, 2, 3); }},
    };
    for (bool autoMatching : {true, false, true}) {
        g->setIsAutoMatching(autoMatching);
        for (const Case& c : cases) {
            c.send(net);
            const std::vector<char> body = sent(c.id);
            ASSERT_EQ(body.size(), c.length) << c.id;
            EXPECT_EQ(body.back(), autoMatching ? 1 : 0) << c.id << (autoMatching ? " auto" : " not auto");
        }
        advanceSeconds(6);  // past the create-room throttle
    }
}

TEST_F(RoomRequestChecks, MissingRecordsSendNothing) {
    net->SendCS_CONNECT_MOVECHAN(nullptr);
    net->SendCS_ASK_CREATEROOM(true, nullptr, 0, false);
    EXPECT_TRUE(nothingSent(2803));
    EXPECT_TRUE(nothingSent(2805));
}

}  // namespace
}  // namespace netclient
