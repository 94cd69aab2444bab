/*
 * Builds a popup whose scroll area holds a page of card faces, and closes it on the close button.
 * The factory deletes the popup when its init fails and otherwise hands it to the autorelease
 * pool. The init loads the frame, then the page, and then walks the numbered layers of that page.
 * The track text of a layer is parsed to an item id, and the record of that item feeds the face
 * placed in the layer.
 */
#include "cCardEncyclopediaInfoPopup.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "ui/CCZqScrollLayerEx.h"
#include "ui/CCZqUILayerEx.h"
#include "screens/Card/cCardInfoScene.h"
#include "model/Account/cGlobal.h"
#include "model/Data/ItemRecords.h"
#include "engine/Log.h"
#include "zqrender/XSprAniData.h"

cCardEncyclopediaInfoPopup* cCardEncyclopediaInfoPopup::node() {
    auto* popup = new cCardEncyclopediaInfoPopup();
    // Deleting directly is right here because autorelease has not been called yet; after that call
    // the pool would release the popup a second time.
    if (!popup->initCardEncyclopediaInfoPopup()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

bool cCardEncyclopediaInfoPopup::initCardEncyclopediaInfoPopup() {
    if (!initWithMultiSceneOfFile(kFile, "Dictionary_bg", true, kPopupOpenActionType_Default)) return false;
    setCommandTarget(this, &cCardEncyclopediaInfoPopup::OnCommand);
    if (engine::Node* title = getControl("<text>popTitle_dice")) title->setVisible(false);
    CCZqScrollLayerEx* scroll = getControlAsCCZqScrollLayerEx("<scroll>info");
    m_page = CCZqUILayerEx::simpleUI(kFile, "Dictionary_character");
    if (!scroll || !m_page) return false;
    scroll->addItem(m_page);
    // The layer numbers must run without a gap: with layers 0, 1 and 3 the loop ends at 2 and
    // layer 3 gets no face.
    for (int i = 0;; ++i) {
        const std::string name = "<layer>card_" + std::to_string(i);
        engine::Node* layer = m_page->getControl(name.c_str());
        if (!layer) break;
        // The layer's own track text names the card item.
        ControlProperty* property = m_page->getControlProperty(name.c_str());
        XTrackData* track = property ? property->getTrackPtr() : nullptr;
        const XTrackScriptData* script = track ? track->GetDataAsScript() : nullptr;
        // strnlen keeps the read inside szText when the text fills the array without a terminator.
        // Text that is not a number gives 0, and the layer is skipped.
        const int itemId = script ? std::atoi(std::string(script->szText, strnlen(script->szText, sizeof script->szText)).c_str()) : 0;
        if (itemId <= 0) continue;
        const _ITEM_INFO* item = cGlobal::sharedClass()->GetItemInfo(itemId);
        if (!item) {
            engine::logError("cCardEncyclopediaInfoPopup: card item %d of %s has no record", itemId, name.c_str());
            return false;
        }
        cCardInfoScene* face = cCardInfoScene::create();
        // A face that cannot be set up leaves its layer empty, while a missing item record above
        // fails the whole popup.
        if (!face || !face->InitCardInfo_ItemInfo_HideLevel(item, gradeOfLayer(i), nullptr, false)) continue;
        face->UpdateSize(layer->getContentSize(), true);
        layer->addChild(face);
    }
    return true;
}

void cCardEncyclopediaInfoPopup::OnCommand(engine::Node*, void* data) {
    const char* name = static_cast<const char*>(data);
    if (name && std::strcmp(name, "<btn>close") == 0) closePopup(nullptr);
}
