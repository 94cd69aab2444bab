#pragma once
// The rows an item list popup draws, read from its scroll list: each row's name text, the icon
// its icon layer holds (a card face, a lucky-item face or a picture) and whether the owned mark shows.
#include <string>
#include <vector>

#include "screens/Card/cCardInfoScene.h"
#include "screens/LuckyItem/cLuckyItemInfoScene.h"
#include "screens/Shop/PopupItemList.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqScrollLayer.h"
#include "ui/CCZqSprite.h"
#include "ui/CCZqUILayerEx.h"

namespace itemlistrows {

struct DrawnRow {
    std::string name;
    int card = 0;  // the card face's item id, 0 without one
    int grade = 0;
    int lucky = 0;        // the lucky-item face's skill id, 0 without one
    std::string picture;  // the picture's file, empty without one
    bool owned = false;
};

inline std::vector<DrawnRow> drawnRows(PopupItemList* list) {
    std::vector<DrawnRow> out;
    CCZqScrollLayer* scroll = list ? list->getControlAsCCZqScrollLayer("<scroll>item_list") : nullptr;
    if (!scroll) return out;
    for (int i = 0; i < scroll->getItemCount(); ++i) {
        auto* layer = dynamic_cast<CCZqUILayerEx*>(scroll->getItemByIndex(i));
        if (!layer) continue;
        DrawnRow row;
        if (CCZqFont* name = layer->getControlAsCCZqFont("<text>item_text"))
            row.name = name->getText().c_str();
        if (engine::Node* have = layer->getControl("<text>item_have")) row.owned = have->isVisible();
        if (engine::Node* icon = layer->getControl("<layer>item"))
            for (engine::Node* child : icon->getChildren()) {
                if (auto* face = dynamic_cast<cCardInfoScene*>(child)) {
                    row.card = face->getCardItemInfoUID();
                    row.grade = face->getCardGradeType();
                } else if (auto* lucky = dynamic_cast<cLuckyItemInfoScene*>(child)) {
                    row.lucky = lucky->getSkillUID();
                } else if (auto* picture = dynamic_cast<CCZqSprite*>(child)) {
                    row.picture = picture->getFileName();
                }
            }
        out.push_back(row);
    }
    return out;
}

}  // namespace itemlistrows
