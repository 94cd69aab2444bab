// The family message box's texts: a key shows its text, a finished text shows unchanged, and a
// notice has no title.
#include <string>

#include "FamilyFixture.h"

namespace {

class FamilyMessageBoxChecksTest : public familytest::FamilyTest {};

TEST_F(FamilyMessageBoxChecksTest, KeysShowTheirTextsAndFinishedTextsStayAsGiven) {
    enterLobby();
    cStringTable::sharedClass()->setText("fm_body", "the body");
    cStringTable::sharedClass()->setText("fm_title", "the title");
    cFamilyMessageBox* ok = cFamilyMessageBox::showOk("fm_body", "a finished title", 624);
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(bodyOf(box(624)), "the body");
    EXPECT_EQ(titleOf(box(624)), "a finished title");
    cFamilyMessageBox* yes = cFamilyMessageBox::showYesNo("Already composed", "fm_title", 627);
    ASSERT_NE(yes, nullptr);
    EXPECT_EQ(bodyOf(box(627)), "Already composed");
    EXPECT_EQ(titleOf(box(627)), "the title");
    cPopUpManager::sharedClass()->removeInstantPopupByTag(624);
    ASSERT_NE(cFamilyMessageBox::showNotice("fm_body"), nullptr);
    EXPECT_EQ(bodyOf(box(624)), "the body");
    const std::string title = titleOf(box(624));
    EXPECT_TRUE(title == "" || title == "<none>") << title;
}

}  // namespace
