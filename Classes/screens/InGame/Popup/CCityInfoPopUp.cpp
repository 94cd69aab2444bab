/*
 * Fills the popup that describes one board square. The square's region record supplies the fixed
 * data (class, type, base prices), and its block on the board supplies the live state (owner,
 * buildings, visits). initCityInfoPopUp picks one of three builders by the record's class; that
 * builder loads a scene from the shared sprite file and then writes its texts. The conquest-side
 * labels and the distance rows come last, on top of whatever the builder has shown. A builder that
 * returns false stops the whole setup.
 */
#include "CCityInfoPopUp.h"

#include <cstdio>
#include <string>

#include "screens/InGame/Board/CObjectBoard.h"
#include "model/Data/PosType.h"
#include "ui/CCZqSpriteACT.h"
#include "screens/InGame/CObjectBlock.h"
#include "screens/InGame/Framework/CInGameData.h"
#include "PopupQueries.h"
#include "screens/InGame/cInGameHelper.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqMenuItemSprite.h"
#include "ui/CCZqNode.h"
#include "model/Account/GlobalRecords.h"
#include "model/Account/cGlobal.h"
#include "model/Data/CRgnInfo.h"
#include "model/Data/RgnRecords.h"
#include "ui/Text/SafeFormat.h"
#include "model/cUtil.h"
#include "engine/Log.h"
#include "zqrender/XSprAniData.h"

namespace {
constexpr int kIngameOpenAction = 0;
// Property kinds share one numbering throughout: 0 is the land, 1 to 3 are villa, building and
// hotel, 4 is the landmark.
constexpr int kLandMarkKind = 4;

// Null without global data or without a room, so callers test the result unless an earlier step
// has already proved the room exists.
const ROOMINFO* room() {
    cGlobal* global = cGlobal::sharedClass();
    return global ? global->getRoomInfo() : nullptr;
}

CRgnInfo* regions() {
    cGlobal* global = cGlobal::sharedClass();
    return global ? global->getRgnInfo() : nullptr;
}

// Squares per side of the room's map, 0 when unknown.
int squaresPerSide() {
    // Zero is the marker for an unknown side length. Callers divide by this value and must test it
    // first.
    const ROOMINFO* r = room();
    CRgnInfo* rgn = regions();
    const stMapRgnInfo* map = r && rgn ? rgn->GetMapRgnInfo(r->mapKind) : nullptr;
    return map && map->iLineBlockCount > 0 ? map->iLineBlockCount : 0;
}

int mySlot() {
    return cInGameHelper::sharedClass()->GetMyControlPlayerClientPnumByNowTurn();
}

// The struct record holds a server player number while the control test takes a client number,
// hence the conversion. Ask only about a square whose owner flag is set.
bool ownedByMe(const stSTRUCT_INFO& info) {
    cInGameHelper* helper = cInGameHelper::sharedClass();
    return helper->IsEnableControlByClientPnum(helper->GetPNum_ByServPN(info.OwnerServPNum));
}

// Returns a copy, so later changes on the board do not reach it. Without a block the
// value-initialised record comes back, and present is how a caller tells that from a real block
// that nobody owns.
stSTRUCT_INFO structOf(int square, bool* present) {
    stSTRUCT_INFO info{};
    CObjectBlock* block = popupquery::block(square);
    if (present) *present = block != nullptr;
    if (block) info = block->getStructInfo();
    return info;
}
}  // namespace

// The constructor is protected, so outside code gets its instance here. The popup has no scene
// until initCityInfoPopUp has succeeded.
CCityInfoPopUp* CCityInfoPopUp::node() {
    return finishNode(new CCityInfoPopUp);
}

const stRgnInfo* CCityInfoPopUp::regionRecord(int square) {
    const ROOMINFO* r = room();
    CRgnInfo* rgn = regions();
    const stMapRgnInfo* map = r && rgn ? rgn->GetMapRgnInfo(r->mapKind) : nullptr;
    if (!map) return nullptr;
    // Both values index fixed-size arrays, so they are checked before the access. The limit is the
    // table size and not the map's own square count.
    if (r->seedType < 0 || r->seedType >= RGN_SEED_COUNT || square < 0 || square >= RGN_MAX_SQUARES) {
        engine::log("city info: square %d of money grade %d is outside the region table", square, r->seedType);
        return nullptr;
    }
    return &map->stBlock[r->seedType][square];
}

void CCityInfoPopUp::setText(const char* control, const char* text) {
    // A null text becomes an empty one. The cast only satisfies the parameter type.
    changeCtrlMultiScene(this, control, "<text>", const_cast<char*>(text ? text : ""));
}

// With a layout text of "Cost %s" and the money text "500" the control shows "Cost 500". The
// filled text replaces the format, so a second call on the same control finds no "%s" and shows
// the bare amount.
void CCityInfoPopUp::fillAmount(const char* control, int64_t amount) {
    CCZqFont* font = getControlAsCCZqFont(control);
    if (!font) return;
    const ZqString money = popupquery::money(amount);
    std::string filled;
    // The layout's own text takes the amount; a text that is no single "%s" format shows it alone.
    if (!SafeFormat::format(filled, font->getText().c_str(), "s", money.c_str())) filled = money.c_str();
    font->setText(filled.c_str());
}

// Shared last step of the builders. It comes after the scene is loaded, and without the command
// target the scene's buttons would not reach onCommand.
void CCityInfoPopUp::openOnSquare(int square) {
    setBlockToViewAction(square);
    setCityName(square);
    setCommandTarget(this, &CCityInfoPopUp::onCommand);
}

// Returns false without a region record, for an unknown class or when the builder fails. The
// square is stored first because the distance rows and the recommend command read it from
// m_CityIndex.
bool CCityInfoPopUp::initCityInfoPopUp(int square) {
    m_PopupKind = kKind;
    m_CityIndex = square;
    const stRgnInfo* found = regionRecord(square);
    if (!found) return false;
    // Works on a copy, so the builders do not hold a pointer into the shared region table.
    const stRgnInfo record = *found;
    const int squareClass = record.cOwnClass;
    bool built = false;
    if (squareClass == kClassTourist) built = initTouristInfo(square, record);
    else if (squareClass == kClassCity) built = initCityInfo(square, record);
    else if (squareClass == kClassSpecial) built = initSpecialInfo(square, record);
    else engine::log("city info: square %d has the unknown class %d", square, squareClass);
    if (!built) return false;
    // Must follow the builder, since it swaps the background and labels of the scene just loaded.
    fillConquestSide(square, squareClass, record.iPosType);
    cInGameHelper* helper = cInGameHelper::sharedClass();
    // Slot 0 fills the own row. The partner call is needed in both modes: in dual control it fills
    // the second row, otherwise it hides that row.
    remainBlockCount(this, 0);
    remainBlockCount(this, helper->GetTeamDualB_PlayerClientPnum());
    cGlobal* global = cGlobal::sharedClass();
    // An observer may look at the square but not recommend it to the players.
    if (global && global->getWatchingObserveGame())
        if (CCZqMenuItemSprite* recommend = getControlAsCCZqMenuItemSprite("<btn>Recom")) recommend->setEnabled(false);
    return true;
}

bool CCityInfoPopUp::initTouristInfo(int square, const stRgnInfo& record) {
    const stMapRgnInfo* match = CInGameData::getMapData();
    const ROOMINFO* r = room();
    int matchType = -1;
    // The scene is chosen from the running match's map data, while the prices below come from the
    // passed record. Without usable match data the type stays -1 and the pink scene is taken. The
    // square needs no check here because regionRecord has already bounded it.
    if (match && r && r->seedType >= 0 && r->seedType < RGN_SEED_COUNT)
        matchType = match->stBlock[r->seedType][square].iPosType;
    const char* scene = matchType == PosType_Tour ? "popTouristInfo" : "popTouristInfo_pink";
    if (!initWithMultiSceneOfFileForIngame(kFile, scene, false, static_cast<ePopupOpenActionType>(kIngameOpenAction)))
        return false;
    openOnSquare(square);
    setText("<text>lankPrice", popupquery::money(popupquery::realStructPrice(square, 0, mySlot())).c_str());
    // The toll doubles with each visit: a base toll of 100 shows 100, 200 and 400.
    const int64_t toll = record.i64Price[0][RGN_PRICE_TOLL];
    setText("<text>1visits", popupquery::money(toll).c_str());
    setText("<text>2visits", popupquery::money(2 * toll).c_str());
    setText("<text>3visits", popupquery::money(4 * toll).c_str());
    const stSTRUCT_INFO info = structOf(square, nullptr);
    CObjectBlock* block = popupquery::block(square);
    // This is the toll due now, unlike the three table values above. It is 0 while the square has
    // no owner or no block.
    setText("<text>toll", popupquery::money(info.bOwnerFlag && block ? block->getBlockRealTollPrice() : 0).c_str());
    // The shield table is asked for at most three visits, so a count of 5 reads the entry for 3.
    // Without an entry the reduction shows as 0%.
    const int visits = info.iPayTollCnt > 3 ? 3 : info.iPayTollCnt;
    CRgnInfo* rgn = regions();
    const _TOUR_SHIELD* shield = rgn ? rgn->GetTourShield(visits) : nullptr;
    const std::string reduction = shield ? std::to_string(shield->iReduce) + "%" : std::string("0%");
    setText("<text>damage_down", reduction.c_str());
    // Runs last so that a variant can replace texts already filled in.
    OnInitTourInfo();
    return true;
}

int CCityInfoPopUp::cityAttack(int square, const stSTRUCT_INFO& info) {
    CRgnInfo* rgn = regions();
    const _STRUCT_ATTACK* attack = rgn ? rgn->GetStructAttack(CRgnInfo::GetLineNum(square)) : nullptr;
    if (!attack) return 0;
    // A landmark replaces the sum of the buildings instead of adding to it. With a structure
    // attack of 10, a villa and a hotel give 20, but once a landmark stands only its level's value
    // counts.
    if (CObjectBlock::IsStructBuild(info, kLandMarkKind)) {
        const int level = info.cLandMarkLevel;
        // The level indexes a three-entry array, so any other level yields 0 instead of reading
        // outside it.
        return level >= 0 && level <= 2 ? attack->iLandMarkAttack[level] : 0;
    }
    int count = 0;
    // Kind 0, the land, adds no attack, and kind 4 was handled above.
    for (int kind = 1; kind <= 3; ++kind)
        if (CObjectBlock::IsStructBuild(info, kind)) ++count;
    return count * attack->iStructAttack;
}

void CCityInfoPopUp::tintLandMark(CCZqSprite* preview, int colour, int64_t squareCount) {
    auto* act = dynamic_cast<CCZqSpriteACT*>(preview);
    // The colour track is tried first. The pinned image is used only when the sprite is not an ACT
    // sprite or has refused the track colour. A null preview passes through the cast as null and
    // ends here.
    if (!preview || (act && act->setTrackColor("tcv", colour))) return;
    cUtil::PinLandMarkColourImage(preview, colour, squareCount);
}

void CCityInfoPopUp::showLandMark(int square, const stSTRUCT_INFO& info, bool owned) {
    CCZqLayer* holder = getControlAsCCZqLayer("<layer>landmark");
    if (!holder) return;
    const ROOMINFO* r = room();
    const int perSide = squaresPerSide();
    // Sides 2 and 3 of a conquest board take their pictures from the second file. With 8 squares
    // per side, square 15 is on side 1 and uses the first file, while square 16 is on side 2 and
    // uses the second.
    const bool farSide = r && r->mapKind == kConquestMapKind && perSide > 0 && square / perSide > 1;
    const char* file = farSide ? kLandMarkFileFarSides : kLandMarkFile;
    char attack[16];
    std::snprintf(attack, sizeof(attack), "%d", cityAttack(square, info));
    // Written before the preview is loaded, so the attack value still appears when the picture
    // cannot be shown.
    setText("<text>atk", attack);
    CCZqSpriteACT* preview = CCZqSpriteACT::spriteWithFile(file);
    if (!preview) return;
    // The pictures lie in square order from scene "00_info" on: with that scene at number 3,
    // square 5 uses scene 8. The square is not rebased for the far-side file, so both files must
    // keep this layout.
    const int base = preview->getMultiSceneNo("00_info");
    if (base < 0 || !preview->setMultiScene(base + square, true)) return;
    const engine::Size size = holder->getContentSize();
    preview->setPosition(engine::Vec2(size.width / 2, size.height / 2));
    holder->addChild(preview);
    cInGameHelper* helper = cInGameHelper::sharedClass();
    // An unowned city is previewed in the colour of client slot 0.
    const int colour = owned ? helper->GetColorBySvrPNum(info.OwnerServPNum) : helper->GetColorByPNum(0);
    const stMapRgnInfo* match = CInGameData::getMapData();
    tintLandMark(preview, colour, match ? match->i64BlockCount : 0);
}

bool CCityInfoPopUp::initCityInfo(int square, const stRgnInfo& record) {
    if (!initWithMultiSceneOfFileForIngame(kFile, "popCityInfo", false, static_cast<ePopupOpenActionType>(kIngameOpenAction)))
        return false;
    CRgnInfo* rgn = regions();
    // Past this point the room is known to exist, because regionRecord needed it to find the
    // record. The price queries below rely on that when they read r.
    if (!rgn) return false;
    openOnSquare(square);
    // The order is the property kind, since the loop index picks both the label and the row of
    // i64Price.
    const char* costs[5] = {"<text>landCost", "<text>villaCost", "<text>buildingCost", "<text>hotelCost",
                            "<text>LandMarkCost"};
    for (int kind = 0; kind < 5; ++kind)
        setText(costs[kind], popupquery::money(record.i64Price[kind][RGN_PRICE_CON]).c_str());
    const stSTRUCT_INFO info = structOf(square, nullptr);
    const bool owned = info.bOwnerFlag != 0;
    showLandMark(square, info, owned);
    const ROOMINFO* r = room();
    const bool mine = owned && ownedByMe(info);
    const int slot = mySlot();
    // The take-over text has three cases: 0 for an unowned city, a fixed message instead of a
    // price once a landmark stands, and otherwise the real price less the viewer's discount.
    if (!owned) {
        setText("<text>price", popupquery::money(0).c_str());
    } else if (CObjectBlock::IsStructBuild(info, kLandMarkKind)) {
        setText("<text>price", popupquery::text("v66_1305").c_str());
    } else {
        const int64_t price = rgn->GetRealTakePrice(r->mapKind, r->seedType, square, &info);
        // The discount belongs to the player who is looking, not to the owner of the city.
        const int a = CObjectBoard::GetApplyAbility(kTakeoverDiscountAbility, slot);
        setText("<text>price", popupquery::money(shownTakeoverPrice(price, a, mine)).c_str());
    }
    if (!owned) {
        setText("<text>toll", popupquery::money(0).c_str());
    } else {
        CObjectBlock* block = popupquery::block(square);
        // Only the boss map passes the block's toll option on; other maps use 0.
        const int boss = r->mapKind == kBossMapKind && block ? block->tollOption() : 0;
        const int64_t toll = rgn->GetRealTollPrice(r->mapKind, r->seedType, square, &info, boss, true);
        const int b = CObjectBoard::GetApplyAbility(kTollDiscountAbility, slot);
        setText("<text>toll", popupquery::money(shownToll(toll, b, mine)).c_str());
    }
    OnInitCityInfo();
    return true;
}

// The discount is truncated, not the result. A price of 12345 with a at 150 gives 1851.75, so 1851
// is taken off and 10494 is shown.
int64_t CCityInfoPopUp::shownTakeoverPrice(int64_t price, int a, bool mine) {
    if (mine) return price;
    return price - static_cast<int64_t>(static_cast<double>(price) * (a / 1000.0));
}

int64_t CCityInfoPopUp::shownToll(int64_t toll, int b, bool mine) {
    // Leaves the arithmetic to CObjectBlock, so a change to the toll rounding there also changes
    // this text.
    return mine ? toll : CObjectBlock::discounted(toll, b);
}

// The base popup has no scene for other types, and false makes the whole setup fail.
// initSpecialInfo returns an override's result directly, so an override has to load its scene and
// call openOnSquare itself, taking the square from m_CityIndex.
bool CCityInfoPopUp::OnInitSpecialRegionInfo(int) {
    return false;
}

bool CCityInfoPopUp::initSpecialInfo(int square, const stRgnInfo& record) {
    const int type = record.iPosType;
    const char* scene = nullptr;
    // Several types share a scene. A new type needs a case here or an override of
    // OnInitSpecialRegionInfo.
    switch (type) {
    case PosType_GoldenKey: scene = "popChance"; break;
    case PosType_Start: scene = "popStartPoint"; break;
    case PosType_DesertedIsland: scene = "popDesertIsland"; break;
    case PosType_SpaceTravel: scene = "popWorldtour"; break;
    case PosType_Macau: scene = "popMacauInfo"; break;
    case PosType_Tax:
    case PosType_Gate:
    case PosType_Top: scene = "popTax"; break;
    case PosType_Event:
    case PosType_BombFactory: scene = "popDiceWorldCup"; break;
    case PosType_Bokbulbok: scene = "popBokbulbok"; break;
    case PosType_BaseCamp: scene = "popBaseCampInfo"; break;
    default: return OnInitSpecialRegionInfo(type);
    }
    if (!initWithMultiSceneOfFileForIngame(kFile, scene, false, static_cast<ePopupOpenActionType>(kIngameOpenAction)))
        return false;
    const ROOMINFO* r = room();
    CRgnInfo* rgn = regions();
    const int seed = r ? r->seedType : 0;
    // Only these types get an amount from the room's money grade. fillAmount uses the layout's
    // text as its format, so the scene has to be loaded by now.
    if (rgn) {
        if (type == PosType_Start) fillAmount("<text>title_1", rgn->GetWithdrawMoney(seed));
        if (type == PosType_DesertedIsland) fillAmount("<text>sub_text_1", rgn->GetEscapeCharge(seed));
        if (type == PosType_SpaceTravel) fillAmount("<text>title_1", rgn->GetSpaceTravelPrice(seed));
        if (type == PosType_Event || type == PosType_BombFactory)
            fillAmount("<text>title_1", rgn->GetEventCreatePrice(seed));
    }
    if (type == PosType_BaseCamp) fillBaseCamp(square);
    openOnSquare(square);
    return true;
}

void CCityInfoPopUp::fillBaseCamp(int square) {
    const int perSide = squaresPerSide();
    if (perSide > 0) {
        // Scene names count sides from 1: with 8 squares per side, square 12 is on side 2 and
        // takes "bgBaseCampInfo_2".
        const int side = square / perSide + 1;
        char name[32];
        std::snprintf(name, sizeof(name), "bgBaseCampInfo_%d", side);
        CCZqSprite* base = getControlAsCCZqSprite("<scene>base");
        // A side without a scene of its own keeps the one already showing.
        if (base && base->getSceneNo(name) >= 0) base->setSceneWithName(name, true);
        std::snprintf(name, sizeof(name), "BaseCamp_%d", side);
        CCZqSprite* camp = getControlAsCCZqSprite("<scene>BaseCamp");
        if (camp && camp->getSceneNo(name) >= 0) camp->setSceneWithName(name, true);
    }
    bool present = false;
    const stSTRUCT_INFO info = structOf(square, &present);
    // Without a block the layout's texts stay as they are; a camp that exists but has no owner
    // gets dashes instead.
    if (!present) return;
    if (!info.bOwnerFlag) {
        for (const char* control : {"<text>info1", "<text>info2", "<text>info3"}) setText(control, "-");
        return;
    }
    cInGameHelper* helper = cInGameHelper::sharedClass();
    const int owner = helper->GetPNum_ByServPN(info.OwnerServPNum);
    // A temporary base camp gets no skill bonus. Otherwise the owner's bonus, not the viewer's, is
    // added to the attack shown.
    const int bonus = info.bTempBaseCamp ? 0 : helper->getApplySkillValue(kBaseCampSkill, owner, true);
    setText("<text>info1", popupquery::money(info.cBaseCampLevel).c_str());
    setText("<text>info2", popupquery::money(static_cast<int64_t>(info.iBaseCampAttack) + bonus).c_str());
    if (CCZqFont* hp = getControlAsCCZqFont("<text>info3")) {
        // The control's layout text serves as the key of a message whose two markers are replaced
        // below.
        ZqString text = popupquery::text(hp->getText().c_str());
        text.Replace("##BASECAMP HP##", popupquery::money(info.iBaseCampCurHp).c_str());
        text.Replace("##MAXHP##", popupquery::money(info.iBaseCampMaxHp).c_str());
        hp->setText(text.c_str());
    }
}

const char* CCityInfoPopUp::sideLabelKey(int side, int kind) {
    static const char* const keys[4][3] = {{"s5582", "s5583", "s5584"},
                                           {"s5585", "s5586", "s5587"},
                                           {"s5588", "s5589", "s5590"},
                                           {"s5591", "s5592", "s5593"}};
    // Side and kind both count from 0, so side 2 with kind 1 gives "s5589". Anything outside the
    // table gives null, and the caller then leaves that label alone.
    if (side < 0 || side > 3 || kind < 0 || kind > 2) return nullptr;
    return keys[side][kind];
}

// Does nothing on other boards or for special squares; a base camp picks its side scenes in
// fillBaseCamp.
void CCityInfoPopUp::fillConquestSide(int square, int squareClass, int squareType) {
    const ROOMINFO* r = room();
    if (!r || r->mapKind != kConquestMapKind || (squareClass != kClassCity && squareClass != kClassTourist)) return;
    const int perSide = squaresPerSide();
    if (perSide <= 0) {
        engine::log("city info: the conquest board has no squares per side");
        return;
    }
    // Zero-based for the label table and raised by one for the scene name. With 8 squares per
    // side, square 20 of a city gives side 2, background "bgCityInfo2_3" and labels from "s5588"
    // on.
    const int side = square / perSide;
    const char* background = squareClass == kClassCity     ? "bgCityInfo2"
                             : squareType == PosType_Tour ? "bgTouristInfo2"
                                                          : "bgTouristInfo3";
    char name[32];
    std::snprintf(name, sizeof(name), "%s_%d", background, side + 1);
    CCZqSprite* base = getControlAsCCZqSprite("<scene>base");
    if (base && base->getSceneNo(name) >= 0) base->setSceneWithName(name, true);
    // The villa, building and hotel labels concern cities only, so a tourist square is done once
    // its background is set.
    if (squareClass != kClassCity) return;
    const char* labels[3] = {"<text>villa", "<text>building", "<text>hotel"};
    for (int kind = 0; kind < 3; ++kind)
        if (const char* key = sideLabelKey(side, kind)) setText(labels[kind], popupquery::text(key).c_str());
}
