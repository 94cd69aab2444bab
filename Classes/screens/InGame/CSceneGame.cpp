/*
 * Runs the match scene: it sets up the messenger, map process and board, sends chat, and writes
 * the match result into the player's record when the scene ends. scene() makes the layer and
 * registers it with CInGameData; OnStartScene adopts the messenger and sets state 0, in which
 * Enter builds the match's objects and moves on to state 1. OnEndScene applies the pending result,
 * then removes the children and drops the pointers to them. The board is shared through
 * g_pObjBoard, which must be cleared whenever the board's node goes. The size and gauge helpers at
 * the end depend on their arguments alone.
 */
#include "CSceneGame.h"

#include <cstdio>
#include <cstring>

#include "screens/InGame/Board/CAlarmBoard.h"
#include "screens/InGame/Maps/Planet/CPlanetBoard.h"
#include "screens/InGame/Maps/Planet/CPlanetMap.h"
#include "screens/InGame/Maps/Taxi/TaxiMap.h"
#include "screens/InGame/Maps/Taxi/TaxiMapBoard.h"
#include "screens/Family/cFamilyManager.h"
#include "screens/InGame/Board/CObjectBoard.h"
#include "wire/StructInfo.h"
#include "CCZqPopupX.h"
#include "screens/InGame/Framework/CInGameData.h"
#include "screens/InGame/Framework/CMessenger.h"
#include "screens/InGame/Framework/defaulTel.h"
#include "screens/InGame/MapProcess/cMapBase.h"
#include "screens/InGame/Maps/ClawCrane/CClawCraneMap.h"
#include "screens/InGame/Maps/Control/cControlBoard.h"
#include "screens/InGame/Maps/Control/cControlMap.h"
#include "screens/InGame/Maps/ClawCrane/cClawCranBoard.h"
#include "screens/InGame/Maps/Frozen/CFrozenBoard.h"
#include "screens/InGame/Maps/Frozen/CFrozenMap.h"
#include "screens/InGame/Maps/WaterCannon/CWaterCannonBoard.h"
#include "screens/InGame/Maps/WaterCannon/CWaterCannonMap.h"
#include "screens/InGame/Maps/Slime/CSlimeBoard.h"
#include "screens/InGame/Maps/Slime/CSlimeMap.h"
#include "screens/InGame/Maps/Adventure/cAdventureMap.h"
#include "screens/InGame/Maps/Conquest/cDominianMap.h"
#include "screens/InGame/Maps/Korea/cKoreaMap.h"
#include "screens/InGame/Maps/Space/cSpaceMap.h"
#include "screens/InGame/Maps/Temple/cTempleBoard.h"
#include "screens/InGame/Maps/Temple/cTempleMap.h"
#include "screens/InGame/Maps/ThemePark/cThemeParkMap.h"
#include "screens/InGame/Maps/WinterFestival/WinterFestivalMap.h"
#include "screens/InGame/Maps/WinterFestival/WinterFestivalMapBoard.h"
#include "screens/InGame/Maps/World/cWorldMap.h"
#include "screens/InGame/Maps/Zombie/cZombieBoard.h"
#include "screens/InGame/Maps/Zombie/cZombieMap.h"
#include "cInGameHelper.h"
#include "screens/Scene/cSceneManager.h"
#include "screens/Script/CScriptMgr.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cLuckyItemManager.h"
#include "model/Account/cPlayer.h"
#include "wire/MatchRecords.h"
#include "model/cTutorialManager.h"
#include "model/Data/cDataFileManager.h"
#include "model/cSoundManager.h"
#include "model/cUtil.h"
#include "model/cUtilRank.h"
#include "client/cNet.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Utf8Cut.h"
#include "engine/Scene.h"

namespace {

// A scene child to remove in a range of z-orders (both ends included).
bool inRange(int z, int lo, int hi) { return z >= lo && z <= hi; }

}  // namespace

CSceneGame::CSceneGame() {
    setSceneID(SCENE_INGAME);
    m_skillEffects.resize(4);
    for (ACTIVE_SKILL_INFO& info : m_skillEffects) info.Clear();
}

CSceneGame::~CSceneGame() {
    // The board is this scene's child and goes with it: nothing may reach it afterwards.
    if (g_pObjBoard && g_pObjBoard->getParent() == this) g_pObjBoard = nullptr;
    // Undone only if it still points here: a newer scene may have registered itself before this
    // one is destroyed.
    if (CInGameData* data = CInGameData::instanceIfAny())
        if (data->getSceneGame() == this) data->setSceneGame(nullptr);
    // OnEndScene sets m_messenger to null, so after a normal end this does not touch a messenger
    // that the next scene has already taken over.
    if (m_messenger) m_messenger->clear();
}

// When node() fails the layer is null and nothing is registered with CInGameData.
engine::Scene* CSceneGame::scene() {
    CSceneGame* layer = node();
    engine::Scene* scene = wrapInScene(layer, SCENE_INGAME);
    if (scene && layer) CInGameData::sharedClass()->setSceneGame(layer);
    return scene;
}

// The layer is autoreleased, so the caller must have it retained, as by adding it to a scene,
// before the pool is drained.
CSceneGame* CSceneGame::node() {
    auto* layer = new CSceneGame;
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

// ---- lifecycle ----

bool CSceneGame::OnInit() {
    setContentSize(engine::Director::getInstance()->getWinSize());
    m_scriptLayer = nullptr;
    m_pendingScore = false;
    m_pendingPopular = false;
    m_reconnecting = false;
    // -1 means that no game is being watched; Enter replaces it with the observed game's number.
    m_observedGame = -1;
    m_invisibleProcess = false;
    cFamilyManager::sharedClass()->ClearFakeFamilyInviteUser();
    return true;
}

void CSceneGame::OnStartScene() {
    m_invisibleProcess = false;
    CMessenger* messenger = CMessenger::sharedClass();
    if (messenger->getParent() != this) {
        // Taken from the previous match's scene without ending its schedule.
        if (messenger->getParent()) messenger->removeFromParentAndCleanup(false);
        addChildWithZorderTag(messenger, ZORDER_MESSENGER, 0);
    }
    // The messenger is shared between matches, so it is cleared here before this match starts to
    // use it.
    messenger->clear();
    messenger->onEnter();
    m_messenger = messenger;
    cInGameHelper* helper = cInGameHelper::sharedClass();
    m_dualControl = helper->getDualControl();
    m_teamPlayer = helper->getDualPartnerSlot();
    startSchedule();
    CInGameData::sharedClass()->Init();
    // Comes after Init(), so the registration stands whatever Init() resets.
    CInGameData::sharedClass()->setSceneGame(this);
    // State 0 is the one Enter waits for; it builds nothing in any other.
    changeState(0);
    std::memset(m_flags, 0, sizeof m_flags);
    cGlobal* global = cGlobal::sharedClass();
    // A tutorial is started only in a match the player plays in person, not while watching one or
    // letting the AI play. An index of -1 means there is none to start; otherwise the server is
    // told and the manager marks it as running.
    if (!global->getWatchingObserveGame() && !global->getAiPlayFlag()) {
        cTutorialManager* tutorials = cTutorialManager::sharedClass();
        if (tutorials->getCurrentTutorial() == TUTORIAL_NONE && tutorials->canTutorialGroupPlayTutorial()) {
            const int index = tutorials->getPlaygameTutorialIdxCurrentSet();
            if (index != -1) {
                cNet::sharedClass()->SendCS_SCRIPT_TUTORIAL(index, true);
                tutorials->setTutorialGamePlay(index);
            }
        }
        if (tutorials->getCurrentTutorial() == 48) cUtil::AdjustTrackEvent("FIRST_TUTORIAL_START", 0);
    }
    // The match plays at its own volumes; the lobby's stored ones stay untouched.
    cSoundManager* sound = cSoundManager::sharedClass();
    // The stored volumes are percentages: 70 becomes 0.7.
    sound->SetBGMVolum(static_cast<float>(sound->getIngameBGMVolume()) / 100.0f, false);
    sound->SetSEVolum(static_cast<float>(sound->getIngameSEVolume()) / 100.0f, false);
}

void CSceneGame::Enter() {
    // The change to state 1 further down makes this a one-time build, so calling Enter again does
    // not add a second board.
    if (getState() != 0) return;
    setPosition(0, 0);
    if (m_scriptLayer) {
        m_scriptLayer->removeFromParent();
        m_scriptLayer = nullptr;
    }
    cGlobal* global = cGlobal::sharedClass();
    ROOMINFO* room = global->getRoomInfo();
    // Without a room the kind is -1, which leads both factories to their default case.
    const int mapKind = room ? room->mapKind : -1;
    if (CScriptMgr::sharedClass()->GetUseInGameScript()) {
        EnterScriptGame();
    } else {
        // The process and the board share one z-order and are told apart by tag: getMapProcess
        // looks for tagSCENE_MAP_PROCESS, while the board has tag 0.
        if (cMapBase* process = createMapProcess(mapKind))
            addChildWithZorderTag(process, ZORDER_BOARD, tagSCENE_MAP_PROCESS);
        // createObjectBoard has already set g_pObjBoard by now, so the board can be reached
        // through it before it is a child of the scene.
        if (CObjectBoard* made = createObjectBoard(mapKind)) {
            made->changeState(0);
            addChildWithZorderTag(made, ZORDER_BOARD, 0);
        }
    }
    // The scripted match may have made it already.
    if (!getChildWithZorderTag(ZORDER_ALARM_BOARD, 0))
        if (CAlarmBoard* alarms = CAlarmBoard::create()) addChildWithZorderTag(alarms, ZORDER_ALARM_BOARD, 0);
    OfferBackgroundPatch();
    changeState(1);
    // A negative number is ignored, which leaves the -1 from OnInit.
    if (stETC_ROOM_INFO* etc = global->getEtcRoomInfo())
        if (global->getWatchingObserveGame() && etc->observedGame() >= 0) m_observedGame = etc->observedGame();
}

void CSceneGame::Exit() { cFamilyManager::sharedClass()->ClearFakeFamilyInviteUser(); }

// The order matters. The result is applied before anything is torn down, and m_messenger stays set
// until removeResource() has run, because that method compares children with it to leave the
// messenger in place.
void CSceneGame::OnEndScene() {
    applyResultData();
    if (m_messenger) m_messenger->clear();
    cSoundManager::sharedClass()->PlayBGM(BGM_GAMEPLAY_KOR_BEFORE, true, false);
    removeResource();
    cSoundManager::sharedClass()->SetBGMVolum(0.5f, false);
    cSoundManager::sharedClass()->SetSEVolum(0.5f, false);
    cLuckyItemManager::sharedClass()->ClearForInGame();
    cTutorialManager::sharedClass()->endTutorial();
    m_messenger = nullptr;
    g_pObjBoard = nullptr;
    m_scriptLayer = nullptr;
}

void CSceneGame::OnMessage(defaulTel* tel) {
    if (!tel || tel->msgId != kTelCheat) return;
    char type = 0;
    tel->get(0, &type);
    // The telegram holds the type in byte 0 and the text after it without a terminator, so the
    // length comes from the record's size: 6 bytes give a text of 5. The test against 1 keeps the
    // subtraction from wrapping on a shorter record.
    std::string text(reinterpret_cast<const char*>(tel->args()) + 1, tel->argSize() > 1 ? tel->argSize() - 1 : 0);
    SendChatData(type, text.c_str());
}

// ---- the match's objects ----

cMapBase* CSceneGame::getMapProcess() const {
    // Gives null when no process has been added or the node found is of another type.
    return dynamic_cast<cMapBase*>(getChildWithZorderTag(ZORDER_BOARD, tagSCENE_MAP_PROCESS));
}

cMapBase* CSceneGame::createMapProcess(int mapKind) {
    // Client options from 33 upwards are copied into match options from 0 upwards, for every map
    // kind and before the process is made. Without the data manager the previous match's values
    // stay.
    if (gDataFileMan)
        for (int i = 0; i < cGlobal::kMatchOptionCount; ++i)
            cGlobal::sharedClass()->setMatchOptionValue(i, gDataFileMan->getClientOption_int(33 + i));
    // Kinds 0 and 3 share the world map; a kind not listed gets the plain cMapBase.
    switch (mapKind) {
    case 0:
    case 3: return cWorldMap::createMapProcess();
    case 1: return cSpaceMap::createMapProcess();
    case 2: return cKoreaMap::createMapProcess();
    case 4: return cThemeParkMap::createMapProcess();
    case 5: return cAdventureMap::createMapProcess();
    case cDominianMap::kMapKind: return cDominianMap::createMapProcess();
    case MapKind_ZombiMode: return cZombieMap::createMapProcess();
    case MapKind_TempleMap: return cTempleMap::createMapProcess();
    case MapKind_PosControl: return cControlMap::createMapProcess();
    case MapKind_Frozen: return CFrozenMap::createMapProcess();
    case MapKind_ClawCrane: return CClawCraneMap::createMapProcess();
    case MapKind_WaterCannon: return CWaterCannonMap::createMapProcess();
    case MapKind_Flying: return CSlimeMap::createMapProcess();
    case MapKind_Planet: return CPlanetMap::createMapProcess();
    case MapKind_WinterFestival: return WinterFestivalMap::createMapProcess();
    case MapKind_TaxiMap: return TaxiMap::createMapProcess();
    default: return cMapBase::createMapProcess();
    }
}

// Lists fewer kinds than createMapProcess: 0 to 5 and cDominianMap's kind have a process of their
// own but play on the plain CObjectBoard. A new map that needs a special board must be added to
// both switches.
CObjectBoard* CSceneGame::createObjectBoard(int mapKind) {
    CObjectBoard* made = nullptr;
    switch (mapKind) {
    case MapKind_ZombiMode: made = cZombieBoard::createBoard(mapKind); break;
    case MapKind_TempleMap: made = cTempleBoard::createBoard(mapKind); break;
    case MapKind_PosControl: made = cControlBoard::createBoard(mapKind); break;
    case MapKind_Frozen: made = CFrozenBoard::createBoard(mapKind); break;
    case MapKind_ClawCrane: made = cClawCranBoard::createBoard(mapKind); break;
    case MapKind_WaterCannon: made = CWaterCannonBoard::createBoard(mapKind); break;
    case MapKind_Flying: made = CSlimeBoard::createBoard(mapKind); break;
    case MapKind_Planet: made = CPlanetBoard::createBoard(mapKind); break;
    case MapKind_WinterFestival: made = WinterFestivalMapBoard::createBoard(mapKind); break;
    case MapKind_TaxiMap: made = TaxiMapBoard::createBoard(mapKind); break;
    default: made = CObjectBoard::createBoard(mapKind); break;
    }
    // Set even when creation failed, so a null board replaces any pointer from an earlier match.
    g_pObjBoard = made;
    return made;
}

CObjectBoard* CSceneGame::board() const { return g_pObjBoard; }

// True for a slot from 0 to 3 that holds a player with a positive userUID; with needInPlay the
// player must also still be in the match.
bool CSceneGame::CheckPlayerPNum(int slot, bool needInPlay) const {
    if (slot < 0 || slot > 3) return false;
    const cPlayer* player = cInGameHelper::sharedClass()->GetPlayerInfo(slot);
    if (!player || player->GetUserInfo()->userUID <= 0) return false;
    // The state record's first byte 2 marks a player out of play.
    return !needInPlay || player->GetMatchState()[0] != 2;
}

// ---- chat ----

std::string CSceneGame::cutUtf8(const std::string& text, int chars) {
    // Must come before the cast to size_t below, where a count of -1 would turn into a huge one.
    // The count is in characters, not bytes.
    if (chars <= 0) return std::string();
    // A chat line from another player is shown up to its first broken sequence.
    return text.substr(0, engine::utf8PrefixLength(text.data(), text.size(), static_cast<size_t>(chars),
                                                   engine::Utf8Broken::endsText));
}

void CSceneGame::SendChatData(char type, const char* text) {
    cGlobal* global = cGlobal::sharedClass();
    const ROOMINFO* room = global->getRoomInfo();
    cPlayer* me = cInGameHelper::sharedClass()->GetMyPlayerInfoInGame();
    // Outside a match there is no in-game record, so the lobby's is used; with neither, the
    // message is dropped.
    if (!me) me = global->GetMyPlayerInfoInLobby();
    if (!me) return;
    const USERINFO* user = me->GetUserInfo();
    cNet::sharedClass()->SendCS_CHATDATA(room ? room->RoomNum : 0, user->userUID, type, text ? text : "",
                                         user->stCharInfo.itemInfoUID,
                                         global->getObserverValue());
}

void CSceneGame::NET_CHEAT(int delayMs, CStateMachine* sender, char type, const char* text) {
    // While a script layer is up, even a message without delay goes through the messenger instead
    // of being sent directly.
    const bool scripted = m_scriptLayer != nullptr;
    if (delayMs > 0 || scripted) {
        std::string body(text ? text : "");
        // One byte for the type plus the text: "gg" takes 3 bytes. OnMessage reads this same
        // layout, so the two must change together. The text is copied, so the caller's buffer need
        // not outlive the call.
        defaulTel* tel = defaulTel::alloc(1 + body.size());
        if (!tel) return;
        CMessenger::setCommTel(tel, delayMs, sender, this, kTelCheat);
        tel->put(0, type);
        if (!body.empty()) std::memcpy(tel->args() + 1, body.data(), body.size());
        CMessenger::sharedClass()->sendMessage1(tel);
        return;
    }
    SendChatData(type, text);
}

// ---- money views ----

void CSceneGame::SetBackPlayMoneyState(int slot, const SScPlayMoneyView& view) {
    if (slot >= 0 && slot < 4) m_backMoney[slot] = view;
}

const SScPlayMoneyView* CSceneGame::GetBackPlayMoneyState(int slot) const {
    return slot >= 0 && slot < 4 ? &m_backMoney[slot] : nullptr;
}

// Hands out the views of a ring in turn, without clearing them: the caller must fill in the whole
// view. After kMoneyRing further calls the same view is given out again, so a pointer must not be
// held longer than that.
SScPlayMoneyView* CSceneGame::GetUsablePlayMoneyState() {
    SScPlayMoneyView* view = &m_moneyRing[m_moneyNext];
    m_moneyNext = m_moneyNext >= kMoneyRing - 1 ? 0 : m_moneyNext + 1;
    return view;
}

// ---- after a match ----

void CSceneGame::setPendingScore(int64_t rankScore, int32_t value) {
    m_pendingScore = true;
    m_pendingRankScore = rankScore;
    m_pendingValue = value;
}

void CSceneGame::applyResultData() {
    cPlayer* me = cInGameHelper::sharedClass()->GetMyPlayerInfoInGame();
    if (!me) me = cGlobal::sharedClass()->GetMyPlayerInfoInLobby();
    if (!me) {
        // With no player to receive them, the pending results are dropped, not kept for a later
        // call.
        m_pendingScore = m_pendingPopular = false;
        return;
    }
    USERINFO* user = me->GetUserInfo();
    if (m_pendingScore) {
        user->weekRankScore = m_pendingRankScore;
        user->rankRecordCount1 = m_pendingValue;
        // The best score only ever rises: a week score of 900 against a best of 1000 leaves 1000.
        if (user->weekRankScore > user->MaxRankScore) user->MaxRankScore = user->weekRankScore;
        m_pendingScore = false;
    }
    if (m_pendingPopular) {
        for (const SceneGameOverRecord& record : m_gameOver) {
            // Records without a user are passed over, and the search stops at the first one that
            // is the player's own.
            if (record.userUID <= 0 || record.userUID != user->userUID) continue;
            user->stGamePlay.WeeklyPopularPoint = static_cast<int32_t>(record.weeklyPopularPoint);
            if (user->stGamePlay.WeeklyPopularPoint > user->stGamePlay.HighestWeeklyPopularPoint)
                user->stGamePlay.HighestWeeklyPopularPoint = user->stGamePlay.WeeklyPopularPoint;
            break;
        }
        m_pendingPopular = false;
    }
    cGlobal* global = cGlobal::sharedClass();
    global->setMyUpdateDateTime(global->getServerTime());
    // snsUID is a fixed array that may be full and unterminated, hence the bounded length. A
    // player without one is left out of both ranking caches.
    const std::string key(user->snsUID, strnlen(user->snsUID, sizeof user->snsUID));
    if (key.empty()) return;
    // Reached even when nothing was pending; the caches then get the values the record already
    // holds.
    _RankSortInfo score;
    score.uid = key;
    score.score = user->weekRankScore;
    cUtil::rankingMan.AddScoreInfoCache(score);
    _RankSortInfo likes;
    likes.uid = key;
    likes.score = user->stGamePlay.WeeklyPopularPoint;
    cUtil::popularPointRankingMan.AddScoreInfoCache(likes);
}

// Passes the change on to the current board; without a board it is dropped.
void CSceneGame::changeStructMsg(int square, int unused, const stSTRUCT_INFO& next, int delayMs, int kind) {
    if (CObjectBoard* board = g_pObjBoard) board->changeStructMsg(square, unused, next, delayMs, kind);
}

void CSceneGame::removeResource() {
    // Collected first and removed afterwards, because removing a child changes the list being
    // walked.
    std::vector<engine::Node*> doomed;
    for (engine::Node* child : getChildren()) {
        const int z = child->getLocalZOrder();
        const int tag = child->getTag();
        if (child == m_messenger) continue;
        // In effect a child goes if its z-order lies between 2048 and 0x10000000, since that range
        // takes in the others, or if its tag is 0x10000000 or has the bit 0x20000000. The test for
        // tag >= 0 matters because a negative tag such as -1 has that bit set too. Children below
        // 2048 without such a tag stay.
        if (inRange(z, 4096, 0x4000) || inRange(z, 0x40000, 0x80000) || inRange(z, 0x10000, 0x100000) ||
            inRange(z, 0x400000, 0x800000) || inRange(z, 0x1000000, 0x2000000) || inRange(z, 2048, 0x10000000) ||
            tag == 0x10000000 || (tag >= 0 && (tag & 0x20000000) != 0))
            doomed.push_back(child);
    }
    for (engine::Node* child : doomed) removeChild(child, true);
    g_pObjBoard = nullptr;
    if (CInGameData* data = CInGameData::instanceIfAny()) data->clearObjectPlayers();
}

// Takes the first of slots 1 to 3 whose player has a nickname; slot 0 is never considered. The
// record is copied, so later changes to the player do not reach m_rival. If no slot fits, m_rival
// stays all zero.
void CSceneGame::SetPKModeRivalUserInfo() {
    std::memset(&m_rival, 0, sizeof m_rival);
    for (int slot = 1; slot <= 3; ++slot) {
        const cPlayer* player = cInGameHelper::sharedClass()->GetPlayerInfo(slot);
        if (player && player->GetUserInfo()->NickName[0] != '\0') {
            m_rival = *player->GetUserInfo();
            return;
        }
    }
}

// ---- the tutorial's background download ----

std::string CSceneGame::GetDownloadSizeText(int64_t size, const std::string& units) {
    // Splits the unit names at commas and trims them, so "B, KB, MB" gives three. Even an empty
    // string yields one (empty) name, so names[p] below is always valid.
    std::vector<std::string> names;
    size_t start = 0;
    for (;;) {
        size_t comma = units.find(',', start);
        std::string part = units.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        size_t a = part.find_first_not_of(" \t");
        size_t b = part.find_last_not_of(" \t");
        names.push_back(a == std::string::npos ? std::string() : part.substr(a, b - a + 1));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    size_t p = 0;
    uint64_t rest = static_cast<uint64_t>(size < 0 ? 0 : size);
    // Moves up a unit for every full 1024, but never past the last name. With "B,KB,MB", 1536
    // gives p = 1 and the text "1.50KB"; with "B,KB", 5242880 stops at "5120.00KB".
    while (p + 1 < names.size() && (rest >> 10) != 0) {
        rest >>= 10;
        ++p;
    }
    char number[64];
    if (p == 0) {
        std::snprintf(number, sizeof number, "%lld", static_cast<long long>(size));
    } else {
        double scaled = static_cast<double>(size);
        // Divides the full size again instead of using rest, whose shifts have thrown away the
        // fraction.
        for (size_t i = 0; i < p; ++i) scaled /= 1024.0;
        std::snprintf(number, sizeof number, "%.2lf", scaled);
    }
    return std::string(number) + names[p];
}

// Bends real progress so that the gauge moves fast at first and slowly at the end: 0.25 shows as
// 0.5, 0.5 as 0.8, 0.75 as 0.95 and 1 as 1. The pieces meet at those points, so changing one slope
// means adjusting the start values after it, or the gauge jumps. The input is not clamped here.
double CSceneGame::GetShownRatio(double l) {
    if (l < 0.25) return 2.0 * l;
    if (l < 0.5) return 0.5 + (l - 0.25) * 1.2;
    if (l < 0.75) return 0.8 + (l - 0.5) * 0.6;
    return 0.95 + (l - 0.75) * 0.2;
}

namespace {
std::string replaceAll(std::string text, const std::string& key, const std::string& value) {
    // Searching resumes behind the inserted value, so a value that contains the key is not
    // replaced again. The key must not be empty, as it would match at every position and the loop
    // would not end.
    for (size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + value.size()))
        text.replace(at, key.size(), value);
    return text;
}
}  // namespace

CSceneGame::GaugeView CSceneGame::GetGaugeView(int64_t done, int64_t total, int files, const std::string& noFilesText,
                                               const std::string& text) {
    GaugeView view;
    // Nothing to download counts as complete: a full gauge and the text for that case.
    if (files <= 0 || total <= 0) {
        view.ratio = 1.0;
        view.text = replaceAll(noFilesText, "##PERCENT##", "100");
        return view;
    }
    const bool finished = done >= total;
    // Negative progress counts as zero, and anything at or past the total as one, so GetShownRatio
    // gets a value from 0 to 1.
    const double l = finished ? 1.0 : static_cast<double>(done < 0 ? 0 : done) / static_cast<double>(total);
    view.ratio = finished ? 1.0 : GetShownRatio(l);
    // The amount in the text follows the bent ratio, not the bytes received, so it agrees with the
    // bar: 25 MB of 100 gives ratio 0.5 and shows 50.00 and 50 percent.
    const double shown = static_cast<double>(total) * view.ratio;
    int percent = static_cast<int>(view.ratio * 100.0);
    if (percent < 0) percent = 0;
    // The cast cuts off fractions, so 98.7 shows as 98, but anything above 99 already shows as
    // 100: real progress of 0.96 gives 99.2 and so reads 100 before the download is done.
    if (finished || view.ratio * 100.0 > 99.0) percent = 100;
    char value[64];
    char max[64];
    std::snprintf(value, sizeof value, "%.2f", shown / 1048576.0);
    std::snprintf(max, sizeof max, "%.2f", static_cast<double>(total) / 1048576.0);
    view.text = replaceAll(replaceAll(replaceAll(text, "##PERCENT##", std::to_string(percent)), "##VALUE##", value),
                           "##MAX##", max);
    return view;
}
