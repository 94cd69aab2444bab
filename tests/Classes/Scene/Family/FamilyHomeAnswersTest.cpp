// The family home's answers through the message road: users entering, leaving and moving, the
// chat lines, a kick, member lists and the observe pages, the furniture answers, the ring and
// the sent clovers; cut lists read as empty.
#include "FamilyHomeFixture.h"
#include "client/cNet.h"
#include "screens/Family/Home/FamilyHomeLists.h"
#include "screens/Family/cFurnitureInfoPopup.h"
#include "screens/Family/cMyFamilyPopup.h"
#include "model/Account/cSendSocialPointInfo.h"
#include "model/GlobalTags.h"
#include "model/cUtil.h"
#include "screens/Shop/cItemShopTabPopup.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqUILayerEx.h"
#include "support/ShopFrame.h"

namespace familytest {
namespace {

// Bodies are built by hand at fixed byte offsets and passed to receive(), so a test depends on the
// wire layout as well as on the handler. The numbers given to put() must follow the packed
// structs.
class FamilyHomeAnswersTest : public FamilyHomeFixture {
protected:
    // A list answer's body as the server sends it: the reader's own writing direction.
    template <class Msg, class T>
    static std::vector<char> listBody(Msg& msg, const std::vector<T>& rows) {
        for (const T& r : rows) msg.Add(&r);
        // The first 16 bytes of the message buffer are left out because receive() takes the body
        // alone. Callers must have called Set() on the message before its rows are added here.
        return std::vector<char>(msg.GetBuffer() + 16, msg.GetBuffer() + msg.GetTotalSize());
    }
    static std::vector<char> enterList(bool all, const std::vector<stFAM_HOME_PLAYER_INFO>& rows) {
        CSC_FAM_HOME_ENTER_LIST msg;
        // The flag picks between a full list, which replaces everyone in the room, and a partial
        // one, which adds to it.
        msg.Set(all ? 1 : 0);
        return listBody(msg, rows);
    }
    // The code fills bytes 0 to 3 and the user id bytes 4 to 11, so answers with more data append
    // it from offset 12. In these tests 31 is an accepted answer and 1001 a refused one.
    static std::vector<char> result(int32_t code, int64_t uid) {
        std::vector<char> body;
        put(body, 0, code);
        put(body, 4, uid);
        return body;
    }
    // The time is in milliseconds, unlike the server time in seconds, so callers multiply by 1000.
    // A text longer than ChatData would be cut to fit.
    static stSC_FAM_CHAT_LIST line(int64_t ms, int64_t sender, uint8_t kind, const char* text) {
        stSC_FAM_CHAT_LIST r{};
        r.chatDT = ms;
        r.userUID = sender;
        r.ChatKind = kind;
        std::snprintf(r.ChatData, sizeof r.ChatData, "%s", text);
        return r;
    }
    static stFurniture furniture(int id, int buff = 0, int active = 0) {
        stFurniture f{};
        f.iFurnitureID = id;
        f.iBuffID = buff;
        f.iBuffActiveType = active;
        f.bInstallHome = 1;
        return f;
    }
    // The user has to belong to the family before entering its home, and home() is used by the
    // tests once this has returned. The floor is loaded just for the test that walks in the room.
    void homeWithRoom(bool floor = false) {
        setGroups({{1, 13, 5}, {2, 2, 1}, {2, 1, 60}, {1, 18, 24}});
        loadCharacterItems();
        if (floor) loadFloor(100);
        enterLobby();
        joinFamily(0);
        enterOwnHome();
    }
};

TEST_F(FamilyHomeAnswersTest, AFullEntryListRebuildsEveryCharacterAndAPartialOneAddsOnlyItsUsers) {
    homeWithRoom();
    receive(netid::CSC_FAM_HOME_ENTER_LIST, enterList(false, {{2000, 11, 0, 10, 20, 1}}));
    EXPECT_NE(home()->getFamilyPlayerByUserUID(2000), nullptr);
    // 2000 is not in this second partial list and still stays, which makes two characters.
    receive(netid::CSC_FAM_HOME_ENTER_LIST, enterList(false, {{3000, 11, 0, 30, 20, 2}}));
    EXPECT_EQ(charactersInRoom(home()), 2u);

    // The count is 2 before and after, so it cannot show the rebuild by itself. The checks by user
    // id do: 2000 is gone from the room and from the home records, and 5000 is there.
    receive(netid::CSC_FAM_HOME_ENTER_LIST, enterList(true, {{4000, 11, 0, 10, 20, 1}, {5000, 11, 0, 50, 20, 2}}));
    EXPECT_EQ(charactersInRoom(home()), 2u);
    EXPECT_EQ(home()->getFamilyPlayerByUserUID(2000), nullptr);
    EXPECT_NE(home()->getFamilyPlayerByUserUID(5000), nullptr);
    EXPECT_EQ(family->getPlayerInfoInHome(2000), nullptr);

    // A list cut inside its second record changes nothing; so does one while the home is away.
    std::vector<char> cut = enterList(false, {{6000, 11, 0, 10, 20, 1}, {7000, 11, 0, 10, 20, 1}});
    // One missing byte spoils the second record. The first, 6000, is complete and must still not
    // be stored, so a list is taken whole or not at all.
    cut.resize(cut.size() - 1);
    receive(netid::CSC_FAM_HOME_ENTER_LIST, cut);
    EXPECT_EQ(family->getPlayerInfoInHome(6000), nullptr);
    CSC_FAM_HOME_EXIT_LIST exits;
    exits.Set();
    receive(netid::CSC_FAM_HOME_EXIT_LIST, listBody(exits, std::vector<UNION_INT64>{{4000}}));
    // The leaving character plays its exit effect, hides at the effect's hiding point (0.2 s)
    // and leaves the room when the effect ends (1 s).
    cFamilyPlayer* leaving = home()->getFamilyPlayerByUserUID(4000);
    ASSERT_NE(leaving, nullptr);
    EXPECT_EQ(leaving->effectName(), "player_exit_eft");
    engine::Director* director = engine::Director::getInstance();
    // A frame of zero length comes first, before any time is counted. Then 0.25 s passes the
    // hiding point at 0.2 s, and 0.8 s more makes 1.05 s, just past the end of the effect.
    director->mainLoop(0);
    director->mainLoop(0.25f);
    EXPECT_FALSE(leaving->characterSprite()->isVisible());
    director->mainLoop(0.8f);
    EXPECT_EQ(home()->getFamilyPlayerByUserUID(4000), nullptr);
    EXPECT_EQ(family->getPlayerInfoInHome(4000), nullptr);
    leave();
    receive(netid::CSC_FAM_HOME_ENTER_LIST, enterList(false, {{8000, 11, 0, 10, 20, 1}}));
    EXPECT_EQ(family->getPlayerInfoInHome(8000), nullptr);
}

TEST_F(FamilyHomeAnswersTest, ColourAndMoveAnswersActOnUsersInTheRoomAndARefusedMoveReopensTheGate) {
    homeWithRoom(true);
    ASSERT_TRUE(home()->touchRoom({30, 40}));
    engine::Director::getInstance()->mainLoop(0.3f);
    // The touch has closed the gate, and 0.3 s alone does not open it again. Without this check
    // the later EXPECT_TRUE could pass on a gate that had never been closed.
    ASSERT_FALSE(home()->room()->canRequestMove());
    receive(netid::SC_FAM_HOME_MOVE, result(1001, kMe));
    EXPECT_TRUE(home()->room()->canRequestMove());
    EXPECT_TRUE(cPopUpManager::sharedClass()->getChildByOrder(cFamilyMessageBox::kErrorOrder) ||
                cPopUpManager::sharedClass()->isShowOrderPopup(cFamilyMessageBox::kErrorOrder));  // its error box

    receive(netid::CSC_FAM_HOME_ENTER_LIST, enterList(false, {{kMe, 11, 0, 10, 20, 1}, {2000, 11, 0, 30, 20, 2}}));
    std::vector<char> colour = result(31, 2000);
    // The colour follows the 12 byte result head. Both the stored home record and the character on
    // screen have to take it, hence the two checks.
    put(colour, 12, int32_t{4});
    receive(netid::SC_FAM_MEMBER_COLOR, colour);
    EXPECT_EQ(family->getPlayerInfoInHome(2000)->ColorIndex, 4);
    EXPECT_EQ(home()->getFamilyPlayerByUserUID(2000)->colorIndex(), 4);

    std::vector<char> move = result(31, kMe);
    // The position is two 16 bit values, x at offset 12 and y at 14. For the user's own move it is
    // also written to the options, apart from the home record.
    put(move, 12, int16_t{70});
    put(move, 14, int16_t{40});
    receive(netid::SC_FAM_HOME_MOVE, move);
    EXPECT_EQ(family->getPlayerInfoInHome(kMe)->pos_X, 70);
    EXPECT_EQ(g->getOption()->getFamilyHomePlayerPosX(), 70);
    EXPECT_EQ(g->getOption()->getFamilyHomePlayerPosY(), 40);
    // Bytes 4 to 11 are overwritten in place, so the answer stays an accepted move and differs in
    // its user alone. It must not create a record for 9999.
    put(move, 4, int64_t{9999});  // a user without a home record
    receive(netid::SC_FAM_HOME_MOVE, move);
    EXPECT_EQ(family->getPlayerInfoInHome(9999), nullptr);

}

TEST_F(FamilyHomeAnswersTest, ChatLinesKeepTheKeepingTimeDropSenderlessMemberLinesAndListADuplicateOnce) {
    homeWithRoom();
    // The keeping time is 86400 seconds. A line exactly that old is kept, and one a second older
    // is dropped.
    const int64_t keep = 24 * 3600;
    const int64_t now = g->getServerTime();
    CSC_FAM_CHAT_LIST msg;
    msg.Set();
    // Of the seven lines three remain. Sender 0 drops a line of kind 0 but not the notice of kind
    // 10, time 0 is far too old, and the repeated line counts once. The offsets of 1 and 2 ms give
    // the surviving lines different times, so each can be told apart below.
    receive(netid::CSC_FAM_CHAT_LIST,
            listBody(msg, std::vector<stSC_FAM_CHAT_LIST>{
                              line((now - keep) * 1000, 2000, 0, "just kept"),
                              line((now - keep - 1) * 1000, 2000, 0, "a second too old"),
                              line(now * 1000, 0, 0, "member line without sender"),
                              line(now * 1000 + 1, 0, 10, "a notice"),
                              line(0, 2000, 0, "no time"),
                              line(now * 1000 + 2, 2000, 0, "twice"), line(now * 1000 + 2, 2000, 0, "twice")}));
    std::vector<int64_t> times;
    for (const stFAMILY_CHAT_LIST_DATA& l : family->getFamilyChatList()) times.push_back(l.chatTimeMs);
    // Comparing whole vectors checks the order of the list too, not just which lines were kept.
    EXPECT_EQ(times, (std::vector<int64_t>{(now - keep) * 1000, now * 1000 + 1, now * 1000 + 2}));
    // The same line in a later answer is not listed again.
    CSC_FAM_CHAT_LIST again;
    // A new message is needed because Add() appends, and msg still holds the seven rows from
    // before.
    again.Set();
    receive(netid::CSC_FAM_CHAT_LIST, listBody(again, std::vector<stSC_FAM_CHAT_LIST>{line(now * 1000 + 2, 2000, 0, "twice")}));
    EXPECT_EQ(family->getFamilyChatList().size(), 3u);
}

TEST_F(FamilyHomeAnswersTest, AKickAlwaysRemovesTheMemberAndAKickOfTheUserClearsTheFamilyAndLeavesTheHome) {
    homeWithRoom();
    family->addMember(member(2000));
    family->addMember(member(3000));
    receive(netid::SC_FAM_KICK, result(1001, 2000));  // refused: nothing changes
    EXPECT_NE(family->getMember(2000), nullptr);

    receive(netid::SC_FAM_KICK, result(31, 2000));  // the master holds every right
    EXPECT_EQ(family->getMember(2000), nullptr);
    EXPECT_EQ(bodyOf(box(cFamilyManager::kTagGeneral)), "v62_1368");
    // The box is taken away so that the next step can show that no new one appears.
    cPopUpManager::sharedClass()->removeInstantPopupByTag(cFamilyManager::kTagGeneral);

    // Lowering the grade takes away the right to kick. The member must still be removed on an
    // accepted answer, but this time without a box for the user.
    family->getMember(kMe)->getFamilyMemberInfo().MemberGrade = FM_GRADE_NORMAL;  // no kick right now
    receive(netid::SC_FAM_KICK, result(31, 3000));
    EXPECT_EQ(family->getMember(3000), nullptr);
    EXPECT_EQ(box(cFamilyManager::kTagGeneral), nullptr);

    receive(netid::SC_FAM_KICK, result(31, kMe));
    // The scene change has to be finished before the current scene id is read.
    testsupport::finishSceneTransition();
    EXPECT_TRUE(family->getMemberList()->empty());
    EXPECT_EQ(scenes->getCurSceneID(), SCENE_LOBBY);
}

TEST_F(FamilyHomeAnswersTest, ObservePagesCountDownAndOnlyTheLastRefreshesTheOpenPopup) {
    homeWithRoom();
    // With the user there are 451 members, but the requests below add up to 200 + 200 + 50 = 450,
    // so the user's own id is not asked for.
    for (int i = 1; i <= 450; ++i) family->addMember(member(5000 + i));
    cMyFamilyPopup* popup = cMyFamilyPopup::node();
    ASSERT_TRUE(popup->initMyFamilyPopup(&family->getFamilyInfo(), 0));
    cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(popup, cMyFamilyPopup::kTag, true);
    popup->setRefreshRequested(true);
    clearSent();
    // A member list of the own family 70 with no rows is enough to start the observe requests. It
    // leaves the 450 members added above in place.
    std::vector<char> members;
    put(members, 0, int64_t{70});
    put(members, 8, uint16_t{0});
    receive(netid::CSC_FAM_MEMBER_LIST, members);
    // The requests are read after some frames have run, not straight after the answer.
    frames(10, 0.01f);
    std::vector<uint16_t> pages;
    // The number of users in a request is a 16 bit value at offset 1, behind a single leading
    // byte.
    for (const std::vector<char>& b : sent(netid::CS_FRIEND_OBSERVE_LIST)) pages.push_back(read<uint16_t>(b, 1));
    EXPECT_EQ(pages, (std::vector<uint16_t>{200, 200, 50}));
    EXPECT_EQ(g->getSendFamilyObserveListCount(), 3);

    std::vector<char> page;
    put(page, 0, uint8_t{12});
    put(page, 1, uint16_t{0});
    // Two of the three answers bring the counter from 3 to 1, and the popup keeps waiting. The
    // third brings it to 0 and clears the refresh request. A fourth must not push it below 0, or
    // the next round would be counted wrongly.
    for (int i = 0; i < 2; ++i) receive(netid::CSC_FRIEND_OBSERVE_LIST, page);
    EXPECT_TRUE(popup->getRefreshRequested());
    receive(netid::CSC_FRIEND_OBSERVE_LIST, page);
    EXPECT_FALSE(popup->getRefreshRequested());
    receive(netid::CSC_FRIEND_OBSERVE_LIST, page);  // a stray page keeps the counter at 0
    EXPECT_EQ(g->getSendFamilyObserveListCount(), 0);
}

TEST_F(FamilyHomeAnswersTest, AnotherFamilysMemberListFillsNoMemberMap) {
    homeWithRoom();
    std::vector<char> body;
    put(body, 0, int64_t{71});
    put(body, 8, uint16_t{1});
    put(body, 10, member(2000));
    receive(netid::CSC_FAM_MEMBER_LIST, body);
    EXPECT_EQ(family->getMember(2000), nullptr);
    // Just the family id changes from 71 to 70. The same member row is then accepted, which shows
    // that the id decided the first case.
    put(body, 0, int64_t{70});
    receive(netid::CSC_FAM_MEMBER_LIST, body);
    EXPECT_NE(family->getMember(2000), nullptr);
}

TEST_F(FamilyHomeAnswersTest, FurnitureListsKeepTheFirstOfAnIdAndAnEmptyListChangesNothing) {
    homeWithRoom();
    // The layout is the own flag at 0, the row count at 4 and rows of 29 bytes from 6, so the
    // second row starts at 35. Flag 1 means the own family's inventory and 0 the furniture of a
    // visited home.
    const auto listOf = [](int32_t own, const std::vector<stFurniture>& rows) {
        std::vector<char> body;
        put(body, 0, own);
        put(body, 4, static_cast<uint16_t>(rows.size()));
        for (size_t i = 0; i < rows.size(); ++i) put(body, 6 + 29 * i, rows[i]);
        return body;
    };
    stFurniture first = furniture(3001, 7);
    stFurniture second = furniture(3001, 8);
    clearSent();
    // Within one list the first row of an id wins, so 3001 keeps buff 7 and not 8. This differs
    // from a later list, whose row replaces the stored one. Two distinct ids remain, the size
    // expected further down.
    receive(netid::SC_FAMILY_FURNITURE_LIST, listOf(1, {first, second, furniture(4001)}));
    ASSERT_NE(family->getInventoryFurniture(3001), nullptr);
    EXPECT_EQ(family->getInventoryFurniture(3001)->iBuffID, 7);
    EXPECT_EQ(sent(netid::CS_FAMILY_FUNITURE_BUFFCOUNT).size(), 1u);

    receive(netid::SC_FAMILY_FURNITURE_LIST, listOf(1, {}));
    EXPECT_EQ(family->getFurnitureInvetoryList().size(), 2u);
    // The visited home's furniture is kept by the home scene and must not get into the own
    // inventory.
    receive(netid::SC_FAMILY_FURNITURE_LIST, listOf(0, {furniture(5001)}));
    EXPECT_EQ(home()->getVisitFurniture().count(5001), 1u);
    EXPECT_EQ(family->getInventoryFurniture(5001), nullptr);
    std::vector<char> cut = listOf(1, {furniture(6001)});
    cut.pop_back();
    receive(netid::SC_FAMILY_FURNITURE_LIST, cut);
    EXPECT_EQ(family->getInventoryFurniture(6001), nullptr);

    // A buff taken by another member updates the furniture but opens no popup; the user's own
    // buff without its buff row opens none either.
    for (int64_t who : {int64_t{2000}, kMe}) {
        std::vector<char> taken;
        // The user who took the buff is at 0, the count at 8 and the whole furniture row at 12.
        // The row is applied whoever took the buff.
        put(taken, 0, who);
        put(taken, 8, int32_t{3});
        put(taken, 12, furniture(4001, 9, 2));
        receive(netid::SC_FAMILY_FURNITURE_GET_BUFF, taken);
        EXPECT_EQ(family->getInventoryFurniture(4001)->iBuffActiveType, 2);
        EXPECT_EQ(cPopUpManager::sharedClass()->getInstantPopupByTag(761), nullptr);
    }
    EXPECT_EQ(family->getBuffCountInfo(4001).iGetBuffCount, 3);
}

TEST_F(FamilyHomeAnswersTest, TheRingGoesToTheOwnFamilyOrTheVisitedOneAndSentCloversReplaceTheKeptOnes) {
    homeWithRoom();
    // The total is ten times the family id: 700 for the own family 70 and 710 for 71. The visited
    // family's answer comes last, so a total still at 700 shows that it did not overwrite the own
    // ring.
    for (int64_t fam : {int64_t{70}, int64_t{71}}) {
        std::vector<char> body;
        put(body, 0, fam);
        put(body, 8, stFAMILY_RING{5, 6, fam * 10});
        receive(netid::SC_UPDATE_FAMILY_RING, body);
    }
    // The own family keeps its ring; the visited one's is what the visit title shows
    // (FamilyHomePanelsTest).
    const int64_t own = family->getFamilyRing().TotalRing;
    EXPECT_EQ(own, 700);

    family->addMember(member(2000));
    family->addMember(member(3000));
    CSC_FAMILY_SPOINT_SEND_LIST msg;
    msg.Set();
    // In each row the first value is the entry number, the third the user it is looked up by, and
    // the last the limit time that is compared below.
    receive(netid::CSC_FAMILY_SPOINT_SEND_LIST,
            listBody(msg, std::vector<_SendSPointTable>{{1, 5, 2000, 100}, {1, 5, 3000, 200}, {2, 5, 3000, 300}}));
    ASSERT_NE(family->getSendSocialPointInfo(2000), nullptr);
    ASSERT_NE(family->getSendSocialPointInfo(3000), nullptr);
    const int64_t first = family->getSendSocialPointInfo(2000)->GetInfo()->limitDatetime;
    const int64_t second = family->getSendSocialPointInfo(3000)->GetInfo()->limitDatetime;
    EXPECT_EQ(first, 100);
    EXPECT_EQ(second, 300);  // the second record of entry 1 is dropped
}

TEST_F(FamilyHomeAnswersTest, TheOwnRingReachesTheFamilyTabOfTheItemShopOverTheHome) {
    homeWithRoom();
    // The shop's fixture folder has to be on the search path before the frame and the popup are
    // set up.
    ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/shop"));
    testsupport::ShopFrame frame;
    ASSERT_TRUE(frame.install());
    cItemShopTabPopup* shop = cItemShopTabPopup::node();
    // A failed init is turned into null so that the ASSERT below stops the test before the popup
    // is used.
    if (shop && !shop->initItemShopTabPopup(1, 6)) shop = nullptr;
    ASSERT_NE(shop, nullptr);
    // The popup is added straight to the home under its own tag, not through the popup manager as
    // the other popups here are.
    home()->addChild(shop, 0, tagItemShopPopup);
    shop->UpdateTab(5, 0);
    auto* rings = dynamic_cast<CCZqUILayerEx*>(shop->getChildByTag(tagSHOP_CCZqScrollLayer_BG_FAMILY));
    ASSERT_NE(rings, nullptr);
    CCZqFont* label = rings->getControlAsCCZqFont("<_text>family");
    ASSERT_NE(label, nullptr);
    const int64_t before = family->getFamilyRing().TotalRing;
    // The new total must differ from the old one, or the label could match without having been
    // updated.
    EXPECT_NE(before, 43210);
    std::vector<char> body;
    put(body, 0, int64_t{70});
    put(body, 8, stFAMILY_RING{5, 6, 43210});
    receive(netid::SC_UPDATE_FAMILY_RING, body);
    // The expected text goes through NumToMoney with the same separator, so the check does not
    // depend on how digits are grouped.
    EXPECT_EQ(std::string(label->getText().c_str()), std::string(cUtil::NumToMoney(43210, -1, "_").c_str()));
}

TEST_F(FamilyHomeAnswersTest, JoinAnswersAcceptWaitingUsersAndTellWhetherAnyoneWasAccepted) {
    homeWithRoom();
    family->updateJoinWaitUser(member(2000, FM_STATUS_JOIN_REQUEST));
    family->updateJoinWaitUser(member(3000, FM_STATUS_JOIN_REQUEST));
    const auto answers = [](const std::vector<stSC_FAM_JOIN_ANS>& rows) {
        CSC_FAM_JOIN_ANS_LIST msg;
        msg.Set(int64_t{70});
        return listBody(msg, rows);
    };
    // Answer 6 makes 2000 a member and 2 turns 3000 away, and both leave the waiting list. One
    // accepted user is enough for the v62_1185 box; the later list with no accepted user gives
    // v62_1184.
    receive(netid::CSC_FAM_JOIN_ANS_LIST, answers({{2000, 6}, {3000, 2}}));
    EXPECT_NE(family->getMember(2000), nullptr);
    EXPECT_EQ(family->getMember(3000), nullptr);
    EXPECT_EQ(family->getJoinWaitUserCount(), 0);
    EXPECT_EQ(bodyOf(box(cFamilyManager::kTagGeneral)), "v62_1185");
    cPopUpManager::sharedClass()->removeInstantPopupByTag(cFamilyManager::kTagGeneral);
    family->updateJoinWaitUser(member(4000, FM_STATUS_JOIN_REQUEST));
    receive(netid::CSC_FAM_JOIN_ANS_LIST, answers({{4000, 2}}));
    EXPECT_EQ(bodyOf(box(cFamilyManager::kTagGeneral)), "v62_1184");
}

TEST_F(FamilyHomeAnswersTest, APlacedFurnitureTellsWhoPlacedItAndClosesTheFurniturePopup) {
    homeWithRoom();
    // 3001 starts out installed, so its cleared flag later on comes from the answer that names it
    // as taken out.
    family->setFurnitureList({{3001, furniture(3001)}});
    const struct {
        int64_t who;
        const char* notice;
    } cases[] = {{kMe, "v64_1389"}, {2000, "v64_1114"}};
    for (const auto& c : cases) {
        cFurnitureInfoPopup* open = cFurnitureInfoPopup::node();
        // The popup is opened under the furniture tag because the answer has to find and close it.
        // The loop opens a new one for each case.
        cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(open, cFamilyManager::kTagFurnitureInfo, true);
        std::vector<char> body;
        put(body, 0, c.who);
        stFurniture placed = furniture(3002);
        put(body, 8, placed);
        // Offset 37 is 8 for the user id plus the 29 bytes of the furniture row. The row names the
        // furniture placed, and this id the one it replaces.
        put(body, 37, int32_t{3001});  // taken out of the slot
        receive(netid::SC_FAMILY_CHANGE_FURNITURE, body);
        EXPECT_EQ(bodyOf(box(cFamilyManager::kTagGeneral)), c.notice);
        EXPECT_EQ(cPopUpManager::sharedClass()->getInstantPopupByTag(cFamilyManager::kTagFurnitureInfo), nullptr);
        EXPECT_EQ(family->getInventoryFurniture(3001)->bInstallHome, 0);
        // The selection moves to the furniture just placed, 3002, not to the one taken out.
        EXPECT_EQ(g->getSelectItemInfoUID(), 3002);
        cPopUpManager::sharedClass()->removeInstantPopupByTag(cFamilyManager::kTagGeneral);
    }
}

TEST_F(FamilyHomeAnswersTest, RemovedMembersLeaveEveryListAndADisbandedFamilyIsCleared) {
    homeWithRoom();
    family->addMember(member(2000));
    family->updateJoinWaitUser(member(3000, FM_STATUS_JOIN_REQUEST));
    // 2000 is now both a member and a search result, while 3000 is still waiting to join. A single
    // remove list has to clear each of these places, whichever list a user is in.
    family->addSearchMemberInfo(member(2000));
    CSC_FAM_MEMBER_REMOVE_LIST removed;
    removed.Set();
    receive(netid::CSC_FAM_MEMBER_REMOVE_LIST, listBody(removed, std::vector<UNION_INT64>{{2000}, {3000}}));
    EXPECT_EQ(family->getMember(2000), nullptr);
    EXPECT_EQ(family->getJoinWaitUser(3000), nullptr);
    EXPECT_EQ(family->getSearchMember(2000), nullptr);

    std::vector<char> refused;
    // This answer is the result code alone, with no user id. After a refusal the user must still
    // be a member, and the accepted code then empties the member list.
    put(refused, 0, int32_t{1001});
    receive(netid::SC_FAM_DESTROY, refused);
    EXPECT_NE(family->getMember(kMe), nullptr);
    std::vector<char> done;
    put(done, 0, int32_t{31});
    receive(netid::SC_FAM_DESTROY, done);
    EXPECT_TRUE(family->getMemberList()->empty());
}

}  // namespace
}  // namespace familytest
