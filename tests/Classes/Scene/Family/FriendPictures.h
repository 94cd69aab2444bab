#pragma once
// Friend pictures served for a test: a loopback HTTPS picture server whose certificate comes
// from a test CA made for the run (the picture cache trusts that CA alone), the device picture
// database in the test's temporary folder, a 10 × 10 red default picture, and the headless GL
// surface the pictures are made on. Shared by the suites whose rows show friend pictures.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "contentpeer/TestCertificates.h"
#include "engine/FileUtils.h"
#include "engine/Image.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"
#include "host/JavaSide.h"
#include "picturepeer/PicturePeer.h"
#include "support/DrawingSurface.h"
#include "support/TempDir.h"
#include "ui/CUrlImageCache.h"
#include "ui/CUrlImageLayer.h"

namespace friendpictures {

constexpr int kWaitSeconds = 60;
// The width of the default picture start() writes.
constexpr int kDefaultWidth = 10;

// A w × h red PNG.
inline std::string redPicture(int w, int h) {
    std::vector<unsigned char> pixels(static_cast<size_t>(w) * h * 4, 0);
    for (size_t i = 0; i < pixels.size(); i += 4) {
        pixels[i] = 255;
        pixels[i + 3] = 255;
    }
    engine::Image image;
    image.initWithRawData(pixels.data(), pixels.size(), w, h, 4, false);
    std::vector<unsigned char> out;
    image.encodePNG(&out);
    return std::string(out.begin(), out.end());
}

// The width of the picture a URL picture layer shows, 0 without a layer or a picture.
inline int pictureWidth(engine::Node* layer) {
    auto* url = dynamic_cast<CUrlImageLayer*>(layer);
    auto* sprite = url ? dynamic_cast<engine::Sprite*>(url->getChildByTag(CUrlImageLayer::kPictureTag)) : nullptr;
    return sprite && sprite->getTexture() ? sprite->getTexture()->getPixelsWide() : 0;
}

// The width of the picture shown by the one URL picture layer a holder has, 0 without one.
inline int heldPictureWidth(engine::Node* holder) {
    return holder && holder->getChildrenCount() == 1 ? pictureWidth(holder->getChildren().at(0)) : 0;
}

class PictureServer {
public:
    // From the test's SetUp, with the folder the default picture and the database go into;
    // false without a GL context (the test is then skipped) and, with a failure, when the
    // pictures cannot be served.
    bool start(const testsupport::TempDir& dir) {
        if (!surface.setUp()) return false;
        CUrlImageCache::purgeSharedManager();
        host::JavaSide::instance()->setPictureDatabasePath(dir.file("pictures.db"));
        engine::FileUtils::getInstance()->addSearchPath(dir.path(), true);
        const bool served = dir.write(CUrlImageLayer::kDefaultPicture, redPicture(kDefaultWidth, kDefaultWidth)) &&
                            pki.ok() && peer.start();
        EXPECT_TRUE(served) << "the default picture, the test certificates or the picture server";
        if (!served) return false;
        CUrlImageCache::sharedManager()->setTrustedCertificates(pki.caPem());
        return true;
    }
    // From the test's TearDown.
    void stop() {
        CUrlImageCache::purgeSharedManager();
        peer.stop();
        surface.tearDown();
    }
    // Every queued download ended; the caller then steps its frames so the layers poll.
    static bool downloaded() { return CUrlImageCache::sharedManager()->waitUntilIdle(kWaitSeconds); }

    testsupport::DrawingSurface surface{64, 64, testsupport::DrawingSurface::Director::Unbound};
    testpki::TestCertificates pki;
    picturepeer::PicturePeer peer{&pki};
};

}  // namespace friendpictures
