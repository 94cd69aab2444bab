// Reward icons and names: a reward description (box type, item id, lucky-item store id, currency
// kind with an amount) turned into a fitted picture on a layer and into its display name.
#include <algorithm>
#include <cstring>
#include <map>
#include <string>

#include "ui/CCZqFont.h"
#include "ui/CCZqNode.h"
#include "ui/CCZqSprite.h"
#include "ui/CCZqUILayerEx.h"
#include "screens/Card/cCardInfoScene.h"
#include "screens/LuckyItem/cLuckyItemInfoScene.h"
#include "model/Account/cGlobal.h"
#include "model/Account/PlayerRecords.h"
#include "model/Account/cInventory.h"
#include "model/Account/cPlayer.h"
#include "model/Data/GlobalGameConstants.h"
#include "model/Data/InterfaceTableRecords.h"
#include "model/Data/MissionTableRecords.h"
#include "model/Data/RondelItemManager.h"
#include "model/Data/SkillManager.h"
#include "model/Data/cDataFileManager.h"
#include "ui/Text/SafeFormat.h"
#include "ui/Text/StringUtil.h"
#include "ui/Text/cStringTable.h"
#include "model/cUtil.h"
#include "engine/Log.h"

namespace {
constexpr int kIconGroupItemType = 0;
constexpr int kIconGroupCurrency = 2;
constexpr int kItemTypeDice = 3;
constexpr int kItemTypeBuff = 51;
constexpr int kCurrencySupportPointExp = 17;
constexpr int kCardFaceTag = 1501;
constexpr const char* kGoods = "spr/Store_Goods.zqspr";
constexpr const char* kDice = "spr/Store_Dice.zqspr";
constexpr const char* kBuff = "spr/buff_item_UI.zqspr";

RondelItemManager* itemTables() { return gGlobal ? gGlobal->getRondelItemManager() : nullptr; }

const _ITEM_INFO* itemRecord(int id) {
    RondelItemManager* items = itemTables();
    return items && id >= 0 ? items->GetItemInfo(id) : nullptr;
}

const _SKILL_STORE_INFO* storeRecord(int id) {
    SkillManager* skills = gGlobal ? gGlobal->getSkillManager() : nullptr;
    return skills && id >= 0 ? skills->GetSkillStoreInfo(id) : nullptr;
}

const _IconInfo* iconRow(int group, int id) { return gDataFileMan ? gDataFileMan->GetIconInfo(group, id) : nullptr; }

std::string text(const char* key) { return key && *key ? cStringTable::sharedClass()->getText(key).c_str() : ""; }

std::string field(const char* bytes, size_t size) { return std::string(bytes, strnlen(bytes, size)); }

bool startsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

// Centres the picture in the target and scales it by the smaller of the two ratios.
void fit(CCZqSprite* sprite, const engine::Size& target, const engine::Rect& rect) {
    sprite->setPosition(engine::Vec2(target.width / 2, target.height / 2));
    if (rect.size.width <= 0 || rect.size.height <= 0) return;  // nothing to scale by
    sprite->setScale(std::min(target.height / rect.size.height, target.width / rect.size.width));
}

engine::Rect animationBounds(CCZqSprite* sprite) {
    engine::Rect r;
    if (!sprite->aniGetBoundingRect(&r, false)) return engine::Rect();
    return r;
}

void startLooping(CCZqSprite* sprite) {
    sprite->aniSetPlayLoop(true);
    sprite->aniSetCurrentTime(0);
    sprite->playAnimation();
}

CCZqSprite* multiScene(const char* file, const std::string& scene) {
    return CCZqSprite::spriteMultiSceneWithFile(file, scene.c_str());
}

std::string setLabel(CCZqFont* label, const std::string& s) {
    if (label) label->setText(s.c_str());
    return s;
}
}  // namespace

int cUtil::getCurrencyPileSize(const char* sceneFormat, int64_t amount) {
    const std::string name = sceneFormat ? sceneFormat : "";
    struct Piles {
        const char* prefix;
        int64_t upTo[5];  // the largest amount of piles 1 to 5; above the last is pile 6
    };
    static const Piles kPiles[] = {
        {"Ruby_", {30, 50, 100, 300, 500}},
        {"Clove", {5, 9, 19, 39, 74}},
        {"Coin_", {3000, 10000, 99999, 299999, 499999}},
    };
    for (const Piles& p : kPiles) {
        if (!startsWith(name, p.prefix)) continue;
        for (int i = 0; i < 5; ++i)
            if (amount <= p.upTo[i]) return i + 1;
        return 6;
    }
    return 0;
}

engine::Node* cUtil::AddIconImage(CCZqLayer* layer, int boxType, int itemId, int storeId, int rewardKind,
                                  int64_t amount, bool gift, bool keepItem) {
    RondelItemManager* items = itemTables();
    const _ITEM_INFO* item = itemRecord(itemId);
    const _SKILL_STORE_INFO* store = storeRecord(storeId);
    if (!keepItem && item && item->category == 2 && item->itemType == 6) {
        rewardKind = 4;
        amount = item->duration;
    }
    std::string scene;
    const BOX_TYPE_INFO* box = items && boxType >= 0 ? items->GetBoxTypeInfo(boxType) : nullptr;
    const std::string boxScene = box ? field(box->multiSceneName, sizeof(box->multiSceneName)) : "";
    if (!boxScene.empty() && boxScene != "-1") {
        scene = boxScene;
    } else if (item && !isDefaultItemInfo(item)) {
        if (IsFixedCardPack(item)) {
            cCardInfoScene* face = layer ? GetCardInfoSceneByFixedCardPack(item) : nullptr;
            if (!face) return nullptr;
            face->UpdateSize(layer->getContentSize(), true);
            layer->addChild(face);
            return face;
        }
        scene = field(item->lobbySprMName, sizeof(item->lobbySprMName));
    } else if (store && !cUtil::isDefaultSkillStoreInfo(store)) {
        if (store->buffTime >= 1) {
            SkillManager* skills = gGlobal->getSkillManager();
            const _SKILL_UID_INFO* skill = skills->GetSkillUIDInfo(store->skillUID);
            std::string file = skill ? field(skill->itemSprFile, sizeof(skill->itemSprFile)) : "";
            if (file.empty()) file = "LuckyItem.zqspr";
            const std::string skillScene = skill ? field(skill->itemSceneName, sizeof(skill->itemSceneName)) : "";
            return AddIconImage(layer, engine::Size(), file.c_str(), skillScene.c_str(), -1);
        }
        const _IconInfo* row = iconRow(1, store->probabilityIndex);
        if (!row) {
            cLuckyItemInfoScene* slot = layer ? cLuckyItemInfoScene::node() : nullptr;
            if (!slot) return nullptr;
            slot->InitLuckyItemInfo(store->skillUID, engine::Callback<engine::Node*, void*>(), true, false);
            slot->UpdateSize(layer->getContentSize(), true);
            layer->addChild(slot, -1);
            return slot;
        }
        scene = field(row->picture, sizeof(row->picture));
    } else if (rewardKind < 1) {
        if (isDefaultItemInfo(item) || cUtil::isDefaultSkillStoreInfo(store)) scene = text("gs3026");
    } else if (const _IconInfo* row = iconRow(kIconGroupCurrency, rewardKind)) {
        const std::string format = field(row->picture, sizeof(row->picture));
        const int pile = getCurrencyPileSize(format.c_str(), amount);
        if (pile > 0) {
            // The scene name is a table text used as a format: it must take exactly one int.
            SafeFormat::format(scene, format.c_str(), "i", pile);
        } else if (format != "-1") {
            scene = format;
        }
    }
    if (!layer || scene.empty()) return nullptr;
    if (gift) scene += "_gift";
    CCZqSprite* sprite = nullptr;
    if (item && item->itemType == kItemTypeDice) sprite = multiScene(kDice, scene);
    if (!sprite && item && item->itemType == kItemTypeBuff) sprite = multiScene(kBuff, scene);
    for (const char* file : {kGoods, kDice, kBuff}) {
        if (sprite) break;
        sprite = multiScene(file, scene);
    }
    if (!sprite) return nullptr;
    startLooping(sprite);
    const engine::Rect rect = gift ? sprite->getScriptRect(scene.c_str(), "<bound>") : animationBounds(sprite);
    fit(sprite, layer->getContentSize(), rect);
    layer->addChild(sprite, -1);
    return sprite;
}

CCZqSprite* cUtil::AddIconImage(CCZqLayer* layer, const engine::Size& box, const char* file, const char* scene,
                                int zOrder) {
    if (!file || !scene) return nullptr;
    const std::string path = std::string("spr/") + file;
    CCZqSprite* sprite = CCZqSprite::spriteMultiSceneWithFile(path.c_str(), scene);
    const bool isMultiScene = sprite != nullptr;
    if (!sprite) sprite = CCZqSprite::spriteSceneWithFile(path.c_str(), scene);
    if (!sprite) return nullptr;
    engine::Rect rect = isMultiScene ? sprite->getScriptRect(scene, "<bound>") : engine::Rect();
    if (rect.size.width <= 0 || rect.size.height <= 0) rect = animationBounds(sprite);
    fit(sprite, layer ? layer->getContentSize() : box, rect);
    startLooping(sprite);
    if (layer) layer->addChild(sprite, zOrder);
    return sprite;
}

bool cUtil::AddItemIcon(CCZqLayer* layer, const char* file, const char* scene, int tag, bool gift) {
    if (!layer || !scene) return false;
    std::string name = scene;
    if (gift) name += "_gift";
    CCZqSprite* sprite = getStoreGoodsSprite(name.c_str(), file ? file : kGoods);
    if (!sprite) return false;
    const engine::Rect bounds = animationBounds(sprite);
    const engine::Size size = layer->getContentSize();
    sprite->setPosition(engine::Vec2(size.width / 2, size.height / 2));
    if (!gift && bounds.size.width != 0 && bounds.size.height != 0)
        sprite->setScale(std::min(size.height / bounds.size.height, size.width / bounds.size.width));
    sprite->setTag(tag);
    startLooping(sprite);
    layer->addChild(sprite);
    return true;
}

bool cUtil::AddItemIcon(CCZqLayer* layer, const char* scene, int tag, bool gift) {
    return AddItemIcon(layer, kGoods, scene, tag, gift) || AddItemIcon(layer, kDice, scene, tag, gift);
}

bool cUtil::AddItemIcon(CCZqLayer* layer, const _ITEM_INFO* item, int tag, bool gift) {
    if (!layer || !item) return false;
    const std::string file = "spr/" + field(item->lobbySpr, sizeof(item->lobbySpr));
    std::string scene = field(item->lobbySprMName, sizeof(item->lobbySprMName));
    if (gift) scene += "_gift";
    CCZqSprite* sprite = getStoreGoodsSprite(scene.c_str(), file.c_str());
    if (!sprite) return false;
    const engine::Size size = layer->getContentSize();
    sprite->setPosition(engine::Vec2(size.width / 2, size.height / 2));
    const engine::Rect bounds = animationBounds(sprite);
    if (!gift && bounds.size.width > 0 && bounds.size.height > 0)
        sprite->setScale(std::min(size.height / bounds.size.height, size.width / bounds.size.width));
    sprite->setTag(tag);
    startLooping(sprite);
    layer->addChild(sprite);
    return true;
}

// ---- names ----

std::string cUtil::SetIconType(CCZqFont* label, int itemId, int storeId, int rewardKind, int64_t /*amount*/) {
    const _ITEM_INFO* item = itemRecord(itemId);
    const _SKILL_STORE_INFO* store = storeRecord(storeId);
    std::string result;
    if (item && !isDefaultItemInfo(item)) {
        if (const _IconInfo* row = iconRow(kIconGroupItemType, item->itemType))
            result = text(field(row->nameKey, sizeof(row->nameKey)).c_str());
    } else if (store && !cUtil::isDefaultSkillStoreInfo(store)) {
        result = gGlobal->GetSkillNameFromSkillStoreList(storeId);
    } else if (rewardKind > 0) {
        if (const _IconInfo* row = iconRow(kIconGroupCurrency, rewardKind))
            result = text(field(row->nameKey, sizeof(row->nameKey)).c_str());
    }
    return setLabel(label, result);
}

std::string cUtil::SetIconName(CCZqFont* label, int itemId, int storeId, int rewardKind, int64_t amount) {
    const _ITEM_INFO* item = itemRecord(itemId);
    const _SKILL_STORE_INFO* store = storeRecord(storeId);
    std::string result;
    const _IconInfo* currency = rewardKind > 0 ? iconRow(kIconGroupCurrency, rewardKind) : nullptr;
    if (item && !isDefaultItemInfo(item)) {
        result = text(field(item->itemNameIndex, sizeof(item->itemNameIndex)).c_str());
    } else if (store && !cUtil::isDefaultSkillStoreInfo(store)) {
        result = gGlobal->GetSkillNameFromSkillStoreList(storeId);
    } else if (currency) {
        if (rewardKind == kCurrencySupportPointExp && MAX_SEND_SPOINT_EXP > 0 && amount >= MAX_SEND_SPOINT_EXP)
            amount /= MAX_SEND_SPOINT_EXP;
        result = text(field(currency->amountKey, sizeof(currency->amountKey)).c_str());
        STRINGUTIL::replace(result, "##AMOUNT##", std::to_string(amount).c_str());
        STRINGUTIL::replace(result, "##COMMA_AMOUNT##", NumToMoney(amount, -1, "_").c_str());
    } else if (rewardKind < 1 && (isDefaultItemInfo(item) || cUtil::isDefaultSkillStoreInfo(store))) {
        result = text("gs3025");
    }
    return setLabel(label, result);
}

std::string cUtil::SetIconNames(CCZqFont* label, const int* ids, int count, int rewardKind, int64_t amount,
                                const char* separator) {
    const std::string sep = separator ? separator : "";
    std::string result;
    for (int i = 0; ids && i < count; ++i) {
        const _ITEM_INFO* item = itemRecord(ids[i]);
        const std::string name = item ? SetIconName(nullptr, ids[i], item->skillStoreIndex, 0, 0)
                                      : SetIconName(nullptr, -1, ids[i], 0, 0);
        if (name.empty()) break;
        if (!result.empty()) result += sep;
        result += name;
    }
    const std::string currency = SetIconName(nullptr, -1, -1, rewardKind, amount);
    if (!currency.empty()) {
        if (!result.empty()) result += sep;
        result += currency;
    }
    return setLabel(label, result);
}

// ---- the small card and the flags ----

CCZqSprite* cUtil::AddPlayerSmallCard(CCZqLayer* layer, cPlayer* player) {
    if (!layer || !player) return nullptr;
    const _ITEM_INFO* card = itemRecord(player->GetUserInfo()->stCharInfo.itemInfoUID);
    if (!card) return nullptr;
    const std::string file = "spr/" + field(card->lobbySpr, sizeof(card->lobbySpr));
    CCZqSprite* sprite = CCZqSprite::spriteMultiSceneWithFile(file.c_str(), "small_card");
    if (!sprite) return nullptr;
    engine::Rect clip;
    if (!getSpriteClipBoxRect(sprite, clip, "small_card", -1)) return nullptr;
    const engine::Size size = layer->getContentSize();
    // A clip box without area gives no scale.
    if (clip.size.width > 0 && clip.size.height > 0)
        sprite->setScale(std::min(size.height / clip.size.height, size.width / clip.size.width));
    layer->addChild(sprite);
    return sprite;
}

void cUtil::AddNationFlagIcon(CCZqLayer* layer, int flagId) {
    if (!layer) return;
    layer->removeAllChildrenWithCleanup(true);
    RondelItemManager* items = itemTables();
    if (!items) return;
    const std::map<int, _NATIONAL_FLAG>& flags = items->GetNationalFlags();
    if (flags.empty() || flagId > static_cast<int>(flags.size())) return;
    auto it = flags.find(flagId);
    if (it == flags.end()) return;
    CCZqSprite* flag = multiScene("spr/nation.zqspr", field(it->second.flagName, sizeof(it->second.flagName)));
    if (!flag) return;
    const engine::Rect bounds = animationBounds(flag);
    const engine::Size size = layer->getContentSize();
    if (bounds.size.width != 0 && bounds.size.height != 0)
        flag->setScale(std::min(size.height / bounds.size.height, size.width / bounds.size.width));
    layer->addChild(flag);
}

void cUtil::renderCardWithLayerScale(CCZqLayer* layer, int grade, int itemId) {
    if (!layer) return;
    layer->removeAllChildren();
    const _ITEM_INFO* item = itemRecord(itemId);
    cCardInfoScene* face = item ? cCardInfoScene::create() : nullptr;
    if (!face || !face->InitCardInfo_ItemInfo_HideLevel(item, grade, nullptr, false)) return;
    face->UpdateSize(layer->getContentSize(), false);
    layer->addChild(face, 0, kCardFaceTag);
}

cLuckyItemInfoScene* cUtil::AddSkillIcon(CCZqLayer* layer, cSkillItem* item, int tag,
                                         const engine::Callback<engine::Node*, void*>& callback, bool flag) {
    cLuckyItemInfoScene* slot = layer ? cLuckyItemInfoScene::node() : nullptr;
    if (!slot) return nullptr;
    slot->InitLuckyItemInfo(item, callback, static_cast<int>(flag));
    slot->UpdateSize(layer->getContentSize(), false);
    layer->addChild(slot, 0, tag);
    return slot;
}

cLuckyItemInfoScene* cUtil::AddSkillIcon(CCZqLayer* layer, int skillUID, int tag,
                                         const engine::Callback<engine::Node*, void*>& callback, bool flag,
                                         const USERINFO* owner) {
    cLuckyItemInfoScene* slot = layer ? cLuckyItemInfoScene::node() : nullptr;
    if (!slot) return nullptr;
    slot->InitLuckyItemInfo(skillUID, callback, flag, false);
    slot->UpdateSize(layer->getContentSize(), false);
    slot->SetActivePrivateSetLuckyItem(owner);
    layer->addChild(slot, 0, tag);
    return slot;
}

cLuckyItemInfoScene* cUtil::SetCharacterSkillImage(CCZqLayer* layer, int characterType, int grade,
                                                   const engine::Callback<engine::Node*, void*>& callback,
                                                   CHARACTER_SKILL_ORDER order) {
    RondelItemManager* items = itemTables();
    if (!layer || !items) return nullptr;
    const int skill = order == CHARACTER_SKILL_ORDER_FIRST    ? items->GetSPlusSkillUID(grade, characterType)
                      : order == CHARACTER_SKILL_ORDER_SECOND ? items->GetSpecialSkillUID(grade, characterType)
                                                              : 0;
    if (skill < 0) return nullptr;
    cLuckyItemInfoScene* slot = cLuckyItemInfoScene::node();
    if (!slot) return nullptr;
    slot->InitLuckyItemInfo(skill, callback, true, false);
    slot->UpdateSize(layer->getContentSize(), false);
    if (CCZqUILayerEx* ui = slot->getSlot()) ui->setTag(static_cast<int>(order));
    layer->addChild(slot);
    return slot;
}

void cUtil::SetCharacterSkillText(CCZqFont* label, int characterType, int grade, int enchantExp,
                                  CHARACTER_SKILL_ORDER order) {
    RondelItemManager* items = itemTables();
    if (!label || !items) return;
    const int skill = order == CHARACTER_SKILL_ORDER_FIRST    ? items->GetSPlusSkillUID(grade, characterType)
                      : order == CHARACTER_SKILL_ORDER_SECOND ? items->GetSpecialSkillUID(grade, characterType)
                                                              : 0;
    if (skill < 0) return;
    const int level = items->GetCharacterCardLevel(characterType, grade, enchantExp);
    label->setText(getSkillMainDescriptionByUID(skill, level, 0, false, nullptr).c_str());
}
