/*
 * Shows a picture by its address inside a node, with a substitute while it is missing. Setting an
 * address makes the cache look it up or fetch it, and a scheduled poll then watches the shared
 * record until it is finished, decodes its bytes and swaps in a child sprite tagged kPictureTag.
 * CUrlImageLayer fits the picture into its target and saves downloads to the device database;
 * CCustomUrlImageLayer stretches it and uses a fallback file of its own. Records are looked up by
 * address each time, not kept, and a state one layer writes is seen by every other layer with that
 * address.
 */
#include "CUrlImageLayer.h"

#include <algorithm>

#include "CCZqSpriteAction.h"
#include "CUrlImageCache.h"
#include "cToolkitHost.h"
#include "engine/Image.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"

namespace {

constexpr float kFadeInSeconds = 0.2f;
constexpr int32_t kTimeoutTicks = 200;  // given up when ticks × 0.1 is above 20

// Counts polls, not real time. 200 ticks compare equal and do not time out; tick 201 is the first
// that does, whatever the poll interval is.
bool timedOut(int32_t ticks) { return static_cast<float>(ticks) * 0.1f > static_cast<float>(kTimeoutTicks) * 0.1f; }

// The decoded picture of a record: false when its bytes are missing or incomplete, are not a
// PNG or JPEG, or cannot be made into a texture; otherwise true with the sprite (null when
// none could be made). Decoded under the cache's lock, which guards the bytes.
bool decodeRecord(URL_IMAGE_INFO* record, int32_t* layerFormat, engine::Sprite** sprite) {
    *sprite = nullptr;
    ZqAutoUnlock guard(CUrlImageCache::sharedManager()->getLock());
    if (!record || !record->isComplete()) return false;
    const auto* bytes = reinterpret_cast<const unsigned char*>(record->data.get());
    std::size_t length = static_cast<std::size_t>(record->length);
    int format = CUrlImageLayer::detectFormat(bytes, length);
    // The signature decides, not the type the server declared. A record announced as GIF becomes
    // kUnknown here and is refused, because detectFormat recognises only PNG and JPEG.
    record->format = format;
    *layerFormat = format;
    if (format == URL_IMAGE_INFO::kUnknown) return false;
    engine::Image image;
    if (!image.initWithImageData(bytes, length)) return false;
    auto* texture = new engine::Texture2D();
    if (!texture->initWithImage(&image)) {
        texture->release();
        return false;
    }
    *sprite = engine::Sprite::createWithTexture(texture);
    // Stored without a retain, so the pointer is good only as long as a layer keeps the sprite
    // alive.
    record->sprite = *sprite;
    texture->release();  // the sprite holds it
    return true;
}

void setRecordSprite(URL_IMAGE_INFO* record, engine::Sprite* sprite) {
    ZqAutoUnlock guard(CUrlImageCache::sharedManager()->getLock());
    record->sprite = sprite;
}

int32_t recordState(URL_IMAGE_INFO* record) {
    ZqAutoUnlock guard(CUrlImageCache::sharedManager()->getLock());
    return record->state;
}

void fadeIn(engine::Sprite* sprite) {
    sprite->setOpacity(0);
    if (engine::Action* fade = CCZqRecurseFadeTo::create(kFadeInSeconds, 255, false)) sprite->runAction(fade);
}

}  // namespace

// ----- CUrlImageLayer -----

CUrlImageLayer* CUrlImageLayer::node() {
    auto* layer = new CUrlImageLayer();
    if (!layer->init()) {
        layer->release();
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool CUrlImageLayer::init() {
    if (!CCZqLayer::init()) return false;
    // Creates the cache now if there is none yet, before an address is set.
    CUrlImageCache::sharedManager();
    return true;
}

// The size is taken from the parent before the address is set, so a picture already in the cache
// is scaled as it is placed. With a null parent the layer is only autoreleased and the caller has
// to keep it. A tag of -1 means no tag is set.
CUrlImageLayer* CUrlImageLayer::urlImageLayerByAdd(engine::Node* parent, const char* url, int tag) {
    CUrlImageLayer* layer = node();
    if (!layer) return nullptr;
    if (parent) {
        layer->setTargetSize(parent->getContentSize());
        parent->addChild(layer);
    }
    layer->setImageUrl(url);
    layer->setAnchorPoint(engine::Vec2(0, 0));
    layer->setPosition(engine::Vec2(0, 0));
    if (tag != -1) layer->setTag(tag);
    return layer;
}

bool CUrlImageLayer::isPng(const unsigned char* bytes, std::size_t n) { return ::isPng(bytes, n); }
bool CUrlImageLayer::isJpg(const unsigned char* bytes, std::size_t n) { return ::isJpg(bytes, n); }

int CUrlImageLayer::detectFormat(const unsigned char* bytes, std::size_t n) {
    if (isPng(bytes, n)) return URL_IMAGE_INFO::kPng;
    if (isJpg(bytes, n)) return URL_IMAGE_INFO::kJpeg;
    return URL_IMAGE_INFO::kUnknown;
}

void CUrlImageLayer::setTargetSize(const engine::Size& size) {
    m_targetSize = size;
    auto* sprite = dynamic_cast<engine::Sprite*>(getChildByTag(kPictureTag));
    if (sprite && size.width > 0 && size.height > 0) {
        const engine::Size& own = sprite->getContentSize();
        // The smaller ratio keeps the proportions and fits the whole picture in. A 200×200 picture
        // in a 100×50 target gets min(0.5, 0.25) = 0.25 and is shown at 50×50.
        if (own.width > 0 && own.height > 0) sprite->setScale(std::min(size.width / own.width, size.height / own.height));
    }
    setContentSize(size);
}

// Only adds: callers remove the previous picture first, or two children would carry the same tag.
// The sprite must not be null.
void CUrlImageLayer::placePicture(engine::Sprite* sprite) {
    const engine::Size& own = sprite->getContentSize();
    if (m_targetSize.width > 0 && m_targetSize.height > 0 && own.width > 0 && own.height > 0)
        sprite->setScale(std::min(m_targetSize.width / own.width, m_targetSize.height / own.height));
    sprite->setAnchorPoint(engine::Vec2(0, 0));
    sprite->setTag(kPictureTag);
    addChild(sprite);
    fadeIn(sprite);
}

void CUrlImageLayer::SetDefaultPicture() {
    removeChildByTag(kPictureTag, true);
    engine::Sprite* sprite = engine::Sprite::create(kDefaultPicture);
    if (sprite) placePicture(sprite);
}

// The current picture is removed only after the new one has decoded, so a failed try leaves the
// default in place. True means the bytes were usable, even if no sprite could be made, and tells
// updateFrame not to show the default.
bool CUrlImageLayer::CreateUrlImage() {
    if (m_url.empty()) return false;  // no address yet: nothing to ask the cache
    URL_IMAGE_INFO* record = CUrlImageCache::sharedManager()->GetUrlImageInfo(m_url.c_str());
    if (!record) return false;
    engine::Sprite* sprite = nullptr;
    if (!decodeRecord(record, &m_format, &sprite)) return false;
    removeChildByTag(kPictureTag, true);
    if (sprite) placePicture(sprite);
    return true;
}

void CUrlImageLayer::setImageUrl(const char* url) {
    if (!url || !*url) {
        SetDefaultPicture();
        return;
    }
    m_url = url;
    m_format = 0;
    // Each address gets its own time to arrive.
    m_tick = 0;
    CUrlImageCache::sharedManager()->GetUrlImageInfo(url);
    // A picture from the database or an earlier download shows at once and needs no poll. A new
    // web address has only a pending record, so the default goes up and polling starts.
    if (CreateUrlImage()) return;
    SetDefaultPicture();
    schedule(&CUrlImageLayer::updateFrame, kPollInterval);
}

void CUrlImageLayer::updateFrame(float) {
    CUrlImageCache* cache = CUrlImageCache::sharedManager();
    URL_IMAGE_INFO* record = cache->GetUrlImageInfo(m_url.c_str());
    if (!record || m_url.size() < 2) return;
    {
        ZqAutoUnlock guard(cache->getLock());
        if (record->state != URL_IMAGE_INFO::kFinished && record->state != URL_IMAGE_INFO::kStored) {
            ++m_tick;
            // Marks the shared record finished without stopping the transfer. This poll still
            // returns; the next one sees the new state and tries to decode.
            if (timedOut(m_tick)) record->state = URL_IMAGE_INFO::kFinished;
            return;
        }
    }
    // Polling stops before the decode, so there is one try: success or the default picture.
    unschedule(&CUrlImageLayer::updateFrame);
    if (CreateUrlImage()) {
        // Only a downloaded picture is written to the database; one in state kStored came from
        // there. The lock is held during the write because the record's bytes are passed directly.
        if (recordState(record) == URL_IMAGE_INFO::kFinished) {
            ZqAutoUnlock guard(cache->getLock());
            cToolkitHost& host = cToolkitHost::get();
            host.myDb_UpdateDb_Excute(m_url.c_str(), record->data.get(), host.getDeviceTime(), record->length,
                                      record->format);
        }
        return;
    }
    removeChildByTag(kPictureTag, true);
    engine::Sprite* sprite = engine::Sprite::create(kDefaultPicture);
    setRecordSprite(record, sprite);
    if (sprite) placePicture(sprite);
    ZqAutoUnlock guard(cache->getLock());
    // Also reached from kStored when the stored bytes do not decode; the record then counts as
    // finished without a usable picture.
    record->state = URL_IMAGE_INFO::kFinished;
}

void CUrlImageLayer::setVisible(bool visible) {
    engine::Node::setVisible(visible);
    // Runs when hiding as well as showing: with a complete record, each call decodes the bytes
    // again, replaces the sprite and restarts the fade.
    CreateUrlImage();
}

// The picture can be rebuilt without a new download because the cache keeps the encoded bytes
// after decoding.
void CUrlImageLayer::restoreContext(engine::Ref*) { CreateUrlImage(); }

void CUrlImageLayer::onEnter() { engine::Node::onEnter(); }
void CUrlImageLayer::onEnterTransitionDidFinish() { engine::Node::onEnterTransitionDidFinish(); }
void CUrlImageLayer::onExit() { engine::Node::onExit(); }

// ----- CCustomUrlImageLayer -----

CCustomUrlImageLayer* CCustomUrlImageLayer::node() {
    auto* layer = new CCustomUrlImageLayer();
    if (!layer->init()) {
        layer->release();
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

// Does not rescale a picture already shown; the new size counts from the next UpdateImage.
void CCustomUrlImageLayer::setTargetSize(const engine::Size& size) {
    m_targetSize = size;
    setContentSize(size);
}

void CCustomUrlImageLayer::UpdateImage(engine::Sprite* sprite) {
    // A null sprite leaves the current picture in place.
    if (!sprite) return;
    removeChildByTag(kPictureTag, true);
    const engine::Size& own = sprite->getContentSize();
    if (m_targetSize.width > 0 && m_targetSize.height > 0 && own.width > 0 && own.height > 0) {
        // Stretched to the target: the picture's proportions are not kept.
        sprite->setScaleX(m_targetSize.width / own.width);
        sprite->setScaleY(m_targetSize.height / own.height);
    }
    sprite->setAnchorPoint(m_anchorPoint);
    sprite->setTag(kPictureTag);
    addChild(sprite);
    if (m_fadeIn) fadeIn(sprite);
}

void CCustomUrlImageLayer::setImageUrl(const char* url, const char* fallbackFile) {
    m_url = url ? url : "";
    m_fallback = fallbackFile ? fallbackFile : "";
    CUrlImageCache* cache = CUrlImageCache::sharedManager();
    // Null here means the address is new, so the fallback stands in while it loads. For a known
    // address the child shown so far stays until a poll replaces it.
    if (!cache->GetUrlImageInfo(m_url.c_str()) && !m_fallback.empty()) {
        if (engine::Sprite* sprite = engine::Sprite::create(m_fallback)) UpdateImage(sprite);
    }
    m_format = 0;
    m_tick = 0;
    // Without polling nothing here shows the picture later; it then appears through another call
    // to CreateUrlImage, such as the one in setVisible.
    if (!m_polling) return;
    float interval = cache->GetUrlImageInfo(m_url.c_str()) ? kKnownPollInterval : kNewPollInterval;
    schedule(&CCustomUrlImageLayer::updateFrame, interval);
}

bool CCustomUrlImageLayer::CreateUrlImage() {
    if (m_url.empty()) return false;
    URL_IMAGE_INFO* record = CUrlImageCache::sharedManager()->GetUrlImageInfo(m_url.c_str());
    if (!record) return false;
    engine::Sprite* sprite = nullptr;
    if (!decodeRecord(record, &m_format, &sprite)) return false;
    if (sprite) UpdateImage(sprite);
    return true;
}

// With no fallback file, or one that cannot be loaded, the record's sprite becomes null and the
// current picture stays.
void CCustomUrlImageLayer::showFallback(URL_IMAGE_INFO* record) {
    engine::Sprite* sprite = m_fallback.empty() ? nullptr : engine::Sprite::create(m_fallback);
    setRecordSprite(record, sprite);
    if (sprite) UpdateImage(sprite);
}

void CCustomUrlImageLayer::updateFrame(float) {
    CUrlImageCache* cache = CUrlImageCache::sharedManager();
    URL_IMAGE_INFO* record = cache->GetUrlImageInfo(m_url.c_str());
    if (!record || m_url.size() < 2) return;
    int32_t state = 0;
    {
        ZqAutoUnlock guard(cache->getLock());
        // Takes over the type announced by the response header before the bytes are decoded; an
        // unknown type does not overwrite m_format.
        if (record->format != 0 && record->format != m_format) m_format = record->format;
        state = record->state;
        if (state != URL_IMAGE_INFO::kFinished) {
            // A database record (state 3) also waits here: it shows after the time-out.
            ++m_tick;
            // The time-out is acted on one poll later: tick 201 changes the state, and the next
            // call passes this block and decodes or falls back.
            if (timedOut(m_tick)) record->state = URL_IMAGE_INFO::kFinished;
            return;
        }
    }
    if (m_polling) unschedule(&CCustomUrlImageLayer::updateFrame);
    if (!CreateUrlImage()) showFallback(record);
}

void CCustomUrlImageLayer::setVisible(bool visible) {
    engine::Node::setVisible(visible);
    // Shows a database picture at once, without the wait in updateFrame, since a stored record is
    // already complete.
    CreateUrlImage();
}
