// The match scene's lucky-item add effects go to the piece by the effect's kind, and the fake
// invitations of a match do not outlive it.
#include <gtest/gtest.h>

#include <cstring>
#include <map>

#include "InGame/Board/CObjectBoard.h"
#include "InGame/CObjectPlayer.h"
#include "InGame/CSceneGame.h"
#include "InGame/Framework/CInGameData.h"
#include "InGame/SkillTypeEffectView.h"
#include "Net/MatchRecords.h"
#include "SceneGameFixture.h"
#include "Scene/Family/cFamilyManager.h"
#include "Util/Data/cDataFileManager.h"

namespace {

using ingamescene::SceneGame;

// A skill-type effect record of a type and kind with its three scene names.
_SkillTypeEffectInfo effectRecord(int type, int kind, const char* normal, const char* special, const char* board) {
    _SkillTypeEffectInfo info{};
    std::memcpy(info.raw, &type, 4);
    std::memcpy(info.raw + 4, &kind, 4);
    std::strncpy(reinterpret_cast<char*>(info.raw + skilleffect::kNormalSceneAt), normal, skilleffect::kSceneBytes);
    std::strncpy(reinterpret_cast<char*>(info.raw + skilleffect::kSpecialSceneAt), special, skilleffect::kSceneBytes);
    std::strncpy(reinterpret_cast<char*>(info.raw + skilleffect::kBoardSceneAt), board, skilleffect::kSceneBytes);
    return info;
}

// An add effect that names its own effect type (activation type 2), so no inventory is needed.
ACTIVE_SKILL_INFO addEffect(int type) {
    ACTIVE_SKILL_INFO info{};
    info.Clear();
    info.iSkillUID = 7;
    info.iSkillType = type;
    info.iActiveType = 2;
    return info;
}

TEST(SkillTypeEffectView, ReadsTheKindAndBoundedSceneNames) {
    _SkillTypeEffectInfo info = effectRecord(3, 7, "-1", "magnet_special", "board_fx");
    EXPECT_EQ(skilleffect::kind(info), 7);
    EXPECT_EQ(skilleffect::pieceScene(info, false), "");
    EXPECT_EQ(skilleffect::pieceScene(info, true), "magnet_special");
    EXPECT_EQ(skilleffect::boardScene(info), "board_fx");
    // A name filling its whole field is read to the field's end, not into the next one.
    std::memset(info.raw + skilleffect::kNormalSceneAt, 'a', skilleffect::kSceneBytes);
    EXPECT_EQ(skilleffect::pieceScene(info, false), std::string(skilleffect::kSceneBytes, 'a'));
}

TEST_F(SceneGame, AddEffectsGoToThePieceByTheirKind) {
    startMatch();
    // The fixture has no character art, so the board made no pieces: slot 0 gets a bare one.
    CObjectPlayer* piece = CObjectPlayer::create(0);
    ASSERT_NE(piece, nullptr);
    ASSERT_NE(g_pObjBoard, nullptr);
    g_pObjBoard->addChild(piece);
    CInGameData::sharedClass()->setObjectPlayer(0, piece);
    std::map<int, _SkillTypeEffectInfo> table;
    for (int kind : {1, 2, 6, 7, 8, 9}) table[100 + kind] = effectRecord(100 + kind, kind, "-1", "-1", "-1");
    cDataFileManager::sharedClass()->setSkillTypeEffectInfo(table);
    struct Case {
        int kind;
        bool atEnd;   // kept for the end of the walk
        bool moving;  // tested at every step
    } cases[] = {{1, false, false}, {2, true, false}, {6, true, false}, {7, false, true}, {8, false, true}, {9, false, false}};
    for (const Case& c : cases) {
        ACTIVE_SKILL_INFO none{};
        none.Clear();
        piece->setMoveEndSkillEffADD(none);
        piece->setMovingSkillEffADD(none);
        game()->setLuckyItemAddEffect(addEffect(100 + c.kind), 0);
        EXPECT_EQ(piece->getMoveEndSkillEffADD().iSkillUID == 7, c.atEnd) << c.kind;
        EXPECT_EQ(piece->getMovingSkillEffADD().iSkillUID == 7, c.moving) << c.kind;
    }
    // An effect type without a record hands over nothing.
    game()->setLuckyItemAddEffect(addEffect(555), 0);
    EXPECT_EQ(piece->getMovingSkillEffADD().iSkillUID, 0);
    cDataFileManager::sharedClass()->setSkillTypeEffectInfo({});
}

TEST_F(SceneGame, FakeInvitationsEndWithTheMatch) {
    startMatch();
    cFamilyManager* family = cFamilyManager::sharedClass();
    family->AddFakeFamilyInviteUser(4711);
    EXPECT_FALSE(family->IsSendableFakeFamilyInvite(4711));
    game()->Exit();
    EXPECT_TRUE(family->IsSendableFakeFamilyInvite(4711));
}

}  // namespace
