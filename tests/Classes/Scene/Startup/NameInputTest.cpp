// The name input's checks: lengths in UTF-8 characters, the bad-word check with spaces refused,
// the deck rename limits, the confirmation and its coin check.
#include <string>

#include "screens/CharCreate/cNameInputPopup.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqTextFieldEx.h"
#include "StartupFixture.h"
#include "model/Account/cPlayer.h"

namespace {

using startuptest::StartupTest;

std::string repeat(const char* piece, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += piece;
    return out;
}

class NameInputTest : public StartupTest {
protected:
    cNameInputPopup* open(int kind) {
        cNameInputPopup* popup = cNameInputPopup::node();
        bool built = kind >= NAME_INPUT_DUAL_DECK ? popup->InitNameInputByDeck(kind, 3, 4, 0)
                                                  : popup->InitNameInput(kind, 77, 0);
        EXPECT_TRUE(built);
        popups->instantPopupCurSceneAddChild(popup, cNameInputPopup::kTag, false);
        return popup;
    }
    void closeError() { popups->instantPopupCloseByTag(cNameInputPopup::kErrorTag, true); }
    // Types into the name field as the layout built it.
    static void type(cNameInputPopup* popup, const std::string& text) {
        CCZqTextFieldEx* field = popup->getControlAsCCZqTextFieldEx("<input>idinput");
        ASSERT_NE(field, nullptr);
        field->setString(text);
    }
    // Whether the name field takes touches (the keyboard can be opened again).
    static bool typable(cNameInputPopup* popup) {
        CCZqTextFieldEx* field = popup->getControlAsCCZqTextFieldEx("<input>idinput");
        return field && field->isTouchEnabled();
    }
};

TEST_F(NameInputTest, NicknamesCountCharactersNotBytes) {
    cNameInputPopup* popup = open(NAME_INPUT_CREATE);
    struct Case {
        std::string name;
        bool passes;
    } cases[] = {
        {repeat("\xea\xb0\x80", 12), true},   // twelve three-byte characters, 36 bytes
        {repeat("\xc3\xa9", 12), true},       // twelve two-byte characters
        {repeat("\xc3\xa9", 13), false},
        {"a", false},
        {"ab", true},
        {repeat("x", 12), true},
        {repeat("x", 13), false},
    };
    for (const Case& c : cases) {
        closeError();
        type(popup, c.name);
        EXPECT_EQ(popup->isEnableLength(c.name), c.passes ? 1 : -1) << c.name;
        EXPECT_EQ(boxText(cNameInputPopup::kErrorTag), c.passes ? "" : "s1948") << c.name;
    }
    closeError();
    EXPECT_EQ(popup->isEnableLength(""), 0);  // an empty field shows nothing
    EXPECT_EQ(boxText(cNameInputPopup::kErrorTag), "");
}

TEST_F(NameInputTest, ASpaceIsABadWordAndTheFieldWaitsForRetry) {
    cNameInputPopup* popup = open(NAME_INPUT_CREATE);
    type(popup, "di cer");
    popup->createNameInputConfirmPopup();
    EXPECT_EQ(boxText(cNameInputPopup::kErrorTag), "s1974");
    EXPECT_FALSE(popups->getIsInstantPopupByTag(cNameInputPopup::kConfirmTag));
    EXPECT_FALSE(typable(popup));
    popup->OnRetry(nullptr, nullptr);
    EXPECT_TRUE(typable(popup));
    EXPECT_FALSE(popups->getIsInstantPopupByTag(cNameInputPopup::kErrorTag));
}

TEST_F(NameInputTest, AGoodNicknameOpensTheConfirmationAndKeepsTheInputOpen) {
    cNameInputPopup* popup = open(NAME_INPUT_CREATE);
    EXPECT_FALSE(popup->getControl("<btn>closeBtn")->isVisible());  // hidden only for kind 0
    type(popup, "dicer");
    EXPECT_STREQ(popup->getControlAsCCZqFont("<text>nick")->getText().c_str(), "dicer") << "the typed name is shown";
    popup->createNameInputConfirmPopup();
    auto* confirm = dynamic_cast<cNameInputConfirmPopup*>(popups->getInstantPopupByTag(cNameInputPopup::kConfirmTag));
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->getName(), "dicer");
    EXPECT_EQ(popups->getInstantPopupByTag(cNameInputPopup::kTag), popup);
    EXPECT_FALSE(typable(popup));
    char no[] = "<btn>noBtn";
    confirm->OnCommand(confirm, no);
    EXPECT_TRUE(typable(popup));
}

TEST_F(NameInputTest, DeckNamesTakeTwentyCharacters) {
    cNameInputPopup* popup = open(NAME_INPUT_DECK);
    EXPECT_TRUE(popup->getControl("<btn>closeBtn")->isVisible());
    EXPECT_EQ(popup->isEnableLength(repeat("\xc3\xa9", 20)), 1);
    EXPECT_EQ(popup->isEnableLength(repeat("d", 21)), -1);
    EXPECT_EQ(boxText(cNameInputPopup::kErrorTag), "v67_1161");
    closeError();
    // A passing deck name is sent at once and the popup closes without a confirmation.
    type(popup, "my deck");  // spaces are refused for every kind
    popup->createNameInputConfirmPopup();
    EXPECT_EQ(boxText(cNameInputPopup::kErrorTag), "s1974");
    closeError();
    type(popup, "mydeck");
    popup->createNameInputConfirmPopup();
    for (int i = 0; i < 10; ++i) tick();  // the close action
    EXPECT_FALSE(popups->getIsInstantPopupByTag(cNameInputPopup::kConfirmTag));
    EXPECT_FALSE(popups->getIsInstantPopupByTag(cNameInputPopup::kTag));
}

TEST_F(NameInputTest, ThePaidChangeChecksCoinsWithFewerThan) {
    USERINFO user{};
    cGlobal::sharedClass()->SetMyPlayerInfo(&user);
    cNameInputPopup* popup = open(NAME_INPUT_NICKNAME);
    type(popup, "newname");
    popup->createNameInputConfirmPopup();
    for (int i = 0; i < 10; ++i) tick();  // the close action
    // Passing names of kinds 1 and 2 close the name popup at once.
    EXPECT_FALSE(popups->getIsInstantPopupByTag(cNameInputPopup::kTag));
    auto* confirm = dynamic_cast<cNameInputConfirmPopup*>(popups->getInstantPopupByTag(cNameInputPopup::kConfirmTag));
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->getKind(), NAME_INPUT_NICKNAME);
    // Without the item's row nothing is sent and no shop opens.
    char ok[] = "<btn>ok";
    confirm->OnCommand(confirm, ok);
    EXPECT_FALSE(popups->getIsInstantPopupByTag(cSceneManager::kGotoShopTag));
}

TEST_F(NameInputTest, TodayIsShownDayMonthYear) {
    cGlobal::sharedClass()->setDeviceClock([] { return int64_t(1700000000); });  // 2023-11-14 22:13 UTC
    cGlobal::sharedClass()->setServerTimeZone(0);
    EXPECT_EQ(cNameInputPopup::TodayText(), "14 / 11 / 2023");
}

}  // namespace
