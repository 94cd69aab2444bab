// URL pictures against a loopback picture server (HTTP and HTTPS with a test CA), with the
// device picture database in a temporary SQLite file and the device clock stepped by hand.
// Pictures are drawn on the headless surface and checked by pixel; skipped without EGL.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/CUrlImageCache.h"
#include "ui/CUrlImageLayer.h"
#include "model/Account/cGlobal.h"
#include "model/cUtil.h"
#include "contentpeer/TestCertificates.h"
#include "engine/FileUtils.h"
#include "engine/Image.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"
#include "host/JavaSide.h"
#include "picturepeer/PicturePeer.h"
#include "support/DrawingSurface.h"
#include "support/LayerLinks.h"
#include "support/TempDir.h"

namespace {

// Bound in seconds for every wait on a download or a request in this file, so that a transfer that
// hangs ends in a failed assertion.
constexpr int kWaitSeconds = 60;

// A w × h picture of one colour, as PNG or JPEG bytes.
std::string picture(int w, int h, uint8_t r, uint8_t g, uint8_t b, bool jpeg = false) {
    // Four bytes per pixel, so 10 × 10 takes 400. The cast comes first so that the product is
    // worked out in size_t and not in int.
    std::vector<unsigned char> pixels(static_cast<size_t>(w) * h * 4);
    for (size_t i = 0; i < pixels.size(); i += 4) {
        pixels[i] = r;
        pixels[i + 1] = g;
        pixels[i + 2] = b;
        pixels[i + 3] = 255;
    }
    engine::Image image;
    image.initWithRawData(pixels.data(), pixels.size(), w, h, 4, false);
    std::vector<unsigned char> out;
    if (jpeg)
        image.encodeJPEG(&out, 95);
    else
        image.encodePNG(&out);
    // Built from the byte range, since encoded pictures hold zero bytes at which a C string would
    // end.
    return std::string(out.begin(), out.end());
}

class UrlImageTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A test that ran a view of its own may have left another surface current.
        if (host::EglView* shared = testsupport::DrawingSurface::shared()) shared->makeCurrent();
        if (!m_surface.setUp()) return;
        // The cache is shared by the whole process; purging it keeps records of an earlier test
        // from answering for this one.
        CUrlImageCache::purgeSharedManager();
        host::JavaSide::reset();
        host::JavaSide::instance()->setPictureDatabasePath(m_dir.file("pictures.db"));
        // The clock reads m_now at each call, so a later change of the member counts at once. The
        // lambda holds this, which is why TearDown takes it off again before the fixture goes.
        cGlobal::sharedClass()->setDeviceClock([this] { return m_now; });
        // The stand-in picture is a small blue square.
        ASSERT_TRUE(m_dir.write(CUrlImageLayer::kDefaultPicture, picture(10, 10, 0, 0, 255)));
        ASSERT_TRUE(m_dir.write("Fallback.png", picture(20, 20, 0, 255, 0)));
        engine::FileUtils::getInstance()->addSearchPath(m_dir.path(), true);
        m_scene = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(m_scene);
        engine::Director::getInstance()->mainLoop(0);
        ASSERT_TRUE(m_peer.start());
    }
    // Runs even when SetUp returned early for want of a surface, so the peer stopped here may
    // never have been started.
    void TearDown() override {
        m_peer.stop();
        cGlobal::sharedClass()->setDeviceClock(nullptr);
        host::JavaSide::reset();
        m_surface.tearDown();
    }
    // The scene is made only once the surface stands, so a null scene means that SetUp gave up.
    // Each test of the fixture has to ask this first, as plainLayer uses the scene unchecked.
    bool skipped() const { return m_scene == nullptr; }

    static CUrlImageCache* cache() { return CUrlImageCache::sharedManager(); }
    // True means that the downloads have ended, not that a layer shows them; step() has to follow
    // before the pictures are checked.
    static bool idle() { return cache()->waitUntilIdle(kWaitSeconds); }
    static void step(float dt, int frames = 1) {
        for (int i = 0; i < frames; ++i) engine::Director::getInstance()->mainLoop(dt);
    }
    // The tag-1 picture's texture width, 0 without one.
    template <class Layer>
    static int pictureWidth(Layer* layer) {
        // The cast gives null both for a missing child and for one that is no sprite. The width is
        // the texture's own, so scaling the sprite does not change it.
        auto* sprite = dynamic_cast<engine::Sprite*>(layer->getChildByTag(1));
        return sprite && sprite->getTexture() ? sprite->getTexture()->getPixelsWide() : 0;
    }
    // Moves time on by 0.9 s in three frames before it reads. Further points of the same frame are
    // read straight from m_surface.
    uint32_t drawnPixel(int x, int y) {
        step(0.3f, 3);  // past the fade-in, however the poll and the fade fall on the frames
        return m_surface.pixel(x, y);
    }
    CUrlImageLayer* plainLayer(const std::string& url) {
        CUrlImageLayer* layer = CUrlImageLayer::node();
        m_scene->addChild(layer);
        layer->setImageUrl(url.c_str());
        return layer;
    }
    // Gives -1 when the cache has no record for the address.
    int32_t state(const std::string& url) {
        URL_IMAGE_INFO* record = cache()->GetUrlImageInfo(url.c_str());
        ZqAutoUnlock guard(cache()->getLock());
        return record ? record->state : -1;
    }

    testsupport::DrawingSurface m_surface{128, 128, testsupport::DrawingSurface::Director::Bound};
    testsupport::TempDir m_dir;
    picturepeer::PicturePeer m_peer;
    engine::Scene* m_scene = nullptr;
    // Any start but 0 will do: getPictureTime answers 0 for a picture that was not stored, and the
    // two must stay distinct.
    int64_t m_now = 1700000000;
    // The picture store and its clock are the game's.
    testsupport::LayerLinks m_links;
};

const uint32_t kRed = testsupport::rgba(255, 0, 0, 255);

::testing::AssertionResult near(uint32_t got, uint32_t want) {
    // Compares the four channels one by one with a tolerance of 8, which leaves room for JPEG
    // loss: against 255 a channel of 247 passes and 246 fails.
    for (int shift = 0; shift < 32; shift += 8) {
        // Signed ints, so that the differences below can go negative instead of wrapping round.
        int a = static_cast<int>((got >> shift) & 0xFF), b = static_cast<int>((want >> shift) & 0xFF);
        if (a - b > 8 || b - a > 8) return ::testing::AssertionFailure() << std::hex << "pixel 0x" << got << " not 0x" << want;
    }
    return ::testing::AssertionSuccess();
}

TEST_F(UrlImageTest, TwoLayersOfOneAddressMakeOneRequestAndBothShowThePicture) {
    if (skipped()) return;
    m_peer.setStall("/face.png");  // held until both layers stand
    std::string url = m_peer.url("/face.png");
    CUrlImageLayer* first = plainLayer(url);
    CUrlImageLayer* second = plainLayer(url);
    second->setPosition(engine::Vec2(0, 64));
    EXPECT_EQ(pictureWidth(first), 10);  // the stand-in until the bytes are there
    // The answer has to be in place before the release, or the held request would have no picture
    // to send.
    m_peer.setPicture("/face.png", picture(60, 30, 255, 0, 0), "image/png");
    m_peer.releaseStalls();
    ASSERT_TRUE(idle());
    step(0.1f, 2);
    EXPECT_EQ(m_peer.requestCount("/face.png"), 1);
    EXPECT_EQ(pictureWidth(first), 60);
    EXPECT_EQ(pictureWidth(second), 60);
    EXPECT_TRUE(near(drawnPixel(45, 20), kRed));
    EXPECT_TRUE(near(m_surface.pixel(45, 84), kRed));
    EXPECT_FALSE(near(m_surface.pixel(45, 50), kRed));  // between the two
    // The download was stored in the device database with the device time.
    EXPECT_EQ(host::JavaSide::instance()->getPictureTime(url), m_now);
}

TEST_F(UrlImageTest, AJpegShowsAsWell) {
    if (skipped()) return;
    m_peer.setPicture("/face.jpg", picture(40, 40, 255, 0, 0, true), "image/jpeg");
    CUrlImageLayer* layer = plainLayer(m_peer.url("/face.jpg"));
    ASSERT_TRUE(idle());
    step(0.1f, 2);
    EXPECT_EQ(pictureWidth(layer), 40);
    EXPECT_TRUE(near(drawnPixel(20, 20), kRed));
}

// Every failed download leaves the stand-in picture.
TEST_F(UrlImageTest, FailedDownloadsLeaveTheDefaultPicture) {
    if (skipped()) return;
    std::string png = picture(30, 30, 255, 0, 0);
    // The length is given because the bytes contain zeros: without it the string would end after
    // seven of the 14.
    m_peer.setPicture("/anim.gif", std::string("GIF89a\x01\x00\x01\x00\x00\x00\x00;", 14), "image/gif");
    // Announces the PNG's true size but sends 11 bytes more. The receive buffer has 10 to spare
    // beyond the announced length, so this is the smallest excess that overflows it.
    m_peer.setOverlong("/long.png", png + std::string(11, 'x'), png.size(), "image/png");
    m_peer.setNotFound("/missing.png");
    m_peer.setPicture("/text.png", "not a picture at all", "image/png");
    struct Case {
        const char* name;
        std::string url;
    } cases[] = {
        {"gif", m_peer.url("/anim.gif")},
        {"body of L + 11 bytes", m_peer.url("/long.png")},
        {"404", m_peer.url("/missing.png")},
        {"neither png nor jpeg", m_peer.url("/text.png")},
    };
    std::vector<CUrlImageLayer*> layers;
    for (const Case& c : cases) layers.push_back(plainLayer(c.url));
    ASSERT_TRUE(idle());
    step(0.1f, 2);
    for (size_t i = 0; i < layers.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        EXPECT_EQ(pictureWidth(layers[i]), 10);
        // kFinished is reached by failures too, so the state alone does not tell that a picture
        // came. The time of 0 below shows that nothing was stored.
        EXPECT_EQ(state(cases[i].url), URL_IMAGE_INFO::kFinished);
        EXPECT_EQ(host::JavaSide::instance()->getPictureTime(cases[i].url), 0);
    }
    URL_IMAGE_INFO* gif = cache()->GetUrlImageInfo(cases[0].url.c_str());
    ASSERT_NE(gif, nullptr);
    ZqAutoUnlock guard(cache()->getLock());
    EXPECT_TRUE(gif->isComplete());  // downloaded, but never shown
    EXPECT_EQ(gif->format, URL_IMAGE_INFO::kUnknown);
}

TEST_F(UrlImageTest, OnlyWebAddressesAreFetchedAndRedirectsStayOnTheWeb) {
    if (skipped()) return;
    // A real picture 30 wide, so a layer that did follow a file address would show 30 and not 10.
    m_dir.write("secret.png", picture(30, 30, 255, 0, 0));
    m_peer.setPicture("/ok.png", picture(30, 30, 255, 0, 0), "image/png");
    m_peer.setRedirect("/to-ftp.png", "ftp://127.0.0.1:" + std::to_string(m_peer.port()) + "/ok.png");
    m_peer.setRedirect("/to-file.png", "file://" + m_dir.file("secret.png"));
    std::string local = "file://" + m_dir.file("secret.png");
    CUrlImageLayer* file = plainLayer(local);
    CUrlImageLayer* ftp = plainLayer(m_peer.url("/to-ftp.png"));
    CUrlImageLayer* toFile = plainLayer(m_peer.url("/to-file.png"));
    // Checked before any waiting: an address that is no web address gets a record which is
    // finished from the start.
    EXPECT_EQ(cache()->GetUrlImageInfo(local.c_str())->state, URL_IMAGE_INFO::kFinished);
    ASSERT_TRUE(idle());
    step(0.1f, 2);
    for (CUrlImageLayer* layer : {file, ftp, toFile}) EXPECT_EQ(pictureWidth(layer), 10);
    // The redirect itself was asked for once, but its target, which names the peer's own port and
    // a picture that exists, was not.
    EXPECT_EQ(m_peer.requestCount("/ok.png"), 0);
    EXPECT_EQ(m_peer.requestCount("/to-ftp.png"), 1);
}

TEST_F(UrlImageTest, AnUnknownCertificateAuthorityLeavesTheDefaultAndATrustedOneShows) {
    if (skipped()) return;
    testpki::TestCertificates pki;
    ASSERT_TRUE(pki.ok());
    picturepeer::PicturePeer secure(&pki);
    ASSERT_TRUE(secure.start());
    secure.setPicture("/a.png", picture(30, 30, 255, 0, 0), "image/png");
    secure.setPicture("/b.png", picture(40, 40, 255, 0, 0), "image/png");
    CUrlImageLayer* untrusted = plainLayer(secure.url("/a.png"));
    ASSERT_TRUE(idle());
    step(0.1f, 2);
    EXPECT_EQ(pictureWidth(untrusted), 10);

    cache()->setTrustedCertificates(pki.caPem());
    // Needs an address of its own: layers of one address share a record, and the one for /a.png
    // has already finished in failure.
    CUrlImageLayer* trusted = plainLayer(secure.url("/b.png"));
    ASSERT_TRUE(idle());
    step(0.1f, 2);
    EXPECT_EQ(pictureWidth(trusted), 40);
    // TearDown stops only m_peer, so this local peer is stopped here.
    secure.stop();
}

TEST_F(UrlImageTest, AStalledDownloadIsGivenUpOnThe201stTick) {
    if (skipped()) return;
    m_peer.setStall("/slow.png");
    std::string url = m_peer.url("/slow.png");
    CUrlImageLayer* layer = plainLayer(url);
    // The request must have reached the peer first, so that the ticks below run against a download
    // under way.
    ASSERT_TRUE(m_peer.waitRequests("/slow.png", 1, kWaitSeconds));
    layer->unschedule(&CUrlImageLayer::updateFrame);  // ticked by hand below
    for (int i = 0; i < 200; ++i) layer->updateFrame(0.1f);
    EXPECT_NE(state(url), URL_IMAGE_INFO::kFinished);
    layer->updateFrame(0.1f);
    EXPECT_EQ(state(url), URL_IMAGE_INFO::kFinished);
    layer->updateFrame(0.1f);
    EXPECT_EQ(pictureWidth(layer), 10);

    // A new address on the same layer gets its own 201 ticks.
    m_peer.releaseStalls();
    // Giving up did not depend on the transfer ending; the old one is let go and waited for here,
    // before the next stall is set.
    ASSERT_TRUE(idle());
    m_peer.setStall("/slow3.png");
    std::string third = m_peer.url("/slow3.png");
    layer->setImageUrl(third.c_str());
    // Taken off again after the new address was set, so that the loop below stays the only source
    // of ticks.
    layer->unschedule(&CUrlImageLayer::updateFrame);
    ASSERT_TRUE(m_peer.waitRequests("/slow3.png", 1, kWaitSeconds));
    for (int i = 0; i < 200; ++i) layer->updateFrame(0.1f);
    // The first address used up more than 200 ticks, so a count carried over would have finished
    // this one by now.
    EXPECT_NE(state(third), URL_IMAGE_INFO::kFinished);
    m_peer.releaseStalls();
}

TEST_F(UrlImageTest, AStoredPictureIsShownWithoutARequestForThreeDays) {
    if (skipped()) return;
    m_peer.setPicture("/p.png", picture(50, 50, 255, 0, 0), "image/png");
    std::string url = m_peer.url("/p.png");
    plainLayer(url);
    ASSERT_TRUE(idle());
    step(0.1f, 2);
    ASSERT_EQ(m_peer.requestCount("/p.png"), 1);

    CUrlImageCache::purgeSharedManager();  // the next run
    // The age is now exactly the limit of 259200 s, which still counts as fresh; the step of one
    // second further down passes it.
    m_now += cUtil::kPictureCacheSeconds;
    CUrlImageLayer* again = plainLayer(url);
    EXPECT_EQ(pictureWidth(again), 50);  // at once, from the database
    EXPECT_EQ(state(url), URL_IMAGE_INFO::kStored);
    // A custom layer shows the same record only after its time-out or on setVisible.
    CCustomUrlImageLayer* custom = CCustomUrlImageLayer::node();
    m_scene->addChild(custom);
    // Turned off before the address is set, so that the layer does not tick by itself and the one
    // updateFrame(0) below is the only tick.
    custom->m_polling = false;
    custom->setImageUrl(url.c_str(), "Fallback.png");
    // Neither the fallback (20) nor the stored picture (50) is up yet.
    EXPECT_EQ(pictureWidth(custom), 0);
    custom->updateFrame(0);
    EXPECT_EQ(pictureWidth(custom), 0);
    custom->setVisible(true);
    EXPECT_EQ(pictureWidth(custom), 50);
    EXPECT_EQ(m_peer.requestCount("/p.png"), 1);

    CUrlImageCache::purgeSharedManager();
    m_now += 1;  // 259201 s after the store
    m_peer.setStall("/p.png");
    CUrlImageLayer* expired = plainLayer(url);
    EXPECT_EQ(pictureWidth(expired), 10);
    m_peer.setPicture("/p.png", picture(50, 50, 255, 0, 0), "image/png");
    m_peer.releaseStalls();
    ASSERT_TRUE(idle());
    step(0.1f, 2);
    EXPECT_EQ(m_peer.requestCount("/p.png"), 2);
    EXPECT_EQ(pictureWidth(expired), 50);
}

TEST_F(UrlImageTest, TargetSizesScaleUniformlyOnThePlainLayerAndStretchOnTheCustomOne) {
    if (skipped()) return;
    m_peer.setPicture("/big.png", picture(200, 200, 255, 0, 0), "image/png");
    std::string url = m_peer.url("/big.png");
    engine::Node* slot = engine::Node::create();
    slot->setContentSize(engine::Size(100, 50));
    m_scene->addChild(slot);
    CUrlImageLayer* plain = CUrlImageLayer::urlImageLayerByAdd(slot, url.c_str(), 77);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(slot->getChildByTag(77), plain);
    // The target size was taken from the slot's content size.
    EXPECT_EQ(plain->getTargetSize().width, 100);
    ASSERT_TRUE(idle());
    step(0.1f, 2);
    auto* shown = dynamic_cast<engine::Sprite*>(plain->getChildByTag(1));
    ASSERT_NE(shown, nullptr);
    // A uniform scale takes the smaller ratio: 100 / 200 is 0.5 and 50 / 200 is 0.25, so both axes
    // get 0.25 and the picture keeps its shape.
    EXPECT_FLOAT_EQ(shown->getScaleX(), 0.25f);
    EXPECT_FLOAT_EQ(shown->getScaleY(), 0.25f);

    CCustomUrlImageLayer* custom = CCustomUrlImageLayer::node();
    m_scene->addChild(custom);
    custom->setTargetSize(engine::Size(100, 50));
    // Set, like the target size, before the address, as the sprite made for the picture is
    // expected to carry it.
    custom->m_anchorPoint = engine::Vec2(0.5f, 0.5f);
    custom->setImageUrl(url.c_str(), "Fallback.png");
    // No idle() is needed, because the record that the plain layer's download filled serves this
    // layer too.
    step(0.02f, 2);
    auto* stretched = dynamic_cast<engine::Sprite*>(custom->getChildByTag(1));
    ASSERT_NE(stretched, nullptr);
    EXPECT_EQ(pictureWidth(custom), 200);
    // Here each axis takes its own ratio, 0.5 across and 0.25 up.
    EXPECT_FLOAT_EQ(stretched->getScaleX(), 0.5f);
    EXPECT_FLOAT_EQ(stretched->getScaleY(), 0.25f);
    EXPECT_EQ(stretched->getAnchorPoint().x, 0.5f);
}

TEST_F(UrlImageTest, ACustomLayerShowsItsFallbackUntilThePictureAndAfterAFailure) {
    if (skipped()) return;
    m_peer.setNotFound("/gone.png");
    CCustomUrlImageLayer* custom = CCustomUrlImageLayer::node();
    m_scene->addChild(custom);
    custom->setImageUrl(m_peer.url("/gone.png").c_str(), "Fallback.png");
    EXPECT_EQ(pictureWidth(custom), 20);
    ASSERT_TRUE(idle());
    step(0.02f, 3);
    EXPECT_EQ(pictureWidth(custom), 20);
    EXPECT_FALSE(custom->isScheduled(&CCustomUrlImageLayer::updateFrame));  // the failure ended its polling
}

TEST_F(UrlImageTest, AnEmptyAddressShowsTheDefaultAndAsksNothing) {
    if (skipped()) return;
    CUrlImageLayer* layer = plainLayer("");
    EXPECT_EQ(pictureWidth(layer), 10);
    layer->setVisible(true);
    // An empty address does not even get a record, unlike a refused one.
    EXPECT_EQ(cache()->GetUrlImageInfo(""), nullptr);
    CUrlImageLayer* one = plainLayer("h");
    engine::Node* shown = one->getChildByTag(1);
    ASSERT_NE(shown, nullptr);
    shown->retain();  // held, so a replacement can never take its address
    step(0.1f, 3);
    EXPECT_EQ(pictureWidth(one), 10);
    // One-character addresses are never polled on: a poll would find the refused record and put up
    // a new default picture.
    EXPECT_EQ(one->getChildByTag(1), shown);
    shown->release();
    EXPECT_EQ(m_peer.totalRequests(), 0);
}

// Calls the receiving functions directly with a buffer, an item size, a count and a record. They
// return the number of bytes taken, and 0 refuses the data. One record goes through all the steps,
// so their order matters.
TEST(UrlImageCallbacks, HeaderLinesAreReadBoundedAndAbsurdLengthsRefused) {
    CUrlImageCache::sharedManager();
    URL_IMAGE_INFO record;
    std::string line = "Content-Length: 120\r\n";
    EXPECT_EQ(CUrlImageCache::write_URLImagedata2_(&line[0], 1, line.size(), &record), line.size());
    EXPECT_EQ(record.length, 120);
    // The announced 120 plus the 10 spare bytes.
    EXPECT_EQ(record.capacity, 130u);
    // Not terminated: the bytes after the line are never read.
    const std::string typeLine = "Content-Type: image/png";
    // Copied into a vector because a std::string would keep a terminator behind its last
    // character.
    std::vector<char> unterminated(typeLine.begin(), typeLine.end());
    EXPECT_EQ(CUrlImageCache::write_URLImagedata2_(unterminated.data(), 1, unterminated.size(), &record), 23u);
    EXPECT_EQ(record.format, URL_IMAGE_INFO::kPng);
    // A negative length, and one byte more than 8 MiB (8388608).
    for (const char* bad : {"Content-Length: -5\r\n", "Content-Length: 8388609\r\n"}) {
        std::string text = bad;
        EXPECT_EQ(CUrlImageCache::write_URLImagedata2_(&text[0], 1, text.size(), &record), 0u) << bad;
        // A refusal also leaves the record without a buffer.
        EXPECT_EQ(record.data, nullptr);
    }
    std::string notFound = "HTTP/1.1 404 Not Found\r\n";
    EXPECT_EQ(CUrlImageCache::write_URLImagedata2_(&notFound[0], 1, notFound.size(), &record), 0u);
    EXPECT_EQ(CUrlImageCache::write_URLImagedata2_(nullptr, 1, 4, &record), 0u);

    // The same record takes a new length after the refusals, giving a buffer of 14 bytes.
    std::string four = "Content-Length: 4\r\n";
    CUrlImageCache::write_URLImagedata2_(&four[0], 1, four.size(), &record);
    char body[15] = "abcdefghijklmn";
    EXPECT_EQ(CUrlImageCache::write_URLImagedata(body, 1, 14, &record), 14u);  // 4 + 10 fits
    EXPECT_EQ(CUrlImageCache::write_URLImagedata(body, 1, 1, &record), 0u);    // one more does not
    // The overflow drops the whole buffer, including the 14 bytes already taken, so no cut-off
    // picture is left to decode.
    EXPECT_EQ(record.data, nullptr);
}

// The results are 2 for PNG, 1 for JPEG and 0 for neither. Each signature needs one byte beyond
// it: eight and one for PNG, four and one for JPEG, so a buffer holding the bare signature is not
// recognised.
TEST(UrlImageSignatures, PngNeedsNineBytesAndJpegFive) {
    const unsigned char png[9] = {0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0};
    const unsigned char jpg[5] = {0xFF, 0xD8, 0xFF, 0xE0, 0};
    EXPECT_EQ(CUrlImageLayer::detectFormat(png, 9), 2);
    EXPECT_EQ(CUrlImageLayer::detectFormat(png, 8), 0);
    EXPECT_EQ(CUrlImageLayer::detectFormat(jpg, 5), 1);
    EXPECT_EQ(CUrlImageLayer::detectFormat(jpg, 4), 0);
    // The length would be enough, so it is the null pointer alone that has to be turned down.
    EXPECT_FALSE(isPng(nullptr, 9));
}

}  // namespace
