// Drawing a card's sockets and jewels: the socket layer of the card background, the group
// picture of each open socket, the jewel set in it, and which sockets answer touches.
#include <algorithm>
#include <cstdio>

#include "ui/CCZqFont.h"
#include "ui/CCZqMenuItemSprite.h"
#include "ui/CCZqSprite.h"
#include "shell/SceneID.h"
#include "shell/cSceneNavigator.h"
#include "cAccountHost.h"
#include "cGlobal.h"
#include "cJewelManager.h"
#include "cPlayer.h"
#include "model/Data/DiceJewelRecords.h"
#include "model/Data/ItemRecords.h"
#include "model/LocalizeUtils.h"
#include "ui/Text/cStringTable.h"
#include "engine/Log.h"

namespace {
constexpr const char* kCardBgFile = "spr/largeCardBg.zqspr";
// createSocketLayer attaches its layer under this tag and GetSocketLayer searches for the same
// one, so the two must agree.
constexpr int kSocketLayerTag = 6;
constexpr int kCardFaceTag = 36;
// Gates the jewel name and the socket layer lookup; the socket drawing itself does not ask for it.
constexpr int kFeatureSockets = 25;

// The format must hold exactly one %d, and a result longer than 63 characters is cut off.
std::string indexed(const char* format, int n) {
    char name[64];
    std::snprintf(name, sizeof(name), format, n);
    return name;
}

// The position is in the coordinates of the second node, so the child has to be added to that
// node: a size of 80 by 60 gives (40, 30).
void centre(engine::Node* child, engine::Node* in) {
    const engine::Size size = in->getContentSize();
    child->setPosition(engine::Vec2(size.width / 2, size.height / 2));
}
}  // namespace

void cJewelManager::AddJewelIcon(engine::Node* layer, const JEWEL_INFO* jewel, int opacity) {
    if (!layer || !jewel) return;
    const _ITEM_INFO* row = cGlobal::sharedClass()->getItemInfo(jewel->JewelID);
    if (!row) return;
    // The table's names are fixed-size arrays that may fill their whole length without a
    // terminator, so the length is bounded by the array.
    const std::string spr(row->lobbySpr, strnlen(row->lobbySpr, sizeof(row->lobbySpr)));
    const std::string scene(row->lobbySprMName, strnlen(row->lobbySprMName, sizeof(row->lobbySprMName)));
    const std::string file = "spr/" + spr;
    CCZqSprite* icon = CCZqSprite::spriteMultiSceneWithFile(file.c_str(), scene.c_str());
    if (!icon) {
        engine::log("cJewelManager: no picture %s/%s for jewel %d", file.c_str(), scene.c_str(), jewel->JewelID);
        return;
    }
    // Clamped before narrowing to a byte: 300 becomes 255, where a plain cast would give 44.
    const auto alpha = static_cast<uint8_t>(std::clamp(opacity, 0, 255));
    icon->setOpacity(alpha);
    // Only the first child that is a sprite receives the opacity; the loop stops there.
    for (engine::Node* child : icon->getChildren()) {
        if (auto* first = dynamic_cast<CCZqSprite*>(child)) {
            first->setOpacity(alpha);
            break;
        }
    }
    centre(icon, layer);
    engine::Rect bound;
    const engine::Size box = layer->getContentSize();
    // The smaller ratio keeps the whole picture inside: a picture of 120 by 80 in a box of 60 by
    // 60 is scaled by 0.5, not 0.75. An empty bound would divide by zero, so the picture then
    // keeps its own scale.
    if (icon->aniGetBoundingRect(&bound, false) && bound.size.width > 0 && bound.size.height > 0)
        icon->setScale(std::min(box.height / bound.size.height, box.width / bound.size.width));
    icon->aniSetPlayLoop(true);
    icon->playAnimation();
    layer->addChild(icon);
}

// Leaves the font's text unchanged when the feature is off or the item row is missing. Without a
// string table the key itself is shown.
void cJewelManager::AddJewelName(CCZqFont* font, const JEWEL_INFO* jewel) {
    if (!font || !jewel || !LocalizeUtils::IsEnableFuncID(kFeatureSockets)) return;
    const _ITEM_INFO* row = cGlobal::sharedClass()->getItemInfo(jewel->JewelID);
    if (!row) return;
    const std::string key(row->itemNameIndex, strnlen(row->itemNameIndex, sizeof(row->itemNameIndex)));
    font->setText(gStrTable ? gStrTable->getText(key.c_str()).c_str() : key.c_str());
}

// Walks from the card face to its background button, that button's normal sprite, the socket layer
// on it and finally the numbered control; a gap at any step answers null.
engine::Node* cJewelManager::GetSocketLayer(engine::Node* cardInfoScene, int index) {
    if (!cardInfoScene || !LocalizeUtils::IsEnableFuncID(kFeatureSockets)) return nullptr;
    auto* face = dynamic_cast<CCZqUILayer*>(cardInfoScene->getChildByTag(kCardFaceTag));
    CCZqMenuItemSprite* bg = face ? face->getControlAsCCZqMenuItemSprite("<btn>bg") : nullptr;
    CCZqSprite* background = bg ? bg->getNormalSprite() : nullptr;
    auto* sockets = background ? dynamic_cast<CCZqUILayer*>(background->getChildByTag(kSocketLayerTag)) : nullptr;
    if (!sockets) return nullptr;
    // The plain and the button layout name their slots differently, just as fillSocketLayer
    // chooses by d.buttons, so both names are tried.
    if (engine::Node* plain = sockets->getControl(indexed("<layer>jewel_%d", index).c_str())) return plain;
    return sockets->getControl(indexed("<_layer>jewel_%d", index).c_str());
}

// Expects a fresh SocketDrawing: the flags are set only in some branches and otherwise keep their
// default of false.
bool cJewelManager::prepareSocketDrawing(int64_t cardUid, const stSOCKET_INFO* sockets, bool hasTarget,
                                         bool hasHandler, bool locked, SocketDrawing* out) {
    // With sockets given, the binding is not consulted and cardUid may even be 0; it then matters
    // only for the comparisons below.
    if (sockets) {
        std::copy(sockets, sockets + kSocketCount, out->sockets);
    } else {
        if (cardUid <= 0) return false;
        cJewelBindItem* binding = GetJewelBindItem(cardUid);
        if (!binding) return false;
        const stRONDEL_ITEM_SOCKET* record = binding->GetHaveItem();
        std::copy(record->Socket, record->Socket + kSocketCount, out->sockets);
    }
    out->openCount = GetActiveSocketCount(out->sockets);

    const SCENE scene = cSceneNavigator::get().getCurSceneID();
    if (scene == SCENE_INVENTORY) {
        const cAccountHost& screens = cAccountHost::get();
        const int tab = screens.getCardSceneTab();
        // On the equip tab only the card the player wears gets buttons, and this is the only case
        // in which an empty socket can answer a touch.
        if (tab == cAccountHost::kCardTabEquip) {
            cPlayer* me = cGlobal::sharedClass()->GetMyPlayerInfoInLobby();
            out->buttons = me && me->getCardOwnedItemInfo()->ownedItemUID == cardUid;
            out->emptyTouch = out->buttons && hasTarget && hasHandler;
        } else if (tab == cAccountHost::kCardTabEnchant || tab == cAccountHost::kCardTabJewel) {
            // Each of these tabs has its own selected card, and only that card gets buttons. The
            // locked flag counts here and nowhere else.
            const int64_t shown =
                tab == cAccountHost::kCardTabEnchant ? screens.getEnchantTargetCardUID() : screens.getJewelTabCardUID();
            out->buttons = !locked && shown == cardUid;
        }
    } else if (scene != SCENE_TREASURE_SELECT && hasTarget) {
        // Outside the inventory and the treasure selection, buttons need both a target and a
        // handler.
        out->buttons = hasHandler;
    }
    return true;
}

CCZqUILayerEx* cJewelManager::createSocketLayer(engine::Node* node, int zOrder, const SocketDrawing& d) {
    CCZqUILayerEx* layer = CCZqUILayerEx::simpleUI(kCardBgFile, d.buttons ? "card_jewel_layer_btn" : "card_jewel_layer");
    if (!layer) {
        engine::log("cJewelManager: no socket layer in %s", kCardBgFile);
        return nullptr;
    }
    // Done only after the new layer exists, so a failed load leaves the old drawing in place,
    // while a redraw replaces it instead of stacking a second one.
    node->removeChildByTag(kSocketLayerTag);
    node->addChild(layer, zOrder, kSocketLayerTag);
    // All buttons start disabled because fillSocketLayer visits only open sockets; a closed one
    // would otherwise keep whatever state the layout gives it.
    for (int j = 1; j <= kSocketCount; ++j)
        if (CCZqMenuItemSprite* button = layer->getControlAsCCZqMenuItemSprite(indexed("<btn>card_jewel_%d", j).c_str()))
            button->setEnabled(false);
    return layer;
}

// Must receive the same drawing data as createSocketLayer, since d.buttons decides which slot
// names exist in the layer. Control names count from 1, the socket array from 0.
void cJewelManager::fillSocketLayer(CCZqUILayerEx* layer, const SocketDrawing& d) const {
    for (int j = 1; j <= d.openCount; ++j) {
        const stSOCKET_INFO& socket = d.sockets[j - 1];
        if (socket.GroupID == 0) continue;
        engine::Node* slot = layer->getControl(indexed(d.buttons ? "<_layer>jewel_%d" : "<layer>jewel_%d", j).c_str());
        if (!slot) continue;
        // Group 3 shows the scene "jewel_no3", held still. It is added before the jewel icon, so
        // the icon follows it among the slot's children.
        if (CCZqSprite* picture = CCZqSprite::spriteSceneWithFile(kCardBgFile, "card_jewel")) {
            picture->setSceneWithName(indexed("jewel_no%d", socket.GroupID).c_str(), false);
            picture->stopAnimation();
            centre(picture, slot);
            slot->addChild(picture);
        }
        CCZqMenuItemSprite* button = layer->getControlAsCCZqMenuItemSprite(indexed("<btn>card_jewel_%d", j).c_str());
        if (socket.JewelID >= 1) {
            // A jewel without a table row draws no icon, but its button below is still enabled and
            // carries the id.
            AddJewelIcon(slot, GetJewelInfo(socket.JewelID), 255);
            if (button) {
                button->setEnabled(true);
                button->setUserValue(socket.JewelID);
            }
        } else if (button) {
            button->setEnabled(d.emptyTouch);
            // 0 tells the handler that the touched socket is empty, as set jewels have ids from 1
            // up.
            button->setUserValue(0);
        }
    }
}
