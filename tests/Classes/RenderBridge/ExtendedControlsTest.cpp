// The control factory of the extended bases: which control each track tag makes in each base,
// the picture-number track text, the popup's looping layer animation, the layout and custom
// tracks that make no control, and names that may not leave the sprite folder.
#include <functional>
#include <string>

#include "ExtendedFixture.h"
#include "ui/CCZqSpriteACT.h"
#include "ui/CCScrollText.h"
#include "ui/CCZqAnimationUILayerEx.h"
#include "ui/CCZqExControlFactory.h"
#include "ui/CCZqFontEx.h"
#include "ui/CCZqMenuItemSpriteEx.h"
#include "ui/CCZqPopupEx.h"
#include "ui/CCZqResizablePopupEx.h"
#include "ui/CCZqScrollLayerEx.h"
#include "ui/CCZqTextFieldEx.h"
#include "ui/CCZqUILayerEx.h"
#include "ui/cImgNumber.h"

using namespace extest;

namespace {

class ExtendedControlsTest : public ExtendedTest {};

// One extended base of each kind, built from the panel.
struct Built {
    // Printed with failed checks, since one loop runs through the bases and the line number alone
    // would not tell which one failed.
    const char* base;
    CCZqUILayer* layer;
    bool extendedScroll;
    // True where the text of a "<layer>" track may start an animation inside the layer it makes.
    bool layerAnimation;
};

// A factory that fails leaves null in its row, so the caller must check the layer before using it.
std::vector<Built> buildAll() {
    return {
        {"ui layer", CCZqUILayerEx::simpleUI(kFile, "panel"), true, false},
        {"popup", CCZqPopupEx::simplePopup(kFile, "panel", false, kPopupOpenActionType_None), true, true},
        {"resizable", CCZqResizablePopupEx::simplePopup(kFile, "panel", false, kPopupOpenActionType_None), false, false},
        {"animation", CCZqAnimationUILayerEx::simpleUI(kFile, "panel"), true, false},
    };
}

TEST_F(ExtendedControlsTest, EachTagMakesItsExtendedControlInEveryBase) {
    for (const Built& b : buildAll()) {
        ASSERT_NE(b.layer, nullptr) << b.base;
        CCZqUILayer* l = b.layer;
        scene->addChild(l);
        // dynamic_cast gives null both for a missing control and for one of another class, so a
        // single check covers existence and class.
        EXPECT_NE(dynamic_cast<CCZqFontEx*>(l->getControl("<text>label")), nullptr) << b.base;
        EXPECT_NE(dynamic_cast<CCZqTextFieldEx*>(l->getControl("<input>name")), nullptr) << b.base;
        EXPECT_NE(dynamic_cast<CCZqMenuItemSpriteEx*>(l->getControl("<btn>ok")), nullptr) << b.base;
        EXPECT_NE(dynamic_cast<cImgNumber*>(l->getControl("<imgNum>score")), nullptr) << b.base;
        EXPECT_NE(dynamic_cast<CCZqSprite*>(l->getControl("<scene>bg")), nullptr) << b.base;
        // The resizable popup keeps the plain list.
        engine::Node* list = l->getControl("<scroll>list");
        EXPECT_NE(dynamic_cast<CCZqScrollLayer*>(list), nullptr) << b.base;
        // The cast's outcome is compared with the flag, so an extended list in the resizable popup
        // fails just as a plain one elsewhere does.
        EXPECT_EQ(dynamic_cast<CCZqScrollLayerEx*>(list) != nullptr, b.extendedScroll) << b.base;
        // Layout and custom tracks are read, never made.
        EXPECT_EQ(l->getControl("<LAYOUT>"), nullptr) << b.base;
        // The property is still there, which tells a track that was read but makes no control from
        // one that was not found.
        EXPECT_NE(l->getControlProperty("<LAYOUT>"), nullptr) << b.base;
        EXPECT_EQ(l->getControl("<custom>layout"), nullptr) << b.base;
        EXPECT_EQ(l->getControl("<custom>scroll"), nullptr) << b.base;
        // Only the popup plays an animation inside a layer.
        auto* fx = dynamic_cast<CCZqLayer*>(l->getControl("<layer>fx"));
        ASSERT_NE(fx, nullptr) << b.base;
        // Checked in both directions: the popup must have exactly one child here, and the other
        // bases must not.
        EXPECT_EQ(fx->getChildrenCount() == 1, b.layerAnimation) << b.base;
        if (b.layerAnimation) {
            auto* sprite = dynamic_cast<CCZqSprite*>(fx->getChildren().front());
            ASSERT_NE(sprite, nullptr);
            EXPECT_TRUE(sprite->aniGetPlayLoop());
            EXPECT_TRUE(sprite->aniIsPlaying());
            EXPECT_STREQ(sprite->getMultiSceneName(sprite->aniGetDrawingNo()), "loop");
        }
        auto* plain = dynamic_cast<CCZqLayer*>(l->getControl("<layer>plain"));
        ASSERT_NE(plain, nullptr) << b.base;
        EXPECT_EQ(plain->getChildrenCount(), 0u) << b.base;
        auto* escape = dynamic_cast<CCZqLayer*>(l->getControl("<layer>escape"));
        ASSERT_NE(escape, nullptr) << b.base;
        // Only the animation is refused for this track: the layer itself is made and stays empty,
        // even in the popup.
        EXPECT_EQ(escape->getChildrenCount(), 0u) << b.base;
    }
}

// Where a number laid out as the control was (its file, text, gap, origin and box, fitted) sits
// with the given alignment: the control's alignment shows as its place.
static engine::Vec2 placedAs(const cImgNumber* control, const engine::Size& box, int horizontal,
                             int vertical) {
    // The twin takes the control's own file and scene, so its digits have the same size and the
    // alignment is what may differ.
    cImgNumber* twin = cImgNumber::ImgNumberWithFile(control->getDefaultSprName().str().c_str(),
                                                     control->getMultiSceneName().str().c_str());
    // A far-off place that no number in these tests takes, so an equality check fails instead of a
    // null twin being used.
    if (!twin) return engine::Vec2(-1000, -1000);
    // The origin is the place before alignment. The control's getPosition already includes the
    // shift, and starting from there would apply it twice.
    twin->setPosition(control->getOriginPosition());
    twin->SetAlign(horizontal, vertical);
    twin->SetNumber(control->getText(), control->getGap(), true, &box, false);
    return twin->getPosition();
}

TEST_F(ExtendedControlsTest, ThePictureNumberTrackTextGivesFileSceneTextGapAlignmentAndScale) {
    CCZqUILayerEx* layer = CCZqUILayerEx::simpleUI(kFile, "panel");
    ASSERT_NE(layer, nullptr);
    cImgNumber* score = layer->getControlAsImgNumber("<imgNum>score");
    ASSERT_NE(score, nullptr);
    EXPECT_EQ(score->getDefaultSprName().str(), "spr/num.zqspr");
    EXPECT_EQ(score->getMultiSceneName().str(), "main");
    EXPECT_TRUE(score->getisMultiScene());
    EXPECT_EQ(score->getText().str(), "0");
    const engine::Size scoreBox = layer->getControlProperty("<imgNum>score")->boundRect.size;
    EXPECT_EQ(score->getPosition(),
              placedAs(score, scoreBox, ImgNumberDefine::kAlignRight, ImgNumberDefine::kAlignBottom));
    // Left and vertically centred lands elsewhere, so the equality above really proves the
    // alignment. If both places were the same, an alignment that was ignored would pass too.
    EXPECT_NE(score->getPosition(),
              placedAs(score, scoreBox, ImgNumberDefine::kAlignLeft, ImgNumberDefine::kAlignVCenter));
    EXPECT_FLOAT_EQ(score->getScale(), 1.5f);
    EXPECT_EQ(score->getOriginPosition(), engine::Vec2(10, 60));
    EXPECT_FLOAT_EQ(score->getGap(), 0);

    // Every delimiter of the grammar, capital alignments and an ignored ninth token.
    cImgNumber* mixed = layer->getControlAsImgNumber("<imgNum>mixed");
    ASSERT_NE(mixed, nullptr);
    EXPECT_EQ(mixed->getText().str(), "12");
    EXPECT_FLOAT_EQ(mixed->getGap(), 2);
    EXPECT_EQ(mixed->getChildrenCount(), 2u);
    const engine::Size mixedBox = layer->getControlProperty("<imgNum>mixed")->boundRect.size;
    EXPECT_EQ(mixed->getPosition(),
              placedAs(mixed, mixedBox, ImgNumberDefine::kAlignCenter, ImgNumberDefine::kAlignTop));
    EXPECT_NE(mixed->getPosition(),
              placedAs(mixed, mixedBox, ImgNumberDefine::kAlignLeft, ImgNumberDefine::kAlignVCenter));
    EXPECT_FLOAT_EQ(mixed->getScale(), 2.0f);

    // Names that would leave the sprite folder make no control; the property stays.
    for (const char* name : {"<imgNum>escape", "<imgNum>sideways"}) {
        // Stricter than for a layer with a refused animation, which is still made: here the lookup
        // finds nothing at all.
        EXPECT_EQ(layer->getControl(name), nullptr) << name;
        EXPECT_NE(layer->getControlProperty(name), nullptr) << name;
    }
}

TEST_F(ExtendedControlsTest, TokensAndLayerTextsParseByTheirOwnRules) {
    ControlProperty property;
    property.boundRect = engine::Rect(0, 0, 100, 30);
    // Too few tokens: the defaults, and without a file no number.
    EXPECT_EQ(CCZqExControlFactory::createImgNumber(&property, ""), nullptr);
    cImgNumber* bare = CCZqExControlFactory::createImgNumber(&property, "num,main");
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(bare->getPosition(), engine::Vec2(0, 15));  // left, and centred in the 30-high box
    EXPECT_FLOAT_EQ(bare->getScale(), 1.0f);
    // Unreadable tokens fall back one by one without rejecting the number: "wide" gives gap 0, "q"
    // and "z" give left and vertical centre, and "big" gives scale 1.
    cImgNumber* odd = CCZqExControlFactory::createImgNumber(&property, "num,main,x,5,wide,q,z,big");
    ASSERT_NE(odd, nullptr);
    EXPECT_EQ(odd->getPosition(), placedAs(odd, property.boundRect.size, ImgNumberDefine::kAlignLeft,
                                           ImgNumberDefine::kAlignVCenter));
    EXPECT_FLOAT_EQ(odd->getPosition().x, 0);
    EXPECT_FLOAT_EQ(odd->getGap(), 0);
    EXPECT_FLOAT_EQ(odd->getScale(), 1.0f);

    struct Case {
        const char* text;
        // When false, the loop skips the two names below, as a refused text has no result to
        // compare.
        bool made;
        const char* file;
        const char* scene;
    };
    // Commas part the pairs and a colon parts key from value. Keys match in either letter case,
    // and blanks and line breaks around the parts are trimmed. A single pair is too few, and a
    // second colon in a pair refuses the text; an unknown key is skipped and an empty scene name
    // is accepted. File names of ".." or with a backslash are refused.
    const Case cases[] = {
        {"fileName:fx,msName:loop", true, "spr/fx", "loop"},
        {" FILENAME : fx ,\nmsName: loop ", true, "spr/fx", "loop"},
        {"fileName:fx", false, "", ""},
        {"fileName:fx,msName:loop:extra", false, "", ""},
        {"fileName:fx,other:1,msName:", true, "spr/fx", ""},
        {"fileName:..,msName:loop", false, "", ""},
        {"fileName:a\\b,msName:loop", false, "", ""},
    };
    for (const Case& c : cases) {
        std::string file, scene;
        EXPECT_EQ(CCZqExControlFactory::parseLayerAnimation(c.text, &file, &scene), c.made) << c.text;
        if (!c.made) continue;
        // The folder is put in front, so "fx" becomes "spr/fx"; no extension is added at this
        // point.
        EXPECT_EQ(file, c.file) << c.text;
        EXPECT_EQ(scene, c.scene) << c.text;
    }
}

TEST_F(ExtendedControlsTest, TheTitleEffectPlaysInItsLayerWhenBothAreThere) {
    CCZqPopupEx* p = CCZqPopupEx::simplePopup(kFile, "panel", false, kPopupOpenActionType_None);
    ASSERT_NE(p, nullptr);
    scene->addChild(p);
    // True means that the layer exists and was filled, which is why the holder is used below
    // without a null check.
    ASSERT_TRUE(p->setPopupTitleEffect());
    CCZqLayer* holder = p->getControlAsCCZqLayer("<layer>titleEff");
    ASSERT_EQ(holder->getChildrenCount(), 1u);
    auto* effect = dynamic_cast<CCZqSpriteACT*>(holder->getChildren().front());
    ASSERT_NE(effect, nullptr);
    EXPECT_TRUE(effect->aniGetPlayLoop());
    EXPECT_TRUE(effect->aniIsPlaying());
    CCZqPopupEx* scaled = CCZqPopupEx::simplePopup(kFile, "scaled", false, kPopupOpenActionType_None);
    ASSERT_NE(scaled, nullptr);
    EXPECT_FALSE(scaled->setPopupTitleEffect());
}

TEST_F(ExtendedControlsTest, ExtendedButtonsPressThroughTheLayersCommandPath) {
    CCZqUILayerEx* layer = CCZqUILayerEx::simpleUI(kFile, "panel");
    ASSERT_NE(layer, nullptr);
    scene->addChild(layer);
    uitest::Owner owner;
    layer->setCommandTarget(&owner, &uitest::Owner::OnCommand);
    CCZqMenuItemSpriteEx* ok = layer->getControlAsCCZqMenuItemSpriteEx("<btn>ok");
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->getPosition(), layer->getControlProperty("<btn>ok")->boundCenter);
    ok->activate();
    ASSERT_EQ(owner.names.size(), 1u);  // no command script: the handler stage passes
    EXPECT_EQ(owner.names[0], "<btn>ok");
    // The typed getters return null for a control of another class as well as for an unknown name,
    // so a caller tests the result before using it.
    EXPECT_EQ(layer->getControlAsImgNumber("<btn>ok"), nullptr);
    EXPECT_EQ(layer->getControlAsCCZqScrollLayerEx("<btn>ok"), nullptr);
    EXPECT_EQ(layer->getControlAsCCZqTextFieldEx("nothing"), nullptr);
}

TEST_F(ExtendedControlsTest, LinkedButtonsComeOnlyFromTheFileTheyName) {
    CCZqUILayerEx* layer = CCZqUILayerEx::simpleUI(kFile, "panel");
    ASSERT_NE(layer, nullptr);
    CCZqMenuItemSpriteEx* linked = layer->getControlAsCCZqMenuItemSpriteEx("<btn>linked");
    ASSERT_NE(linked, nullptr);
    EXPECT_EQ(linked->getPosition(), layer->getControlProperty("<btn>linked")->boundCenter);
    // The file this track names does not supply the button, so no control is made, while the
    // property remains.
    EXPECT_EQ(layer->getControl("<btn>elsewhere"), nullptr);
    EXPECT_NE(layer->getControlProperty("<btn>elsewhere"), nullptr);
    // The plain UI layer looks for a missing linked file in the sprite folder.
    CCZqUILayer* plain = CCZqUILayer::simpleUI(kFile, "panel");
    ASSERT_NE(plain, nullptr);
    // The same track in the same layout makes a button here, so its absence above comes from the
    // extended base's own rule and not from a broken track.
    EXPECT_NE(plain->getControl("<btn>elsewhere"), nullptr);
}

}  // namespace
