/*
 * Gathers up to two ability entries from a card's dictionary row, loads the layout made for that
 * number of entries and fills its icon and text slots. The caller takes a bare popup from node()
 * and then calls InitSpecialToolTipPopup, whose false result means the popup has no content.
 * Button presses come back through OnCommand.
 */
#include "cSpecialToolTipPopup.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "ui/CCZqFont.h"
#include "ui/CCZqSprite.h"
#include "ui/Text/UiText.h"
#include "CollectionUi.h"
#include "screens/Encyclopedia/CardDictionaryFields.h"
#include "model/Data/cDataFileManager.h"
#include "model/cSoundManager.h"

namespace {

constexpr int kClickSound = 7;

struct Entry {
    int icon;
    std::string text;
};

}  // namespace

cSpecialToolTipPopup* cSpecialToolTipPopup::node() {
    auto* popup = new cSpecialToolTipPopup;
    // Not yet in the autorelease pool, so a failed popup is deleted directly.
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

bool cSpecialToolTipPopup::InitSpecialToolTipPopup(int characterType, int gradeType) {
    const _CardDictionary* row = gDataFileMan ? gDataFileMan->getCardDictionary(characterType, gradeType) : nullptr;
    if (!row) return false;
    Entry entries[2];
    int count = 0;
    // Abilities are numbered from 1, and one without an icon is skipped, so the entries stay
    // packed: with only ability 2 present, count is 1, entries[0] holds it and it lands in the
    // icon1 layer of popup_special_1.
    for (int n = 1; n <= 2; ++n) {
        const int icon = carddict::abilityIcon(*row, n);
        if (icon >= 1) entries[count++] = {icon, uitext::text(carddict::abilityKey(*row, n))};
    }
    if (count == 0) return false;
    char scene[32];
    std::snprintf(scene, sizeof scene, "popup_special_%d", count);
    if (!initWithMultiSceneOfFile("spr/lobby_card_character.zqspr", scene, false, kPopupOpenActionType_Default)) return false;
    setCommandTarget(this, &cSpecialToolTipPopup::OnCommand);
    enableAutoCloseByTouch(true, true);
    adjustUINodeToPivot(true);
    if (CCZqFont* title = getControlAsCCZqFont("<text>specialname")) title->setText(uitext::text("v58_1114").c_str());
    if (CCZqFont* note = getControlAsCCZqFont("<text>noti")) note->setText(uitext::text("v58_1113").c_str());
    for (int n = 0; n < count; ++n) {
        char layerName[24], textName[24], iconScene[40];
        std::snprintf(layerName, sizeof layerName, "<layer>icon%d", n + 1);
        std::snprintf(textName, sizeof textName, "<text>icon%d", n + 1);
        std::snprintf(iconScene, sizeof iconScene, "special_tooltip_icon_%d", entries[n].icon);
        if (engine::Node* slot = getControl(layerName))
            if (CCZqSprite* icon = CCZqSprite::spriteMultiSceneWithFile("spr/largeCardBg.zqspr", iconScene)) {
                const engine::Size box = slot->getContentSize(), size = icon->getContentSize();
                // The smaller of the two ratios fits the whole icon in the slot without
                // distortion: a 200 by 100 icon in a 100 by 100 box gets min(0.5, 1) = 0.5. The
                // size check avoids a division by zero.
                if (size.width > 0 && size.height > 0) icon->setScale(std::min(box.width / size.width, box.height / size.height));
                icon->setPosition(engine::Vec2(box.width / 2, box.height / 2));
                slot->addChild(icon);
            }
        if (CCZqFont* font = getControlAsCCZqFont(textName)) font->setText(entries[n].text.c_str());
    }
    return true;
}

void cSpecialToolTipPopup::OnCommand(engine::Node*, void* command) {
    const char* name = static_cast<const char*>(command);
    cSoundManager::sharedClass()->PlaySE(static_cast<SE>(kClickSound), false);
    if (name && std::strcmp(name, "<btn>close") == 0) closePopup(nullptr);
}
