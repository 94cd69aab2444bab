#pragma once
// A node showing one animated 3-D model of the render library, advanced by the engine's frame
// update. It draws inside the render queue with its own depth-test, depth-write and culling
// settings and puts the GL state it found back afterwards.
#include <cstdint>

#include "CCZqNode.h"
#include "ZqString.h"
#include "engine/RenderTypes.h"
#include "engine/Types.h"
#include "zqrender/ZqMath.h"

class ZqModel;

class CCZqModel : public CCZqNode {
public:
    // Models made with another up axis are turned by this (not exactly -pi / 2) about X.
    static constexpr float kTurnRadians = -1.57077f;

    static CCZqModel* modelWithFile(const char* path);
    explicit CCZqModel(const char* shaderName);
    ~CCZqModel() override;
    bool initWithFile(const char* path);

    void setDepthTest(bool on) { m_depthTest = on; }
    void setDepthWrite(bool on) { m_depthWrite = on; }
    void setCullFace(bool on) { m_cullFace = on; }
    void setTransform(const ZqMatrix4& m);
    const ZqMatrix4& getTransform() const { return m_transform; }
    void resetFirstFrameTime() { m_aniTime = 0; }
    unsigned getAnimationTime() const { return m_aniTime; }
    // The model tick the animation time shows (looping over the model's frames).
    unsigned getAnimationTick() const;
    ZqModel* getModel() const { return m_model; }
    void setBlendFunc(const engine::BlendFunc& blend) { m_blendFunc = blend; }
    const engine::BlendFunc& getBlendFunc() const { return m_blendFunc; }

    virtual void onBeforeDraw() {}
    virtual void onAfterDraw();

    void update(float dt) override;
    void visit(engine::Renderer* renderer, const engine::Mat4& parentTransform, uint32_t parentFlags) override;
    void draw(engine::Renderer* renderer, const engine::Mat4& transform, uint32_t flags) override;
    void onDraw(const engine::Mat4& transform, uint32_t flags) override;

protected:
    void _draw(const engine::Mat4& transform, uint32_t flags);

    ZqModel* m_model = nullptr;
    ZqString m_shaderName;
    bool m_depthTest = true;
    bool m_depthWrite = true;
    bool m_cullFace = true;
    ZqMatrix4 m_transform;
    unsigned m_aniTime = 0;
    engine::BlendFunc m_blendFunc = engine::BlendFunc::ALPHA_PREMULTIPLIED;
};
