/*
 * Builds a match around the map process by hanging squares and a piece on a scene, then writes the
 * data tables as raw records and loads them through the real loaders. SetUp depends on its order:
 * the scene joins the running one before anything is hung on it, and the price, toll and limit
 * members are filled before loadTables reads them. A test can change those members and call
 * loadTables again, then shape the match with setCash, setKeptCard and build. cGlobal and
 * g_pObjBoard outlive a test, so TearDown clears the pointers set there.
 */
#pragma once
// The decision popups on a match: the map process on the loopback game peer (this device's
// player in slot 0, server number 2), a match scene holding it in the running scene, region
// tables of two maps (kind 0, eight squares a side; kind 6, the conquest map) read from data
// files, 32 squares and the own piece, the popup layouts and a sound table.
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Classes/InGame/MapProcess/MapFixture.h"
#include "IngamePopupFixture.h"
#include "screens/InGame/Board/CObjectBoard.h"
#include "screens/InGame/CObjectBlock.h"
#include "screens/InGame/CObjectPlayer.h"
#include "screens/InGame/CSceneGame.h"
#include "model/Account/cGlobal.h"
#include "model/Data/RgnFileNames.h"
#include "model/cUtil.h"
#include "model/Data/CRgnInfo.h"
#include "model/Data/GlobalDataManager.h"
#include "model/Data/GlobalDataRecords.h"
#include "model/Data/RgnRecords.h"
#include "engine/Director.h"
#include "model/CLocalizeManager.h"
#include "support/ScopedRestore.h"
#include "support/SeatPiece.h"

namespace ingamepopup {

class TestBlock : public CObjectBlock {
public:
    // The block is autoreleased, so the caller has to add it to a parent or retain it.
    static TestBlock* make(int index) {
        auto* block = new TestBlock;
        block->init();
        block->m_index = index;
        block->autorelease();
        return block;
    }
};

// The memory image of the records, without header or count. It suits only plain records whose
// layout in memory is the one the loader reads.
template <class T>
std::string bytesOf(const std::vector<T>& records) {
    return std::string(reinterpret_cast<const char*>(records.data()), records.size() * sizeof(T));
}

class Decision : public maptest::MapRequests {
protected:
    // Index among the 64-bit values of Option.dat at which loadTables stores escapeCharge.
    static constexpr int kEscapeOption = 2;

    void SetUp() override {
        maptest::MapRequests::SetUp();
        if (HasFatalFailure()) return;
        // The map serves both ways: SetUp registers each path under its id, and soundsPlayed turns
        // recorded paths back into ids.
        for (int id : {7, 9, 18, 22}) sounds[id] = "Sound/se" + std::to_string(id) + ".wav";
        for (const auto& entry : sounds) data.write(entry.second, "audio");
        ZqFileUtils::AddSearchPath(data.path().c_str());
        ZqFileUtils::ClearSearchPath();
        helper->setMyPosPNum(kServer);
        CLocalizeManager::sharedClass();  // made first: it names a default font of its own
        CCZqUILayer::s_defaultFontName = kDejaVu;
        gGlobal = cGlobal::sharedClass();
        for (const auto& entry : sounds) (*cSoundManager::sharedClass()->getSETable())[entry.first] = entry.second;
        audio = engine::AudioEngine::getInstance()->getRecorder();
        ASSERT_NE(audio, nullptr);
        audio->clear();  // the audio engine outlives a test
        match = MatchScene::make();
        engine::Scene* running = engine::Director::getInstance()->getRunningScene();
        ASSERT_NE(running, nullptr);
        running->addChild(match);
        match->addChildWithZorderTag(map, CSceneGame::ZORDER_BOARD, CSceneGame::tagSCENE_MAP_PROCESS);
        CInGameData::sharedClass()->setSceneGame(match);
        for (int i = 0; i < 32; ++i) {
            TestBlock* block = TestBlock::make(i);
            match->addChild(block);
            CInGameData::sharedClass()->addObjectBlock(block);
        }
        // The match's board, which keeps the toll-discount mark of the defence popup.
        // (Kept off the stage: its frame work is not part of these tests.)
        board = CObjectBoard::node();
        // The board has no parent to hold it, so this retain keeps it alive until TearDown.
        board->retain();
        g_pObjBoard = board;
        piece = testsupport::seatPiece(0);
        match->addChild(piece);
        CInGameData::sharedClass()->setObjectPlayer(0, piece);
        // Land 1,000, villa 2,000, building 3,000, hotel 4,000, landmark 5,000; tolls a tenth.
        for (int k = 0; k < RGN_PROPERTY_KINDS; ++k) {
            price[k] = 1000 * (k + 1);
            toll[k] = 100 * (k + 1);
        }
        limits = {0, 0, 1, 2};
        loadTables();
        setCash(10000);
    }
    void TearDown() override {
        // The global pointer goes first, so it never points at a released board.
        g_pObjBoard = nullptr;
        // TearDown also runs when SetUp stopped early, in which case there is no board yet.
        if (board) board->release();
        board = nullptr;
        // The region tables hold a pointer to the global member of this fixture, so they must go
        // before the fixture does.
        cGlobal::sharedClass()->setRgnInfo(nullptr);
        gGlobal = nullptr;
        maptest::MapRequests::TearDown();
    }

    // Writes the region tables of map kinds 0 and 6 and loads them into the client state.
    void loadTables() {
        std::vector<int64_t> options(GlobalDataManager::kOptionCount, 0);
        options[kEscapeOption] = escapeCharge;
        data.write("Data/Option.dat", bytesOf(options));
        std::vector<stOption_Group> groups(142);
        for (int i = 0; i < 142; ++i) groups[i] = {1, static_cast<int16_t>(i), 0};
        data.write("Data/Option_Group.dat", bytesOf(groups));
        data.write("Data/SeedCfg.dat", bytesOf(std::vector<stSEED_CFG>(7, stSEED_CFG{100, 100, 100, 0, 0})));
        std::vector<stGoldenKeyInfo> keys(44);
        std::memset(static_cast<void*>(keys.data()), 0, keys.size() * sizeof(stGoldenKeyInfo));
        // Each card's type equals its index, so a test can use one number for both.
        for (int i = 0; i < 44; ++i) keys[i].iType = i;
        data.write("Data/GoldenKey.dat", bytesOf(keys));
        std::vector<int32_t> limitRows(RGN_MAP_KIND_COUNT * RGN_PROPERTY_KINDS, 0);
        // limits needs at least four entries, as the loop reads 0 to 3 unchecked; the landmark
        // column stays 0.
        for (int m = 0; m < RGN_MAP_KIND_COUNT; ++m)
            for (int k = 0; k < 4; ++k) limitRows[m * RGN_PROPERTY_KINDS + k] = limits[k];
        data.write("Data/RgnInfo.dat", bytesOf(limitRows));
        for (int kind : {0, 6, 9}) {
            std::vector<stRgnInfo> squares(32);
            std::memset(static_cast<void*>(squares.data()), 0, squares.size() * sizeof(stRgnInfo));
            for (int i = 0; i < 32; ++i) {
                std::snprintf(squares[i].szName, sizeof(squares[i].szName), "city%d", i);
                // Square 5 gets type 1, square 15 type 2 and the others 0; if both members named
                // the same square, the tour type would win.
                squares[i].iPosType = i == tourSquare ? 1 : i == beachSquare ? 2 : 0;
                squares[i].cOwnClass = 2;
                for (int k = 0; k < RGN_PROPERTY_KINDS; ++k) {
                    // Of the second index only 0, the price, and 2, the toll, are filled; the rest
                    // stays zero from the memset.
                    squares[i].i64Price[k][0] = price[k];
                    squares[i].i64Price[k][2] = toll[k];
                }
            }
            data.write("Data/RgnInfo" + std::to_string(kind) + ".dat", bytesOf(squares));
        }
        ZqFileUtils::ClearSearchPath();
        // Null means success. The fixture writes no Data/none.dat, and the load is expected to
        // succeed all the same.
        ASSERT_EQ(global.LoadDataFile("Data/Option.dat", "Data/SeedCfg.dat", "Data/none.dat", "Data/Option_Group.dat"),
                  nullptr);
        auto regions = std::make_unique<CRgnInfo>();
        regions->SetGlobalDataManager(&global);
        const char* failed = regions->LoadRgnInfo(kRgnFileNames);
        ASSERT_EQ(failed, nullptr) << failed;
        cGlobal::sharedClass()->setRgnInfo(std::move(regions));
        ROOMINFO* room = cGlobal::sharedClass()->getRoomInfo();
        // The room record is shared, so a map kind or money grade set earlier is put back here.
        room->mapKind = 0;
        room->seedType = 0;
    }
    // Copied because the amount starts at byte 5 of the raw match state, where a 64-bit value is
    // not aligned.
    void setCash(int64_t cash) { std::memcpy(me->GetMatchState() + 5, &cash, sizeof(cash)); }
    void setKeptCard(int card) { me->GetMatchState()[cPlayer::kMatchChanceCard] = static_cast<uint8_t>(card); }
    // Replaces the square's whole record: buildings from an earlier call are gone, and the owner
    // is the own player. Each kind is an index into stStruct, unchecked.
    void build(int square, std::initializer_list<int> kinds) {
        stSTRUCT_INFO info;
        std::memset(static_cast<void*>(&info), 0, sizeof(info));
        info.bOwnerFlag = 1;
        info.OwnerServPNum = kServer;
        for (int k : kinds) info.stStruct[k] = 1;
        CInGameData::sharedClass()->getObjectBlock(square)->setStructInfo(info);
    }
    // Ids come in the order of play, repeats included. A sound whose path is not in the map is
    // passed over, so an empty list does not prove silence.
    std::vector<int> soundsPlayed() const {
        std::vector<int> ids;
        for (const std::string& call : audio->calls())
            for (const auto& entry : sounds)
                if (call.rfind("playEffect", 0) == 0 && call.find(entry.second) != std::string::npos) ids.push_back(entry.first);
        return ids;
    }
    static std::string money(int64_t v) { return cUtil::NumToKorAccountMoney(v, 4, false).c_str(); }
    // Hangs a popup where its launcher would.
    void show(CUIPopUp* popup, int tag) { match->addChildWithZorderTag(popup, INGAME_POPUP_LAYER_TURN, tag); }

    testsupport::TempDir data;
    GlobalDataManager global;
    MatchScene* match = nullptr;
    CObjectPlayer* piece = nullptr;
    CObjectBoard* board = nullptr;
    engine::RecordingAudioBackend* audio = nullptr;
    std::map<int, std::string> sounds;
    int64_t price[RGN_PROPERTY_KINDS] = {};
    int64_t toll[RGN_PROPERTY_KINDS] = {};
    std::vector<int> limits;
    int64_t escapeCharge = 1000;
    // Takes the font name when the fixture is constructed, before SetUp overwrites the static one.
    testsupport::ScopedRestore<std::string> savedFont{CCZqUILayer::s_defaultFontName};
    int tourSquare = 5;
    int beachSquare = 15;
};

}  // namespace ingamepopup
