// The player information popup's card, face, buff button, family emblem and skill tooltip.
#include <gtest/gtest.h>

#include <cstdint>

#include "CharInfoFixture.h"
#include "ui/CUrlImageLayer.h"
#include "screens/Card/cCardInfoScene.h"
#include "screens/Family/cFamilyEmblem.h"
#include "screens/LuckyItem/cCharSkillToolTipPopup.h"
#include "screens/Account/cItemBuffPopups.h"

namespace ingamepopup {
namespace {

// Opens the player information popup for a fixture slot and inspects what it places into its named
// layers: the card, the face, the emblem and the tooltips. Player records are changed before the
// popup is opened, and the checks then walk the node tree. Two lookups serve for this: childOf
// finds the first direct child of a given type, without going deeper, while card finds the card
// scene by its tag. Tooltips are counted among a layer's children, which tells replacing from
// adding.
template <class T>
T* childOf(engine::Node* parent) {
    // A layer missing from the layout arrives here as null and leaves as null, so the caller's
    // assertion fails instead of the test crashing.
    if (!parent) return nullptr;
    for (engine::Node* child : parent->getChildren())
        if (auto* found = dynamic_cast<T*>(child)) return found;
    return nullptr;
}

class CharInfoCard : public CharInfo {
protected:
    // Null covers three cases: no card layer, no child with the tag, or a child of another type.
    cCardInfoScene* card(CCharInfoPopUp* popup) {
        engine::Node* layer = popup->getControl("<layer>charCard");
        return layer ? dynamic_cast<cCardInfoScene*>(layer->getChildByTag(CCharInfoPopUp::kCardTag)) : nullptr;
    }
};

TEST_F(CharInfoCard, ACardTheInventoryDoesNotHoldIsDrawnFromThePlayersRecord) {
    stCHARINFO& record = helper->GetPlayerInfo(1)->GetUserInfo()->stCharInfo;
    // Two numbers are in play: 777 identifies the owned copy, which the inventory lacks, while
    // kCardItem names the item and is known to the item table. The grade can therefore only come
    // from the record.
    record.ownedItemUID = 777;
    record.gradeType = 3;
    CCharInfoPopUp* popup = open(1);
    ASSERT_NE(popup, nullptr);
    cCardInfoScene* face = card(popup);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->getOwnItemUID(), 777);
    EXPECT_EQ(face->getCardItemInfoUID(), kCardItem);
    EXPECT_EQ(face->getCardGradeType(), 3);
    ASSERT_NE(face->getCardBack(), nullptr);
    EXPECT_FALSE(face->getIsButton());
    EXPECT_EQ(face->getSpecialAbility(), nullptr);  // the fixture's card has no special values
    EXPECT_EQ(face->getJewelSocketInfo(), helper->GetPlayerInfo(1)->GetCardSocketInfo()->Socket);
}

TEST_F(CharInfoCard, AnEventBuffAddsTheBuffButtonWhoseTooltipWaitsForTheFirstTurn) {
    struct Case {
        int64_t buff;
        bool button;
    } cases[] = {{0, false}, {-3, false}, {1, true}, {9, true}};
    // Only a value above zero adds the overlay; -3 is treated like 0. Each popup is removed before
    // the next opens, so the scene holds one at a time.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.buff);
        helper->GetPlayerInfo(1)->GetCardBuffInfo()->EventBuffUID = c.buff;
        CCharInfoPopUp* popup = open(1);
        ASSERT_NE(popup, nullptr);
        engine::Node* overlay = card(popup)->getCardBackNode()->getChildByTag(CCharInfoPopUp::kBuffOverlayId);
        EXPECT_EQ(overlay != nullptr, c.button);
        popup->removeFromParent();
    }
    CCharInfoPopUp* popup = open(1);
    ASSERT_NE(popup, nullptr);
    auto* overlay = dynamic_cast<CCZqUILayer*>(card(popup)->getCardBackNode()->getChildByTag(CCharInfoPopUp::kBuffOverlayId));
    ASSERT_NE(overlay, nullptr);
    engine::Node* button = overlay->getControl("<btn>buffcard");
    ASSERT_NE(button, nullptr);
    // The user data holds the slot number itself, cast to pointer width. It must be cast back and
    // never dereferenced.
    EXPECT_EQ(reinterpret_cast<intptr_t>(button->getUserData()), 1);  // the shown client slot
    engine::Node* body = popup->getUINode();
    ASSERT_NE(body, nullptr);
    // Before the first turn a tap shows nothing.
    overlay->sendCommand("<btn>buffcard");
    EXPECT_EQ(body->getChildByTag(CCharInfoPopUp::kBuffTipTag), nullptr);
    hudBoard->setTurnStarted(true);
    // The turn has started by now, so the upper-case name is the only thing that can stop the
    // tooltip here.
    popup->OnCommandItemBuff(button, const_cast<char*>("<btn>BUFFCARD"));  // exact name only
    EXPECT_EQ(body->getChildByTag(CCharInfoPopUp::kBuffTipTag), nullptr);
    overlay->sendCommand("<btn>buffcard");
    engine::Node* tip = body->getChildByTag(CCharInfoPopUp::kBuffTipTag);
    ASSERT_NE(dynamic_cast<cItemBuffToolTipPopup*>(tip), nullptr);
    EXPECT_EQ(tip->getLocalZOrder(), 2);
    // A second tap replaces it.
    overlay->sendCommand("<btn>buffcard");
    engine::Node* again = body->getChildByTag(CCharInfoPopUp::kBuffTipTag);
    EXPECT_NE(again, nullptr);
    // Finding a child by tag would succeed with two tooltips as well, so the children are counted
    // to prove that the first one was removed.
    int tips = 0;
    for (engine::Node* child : body->getChildren()) tips += child->getTag() == CCharInfoPopUp::kBuffTipTag ? 1 : 0;
    EXPECT_EQ(tips, 1);
}

TEST_F(CharInfoCard, WithoutAPictureThePiecesFaceStandsIn) {
    CCharInfoPopUp* popup = open(0);
    ASSERT_NE(popup, nullptr);
    engine::Node* face = popup->getControl("<layer>face");
    ASSERT_NE(face, nullptr);
    // The face frame of the piece ("Default" of the card effect file) fills the layer.
    EXPECT_FALSE(face->getChildren().empty());
    // The layer is filled although no CUrlImageLayer is among its children, so the content comes
    // from the piece.
    EXPECT_EQ(childOf<CUrlImageLayer>(face), nullptr);
}

TEST_F(CharInfoCard, TheFamilyEmblemIsTheShownPlayersOwn) {
    cPlayer* other = helper->GetPlayerInfo(1);
    other->SetFamilyID(41);
    other->SetFamilyEmblemInfo(stEMBLEM_INFO{{3, 5, 7, 2}});
    CCharInfoPopUp* popup = open(1);
    ASSERT_NE(popup, nullptr);
    // Both layers receive the same emblem whatever the mode; only their visibility differs, as the
    // last two checks show.
    for (const char* name : {"<layer>family_emblem", "<layer>family_emblem_RpOff"}) {
        SCOPED_TRACE(name);
        cFamilyEmblem* emblem = childOf<cFamilyEmblem>(popup->getControl(name));
        ASSERT_NE(emblem, nullptr);
        EXPECT_EQ(emblem->getEmblem().part[0], 3);
        EXPECT_EQ(emblem->getEmblem().part[1], 5);
        EXPECT_EQ(emblem->getEmblem().part[2], 7);
        EXPECT_EQ(emblem->getEmblem().part[3], 2);
    }
    // Outside rank-point mode the emblem of that mode is the one shown.
    EXPECT_TRUE(shown(popup, "<layer>family_emblem_RpOff"));
    EXPECT_FALSE(shown(popup, "<layer>family_emblem"));
}

TEST_F(CharInfoCard, TheSkillTooltipGoesIntoItsLayer) {
    CCharInfoPopUp* popup = open(1);
    ASSERT_NE(popup, nullptr);
    engine::Node* place = popup->getControl("<layer>skillinfo");
    ASSERT_NE(place, nullptr);
    // The slots fail for different reasons: -1 and 4 are out of range, while 3 is in range but has
    // no player.
    for (int slot : {-1, 4, 3}) popup->showCharSkillToolTip(slot);  // outside 0-3, or no player
    EXPECT_EQ(childOf<cCharSkillToolTipPopup>(place), nullptr);
    popup->showCharSkillToolTip(1);
    cCharSkillToolTipPopup* tip = childOf<cCharSkillToolTipPopup>(place);
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->getLocalZOrder(), 2);
    // A character outside a private set shows no job requirement.
    engine::Node* tag = tip->getControl("<scene>require_job_tag");
    ASSERT_NE(tag, nullptr);
    EXPECT_FALSE(tag->isVisible());
    // The skill button sends the same.
    command(popup, "<btn>char_skill");
    // The count is 2 because the button adds a tooltip beside the one from the direct call; the
    // buff tooltip, in contrast, replaces its predecessor.
    int tips = 0;
    for (engine::Node* child : place->getChildren()) tips += dynamic_cast<cCharSkillToolTipPopup*>(child) ? 1 : 0;
    EXPECT_EQ(tips, 2);
}

}  // namespace
}  // namespace ingamepopup
