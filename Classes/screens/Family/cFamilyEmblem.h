#pragma once
// A family's emblem composed from its parts: the background and the mark flattened into one
// render texture cut to the frame's mask shape (child 1), the frame on top (child 2), every
// part tinted with the emblem colour where its scene has a "<scene>tcv" track. Placed in the
// middle of its holder and scaled to fit it.
#include <string>

#include "ui/CCZqNode.h"
#include "model/Data/InterfaceTableRecords.h"

class CCZqSprite;
namespace engine {
class RenderTexture;
}

class cFamilyEmblem : public CCZqLayer {
public:
    static constexpr const char* kFile = "spr/Family_emblem.zqspr";
    enum ePart { PART_MARK = 1, PART_BACKGROUND = 2, PART_FRAME = 3 };
    enum { TAG_BACK = 0, TAG_PICTURE = 1, TAG_FRAME = 2, TAG_FRONT = 3 };

    // An autoreleased emblem placed and scaled for a holder of that size, or null.
    static cFamilyEmblem* create(const engine::Size& size, const stEMBLEM_INFO& emblem);
    void updateSize(const engine::Size& target);
    void updateImage(const stEMBLEM_INFO& emblem);
    const stEMBLEM_INFO& getEmblem() const { return m_emblem; }
    // The editor cell's back (tag 0) and front (tag 3) decorations of a part type; the frame's
    // back takes the frame's mask shape.
    void addUi(int type);
    // The tinted sprite of a part, or null without its row.
    CCZqSprite* getSprite(int type) const;

protected:
    cFamilyEmblem() = default;

private:
    // The frame row's scene with "_mask", or "ui_mask" without a frame row.
    std::string maskScene() const;
    engine::RenderTexture* drawMaskedPicture(const engine::Size& size) const;
    stEMBLEM_INFO m_emblem{};
};
