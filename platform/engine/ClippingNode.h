#pragma once
// Draws its children only where its stencil node draws. The stencil is drawn into one bit of
// the stencil buffer per nesting level (up to 8 levels with an 8-bit stencil), pixels whose
// alpha is at or below the alpha threshold are left out when the threshold is below 1, and an
// inverted node draws its children everywhere except there.
#include <GLES2/gl2.h>

#include "engine/Node.h"
#include "engine/Renderer.h"

namespace engine {

class ClippingNode : public Node {
public:
    static ClippingNode* create();
    static ClippingNode* create(Node* stencil);
    bool init() override;
    virtual bool init(Node* stencil);

    Node* getStencil() const { return m_stencil; }
    void setStencil(Node* stencil);
    float getAlphaThreshold() const { return m_alphaThreshold; }
    void setAlphaThreshold(float threshold) { m_alphaThreshold = threshold; }
    bool isInverted() const { return m_inverted; }
    void setInverted(bool inverted) { m_inverted = inverted; }

    void visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags) override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;
    void onExit() override;
    ~ClippingNode() override;

    // Stencil levels in use now (nesting depth while drawing).
    static int getActiveLayers();

protected:
    ClippingNode() = default;
    void onBeforeVisit();
    void onAfterDrawStencil();
    void onAfterVisit();

    Node* m_stencil = nullptr;
    float m_alphaThreshold = 1;
    bool m_inverted = false;

    GroupCommand m_group;
    CustomCommand m_beforeVisit, m_afterDrawStencil, m_afterVisit;

    // Saved at onBeforeVisit, restored at onAfterVisit.
    bool m_layerActive = false;
    GLboolean m_savedStencilTest = GL_FALSE;
    GLint m_savedWriteMask = 0, m_savedFunc = 0, m_savedRef = 0, m_savedValueMask = 0;
    GLint m_savedFail = 0, m_savedPassDepthFail = 0, m_savedPassDepthPass = 0;
    GLint m_mask = 0;
};

}  // namespace engine
