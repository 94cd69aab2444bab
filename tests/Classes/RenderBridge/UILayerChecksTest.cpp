// Checks of the UI layer as a screen meets it: a file refused and then mended, texts laid out
// from their track, two tracks of one name.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UIFixture.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqMenuItemSprite.h"
#include "ui/CCZqUILayer.h"
#include "engine/EventDispatcher.h"
#include "engine/Scene.h"

namespace {

// A fragment of a JSON object, not a whole one: it ends in a comma, so another key must follow it.
// The sheet is 40 by 20 with offset (-20, -10), half its size each way, which centres the picture
// on the scene's origin.
const char* const kImages =
    R"("images": [{"fill": [255, 0, 0, 255], "width": 40, "height": 20}],
       "sheets": [{"image": 0, "rect": [0, 0, 40, 20], "offset": [-20, -10]}],
       "scenes": [{"name": "okbtn", "playTime": 500, "layers": [{"name": "face", "keys": [{"time": 0, "sheet": 0}]}]}],)";

// The argument is the inside of the "multiScenes" array: one object, or several already joined by
// commas. The fragment above supplies the "okbtn" scene that the tracks refer to.
std::string sprFile(const std::string& multiScenes) {
    return std::string(R"({"format": "zqspr", "version": 1, )") + kImages + R"( "multiScenes": [)" + multiScenes + "]}";
}

// The name goes into the JSON as it is, so a quote or a backslash in it would break the file. The
// two alignments are written as raw numbers, which lets a test store values outside the known
// range.
std::string textTrack(const char* name, int align, int valign) {
    return std::string(R"({"name": ")") + name + R"(", "kind": "text", "label": "Hi", "textData": {"rect": [0, 40, 100, 0], "size": 12, "align": )" +
           std::to_string(align) + R"(, "valign": )" + std::to_string(valign) + "}}";
}

class UILayerChecksTest : public uitest::UITest {
protected:
    // Writing to a name used before replaces that file under the same path. A failed write is
    // reported but does not stop the test, and the path is returned either way.
    std::string write(const std::string& name, const std::string& text) {
        EXPECT_TRUE(m_dir.write(name, text));
        return m_dir.path() + "/" + name;
    }
};

TEST_F(UILayerChecksTest, AFileRefusedOnceBuildsOnceItIsMended) {
    const std::string good = sprFile(R"({"name": "main", "tracks": [{"name": "<btn>ok", "scene": {"scene": "okbtn", "x": 50, "y": 20}}]})");
    // The same file first cut short, then whole.
    const std::string path = write("mend.zqspr", good.substr(0, good.size() / 2));
    // Half of the text leaves the JSON unclosed, so the load fails and no layer comes back.
    EXPECT_EQ(CCZqUILayer::simpleUI(path.c_str(), "main"), nullptr);
    write("mend.zqspr", good);
    // The path is the one that has just failed. If the failure were remembered by path, this call
    // would give null again.
    CCZqUILayer* layer = CCZqUILayer::simpleUI(path.c_str(), "main");
    ASSERT_NE(layer, nullptr);
    EXPECT_NE(layer->getControlAsCCZqMenuItemSprite("<btn>ok"), nullptr);
    // Here the file is whole and only the scene name is unknown, which also gives null.
    EXPECT_EQ(CCZqUILayer::simpleUI(path.c_str(), "absent"), nullptr);
}

TEST_F(UILayerChecksTest, TextTracksTakeTheirAlignmentsFromTheStoredValues) {
    struct Case {
        const char* name;
        int align, valign;
        int wantAlign, wantValign;
    };
    // Stored numbers on the left, expected constants on the right. Across, 0 is centre, 1 left and
    // 2 right; down, 0 is centre, 1 top and 2 bottom. The last row stores 3 for both and falls
    // back to left and centre. Each row needs its own name, because the labels are later fetched
    // by name.
    const Case cases[] = {
        {"<text>c", 0, 1, CCZqFont::kTextAlignment_Center, CCZqFont::kVertAlignment_Top},
        {"<text>r", 2, 2, CCZqFont::kTextAlignment_Right, CCZqFont::kVertAlignment_Bottom},
        {"<text>l", 1, 0, CCZqFont::kTextAlignment_Left, CCZqFont::kVertAlignment_Center},
        {"<text>j", 3, 3, CCZqFont::kTextAlignment_Left, CCZqFont::kVertAlignment_Center},
    };
    std::string tracks;
    // The comma goes in front of a track unless the list is still empty, so the joined text has
    // none at either end.
    for (const Case& c : cases) tracks += (tracks.empty() ? "" : ",") + textTrack(c.name, c.align, c.valign);
    const std::string path = write("text.zqspr", sprFile(R"({"name": "main", "tracks": [)" + tracks + "]}"));
    CCZqUILayer* layer = CCZqUILayer::simpleUI(path.c_str(), "main");
    ASSERT_NE(layer, nullptr);
    for (const Case& c : cases) {
        CCZqFont* label = layer->getControlAsCCZqFont(c.name);
        ASSERT_NE(label, nullptr) << c.name;
        EXPECT_EQ(label->getLayoutAlignment(), c.wantAlign) << c.name;
        EXPECT_EQ(label->getVertAlignment(), c.wantValign) << c.name;
        EXPECT_STREQ(label->getText().c_str(), "Hi") << c.name;
        // The stored rect runs from x 0 to x 100, and the layout width follows from it.
        EXPECT_FLOAT_EQ(label->getLayoutWidth(), 100.0f) << c.name;
    }
}

TEST_F(UILayerChecksTest, ALaterTrackOfTheSameNameIsTheOneFound) {
    const std::string path = write("twice.zqspr", sprFile(R"({"name": "main", "tracks": [
        {"name": "<btn>ok", "scene": {"scene": "okbtn", "x": 50, "y": 20}},
        {"name": "<btn>ok", "scene": {"scene": "okbtn", "x": 150, "y": 20}}]})"));
    CCZqUILayer* layer = CCZqUILayer::simpleUI(path.c_str(), "main");
    ASSERT_NE(layer, nullptr);
    // Both tracks make a control. The second takes over the name but does not remove the first
    // from the list.
    ASSERT_EQ(layer->getControls().size(), 2u);
    CCZqMenuItemSprite* found = layer->getControlAsCCZqMenuItemSprite("<btn>ok");
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found, layer->getControls()[1]);
    EXPECT_FLOAT_EQ(found->getPosition().x, 150.0f);
    uitest::Owner owner;
    layer->setCommandTarget(&owner, &uitest::Owner::OnCommand);
    // A command sent by name resolves the name in the same way, so the target receives the later
    // button.
    EXPECT_TRUE(layer->sendCommand("<btn>ok"));
    ASSERT_EQ(owner.nodes.size(), 1u);
    EXPECT_EQ(owner.nodes[0], found);
}

}  // namespace

namespace {

// A layer that takes every press itself, as screens that override the menu callback do.
class PressLayer : public CCZqUILayer {
public:
    // Until autorelease the new layer has no other holder, so a failed init deletes it here. On
    // success the caller gets an autoreleased layer and must add it to a parent or retain it to
    // keep it.
    static PressLayer* create(const char* file, const char* scene) {
        auto* layer = new PressLayer();
        if (!layer->initWithMultiSceneOfFile(file, scene)) {
            delete layer;
            return nullptr;
        }
        layer->autorelease();
        return layer;
    }
    // The press is recorded first and then passed to the base, which carries it on to the command
    // target. Without the base call the press would stop here and the owner would hear nothing.
    void defaultMenuCallback(engine::Ref* sender) override {
        presses.push_back(getCommand(sender));
        CCZqUILayer::defaultMenuCallback(sender);
    }
    std::vector<std::string> presses;
};

TEST_F(UILayerChecksTest, ATappedButtonReachesTheLayersOwnMenuCallbackAndThenTheTarget) {
    engine::Scene* scene = runScene();
    PressLayer* layer = PressLayer::create(uitest::uiFile().c_str(), "main");
    ASSERT_NE(layer, nullptr);
    scene->addChild(layer);
    uitest::Owner owner;
    layer->setCommandTarget(&owner, &uitest::Owner::OnCommand);
    step(0.016f);
    CCZqMenuItemSprite* ok = layer->getControlAsCCZqMenuItemSprite("<btn>ok");
    ASSERT_NE(ok, nullptr);
    // The button's position is in its parent's space, so the parent does the conversion, not the
    // button.
    const engine::Vec2 at = ok->getParent()->convertToWorldSpace(ok->getPosition());
    const float height = director()->getWinSize().height;
    // Touches measure y from the top of the window and world points from the bottom, hence the
    // flip. Began and ended share one point and one id, which makes the pair a tap on the button.
    director()->getEventDispatcher()->touchBegan(1, at.x, height - at.y);
    director()->getEventDispatcher()->touchEnded(1, at.x, height - at.y);
    ASSERT_EQ(layer->presses, std::vector<std::string>{"<btn>ok"});
    EXPECT_EQ(owner.names, std::vector<std::string>{"<btn>ok"});
}

}  // namespace
