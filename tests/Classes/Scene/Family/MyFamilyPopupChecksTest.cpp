// The my-family popup's ranking rows marked for the family on its card: that family's row is
// disabled, every other row enabled, and the own-rank row's button disabled only when the card
// shows the own family and its row is loaded.
#include "MyFamilyPopupFixture.h"
#include "screens/Family/cFamilyRank.h"

namespace familytest {
namespace {

class MyFamilyPopupChecksTest : public MyFamilyPopupTest {
protected:
    static bool bgEnabled(CCZqUILayer* layer) {
        CCZqMenuItemSprite* b = layer ? layer->getControlAsCCZqMenuItemSprite("<btn>bg") : nullptr;
        return b && b->isEnabled();
    }
    // Each ranking row's family id with its "<btn>bg" enabled or not.
    std::vector<std::pair<int64_t, bool>> rows(cMyFamilyPopup* p) {
        std::vector<std::pair<int64_t, bool>> out;
        auto* list = dynamic_cast<CCZqScrollLayer*>(ranking(p)->getControl("<scroll>list"));
        for (int i = 0; list && i < list->getItemCount(); ++i)
            if (auto* slot = dynamic_cast<cFamilyRankListSlot*>(list->getItemByIndex(i)))
                out.emplace_back(slot->getFamilyRankInfo().info.FamID, bgEnabled(slot));
        return out;
    }
};

TEST_F(MyFamilyPopupChecksTest, TheCardsFamilyRowIsDisabledAndTheOwnRowOnlyForTheOwnFamily) {
    inHome();
    setOwnRank(1, 2);
    cMyFamilyPopup* popup = openPopup();
    std::multimap<int, stSC_FAMILY_RANK_INFO> page;
    for (int64_t id : {70, 501}) {
        stSC_FAMILY_RANK_INFO row{};
        row.info.FamID = id;
        row.info.FamilyRank = static_cast<int32_t>(page.size()) + 1;
        row.info.FamilyRankTotCount = 2;
        page.emplace(row.info.FamilyRank, row);
    }
    popup->updateFamilyRankList(page);
    ASSERT_EQ(rows(popup).size(), 2u);

    stFAMILY_INFO other{};
    other.FamID = 501;
    popup->setDisplayFamilyInfo(other);
    EXPECT_EQ(rows(popup), (std::vector<std::pair<int64_t, bool>>{{70, true}, {501, false}}));
    EXPECT_TRUE(bgEnabled(ownRow(popup)));

    popup->setDisplayFamilyInfo(family->getFamilyInfo());
    EXPECT_EQ(rows(popup), (std::vector<std::pair<int64_t, bool>>{{70, false}, {501, true}}));
    EXPECT_FALSE(bgEnabled(ownRow(popup)));
}

}  // namespace
}  // namespace familytest
