/*
 * Builds a popup from one of three layouts in the lobby file and fills its labels and picture.
 * ShowMessageItemBox creates it and picks the layout by type; SetTextInfo then reads the stored
 * type to decide what its arguments mean, so it has to come after. Unless the caller gave a
 * target, any button plays a sound and closes the box.
 */
#include "cMessageItemBox.h"

#include <string>

#include "ui/CCZqFont.h"
#include "ui/CCZqSprite.h"
#include "model/cSoundManager.h"
#include "ui/Text/cStringTable.h"
#include "model/cUtil.h"

namespace {
constexpr int kButtonSound = 7;

// A null text leaves the layout's own wording in place, and a control the layout lacks is skipped.
void setText(CCZqUILayer* layer, const char* control, const char* text) {
    CCZqFont* font = layer->getControlAsCCZqFont(control);
    if (font && text) font->setText(text);
}

// Puts the picture at the middle of the item layer.
void putPicture(CCZqUILayer* layer, CCZqSprite* sprite) {
    engine::Node* target = layer->getControl("<layer>item");
    if (!target || !sprite) return;
    // A layer of 80 by 60 puts the picture at (40, 30).
    const engine::Size size = target->getContentSize();
    sprite->setPosition(engine::Vec2(size.width / 2, size.height / 2));
    target->addChild(sprite);
}
}  // namespace

cMessageItemBox* cMessageItemBox::node() {
    auto* box = new cMessageItemBox;
    box->autorelease();
    return box;
}

bool cMessageItemBox::InitMessageItemBox(int type) {
    m_boxType = type;
    const char* layout = type == 1 ? "tuto_popbg_1" : type == 2 ? "tuto_popbg_2" : type == 0 ? "tuto_popbg_3" : nullptr;
    // Any type other than 0, 1 or 2 has no layout and fails here, so ShowMessageItemBox returns
    // null.
    if (!layout || !initWithMultiSceneOfFile("spr/lobby_pop.zqspr", layout, true, kPopupOpenActionType_Default))
        return false;
    preventTouchOutside(true);
    setCommandTarget(this, &cMessageItemBox::OnCommand);
    return true;
}

cMessageItemBox* cMessageItemBox::ShowMessageItemBox(int type, const CommandCallback& target) {
    cMessageItemBox* box = node();
    if (!box->InitMessageItemBox(type)) return nullptr;
    // Assigned after the init, which installs OnCommand; in the other order the init would
    // overwrite the caller's target.
    if (target) box->m_commandTarget = target;
    return box;
}

void cMessageItemBox::SetBtnText(const char* okText, const char* noText) {
    setText(this, "<_text>okBtnText", okText);
    setText(this, "<_text>noBtnText", noText);
}

void cMessageItemBox::SetTextInfo(const char* title, const char* info1, const char* info2, const char* goods) {
    if (m_boxType == 0 || m_boxType == 1) {
        cStringTable* texts = cStringTable::sharedClass();
        SetBtnText(texts->getText("s1849").c_str(), texts->getText("s1850").c_str());
        setText(this, "<text>title", title);
        setText(this, "<text>info1", info1);
        setText(this, "<text>info2", info2);
        if (goods) putPicture(this, cUtil::getStoreGoodsSprite(goods));
    } else if (m_boxType == 2) {
        // Here info1 labels the item, info2 names a file under "spr/" and goods the multi-scene
        // within it. The button labels are left alone.
        setText(this, "<text>title", title);
        setText(this, "<text>item", info1);
        if (info2 && goods)
            putPicture(this, CCZqSprite::spriteMultiSceneWithFile((std::string("spr/") + info2).c_str(), goods));
    }
}

void cMessageItemBox::OnCommand(engine::Node*, void*) {
    cSoundManager::sharedClass()->PlaySE(kButtonSound, false);
    closePopup(nullptr);
}
