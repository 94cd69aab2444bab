// PNG encode and decode, and refusal of data that is not a whole, valid PNG.
#include <gtest/gtest.h>

#include <vector>

#include "engine/Image.h"
#include "engine/Log.h"
#include "support/TempDir.h"

namespace {

// Builds tightly packed RGBA rows in which each colour channel follows the position, so swapped
// axes or channels show up. Pixel (1, 2) is {7, 22, 3, 255}. The cast wraps large products: x = 37
// gives 259, stored as 3.
std::vector<unsigned char> gradient(int w, int h) {
    std::vector<unsigned char> px(static_cast<std::size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            unsigned char* p = &px[(y * w + x) * 4];
            p[0] = static_cast<unsigned char>(x * 7);
            p[1] = static_cast<unsigned char>(y * 11);
            p[2] = static_cast<unsigned char>(x + y);
            p[3] = 255;
        }
    return px;
}

TEST(ImageTest, PngRoundTripKeepsEveryPixelAndTheSize) {
    const int w = 13, h = 7;  // odd sizes catch row-stride mistakes
    std::vector<unsigned char> px = gradient(w, h);
    engine::Image source;
    ASSERT_TRUE(source.initWithRawData(px.data(), px.size(), w, h, 4, false));
    testsupport::TempDir dir;
    ASSERT_TRUE(source.saveToFile(dir.file("round.png")));

    engine::Image loaded;
    ASSERT_TRUE(loaded.initWithImageFile(dir.file("round.png")));
    EXPECT_EQ(loaded.getWidth(), w);
    EXPECT_EQ(loaded.getHeight(), h);
    ASSERT_EQ(loaded.getDataLen(), px.size());
    // Loading premultiplies by default, but the gradient's alpha is 255 throughout, so the colours
    // come back unchanged and can be compared byte for byte.
    EXPECT_EQ(std::vector<unsigned char>(loaded.getData(), loaded.getData() + loaded.getDataLen()), px);
}

TEST(ImageTest, RgbSaveDropsAlphaAndDecodesOpaque) {
    std::vector<unsigned char> px = gradient(4, 4);
    // Makes pixel (0, 0) nearly transparent, so an alpha channel that survived the save would have
    // something to show.
    px[3] = 10;
    engine::Image source;
    ASSERT_TRUE(source.initWithRawData(px.data(), px.size(), 4, 4, 4, false));
    std::vector<unsigned char> png;
    ASSERT_TRUE(source.encodePNG(&png, true));
    engine::Image loaded;
    ASSERT_TRUE(loaded.initWithImageData(png.data(), png.size()));
    EXPECT_FALSE(loaded.hasAlpha());
    uint8_t r, g, b, a;
    // The gradient gives 1 * 7 = 7 for red and 2 * 11 = 22 for green here. Alpha must read 255
    // although the file stores none.
    loaded.getPixel(1, 2, &r, &g, &b, &a);
    EXPECT_EQ(r, 7);
    EXPECT_EQ(g, 22);
    EXPECT_EQ(a, 255);
}

TEST(ImageTest, AlphaIsPremultipliedOnLoadUnlessSwitchedOff) {
    const unsigned char px[4] = {200, 100, 50, 128};
    engine::Image source;
    ASSERT_TRUE(source.initWithRawData(px, 4, 1, 1, 4, false));
    std::vector<unsigned char> png;
    ASSERT_TRUE(source.encodePNG(&png));
    engine::Image premultiplied;
    ASSERT_TRUE(premultiplied.initWithImageData(png.data(), png.size()));
    EXPECT_TRUE(premultiplied.hasPremultipliedAlpha());
    // Red is scaled by alpha: 200 * 128 / 255 is about 100.4, stored as 100.
    EXPECT_EQ(premultiplied.getData()[0], 100);
    // The switch is static and belongs to no single image. It acts while a PNG is decoded, so it
    // has to be off before straight is loaded; the file bytes are the same as for the load above.
    engine::Image::setPNGPremultipliedAlphaEnabled(false);
    engine::Image straight;
    ASSERT_TRUE(straight.initWithImageData(png.data(), png.size()));
    engine::Image::setPNGPremultipliedAlphaEnabled(true);
    EXPECT_FALSE(straight.hasPremultipliedAlpha());
    EXPECT_EQ(straight.getData()[0], 200);
}

// Starts from one valid PNG and derives the damaged inputs from copies of it, so each refusal
// comes from the damage and not from a bad source.
TEST(ImageTest, CorruptOrForeignDataIsRefusedWithALogLine) {
    std::vector<unsigned char> px = gradient(16, 16);
    engine::Image source;
    ASSERT_TRUE(source.initWithRawData(px.data(), px.size(), 16, 16, 4, false));
    std::vector<unsigned char> png;
    ASSERT_TRUE(source.encodePNG(&png));

    struct Case {
        const char* what;
        std::vector<unsigned char> bytes;
    };
    std::vector<unsigned char> truncated(png.begin(), png.begin() + png.size() / 2);
    // Eight bytes are exactly the PNG signature, so the format is recognised but no chunk follows.
    std::vector<unsigned char> headerOnly(png.begin(), png.begin() + 8);
    std::vector<unsigned char> flipped = png;
    // The signature and the IHDR chunk fill the first 33 bytes, so starting at 40 leaves the size
    // readable and damages what comes after. The last 20 bytes hold the 12-byte IEND chunk, which
    // stays whole. A valid PNG is longer than 20 bytes, so the unsigned subtraction does not wrap.
    for (std::size_t i = 40; i < flipped.size() - 20; i += 3) flipped[i] ^= 0x5A;
    std::vector<unsigned char> hugeSize = png;
    // IHDR width at offset 16: claim 100000 pixels; the CRC no longer matches either.
    hugeSize[16] = 0x00, hugeSize[17] = 0x01, hugeSize[18] = 0x86, hugeSize[19] = 0xA0;
    const Case cases[] = {
        {"truncated", truncated},
        {"signature only", headerOnly},
        {"damaged body", flipped},
        {"absurd size", hugeSize},
        {"jpeg", {0xFF, 0xD8, 0xFF, 0xE0, 0, 0x10}},
        {"text", {'h', 'e', 'l', 'l', 'o'}},
        {"empty", {}},
    };
    for (const Case& c : cases) {
        // A new capture and a new image for each case keep one case's log lines or pixels from
        // satisfying the checks of the next.
        engine::ScopedLogCapture log;
        engine::Image image;
        EXPECT_FALSE(image.initWithImageData(c.bytes.data(), c.bytes.size())) << c.what;
        // A refused load must leave the image empty, with no buffer or size from a half-finished
        // decode.
        EXPECT_EQ(image.getData(), nullptr) << c.what;
        EXPECT_EQ(image.getWidth(), 0) << c.what;
        EXPECT_GT(log.lines(), 0) << c.what;
    }
}

TEST(ImageTest, JpegRoundTripIsCloseAndOpaque) {
    const int w = 32, h = 16;
    std::vector<unsigned char> px(static_cast<std::size_t>(w) * h * 4);
    // One flat colour keeps the loss from JPEG compression small, which is what makes the
    // tolerance of 6 per channel below workable.
    for (std::size_t i = 0; i < px.size(); i += 4) {
        px[i] = 200;
        px[i + 1] = 60;
        px[i + 2] = 30;
        px[i + 3] = 255;
    }
    engine::Image source;
    ASSERT_TRUE(source.initWithRawData(px.data(), px.size(), w, h, 4, false));
    testsupport::TempDir dir;
    ASSERT_TRUE(source.saveToFile(dir.file("photo.JPG")));  // the name picks the format
    engine::Image loaded;
    ASSERT_TRUE(loaded.initWithImageFile(dir.file("photo.JPG")));
    EXPECT_EQ(loaded.getWidth(), w);
    EXPECT_EQ(loaded.getHeight(), h);
    // JPEG stores no alpha, so the source's fourth channel is gone after the round trip.
    EXPECT_FALSE(loaded.hasAlpha());
    uint8_t r, g, b, a;
    loaded.getPixel(10, 5, &r, &g, &b, &a);
    EXPECT_NEAR(r, 200, 6);
    EXPECT_NEAR(g, 60, 6);
    EXPECT_NEAR(b, 30, 6);

    std::vector<unsigned char> jpeg;
    ASSERT_TRUE(source.encodeJPEG(&jpeg));
    jpeg.resize(jpeg.size() / 3);
    engine::ScopedLogCapture log;
    engine::Image cut;
    // libjpeg pads a cut stream with grey and warns; what matters is no crash and a bounded result.
    if (cut.initWithImageData(jpeg.data(), jpeg.size())) {
        // Either outcome is accepted for the cut stream, but if it loads, the width must still be
        // the 32 stated in its header.
        EXPECT_EQ(cut.getWidth(), w);
    }
    // Twenty bytes cannot hold the start marker and a complete three-component frame header, so
    // the size is unknown and there is nothing to pad. The same image object is used again,
    // whatever the cut load left in it.
    std::vector<unsigned char> headerOnly(jpeg.begin(), jpeg.begin() + 20);
    EXPECT_FALSE(cut.initWithImageData(headerOnly.data(), headerOnly.size()));
}

TEST(ImageTest, MissingFileAndShortRawDataFail) {
    engine::ScopedLogCapture log;
    engine::Image image;
    EXPECT_FALSE(image.initWithImageFile("/nonexistent/picture.png"));
    const unsigned char three[3] = {1, 2, 3};
    // A 2 × 2 image with 4 channels needs 16 bytes, and only 3 are offered.
    EXPECT_FALSE(image.initWithRawData(three, 3, 2, 2, 4, false));
    EXPECT_TRUE(log.contains("Image"));
}

}  // namespace
