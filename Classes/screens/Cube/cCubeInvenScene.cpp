/*
 * Shows one place of the cube queue. InitCubeInven builds the layout for a cube, and UpdateInven
 * then applies the slot state to the cover and to the matching queue button on the main cube
 * layer. The setters only store their values, so UpdateInven has to run after them for a change to
 * be seen.
 */
#include "cCubeInvenScene.h"

#include "ui/CCZqSprite.h"
#include "ui/CCZqUILayerEx.h"
#include "CubeRecords.h"
#include "CubeUi.h"
#include "screens/Shop/cCubeScene.h"
#include "model/Account/OwnedItems.h"
#include "model/Data/ShopTableRecords.h"
#include "model/GlobalTags.h"
#include "ui/Text/cStringTable.h"
#include "engine/MenuItem.h"

cCubeInvenScene* cCubeInvenScene::node() {
    auto* entry = new cCubeInvenScene();
    if (!entry->init()) {
        delete entry;
        return nullptr;
    }
    entry->autorelease();
    return entry;
}

void cCubeInvenScene::InitCubeInven(cCubeItem* cube) {
    m_cubeUID = cube ? cube->GetCubeItem()->cubeUID : 0;
    // Removes the layout of the previous cube, so that repeated calls do not stack layouts and the
    // tag lookup in UpdateInven finds the new one. A null cube leaves UID 0 and a layout without
    // cube details.
    removeChildByTag(tagCUBE_UILAYER_CUBE_SLOT_INVENTORY_cCubeInvenScene, true);
    CCZqUILayerEx* layout = CCZqUILayerEx::simpleUI(cube::kItemFile, "queue_list");
    if (layout) {
        addChild(layout, 0, tagCUBE_UILAYER_CUBE_SLOT_INVENTORY_cCubeInvenScene);
        if (const CUBE_DATA_INFO* row = cube ? cube->getCubeInfo() : nullptr) {
            const std::string mounted = cube::field(row->cubuProgressStauts1, sizeof row->cubuProgressStauts1);
            cube::playScene(layout->getControlAsCCZqSprite("<scene>cube_dummy"), mounted.c_str(), true);
            const std::string bubble = cube::field(row->cubeTextBubble, sizeof row->cubeTextBubble);
            // A field of "-1" stands for no bubble, so both the frame and its text are hidden.
            cube::show(layout, "<scene>text_bubble", bubble != "-1");
            cube::show(layout, "<_text>text_bubble", bubble != "-1");
            if (bubble != "-1") cube::setLabel(layout, "<_text>text_bubble", cStringTable::sharedClass()->getText(bubble.c_str()).c_str());
        }
    }
    UpdateInven();
}

void cCubeInvenScene::UpdateInven() {
    auto* layout = dynamic_cast<CCZqUILayer*>(getChildByTag(tagCUBE_UILAYER_CUBE_SLOT_INVENTORY_cCubeInvenScene));
    cube::show(layout, "<scene>cover", m_slotState == kMounted);
    cCubeScene* scene = cCubeScene::getBuilt();
    CCZqUILayer* main = scene ? scene->getMainLayer() : nullptr;
    // m_invenNum counts from 0 and the button names from 1: place 0 controls "<btn>queue1".
    engine::Node* button = main ? main->getControl(cube::numbered("<btn>queue%d", m_invenNum + 1).c_str()) : nullptr;
    if (auto* item = dynamic_cast<engine::MenuItem*>(button)) item->setEnabled(m_slotState != kMounted);
}
