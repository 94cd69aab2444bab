// The chat input as the soft keyboard drives it: enter sending the line closes the keyboard,
// and the hide that follows puts the parent back and tells the resize owner.
#include "TextInputFixture.h"

#include <string>
#include <vector>

#include "ui/CTextField.h"
#include "ui/cToolkitHost.h"

using namespace textinput;

namespace {

// A game side whose keyboard measured 300 points.
class RecordingHost final : public cToolkitHost {
public:
    float GetBGMVolum() const override { return 1; }
    int getRoomMapKind() const override { return -1; }
    int gettcvColor(int, int) const override { return 0; }
    ZqString NumToMoney(int64_t value, int, const ZqString&) const override {
        return ZqString(std::to_string(value).c_str());
    }
    ZqString NumToKorAccountMoney(int64_t value, int, bool) const override {
        return ZqString(std::to_string(value).c_str());
    }
    int getKeyboardHeight() const override { return 300; }
    void JCalcKeyboardHight(engine::Node*) override { ++measures; }
    void JRefreshImeFocus(const std::string&) override {}
    bool myDb_SelectDb_Excute(const char*, int&, char*&, int&) override { return false; }
    void myDb_UpdateDb_Excute(const char*, const char*, int64_t, int, int) override {}
    int64_t getDeviceTime() const override { return 0; }
    void executeCommandFunction(const char*, engine::Ref*, engine::Node*, const char*) override {}
    bool handlerTrack(const char*, const char*, bool) override { return false; }
    bool scriptTrack(const char*) override { return false; }

    int measures = 0;
};

class ChatInputChecksTest : public TextInputTest {
protected:
    void SetUp() override {
        TextInputTest::SetUp();
        if (IsSkipped()) return;
        cToolkitHost::set(&host);
    }
    void TearDown() override {
        cToolkitHost::set(nullptr);
        TextInputTest::TearDown();
    }
    // A chat field in an 800 × 100 parent centred at (400, 50), opened by a tap.
    CTextField* chat() {
        parent = parentLayer(0, 100);
        CTextField* field = CTextField::create();
        parent->addChild(field);
        entry = CTextFieldTTFExt::textFieldWithPlaceHolder("chat", engine::Size(200, 40),
                                                           engine::TextHAlignment::CENTER, kFont, 20);
        EXPECT_NE(entry, nullptr);
        entry->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        entry->setPosition(400, 50);
        field->addChild(entry);
        field->setTrackNode(entry);
        field->setTitle("");
        field->setIsEnabled(true);
        field->setResizeChatAreaCallback([this](RESIZE_INFO* info) { resizes.push_back(*info); });
        frames(2);
        tapAt(400, 50);
        frames(2);
        return field;
    }
    RecordingHost host;
    engine::Node* parent = nullptr;
    CTextFieldTTFExt* entry = nullptr;
    std::vector<RESIZE_INFO> resizes;
};

// Enter sends the line without its line feed and empties the field; the keyboard closes,
// the parent goes home and the resize owner hears the hide.
TEST_F(ChatInputChecksTest, EnterSendsTheLineAndTheHideRestoresTheParent) {
    CTextField* field = chat();
    int sends = 0;
    entry->setSendChatCallback([&sends] { ++sends; });
    ASSERT_TRUE(field->getShowKeyboard());
    run(0.3f);
    EXPECT_GT(parent->getPositionY(), 0.0f);
    ASSERT_FALSE(resizes.empty());
    EXPECT_EQ(resizes.back().show, 1);
    m_host.replaceText("hello\n");
    run(0.5f);
    EXPECT_EQ(sends, 1);
    EXPECT_EQ(field->getChattingMessage(), "hello");
    EXPECT_EQ(std::string(field->getContext()), "");
    EXPECT_FALSE(field->getShowKeyboard());
    EXPECT_FALSE(entry->getbClicked());
    EXPECT_FALSE(entry->getIsActive());
    EXPECT_FLOAT_EQ(parent->getPositionY(), 0.0f);
    ASSERT_FALSE(resizes.empty());
    EXPECT_EQ(resizes.back().show, 0);
    EXPECT_FLOAT_EQ(resizes.back().height, 0.0f);
}

}  // namespace
