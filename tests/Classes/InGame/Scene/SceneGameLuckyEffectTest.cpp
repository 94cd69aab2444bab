// The match scene's lucky-item add effects go to the piece by the effect's kind, and the fake
// invitations of a match do not outlive it.
#include <cstdio>
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>

#include "screens/InGame/Board/CObjectBoard.h"
#include "screens/InGame/CObjectPlayer.h"
#include "screens/InGame/CSceneGame.h"
#include "screens/InGame/Framework/CInGameData.h"
#include "screens/InGame/SkillTypeEffectView.h"
#include "wire/MatchRecords.h"
#include "SceneGameFixture.h"
#include "screens/Family/cFamilyManager.h"
#include "ui/CCZqAudioHelper.h"
#include "model/Data/ClientTableRecords.h"
#include "model/Data/cDataFileManager.h"
#include "engine/AudioEngine.h"
#include "support/SeatPiece.h"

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
    CObjectPlayer* piece = testsupport::seatPiece(0);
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

TEST_F(SceneGame, TheBoardsLuckyBannerHandsTheAddEffectToTheScene) {
    startMatch();
    CObjectPlayer* piece = testsupport::seatPiece(0);
    ASSERT_NE(piece, nullptr);
    ASSERT_NE(g_pObjBoard, nullptr);
    g_pObjBoard->addChild(piece);
    CInGameData::sharedClass()->setObjectPlayer(0, piece);
    cDataFileManager::sharedClass()->setSkillTypeEffectInfo({{107, effectRecord(107, 7, "-1", "-1", "-1")}});
    ACTIVE_SKILL_INFO none{};
    none.Clear();
    piece->setMovingSkillEffADD(none);
    // A record without an item hands over nothing.
    ACTIVE_SKILL_INFO empty = addEffect(107);
    empty.iSkillUID = 0;
    g_pObjBoard->BOARD_HUD_LUCKY_EFFECT(0, nullptr, 0, empty, 1);
    EXPECT_EQ(piece->getMovingSkillEffADD().iSkillType, 0);
    g_pObjBoard->BOARD_HUD_LUCKY_EFFECT(0, nullptr, 0, addEffect(107), 1);
    EXPECT_EQ(piece->getMovingSkillEffADD().iSkillUID, 7);
    EXPECT_EQ(piece->getMovingSkillEffADD().iSkillType, 107);
    cDataFileManager::sharedClass()->setSkillTypeEffectInfo({});
}

// The lucky banner plays the sound the item's dictionary entry names, unless the record names its
// own effect (activation type 2) or the entry says "-1".
TEST_F(SceneGame, TheLuckyBannerPlaysTheDictionarySound) {
    startMatch();
    ASSERT_NE(g_pObjBoard, nullptr);
    cDataFileManager* files = cDataFileManager::sharedClass();
    cDataFileManager* savedFiles = gDataFileMan;
    gDataFileMan = files;
    std::multimap<int, _LuckyItemDictionary> dictionary;
    for (const auto& entry : std::map<int, std::string>{{7, "Sound/lucky_seven.ogg"}, {8, "-1"}}) {
        _LuckyItemDictionary row{};
        row.id = entry.first;
        std::snprintf(row.soundName, sizeof row.soundName, "%s", entry.second.c_str());
        dictionary.emplace(entry.first, row);
    }
    files->setLuckItemDictionary(dictionary);
    engine::AudioEngine::getInstance()->setBackend(nullptr);
    engine::RecordingAudioBackend* audio = engine::AudioEngine::getInstance()->getRecorder();
    CCZqAudioHelper::sharedHelper()->setSEOn(true);
    struct Case {
        int item, activation;
        bool sound;
    };
    for (const Case& c : {Case{7, 0, true}, Case{7, 2, false}, Case{8, 0, false}, Case{9, 0, false}}) {
        SCOPED_TRACE(c.item);
        audio->clear();
        ACTIVE_SKILL_INFO skill{};
        skill.Clear();
        skill.iSkillUID = c.item;
        skill.iActiveType = c.activation;
        g_pObjBoard->BOARD_HUD_LUCKY_EFFECT(0, nullptr, 0, skill, 1);
        int played = 0;
        for (const std::string& call : audio->calls())
            if (call.rfind("playEffect", 0) == 0 && call.find("lucky_seven.ogg") != std::string::npos) ++played;
        EXPECT_EQ(played, c.sound ? 1 : 0);
    }
    // A sound name that fills its 64 bytes ends there: the condition key after it is not read.
    _LuckyItemDictionary full{};
    full.id = 10;
    const std::string name = "Sound/" + std::string(sizeof full.soundName - 10, 'f') + ".ogg";
    ASSERT_EQ(name.size(), sizeof full.soundName);
    std::memcpy(full.soundName, name.data(), sizeof full.soundName);
    std::snprintf(full.conditionKey, sizeof full.conditionKey, "%s", "cond");
    files->setLuckItemDictionary({{10, full}});
    audio->clear();
    ACTIVE_SKILL_INFO skill{};
    skill.Clear();
    skill.iSkillUID = 10;
    g_pObjBoard->BOARD_HUD_LUCKY_EFFECT(0, nullptr, 0, skill, 1);
    int heard = 0;
    for (const std::string& call : audio->calls())
        if (call.rfind("playEffect", 0) == 0 && call.find(name) != std::string::npos) {
            ++heard;
            EXPECT_EQ(call.find(name + "cond"), std::string::npos) << call;
        }
    EXPECT_EQ(heard, 1);
    files->setLuckItemDictionary({});
    gDataFileMan = savedFiles;
}

// The player may invite for the family: a master of it with a usable permit word.
inline void grantFamilyInvitePermit() {
    cFamilyManager* family = cFamilyManager::sharedClass();
    USER_FAMILY_INFO own{};
    own.FamID = 3;
    own.FamStatus = 6;
    family->setUserInfo(own);
    cPlayer* me = cGlobal::sharedClass()->GetMyPlayerInfoInLobby();
    stFAMILY_MEMBER_INFO record{};
    record.userUID = me ? me->GetUserInfo()->userUID : 0;
    record.MemberStatus = 6;
    record.MemberGrade = 0;
    family->addMember(record);
}

TEST_F(SceneGame, FakeInvitationsEndWithTheMatch) {
    startMatch();
    grantFamilyInvitePermit();
    cFamilyManager* family = cFamilyManager::sharedClass();
    family->AddFakeFamilyInviteUser(4711);
    EXPECT_FALSE(family->IsSendableFakeFamilyInvite(4711));
    game()->Exit();
    EXPECT_TRUE(family->IsSendableFakeFamilyInvite(4711));
}

}  // namespace
