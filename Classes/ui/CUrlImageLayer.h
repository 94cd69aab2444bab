#pragma once
// Layers that show the picture of one address. Until the cache has the bytes they show a
// stand-in ("DefaultPicture.png", or a custom layer's fallback file) and poll the cache on the
// scheduler; a poll that has waited 201 ticks gives the download up. The picture is always the
// layer's child with tag 1 and fades in over 0.2 s.
#include <cstdint>
#include <string>

#include "CCZqNode.h"
#include "engine/Types.h"

namespace engine {
class Sprite;
}
struct URL_IMAGE_INFO;

class CUrlImageLayer : public CCZqLayer {
public:
    static constexpr int kPictureTag = 1;
    static constexpr float kPollInterval = 0.1f;
    static constexpr const char* kDefaultPicture = "DefaultPicture.png";

    static CUrlImageLayer* node();
    bool init() override;

    // A new layer: sized to the parent's content and added to it when there is a parent, then
    // showing url, anchored and placed at (0, 0), tagged unless tag is -1.
    static CUrlImageLayer* urlImageLayerByAdd(engine::Node* parent, const char* url, int tag);

    void setImageUrl(const char* url);
    // (0, 0) keeps the picture's own size; otherwise the picture is scaled uniformly to fit.
    void setTargetSize(const engine::Size& size);
    const engine::Size& getTargetSize() const { return m_targetSize; }
    void SetDefaultPicture();
    bool CreateUrlImage();
    void updateFrame(float dt);
    void restoreContext(engine::Ref* sender);

    void setVisible(bool visible) override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;

    static bool isPng(const unsigned char* bytes, std::size_t n);
    static bool isJpg(const unsigned char* bytes, std::size_t n);
    // 2 for PNG, 1 for JPEG, 0 for anything else.
    static int detectFormat(const unsigned char* bytes, std::size_t n);

protected:
    CUrlImageLayer() = default;
    void placePicture(engine::Sprite* sprite);

    int32_t m_format = 0;
    std::string m_url;
    int32_t m_tick = 0;
    engine::Size m_targetSize{0, 0};
};

class CCustomUrlImageLayer : public CCZqLayer {
public:
    static constexpr int kPictureTag = 1;
    static constexpr float kKnownPollInterval = 0.02f;
    static constexpr float kNewPollInterval = 0.1f;

    static CCustomUrlImageLayer* node();

    void setImageUrl(const char* url, const char* fallbackFile);
    // Also the layer's content size; the current picture keeps its scale.
    void setTargetSize(const engine::Size& size);
    const engine::Size& getTargetSize() const { return m_targetSize; }
    // Shows sprite as the tag-1 child, stretched to the target when one is set.
    void UpdateImage(engine::Sprite* sprite);
    bool CreateUrlImage();
    void updateFrame(float dt);
    void setVisible(bool visible) override;

    // Set by the owner after creating the layer and before setImageUrl.
    engine::Vec2 m_anchorPoint{0, 0};
    bool m_fadeIn = true;
    bool m_polling = true;

protected:
    CCustomUrlImageLayer() = default;
    void showFallback(URL_IMAGE_INFO* record);

    int32_t m_format = 0;
    std::string m_url;
    std::string m_fallback;
    int32_t m_tick = 0;
    engine::Size m_targetSize{0, 0};
};
