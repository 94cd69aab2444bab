// The chat input on the host's soft keyboard: the doubled limit and the text handed back to
// the keyboard, the cursor marker, the parent's placement, the entry node's own cursor and enter
// key. (The measured height reaching the chat window's field is the chat suite's.)
#include <gtest/gtest.h>

#include "ui/CTextField.h"
#include "shell/SceneID.h"
#include "screens/Scene/cSceneManager.h"
#include "TextInputFixture.h"
#include "model/Account/cGlobal.h"
#include "host/JavaSide.h"
#include "support/LayerLinks.h"
#include "support/SceneTransition.h"

namespace {

// Each test plays the user: it taps the entry, sends text or keys through the simulated host, lets
// frames pass, then checks the typed text, the parent's height on screen and the resize reports.
// SetUp nests the entry in the chat field and the field in a parent at y 50, so a change in the
// parent's position shows the slide. The keyboard height, the Java side and the current scene are
// shared between tests, so whatever a test changes there has to be put back.
class ChatInputTest : public textinput::TextInputTest {
protected:
    void SetUp() override {
        host::JavaSide::reset();
        cGlobal::sharedClass()->setKeyboardHeight(0);
        textinput::TextInputTest::SetUp();
        // Without a started host the members stay null, so nothing below may run.
        if (!m_host.isStarted()) return;
        parent = parentLayer(50, 100);
        entry = CTextFieldTTFExt::textFieldWithPlaceHolder("say", engine::Size(200, 40),
                                                          engine::TextHAlignment::CENTER, textinput::kFont, 20);
        ASSERT_NE(entry, nullptr);
        entry->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        entry->setPosition(400, 50);
        chat = CTextField::create();
        ASSERT_NE(chat, nullptr);
        chat->setTrackNode(entry);
        chat->setTitle("");
        chat->setIsEnabled(true);
        // The report is copied, so the list stays readable after the callback returns.
        chat->setResizeChatAreaCallback([this](RESIZE_INFO* info) { resizes.push_back(*info); });
        chat->addChild(entry);
        parent->addChild(chat);
        frames();
    }
    // The shared state is cleared after the base teardown, so anything the teardown itself writes
    // there does not reach the next test.
    void TearDown() override {
        textinput::TextInputTest::TearDown();
        host::JavaSide::reset();
        cGlobal::sharedClass()->setKeyboardHeight(0);
    }
    // A tap on the entry node (its parent starts at y 50, the entry 50 above that).
    void tapEntry() { tapAt(400, parent->getPositionY() + 50); }
    std::vector<std::string> refreshed() const {
        return host::JavaSide::instance()->getImeFocusTexts();
    }

    engine::Node* parent = nullptr;
    CTextFieldTTFExt* entry = nullptr;
    CTextField* chat = nullptr;
    std::vector<RESIZE_INFO> resizes;
    // The field asks the scene manager which scene is current as in the app.
    testsupport::LayerLinks links;
};

// The limit counts characters, not bytes. The 49 looped characters are 25 two-byte and 24 one-byte
// ones, 74 bytes in all; "b" makes 50 characters and is accepted, while "bcd" makes 52 and is
// refused although its 77 bytes are below the stored 100.
TEST_F(ChatInputTest, AWholeTextOverTheLimitIsRefusedAndTheKeyboardGetsItsAllowedPart) {
    chat->UpdateInputLimit(50);
    EXPECT_EQ(chat->getInputLimit(), 100);
    tapEntry();
    frames();
    ASSERT_TRUE(entry->isAttachedWithIME());
    std::string text;
    for (int i = 0; i < 49; ++i) text += (i % 2) ? "a" : u8"\u00e9";
    m_host.replaceText(text + "b");
    EXPECT_EQ(entry->getString(), text + "b") << "50 characters from a whole-text report";
    m_host.replaceText(text + "bcd");
    EXPECT_EQ(entry->getString(), text + "b") << "the 51st is refused";
    // One entry means that the accepted report sent nothing back to the keyboard; only the refused
    // one did.
    ASSERT_EQ(refreshed().size(), 1u);
    EXPECT_EQ(refreshed()[0], text + "b") << "the new text's first 50 characters";
}

TEST_F(ChatInputTest, OneCharacterInsertsStopAtTheLimit) {
    chat->UpdateInputLimit(50);
    tapEntry();
    frames();
    // Of the 60 inserts 50 fit, and each of the 10 refused ones hands the text back once, hence
    // the ten refreshes below.
    for (int i = 0; i < 60; ++i) m_host.typeText(u8"\u00e9");
    EXPECT_EQ(engine::utf8Length(entry->getString()), 50u);
    ASSERT_EQ(refreshed().size(), 10u);
    EXPECT_EQ(engine::utf8Length(refreshed()[0]), 50u);
}

TEST_F(ChatInputTest, ADefaultFieldTakesTenCharacters) {
    // Without a call to UpdateInputLimit the stored limit is 20, which is ten characters even for
    // one-byte letters; the last two of the twelve inserts are dropped.
    EXPECT_EQ(chat->getInputLimit(), 20);
    tapEntry();
    frames();
    for (int i = 0; i < 12; ++i) m_host.typeText("x");
    EXPECT_EQ(entry->getString(), "xxxxxxxxxx");
    EXPECT_EQ(chat->getContext(), std::string("xxxxxxxxxx"));
}

// An insert and a whole-text report place the marker at different moments. After "ab" and then "c"
// it stands at 100 + 2 * 10 = 120, one character behind the text; the report of "abcd" counts the
// new text and gives 140.
TEST_F(ChatInputTest, TheCursorMarkerFollowsTheCount) {
    engine::Node* marker = engine::Node::create();
    chat->addChild(marker);
    chat->setCursorNode(marker);
    chat->setFontSize(10);
    tapEntry();
    frames();
    m_host.typeText("ab");
    m_host.typeText("c");
    // Placed before the insert goes ahead: two characters were present.
    EXPECT_EQ(marker->getPosition(), engine::Vec2(100 + 2 * 10, 20));
    m_host.replaceText("abcd");
    EXPECT_EQ(marker->getPosition(), engine::Vec2(100 + 4 * 10, 20));
}

// Outside the lobby the parent ends at 300 + 50 = 350, so its place depends on the keyboard. In
// the lobby it ends at 430 whatever the keyboard measures. The 0.2 seconds let each slide finish
// before the position is read.
TEST_F(ChatInputTest, TheParentSlidesAboveTheKeyboardOrToTheTopInTheLobby) {
    tapEntry();
    frames();
    run(0.2f);
    // The made-up notification's end rect is (0, 0, 0, 240): its smaller side is 0... the
    // host's own notification carries 300.
    EXPECT_NEAR(parent->getPositionY(), chat->getKeyboardHeight() + 50, 0.01);
    EXPECT_FLOAT_EQ(chat->getKeyboardHeight(), 300);
    ASSERT_FALSE(resizes.empty());
    EXPECT_EQ(resizes.back().show, 1);
    EXPECT_FLOAT_EQ(resizes.back().height, 300);
    // With the parent at 350 the entry is centred at y 400 and is 40 high, so 470 is clear of it.
    tapAt(400, 470);  // outside: closes
    frames();
    run(0.2f);
    EXPECT_NEAR(parent->getPositionY(), 50, 0.01);
    EXPECT_EQ(resizes.back().show, 0);
    EXPECT_FALSE(entry->isAttachedWithIME());

    // The lobby's id alone (no lobby is built here).
    cSceneManager::sharedClass()->setCurSceneID(SCENE_LOBBY);
    tapEntry();
    frames();
    run(0.2f);
    EXPECT_NEAR(parent->getPositionY(), 480 - 50, 0.01);
    // The scene manager outlives the test; a leftover lobby id would change where later tests find
    // the parent.
    cSceneManager::sharedClass()->setCurScene(nullptr);
    cSceneManager::sharedClass()->setCurSceneID(SCENE_NONE);
}

TEST_F(ChatInputTest, AFieldWaitingForTheMeasuredHeightGetsTheShownKeyboardsHeightFromTheJavaSide) {
    // As the chat window's field: it asks the Java side to measure the keyboard.
    chat->setUseMeasuredHeight(true);
    host::JavaSide* java = host::JavaSide::instance();
    // Two different heights, with the stored one zeroed before each, show that the answer comes
    // from the keyboard now on screen and not from the previous round.
    for (const int height : {300, 260}) {
        cGlobal::sharedClass()->setKeyboardHeight(0);
        m_host.setKeyboardHeight(static_cast<float>(height));
        const int asked = java->getKeyboardMeasureCount();
        tapEntry();
        frames();
        ASSERT_TRUE(m_host.isKeyboardShown()) << height;
        EXPECT_EQ(java->getShownKeyboardHeight(), height);
        // The extra 0.1 seconds leave room for the frame that delivers the answer after the delay
        // has run out.
        run(CTextField::kMeasureDelay + 0.1f);
        ASSERT_EQ(java->getKeyboardMeasureCount(), asked + 1) << "asked once, after the delay";
        EXPECT_EQ(cGlobal::sharedClass()->getKeyboardHeight(), height) << "answered at the next frame";
        tapAt(400, 470);  // outside: closes
        frames();
        EXPECT_FALSE(m_host.isKeyboardShown());
        EXPECT_EQ(java->getShownKeyboardHeight(), 0);
    }
    // A measurement of the closed keyboard answers 0.
    java->calcKeyboardHight();
    frames();
    EXPECT_EQ(cGlobal::sharedClass()->getKeyboardHeight(), 0);
    // 7 is a marker value: a second delivery of the old answer would overwrite it with 0.
    cGlobal::sharedClass()->setKeyboardHeight(7);
    frames();
    EXPECT_EQ(cGlobal::sharedClass()->getKeyboardHeight(), 7) << "one answer a measurement";
}

TEST_F(ChatInputTest, AMissingJavaMethodIsPassedOver) {
    host::JavaSide::instance()->setMethodMissing("RefreshImeFocus", true);
    tapEntry();
    frames();
    // The eleventh insert is the one that is refused and would call the missing method. The cut
    // still holds and no text is recorded.
    for (int i = 0; i < 11; ++i) m_host.typeText("x");
    EXPECT_EQ(entry->getString(), "xxxxxxxxxx");
    EXPECT_TRUE(host::JavaSide::instance()->getImeFocusTexts().empty());
}

// The line feed acts in two steps. The entry stores the line, empties itself and detaches at once,
// but the send callback waits for the next frame, so a check made straight after the input must
// still see no send.
TEST_F(ChatInputTest, EnterSendsTheTextWithoutItsLineFeedAndEmptiesTheField) {
    int sends = 0;
    entry->setSendChatCallback([&] { ++sends; });
    tapEntry();
    frames();
    m_host.replaceText("hello\n");
    EXPECT_EQ(sends, 0) << "on the next frame";
    EXPECT_EQ(entry->getChattingMessage(), "hello");
    EXPECT_EQ(entry->getString(), "");
    EXPECT_FALSE(entry->isAttachedWithIME());
    frames();
    EXPECT_EQ(sends, 1);
    EXPECT_EQ(chat->getChattingMessage(), "hello");
    // The message stays readable after the send until it is cleared explicitly.
    chat->clearChattingMessage();
    EXPECT_EQ(chat->getChattingMessage(), "");
}

TEST_F(ChatInputTest, TheReturnKeySendsTheTypedLineEvenWhenTheOwnerEmptiesTheFieldOnDetach) {
    // The chat window empties its field when the keyboard lets it go.
    struct Emptying : CustomIMEDelegate {
        CTextField* field = nullptr;
        // This runs during the detach that enter causes, so the line has to be stored before then
        // or the message would come out empty.
        void TextFieldDetachWithIME(engine::TextFieldTTF*) override { field->setTitle(""); }
    } owner;
    owner.field = chat;
    chat->setCustomIMEDelegate(&owner);
    int sends = 0;
    entry->setSendChatCallback([&] { ++sends; });
    // The two rounds cover a line feed arriving alone and one arriving in the same insert as a
    // last character, "!\n", which must still become part of the message.
    for (const char* keys : {"", "!"}) {
        tapEntry();
        frames();
        m_host.typeText("good luck");
        m_host.typeText(std::string(keys) + "\n");
        EXPECT_FALSE(entry->isAttachedWithIME()) << keys;
        EXPECT_EQ(entry->getString(), "") << keys;
        frames();
        EXPECT_EQ(chat->getChattingMessage(), std::string("good luck") + keys);
        chat->clearChattingMessage();
    }
    EXPECT_EQ(sends, 2);
    // The owner lives on this function's stack while the field lives on until teardown, so the
    // pointer must be dropped before the test returns.
    chat->setCustomIMEDelegate(nullptr);
}

// Label::getString gives what is drawn, such as the placeholder or the bar, while the entry's own
// getString gives the typed text. The blink must change only the first.
TEST_F(ChatInputTest, TheEntryBlinksABarOnlyWhileEmptyAndActive) {
    EXPECT_EQ(entry->Label::getString(), "say");
    tapEntry();
    frames();
    ASSERT_TRUE(entry->getIsActive());
    std::vector<std::string> seen;
    // Four samples half a second apart are enough to catch the bar both shown and hidden, without
    // depending on which phase comes first.
    for (int i = 0; i < 4; ++i) {
        run(0.5f);
        seen.push_back(entry->Label::getString());
    }
    EXPECT_NE(std::find(seen.begin(), seen.end(), "|"), seen.end());
    EXPECT_NE(std::find(seen.begin(), seen.end(), ""), seen.end());
    m_host.typeText("a|");
    run(1.0f);
    EXPECT_EQ(entry->Label::getString(), "a|") << "no bar over typed text; the typed bar stays";
    EXPECT_EQ(entry->getString(), "a|");
    // A title is not held to the ten characters that typing allows here: 25 letters are cut to 20.
    chat->setTitle(std::string(25, 'z'));
    EXPECT_EQ(entry->getString(), std::string(20, 'z')) << "the node's own 20-character cut";
}

TEST_F(ChatInputTest, TheBackKeyHidesTheInput) {
    tapEntry();
    frames();
    run(0.2f);
    ASSERT_TRUE(chat->getShowKeyboard());
    // The flags and the placeholder change within the call, with no frame in between; only the
    // parent's slide home needs time.
    m_host.backKey();
    EXPECT_FALSE(chat->getShowKeyboard());
    EXPECT_FALSE(entry->getbClicked());
    EXPECT_EQ(entry->Label::getString(), "say");
    run(0.2f);
    EXPECT_NEAR(parent->getPositionY(), 50, 0.01);
}

TEST_F(ChatInputTest, ADisabledFieldIgnoresTaps) {
    chat->setIsEnabled(false);
    EXPECT_FALSE(entry->isVisible());
    // The click handler is called directly, so the refusal is the field's own and does not depend
    // on a tap missing the hidden entry.
    chat->onClickTrackMode(true);
    EXPECT_FALSE(entry->isAttachedWithIME());
    EXPECT_FALSE(chat->getShowKeyboard());
}

TEST(cLogTest, FormatsIntoItsBufferAndCuts) {
    cLog::GetInstance()->LogA("%s %d", "n", 5);
    EXPECT_STREQ(cLog::GetInstance()->lastMessage(), "n 5");
    // 2000 characters are cut to 1023, which with the terminating null makes 1024 bytes. The new
    // message replaces the earlier one.
    cLog::GetInstance()->LogA("%s", std::string(2000, 'q').c_str());
    EXPECT_EQ(std::string(cLog::GetInstance()->lastMessage()).size(), 1023u);
}

// Enter closes the keyboard through the detach: the parent goes home and the resize owner
// hears the hide.
TEST_F(ChatInputTest, EnterHidesTheInputAndPutsTheParentBack) {
    int sends = 0;
    entry->setSendChatCallback([&sends] { ++sends; });
    tapEntry();
    frames();
    ASSERT_TRUE(chat->getShowKeyboard());
    // The parent must have left y 50 first, or finding it there at the end would prove nothing.
    run(0.3f);
    EXPECT_GT(parent->getPositionY(), 50.0f);
    m_host.replaceText("hello\n");
    // This one wait covers both the send on the next frame and the slide back.
    run(0.5f);
    EXPECT_EQ(sends, 1);
    EXPECT_FALSE(chat->getShowKeyboard());
    EXPECT_FALSE(entry->getbClicked());
    EXPECT_FALSE(entry->getIsActive());
    EXPECT_NEAR(parent->getPositionY(), 50.0f, 0.01);
    ASSERT_FALSE(resizes.empty());
    EXPECT_EQ(resizes.back().show, 0);
    EXPECT_FLOAT_EQ(resizes.back().height, 0.0f);
}

}  // namespace
