// The give-up count of the custom picture layer over addresses whose downloads never finish.
#include <gtest/gtest.h>

#include <string>

#include "NodesFixture.h"
#include "picturepeer/PicturePeer.h"
#include "ui/CUrlImageCache.h"
#include "ui/CUrlImageLayer.h"

namespace {

class UrlImageChecksTest : public nodestest::NodesTest {
protected:
    void SetUp() override {
        NodesTest::SetUp();
        ASSERT_TRUE(peer.start());
        scene = runScene();
    }
    void TearDown() override {
        peer.releaseStalls();
        CUrlImageCache::sharedManager()->waitUntilIdle(10);
        peer.stop();
        NodesTest::TearDown();
    }
    static int state(const std::string& url) {
        CUrlImageCache* cache = CUrlImageCache::sharedManager();
        std::lock_guard<ZqCriticalSection> hold(cache->getLock());
        URL_IMAGE_INFO* record = cache->GetUrlImageInfo(url.c_str());
        return record ? record->state : -1;
    }
    picturepeer::PicturePeer peer;
    engine::Scene* scene = nullptr;
};

// The custom layer counts each address from 0: after 150 ticks on one stalled address the
// next is given up on its own 201st tick.
TEST_F(UrlImageChecksTest, TheCustomLayerGivesEachAddressItsOwnTimeOut) {
    const std::string c = peer.url("/c.png"), d = peer.url("/d.png");
    peer.setStall("/c.png");
    peer.setStall("/d.png");
    CCustomUrlImageLayer* custom = CCustomUrlImageLayer::node();
    ASSERT_NE(custom, nullptr);
    custom->m_polling = false;
    scene->addChild(custom);
    custom->setImageUrl(c.c_str(), "");
    for (int i = 0; i < 150; ++i) {
        custom->updateFrame(0.1f);
    }
    custom->setImageUrl(d.c_str(), "");
    for (int i = 0; i < 200; ++i) {
        custom->updateFrame(0.1f);
    }
    EXPECT_NE(state(d), URL_IMAGE_INFO::kFinished);
    custom->updateFrame(0.1f);
    EXPECT_EQ(state(d), URL_IMAGE_INFO::kFinished);
}

}  // namespace
