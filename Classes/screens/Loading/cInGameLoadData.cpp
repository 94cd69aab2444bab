/*
 * Loads a match's sprite files on pooled worker threads while the main thread only polls the state
 * and the count. StartLoad queues the names, raises the job counts and starts the workers; each
 * worker takes names until the queue is empty, the state leaves 1 or the socket is seen down. The
 * last worker out of a drained queue passes the map kind on and sets the state to 0. The queue is
 * shared by the whole program, while the counts belong to one load. Before a load goes away its
 * state must be 0 and ClearThread must have returned, because jobs hold a raw pointer to it.
 */
#include "cInGameLoadData.h"

#include <cstdio>
#include <sstream>
#include <vector>

#include "client/cNet.h"
#include "StringLockQueue.h"
#include "screens/Scene/cSceneManager.h"
#include "model/Account/GlobalRecords.h"
#include "model/Account/cGlobal.h"
#include "model/Data/cDataFileManager.h"
#include "ui/cPreLoadManager.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scheduler.h"
#include "engine/UserDefault.h"
#include "zqrender/ZqThread.h"

namespace {

// The match preload's workers, kept between loads: a thread started per load cost the
// start itself and a cold cache and allocator on a new thread for every file it loaded.
// Never destroyed, so the program's exit neither waits for a load nor runs a worker past the
// end of the singletons it uses.
ZqWorkerPool& workerPool() {
    // The pool has as many threads as WorkerCount can ever return, so one load never asks for more
    // jobs than there are threads.
    static auto* pool = new ZqWorkerPool(cInGameLoadData::kMaxWorkers);
    return *pool;
}

// Without a global object or a room the kind is 0, which gives the common file list.
int roomMapKind() {
    cGlobal* global = cGlobal::sharedClass();
    ROOMINFO* room = global ? global->getRoomInfo() : nullptr;
    return room ? static_cast<int>(room->mapKind) : 0;
}

void append(std::list<std::string>& out, std::initializer_list<const char*> names) {
    for (const char* name : names) out.emplace_back(name);
}

// "stem_02" to "stem_04" and the like: numbered files of one stem.
void appendRange(std::list<std::string>& out, const char* format, int first, int last) {
    // Names are cut at 95 characters. The formats used in this file stay far below that.
    char name[96];
    for (int i = first; i <= last; ++i) {
        std::snprintf(name, sizeof name, format, i);
        out.emplace_back(name);
    }
}

// Compares whole path parts, not substrings: folder "m1" is found in "spr/m1/a.png" but not in
// "spr/m12/a.png".
bool pathHasFolder(const std::string& path, const std::string& folder) {
    std::stringstream parts(path);
    std::string part;
    while (std::getline(parts, part, '/'))
        if (part == folder) return true;
    return false;
}

}  // namespace

cInGameLoadData::~cInGameLoadData() {
    // The order matters. State 0 makes each worker leave after the file in its hands, the update
    // is unscheduled because its lambda holds this object, and ClearThread then waits for the
    // jobs. Only after that may the leftover names go and the data root be released, since the
    // workers use both.
    setState(0);
    if (m_watching) engine::Director::getInstance()->getScheduler()->unscheduleUpdate(this);
    ClearThread();
    StringLockQueue::IngameLoadingSingleton()->ClearQueue();
    if (m_DataRoot) m_DataRoot->release();
    m_DataRoot = nullptr;
}

void cInGameLoadData::setDataRoot(cPreLoadManager* root) {
    if (root == m_DataRoot) return;
    // The new root is retained before the old one is released. The equal case has already
    // returned, so setting the same root twice does not raise its count.
    if (root) root->retain();
    if (m_DataRoot) m_DataRoot->release();
    m_DataRoot = root;
}

// Clamps before narrowing to int, so a huge option cannot wrap: 0 gives 1, 4 stays 4 and 20 gives
// 8.
int cInGameLoadData::WorkerCount(long long option) {
    if (option < kMinWorkers) return kMinWorkers;
    if (option > kMaxWorkers) return kMaxWorkers;
    return static_cast<int>(option);
}

// Runs on the main thread. The state must be 1 before the first job starts, because a worker that
// reads anything else leaves at once, and old map data is dropped while no worker of this load is
// adding entries.
void cInGameLoadData::StartLoad() {
    PreLoadFileAllPush();
    ClearThread();
    setState(1);
    clearLastMapData();

    cDataFileManager* data = cDataFileManager::sharedClass();
    const long long option = data ? data->getClientOption(kOptionWorkers) : 0;
    const int workers = WorkerCount(option);
    if (option != workers) engine::log("cInGameLoadData: client option 70 is %lld, %d workers start", option, workers);
    // Counted before any worker starts, so the maximum is the full queue and the progress begins
    // at 0 loaded.
    const int queued = StringLockQueue::IngameLoadingSingleton()->GetSize();
    setMaxCount(queued);
    setCurCount(queued);

    // The workers read the socket state from their first check on.
    watchSocket(0);
    if (!m_watching) {
        engine::Director::getInstance()->getScheduler()->scheduleUpdate(this, 0, false,
                                                                        [this](float dt) { watchSocket(dt); });
        m_watching = true;
    }
    // Set to the full number before the first job runs. Counting up per start would let a quick
    // first worker see itself as the last one out and end the load while others are still being
    // started.
    m_running.store(workers);
    {
        // Jobs are counted before they are handed over, so ClearThread cannot find 0 while a
        // started job has yet to run. WorkerJob lowers the count again.
        std::lock_guard<std::mutex> hold(m_jobsLock);
        m_jobs += workers;
    }
    for (int i = 0; i < workers; ++i) {
        // A job that could not start never reaches WorkerJob, so both of its counts are taken back
        // here.
        if (workerPool().Run(&cInGameLoadData::WorkerJob, this)) continue;
        engine::log("cInGameLoadData: worker %d could not start", i);
        {
            std::lock_guard<std::mutex> hold(m_jobsLock);
            --m_jobs;
        }
        // The workers that did start may all have left already: the last one out ends a load
        // whose queue is empty.
        if (m_running.fetch_sub(1) == 1 && getState() == 1 && m_DataRoot &&
            StringLockQueue::IngameLoadingSingleton()->GetSize() == 0) {
            SetSceneManagerMapkind();
            setState(0);
        }
    }

    // Remembers the map kind for clearLastMapData, which compares it with the room's kind at the
    // next load.
    int kind = cGlobal::sharedClass()->getSelectMapKind(false);
    if (kind == 3) kind = 0;  // the world map's files serve both
    engine::UserDefault* store = engine::UserDefault::getInstance();
    // Written only when the file would change: the write costs the main thread a file
    // replacement while the workers start.
    if (store->isDirty() || !store->hasKey(kLastPlayMapKindKey) ||
        store->getStringForKey(kLastPlayMapKindKey, std::string()) != std::to_string(kind)) {
        store->setIntegerForKey(kLastPlayMapKindKey, kind);
        store->flush();
    }
}

// Called once by StartLoad and then on every scheduler update on the main thread. A missing
// network client counts as a lost connection, which ends the load.
void cInGameLoadData::watchSocket(float) {
    cNet* net = cNet::sharedClass();
    m_socketUp.store(net && net->checkServerScoket());
}

void cInGameLoadData::loadOne(const std::string& name) {
    if (m_loader) {
        m_loader->load(m_DataRoot, name);
        return;
    }
    m_DataRoot->AddPreLoad(name, true, SCENE_INGAME);
}

// Reads the fields, not their virtual accessors: the main thread may be in the destructor,
// waiting for this loop to end.
void* cInGameLoadData::WorkerLoop(void* arg) {
    auto* self = static_cast<cInGameLoadData*>(arg);
    cPreLoadManager* root = self->m_DataRoot;
    if (!root) return nullptr;
    root->setisLoading(true);
    StringLockQueue* queue = StringLockQueue::IngameLoadingSingleton();
    bool drained = false;
    // Checked before each file, so setting the state to 0 from the main thread stops the loop
    // within one file per worker, with the remaining names left in the queue.
    while (self->m_State.load() == 1) {
        if (!self->m_socketUp.load()) {
            // One worker that sees the socket down ends the load for all of them. It leaves with
            // drained still false, so it does not pass the map kind on.
            self->m_State.store(0);
            break;
        }
        std::string name;
        int left = 0;
        if (!queue->GetQueue(name, left)) {
            drained = true;
            break;
        }
        // An empty name loads nothing but still counts as done, so the progress reaches its end.
        if (!name.empty()) self->loadOne(name);
        // Lowered only after the file is loaded, with the number that was queued when this worker
        // took its name.
        self->lowerCurCount(left);
    }
    // Another worker may still be loading the last files it took: only the last one out ends
    // the load.
    if (self->m_running.fetch_sub(1) == 1 && drained) {
        // The map kind is passed on before the state drops, so a main thread that reads 0 after a
        // drained queue finds it already set.
        SetSceneManagerMapkind();
        self->m_State.store(0);
    }
    root->setisLoading(false);
    return nullptr;
}

// Wraps the loop so that the job is counted out on every way WorkerLoop can return.
void* cInGameLoadData::WorkerJob(void* arg) {
    auto* self = static_cast<cInGameLoadData*>(arg);
    WorkerLoop(self);
    // The last touch of the load: ClearThread may delete it as soon as the lock is free.
    std::lock_guard<std::mutex> hold(self->m_jobsLock);
    // Notified with the lock still held: the waiting thread cannot go on to destroy the condition
    // variable until this thread lets go.
    if (--self->m_jobs == 0) self->m_jobsDone.notify_all();
    return nullptr;
}

// Workers finish their files out of order; the count only goes down, so the progress never
// runs backwards and ends at 0 whichever worker finishes last.
void cInGameLoadData::lowerCurCount(int left) {
    // A failed exchange reloads seen, so the loop ends once the stored count is as low as left. If
    // one worker takes a name with 1 left and another with 0 left, and the second finishes first,
    // the count becomes 0 and the later 1 is ignored. The count can thus be 0 while a file is
    // still loading; the state tells the real end.
    int seen = m_CurCount.load();
    while (left < seen && !m_CurCount.compare_exchange_weak(seen, left)) {
    }
}

// Blocks the caller but does not ask the workers to stop. With the state still 1 it waits until
// the queue is drained, so the destructor sets the state to 0 first.
void cInGameLoadData::ClearThread() {
    {
        std::unique_lock<std::mutex> hold(m_jobsLock);
        // The condition is tested before sleeping and after each wake-up, so a load with no jobs
        // returns at once and a stray wake-up does no harm.
        m_jobsDone.wait(hold, [this] { return m_jobs == 0; });
    }
    if (m_DataRoot) m_DataRoot->setisLoading(false);
}

// Frees the preloaded files of the previous match's map when the room now has another kind. Files
// outside that map's folder stay loaded for reuse.
void cInGameLoadData::clearLastMapData() {
    if (!m_DataRoot) return;
    const int stored = engine::UserDefault::getInstance()->getIntegerForKey(kLastPlayMapKindKey, -1);
    // Keeps the low byte only: a missing key reads as -1 and becomes 255, so the folder is "m255",
    // while a stored 7 gives "m7".
    const int k = stored & 0xFF;
    if (k == roomMapKind()) return;
    char folder[16];
    std::snprintf(folder, sizeof folder, "m%d", k);
    ZqAutoUnlock hold(m_DataRoot->getLock());
    // Keys are collected first and removed afterwards, because removing an entry inside the loop
    // would change the list being walked.
    std::vector<std::string> drop;
    for (const auto& entry : *m_DataRoot->getDataList())
        if (pathHasFolder(entry.second.fileName, folder) && m_DataRoot->GetPreLoad(entry.first))
            drop.push_back(entry.first);
    for (const std::string& key : drop) m_DataRoot->RemovePreLoad(key);
}

void cInGameLoadData::SetSceneManagerMapkind() { cSceneManager::sharedClass()->setMapkindFromRoominfo(); }

// Adds to whatever the shared queue still holds and does not clear it; the destructor of the load
// before does that.
void cInGameLoadData::PreLoadFileAllPush() {
    StringLockQueue* queue = StringLockQueue::IngameLoadingSingleton();
    for (const std::string& name : FileList(roomMapKind())) queue->AddQueue(name);
}

// Builds the list from the common files first and the map kind's own files last; the workers take
// them in this order.
std::list<std::string> cInGameLoadData::FileList(int m) {
    std::list<std::string> out;
    append(out, {"spr/pop_notice.zqspr", "spr/largeCardBg.zqspr", "spr/lobby_notice.zqspr", "spr/pop_buy_infor.zqspr",
                 "spr/GameEffectGetSalary.zqspr", "spr/GameEffectPassMoney.zqspr", "spr/GameStructLand.zqspr"});
    // Kinds above 12 use another info sprite, so 12 takes the "oGame" file and 13 the plain one.
    append(out, {m > 12 ? "spr/GameStructInfo.zqspr" : "spr/oGameStructInfo.zqspr"});
    append(out, {"spr/oGameStructLandMarkDisBuild.zqspr",
                 "spr/GameStructLandMark.zqspr",
                 "spr/GameChanceCardIcon.zqspr",
                 "spr/GameBlockOlympic.zqspr",
                 "spr/GameBoardBlockColor_8_8.zqspr",
                 "spr/GameEffectDebuff.zqspr",
                 "spr/GameEffectBlackOut.zqspr",
                 "spr/GameEffectMonopoly.zqspr",
                 "spr/GameEffectWorldTour.zqspr",
                 "spr/GameWinMustSellEffect.zqspr",
                 "spr/GameChanceCardMe.zqspr",
                 "spr/GameEffectFlyMoneyAni.zqspr",
                 "spr/GameEffectBoardLuckyitem.zqspr",
                 "spr/GameEffectArrivalMark.zqspr",
                 "spr/GameChanceCard.zqspr",
                 "spr/Block_Select.zqspr",
                 "spr/GameCharTurn.zqspr",
                 "spr/GameEffectFlyMoneyUI.zqspr",
                 "spr/alarm.zqspr",
                 "spr/GameBtnDice.zqspr",
                 "spr/GameDiceGage.zqspr",
                 "spr/GameEffectDiceNum.zqspr",
                 "spr/DiceInfo.zqspr",
                 "spr/characterTailEffect.zqspr",
                 "spr/Bg_Timer.zqspr",
                 "spr/hud.zqspr",
                 "spr/GameWinBonusgame.zqspr",
                 "spr/GameWinBonusgameNum.zqspr",
                 "spr/GameEffectFlyMoneyAni.zqspr",
                 "spr/GameEffectFlyMoneyNum.zqspr",
                 "spr/LuckyItem.zqspr",
                 "spr/Store_Goods.zqspr",
                 "spr/pop_result.zqspr",
                 "spr/GameEffectEnd.zqspr",
                 "spr/pop_imoticon.zqspr",
                 "spr/streakInfo.zqspr",
                 "spr/DiceEffect/DiceAmbientEffect.zqspr",
                 "spr/GameEffectFinishWarning.zqspr",
                 "spr/GameEffectLuckyitem.zqspr",
                 "spr/GameSelectUser.zqspr",
                 "spr/GameStructResort0.zqspr"});
    // Every kind has resort 0 from the list above; kinds up to 5 add resorts 1 to 5, six files in
    // all.
    if (m <= 5) appendRange(out, "spr/GameStructResort%d.zqspr", 1, 5);
    append(out, {"spr/GameEffectText.zqspr", "spr/GameEffectOlympic.zqspr", "spr/GameEffectIsland.zqspr",
                 "spr/Tooltipbox.zqspr"});
    // Kinds without a case, such as 0 to 3 and 14, need only the common files.
    switch (m) {
    case 4:
        append(out, {"spr/GameForkIcon.zqspr", "spr/GameEffectFork.zqspr", "spr/GameBoardGateEffect.zqspr",
                     "spr/GameEffectWarning.zqspr", "spr/GameEffectParade.zqspr", "spr/GameEffectParadecar.zqspr"});
        break;
    case 5:
        append(out, {"spr/GameBtnDiceAttack.zqspr", "spr/AdventureBossNum.zqspr", "spr/AdventureHud.zqspr",
                     "spr/AdventureMagicalCircleEffect.zqspr", "spr/BossHpGauge.zqspr",
                     "spr/GameBoardGateEffect.zqspr", "spr/GameStructSealTower.zqspr", "spr/GradeUp.zqspr",
                     "spr/streakInfo_Boss.zqspr"});
        appendRange(out, "spr/AdventureBoss_%02d.zqspr", 1, 4);
        break;
    case 6:
        append(out, {"spr/GameBoardBiggauge.zqspr", "spr/Gamebomb.zqspr", "spr/GameEffectBuff.zqspr",
                     "spr/GameEffectLandMarkAttack.zqspr", "spr/GameEffectFortressAttack.zqspr",
                     "spr/GameEffectNormalAttack.zqspr", "spr/GameStructLandMark_16-31.zqspr"});
        // Starts at 2 because the unnumbered file of this stem is already in the common list for
        // kind 6; the same holds for the disabled landmark build files below.
        appendRange(out, "spr/oGameStructInfo_%02d.zqspr", 2, 4);
        appendRange(out, "spr/GameStructBaseCamp_%02d.zqspr", 1, 4);
        appendRange(out, "spr/oGameStructLandMarkDisBuild_%02d.zqspr", 2, 4);
        appendRange(out, "spr/GameStructSell_%02d.zqspr", 2, 4);
        append(out, {"spr/GameConquerNum.zqspr", "spr/GameBtnDiceBaseAttack.zqspr"});
        break;
    case 7:
        append(out, {"spr/GameBtnDiceAttack.zqspr", "spr/GameEffect_LandmarkGuard.zqspr",
                     "spr/GameEffect_warningArea.zqspr", "spr/GameEffect_ZombieCharacter.zqspr",
                     "spr/GameEffectBuff.zqspr", "spr/GameEffectDiceinfo.zqspr", "spr/GameEffectInfectMark.zqspr",
                     "spr/GameStruct_Laboratory.zqspr", "spr/GameStructResortEffect.zqspr",
                     "spr/GameZombieTurn.zqspr", "spr/ZombieHpGauge.zqspr", "spr/ZombieHud.zqspr"});
        // Numbered from 0 here: "_00", "_01" and "_02".
        appendRange(out, "spr/ZombieKing_%02d.zqspr", 0, 2);
        append(out, {"spr/ZombieLineAttack.zqspr", "spr/ZombieNormal.zqspr", "spr/ZombieNum.zqspr"});
        break;
    case 8:
        append(out, {"spr/GameGodEff.zqspr", "spr/Raise_block.zqspr", "spr/GameEffectBlockup.zqspr",
                     "spr/stonestatue.zqspr", "spr/GameRemoteCons.zqspr", "spr/GameTempleFinger.zqspr"});
        break;
    case 9:
        append(out, {"spr/Budoodoll.zqspr", "spr/GameEffectBlockSelect.zqspr", "spr/budooHud.zqspr",
                     "spr/DiceInfoForceMove.zqspr"});
        break;
    case 10:
        append(out, {"spr/frozenroad.zqspr", "spr/GameEffectFrozen.zqspr"});
        break;
    case 11:
        append(out, {"spr/Crane.zqspr", "spr/CraneText.zqspr", "spr/lever.zqspr", "spr/Gamebomb.zqspr",
                     "spr/ZengaMinigame.zqspr"});
        break;
    case 12:
        append(out, {"spr/waterline.zqspr"});
        break;
    case 13:
        append(out, {"spr/flyslime.zqspr"});
        break;
    case 15:
        append(out, {"spr/GameEffectBoardLuckyitem2.zqspr", "spr/planet.zqspr"});
        break;
    case 16:
        append(out, {"spr/bobsleigh.zqspr", "spr/GameBtnDiceBobsleigh.zqspr", "spr/ice.zqspr"});
        break;
    case 17:
        append(out, {"spr/taxi.zqspr"});
        break;
    default:
        break;
    }
    return out;
}
