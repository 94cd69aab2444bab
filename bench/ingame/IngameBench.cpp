// Frame costs of a replayed turn of this device's player, drawn on the headless surface: the
// turn change, the held roll button and its gauge, the two 3-D dice with their shadow pass,
// the walk and the acknowledgements, every frame of the turn measured (those the replay runs
// while a message arrives as well); against idle frames of the same match scene once its first
// frames have drawn. A frame's cost is the CPU time of the process over it (the rasteriser
// draws on the calling thread), which other work on a loaded machine does not lengthen; wall
// time is printed beside it. Each match gives the ratio of the two 99th percentiles; the line
// printed is the median over the matches with their range, then the turn's frames by phase and
// its slowest frames. A second floor, "idle frame and dice draws", is the same idle scene with
// the turn's two dice thrown alone as the board throws them: the same dice models thrown from the
// same HUD to the same board spot with the same roll sound, trails and ambient effect, each frame
// drawing both dice with their shadows and stencil marks (four draws on the same surface), over
// several throws of the same match; the turn's 99th percentile is also given against that floor's. As in the app, the match's sprite files are preloaded before its frames
// (the app's loading scene does it before the match scene shows).
#include <GLES2/gl2.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "Classes/InGame/Board/BoardRegionFixture.h"
#include "screens/InGame/Board/cDiceObject.h"
#include "screens/InGame/CObjectPlayer.h"
#include "screens/InGame/CUIHud.h"
#include "MatchHarness.h"
#include "ui/CCZqMenuItemSprite.h"
#include "ui/CCZqUILayer.h"
#include "screens/Scene/cLayerLinks.h"
#include "model/Data/ItemRecords.h"
#include "engine/EventDispatcher.h"
#include "host/EglView.h"
#include "screens/Loading/cInGameLoadData.h"
#include "ui/cPreLoadManager.h"

namespace {

constexpr float kWorldWidth = 1280, kWorldHeight = 720;
constexpr int kFrameWidth = 320, kFrameHeight = 240;
constexpr int kRounds = 5;
constexpr int kWarmFrames = 30;
constexpr int kIdleFrames = 240;
// Throws of the dice floor per match, each timed over its frames until the dice have landed and
// the board would end the throw; about as many frames as the turn.
constexpr int kFloorThrows = 5;

// The phases of the replayed turn, for the report of its slowest frames.
enum Phase { kTurnChange, kHeldButton, kDiceFlight, kWalk, kPhases };
const char* const kPhaseNames[kPhases] = {"turn change", "held roll button", "dice flight", "walk"};

// A frame's cost in microseconds: its wall time, and the CPU time of the whole process (the
// GL's rasteriser threads too) over the frame, which the other work on a loaded machine does
// not lengthen.
struct Cost {
    double wall;
    double cpu;
};

struct TimedFrame {
    Cost cost;
    Phase phase;
    int index;  // the frame's number within its phase
};

double processCpuUs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
}

class TurnBench : public ingamescene::MatchHarness {
public:
    // One match: idle frames first (after the scene's first frames), then the replayed turn;
    // false when the match fails.
    bool round(std::vector<Cost>* idle, std::vector<Cost>* diceFloor, std::vector<TimedFrame>* turn) {
        engine::Director::getInstance()->setLogicalWorldSize(engine::Size(kWorldWidth, kWorldHeight));
        bool ok = openMatch() && setUpBoard() && startMatchScene() && placePieces() && preloadMatch();
        if (ok) {
            for (int i = 0; i < kWarmFrames; ++i) timedAdvance();
            for (int i = 0; i < kIdleFrames; ++i) idle->push_back(timedAdvance());
            ok = diceFrames(diceFloor);
        }
        if (ok) {
            m_turn = turn;
            ok = playTurn();
            m_turn = nullptr;
        }
        if (!ok) std::fprintf(stderr, "ingame_bench: the replayed turn failed\n%s\n", logs.text().c_str());
        closeMatch();
        cPreLoadManager::purgeSharedClass();
        return ok;
    }

private:
    bool setUpBoard() {
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/round"));
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/board"));
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/dice"));
        // The match's HUDs, the turn sprite, the arrival mark, the dice number panel and the
        // alarm bubbles: files of the match preload the folders above do not hold.
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/hud"));
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/figureeffects"));
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/boardturn"));
        // Set before the match scene builds its HUDs, whose labels take the default font.
        CCZqUILayer::s_defaultFontName = ::testsupport::fixturePath("/fonts/DejaVuSans.ttf");
        cDiceObject::SetRandomSeed(1);
        srand48(7);
        return m_regions.install(cGlobal::sharedClass());
    }
    bool placePieces() {
        if (!g_pObjBoard) return false;
        gGlobal = cGlobal::sharedClass();
        _ITEM_INFO item;
        std::memset(&item, 0, sizeof(item));
        cInGameHelper* helper = cInGameHelper::sharedClass();
        for (int slot = 0; slot < 4; ++slot) {
            helper->GetPlayerInfo(slot)->SetPlayerNum(helper->GetServPNum_ByPN(slot));
            std::strcpy(item.lobbySpr, slot == 0 ? "piece.zqspr" : "piece_red.zqspr");
            CObjectPlayer* piece = CObjectPlayer::createPlayer(&item, slot, slot);
            if (!piece) return false;
            g_pObjBoard->addChild(piece, piece->getPlayerZorder());
            CInGameData::sharedClass()->setObjectPlayer(slot, piece);
        }
        return true;
    }
    // The files of the app's match preload that the fixtures hold, loaded into the preload
    // manager on the calling thread as the loading scene's workers do.
    bool preloadMatch() {
        cPreLoadManager::purgeSharedClass();
        cPreLoadManager* preload = cPreLoadManager::sharedClass();
        ROOMINFO* room = cGlobal::sharedClass()->getRoomInfo();
        for (const std::string& name : cInGameLoadData::FileList(room ? static_cast<int>(room->mapKind) : 0))
            if (ZqFileUtils::IsFileExist(cPreLoadManager::getFileNameByMap(name.c_str()).c_str()))
                preload->AddPreLoad(name, true, SCENE_INGAME);
        return true;
    }
    // The dice floor: throws of the turn's two dice over the idle scene, as the board makes them
    // (the thrower's dice item, from its HUD, the first die's roll sound, both dice's trails, the
    // ambient effect of a fully enchanted die, the lower die drawn last), every frame timed. The
    // random draws it takes are given back after, so the turn replays as without it.
    bool diceFrames(std::vector<Cost>* out) {
        cPlayer* player = cInGameHelper::sharedClass()->GetPlayerInfo(0);
        if (!player || !g_pObjBoard) return false;
        const stCHARINFO* card = player->getCardOwnedItemInfo();
        CUIHud* hud = g_pObjBoard->getUIHud(0);
        const engine::Vec2 start = hud ? hud->getThrowDiceStartPosition() : engine::Vec2(0, 0);
        unsigned short held[3] = {0, 0, 0};
        unsigned short saved[3];
        std::memcpy(saved, seed48(held), sizeof saved);
        seed48(saved);
        bool ok = true;
        for (int throwNo = 0; ok && throwNo < kFloorThrows; ++throwNo) {
            cDiceObject* first = cDiceObject::newDice(card->EquipDiceItemInfoUID, card->EquipDiceEnchantNum,
                                                      card->EquipDiceMaxEnchantNum);
            cDiceObject* second = cDiceObject::newDice(card->EquipDiceItemInfoUID, card->EquipDiceEnchantNum,
                                                       card->EquipDiceMaxEnchantNum);
            if (!first || !second) {
                ok = false;
                break;
            }
            const float tx = 640.0f + static_cast<float>(lrand48() % 50 - 25);
            const float ty = 432.5f + static_cast<float>(lrand48() % 20 - 10);
            first->setPosition(start);
            first->rollDice(engine::Vec2(tx, ty), 0, 1 + throwNo % 6, nullptr, true);
            first->addDiceEffect();
            second->setPosition(start);
            second->rollDice(engine::Vec2(tx + static_cast<float>(lrand48() % 50 - 25),
                                          ty + static_cast<float>(lrand48() % 20 - 10)),
                             0.15f, 1 + (throwNo + 3) % 6, first, false);
            second->addDiceEffect();
            const bool firstBehind = first->getFinalPosition().y >= second->getFinalPosition().y;
            g_pObjBoard->addChild(firstBehind ? first : second, CObjectBoard::ZORDER_DICE);
            g_pObjBoard->addChild(firstBehind ? second : first, CObjectBoard::ZORDER_DICE);
            const size_t before = g_pObjBoard->getChildrenCount();
            if (card->EquipDiceEnchantNum == card->EquipDiceMaxEnchantNum)
                g_pObjBoard->drawAmbientDiceEffect(card->EquipDiceItemInfoUID);
            engine::Node* ambient =
                g_pObjBoard->getChildrenCount() > before ? g_pObjBoard->getChildren().back() : nullptr;
            const float seconds = second->getJumpDuration() + CObjectBoard::kDiceNumberDelay;
            for (float t = 0; t < seconds; t += 0.016f) out->push_back(timedAdvance());
            first->removeFromParent();
            second->removeFromParent();
            if (ambient) ambient->removeFromParent();
        }
        seed48(saved);
        cDiceObject::SetRandomSeed(1);
        return ok;
    }
    int sent(int id) {
        int n = 0;
        for (const gamepeer::PeerMessage& m : peer.Received())
            if (m.id == id) ++n;
        return n;
    }
    // One frame of ms milliseconds (0: the harness's frame of no time), drawn and finished by
    // the GL.
    Cost timedFrame(int ms) {
        const double cpu = processCpuUs();
        const auto start = std::chrono::steady_clock::now();
        if (ms > 0)
            advance(ms);
        else
            frame();
        glFinish();
        const double wall = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
        return {wall, processCpuUs() - cpu};
    }
    Cost timedAdvance() { return timedFrame(16); }
    // A frame of the turn, kept with its phase.
    void turnFrame(int ms) { m_turn->push_back({timedFrame(ms), m_phase, m_phaseFrame++}); }
    void startPhase(Phase phase) {
        m_phase = phase;
        m_phaseFrame = 0;
    }
    void frames(int ms) {
        for (int t = 0; t < ms; t += 16) turnFrame(16);
    }
    // The harness's frameUntil and replay with every frame of the turn timed; the waits for
    // traffic between frames are not.
    template <typename Cond>
    bool turnFramesUntil(Cond cond) {
        testsupport::WallGuard guard;
        while (!cond()) {
            if (guard.expired()) return false;
            turnFrame(0);
            waitForTraffic(guard);
        }
        return true;
    }
    bool turnReplay(const std::string& name) {
        gamepeer::ReplayDriver driver;
        driver.frame = [this] {
            testsupport::WallGuard guard(50);
            turnFrame(0);
            waitForTraffic(guard);
            turnFrame(0);
        };
        driver.advance = [this](int ms) { turnFrame(ms); };
        gamepeer::ReplayRunner runner(peer, driver);
        return runner.Run(gamepeer::ReplayScript::Load(std::string(::testsupport::fixturePath("/match/")) + name)).ok;
    }
    bool playTurn() {
        startPhase(kTurnChange);
        if (!turnReplay("round_turn.replay")) return false;
        frames(500);
        engine::Node* button = g_pObjBoard->getDiceButton();
        if (!button) return false;
        const engine::Size size = button->getContentSize();
        const engine::Vec2 world = button->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
        const float x = world.x * kFrameWidth / kWorldWidth, y = (kWorldHeight - world.y) * kFrameHeight / kWorldHeight;
        engine::EventDispatcher* touches = engine::Director::getInstance()->getEventDispatcher();
        startPhase(kHeldButton);
        touches->touchBegan(1, x, y);
        frames(300);
        touches->touchEnded(1, x, y);
        if (!turnFramesUntil([&] { return sent(3110) == 1; })) return false;
        startPhase(kDiceFlight);
        if (!turnReplay("round_dice.replay")) return false;
        frames(2500);
        if (!turnFramesUntil([&] { return sent(3111) == 1; })) return false;
        startPhase(kWalk);
        if (!turnReplay("round_move.replay")) return false;
        frames(1000);
        return turnFramesUntil([&] { return sent(3112) == 1; });
    }

    std::vector<TimedFrame>* m_turn = nullptr;
    Phase m_phase = kTurnChange;
    int m_phaseFrame = 0;
    boardtest::RegionTable m_regions;
};

double percentile99(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, static_cast<size_t>(v.size() * 0.99))];
}

double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}


// The 99th percentiles of one match's idle and turn frames, by one of the two clocks.
struct MatchFigures {
    double idle99, dice99, turn99;
};

MatchFigures figures(const std::vector<Cost>& idle, const std::vector<Cost>& dice,
                     const std::vector<TimedFrame>& turn, double Cost::*clock) {
    std::vector<double> a, d, b;
    for (const Cost& c : idle) a.push_back(c.*clock);
    for (const Cost& c : dice) d.push_back(c.*clock);
    for (const TimedFrame& f : turn) b.push_back(f.cost.*clock);
    return {percentile99(a), percentile99(d), percentile99(b)};
}

// Prints "ratio <text> <median over the matches>" of turn99 against one floor.
void printFloorRatio(const char* text, const char* what, const std::vector<MatchFigures>& matches,
                     double MatchFigures::*floor) {
    std::vector<double> ratios;
    for (const MatchFigures& m : matches)
        if (m.*floor > 0) ratios.push_back(m.turn99 / (m.*floor));
    if (ratios.empty()) return;
    const auto range = std::minmax_element(ratios.begin(), ratios.end());
    std::printf("ratio %s%s %6.2f  (%s, median of %zu matches, %.2f - %.2f)\n", text,
                std::strcmp(what, "wall time") == 0 ? ", wall time" : "", median(ratios), what, ratios.size(),
                *range.first, *range.second);
}

void printRatio(const char* what, const std::vector<MatchFigures>& matches) {
    std::vector<double> idle, dice, turn;
    for (const MatchFigures& m : matches) {
        idle.push_back(m.idle99);
        dice.push_back(m.dice99);
        turn.push_back(m.turn99);
    }
    std::printf(
        "p99 idle frame %9.1f us, p99 idle frame and dice draws %9.1f us, p99 replayed-turn frame %9.1f us "
        "(%s, medians of the matches)\n",
        median(idle), median(dice), median(turn), what);
    printFloorRatio("p99 replayed turn / idle frame", what, matches, &MatchFigures::idle99);
    printFloorRatio("p99 replayed turn / idle frame and dice draws", what, matches, &MatchFigures::dice99);
}

}  // namespace

int main() {
    // The software rasteriser draws on the calling thread (unless the environment says
    // otherwise): a frame's CPU time is then its drawing, not the wake-ups of one rasteriser
    // thread per core, which on this machine cost more than a small frame's work.
    setenv("LP_NUM_THREADS", "0", 0);
    host::EglView* view = host::EglView::create("ingame-bench", kFrameWidth, kFrameHeight);
    if (!view) {
        std::printf("ingame_bench: no GL context (%s); nothing measured\n", host::EglView::lastError().c_str());
        return 0;
    }
    view->retain();  // kept across the directors each match makes and ends
    cLayerLinks::Connect();  // the app's wiring: the client hands each message to the scenes
    std::vector<MatchFigures> cpu, wall;
    std::vector<TimedFrame> all;
    size_t idleCount = 0;
    for (int i = 0; i < kRounds; ++i) {
        std::vector<Cost> idle, dice;
        std::vector<TimedFrame> turn;
        TurnBench bench;
        engine::Director::getInstance()->setOpenGLView(view);
        if (!bench.round(&idle, &dice, &turn)) {
            view->release();
            return 1;
        }
        cpu.push_back(figures(idle, dice, turn, &Cost::cpu));
        wall.push_back(figures(idle, dice, turn, &Cost::wall));
        std::printf(
            "match %d: p99 idle %8.1f us CPU (%8.1f us wall), p99 idle and dice %8.1f us CPU (%8.1f us wall, "
            "%zu frames), p99 replayed turn %8.1f us CPU (%8.1f us wall), %zu frames\n",
            i + 1, cpu.back().idle99, wall.back().idle99, cpu.back().dice99, wall.back().dice99, dice.size(),
            cpu.back().turn99, wall.back().turn99, turn.size());
        idleCount += idle.size();
        all.insert(all.end(), turn.begin(), turn.end());
    }
    std::printf("frames: %zu idle, %zu of the replayed turn (%d matches)\n", idleCount, all.size(), kRounds);
    // The frames of the turn by phase, in CPU time: count, median and 99th percentile.
    for (int p = 0; p < kPhases; ++p) {
        std::vector<double> us;
        for (const TimedFrame& f : all)
            if (f.phase == p) us.push_back(f.cost.cpu);
        std::printf("  %-17s %5zu frames, median %8.1f us, p99 %8.1f us CPU\n", kPhaseNames[p], us.size(), median(us),
                    percentile99(us));
    }
    std::sort(all.begin(), all.end(), [](const TimedFrame& a, const TimedFrame& b) { return a.cost.cpu > b.cost.cpu; });
    std::printf("  slowest frames of the turn in CPU time (phase, frame of the phase):");
    for (size_t i = 0; i < all.size() && i < 12; ++i)
        std::printf(" %.0f us (%s %d)%s", all[i].cost.cpu, kPhaseNames[all[i].phase], all[i].index,
                    i + 1 < 12 && i + 1 < all.size() ? "," : "");
    std::printf("\n");
    printRatio("CPU time of the process", cpu);
    printRatio("wall time", wall);
    view->release();
    return 0;
}
