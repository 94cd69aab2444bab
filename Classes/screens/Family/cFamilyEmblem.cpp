/*
 * Composes a family emblem from data table rows and the scenes they name. updateImage stores the
 * ids, flattens background and mark into a masked render texture, and adds the frame as a separate
 * child above it. getSprite supplies the tinted parts, and maskScene picks the shape that both
 * drawMaskedPicture and addUi cut to. The content size read from the emblem file is the common
 * measure: it sizes the textures, and updateSize scales it to the holder, so it has to be set
 * before either runs.
 */
#include "cFamilyEmblem.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "ui/CCZqSprite.h"
#include "model/Data/cDataFileManager.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/RenderTexture.h"
#include "engine/Renderer.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"

namespace {
// An offset into row.rest, not into the row: rest begins after 12 bytes of integers, so byte 28 of
// the row is rest[16].
constexpr size_t kSceneNameAt = 28 - 12;  // the row's scene name, after its three integers
constexpr size_t kSceneNameBytes = 16;
constexpr unsigned kDstAlpha = 0x0304;  // GL_DST_ALPHA

// A multi-scene of the emblem file (parts, masks and cell decorations), or null.
CCZqSprite* partOf(const char* name) { return CCZqSprite::spriteMultiSceneWithFile(cFamilyEmblem::kFile, name, false); }

// Part types count from 1 while the record's array counts from 0, so type n reads part[n - 1]. An
// unknown type yields id 0.
int partId(const stEMBLEM_INFO& e, int type) {
    switch (type) {
        case cFamilyEmblem::PART_MARK:
            return e.part[0];
        case cFamilyEmblem::PART_BACKGROUND:
            return e.part[1];
        case cFamilyEmblem::PART_FRAME:
            return e.part[2];
        default:
            return 0;
    }
}

// The row's scene name, read within its 16 bytes; a name that could leave the file's scenes
// ("/" or "..") is refused with one log line and names nothing.
std::string sceneOf(const stFamilyEmblem& row) {
    const char* name = reinterpret_cast<const char*>(row.rest) + kSceneNameAt;
    // strnlen stops at 16 bytes, so a name that fills its field without a terminator is still read
    // correctly.
    std::string scene(name, strnlen(name, kSceneNameBytes));
    if (scene.find('/') != std::string::npos || scene.find("..") != std::string::npos) {
        engine::log("family emblem: scene name of part %d/%d refused", static_cast<int>(row.eType),
                    static_cast<int>(row.id));
        return std::string();
    }
    return scene;
}

// The emblem's native size is the "size" rectangle of the "size" scene. Without that scene it is a
// zero size, for which updateSize skips scaling and updateImage skips the masked picture.
engine::Size contentSizeOfFile() {
    CCZqSprite* probe = CCZqSprite::spriteMultiSceneWithFile(cFamilyEmblem::kFile, "size", false);
    return probe ? probe->getScriptRect("size", "size").size : engine::Size();
}
}  // namespace

cFamilyEmblem* cFamilyEmblem::create(const engine::Size& size, const stEMBLEM_INFO& emblem) {
    auto* node = new cFamilyEmblem();
    if (!node->init()) {
        delete node;
        return nullptr;
    }
    node->autorelease();
    node->setAnchorPoint(engine::Vec2(0, 0));
    // The content size comes first because updateSize divides by it and updateImage makes its
    // textures that large.
    node->setContentSize(contentSizeOfFile());
    node->updateSize(size);
    node->updateImage(emblem);
    return node;
}

void cFamilyEmblem::updateSize(const engine::Size& target) {
    setPosition(target.width * 0.5f, target.height * 0.5f);
    const engine::Size content = getContentSize();
    if (content.width <= 0 || content.height <= 0) return;
    // The smaller ratio keeps the proportions and fits both sides: 200x100 content in a 50x50
    // holder gives min(0.5, 0.25) = 0.25, so it is drawn 50x25.
    setScale(std::min(target.height / content.height, target.width / content.width));
}

CCZqSprite* cFamilyEmblem::getSprite(int type) const {
    const int id = partId(m_emblem, type);
    const stFamilyEmblem* row = cDataFileManager::sharedClass()->getFamilyEmblem(type, id);
    if (!row) return nullptr;
    const std::string scene = sceneOf(*row);
    CCZqSprite* sprite = scene.empty() ? nullptr : partOf(scene.c_str());
    if (!sprite) return nullptr;
    // The colour row is the low byte of part[3]: 0x0105 selects row 5. Without a row or a
    // "<scene>tcv" track the sprite is returned untinted.
    const stFamilyEmblemColor* colour = cDataFileManager::sharedClass()->getFamilyEmblemColor(m_emblem.part[3] & 0xFF);
    if (XOVERRIDETRACKINFO* tint = sprite->aniGetOverrideTrackInfo("<scene>tcv"))
        if (colour) {
            tint->byFlags |= 8;
            tint->color = ZqColorB(colour->color[0], colour->color[1], colour->color[2], 255);
        }
    return sprite;
}

std::string cFamilyEmblem::maskScene() const {
    const stFamilyEmblem* frame = cDataFileManager::sharedClass()->getFamilyEmblem(PART_FRAME, m_emblem.part[2]);
    const std::string scene = frame ? sceneOf(*frame) : std::string();
    // The default mask also covers a frame whose scene name is empty or was refused. A frame scene
    // "f1" would use "f1_mask".
    return scene.empty() ? std::string("ui_mask") : scene + "_mask";
}

// Works in two passes because the mask has to cut the finished picture, not the single parts. The
// result is autoreleased, so the caller has to add it to a node or retain it.
engine::RenderTexture* cFamilyEmblem::drawMaskedPicture(const engine::Size& size) const {
    const int w = static_cast<int>(size.width);
    const int h = static_cast<int>(size.height);
    const engine::Vec2 centre(size.width * 0.5f, size.height * 0.5f);
    engine::RenderTexture* picture = engine::RenderTexture::create(w, h);
    engine::RenderTexture* masked = engine::RenderTexture::create(w, h);
    if (!picture || !masked) return nullptr;
    for (engine::RenderTexture* texture : {picture, masked})
        if (engine::Texture2D* t = texture->getTexture()) t->setAntiAliasTexParameters();
    engine::Director* director = engine::Director::getInstance();
    engine::Renderer* renderer = director->getRenderer();
    // The commands visited into a texture are drawn before it ends.
    auto drawNow = [&] {
        // The modelview matrix is pushed and popped around the render, so the caller's matrix is
        // unchanged afterwards.
        director->pushMatrix(engine::MatrixStackType::MATRIX_STACK_MODELVIEW);
        director->loadIdentityMatrix(engine::MatrixStackType::MATRIX_STACK_MODELVIEW);
        renderer->render();
        director->popMatrix(engine::MatrixStackType::MATRIX_STACK_MODELVIEW);
    };
    auto draw = [&](engine::Node* node) {
        node->setPosition(centre);
        node->visit(renderer, engine::Mat4::IDENTITY, engine::FLAGS_TRANSFORM_DIRTY);
    };
    // Texture A: the background, then the mark.
    picture->beginWithClear(0, 0, 0, 0);
    // The order is the stacking: the mark is drawn over the background.
    for (int type : {PART_BACKGROUND, PART_MARK})
        if (CCZqSprite* part = getSprite(type)) draw(part);
    picture->end();
    drawNow();
    // Texture B: the mask, then A, which keeps its colours only where the mask has alpha.
    picture->getSprite()->setBlendFunc(engine::BlendFunc{kDstAlpha, 0});
    masked->beginWithClear(0, 0, 0, 0);
    if (CCZqSprite* mask = partOf(maskScene().c_str())) draw(mask);
    draw(picture);
    masked->end();
    drawNow();
    return masked;
}

void cFamilyEmblem::updateImage(const stEMBLEM_INFO& emblem) {
    m_emblem = emblem;
    // Both old children go first, so repeated calls replace the picture and frame, and a part that
    // is now absent leaves nothing behind. The decorations from addUi have other tags and stay.
    removeChildByTag(TAG_PICTURE, true);
    removeChildByTag(TAG_FRAME, true);
    const engine::Size size = getContentSize();
    // The parts are centred on the node's own point, which updateSize puts in the middle of the
    // holder: the emblem stands in its place, not half its size up and right of it.
    if ((emblem.part[0] != 0 || emblem.part[1] != 0) && size.width >= 1 && size.height >= 1) {
        if (engine::RenderTexture* masked = drawMaskedPicture(size)) {
            masked->setPosition(engine::Vec2::ZERO);
            // The tag doubles as the z order: back 0, picture 1, frame 2, front 3.
            addChild(masked, TAG_PICTURE, TAG_PICTURE);
        }
    }
    if (CCZqSprite* frame = getSprite(PART_FRAME)) {
        frame->setPosition(engine::Vec2::ZERO);
        addChild(frame, TAG_FRAME, TAG_FRAME);
    }
}

// Can be called again for another type, since the old decorations are removed first. A type that
// is neither background nor frame takes the mark's decorations.
void cFamilyEmblem::addUi(int type) {
    removeChildByTag(TAG_BACK, true);
    removeChildByTag(TAG_FRONT, true);
    const char* suffix = type == PART_BACKGROUND ? "bg" : type == PART_FRAME ? "frame" : "mark";
    const engine::Size size = getContentSize();
    const engine::Vec2 centre(size.width * 0.5f, size.height * 0.5f);  // of the shaped texture
    CCZqSprite* back = partOf((std::string("ui_back_") + suffix).c_str());
    if (back && type == PART_FRAME && size.width >= 1 && size.height >= 1) {
        engine::RenderTexture* shaped =
            engine::RenderTexture::create(static_cast<int>(size.width), static_cast<int>(size.height));
        if (shaped) {
            if (engine::Texture2D* t = shaped->getTexture()) t->setAntiAliasTexParameters();
            engine::Director* director = engine::Director::getInstance();
            engine::Renderer* renderer = director->getRenderer();
            back->setBlendOption(kDstAlpha, 0);
            shaped->beginWithClear(0, 0, 0, 0);
            // The mask comes first in the list because the back's blending reads the alpha it
            // leaves. A missing scene is skipped.
            for (CCZqSprite* node : {partOf(maskScene().c_str()), back}) {
                if (!node) continue;
                node->setPosition(centre);
                node->visit(renderer, engine::Mat4::IDENTITY, engine::FLAGS_TRANSFORM_DIRTY);
            }
            shaped->end();
            director->pushMatrix(engine::MatrixStackType::MATRIX_STACK_MODELVIEW);
            director->loadIdentityMatrix(engine::MatrixStackType::MATRIX_STACK_MODELVIEW);
            renderer->render();
            director->popMatrix(engine::MatrixStackType::MATRIX_STACK_MODELVIEW);
            // Inside the texture the sprites stood at its centre, but as a child the texture
            // belongs on the node's own origin, like the other parts.
            shaped->setPosition(engine::Vec2::ZERO);
            addChild(shaped, TAG_BACK, TAG_BACK);
        }
    } else if (back) {
        back->setPosition(engine::Vec2::ZERO);
        addChild(back, TAG_BACK, TAG_BACK);
    }
    if (CCZqSprite* front = partOf((std::string("ui_front_") + suffix).c_str())) {
        front->setPosition(engine::Vec2::ZERO);
        addChild(front, TAG_FRONT, TAG_FRONT);
    }
}
