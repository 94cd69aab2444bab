// Request bodies of the item, reward, social and family operations that the other request
// tests leave out, decoded at the loopback peer byte for byte.
#include <functional>

#include "RequestFixture.h"
#include "model/Data/InterfaceTableRecords.h"

namespace netclient {
namespace {

using RequestBodiesChecks = Requests;

// Runs a table of requests through the client one after another and compares the body the peer
// decodes with one assembled by Bytes. Bytes copies values in host memory order and adds no
// padding, so field order and field width are both checked: an id sent as 32 bits where 64 are
// expected gives a vector of another length.
TEST_F(RequestBodiesChecks, EachOperationSendsItsFieldsInOrder) {
    // Eight different bytes, none of them zero, so a truncated or reordered id cannot pass for the
    // right one. On a little-endian host it travels as 08 07 06 05 04 03 02 01.
    const int64_t big = 0x0102030405060708LL;
    stEMBLEM_INFO emblem{};
    // The parts become 10, 11, 12 and 13, so two swapped parts would show.
    for (int i = 0; i < 4; ++i) emblem.part[i] = static_cast<int16_t>(10 + i);
    struct Case {
        const char* what;
        std::function<void()> send;
        int id;
        std::vector<char> body;
    };
    // The lambdas capture locals by reference, which holds because the loop below runs them before
    // the test returns. Wire width is not always what the argument suggests: the 3 of the mix
    // skill row and the -1 of the equip item row go out as eight bytes, while the cube assembly
    // flag takes one. An empty body means the request carries no fields.
    const std::vector<Case> cases = {
        {"cube assembly end", [&] { net->SendCS_ASK_CUBE_ASSEMBLY_END(big, true); }, 6022, Bytes().i64(big).u8(1)},
        {"invite list", [&] { net->SendCS_ASK_FACEBOOK_INVITE_LIST(9); }, 6049, Bytes().i32(9)},
        {"invite reward", [&] { net->SendCS_ASK_FACEBOOK_INVITE_REWARD(big); }, 6050, Bytes().i64(big)},
        {"friend info", [&] { net->SendCS_ASK_FRIEND_INFO(7, big); }, 2908, Bytes().i32(7).i64(big)},
        {"bookmark friend info", [&] { net->SendCS_ASK_LOGIN_BOOKMARK_FRIENDINFO(); }, 3229, {}},
        {"resell dice", [&] { net->SendCS_ASK_RESELL_DICE(big); }, 6027, Bytes().i64(big)},
        {"sent cheer list", [&] { net->SendCS_ASK_SENT_CHEERUP_POINT_LIST(); }, 6130, {}},
        {"bind jewel", [&] { net->SendCS_BIND_JEWEL_IN_SOCKET(big, 31, 2); }, 6079, Bytes().i64(big).i32(31).i32(2)},
        {"buy deck slot", [&] { net->SendCS_BUY_DECK_SLOT(4, 5); }, 6171, Bytes().i32(4).i32(5)},
        {"recommender", [&] { net->SendCS_CHOICE_RETURN_RECOMMENDER(big); }, 6030, Bytes().i64(big)},
        {"hidden shop", [&] { net->SendCS_COMMON_HIDDENSHOP_INFO_REQUEST(); }, 6181, {}},
        {"copy equip", [&] { net->SendCS_COPY_EQUIP_TO_DECK(1, 3); }, 6168, Bytes().i32(1).i32(3)},
        {"invite refusal", [&] { net->SendCS_FAMILY_INVITE_REFUSAL(big); }, 6163, Bytes().i64(big)},
        {"family rank", [&] { net->SendCS_FAMILY_RANK(big); }, 6155, Bytes().i64(big)},
        {"emblem", [&] { net->SendCS_FAM_EMBLEM(emblem); }, 6142, Bytes().i16(10).i16(11).i16(12).i16(13)},
        {"kick", [&] { net->SendCS_FAM_KICK(big); }, 6139, Bytes().i64(big)},
        {"member colour", [&] { net->SendCS_FAM_MEMBER_COLOR(6); }, 6149, Bytes().i32(6)},
        {"member info", [&] { net->SendCS_FAM_MEMBER_INFO(big); }, 6134, Bytes().i64(big)},
        {"invite friend list", [&] { net->SendCS_Invite_FriendList(); }, 6005, {}},
        {"limited shop", [&] { net->SendCS_LIMITED_SHOP_ITEM_LIST(); }, 6108, {}},
        {"mail box list", [&] { net->SendCS_MAIL_BOX_LIST(big); }, 3005, Bytes().i64(big)},
        {"mix skill", [&] { net->SendCS_MIX_SKILL_ITEM(big, 3); }, 6035, Bytes().i64(big).i64(3)},
        {"piece store wish", [&] { net->SendCS_PIECESTORE_DIBS(-1); }, 6165, Bytes().i32(-1)},
        {"period reward", [&] { net->SendCS_Perioditem_Reward(2, big); }, 6121, Bytes().i32(2).i64(big)},
        {"received mail", [&] { net->SendCS_RECEIVED_MAILBOX(big); }, 2913, Bytes().i64(big)},
        {"all currency mail", [&] { net->SendCS_RECV_ALL_CURRENCY_IN_MAIL(big); }, 2930, Bytes().i64(big)},
        {"card inventory", [&] { net->SendCS_RONDEL_ITEM_CARDINVEN_MAXCOUNT(1234); }, 6034, Bytes().i32(1234)},
        {"dice enchant", [&] { net->SendCS_RONDEL_ITEM_DICE_ENCHANT(3, big); }, 2902, Bytes().i32(3).i64(big)},
        {"skill inventory", [&] { net->SendCS_RONDEL_ITEM_SKILLINVEN_MAXCOUNT(4321); }, 3017, Bytes().i32(4321)},
        {"main deck", [&] { net->SendCS_SELECT_MAIN_DECK(2, 1); }, 6170, Bytes().i32(2).i32(1)},
        {"sp receive list", [&] { net->SendCS_SPOINT_RECEIVE_LIST(big); }, 3102, Bytes().i64(big)},
        {"sp send list", [&] { net->SendCS_SPOINT_SEND_LIST(); }, 3101, {}},
        {"unequip jewel", [&] { net->SendCS_UNEQUIPED_JEWEL(big, 1); }, 6106, Bytes().i64(big).i32(1)},
        {"character ticket", [&] { net->SendCS_USE_CHARACTER_TICKET(); }, 2922, {}},
        {"free random box", [&] { net->SendCS_USE_FREERANDOMBOX(777); }, 2923, Bytes().i32(777)},
        {"equip item", [&] { net->SendCS_EQUIP_RONDEL_ITEM(5, 2, -1); }, 2815, Bytes().i32(5).i32(2).i64(-1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.send();
        // No id appears in two rows, so the first message of an id belongs to its row. When
        // nothing arrives, sent() returns an empty vector, which would equal an empty expected
        // body; the failure that sent() records itself is what catches a lost request in those
        // rows.
        EXPECT_EQ(sent(c.id), c.body);
    }
}

TEST_F(RequestBodiesChecks, FamilyUserRequestsCarryTheOwnId) {
    // Must come before the two requests: they take no argument, and the id expected in their
    // bodies is the one stored here.
    signIn(0x1122334455667788LL);
    net->SendCS_FAMILY_FUNITURE_BUFFCOUNT();
    net->SendCS_FAMILY_INVITE_OFFER_LIST();
    // Both messages are already on their way, but sent() counts per id, so the order of these two
    // checks does not matter. A bare Bytes would not compile in this comparison, hence get().
    EXPECT_EQ(sent(6159), Bytes().i64(0x1122334455667788LL).get());
    EXPECT_EQ(sent(6164), Bytes().i64(0x1122334455667788LL).get());
}

}  // namespace
}  // namespace netclient
