// The UI layer built from a multi-scene: control tracks, effect sprites between them, nesting,
// the text control, meta policies and the small text rules of track names and option scripts.
#include "UIFixture.h"

#include "ui/CCZqFont.h"
#include "ui/CCZqMenu.h"
#include "ui/CCZqMenuItemSprite.h"
#include "ui/CCZqSprite.h"
#include "ui/CCZqUIControl.h"

using namespace uitest;

namespace {

// Adds nothing to its base, so the tests here get the fixture's default font and its restoring,
// plus a suite name of their own.
class UILayerTest : public UITest {};

TEST_F(UILayerTest, EffectSpritesDrawTheRunsBetweenControlsAndTheBoundScriptSetsTheRect) {
    CCZqUILayer* layer = CCZqUILayer::simpleUI(uiFile().c_str(), "main");
    ASSERT_NE(layer, nullptr);
    // The build ends with the UI on: a press reaches the command target.
    Owner owner;
    layer->setCommandTarget(&owner, &Owner::OnCommand);
    EXPECT_TRUE(layer->sendCommand("<btn>ok"));
    EXPECT_EQ(owner.names, std::vector<std::string>{"<btn>ok"});
    // Drops the local owner, as the remaining checks send no commands.
    layer->clearCommandTarget();
    const auto& effects = layer->getEffectSprites();
    ASSERT_EQ(effects.size(), 3u);
    // First and last track number drawn by each effect sprite, both included; the first run starts
    // at -1, not 0. The runs cover tracks up to 0, 3 to 4, and 6, which leaves 1, 2 and 5 for the
    // three controls. Two controls side by side, as 1 and 2, get no sprite between them.
    const int16_t expected[3][2] = {{-1, 0}, {3, 4}, {6, 6}};
    for (int i = 0; i < 3; ++i) {
        // 99 is in no expected pair, so a value that the call left unwritten shows up as a
        // mismatch.
        int16_t first = 99, last = 99;
        effects[i]->getMultiSceneDrawingTrackScope(&first, &last);
        EXPECT_EQ(first, expected[i][0]) << i;
        EXPECT_EQ(last, expected[i][1]) << i;
        EXPECT_EQ(effects[i]->getParent(), layer->getUINode());
        EXPECT_TRUE(effects[i]->aniIsPlaying());
    }
    // Nothing between the button and its label.
    EXPECT_EQ(layer->getEffectSpriteContainingTrack("fx"), effects[1]);
    // A control's own track belongs to no effect sprite, and it gives the same null as a name that
    // is not in the scene.
    EXPECT_EQ(layer->getEffectSpriteContainingTrack("<_text>label"), nullptr);
    EXPECT_EQ(layer->getEffectSpriteContainingTrack("missing"), nullptr);

    const engine::Rect& ui = layer->getUIRect();
    EXPECT_FLOAT_EQ(ui.origin.x, 0);
    EXPECT_FLOAT_EQ(ui.origin.y, 0);
    EXPECT_FLOAT_EQ(ui.size.width, 300);
    EXPECT_FLOAT_EQ(ui.size.height, 200);
    // Built in pivot placement about the rect's centre, which placing again keeps.
    EXPECT_FLOAT_EQ(layer->getUINode()->getPosition().x, 150);
    EXPECT_FLOAT_EQ(layer->getUINode()->getAnchorPoint().y, 0.5f);
    // Moves the node away on purpose, so that placing it again has something to undo. It goes back
    // to (150, 100), half of the 300 by 200 rect.
    layer->getUINode()->setPosition(7, 7);
    layer->adjustUINodeAgain(false);
    EXPECT_FLOAT_EQ(layer->getUINode()->getPosition().x, 150);
    EXPECT_FLOAT_EQ(layer->getUINode()->getPosition().y, 100);
    // The main sprite is never shown nor attached.
    EXPECT_FALSE(layer->GetMainSpr()->isVisible());
    // The main sprite has no parent, so the layer must keep it by a reference of its own.
    EXPECT_EQ(layer->GetMainSpr()->getParent(), nullptr);
    // The nameless <bound> track is no control.
    EXPECT_EQ(layer->getControls().size(), 3u);
    // An empty name finds no property, even though a track without a name exists in the scene.
    EXPECT_EQ(layer->getControlProperty(""), nullptr);
}

TEST_F(UILayerTest, ButtonsLabelsAndScenesAreMadeFromTheirTracks) {
    CCZqUILayer* layer = CCZqUILayer::simpleUI(uiFile().c_str(), "main");
    ASSERT_NE(layer, nullptr);
    CCZqMenuItemSprite* ok = layer->getControlAsCCZqMenuItemSprite("<btn>ok");
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(layer->getControl("<btn>ok"), ok);
    // Between a button and the UI node there is a menu, which menu items need to receive touches.
    // Code that walks up from a button must count that extra step.
    EXPECT_NE(dynamic_cast<CCZqMenu*>(ok->getParent()), nullptr);
    EXPECT_EQ(ok->getParent()->getParent(), layer->getUINode());
    EXPECT_FLOAT_EQ(ok->getPosition().x, 100);
    EXPECT_FLOAT_EQ(ok->getPosition().y, 50);
    // Scene opacity 0.5 of a track starting at 0.
    EXPECT_EQ(ok->getOpacity(), 127);

    ControlProperty* okProperty = layer->getControlProperty("<btn>ok");
    ASSERT_NE(okProperty, nullptr);
    EXPECT_EQ(okProperty->iControlType, CCZqUIControl::kTypeButton);
    // Track 1 is the first gap between the effect runs checked in the test above.
    EXPECT_EQ(okProperty->trackNo, 1);
    // The rect runs from x 80 to 120, so the button's x of 100 is its middle.
    EXPECT_FLOAT_EQ(okProperty->boundRect.origin.x, 80);
    EXPECT_FLOAT_EQ(okProperty->boundRect.size.width, 40);
    // The cast picks the lookup by node. It leads to the same property object as the lookup by
    // name, not to an equal copy.
    EXPECT_EQ(layer->getControlProperty(static_cast<engine::Ref*>(ok)), okProperty);
    EXPECT_EQ(layer->getCommand(ok), "<btn>ok");
    EXPECT_EQ(layer->getCommandString(ok), "<btn>ok");

    // The nested label lives in the button's space with the button's opacity.
    CCZqFont* label = layer->getControlAsCCZqFont("<_text>label");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getParent(), ok);
    EXPECT_EQ(label->getLocalZOrder(), 1);
    ControlProperty* labelProperty = layer->getControlProperty("<_text>label");
    // The property remembers the control that the label is nested in, here also the node's real
    // parent.
    EXPECT_EQ(labelProperty->parentControl, ok);
    // Measured from the button's corner, not from the UI node: 20 is half of the button's width of
    // 40.
    EXPECT_FLOAT_EQ(label->getPosition().x, 20);
    EXPECT_FLOAT_EQ(label->getPosition().y, 10);
    // Half of 255 is 127.5, which is cut to 127, the same value as the button's.
    EXPECT_EQ(label->getOpacity(), 127);
    EXPECT_STREQ(label->getText().c_str(), "OK");
    EXPECT_EQ(label->getLayoutAlignment(), CCZqFont::kTextAlignment_Center);
    EXPECT_EQ(label->getVertAlignment(), CCZqFont::kVertAlignment_Top);
    EXPECT_FLOAT_EQ(label->getFontSize(), 12);
    // The full name is the key: the plain form names nothing.
    EXPECT_EQ(layer->getControl("<text>label"), nullptr);

    CCZqSprite* icon = layer->getControlAsCCZqSprite("<scene>icon");
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->getParent(), layer->getUINode());
    // The scale of the track is kept as the sprite's native scale, and the rect below is already
    // multiplied by it.
    EXPECT_FLOAT_EQ(icon->getNativeScale().x, 2);
    ControlProperty* iconProperty = layer->getControlProperty("<scene>icon");
    EXPECT_FLOAT_EQ(iconProperty->boundRect.size.width, 20);  // 10 × scale 2
    EXPECT_FLOAT_EQ(iconProperty->boundCenter.x, 30);
    EXPECT_EQ(icon->getOpacity(), 255);

    EXPECT_EQ(layer->getControls().size(), 3u);
    // Null and empty names are allowed and find nothing.
    EXPECT_EQ(layer->getControl(nullptr), nullptr);
    EXPECT_EQ(layer->getControl(""), nullptr);
    // The control exists but is a button. A typed getter gives null for the wrong kind instead of
    // casting blindly.
    EXPECT_EQ(layer->getControlAsCCZqFont("<btn>ok"), nullptr);
}

TEST_F(UILayerTest, CapitalTagsMetaPoliciesScriptLabelsAndControlsWithoutNodes) {
    CCZqUILayer* layer = CCZqUILayer::simpleUI(uiFile().c_str(), "misc");
    ASSERT_NE(layer, nullptr);
    // "<BTN>x" is a button, found only under its own spelling.
    EXPECT_NE(layer->getControlAsCCZqMenuItemSprite("<BTN>x"), nullptr);
    EXPECT_EQ(layer->getControl("<btn>x"), nullptr);

    const CCZqUILayer::CMetaInfo& meta = layer->getMetaInfo();
    // The timeline policy accepts names in general, even one that is no track at all, and leaves
    // out "<btn>x". The loop policy works the other way round and accepts only what it names.
    EXPECT_TRUE(meta.matchPolicy(CCZqUILayer::ePolicy_TimeLine, "<btn>ok"));
    EXPECT_TRUE(meta.matchPolicy(CCZqUILayer::ePolicy_TimeLine, "anything"));
    EXPECT_FALSE(meta.matchPolicy(CCZqUILayer::ePolicy_TimeLine, "<btn>x"));
    EXPECT_FALSE(meta.matchPolicy(CCZqUILayer::ePolicy_TimeLine, nullptr));
    EXPECT_TRUE(meta.matchPolicy(CCZqUILayer::ePolicy_LoopScene, "<scene>spin"));
    EXPECT_FALSE(meta.matchPolicy(CCZqUILayer::ePolicy_LoopScene, "<scene>other"));
    // A policy number that is not known matches nothing, not even a name that the loop policy
    // accepts.
    EXPECT_FALSE(meta.matchPolicy(2, "<scene>spin"));
    // The policy shows in the built node: the sprite it names plays in a loop.
    EXPECT_TRUE(layer->getControlAsCCZqSprite("<scene>spin")->aniGetPlayLoop());
    EXPECT_EQ(layer->getControl("<meta>"), nullptr);
    // The meta track leaves no property either, unlike the handler and custom tracks further down.
    EXPECT_EQ(layer->getControlProperty("<meta>"), nullptr);

    // A script-only label: the track text in the layer's font, left and centred.
    CCZqFont* plain = layer->getControlAsCCZqFont("<text>plain");
    ASSERT_NE(plain, nullptr);
    // The option text does two jobs here: it is shown as the label's text, and it also turns
    // relative scale on, as checked below.
    EXPECT_STREQ(plain->getText().c_str(), "relativeScale:true");
    EXPECT_EQ(plain->getLayoutAlignment(), CCZqFont::kTextAlignment_Left);
    EXPECT_EQ(plain->getVertAlignment(), CCZqFont::kVertAlignment_Center);
    EXPECT_FLOAT_EQ(plain->getFontSize(), CCZqUILayer::s_defaultFontSize);
    EXPECT_TRUE(plain->getRelativeScale());
    // For this label the script is there and the text data is null, so code that handles labels
    // must check which of the two it has.
    EXPECT_NE(layer->getTextScript(layer->getControlProperty("<text>plain")), nullptr);
    EXPECT_EQ(layer->getTextTrackData(layer->getControlProperty("<text>plain")), nullptr);

    // Handler and custom tracks keep their properties but make no node; a nested label after
    // a plain control without a node goes to the UI node.
    EXPECT_NE(layer->getControlProperty("<_handler>h"), nullptr);
    EXPECT_EQ(layer->getControl("<_handler>h"), nullptr);
    // The link to the parent button is kept although the handler has no node. The property, not
    // the node tree, is where it can be found.
    EXPECT_EQ(layer->getControlProperty("<_handler>h")->parentControl, layer->getControl("<btn>hbtn"));
    EXPECT_NE(layer->getControlProperty("<custom>c"), nullptr);
    EXPECT_EQ(layer->getControl("<custom>c"), nullptr);
    CCZqFont* orphan = layer->getControlAsCCZqFont("<_text>orphan");
    ASSERT_NE(orphan, nullptr);
    EXPECT_EQ(orphan->getParent(), layer->getUINode());
    // With no parent control recorded, the label falls back to the UI node, so it is still drawn.
    EXPECT_EQ(layer->getControlProperty("<_text>orphan")->parentControl, nullptr);
}

TEST_F(UILayerTest, FailedBuildsGiveNullAndALayerIsBuiltOnce) {
    // Three ways to fail with one result: a scene that is not in the file, a file that is not
    // there, and null for both.
    EXPECT_EQ(CCZqUILayer::simpleUI(uiFile().c_str(), "nope"), nullptr);
    EXPECT_EQ(CCZqUILayer::simpleUI("missing.zqspr", "main"), nullptr);
    EXPECT_EQ(CCZqUILayer::simpleUI(nullptr, nullptr), nullptr);
    CCZqUILayer* layer = CCZqUILayer::simpleUI(uiFile().c_str(), "main");
    ASSERT_NE(layer, nullptr);
    // The layer was built by simpleUI, so both ways of building it again refuse.
    EXPECT_FALSE(layer->initWithMultiSceneOfFile(uiFile().c_str(), "main"));
    EXPECT_FALSE(layer->createUIFromMultiScene(uiFile().c_str(), "main"));
}

TEST_F(UILayerTest, AddControlReplacesTheNameEntryAndWrapsMenuItems) {
    CCZqUILayer* layer = CCZqUILayer::simpleUI(uiFile().c_str(), "main");
    ASSERT_NE(layer, nullptr);
    // A null node is refused and leaves no entry, as the count of 5 further down confirms.
    EXPECT_FALSE(layer->addControl(nullptr, "<layer>x", nullptr));
    engine::Node* first = CCZqNode::node();
    engine::Node* second = CCZqNode::node();
    EXPECT_TRUE(layer->addControl(first, "<layer>x", nullptr));
    EXPECT_TRUE(layer->addControl(second, "<layer>x", nullptr));
    EXPECT_EQ(layer->getControl("<layer>x"), second);
    // The replaced node keeps its place under the UI node as well, so it goes on being drawn
    // although its name leads to the new one.
    EXPECT_EQ(first->getParent(), layer->getUINode());
    // Three controls came from the file and two were added here.
    EXPECT_EQ(layer->getControls().size(), 5u);  // the old node stays listed

    // A label under a sprite takes the sprite's native scale.
    CCZqFont* label = CCZqFont::fontWithFile(kDejaVu, 10);
    ASSERT_NE(label, nullptr);
    CCZqSprite* icon = layer->getControlAsCCZqSprite("<scene>icon");
    // The third argument is the parent control. With null, as above, the node goes to the UI node.
    EXPECT_TRUE(layer->addControl(label, "<_text>extra", icon));
    EXPECT_EQ(label->getParent(), icon);
    // The icon's native scale is 2, and the label takes it over.
    EXPECT_FLOAT_EQ(label->getNativeScale().x, 2);
}

TEST_F(UILayerTest, AControlTakenOutOfItsHolderStaysALiveNodeUnderItsName) {
    CCZqUILayer* layer = CCZqUILayer::simpleUI(uiFile().c_str(), "main");
    ASSERT_NE(layer, nullptr);
    // No parent holds this layer, so the test takes a reference of its own and gives it back at
    // the end.
    layer->retain();
    CCZqMenuItemSprite* ok = layer->getControlAsCCZqMenuItemSprite("<btn>ok");
    ASSERT_NE(ok, nullptr);
    // The label is nested in the button, so this takes it out of the node tree with cleanup. The
    // parent's reference goes with it, and the layer's own has to keep the node alive.
    ok->removeAllChildrenWithCleanup(true);
    CCZqFont* label = layer->getControlAsCCZqFont("<_text>label");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getParent(), nullptr);
    // Writing and reading back uses the node for real, which a check for null alone would not do.
    label->setText("again");
    EXPECT_STREQ(label->getText().c_str(), "again");
    layer->release();
}

TEST_F(UILayerTest, TrackNameAndOptionScriptTexts) {
    EXPECT_EQ(CCZqUILayer::typeTokenFromString("<btn>ok"), "<btn>");
    // Text in front of the tag is skipped. An opening bracket that is never closed gives an empty
    // token, not the rest of the text.
    EXPECT_EQ(CCZqUILayer::typeTokenFromString("xx<bound>yy"), "<bound>");
    EXPECT_EQ(CCZqUILayer::typeTokenFromString("<btn"), "");
    EXPECT_EQ(CCZqUILayer::typeTokenFromString(nullptr), "");
    EXPECT_EQ(CCZqUILayer::nameTokenFromString("<btn>press.lua"), "press.lua");
    // Without a tag the whole text is the name.
    EXPECT_EQ(CCZqUILayer::nameTokenFromString("plain"), "plain");

    struct Case {
        const char* text;
        bool relative;
    };
    // The text is split into items at commas, and an item counts only if it matches to the letter:
    // a space, another case or a further ":x" makes it fail. The fifth item row holds true only
    // because the line breaks go before the comparison; the row with two values stays false
    // because its first one is false.
    const Case cases[] = {
        {"relativeScale:true", true},
        {"relativeScale : true", false},
        {"relativeScale :true", false},
        {"relativeScale: true", false},
        {"a:b,relativeScale:true", true},
        {"relativeScale:false,relativeScale:true", false},  // the first item of that key decides
        {"relative\nScale:tr\rue", true},                   // line breaks are removed first
        {"relativeScale:true:x", false},
        {"RelativeScale:true", false},
        {"", false},
        {nullptr, false},
    };
    // Printing a null char pointer is not allowed, so the message puts the word "null" in its
    // place.
    for (const Case& c : cases) EXPECT_EQ(CCZqUILayer::scriptHaveRelativeScale(c.text), c.relative) << (c.text ? c.text : "null");

    CCZqUILayer::CMetaInfo meta;
    // An array at the top is valid JSON but no object, and it is refused just like broken text.
    EXPECT_FALSE(meta.load("[1, 2]"));
    EXPECT_FALSE(meta.load("{broken"));
    // A string where a list belongs does not fail the load. It is ignored, so the policy has no
    // names and matches nothing.
    EXPECT_TRUE(meta.load("{\"loopscene\": {\"tracknames\": \"everything\"}}"));
    EXPECT_FALSE(meta.matchPolicy(CCZqUILayer::ePolicy_LoopScene, "everything"));
    // The number in the list is passed over, and "b" after it still counts.
    EXPECT_TRUE(meta.load("{\"loopscene\": {\"tracknames\": [\"a\", 3, \"b\"]}}"));
    EXPECT_TRUE(meta.matchPolicy(CCZqUILayer::ePolicy_LoopScene, "b"));
    // Clearing forgets the names just loaded, so the match that held a moment ago fails.
    meta.clear();
    EXPECT_FALSE(meta.matchPolicy(CCZqUILayer::ePolicy_LoopScene, "b"));

    // Only the part after the last slash survives, and "spr/" is put in front of it.
    EXPECT_EQ(CCZqUILayer::changeToDefaultSprFolder("some/where/btn.zqspr"), "spr/btn.zqspr");
    EXPECT_EQ(CCZqUIControl::CTypeDictionary::getInstance()->getTokenType("WebView"), CCZqUIControl::kTypeWebView);
    // This lookup expects the name without its opening bracket and reads up to ">". When that is
    // missing, the result is 0, even though "clip" alone is a known word.
    EXPECT_EQ(CCZqUIControl::CTypeDictionary::getInstance()->getTokenTypeFromControlName("clip>x"),
              CCZqUIControl::kTypeClip);
    EXPECT_EQ(CCZqUIControl::CTypeDictionary::getInstance()->getTokenTypeFromControlName("clip"), 0);
}

}  // namespace

namespace {

TEST_F(UILayerTest, FileLinksBorrowScenesOfOtherFilesButNeverClimbOut) {
    CCZqUILayer* layer = CCZqUILayer::simpleUI(uiFile().c_str(), "links");
    ASSERT_NE(layer, nullptr);
    CCZqSprite* linked = layer->getControlAsCCZqSprite("<scene>linked");
    ASSERT_NE(linked, nullptr);
    // The link plays a scene of the other file, so the sprite's drawing type is scene.
    EXPECT_EQ(linked->aniGetDrawingType(), CCZqSprite::kDrawingTypeScene);
    // The 40 × 20 scene fills the 80 × 40 rect of the track.
    EXPECT_FLOAT_EQ(linked->getNativeScale().x, 2);
    // Both scales come from rect over scene: 80 / 40 and 40 / 20 are each 2.
    EXPECT_FLOAT_EQ(linked->getNativeScale().y, 2);
    // The middle of the 80 wide rect, not its left edge.
    EXPECT_FLOAT_EQ(linked->getPosition().x, 40);
    EXPECT_TRUE(linked->aniIsPlaying());
    // A link works for a button track as well as for a scene track.
    EXPECT_NE(layer->getControlAsCCZqMenuItemSprite("<btn>linked"), nullptr);
    // A link text tells nothing of the label kind.
    EXPECT_EQ(layer->getTextScript(layer->getControlProperty("<scene>linked")), nullptr);

    // A path out of the content folders, or a file found nowhere, makes no control; the
    // property stays.
    EXPECT_EQ(layer->getControl("<scene>climb"), nullptr);
    // A property therefore does not prove that there is a node, so a caller must still check the
    // control for null.
    EXPECT_NE(layer->getControlProperty("<scene>climb"), nullptr);
    EXPECT_EQ(layer->getControl("<scene>absent"), nullptr);
}

}  // namespace
