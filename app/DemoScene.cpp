/*
 * Builds one static scene from an opaque backdrop, a band, a half-transparent veil, a tilted
 * sprite and a title, added in that order. The sprite's pixels are computed in memory and go to
 * the texture cache under a fixed key, so the label's font is the one file named here. If the
 * texture or the label fails, that element is left out and the scene is still returned; null means
 * the scene itself could not be created.
 */
#include "DemoScene.h"

#include <vector>

#include "engine/Director.h"
#include "engine/Image.h"
#include "engine/Label.h"
#include "engine/LayerColor.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/TextureCache.h"

namespace app {
namespace {

const char* const kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// A 64 × 64 checkerboard, made in memory so the demo needs no files.
engine::Texture2D* checkerTexture() {
    const int size = 64;
    std::vector<unsigned char> pixels(size * size * 4);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Squares are 8 pixels a side: x = 8, y = 0 sums to 1, a dark pixel, while x = 8, y =
            // 8 sums to 2, light again.
            bool light = ((x / 8) + (y / 8)) % 2 == 0;
            // Four bytes a pixel, row by row: x = 1, y = 1 starts at byte (64 + 1) * 4 = 260.
            unsigned char* p = &pixels[(y * size + x) * 4];
            p[0] = light ? 250 : 40;
            p[1] = light ? 200 : 90;
            p[2] = light ? 40 : 160;
            p[3] = 255;
        }
    }
    engine::Image image;
    if (!image.initWithRawData(pixels.data(), pixels.size(), size, size, 4, true)) return nullptr;
    return engine::TextureCache::getInstance()->addImage(&image, "demo/checker");
}

}  // namespace

engine::Scene* createDemoScene() {
    engine::Scene* scene = engine::Scene::create();
    if (!scene) return nullptr;
    engine::Size win = engine::Director::getInstance()->getWinSize();

    scene->addChild(engine::LayerColor::create(engine::Color4B(30, 40, 70, 255)));
    engine::LayerColor* band = engine::LayerColor::create(engine::Color4B(200, 60, 50, 255), win.width, 120);
    band->setPosition(engine::Vec2(0, 60));
    scene->addChild(band);
    engine::LayerColor* veil = engine::LayerColor::create(engine::Color4B(60, 200, 90, 128), 300, 300);
    veil->setPosition(engine::Vec2(460, 120));
    scene->addChild(veil);

    if (engine::Texture2D* texture = checkerTexture()) {
        engine::Sprite* sprite = engine::Sprite::createWithTexture(texture);
        sprite->setPosition(engine::Vec2(200, 300));
        sprite->setScale(2);
        sprite->setRotation(15);
        scene->addChild(sprite);
    }

    engine::Label* label = engine::Label::createWithTTF("Dice board engine", kFont, 40);
    if (label) {
        label->setPosition(engine::Vec2(win.width / 2, win.height - 50));
        label->setTextColor(engine::Color4B(255, 255, 255, 255));
        scene->addChild(label);
    } else {
        engine::logError("demo: the label font is missing");
    }
    return scene;
}

}  // namespace app
