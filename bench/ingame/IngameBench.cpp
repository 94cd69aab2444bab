// Frame times of a replayed turn of this device's player, drawn on the headless surface: the
// turn change, the held roll button and its gauge, the two 3-D dice with their shadow pass,
// the walk and the acknowledgements; against idle frames of the same match scene. Prints the
// 99th percentile of each and their ratio, measured in one run.
#include <GLES2/gl2.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "Classes/InGame/Board/BoardRegionFixture.h"
#include "screens/InGame/Board/cDiceObject.h"
#include "screens/InGame/CObjectPlayer.h"
#include "MatchHarness.h"
#include "ui/CCZqMenuItemSprite.h"
#include "ui/CCZqUILayer.h"
#include "screens/Scene/cLayerLinks.h"
#include "model/Data/ItemRecords.h"
#include "engine/EventDispatcher.h"
#include "host/EglView.h"

namespace {

constexpr float kWorldWidth = 1280, kWorldHeight = 720;
constexpr int kFrameWidth = 320, kFrameHeight = 240;
constexpr int kRounds = 3;
constexpr int kIdleFrames = 240;

class TurnBench : public ingamescene::MatchHarness {
public:
    // One match: idle frames first, then the replayed turn; false when the match fails.
    bool round(std::vector<double>* idle, std::vector<double>* turn) {
        engine::Director::getInstance()->setLogicalWorldSize(engine::Size(kWorldWidth, kWorldHeight));
        bool ok = openMatch() && setUpBoard() && startMatchScene() && placePieces();
        if (ok) {
            for (int i = 0; i < kIdleFrames; ++i) idle->push_back(timedAdvance());
            ok = playTurn(turn);
        }
        if (!ok) std::fprintf(stderr, "ingame_bench: the replayed turn failed\n%s\n", logs.text().c_str());
        closeMatch();
        return ok;
    }

private:
    bool setUpBoard() {
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/round"));
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/board"));
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/dice"));
        cDiceObject::SetRandomSeed(1);
        srand48(7);
        return m_regions.install(cGlobal::sharedClass());
    }
    bool placePieces() {
        if (!g_pObjBoard) return false;
        gGlobal = cGlobal::sharedClass();
        CCZqUILayer::s_defaultFontName = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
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
    int sent(int id) {
        int n = 0;
        for (const gamepeer::PeerMessage& m : peer.Received())
            if (m.id == id) ++n;
        return n;
    }
    // One 16 ms frame, drawn and finished by the GL; its wall time in microseconds.
    double timedAdvance() {
        const auto start = std::chrono::steady_clock::now();
        advance(16);
        glFinish();
        return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
    }
    void frames(int ms, std::vector<double>* out) {
        for (int t = 0; t < ms; t += 16) out->push_back(timedAdvance());
    }
    bool playTurn(std::vector<double>* out) {
        if (!replay("round_turn.replay").ok) return false;
        frames(500, out);
        engine::Node* button = g_pObjBoard->getDiceButton();
        if (!button) return false;
        const engine::Size size = button->getContentSize();
        const engine::Vec2 world = button->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
        const float x = world.x * kFrameWidth / kWorldWidth, y = (kWorldHeight - world.y) * kFrameHeight / kWorldHeight;
        engine::EventDispatcher* touches = engine::Director::getInstance()->getEventDispatcher();
        touches->touchBegan(1, x, y);
        frames(300, out);
        touches->touchEnded(1, x, y);
        if (!frameUntil([&] { return sent(3110) == 1; })) return false;
        if (!replay("round_dice.replay").ok) return false;
        frames(2500, out);
        if (!frameUntil([&] { return sent(3111) == 1; })) return false;
        if (!replay("round_move.replay").ok) return false;
        frames(1000, out);
        return frameUntil([&] { return sent(3112) == 1; });
    }

    boardtest::RegionTable m_regions;
};

double percentile99(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, static_cast<size_t>(v.size() * 0.99))];
}

}  // namespace

int main() {
    host::EglView* view = host::EglView::create("ingame-bench", kFrameWidth, kFrameHeight);
    if (!view) {
        std::printf("ingame_bench: no GL context (%s); nothing measured\n", host::EglView::lastError().c_str());
        return 0;
    }
    view->retain();  // kept across the directors each match makes and ends
    cLayerLinks::Connect();  // the app's wiring: the client hands each message to the scenes
    std::vector<double> idle, turn;
    for (int i = 0; i < kRounds; ++i) {
        TurnBench bench;
        engine::Director::getInstance()->setOpenGLView(view);
        if (!bench.round(&idle, &turn)) {
            view->release();
            return 1;
        }
    }
    const double idle99 = percentile99(idle), turn99 = percentile99(turn);
    std::printf("frames: %zu idle, %zu of the replayed turn (%d matches)\n", idle.size(), turn.size(), kRounds);
    std::printf("p99 idle frame           %9.1f us\n", idle99);
    std::printf("p99 replayed-turn frame  %9.1f us\n", turn99);
    if (idle99 > 0) std::printf("ratio p99 replayed turn / idle frame %6.2f\n", turn99 / idle99);
    view->release();
    return 0;
}
