// The extended text field: its label from the text table, the done and text-changed
// callbacks, its listener while the keyboard is up and where the screen slides.
#include <gtest/gtest.h>

#include "ui/CCZqFontEx.h"
#include "ui/CCZqTextFieldEx.h"
#include "ui/CCZqUILayer.h"
#include "TextInputFixture.h"
#include "ui/Text/cStringTable.h"
#include "engine/EventListener.h"
#include "support/DrawnText.h"
#include "support/ScopedRestore.h"

namespace {

class TextFieldExTest : public textinput::TextInputTest {
protected:
    void SetUp() override {
        CCZqUILayer::s_defaultFontName = textinput::kFont;
        cStringTable::sharedClass()->setEntries({{"nick", "Your name"}, {"link", "Open"}});
        textinput::TextInputTest::SetUp();
    }
    void TearDown() override {
        textinput::TextInputTest::TearDown();
        cStringTable::sharedClass()->clear();
    }
    // A 400 × p parent centred on its position, home at y = 0 + p / 2.
    engine::Node* centredParent(float p) {
        engine::Node* parent = parentLayer(p / 2, p);
        parent->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        parent->setPositionX(400);
        return parent;
    }
    CCZqTextFieldEx* exField(const char* description, float f, float b = 40) {
        CCZqTextFieldEx* field = CCZqTextFieldEx::create(description, engine::Size(200, b), engine::Vec2(400, f));
        EXPECT_NE(field, nullptr);
        if (field) field->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        return field;
    }
    // Opens the keyboard for the field by a tap at its screen point.
    void open(float x, float y) {
        tapAt(x, y);
        frames();
    }
    testsupport::ScopedRestore<std::string> m_oldFont{CCZqUILayer::s_defaultFontName};
};

TEST_F(TextFieldExTest, TheLabelComesFromTheTableAndALinkMarkerMakesItFitBothWays) {
    CCZqTextFieldEx* plain = exField("nick", 50);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(testsupport::fittedAxes(plain->getLabel()), 0);
    EXPECT_EQ(plain->getPlaceHolder(), "Your name");
    EXPECT_FALSE(plain->getLabel()->IsUseRenderTexture());
    EXPECT_EQ(plain->getPosition(), engine::Vec2(400, 50));

    CCZqTextFieldEx* link = exField("link;slink", 50);
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(testsupport::fittedAxes(link->getLabel()), 3);
    EXPECT_EQ(std::string(link->getLabel()->getText().c_str()), "Open");

    CCZqTextFieldEx* scripted = exField("font:nick,slink:w", 50);
    ASSERT_NE(scripted, nullptr);
    EXPECT_EQ(testsupport::fittedAxes(scripted->getLabel()), 1);
    EXPECT_EQ(scripted->getPlaceHolder(), "Your name");
    EXPECT_TRUE(scripted->getUseWordBreak());
    scripted->setUseWordBreak(false);
    EXPECT_FALSE(scripted->getUseWordBreak());
}

// A field made from a description takes touches on its own box only, with no extended width.
TEST_F(TextFieldExTest, ATapJustPastTheEdgeOfADescribedFieldOpensNoKeyboard) {
    engine::Node* parent = centredParent(200);
    CCZqTextFieldEx* field = exField("nick", 60, 40);
    parent->addChild(field);
    frames();
    const engine::Vec2 centre = field->convertToWorldSpaceAR(engine::Vec2(0, 0));
    const float right = centre.x + field->getContentSize().width * 0.5f;
    open(right + 5, centre.y);
    EXPECT_FALSE(m_host.isKeyboardShown());
    open(right - 5, centre.y);
    EXPECT_TRUE(m_host.isKeyboardShown());
}

// A field made from a description does not slide the screen unless asked to.
TEST_F(TextFieldExTest, AFieldFromADescriptionLeavesTheScreenWhereItIsWhenTheKeyboardOpens) {
    engine::Node* parent = centredParent(200);
    CCZqTextFieldEx* field = exField("nick", 60, 40);
    parent->addChild(field);
    frames();
    const engine::Vec2 home = parent->getPosition();
    open(400, 60);
    ASSERT_TRUE(m_host.isKeyboardShown());
    run(0.2f);
    EXPECT_EQ(parent->getPosition(), home);
    EXPECT_NEAR(field->convertToWorldSpace(engine::Vec2(0, 0)).y, 40, 0.01);
}

TEST_F(TextFieldExTest, InputBottomPutsTheBoxOnTheKeyboardAndTheHideReportsTheTextOnce) {
    engine::Node* parent = centredParent(200);
    CCZqTextFieldEx* field = exField("nick", 60, 40);
    field->setIsMovePosition(true);
    field->setMovePositionAlign(eTextFieldMoveAlign_InputBottom);
    field->setCallback(owner, &textinput::Owner::onDone);
    field->setSetStringCallback(owner, &textinput::Owner::onChanged);
    parent->addChild(field);
    frames();
    EXPECT_NE(field->getTouchListener()->getAssociatedNode(), nullptr) << "scene-graph order while down";
    open(400, 60);
    EXPECT_EQ(field->getTouchListener()->getAssociatedNode(), nullptr);
    EXPECT_EQ(field->getTouchListener()->getFixedPriority(), -1);
    run(0.2f);
    const float boxBottom = field->convertToWorldSpace(engine::Vec2(0, 0)).y;
    EXPECT_NEAR(boxBottom, 300, 0.01);
    m_host.typeText("ab");
    m_host.deleteBackward();
    EXPECT_EQ(owner->changed.back(), "a") << "the text after the deletion";
    tapAt(400, 10);
    frames();
    run(0.2f);
    ASSERT_EQ(owner->done.size(), 1u);
    EXPECT_EQ(owner->done[0], "a");
    EXPECT_NE(field->getTouchListener()->getAssociatedNode(), nullptr);
    EXPECT_NEAR(parent->getPositionY(), 100, 0.01) << "back home";
}

TEST_F(TextFieldExTest, AlignsPlaceTheParentByTheirRules) {
    // k = 300, H = 480, p = 200, f = 60, b = 40.
    const struct {
        int align;
        bool bottomFix, topFix;
        float expected;
    } cases[] = {
        {eTextFieldMoveAlign_Top, false, false, 480 - 100},
        {eTextFieldMoveAlign_Center, false, false, 150 + 240},
        {eTextFieldMoveAlign_Bottom, false, false, 300 + 100},
        {eTextFieldMoveAlign_InputTop, false, false, 380 + (200 - 60 - 20)},
        {eTextFieldMoveAlign_InputCenter, false, false, 390 + (100 - 60)},
        {eTextFieldMoveAlign_InputBottom, false, false, 300 + 100 - 60 + 20},
        // Base-like k + p / 2 = 400 leaves the box bottom at 400 - 40 - 20 = 340: not hidden.
        {eTextFieldMoveAlign_Default, true, false, 400},
        // Top 380 + 120: the box's top 480 - 40 + 20 = 460 stays under H.
        {eTextFieldMoveAlign_InputTop, false, true, 500},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.align);
        engine::Node* parent = centredParent(200);
        CCZqTextFieldEx* field = exField("nick", 60, 40);
        field->setIsMovePosition(true);
        field->setMovePositionAlign(c.align);
        field->setMovePositionBottomFix(c.bottomFix);
        field->setMovePositionTopFix(c.topFix);
        parent->addChild(field);
        frames();
        open(400, 60);
        run(0.2f);
        EXPECT_NEAR(parent->getPositionY(), c.expected, 0.01);
        tapAt(790, 5);
        frames();
        run(0.2f);
        parent->removeFromParentAndCleanup(true);
        frames();
    }
}

TEST_F(TextFieldExTest, TheBottomFixRaisesABoxTheKeyboardWouldStillHide) {
    // k + p / 2 = 400 leaves a box centred 10 points up the parent 10 points under the keyboard.
    engine::Node* parent = centredParent(200);
    CCZqTextFieldEx* field = exField("nick", 10, 40);
    field->setIsMovePosition(true);
    field->setMovePositionBottomFix(true);
    parent->addChild(field);
    frames();
    open(400, 15);
    run(0.2f);
    EXPECT_NEAR(parent->getPositionY(), 410, 0.01);
    EXPECT_NEAR(field->convertToWorldSpace(engine::Vec2(0, 0)).y, 300, 0.01);
}

// A typed field moved to another parent keeps its text across the enter step, opens again
// with a tap there, and reports the text once when that keyboard goes.
TEST_F(TextFieldExTest, AFieldMovedToAnotherParentKeepsItsTextAndOpensAgain) {
    engine::Node* first = centredParent(100);
    CCZqTextFieldEx* field = exField("nick", 50, 40);
    field->setCallback(owner, &textinput::Owner::onDone);
    first->addChild(field);
    frames();
    open(400, 50);
    m_host.typeText("ab");
    frames();
    tapAt(700, 400);
    frames(2);
    ASSERT_EQ(owner->done.size(), 1u);
    field->retain();
    field->removeFromParent();
    engine::Node* second = centredParent(100);
    second->addChild(field);
    field->release();
    frames();
    EXPECT_EQ(field->getString(), "ab");
    open(400, 50);
    EXPECT_TRUE(m_host.isKeyboardShown());
    m_host.typeText("c");
    frames();
    tapAt(700, 400);
    frames(2);
    ASSERT_EQ(owner->done.size(), 2u);
    EXPECT_EQ(owner->done[1], "abc");
}

}  // namespace
