// The player information popup asking for the shown player's family by its emblem.
#include "CharInfoFixture.h"

#include "wire/NetProtocol.h"

namespace ingamepopup {
namespace {

class CharInfoChecks : public CharInfo {};

TEST_F(CharInfoChecks, TheFamilyEmblemAsksForThatFamilysInformation) {
    helper->GetPlayerInfo(1)->SetFamilyID(77);
    CCharInfoPopUp* popup = open(1);
    ASSERT_NE(popup, nullptr);
    command(popup, "<_btn>family_emblem");
    EXPECT_EQ(sent(netid::CS_FAM_INFO), netclient::Bytes().i32(1).i64(77).get());
    helper->GetPlayerInfo(1)->SetFamilyID(0);
    command(popup, "<_btn>family_emblem_RpOff");
    ASSERT_TRUE(flushed());
    EXPECT_EQ(count(netid::CS_FAM_INFO), 1);  // without a family nothing more is asked
}

}  // namespace
}  // namespace ingamepopup
