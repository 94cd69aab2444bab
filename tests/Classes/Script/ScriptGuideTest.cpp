// The guide scripts' library functions called from Lua over the lobby screens, and the tutorial
// list popup with its slots built from small layouts and tutorial rows, on a fresh director.
// Requests go out to the loopback game peer.
#include "GuideScreensFixture.h"

#include <cstring>
#include <string>
#include <vector>

#include "Classes/Net/Client/RequestFixture.h"
#include "support/GuideLua.h"

namespace {

using namespace guidetest;
using testsupport::GuideLua;

// The rows give number, map kind, reward and list position, in that order. Rows are taken by
// number, so 5 claims position 1 before 9 does, and six rows leave three slots.
TEST_F(GuideScreens, TheTutorialListShowsOneSlotPerListPositionWithItsRewardOrRepeatNote) {
    // Rows in number order: 7 (no reward) at position 0, 5 (cleared) and 9 both at position 1
    // (9 is dropped), 13 at position 2; 11 has no map kind and 12 no position: neither is listed.
    putTutorials({tutorial(5, 3, 100, 1), tutorial(7, cStudyBtnSlot::kLobbyTutorialMapKind, 0, 0),
                  tutorial(9, 4, 70, 1), tutorial(11, -1, 10, 3), tutorial(12, 5, 10, -1), tutorial(13, 2, 50, 2)});
    // Tutorial 5 still has a reward of 100 in its row. Being cleared makes its slot show the
    // repeat note and the clear mark in place of the coin and the amount.
    cTutorialManager::sharedClass()->insertClearTutorial(5);
    cTutorialPopup* popup = cTutorialPopup::Show(true);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(cPopUpManager::sharedClass()->getInstantPopupByTag(cTutorialPopup::kInstantTag), popup);
    // Three slots: 7, then 5 (its title, not 9's), then 13 (its reward).
    ASSERT_EQ(popup->getControlAsCCZqScrollLayer("<scroll>list")->getItemCount(), 3);

    cStudyBtnSlot* none = slotAt(popup, 0);
    ASSERT_NE(none, nullptr);
    // Its button shows the picture of its tutorial.
    auto* button = none->getControlAsCCZqMenuItemSprite("<btn>tuto_on");
    ASSERT_NE(button, nullptr);
    CCZqSprite* face = button->getNormalSprite();
    ASSERT_NE(face, nullptr);
    // The picture name ends in the tutorial number with two digits, so 7 gives 07.
    EXPECT_STREQ(face->getMultiSceneName(face->aniGetDrawingNo()), "tuto_on_07");
    for (const char* name : {"<_text>tuto_title1", "<_text>tuto_text1", "<_scene>coin", "<_scene>clear",
                             "<_text>tuto_repeat", "<_text>tuto_num1", "<_text>tuto_reward"})
        EXPECT_FALSE(shown(none, name)) << name;

    cStudyBtnSlot* cleared = slotAt(popup, 1);
    ASSERT_NE(cleared, nullptr);
    EXPECT_EQ(cardtest::textOf(cleared, "<_text>tuto_title1"), "Moving");
    EXPECT_EQ(cardtest::textOf(cleared, "<_text>tuto_text1"), "Move the piece");
    EXPECT_TRUE(shown(cleared, "<_text>tuto_title1"));
    EXPECT_EQ(cardtest::textOf(cleared, "<_text>tuto_repeat"), "Play again");
    EXPECT_TRUE(shown(cleared, "<_scene>clear"));
    EXPECT_FALSE(shown(cleared, "<_scene>coin"));
    EXPECT_FALSE(shown(cleared, "<_text>tuto_num1"));
    EXPECT_FALSE(shown(cleared, "<_text>tuto_reward"));

    // 13 is not cleared and has a reward, so it shows the opposite set: coin, amount and reward
    // label, but no clear mark and no repeat note.
    cStudyBtnSlot* open = slotAt(popup, 2);
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(cardtest::textOf(open, "<_text>tuto_num1"), "50");
    EXPECT_EQ(cardtest::textOf(open, "<_text>tuto_reward"), "Reward");
    EXPECT_TRUE(shown(open, "<_scene>coin"));
    EXPECT_FALSE(shown(open, "<_scene>clear"));
    EXPECT_FALSE(shown(open, "<_text>tuto_repeat"));
}

TEST_F(GuideScreens, ASlotOfAMapStillToDownloadShowsTheDownloadBoxInsteadOfStarting) {
    // Tutorial 5 uses map kind 3, the one marked missing below. Tutorial 21 uses map kind 40,
    // which lies above the in-game kinds.
    putTutorials({tutorial(5, 3, 100, 0), tutorial(21, 40, 10, 1)});
    packs.missing = {3};
    cTutorialPopup* popup = cTutorialPopup::Show(true);
    ASSERT_NE(popup, nullptr);
    cStudyBtnSlot* slot = slotAt(popup, 0);
    ASSERT_NE(slot, nullptr);
    char press[] = "<btn>tuto_on";
    slot->OnCommand(nullptr, press);
    EXPECT_NE(cPopUpManager::sharedClass()->getInstantPopupByTag(mapres::TAG_NEED_DOWNLOAD_BOX), nullptr);
    EXPECT_EQ(cTutorialManager::sharedClass()->getCurrentTutorial(), TUTORIAL_NONE);
    // A map kind above the in-game ones starts nothing.
    cPopUpManager::sharedClass()->removeInstantPopupByTag(mapres::TAG_NEED_DOWNLOAD_BOX);
    slotAt(popup, 1)->OnCommand(nullptr, press);
    EXPECT_EQ(cPopUpManager::sharedClass()->getInstantPopupByTag(mapres::TAG_NEED_DOWNLOAD_BOX), nullptr);
    EXPECT_EQ(cTutorialManager::sharedClass()->getCurrentTutorial(), TUTORIAL_NONE);
}

// No lobby screen is set up for these calls. The size query still gives four zeros, so a script
// can unpack them, while the index and equip calls give no value at all.
TEST_F(GuideScreens, MissingScreensGiveTheNeutralAnswers) {
    GuideLua lua;
    ASSERT_TRUE(lua.run("n = select('#', Vk.GET_CURRENT_SCENE_BG_MENUITEM_SIZE_AND_POS('<btn>Cardenchant'))\n"
                        "x, y, w, h = Vk.GET_CURRENT_SCENE_BG_MENUITEM_SIZE_AND_POS('<btn>Cardenchant')\n"
                        "c = Vk.LUCKYITEM_SLOT_CLICK() and 1 or 0\n"
                        "i = select('#', Vk.STAR_CANDY_TUTORIAL_GET_CLICK_ITEM_INDEX())\n"
                        "e = select('#', Vk.LUCKYITEM_SLOT_EQUIP())\n"
                        "Vk.INVEN_UPTATE_STATE(2) Vk.LUCKYITEM_SCENE_MOVE_TAP(1) Vk.SET_CHANNEL_SCROLL(3)\n"
                        "Vk.MATCH_SELECT(1) Vk.CHAGE_MISSION_TAP() Vk.STAR_CANDY_TUTORIAL_SET_ZZIM(2)\n"));
    // The calls without a result are covered by the run above: a Lua error in one of them would
    // make it fail.
    EXPECT_EQ(lua.number("n"), 4);
    for (const char* v : {"x", "y", "w", "h"}) EXPECT_EQ(lua.number(v), 0) << v;
    EXPECT_EQ(lua.number("c"), 0);
    EXPECT_EQ(lua.number("i"), 0);
    EXPECT_EQ(lua.number("e"), 0);
}

// The answer is 0 only in the middle case. Without the dice it is 1, with the dice owned but not
// equipped 0, and once equipped 1 again.
TEST_F(GuideScreens, TheTutorialDiceCheckAnswersOneUnlessTheDiceIsOwnedAndNotEquipped) {
    GuideLua lua;
    cPlayer* me = global->GetMyPlayerInfoInLobby();
    ASSERT_NE(me, nullptr);
    ASSERT_TRUE(lua.run("a = Vk.DICE_TUTORIAL_CHECK_EQUIP_TUTORIAL_DICE()\n"));
    EXPECT_EQ(lua.number("a"), 1);
    stRONDEL_ITEM dice;
    // Clears the fields the test does not set, so that the inventory gets no stray values.
    std::memset(&dice, 0, sizeof(dice));
    dice.OwnedItemUID = 9001;
    dice.ItemInfoUID = cTutorialManager::kTutorialDiceId;
    ASSERT_NE(global->getInventory()->AddItem(&dice, false), nullptr);
    ASSERT_TRUE(lua.run("b = Vk.DICE_TUTORIAL_CHECK_EQUIP_TUTORIAL_DICE()\n"));
    EXPECT_EQ(lua.number("b"), 0);
    me->GetUserInfo()->stCharInfo.EquipDiceItemInfoUID = cTutorialManager::kTutorialDiceId;
    ASSERT_TRUE(lua.run("c = Vk.DICE_TUTORIAL_CHECK_EQUIP_TUTORIAL_DICE()\n"));
    EXPECT_EQ(lua.number("c"), 1);
    // Removes the dice by its owned id, 9001, not by its item id, so it does not stay behind in
    // the inventory.
    global->getInventory()->DelItem(9001);
}

TEST_F(GuideScreens, TheSocketJewelDummyMaterialCardsAreWrittenWhole) {
    cInventory* inv = global->getInventory();
    // Fills both dummies with 0x5A first, so a field the function fails to write keeps that
    // pattern and breaks the comparison below.
    for (int i = 0; i < 2; ++i) std::memset(inv->getCardScreenDummy(i)->GetHaveItem(), 0x5A, sizeof(stRONDEL_ITEM));
    GuideLua lua;
    ASSERT_TRUE(lua.run("Vk.SOCKET_JEWEL_SET_DUMMY_MATERIAL_CARD()\n"));
    const int64_t base = cTutorialManager::sharedClass()->GetDummyBaseUID();
    for (int i = 0; i < 2; ++i) {
        stRONDEL_ITEM expected;
        // memcmp also compares padding, so the expected record starts from zeroed memory. The two
        // cards differ only in their owned id: base for the first and base + 1 for the second.
        std::memset(&expected, 0, sizeof(expected));
        expected.OwnedItemUID = base + i;
        expected.ItemInfoUID = 40004;
        expected.gradeType = 3;
        EXPECT_EQ(std::memcmp(inv->getCardScreenDummy(i)->GetHaveItem(), &expected, sizeof(expected)), 0) << i;
    }
}

// These tests look at what is sent, so they use the request fixture in place of the lobby screens.
class GuideRequests : public netclient::Requests {};

TEST_F(GuideRequests, TheStarCandyWishGoesToTheServer) {
    GuideLua lua;
    ASSERT_TRUE(lua.run("Vk.STAR_CANDY_TUTORIAL_SEND_PIECESTORE_DIBS(7)\n"));
    // The whole body of the request is the script's argument as one 32-bit integer, here 7.
    EXPECT_EQ(sent(netid::CS_PIECESTORE_DIBS), netclient::Bytes().i32(7).get());
    // A mission the manager does not know sends nothing.
    ASSERT_TRUE(lua.run("Vk.SEND_MISSION_REWARD(4, 99)\n"));
    // Mission 99 is unknown, so the call ends without a Lua error and without a request.
    EXPECT_TRUE(nothingSent(netid::CS_EVENT_REWARD_SELF));
}

}  // namespace
