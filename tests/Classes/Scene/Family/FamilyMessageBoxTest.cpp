// The family message box: its four forms, the notice that closes itself after 3 s or at a tap,
// the error box that waits in the order queue, and a caller's command target.
#include "FamilyFixture.h"
#include "model/cUtil.h"

namespace familytest {
namespace {

// A caller of the box: a counted object whose member takes the buttons.
class Caller : public engine::Ref {
public:
    // The box passes the control's name as an untyped pointer to a C string. It is copied into a
    // std::string, so the record does not depend on how long the box lives.
    void onPressed(engine::Node*, void* command) { pressed.push_back(static_cast<const char*>(command)); }
    std::vector<std::string> pressed;
};

class FamilyMessageBoxTest : public FamilyTest {};

TEST_F(FamilyMessageBoxTest, EachFormBuildsItsSceneAndOnlyKnownFormsExist) {
    enterLobby();
    struct Case {
        int type;
        const char* control;  // a control only that form has
    };
    // Types 0 and 2 share the same button name, so this loop proves that each form is built but
    // does not tell those two apart.
    for (const Case& c : std::vector<Case>{{0, "<btn>ok"}, {1, "<btn>no"}, {2, "<btn>ok"}, {3, "<text>body"}}) {
        cFamilyMessageBox* b = cFamilyMessageBox::node();
        ASSERT_TRUE(b->initFamilyMessageBox(c.type)) << c.type;
        EXPECT_NE(b->getControl(c.control), nullptr) << c.type;
    }
    // A box that was not initialised has no controls, so the ones found in the loop come from
    // initFamilyMessageBox.
    EXPECT_EQ(cFamilyMessageBox::node()->getControl("<btn>no"), nullptr);
    // 4 and -1 lie just outside the range 0 to 3 and are refused with false.
    EXPECT_FALSE(cFamilyMessageBox::node()->initFamilyMessageBox(4));
    EXPECT_FALSE(cFamilyMessageBox::node()->initFamilyMessageBox(-1));
}

TEST_F(FamilyMessageBoxTest, ANoticeClosesAfterThreeSecondsOrAtATap) {
    enterLobby();
    cStringTable::sharedClass()->setText("n1", "saved");
    cFamilyMessageBox* notice = cFamilyMessageBox::showNotice("n1");
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(box(cFamilyMessageBox::kNoticeTag), notice);
    EXPECT_EQ(bodyOf(notice), "saved");
    // 29 frames make 2.9 s, just under the limit. Twelve more reach 4.1 s, which leaves over a
    // second for the box to close.
    frames(29, 0.1f);
    EXPECT_NE(box(cFamilyMessageBox::kNoticeTag), nullptr);
    frames(12, 0.1f);
    EXPECT_EQ(box(cFamilyMessageBox::kNoticeTag), nullptr);
}

TEST_F(FamilyMessageBoxTest, ButtonsCloseTheBoxUnlessTheCallerTakesThem) {
    enterLobby();
    // No target is given, so the box handles the button itself and is gone within the next half
    // second.
    cFamilyMessageBox* own = cFamilyMessageBox::showOk("a finished text", "title", 700);
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(bodyOf(own), "a finished text");
    EXPECT_TRUE(own->sendCommand("<btn>ok"));
    frames(5, 0.1f);
    EXPECT_EQ(box(700), nullptr);

    Caller caller;
    cFamilyMessageBox* asked = cFamilyMessageBox::showYesNo("q", "t", 701, &caller, &Caller::onPressed);
    ASSERT_NE(asked, nullptr);
    EXPECT_TRUE(asked->sendCommand("<btn>no"));
    frames(5, 0.1f);
    EXPECT_EQ(caller.pressed, (std::vector<std::string>{"<btn>no"}));
    EXPECT_EQ(box(701), asked);  // the caller closes it
    // With true the box goes at once: no frames run before the next check.
    cPopUpManager::sharedClass()->instantPopupCloseByTag(701, true);
    EXPECT_EQ(box(701), nullptr);
}

TEST_F(FamilyMessageBoxTest, AnErrorWaitsInTheOrderQueue) {
    enterLobby();
    cStringTable::sharedClass()->setText("s1829", "Error");
    cFamilyMessageBox* error = cFamilyMessageBox::showError(5);
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->getType(), cFamilyMessageBox::TYPE_ERROR);
    EXPECT_EQ(titleOf(error), "Error");
    // The body is compared with the result code's own lookup, so the test holds whatever text that
    // code has.
    EXPECT_EQ(bodyOf(error), std::string(cUtil::GetStringForResultCode(5).c_str()));
    // Either state is accepted: the box is already on show for its order, or exactly one is
    // waiting there.
    EXPECT_TRUE(cPopUpManager::sharedClass()->isShowOrderPopup(cFamilyMessageBox::kErrorOrder) ||
                cPopUpManager::sharedClass()->getNotShowPopupCountByOrder(cFamilyMessageBox::kErrorOrder) ==
                    1);
}

}  // namespace
}  // namespace familytest
