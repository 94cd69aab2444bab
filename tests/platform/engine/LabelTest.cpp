// TrueType labels and the text field built on them.
#include "support/DrawingSurface.h"
#include "engine/FontFreeType.h"
#include "engine/Label.h"
#include "engine/LayerColor.h"
#include "engine/Log.h"
#include "engine/TextFieldTTF.h"

namespace rendertest {

using testsupport::isColor;
constexpr int kWidth = testsupport::DrawingSurface::kSurfaceWidth;
constexpr int kHeight = testsupport::DrawingSurface::kSurfaceHeight;
namespace {

const char* const kFont = testsupport::fixturePath("/fonts/DejaVuSans.ttf");

class LabelTest : public testsupport::DrawingTest {};

TEST_F(LabelTest, LabelDrawsItsTextInItsColour) {
    engine::Scene* scene = engine::Scene::create();
    engine::Label* label = engine::Label::createWithTTF("Hello", kFont, 32);
    ASSERT_NE(label, nullptr);
    label->setTextColor(engine::Color4B(0, 255, 0, 255));
    // With the anchor at the lower left corner, the position is that corner, so the box checked
    // below runs from (20, 20) by the content size.
    label->setAnchorPoint(engine::Vec2(0, 0));
    label->setPosition(engine::Vec2(20, 20));
    scene->addChild(label);
    engine::Size size = label->getContentSize();
    EXPECT_GT(size.width, 40);
    EXPECT_GE(size.height, 32);

    engine::Image frame;
    ASSERT_TRUE(drawFrame(scene, &frame));
    int green = 0, other = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            uint8_t px[4];
            pixelAt(frame, x, y, px);
            bool inside = x >= 20 && y >= 20 && x < 20 + size.width && y < 20 + size.height;
            // The thresholds count clearly green pixels only; faint, smoothed glyph edges fall
            // into neither counter.
            if (px[1] > 128 && px[0] < 20 && px[2] < 20) (inside ? green : other)++;
        }
    EXPECT_GT(green, 100) << "glyph pixels inside the label";
    EXPECT_EQ(other, 0) << "nothing outside the label's box";
}

// A height of 0 leaves the box open downwards, so wrapping at width 80 adds lines and height. A
// box with both sides set is reported as given, however small the text: the single "x" still
// measures 120 × 60.
TEST_F(LabelTest, WrappingAndBoxesShapeTheContentSize) {
    engine::Label* line = engine::Label::createWithTTF("one two three four", kFont, 20);
    engine::Label* wrapped = engine::Label::createWithTTF("one two three four", kFont, 20, engine::Size(80, 0));
    engine::Label* boxed = engine::Label::createWithTTF("x", kFont, 20, engine::Size(120, 60),
                                                        engine::TextHAlignment::CENTER,
                                                        engine::TextVAlignment::CENTER);
    ASSERT_TRUE(line && wrapped && boxed);
    EXPECT_GT(wrapped->getContentSize().height, line->getContentSize().height * 1.5f);
    EXPECT_LE(wrapped->getContentSize().width, 80);
    EXPECT_EQ(boxed->getContentSize(), engine::Size(120, 60));
    // Empty text still makes a label, but one with no size and no texture, so code that uses
    // getTexture() has to expect null.
    engine::Label* empty = engine::Label::createWithTTF("", kFont, 20);
    EXPECT_EQ(empty->getContentSize(), engine::Size::ZERO);
    EXPECT_EQ(empty->getTexture(), nullptr);
}

TEST_F(LabelTest, MissingFontGivesNoLabel) {
    engine::ScopedLogCapture log;
    EXPECT_EQ(engine::Label::createWithTTF("text", "/nonexistent/font.ttf", 20), nullptr);
    EXPECT_TRUE(log.contains("font"));
}

TEST(Utf8Test, BrokenSequencesCountAsOneCharacterEach) {
    EXPECT_EQ(engine::utf8Length("abc"), 3u);
    EXPECT_EQ(engine::utf8Length("\xEC\x95\x88\xEB\x85\x95"), 2u);  // two Hangul syllables
    // The letter is one character, and each of the two bytes left from the cut sequence counts as
    // one more: 1 + 2 = 3.
    EXPECT_EQ(engine::utf8Length("a\xE2\x82"), 3u) << "a cut three-byte sequence";
    // The limit counts characters, not bytes: one character here is three bytes. A limit past the
    // end gives the whole text.
    EXPECT_EQ(engine::utf8Prefix("\xEC\x95\x88\xEB\x85\x95x", 1), "\xEC\x95\x88");
    EXPECT_EQ(engine::utf8Prefix("ab", 5), "ab");
}

// ----- text field -----

class RefusingDelegate : public engine::TextFieldDelegate {
public:
    // The callbacks return these flags directly, and true means a veto: the text is not inserted,
    // or the keyboard stays open. Both start false, so edits pass until a test sets one.
    bool refuseInsert = false;
    bool refuseDetach = false;
    int inserts = 0;
    bool onTextFieldInsertText(engine::TextFieldTTF*, const char*, std::size_t) override {
        ++inserts;
        return refuseInsert;
    }
    bool onTextFieldDetachWithIME(engine::TextFieldTTF*) override { return refuseDetach; }
};

TEST_F(LabelTest, TextFieldTakesKeyboardTextAndShowsThePlaceholderWhenEmpty) {
    engine::TextFieldTTF* field = engine::TextFieldTTF::textFieldWithPlaceHolder("name", kFont, 20);
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->getInputLimit(), -1);
    EXPECT_EQ(field->getString(), "");
    field->setInputLimit(5);
    field->setExtraEditUI(true);
    RefusingDelegate delegate;
    field->setDelegate(&delegate);
    auto* ime = engine::IMEDispatcher::sharedDispatcher();

    ASSERT_TRUE(field->attachWithIME());
    EXPECT_TRUE(view()->isIMEKeyboardOpen());
    EXPECT_EQ(ime->getAttachedDelegate(), field);
    // The length is in bytes: two letters and one three-byte syllable make 5, while getCharCount()
    // sees 3 characters.
    ime->dispatchInsertText("ab\xEC\x95\x88", 5);
    EXPECT_EQ(field->getString(), "ab\xEC\x95\x88");
    EXPECT_EQ(field->getCharCount(), 3);
    // Has to remove all three bytes of the syllable, since dropping one would leave a broken
    // sequence.
    ime->dispatchDeleteBackward();
    EXPECT_EQ(field->getString(), "ab") << "one whole character goes";

    delegate.refuseInsert = true;
    ime->dispatchInsertText("zz", 2);
    EXPECT_EQ(field->getString(), "ab");
    delegate.refuseInsert = false;

    ime->dispatchSetText("to the keyboard", 15);
    EXPECT_EQ(ime->getKeyboardText(), "to the keyboard");
    EXPECT_EQ(field->getString(), "ab") << "the program's text for the keyboard is no edit";
    // Unlike dispatchSetText, this does edit the attached field: "ab" is replaced as a whole, and
    // getContentText() gives the new text.
    ime->dispatchReplaceText("hello", 5);
    EXPECT_EQ(ime->getContentText(), "hello");

    delegate.refuseDetach = true;
    // A line feed asks to close the keyboard, and the delegate can refuse. The line feed itself is
    // not stored, as the "hello!" below shows.
    ime->dispatchInsertText("\n", 1);
    EXPECT_TRUE(field->isAttachedWithIME()) << "the delegate kept the keyboard";
    delegate.refuseDetach = false;
    // The part before the line feed is inserted first, then the keyboard closes.
    ime->dispatchInsertText("!\n", 2);
    EXPECT_EQ(field->getString(), "hello!");
    EXPECT_FALSE(field->isAttachedWithIME()) << "a line feed closes the keyboard";
    EXPECT_FALSE(view()->isIMEKeyboardOpen());

    field->setString("");
    // The qualified call skips the field's own getString(), which gives the typed text, and reads
    // what the label draws. The two differ while the field is empty.
    EXPECT_EQ(field->Label::getString(), "name") << "the label shows the placeholder";
    ime->dispatchInsertText("lost", 4);
    EXPECT_EQ(field->getString(), "") << "nothing reaches a detached field";
}

}  // namespace
}  // namespace rendertest
