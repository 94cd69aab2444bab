/*
 * Builds a piece shop side menu entry from a layout row and switches it between its normal and
 * selected looks. Both init overloads take the same path: build the layout with the row's slide
 * number, store the row, then draw name and icon from the stored copy. The slide number can be
 * read back later from whichever stored row yields one.
 */
#include "cShopPuzzleSideMenuSlot.h"

#include "ui/CCZqNode.h"
#include "ui/CCZqSprite.h"
#include "PieceShopUi.h"
#include "model/Shop/cNewPieceShop.h"
#include "model/cSoundManager.h"

namespace {
constexpr const char* kBgFile = "spr/lobby_bg.zqspr";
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

bool cShopPuzzleSideMenuSlot::initSildeMunuUI(int32_t slide) {
    if (!initWithMultiSceneOfFile(kBgFile, "btn_tab_piece")) return false;
    setCommandTarget(this, &cShopPuzzleSideMenuSlot::OnCommand);
    // The entry's button carries its slide number to the piece page.
    if (engine::Node* button = getControl("<btn>item_piece"))
        button->setUserData(reinterpret_cast<void*>(static_cast<intptr_t>(slide)));
    return true;
}

// The row is copied into the member before UpdateSideMenuUI, which draws from the member and not
// from the argument. The level passed on must match the member just filled.
bool cShopPuzzleSideMenuSlot::initShopPuzzleSideMenuSlot(const stPieceShopLayout2& row) {
    if (!initSildeMunuUI(cNewPieceShop::SlideNumber(row))) return false;
    m_row2 = row;
    UpdateSideMenuUI(2);
    return true;
}

bool cShopPuzzleSideMenuSlot::initShopPuzzleSideMenuSlot(const stPieceShopLayout3& row) {
    if (!initSildeMunuUI(cNewPieceShop::SlideNumber(row))) return false;
    m_row3 = row;
    UpdateSideMenuUI(3);
    return true;
}

// Reads the raw row bytes: a name key of up to 16 bytes at offset 8 and an icon scene name of up
// to 64 bytes at offset 24. Level 2 picks m_row2; any other value picks m_row3.
void cShopPuzzleSideMenuSlot::UpdateSideMenuUI(int level) {
    const uint8_t* raw = level == 2 ? m_row2.raw : m_row3.raw;
    const std::string name = pieceui::keyText(reinterpret_cast<const char*>(raw + 8), 16);
    pieceui::setLabel(this, "<_text>tab_text", name);
    pieceui::setLabel(this, "<_text>tab_text_s", name);
    engine::Node* item = getControl("<layer>item");
    if (!item) return;
    // Old children go first, so a repeated call replaces the icon and does not stack a second one.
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

// With second-level number 0 and third-level number 5 the result is 5; with 0 for both it is -1.
int cShopPuzzleSideMenuSlot::GetSildeNumber() const {
    const int32_t second = cNewPieceShop::SlideNumber(m_row2);
    if (second > 0) return second;
    const int32_t third = cNewPieceShop::SlideNumber(m_row3);
    return third >= 1 ? third : -1;
}

void cShopPuzzleSideMenuSlot::OnCommand(engine::Node*, void*) {
    cSoundManager::sharedClass()->PlaySE(pieceui::kButtonSound, false);
}
