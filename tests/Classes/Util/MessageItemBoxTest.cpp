// The tutorial item box: its layout by box type, its texts and picture, and its close.
#include "PopupFixture.h"

#include <string>

#include "ui/CCZqFont.h"
#include "screens/Common/cMessageItemBox.h"

using namespace popuptest;

namespace {

// Writes small sprite files as JSON into a temporary directory, opens item boxes from them and
// reads the named controls back. The string helpers nest: single tracks are collected into a box
// layout, and the layouts are wrapped with the one image, sheet and scene they need. The fixture
// writes the box layouts and two picture files before a box is opened, because layouts, pictures
// and button labels are all found by name.
std::string track(const std::string& name, const std::string& body) { return R"({"name": ")" + name + R"(", )" + body + "}"; }
// The starting label is a dash, so a control that SetTextInfo leaves alone can be told from one it
// filled.
std::string textTrack(const char* name) {
    return track(name, R"("kind": "text", "label": "-", "textData": {"rect": [0, 20, 200, 0], "size": 12})");
}
std::string layout(const char* name) {
    return std::string(R"({"name": ")") + name + R"(", "tracks": [)" + textTrack("<text>title") + "," +
           textTrack("<text>info1") + "," + textTrack("<text>info2") + "," + textTrack("<text>item") + "," +
           textTrack("<_text>okBtnText") + "," + textTrack("<_text>noBtnText") + "," +
           track("<layer>item", R"("kind": "script", "script": {"text": "", "rect": [0, 40, 60, 0]})") + "]}";
}
// multiScenes goes in as it is, so it must already be JSON objects joined by commas. The sheet
// offset of -10, -5 is half the 20 by 10 image, which puts the image centre on the origin.
std::string file(const std::string& multiScenes, const char* sceneName) {
    return R"({"format": "zqspr", "version": 1, "images": [{"fill": [9, 9, 9, 255], "width": 20, "height": 10}],)"
           R"("sheets": [{"image": 0, "rect": [0, 0, 20, 10], "offset": [-10, -5]}],)"
           R"("scenes": [{"name": ")" + std::string(sceneName) +
           R"(", "playTime": 500, "layers": [{"name": "f", "keys": [{"time": 0, "sheet": 0}]}]}], "multiScenes": [)" +
           multiScenes + "]}";
}

class MessageItemBoxTest : public PopupTest {
protected:
    void SetUp() override {
        PopupTest::SetUp();
        m_dir.write("spr/lobby_pop.zqspr",
                    file(layout("tuto_popbg_1") + "," + layout("tuto_popbg_2") + "," + layout("tuto_popbg_3"), "x"));
        m_dir.write("spr/Store_Goods.zqspr", file(R"({"name": "Box_A", "tracks": [{"name": "", "scene": {"scene": "Box_A", "x": 0, "y": 0}}]})", "Box_A"));
        m_dir.write("spr/pets.zqspr", file(R"({"name": "Pet_1", "tracks": [{"name": "", "scene": {"scene": "Pet_1", "x": 0, "y": 0}}]})", "Pet_1"));
        // Dropping the old paths first leaves the temporary directory as the one place where the
        // sprite names are looked up.
        ZqFileUtils::RemoveAllSearchPaths();
        ZqFileUtils::AddSearchPath(m_dir.path().c_str());
        ZqFileUtils::ClearSearchPath();
        cStringTable::sharedClass()->setEntries({{"s1849", "Take"}, {"s1850", "Later"}});
    }
    static std::string text(CCZqUILayer* box, const char* name) {
        CCZqFont* font = box->getControlAsCCZqFont(name);
        return font ? font->getText().c_str() : "(none)";
    }
};

TEST_F(MessageItemBoxTest, TheLayoutFollowsTheTypeAndTheTextsGoInAsGiven) {
    cMessageItemBox* box = cMessageItemBox::ShowMessageItemBox(1);
    ASSERT_NE(box, nullptr);
    EXPECT_STREQ(box->getMultiSceneName().c_str(), "tuto_popbg_1");
    EXPECT_EQ(box->getParent(), nullptr);  // the caller adds it
    box->SetTextInfo("Welcome", "line one", "line two", "Box_A");
    EXPECT_EQ(text(box, "<text>title"), "Welcome");
    EXPECT_EQ(text(box, "<text>info2"), "line two");
    EXPECT_EQ(text(box, "<_text>okBtnText"), "Take");
    EXPECT_EQ(text(box, "<_text>noBtnText"), "Later");
    EXPECT_EQ(box->getControl("<layer>item")->getChildrenCount(), 1u);
    box->SetBtnText("s1849", "raw");  // labels as given, no lookup
    EXPECT_EQ(text(box, "<_text>okBtnText"), "s1849");

    // Type 0 takes the third layout, while 4 gives no box at all.
    EXPECT_STREQ(cMessageItemBox::ShowMessageItemBox(0)->getMultiSceneName().c_str(), "tuto_popbg_3");
    EXPECT_EQ(cMessageItemBox::ShowMessageItemBox(4), nullptr);
}

TEST_F(MessageItemBoxTest, TypeTwoShowsAMultiSceneOfTheNamedFileAndAnyButtonCloses) {
    cMessageItemBox* box = cMessageItemBox::ShowMessageItemBox(2);
    ASSERT_NE(box, nullptr);
    // For this type the third text names the file and the fourth the multi scene in it. The second
    // goes to the item text, and info1 keeps its dash.
    box->SetTextInfo("Pet", "A pet", "pets.zqspr", "Pet_1");
    EXPECT_EQ(text(box, "<text>item"), "A pet");
    EXPECT_EQ(text(box, "<text>info1"), "-");
    ASSERT_EQ(box->getControl("<layer>item")->getChildrenCount(), 1u);
    // With no close action a single tick is enough for the box to leave its parent.
    box->setPopupCloseActionType(kPopupCloseActionType_None);
    current()->addChild(box);
    box->retain();  // kept to look at after it closes
    // Both arguments are null, so the close cannot depend on which button was pressed.
    box->OnCommand(nullptr, nullptr);
    tick();
    EXPECT_EQ(box->getParent(), nullptr);
    box->release();
    EXPECT_EQ(effects().size(), 1u);
}

}  // namespace
