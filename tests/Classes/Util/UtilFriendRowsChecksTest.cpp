// The bookmark question with its buttons, the limit's notice and the family form's boxes.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "PopupFixture.h"
#include "SceneTap.h"
#include "model/Account/cFriendInfo.h"
#include "model/Data/GlobalGameConstants.h"
#include "model/Social/cSNSManager.h"
#include "model/cUtil.h"
#include "screens/Common/cMessageBox.h"
#include "ui/CCZqFont.h"

namespace {

// The caller that receives the question box's buttons.
struct Receiver : engine::Ref {
    // The command arrives as an untyped pointer to a C string. It is copied into a std::string at
    // once, so the tests don't depend on how long the pointer stays valid.
    void onBox(engine::Node*, void* command) { commands.push_back(static_cast<const char*>(command)); }
    std::vector<std::string> commands;
};

class UtilFriendRowsChecks : public popuptest::PopupTest {
protected:
    void SetUp() override {
        PopupTest::SetUp();
        // A fatal failure in the base SetUp only leaves that function, so it has to be checked
        // here before the rest is set up.
        if (HasFatalFailure()) return;
        // Dropping the manager gets rid of friends left by earlier tests, which would otherwise
        // count towards the bookmark limit.
        cSNSManager::destroyInstance();
        // The notice layouts of the bookmark limit go before the popups' own.
        ZqFileUtils::RemoveAllSearchPaths();
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/utilnotice"));
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/popups"));
        ZqFileUtils::AddSearchPath(m_dir.path().c_str());
        ZqFileUtils::ClearSearchPath();
        cStringTable::sharedClass()->setEntries({{"s2918", "Your bookmarks are full"},
                                                 {"s2919", "Bookmark"},
                                                 {"s2920", "Bookmark %s?"},
                                                 {"s2921", "Yes"},
                                                 {"s2922", "No"},
                                                 {"s3056", "Already bookmarked"}});
    }
    // Adds a friend to the manager's map under bm plus the user UID. The type decides whose
    // bookmark it is: 1 is the other player's, while 2, 3 and 4 count as the player's own.
    void bookmark(int64_t userUID, int32_t type) {
        auto* f = new cFriendInfo();
        const std::string key = "bm" + std::to_string(userUID);
        f->setUID(key);
        f->setUserUID(userUID);
        f->setFriendType(FRIEND_TYPE_BOOKMARK);
        BookMarkFriendInfo info{};
        info.friendUserUID = userUID;
        std::strncpy(info.snsUID, key.c_str(), sizeof(info.snsUID) - 1);
        info.friendType = type;
        f->setBookMarkInfo(info);
        (*cSNSManager::getInstance()->getFriendMap())[key] = f;
    }
    static std::string label(CCZqUILayer* layer, const char* name) {
        auto* font = dynamic_cast<CCZqFont*>(layer->getControl(name));
        // A missing control and an empty label must look different in a failure, hence the marker
        // text.
        return font ? font->getText().c_str() : "<missing>";
    }

    void TearDown() override {
        receiver->release();
        PopupTest::TearDown();
    }
    // Members are built in this order, and commands refers into the receiver, so receiver has to
    // come first. TearDown releases it, after which commands must not be touched.
    Receiver* receiver = new Receiver();
    std::vector<std::string>& commands = receiver->commands;
    // Both globals get their old values back when the fixture is destroyed, after TearDown.
    testsupport::ScopedRestore<int> limit{LIMIT_MY_REGISTERED_COUNT, 3};
    testsupport::ScopedRestore<cGlobal*> global{gGlobal, cGlobal::sharedClass()};
};

TEST_F(UtilFriendRowsChecks, TheQuestionNamesThePlayerAndHandsTheButtonsToTheCaller) {
    // Player 71 is bookmarked but 99 is asked for, and one bookmark is below the limit of 3, so
    // the question opens.
    bookmark(71, 3);
    cUtil::requestionBookMarking("Alice", 99, receiver, &Receiver::onBox, true);
    auto* box = dynamic_cast<cMessageBox*>(popups->getInstantPopupByTag(529));
    ASSERT_NE(nullptr, box);
    EXPECT_EQ(1, box->getType());
    EXPECT_EQ("Bookmark Alice?", box->getBodyText());
    EXPECT_EQ("Bookmark", box->getTitleText());
    EXPECT_EQ("Yes", label(box, "<_text>yesBtnText"));
    EXPECT_EQ("No", label(box, "<_text>noBtnText"));
    box->sendCommand("<btn>yesBtn");
    ASSERT_EQ(1u, commands.size());
    EXPECT_EQ("<btn>yesBtn", commands[0]);
}

// Only the player's own bookmarks refuse: one the other player made (kind 1) still asks.
TEST_F(UtilFriendRowsChecks, ABookmarkOfTheOtherPlayerStillAsks) {
    bookmark(60, 1);
    EXPECT_NE(nullptr, cUtil::requestionBookMarking("Carol", 60, receiver, &Receiver::onBox, true));
    EXPECT_NE(nullptr, popups->getInstantPopupByTag(529));
}

TEST_F(UtilFriendRowsChecks, TheLimitNoticeClosesOnATapAwayFromIt) {
    // Three own bookmarks, one of each counting type, reach the limit of 3, so the notice under
    // tag 530 comes instead of the question under 529.
    bookmark(1, 4);
    bookmark(2, 3);
    bookmark(3, 2);
    ASSERT_NE(nullptr, cUtil::requestionBookMarking("Dan", 77, receiver, &Receiver::onBox, true));
    ASSERT_NE(nullptr, popups->getInstantPopupByTag(530));
    for (int i = 0; i < 5; ++i) tick();
    popuptest::tapAt(engine::Vec2(2, 2));
    for (int i = 0; i < 5; ++i) tick();
    EXPECT_EQ(nullptr, popups->getInstantPopupByTag(530));
}

TEST_F(UtilFriendRowsChecks, TheFamilyFormKeepsItsOwnLimitAndRefusesWithItsOwnBox) {
    for (int64_t uid = 1; uid <= 19; ++uid) bookmark(uid, 3);
    cUtil::requestionBookMarkingFromFamily("Eve", 90, receiver, &Receiver::onBox);
    auto* box = dynamic_cast<cMessageBox*>(popups->getInstantPopupByTag(529));
    ASSERT_NE(nullptr, box) << "19 of 20: the question, though the general limit is 3";
    EXPECT_EQ(20, box->getType());
    EXPECT_EQ("Bookmark Eve?", box->getBodyText());
    box->removeFromParent();
    // Player 5 is one of the 19 from above, so this request is refused. The question was removed
    // before, and the refusal is looked for among the scene's children, with type 21 setting it
    // apart from the question's 20.
    cUtil::requestionBookMarkingFromFamily("Eve", 5, receiver, &Receiver::onBox);
    cMessageBox* refusal = nullptr;
    for (engine::Node* child : scenes->getCurScene()->getChildren()) {
        if (auto* found = dynamic_cast<cMessageBox*>(child)) refusal = found;
    }
    ASSERT_NE(nullptr, refusal) << "a bookmarked family member is refused";
    EXPECT_EQ(21, refusal->getType());
    EXPECT_EQ("Already bookmarked", refusal->getBodyText());
}

}  // namespace
