// Taking off a lucky item asks the server to empty the first slot that holds it.
#include "RequestFixture.h"
#include "model/Account/cLuckyItemManager.h"

namespace netclient {
namespace {

class LuckyItemEquipChecks : public Requests {};

TEST_F(LuckyItemEquipChecks, UnequipEmptiesTheFirstSlotHoldingTheItem) {
    cPlayer* me = signIn();
    me->GetUserInfo()->skillSlotinfo[1].ownedSkillUID = 77;
    me->GetUserInfo()->skillSlotinfo[3].ownedSkillUID = 77;
    me->GetUserInfo()->skillSlotinfo[2].ownedSkillUID = 78;
    cLuckyItemManager::sharedClass()->unequipLuckyItem(77);
    EXPECT_EQ(sent(2820), Bytes().i32(1).i64(-1).get());
    cLuckyItemManager::sharedClass()->unequipLuckyItem(99);
    ASSERT_TRUE(flushed());
    EXPECT_EQ(peerCount(2820), 1);
}

}  // namespace
}  // namespace netclient
