/*
 * Fills the guide table and the string table, then creates a guide scene that reads them and runs
 * it through OnInit() and OnStartScene(). The tables have to be in place first, because the menu,
 * its new marks and the page addresses are derived from them. Tests act on the shared scene
 * pointer, and the small readers go from it through the guide to its menu, web view and picture.
 * Those readers need the guide tab to be the current one, since the scene has no guide object on
 * the item tab.
 */
#pragma once
// The guide scene over a small guide table with texts for its page addresses, started as the
// scene manager starts it.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "Classes/Platform/NearbyFixture.h"
#include "ui/CCZqScrollLayer.h"
#include "ui/CCZqWebViewLayer.h"
#include "screens/Card/cCharacterCardLuckyItemPopup.h"
#include "screens/Guide/GameGuideEntry.h"
#include "screens/Guide/cGameGuide.h"
#include "screens/Guide/cGuideScene.h"
#include "model/Data/cDataFileManager.h"
#include "model/cOption.h"

namespace guidetest {

// A NUL-padded text field of the record (the text fills it whole when it is as long).
inline void field(uint8_t* at, const char* text, size_t width) { std::memcpy(at, text, std::min(std::strlen(text), width)); }

// Builds the raw record: label in bytes 4 to 11, kind at 12, category at 16, page at 20, address
// in bytes 24 to 39, new flag at 40. The zeroed start gives shorter texts their terminator; an
// eight-letter label runs right up to the kind.
inline _GameGuide entry(const char* label, int kind, int category, int page, const char* address, int isNew) {
    _GameGuide g{};
    field(g.raw + 4, label, 8);
    std::memcpy(g.raw + 12, &kind, 4);
    std::memcpy(g.raw + 16, &category, 4);
    std::memcpy(g.raw + 20, &page, 4);
    field(g.raw + 24, address, 16);
    std::memcpy(g.raw + 40, &isNew, 4);
    return g;
}

class GuideSceneTest : public nearbytest::NearbyTest {
protected:
    void SetUp() override {
        NearbyTest::SetUp();
        gGlobal = cGlobal::sharedClass();
        // Kind 0 rows are categories with page 0, kind 1 rows their pages: two for category 1, one
        // for 2, three for 3. Flagged new are p12, c2, p31 and the hidden row of category -1.
        cDataFileManager::sharedClass()->setGameGuideData({
            entry("c1", 0, 1, 0, "", 0),       entry("p11", 1, 1, 1, "u11", 0), entry("p12", 1, 1, 2, "u12", 1),
            entry("c2", 0, 2, 0, "", 1),       entry("p21", 1, 2, 1, "", 0),    entry("hid", 0, -1, 0, "", 1),
            entry("c3", 0, 3, 0, "", 0),       entry("p31", 1, 3, 1, "u31", 1), entry("p32", 1, 3, 2, "u32", 0),
            entry("p33", 1, 3, 3, "u33", 0),
        });
        cStringTable::sharedClass()->setEntries({{"u11", "https://guide/11"}, {"u12", "https://guide/12"},
                                                 {"u31", "https://guide/31"}, {"u32", "https://guide/32"},
                                                 {"u33", "https://guide/33"}});
        scene = cGuideScene::node();
        ASSERT_NE(scene, nullptr);
        // The fixture's own reference keeps the scene alive until TearDown() releases it.
        scene->retain();
        ASSERT_TRUE(scene->OnInit());
        scene->OnStartScene();
    }
    void TearDown() override {
        // TearDown() also runs after a failed assertion in SetUp(), when the scene may still be
        // null.
        if (scene) scene->release();
        gGlobal = nullptr;
        NearbyTest::TearDown();
    }
    cGameGuide* guide() const { return scene->getGameGuide(); }
    CCZqScrollLayer* menu() const { return guide()->getControlAsCCZqScrollLayer("<scroll>menu"); }
    // Menu items carry their category number as tag; an unknown category gives null.
    CCZqUILayer* item(int category) const { return dynamic_cast<CCZqUILayer*>(menu()->getItemByTag(category)); }
    // False can mean no mark, but also no such category or button, so a negative check should go
    // with a name known to exist.
    bool marked(int category, const char* button) const {
        CCZqUILayer* i = item(category);
        engine::Node* b = i ? i->getControl(button) : nullptr;
        return b && b->getChildByTag(cGameGuide::kNewMarkTag);
    }
    std::string shownAddress() const {
        CCZqWebViewLayer* web = guide()->getWebViewLayer();
        return web ? web->getStoredURL() : "";
    }
    bool firstPicture() const {
        engine::Node* image = guide()->getControl("<layer>image");
        return image && image->getChildByTag(cGameGuide::kFirstPictureTag);
    }
    cOption* option() const { return cGlobal::sharedClass()->getOption(); }

    cGuideScene* scene = nullptr;
};

}  // namespace guidetest
