#include "Scene/Card/cCardBuyScene.h"

cCardBuyScene* cCardBuyScene::node() {
    auto* popup = new cCardBuyScene();
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}
