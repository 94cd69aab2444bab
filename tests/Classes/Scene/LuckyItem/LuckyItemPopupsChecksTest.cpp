// The lucky-item popups' shared steps: unequipping sends the request of the slot that holds the
// item (and nothing for an item in no slot), and the enchant test refuses an item at its top
// level and takes a catalogue item (uid -1).
#include <vector>

#include "Classes/Scene/LuckyItem/LuckyItemSceneFixture.h"
#include "BodyBytes.h"
#include "model/Data/SkillRecords.h"
#include "screens/LuckyItem/cLuckyItemUtil.h"

namespace {

using luckyscenetest::LuckyItemScene;
using luckyscenetest::kPlain;

class LuckyItemPopupsChecksTest : public LuckyItemScene {
protected:
    int sent(int id) {
        EXPECT_TRUE(link.flushed());
        int n = 0;
        for (const gamepeer::PeerMessage& m : link.peer.Received()) n += m.id == id ? 1 : 0;
        return n;
    }
    std::vector<char> last(int id) {
        std::vector<char> body;
        for (const gamepeer::PeerMessage& m : link.peer.Received())
            if (m.id == id) body = m.body;
        return body;
    }
};

TEST_F(LuckyItemPopupsChecksTest, UnequipSendsTheSlotThatHoldsTheItem) {
    addLucky(71, kPlain);
    addLucky(72, kPlain);
    me()->skillSlotinfo[2].ownedSkillUID = 71;
    me()->skillSlotinfo[2].SkillUID = kPlain;
    EXPECT_EQ(cLuckyItemUtil::UnEquipLuckyItem(72, CCZqUILayer::CommandCallback()), -1);
    EXPECT_EQ(sent(2820), 0);
    EXPECT_EQ(cLuckyItemUtil::UnEquipLuckyItem(71, CCZqUILayer::CommandCallback()), 2);
    ASSERT_EQ(sent(2820), 1);
    std::vector<char> body = last(2820);
    int32_t slot = -9;
    int64_t uid = 0;
    ASSERT_TRUE(gamepeer::readBytesAt(body, 0, slot));
    ASSERT_TRUE(gamepeer::readBytesAt(body, 4, uid));
    EXPECT_EQ(slot, 2);
    EXPECT_EQ(uid, -1);
}

TEST_F(LuckyItemPopupsChecksTest, EnchantTestRefusesTheTopLevelAndTakesACatalogueItem) {
    const _SKILL_UID_INFO* row = g->getSkillUIDInfo(kPlain);
    ASSERT_NE(row, nullptr);
    const int top = row->MaxEnchantNum;
    addLucky(73, kPlain, top > 0 ? top - 1 : 0);
    EXPECT_FALSE(cLuckyItemUtil::getIsPossibleEnchant(kPlain, top, 73));
    EXPECT_TRUE(cLuckyItemUtil::getIsPossibleEnchant(kPlain, top > 0 ? top - 1 : 1, -1));
    EXPECT_FALSE(cLuckyItemUtil::getIsPossibleEnchant(9999, 0, -1));
}

}  // namespace
