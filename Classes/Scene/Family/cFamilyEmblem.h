#pragma once
// A family's emblem (frame and symbol) sized to a holder. Its size base is the "size" rect of
// the emblem file; the parts themselves are not drawn.
#include "RenderBridge/CCZqNode.h"
#include "Util/Data/InterfaceTableRecords.h"

class cFamilyEmblem : public CCZqLayer {
public:
    static constexpr const char* kFile = "spr/Family_emblem.zqspr";
    // An autoreleased emblem scaled from its base size to size, or null.
    static cFamilyEmblem* create(const engine::Size& size, const stEMBLEM_INFO& emblem);
    const stEMBLEM_INFO& getEmblem() const { return m_emblem; }

protected:
    cFamilyEmblem() = default;

private:
    stEMBLEM_INFO m_emblem{};
};
