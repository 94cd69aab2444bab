// The coin of the coin toss: the side it lands on, when its spin ends, how far two coins land
// apart, and its planar shadow drawn on the headless GL surface.
#include <algorithm>
#include <cmath>

#include "BettingFixture.h"
#include "screens/InGame/Board/cDiceObject.h"
#include "screens/InGame/Bonus/cCoin.h"
#include "screens/InGame/Bonus/cCoinObject.h"
#include "screens/InGame/Maps/World/cWorldMap.h"
#include "model/cSoundManager.h"
#include "engine/AudioEngine.h"
#include "engine/Image.h"
#include "engine/LayerColor.h"
#include "support/DrawingSurface.h"
#include "support/TempDir.h"

namespace bonustest {
namespace {

class CoinToss : public Betting {
protected:
    void SetUp() override {
        Betting::SetUp();
        if (HasFatalFailure()) return;
        use<cWorldMap>(0);
        cCoinObject::SetRandomSeed(5);
    }
    void TearDown() override {
        cCoinObject::SetRandomSeed(-1);
        Betting::TearDown();
    }
    cCoinObject* coin() const {
        cCoin* g = game<cCoin>();
        return g ? g->getCoinObj() : nullptr;
    }
    // The largest gap between the turn of the coin's drawn transform (its 3 x 3 part; the last
    // row lifts it) and the turn about x, then y by the angles x, y.
    static float offTurn(const cCoinObject* c, float x, float y) {
        const ZqMatrix4 want = ZqMatrix4::RotationX(x) * ZqMatrix4::RotationY(y);
        const ZqMatrix4& drawn = c->getTransform();
        float off = 0;
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) off = std::max(off, std::fabs(drawn.m[i * 4 + j] - want.m[i * 4 + j]));
        return off;
    }
};

TEST_F(CoinToss, TheOutcomeChoosesTheEndRotation) {
    struct Case {
        int outcome;
        float turn;
    };
    for (const Case& c : {Case{1, -191.63394f}, Case{2, -188.4924f}}) {
        start(kMine);
        ASSERT_NE(coin(), nullptr);
        guess({kMine, true, c.outcome, 1});
        cCoinObject* shown = coin();
        ASSERT_NE(shown, nullptr);
        run(1.8f);  // the spin has ended
        // Drawn turned by the outcome's angle about x, then about y, and not at all about z.
        EXPECT_LT(offTurn(shown, c.turn, c.turn), 1e-3f) << c.outcome;
    }
}

TEST_F(CoinToss, TheSpinEndsWithTheLastBounceAndTheCoinRestsOnItsLandingPoint) {
    start(kMine);
    guess({kMine, true, 2, 1});
    cCoinObject* c = coin();
    ASSERT_NE(c, nullptr);
    // The spin lasts the throw (0.8 s) and the three bounces (0.9 s); outcome 2 ends at -188.49.
    const float ends = until([&] { return offTurn(c, -188.4924f, -188.4924f) < 1e-3f; }, 2.0f);
    EXPECT_NEAR(ends, 1.7f, 1.5f / 60);
    run(0.1f);
    EXPECT_NEAR(c->getPositionX(), c->getLandingPoint().x, 0.01f);
    EXPECT_NEAR(c->getPositionY(), c->getLandingPoint().y, 0.01f);
    // The ground marker followed the bounces to the same point; the shadow's height is 0 now.
    ASSERT_FALSE(c->getChildren().empty());
    engine::Node* marker = c->getChildren().back();  // the roll's marker, hidden
    EXPECT_FALSE(marker->isVisible());
    EXPECT_NEAR(marker->getPositionX(), c->getLandingPoint().x, 0.01f);
    // The drawn transform lifts the coin by half the slab's height.
    EXPECT_GT(c->getTransform().m[13], 0);
}

TEST_F(CoinToss, TheThrowSoundsOnceAndEachBounceAfterIt) {
    const char* throwFile = "Sound/GameFx/cointhrow.wav";
    const char* bounceFile = "Sound/GameFx/coinbounce.wav";
    testsupport::TempDir sounds;
    sounds.write(throwFile, "audio");
    sounds.write(bounceFile, "audio");
    ZqFileUtils::AddSearchPath(sounds.path().c_str());
    ZqFileUtils::ClearSearchPath();
    engine::AudioEngine::getInstance()->setBackend(nullptr);
    auto* audio = engine::AudioEngine::getInstance()->getRecorder();
    cSoundManager::sharedClass()->Init();
    (*cSoundManager::sharedClass()->getSETable())[12] = throwFile;
    (*cSoundManager::sharedClass()->getSETable())[13] = bounceFile;
    start(kMine);
    guess({kMine, true, 1, 1});
    run(1.8f);
    std::vector<std::string> played;
    for (const std::string& call : audio->calls()) {
        if (call.rfind("playEffect", 0) != 0) continue;
        if (call.find(throwFile) != std::string::npos) played.push_back("throw");
        if (call.find(bounceFile) != std::string::npos) played.push_back("bounce");
    }
    EXPECT_EQ(played, (std::vector<std::string>{"throw", "bounce", "bounce", "bounce"}));
    engine::AudioEngine::end();
}

TEST_F(CoinToss, TwoCoinsNeverLandCloserThanEighty) {
    for (int seed = 1; seed <= 20; ++seed) {
        cCoinObject::SetRandomSeed(seed);
        cCoinObject* a = cCoinObject::newCoin(cCoin::kCoinModel);
        cCoinObject* b = cCoinObject::newCoin(cCoin::kCoinModel);
        ASSERT_TRUE(a && b);
        a->setPosition(engine::Vec2(100, 100));
        b->setPosition(engine::Vec2(100, 100));
        a->rollCoin(engine::Vec2(150, 120), 0.8f, 1, nullptr, 2);
        b->rollCoin(engine::Vec2(150, 120), 0.8f, 0, a, 2);
        const engine::Vec2 d = a->getLandingPoint() - b->getLandingPoint();
        EXPECT_GE(std::sqrt(d.x * d.x + d.y * d.y), cCoinObject::kMinLandingGap) << seed;
    }
}

TEST_F(CoinToss, AMissingModelGivesNoCoin) {
    EXPECT_EQ(cCoinObject::newCoin("model/none.ASE"), nullptr);
    EXPECT_EQ(cCoinObject::newCoin(nullptr), nullptr);
}

class CoinDraw : public ::testing::Test {
protected:
    void SetUp() override {
        if (host::EglView* shared = testsupport::DrawingSurface::shared()) shared->makeCurrent();
        if (!m_surface.setUp()) return;
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/bonus"));
        m_scene = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(m_scene);
        engine::Director::getInstance()->mainLoop(0);
        cCoinObject::SetRandomSeed(3);
    }
    void TearDown() override {
        m_surface.tearDown();
        cCoinObject::SetRandomSeed(-1);
        ZqFileUtils::RemoveAllSearchPaths();
        ZqFileUtils::ClearSearchPath();
    }
    testsupport::DrawingSurface m_surface{200, 200, testsupport::DrawingSurface::Director::Bound};
    engine::Scene* m_scene = nullptr;
};

TEST_F(CoinDraw, TheShadowIsBlackAtEightyOf255OfTheCoinsOpacity) {
    if (!m_scene) GTEST_SKIP() << "no GL context";
    ASSERT_TRUE(cDiceObject::RegisterLitProgram());
    m_scene->addChild(engine::LayerColor::create(engine::Color4B(255, 255, 255, 255), 200, 200));
    cCoinObject* c = cCoinObject::newCoin(cCoin::kCoinModel);
    ASSERT_NE(c, nullptr);
    c->setPosition(engine::Vec2(60, 40));
    m_scene->addChild(c, 10);
    c->rollCoin(engine::Vec2(140, 60), 0.8f, 1, nullptr, 2);
    struct Case {
        uint8_t opacity;
    };
    for (const Case& k : {Case{255}, Case{128}}) {
        c->setOpacity(k.opacity);
        // High in the throw the shadow lies apart from the coin: one flat shade.
        for (int i = 0; i < 24; ++i) engine::Director::getInstance()->mainLoop(1.0f / 120);
        engine::Image image;
        ASSERT_TRUE(m_surface.capture(&image));
        const int expected = static_cast<int>(std::lround(255 * (1 - k.opacity / 255.0 * 80 / 255.0)));
        int shadow = 0;
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 200; ++x) {
                uint8_t p[4];
                testsupport::DrawingSurface::pixelAt(image, x, y, p);
                if (p[0] == p[1] && p[1] == p[2] && std::abs(p[0] - expected) <= 3) ++shadow;
            }
        EXPECT_GT(shadow, 100) << int(k.opacity);
        c->stopAllActions();
        c->setPosition(engine::Vec2(60, 40));
        c->rollCoin(engine::Vec2(140, 60), 0.8f, 1, nullptr, 2);
    }
}

}  // namespace
}  // namespace bonustest
