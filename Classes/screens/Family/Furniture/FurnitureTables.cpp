/*
 * Looks up furniture, shop and buff rows in the item tables and turns them into text or pictures
 * for the screens. Each lookup fetches the tables anew and gives null, 0 or an empty list when
 * they are absent. addBuffIcon takes a scene name from the buff row and passes the sprite to
 * fitInLayer, which scales and attaches it.
 */
#include "FurnitureTables.h"

#include <algorithm>
#include <cstring>

#include "ui/CCZqSprite.h"
#include "model/Account/cGlobal.h"
#include "model/Data/RondelItemManager.h"
#include "ui/Text/StringUtil.h"
#include "ui/Text/cStringTable.h"

namespace furnituretables {

namespace {
RondelItemManager* tables() { return cGlobal::sharedClass()->getRondelItemManager(); }
}  // namespace

const FAMILY_FURNITURE_INFO* row(int furnitureId) {
    const RondelItemManager* t = tables();
    return t ? t->GetFamilyFurnitureInfo(furnitureId) : nullptr;
}

std::vector<FAMILY_FURNITURE_INFO> placeRows(int place) {
    // A dynamic_cast of null gives null, so missing tables and tables of another class both end in
    // the empty list.
    const auto* client = dynamic_cast<const RondelItemManagerClient*>(tables());
    return client ? client->getFurnitureList(place) : std::vector<FAMILY_FURNITURE_INFO>();
}

int stockId(int start, int furnitureId) {
    const auto* client = dynamic_cast<const RondelItemManagerClient*>(tables());
    return client ? client->GetFurnitureToStockID(start, furnitureId) : 0;
}

const _ITEM_INFO* stockItem(int start, int furnitureId) {
    const int id = stockId(start, furnitureId);
    return id > 0 ? cGlobal::sharedClass()->getItemInfo(id) : nullptr;
}

std::string keyText(const char* bytes, size_t size) {
    return cStringTable::sharedClass()->getText(std::string(bytes, strnlen(bytes, size)).c_str()).c_str();
}

bool fitInLayer(engine::Node* layer, CCZqSprite* sprite) {
    if (!layer || !sprite) return false;
    sprite->aniSetPlayLoop(true);
    sprite->playAnimation();
    engine::Rect bound;
    const engine::Size box = layer->getContentSize();
    // Both sides must be positive because they divide the layer's size; otherwise the sprite keeps
    // its scale and its origin goes to the layer's middle.
    if (sprite->aniGetBoundingRect(&bound, true) && bound.size.width > 0 && bound.size.height > 0) {
        const float scale = std::min(box.width / bound.size.width, box.height / bound.size.height);
        sprite->setScale(scale);
        // The picture's middle, not the sprite's origin, has to land on the layer's middle. For a
        // 200x100 layer and bounds of 50x50 at (-10, 0), the scale is min(4, 2) = 2, the middle
        // (15, 25) and the position (70, 0).
        const engine::Vec2 middle(bound.origin.x + bound.size.width / 2, bound.origin.y + bound.size.height / 2);
        sprite->setPosition(engine::Vec2(box.width / 2 - middle.x * scale, box.height / 2 - middle.y * scale));
    } else {
        sprite->setPosition(engine::Vec2(box.width / 2, box.height / 2));
    }
    layer->addChild(sprite);
    return true;
}

std::string timeText(const char* key, long long seconds, bool twoDigitDays) {
    // 93784 seconds give day 1 ("01" with twoDigitDays), hour "02", minute "03" and second "04".
    const long long left = std::max(0LL, seconds);
    std::string text = cStringTable::sharedClass()->getText(key).c_str();
    const int days = static_cast<int>(left / 86400);
    if (twoDigitDays) STRINGUTIL::replacef(text, "##DAY##", "%02d", days);
    else STRINGUTIL::replace(text, "##DAY##", days);
    STRINGUTIL::replacef(text, "##HOUR##", "%02d", static_cast<int>(left % 86400 / 3600));
    STRINGUTIL::replacef(text, "##MIN##", "%02d", static_cast<int>(left % 3600 / 60));
    STRINGUTIL::replacef(text, "##SEC##", "%02d", static_cast<int>(left % 60));
    return text;
}

bool addBuffIcon(engine::Node* layer, int buffId) {
    const RondelItemManager* t = tables();
    const _BUFF_SYSTEM_DATA_INFO* buff = t ? t->GetBuffSystemData(buffId) : nullptr;
    if (!buff || !layer) return false;
    const std::string scene(buff->BuffIcon, strnlen(buff->BuffIcon, sizeof buff->BuffIcon));
    return fitInLayer(layer, CCZqSprite::spriteMultiSceneWithFile(kBuffIconFile, scene.c_str()));
}

}  // namespace furnituretables
