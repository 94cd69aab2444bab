// Ranking emblems, league reward rows, treasure chance icons and currency pictures.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "ui/CCZqAnimationUILayer.h"
#include "ui/CCZqAnimationUILayerEx.h"
#include "ui/CCZqSpriteACT.h"
#include "screens/InGame/Framework/CInGameData.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqNode.h"
#include "ui/CCZqSprite.h"
#include "ui/CCZqUILayer.h"
#include "ui/CCZqUILayerEx.h"
#include "ui/cImgNumber.h"
#include "model/League/cLeagueManager.h"
#include "model/Data/ClientTableRecords.h"
#include "model/Data/InterfaceTableRecords.h"
#include "model/Data/SkillManager.h"
#include "model/Data/SkillRecords.h"
#include "model/Data/cDataFileManager.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Account/cPlayer.h"
#include "model/Data/ItemRecords.h"
#include "model/Data/ItemTableRecords.h"
#include "model/Data/LeagueTableRecords.h"
#include "model/Data/RewardTableRecords.h"
#include "model/Data/RgnRecords.h"
#include "model/Data/RondelItemManager.h"
#include "model/cUtil.h"
#include "zqrender/XSprAniData.h"

namespace {

constexpr const char* kEmblemFile = "spr/emblem.zqspr";
// The emblem used when the tables or the player are not there, when no row covers the rank, and
// for the right side of a dual deck.
constexpr const char* kDefaultEmblem = "emblem7";

// Null until both the global object and its inventory exist, so callers also use it to test
// whether the tables can be read.
RondelItemManager* itemTables() {
    cInventory* inv = gGlobal ? gGlobal->getInventory() : nullptr;
    return inv ? inv->getRondelItemManager() : nullptr;
}

// The emblem of the first row covering value, empty when none does.
std::string coveringEmblem(const RondelItemManager* tables, int value, bool percentile) {
    // Both ends of a row's range count as inside, and the lowest index wins where ranges overlap.
    // The percentile flag picks which kind of row is read, so value must be a rank or a percentage
    // to match it.
    for (int i = 0; i < kAllRankRewardRows; ++i) {
        const ALLRANK_REWARD_INFO* row = tables->GetAllRankRewardInfo(i, percentile);
        if (row && row->minRank <= value && value <= row->maxRank) {
            // The length is bounded by the field's size because a name that fills the field has no
            // terminating zero.
            return std::string(row->emblem, strnlen(row->emblem, sizeof(row->emblem)));
        }
    }
    return std::string();
}

CCZqSprite* addEmblemScene(CCZqLayer* layer, const std::string& scene) {
    CCZqSprite* sprite = CCZqSprite::spriteSceneWithFile(kEmblemFile, scene.c_str());
    if (!sprite) return nullptr;
    sprite->playAnimation();
    layer->addChild(sprite);
    return sprite;
}

}  // namespace

// Looks for a row by the plain rank first and by percentage only if no rank range covers it. A
// rank or total of -1 stands for the player's own value of last week, each replaced on its own.
std::string cUtil::getRankEmblemScene(int rank, int total, bool small, EDECK_LOW_TYPE deckSide) {
    std::string scene = kDefaultEmblem;
    RondelItemManager* tables = itemTables();
    cPlayer* me = gGlobal ? gGlobal->GetMyPlayerInfoInLobby() : nullptr;
    if (tables && me) {
        const int r = rank == -1 ? me->GetUserInfo()->lastWeek_AllRank : rank;
        const int t = total == -1 ? me->GetUserInfo()->lastWeek_TotalUser : total;
        std::string found = coveringEmblem(tables, r, false);
        if (found.empty() && t > 0) {
            // A rank of 0 counts as last place: with 500 users it gives 500 / 500, so 100 percent.
            // Other ranks are cut down to a whole percentage, so rank 30 of 400 is 7.5 and becomes
            // 7. A rank above the total is held at 100.
            const int counted = r == 0 ? t : r;
            const int percent =
                std::min(100, static_cast<int>(static_cast<float>(counted) / static_cast<float>(t) * 100.0F));
            found = coveringEmblem(tables, percent, true);
        }
        if (!found.empty()) scene = found;
    }
    // This comes after the lookup so that it overrides any row found, and before the suffix so
    // that the small form still applies and gives "emblem7_s".
    if (deckSide == EDECKLOW_DUAL_RIGHT) scene = kDefaultEmblem;
    if (small) scene += "_s";
    return scene;
}

void cUtil::addEmblem(CCZqLayer* layer, int rank, int total, bool small, bool fit, EDECK_LOW_TYPE deckSide) {
    // getRankEmblemScene would answer with the default emblem when the tables or the player are
    // missing; here the layer is left empty in that case.
    if (!layer || !itemTables() || !gGlobal || !gGlobal->GetMyPlayerInfoInLobby()) return;
    CCZqSprite* sprite = addEmblemScene(layer, getRankEmblemScene(rank, total, small, deckSide));
    if (!sprite || !fit) return;
    engine::Rect bounds;
    // Without usable bounds the emblem stays on the layer at its own size; the test also keeps the
    // division below away from zero.
    if (!sprite->aniGetBoundingRect(&bounds, false) || bounds.size.width <= 0 || bounds.size.height <= 0) return;
    const engine::Size size = layer->getContentSize();
    // The smaller of the two ratios keeps the whole emblem inside the layer. A 100 x 60 layer with
    // 50 x 40 bounds gives 2.0 and 1.5, so the scale is 1.5.
    sprite->setScale(std::min(size.height / bounds.size.height, size.width / bounds.size.width));
}

// Takes a ready percentage and skips the rank ranges. There is no default emblem here: a
// percentage that no row covers adds nothing.
void cUtil::addEmblemPercentile(CCZqLayer* layer, int percent, bool small) {
    RondelItemManager* tables = itemTables();
    if (!layer || !tables) return;
    std::string scene = coveringEmblem(tables, percent, true);
    if (scene.empty()) return;
    if (small) scene += "_s";
    addEmblemScene(layer, scene);
}

void cUtil::SetChapionLeagueRewardInfo(stLeagueRewardInfo& out, const CHAMPION_REWARD& row) {
    out.rewardType = row.rewardType;
    out.winConditionMin = row.winConditionMin;
    out.winConditionMax = row.winConditionMax;
    for (int i = 0; i < 3; ++i) out.rewardStockID[i] = row.rewardItemIds[i];
    out.skillUID = row.skillUID;
    out.displayIcon = row.displayIcon;
}

// The scene comes from the row found for the win count. A missing row, an empty name or a scene
// that does not load leaves the layer as it was.
void cUtil::addChampionLeagueEmblem(CCZqLayer* layer, int wins, bool small) {
    if (!layer || !gDataFileMan) return;
    const stConWinModeEmblemInfo* row = gDataFileMan->findConWinModeEmblemInfo(wins);
    if (!row) return;
    // The row's scene name fills the 64 bytes after its win count.
    std::string scene(reinterpret_cast<const char*>(row->body), strnlen(reinterpret_cast<const char*>(row->body),
                                                                         sizeof(row->body)));
    if (scene.empty()) return;
    if (small) scene += "_s";
    CCZqSprite* sprite = CCZqSprite::spriteSceneWithFile(kEmblemFile, scene.c_str());
    if (!sprite) return;
    // Here the emblem is fitted without being asked and placed at the layer's middle. If its
    // bounds cannot be read it is still shown, unscaled.
    const engine::Size size = layer->getContentSize();
    engine::Rect bounds;
    if (sprite->aniGetBoundingRect(&bounds, false) && bounds.size.width > 0 && bounds.size.height > 0)
        sprite->setScale(std::min(size.height / bounds.size.height, size.width / bounds.size.width));
    sprite->setPosition(engine::Vec2(size.width / 2, size.height / 2));
    sprite->playAnimation();
    layer->addChild(sprite);
}

namespace {

constexpr const char* kLeagueEmblemFile = "spr/cp_emblem.zqspr";

// Takes the 16-byte array by reference, so the size is known at compile time and a name of exactly
// 16 characters is read without running past the field.
std::string sceneName(const char (&field)[16]) { return std::string(field, strnlen(field, sizeof(field))); }

// A "numlayer" panel showing the count; null when the layout is missing.
CCZqUILayerEx* leagueNumber(bool jackpot, int number) {
    CCZqUILayerEx* panel = CCZqUILayerEx::simpleUI(kLeagueEmblemFile, jackpot ? "d_numlayer" : "numlayer");
    if (!panel) return nullptr;
    // A layout without the number control still yields a panel, just without digits. The 16-byte
    // buffer holds any 32-bit int, whose longest form has 11 characters.
    if (cImgNumber* digits = panel->getControlAsImgNumber("<imgNum>num")) {
        char text[16];
        std::snprintf(text, sizeof(text), "%d", number);
        digits->SetText(ZqString(text), false);
    }
    return panel;
}

// The loop flag chooses between a scene that repeats and one held still; the animated emblem uses
// the still form for its back.
CCZqSprite* emblemScene(const std::string& scene, bool loop) {
    CCZqSprite* sprite = CCZqSprite::spriteSceneWithFile(kLeagueEmblemFile, scene.c_str());
    if (!sprite) return nullptr;
    if (loop) {
        sprite->aniSetPlayLoop(true);
        sprite->playAnimation();
    } else {
        sprite->stopAnimation();
    }
    return sprite;
}

// The emblem takes its back layer's size, then sits centred in the layer, fitted by size.
void fitEmblem(CCZqLayer* layer, engine::Node* emblem, const engine::Size& backSize) {
    emblem->setContentSize(backSize);
    // The box is measured after the content size is set and before the scale is applied, so
    // position and scale both come from the unscaled size. A 200 x 100 layer and a 100 x 100 back
    // give position (50, 0) and scale 1.
    const engine::Size size = emblem->getBoundingBox().size;
    const engine::Size outer = layer->getContentSize();
    emblem->setPosition(engine::Vec2((outer.width - size.width) / 2, (outer.height - size.height) / 2));
    if (size.width > 0 && size.height > 0)
        emblem->setScale(std::min(outer.height / size.height, outer.width / size.width));
}

}  // namespace

// Builds the emblem in one of two forms. The animated one plays once, goes from the previous
// number to this one and reports to onEnd; the idle one loops and never uses onEnd. The emblem
// joins the layer as the last step, so false means that the layer got nothing.
bool cUtil::LeagueEmblem(int season, CCZqLayer* layer, int league, int number, bool animate,
                         const engine::Callback<engine::Node*>& onEnd) {
    if (!layer) return false;
    const LEAGUE_ICON* icon = cLeagueManager::sharedClass()->getLeagueIcon(season, league, number);
    if (!icon) return false;
    const bool jackpot = season == LEAGUE_SEASON_JACKPOT;
    if (animate) {
        CCZqAnimationUILayer* emblem =
            CCZqAnimationUILayer::simpleUI(kLeagueEmblemFile, jackpot ? "d_back_ani" : "back_ani", false);
        if (!emblem) return false;
        CCZqLayer* back = emblem->getControlAsCCZqLayer("<_layer>back");
        if (back)
            if (CCZqSprite* sprite = emblemScene(sceneName(icon->backScene), false)) back->addChild(sprite);
        if (CCZqLayer* front = emblem->getControlAsCCZqLayer("<_layer>front")) {
            if (CCZqAnimationUILayerEx* face =
                    CCZqAnimationUILayerEx::simpleUI(kLeagueEmblemFile, sceneName(icon->frontScene).c_str())) {
                // In the animated form the back and the face are stopped, and the outer layout is
                // the one that is played.
                face->stopAnimation();
                front->addChild(face);
            }
        }
        // Draws the emblem for the number before this one inside the layout, so for number 3 the
        // previous emblem shows 2 and the next number 3. The call passes animate as false, which
        // keeps the recursion one level deep. If number - 1 has no icon, the whole call fails.
        if (CCZqLayer* previous = emblem->getControlAsCCZqLayer("<_layer>prevemblem"))
            if (!LeagueEmblem(season, previous, league, number - 1, false)) return false;
        if (CCZqLayer* next = emblem->getControlAsCCZqLayer("<_layer>nextnum"))
            if (CCZqUILayerEx* digits = leagueNumber(jackpot, number)) next->addChild(digits);
        // The back layer sets the size to fit by; a layout without one falls back to its own
        // content size.
        fitEmblem(layer, emblem, back ? back->getContentSize() : emblem->getContentSize());
        // The end target is set and looping switched off before play starts, so the single run can
        // come to an end and report it.
        emblem->playEndTarget(onEnd);
        emblem->stopAnimation();
        emblem->aniSetPlayLoop(false);
        emblem->playAnimation();
        layer->addChild(emblem);
        return true;
    }
    CCZqUILayer* emblem = CCZqUILayer::simpleUI(kLeagueEmblemFile, jackpot ? "d_back_idle" : "back_idle");
    if (!emblem) return false;
    CCZqLayer* effect = emblem->getControlAsCCZqLayer("<layer>effect");
    // The effect layer is required in the idle form, while a missing back or front only leaves out
    // that part.
    if (!effect) return false;
    CCZqLayer* back = emblem->getControlAsCCZqLayer("<layer>back");
    if (back)
        if (CCZqSprite* sprite = emblemScene(sceneName(icon->backScene), true)) back->addChild(sprite);
    if (CCZqLayer* front = emblem->getControlAsCCZqLayer("<layer>front")) {
        if (CCZqAnimationUILayerEx* face =
                CCZqAnimationUILayerEx::simpleUI(kLeagueEmblemFile, sceneName(icon->frontScene).c_str())) {
            // The digits are a child of the face, not of the front layer, so without a face scene
            // no number appears.
            if (CCZqUILayerEx* digits = leagueNumber(jackpot, number)) face->addChild(digits);
            face->aniSetPlayLoop(true);
            face->playAnimation();
            front->addChild(face);
        }
    }
    if (CCZqSprite* sprite = emblemScene(sceneName(icon->effectScene), true)) effect->addChild(sprite);
    fitEmblem(layer, emblem, back ? back->getContentSize() : emblem->getContentSize());
    layer->addChild(emblem);
    return true;
}

// Shows one league reward, given as an item id or as a skill store id, in a scene of the league's
// own file. The panel is added to the layer only at the end, so each false return leaves the layer
// unchanged.
bool cUtil::LeagueRewardItem(const char* scene, CCZqLayer* layer, int itemId, int storeId, bool champion,
                             int zOrder) {
    cInventory* inventory = gGlobal ? gGlobal->getInventory() : nullptr;
    SkillManager* skills = inventory ? inventory->getSkillManager() : nullptr;
    if (!layer || !inventory || !skills || !itemTables() || !scene) return false;
    CCZqUILayerEx* ui =
        CCZqUILayerEx::simpleUI(champion ? "spr/Championleague.zqspr" : "spr/jackpotleague.zqspr", scene);
    if (!ui) return false;
    CCZqLayer* reward = ui->getControlAsCCZqLayer("<layer>reward_item");
    if (!reward) return false;
    const _SKILL_STORE_INFO* store = skills->GetSkillStoreInfo(storeId);
    // The icon and name calls take the store index, not the store id, so the id is translated
    // first; an id without a store record becomes -1.
    const int storeIndex = store ? store->storeIndex : -1;
    AddIconImage(reward, -1, itemId, storeIndex, -1, -1, true, false);
    // SetIconName is called with a null label just for the string it returns, which is then set on
    // the label here.
    if (CCZqFont* name = ui->getControlAsCCZqFont("<text>reward"))
        name->setText(SetIconName(nullptr, itemId, storeIndex, -1, -1).c_str());
    if (CCZqSprite* effect = ui->getControlAsCCZqSprite("<scene>effect")) {
        effect->stopAnimation();
        effect->aniSetPlayLoop(true);
        effect->playAnimation();
    }
    layer->addChild(ui, zOrder);
    return true;
}

void cUtil::AddTreasureRewardIcon(CCZqLayer* layer, int difficulty, int index) {
    if (!layer) return;
    // The starting format serves difficulty 1 and every value outside 2 to 6. Values 4 to 6 repeat
    // the three grades under the tr2 prefix: difficulty 5 with index 2 gives "tr2_normal2_gift".
    const char* format = "tr1_easy%d_gift";
    switch (difficulty) {
    case 2: format = "tr1_normal%d_gift"; break;
    case 3: format = "tr1_hard%d_gift"; break;
    case 4: format = "tr2_easy%d_gift"; break;
    case 5: format = "tr2_normal%d_gift"; break;
    case 6: format = "tr2_hard%d_gift"; break;
    default: break;
    }
    char scene[64];
    std::snprintf(scene, sizeof(scene), format, index);
    constexpr const char* kFile = "spr/Store_Goods.zqspr";
    // The same scene is loaded twice: the layer is used only to measure its main sprite, and the
    // sprite is what gets shown. Both must load or nothing is added.
    CCZqUILayer* ui = CCZqUILayer::simpleUI(kFile, scene);
    CCZqSprite* sprite = CCZqSprite::spriteMultiSceneWithFile(kFile, scene);
    if (!ui || !sprite) return;
    engine::Rect bounds;
    CCZqSprite* main = ui->GetMainSpr();
    // The scale follows the width alone, so a tall picture may reach beyond the layer's height.
    // Without bounds the sprite keeps its own scale.
    if (main && main->aniGetBoundingRect(&bounds, false) && bounds.size.width > 0)
        sprite->setScale(layer->getContentSize().width / bounds.size.width);
    const engine::Size size = layer->getContentSize();
    sprite->setPosition(engine::Vec2(size.width / 2, size.height / 2));
    layer->addChild(sprite);
}

// Joins up to three names, the item and the two currencies, one to a line. The currencies are
// named with their maximum amounts. Gives an empty string when the level and stage have no reward
// record.
std::string cUtil::GetTreasureRewardNameText(int level, int stage) {
    TREASURE_ATTACK_REWARD reward{};
    if (!gDataFileMan || !gDataFileMan->FindTreasureRewardInfo(level, stage, &reward)) return "";
    // The reward's item id is the int32 after the second currency's maximum.
    int32_t itemId = 0;
    // Copying the bytes reads the id without needing the reserved bytes to be aligned for an
    // int32.
    std::memcpy(&itemId, reward.reserved, sizeof(itemId));
    std::string first = SetIconName(nullptr, itemId, -1, -1, -1);
    // The record does not tell which kind of id it holds, so an id that gives no item name is
    // tried again as a lucky item.
    if (first.empty()) first = SetIconName(nullptr, -1, itemId, -1, -1);
    const std::string second = SetIconName(nullptr, -1, -1, reward.currencyType1, reward.currencyMaxValue1);
    const std::string third = SetIconName(nullptr, -1, -1, reward.currencyType2, reward.currencyMaxValue2);
    std::string text;
    // An empty name brings no line break with it, so a reward without a first currency shows the
    // item directly above the second currency.
    if (!first.empty()) text += first + "\n";
    if (!second.empty()) text += second + "\n";
    text += third;
    return text;
}

void cUtil::AddTreasureRewardName(CCZqFont* label, int level, int stage) {
    if (!label) return;
    TREASURE_ATTACK_REWARD reward{};
    // The record is looked up here first because the text function answers a missing one with an
    // empty string, which would wipe the label; this way the label keeps its text.
    if (!gDataFileMan || !gDataFileMan->FindTreasureRewardInfo(level, stage, &reward)) return;
    label->setText(GetTreasureRewardNameText(level, stage).c_str());
}

// Returns 0 when nothing could be set, 1 when the type has its own icon and 2 when the general
// "itemchance_2" is shown. An item goes before a currency, and a stock id without an item record
// falls through to the currency.
int cUtil::SetItemChanceIcon(CCZqSprite* sprite, TREASURE_DEFENCE_CARD_CHANCE* chance) {
    if (!sprite || !chance) return 0;
    const char* scene = "itemchance_2";
    bool specific = true;
    cInventory* inv = gGlobal ? gGlobal->getInventory() : nullptr;
    const _ITEM_INFO* item = inv && chance->stockID > 0 ? inv->GetItemInfo(chance->stockID) : nullptr;
    if (item) {
        switch (item->itemType) {
            case 0: scene = "itemchance_5"; break;
            case 7: scene = "itemchance_3"; break;
            case 27: scene = "itemchance_1"; break;
            // An item of another type ends here with the general icon; the currency is not looked
            // at any more.
            default: specific = false; break;
        }
    } else if (chance->currencyType >= 1 && chance->currencyValue >= 1) {
        switch (chance->currencyType) {
            case 2: scene = "itemchance_5"; break;
            case 5: scene = "itemchance_3"; break;
            case 10: scene = "itemchance_1"; break;
            case 16: scene = "itemchance_4"; break;
            default: specific = false; break;
        }
    } else {
        specific = false;
    }
    if (!sprite->setSceneWithName(scene, true)) return 0;
    return specific ? 1 : 2;
}

// Either control may be null and the other is still filled. A kind not listed leaves the icon's
// scene as it is, while the label always gets the amount.
void cUtil::SetCurrency(CCZqSprite* icon, CCZqFont* label, int kind, int64_t amount) {
    const char* scene = nullptr;
    switch (kind) {
        case 1: scene = "icon_cash"; break;
        case 2: scene = "icon_zam"; break;
        case 3:
        case 5: scene = "icon_Money"; break;
        case 4: scene = "icon_social"; break;
        case 10: scene = "icon_Dust"; break;
        case 15: scene = "icon_ring"; break;
        default: break;
    }
    if (icon && scene) icon->setMultiSceneWithName(scene, true);
    if (label) label->setText(NumToMoney(amount, -1, "_").c_str());
}

// Recolours by moving the sheet number of layer 0 in the scene that track 0 shows. The base comes
// from the layer's first key, not from the override, so a second call replaces the colour instead
// of adding to it. A first sheet of 4, colour 2 and step 10 give sheet 24.
bool cUtil::PinLandMarkColourImage(CCZqSprite* landmark, int colour, int64_t step) {
    const XTrackData* track = landmark ? landmark->aniGetTrack(0) : nullptr;
    const XTrackSceneData* data = track ? track->GetDataAsScene() : nullptr;
    if (!data) return false;
    const int scene = data->nScene;
    const XLayerData* layer = landmark->getLayer(scene, 0);
    const XLayerKey* first = layer ? layer->GetKey(0) : nullptr;
    XOVERRIDELAYERINFO* info = landmark->getOverrideLayerInfo(scene, 0);
    if (!first || !info) return false;
    info->nSheet = static_cast<int16_t>(first->nSheet + colour * step);
    // The flag is added with an or, so other overrides already set on this layer stay in force.
    info->byFlags |= kOverrideImage;
    return true;
}

// Tries the "tcv" track first and returns at once if that works. Otherwise the sheet is moved,
// with the map's block count as the distance between colours, which needs the map data to be
// loaded; without it the result is 0.
int cUtil::ChangeLandMarkColor(CCZqSpriteACT* landmark, int colour) {
    if (!landmark) return 0;
    if (landmark->setTrackColor("tcv", colour)) return 1;
    const stMapRgnInfo* map = CInGameData::getMapData();
    if (!map) return 0;
    return PinLandMarkColourImage(landmark, colour, map->i64BlockCount) ? 1 : 0;
}
