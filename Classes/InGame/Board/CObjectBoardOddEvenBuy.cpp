// The odd/even buttons after a declined purchase offer: back in their plain skins, calling the
// handlers the board gives them.
#include "InGame/Board/CObjectBoard.h"
#include "RenderBridge/CCZqMenuItemSprite.h"

void CObjectBoard::setEnableOddEvenBuySprite(CCZqMenuItemSprite* odd, CCZqMenuItemSprite* even, OddEvenPress onOdd,
                                             OddEvenPress onEven, const char* file) {
    struct Button {
        CCZqMenuItemSprite* item;
        OddEvenPress press;
        const char* normal;
        const char* selected;
        const char* disabled;
    } buttons[2] = {{odd, onOdd, "Odd", "Odd_s", "Odd_d"}, {even, onEven, "Even", "Even_s", "Even_d"}};
    for (const Button& b : buttons) {
        if (!b.item) continue;
        b.item->setVisible(true);
        if (file) b.item->setMultiSceneOfFile(file, b.normal, b.selected, b.disabled);
        if (b.press) b.item->setTarget(this, b.press);
    }
}
