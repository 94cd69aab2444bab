// The encyclopedia's card grade guide: each "<layer>card_%d" of its page names a card item and
// shows that card at the layer's grade, fitted to the layer; a layer naming no item stays
// empty, an item without a record refuses the popup.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CardFaceFixture.h"
#include "screens/Card/cCardInfoScene.h"
#include "screens/Encyclopedia/cCardEncyclopediaInfoPopup.h"

namespace {

using cardtest::Spr;

// Writes a small sprite file for the guide popup, builds the popup from it and looks for card
// faces inside its layers. SetUp adds records for 7 at grades 0 to 5, which the faces need. A test
// calls writeGuide before node(), because the popup reads its layers from that file, and then uses
// faceIn to fetch the face of a layer by number.
class CardGradeGuideTest : public cardtest::CardFace {
protected:
    void SetUp() override {
        CardFace::SetUp();
        putKinds({{7, 0, {}}, {7, 1, {}}, {7, 2, {}}, {7, 3, {}}, {7, 4, {}}, {7, 5, {}}});
    }
    // The guide's page with one card layer per item id (text), 60 x 100 each.
    void writeGuide(const std::vector<std::string>& ids) {
        Spr f;
        f.scene("mark");
        const std::string scroll =
            R"({"name":"<scroll>info","kind":"script","script":{"text":"v","rect":[0,300,400,0]}})";
        f.multi("Dictionary_bg", {Spr::bound(400, 300), scroll, Spr::text("<text>popTitle_dice"),
                                  Spr::text("<text>popTitle_card"), Spr::sc("<btn>close")});
        std::vector<std::string> layers;
        // The position in ids becomes the number in the layer's name, counted from 0: the "0" at
        // position 3 makes <layer>card_3 the layer without an item.
        for (size_t i = 0; i < ids.size(); ++i)
            layers.push_back("{\"name\":\"<layer>card_" + std::to_string(i) +
                             R"(","kind":"script","script":{"text":")" + ids[i] + R"(","rect":[0,100,60,0]}})");
        f.multi("Dictionary_character", layers);
        root.put(cCardEncyclopediaInfoPopup::kFile, f.doc());
    }
    static cCardInfoScene* faceIn(cCardEncyclopediaInfoPopup* guide, int i) {
        engine::Node* layer = guide->getPage()->getControl(("<layer>card_" + std::to_string(i)).c_str());
        // Null stands for a missing layer as well as for a layer without a face, so callers assert
        // the result before using it.
        if (!layer) return nullptr;
        for (engine::Node* child : layer->getChildren())
            if (auto* face = dynamic_cast<cCardInfoScene*>(child)) return face;
        return nullptr;
    }
};

TEST_F(CardGradeGuideTest, EachLayerShowsItsCardAtItsGradeFittedToIt) {
    const std::string card = std::to_string(kCard);
    writeGuide({card, card, card, "0", card, card, card});
    cCardEncyclopediaInfoPopup* guide = cCardEncyclopediaInfoPopup::node();
    ASSERT_NE(guide, nullptr);
    EXPECT_FALSE(guide->getControl("<text>popTitle_dice")->isVisible());
    EXPECT_EQ(faceIn(guide, 3), nullptr) << "a layer naming no item stays empty";
    for (int i : {0, 1, 2, 4, 5, 6}) {
        cCardInfoScene* face = faceIn(guide, i);
        ASSERT_NE(face, nullptr) << i;
        // The layer number is the grade for 0 to 5. Layer 6 lies past the last grade and shows
        // grade 3.
        EXPECT_EQ(face->getCardGradeType(), i == 6 ? 3 : i) << i;
        EXPECT_EQ(face->getCardItemInfoUID(), kCard) << i;
        const engine::Size size = face->getBoundingBox().size;
        EXPECT_LE(size.width, 60.5f) << "fitted to the layer";
        EXPECT_LE(size.height, 100.5f) << "fitted to the layer";
    }
    guide->OnCommand(nullptr, const_cast<char*>("<btn>close"));
    EXPECT_TRUE(guide->getIsClosingPopup());
}

TEST_F(CardGradeGuideTest, ACardItemWithoutARecordRefusesThePopup) {
    // One valid layer does not save the popup: the unknown item 9999 in layer 1 makes node()
    // return null.
    writeGuide({std::to_string(kCard), "9999"});
    EXPECT_EQ(cCardEncyclopediaInfoPopup::node(), nullptr);
}

}  // namespace
