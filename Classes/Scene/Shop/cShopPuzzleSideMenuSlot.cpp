#include "Scene/Shop/cShopPuzzleSideMenuSlot.h"

#include <cstring>

#include "RenderBridge/CCZqNode.h"
#include "RenderBridge/CCZqSprite.h"
#include "Scene/Shop/PieceShopUi.h"
#include "Util/cSoundManager.h"

namespace {
constexpr const char* kBgFile = "spr/lobby_bg.zqspr";

template <class Row>
int32_t slideOf(const Row& row) {
    int32_t slide = 0;
    std::memcpy(&slide, row.raw + 4, sizeof slide);
    return slide;
}
}  // namespace

cShopPuzzleSideMenuSlot* cShopPuzzleSideMenuSlot::node() {
    auto* slot = new cShopPuzzleSideMenuSlot();
    if (!slot->init()) {
        delete slot;
        return nullptr;
    }
    slot->autorelease();
    return slot;
}

bool cShopPuzzleSideMenuSlot::initSildeMunuUI() {
    if (!initWithMultiSceneOfFile(kBgFile, "btn_tab_piece")) return false;
    setCommandTarget(this, &cShopPuzzleSideMenuSlot::OnCommand);
    return true;
}

bool cShopPuzzleSideMenuSlot::initShopPuzzleSideMenuSlot(const stPieceShopLayout2& row) {
    if (!initSildeMunuUI()) return false;
    m_row2 = row;
    if (engine::Node* button = getControl("<btn>item_piece"))
        button->setUserData(reinterpret_cast<void*>(static_cast<intptr_t>(slideOf(row))));
    UpdateSideMenuUI(2);
    return true;
}

bool cShopPuzzleSideMenuSlot::initShopPuzzleSideMenuSlot(const stPieceShopLayout3& row) {
    if (!initSildeMunuUI()) return false;
    m_row3 = row;
    if (engine::Node* button = getControl("<btn>item_piece"))
        button->setUserData(reinterpret_cast<void*>(static_cast<intptr_t>(slideOf(row))));
    UpdateSideMenuUI(3);
    return true;
}

void cShopPuzzleSideMenuSlot::UpdateSideMenuUI(int level) {
    const uint8_t* raw = level == 2 ? m_row2.raw : m_row3.raw;
    const std::string name = pieceui::keyText(reinterpret_cast<const char*>(raw + 8), 16);
    pieceui::setLabel(this, "<_text>tab_text", name);
    pieceui::setLabel(this, "<_text>tab_text_s", name);
    engine::Node* item = getControl("<layer>item");
    if (!item) return;
    item->removeAllChildrenWithCleanup(true);
    const std::string icon = pieceui::field(reinterpret_cast<const char*>(raw + 24), 64);
    if (CCZqSprite* sprite = CCZqSprite::spriteMultiSceneWithFile(pieceui::kShopFile, icon.c_str())) {
        sprite->stopAnimation();
        item->addChild(sprite);
    }
}

void cShopPuzzleSideMenuSlot::UpdateSildeMenuOnOff(bool selected) {
    pieceui::show(this, "<btn>item_piece", !selected);
    pieceui::show(this, "<btn>item_piece_s", selected);
    pieceui::show(this, "<scene>bg_btn", selected);
}

int cShopPuzzleSideMenuSlot::GetSildeNumber() const {
    const int32_t second = slideOf(m_row2);
    if (second > 0) return second;
    const int32_t third = slideOf(m_row3);
    return third >= 1 ? third : -1;
}

void cShopPuzzleSideMenuSlot::OnCommand(engine::Node*, void*) {
    cSoundManager::sharedClass()->PlaySE(pieceui::kButtonSound, false);
}
