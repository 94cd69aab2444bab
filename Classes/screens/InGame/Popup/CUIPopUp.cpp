/*
 * Gives the match's popups their shared base: the turn countdown, closing, sounds, control
 * switching, square prices and the flight from a square to the screen centre. The constructor
 * schedules the countdown from the turn's time, and closing or leaving the scene cancels it. The
 * price methods read the purchase choice from which controls are visible, so a popup must set its
 * ticks and labels before asking for a sum. A small notice that closes itself when its animation
 * ends is built on the same base.
 */
#include "CUIPopUp.h"

#include <strings.h>

#include <cstring>

#include "screens/InGame/Board/CObjectBoard.h"
#include "ui/CCZqSpriteACT.h"
#include "screens/InGame/CObjectBlock.h"
#include "screens/InGame/Framework/CInGameData.h"
#include "screens/InGame/Framework/CInGameSceneLink.h"
#include "PopupQueries.h"
#include "screens/InGame/cInGameHelper.h"
#include "ui/CCZqActionEx.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqFontEx.h"
#include "ui/CCZqSprite.h"
#include "model/Account/cGlobal.h"
#include "model/Data/CRgnInfo.h"
#include "model/Data/cDataFileManager.h"
#include "model/cSoundManager.h"
#include "ui/Text/cStringTable.h"
#include "engine/ActionEase.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Director.h"
#include "engine/Log.h"

// The row number is the structure kind used throughout: 0 land, 1 villa, 2 building, 3 hotel. The
// same number indexes i64Price and is passed to isBuilt and GetLimitBuild, so the rows cannot be
// reordered alone. The columns are read through the PURCHASE_COL_ constants.
const char* const PurchaseCtrl[PURCHASE_CTRL_KINDS][PURCHASE_CTRL_COLUMNS] = {
    {"<btn>land", "<_scene>landCheck", "<_scene>landCheck1", "", "", "<text>landdisable_money", "",
     "<_scene>landtext", "<_text>landtext_b", "<_text>landtext_y", "<_text>landCost", "<_text>landCost_b"},
    {"<btn>villa", "<_scene>villaCheck", "<_scene>villaCheck1", "", "", "<text>villadisable_money", "",
     "<_scene>villatext", "<_text>villatext_b", "", "<_text>villaCost", "<_text>villaCost_b"},
    {"<btn>building", "<_scene>buildingCheck", "<_scene>buildingCheck1", "<_scene>limitBuilding",
     "<_scene>limitBuilding1", "<text>buildingdisable_money", "<text>buildingdisable_turn", "<_scene>buildingtext",
     "<_text>buildingtext_b", "", "<_text>buildingCost", "<_text>buildingCost_b"},
    {"<btn>hotel", "<_scene>hotelCheck", "<_scene>hotelCheck1", "<_scene>limitHotel", "<_scene>limitHotel1",
     "<text>hoteldisable_money", "<text>hoteldisable_turn", "<_scene>hoteltext", "<_text>hoteltext_b", "",
     "<_text>hotelCost", "<_text>hotelCost_b"},
};

int PurchaseLimit[PURCHASE_CTRL_KINDS] = {0, 0, 1, 2};

namespace {
constexpr float kFlightStartScale = 0.15f;
constexpr float kFlightScaleTime = 0.2f;
constexpr float kFlightTurnTime = 0.23f;
// A rate of 1 makes the ease-out linear, so the turn runs at an even speed.
constexpr float kFlightTurnRate = 1.0f;
constexpr float kFlightFadeTime = 0.4f;
constexpr float kFlightMoveTime = 0.2f;
constexpr int kSoundClose = 9;
constexpr int kSoundButton = 7;
constexpr int kNoticeOpenAction = 1;

bool isTextType(const std::string& type) {
    return strcasecmp(type.c_str(), "<text>") == 0 || strcasecmp(type.c_str(), "<_text>") == 0;
}
bool isSceneType(const std::string& type) {
    return strcasecmp(type.c_str(), "<scene>") == 0 || strcasecmp(type.c_str(), "<_scene>") == 0;
}
}  // namespace

CUIPopUp::CUIPopUp() {
    CInGameData* data = CInGameData::instanceIfAny();
    CInGameSceneLink* scene = data ? data->getSceneGame() : nullptr;
    if (scene) {
        const float allowance = scene->getTurnStateTime();
        // With 30 s for the turn and a countdown of 10 s, approchTimer is due after 20 s. When the
        // allowance is no longer than the countdown, nothing is scheduled.
        if (allowance - m_CountdownTime > 0) schedule(&CUIPopUp::approchTimer, allowance - m_CountdownTime);
    }
    setPopupScaleValue(optionPopupScale());
}

CUIPopUp::~CUIPopUp() { unschedule(&CUIPopUp::approchTimer); }

// The option is a percentage: 85 gives 0.85. A value of 0, or no file manager, gives 1, so a popup
// is never scaled away to nothing.
float CUIPopUp::optionPopupScale() {
    cDataFileManager* files = cDataFileManager::sharedClass();
    const float scale = files ? static_cast<float>(files->getClientOption(kPopupScaleOption)) / 100.0f : 0.0f;
    return scale == 0.0f ? 1.0f : scale;
}

bool CUIPopUp::init() {
    if (!CCZqLayer::init()) return false;
    m_WinSize = engine::Director::getInstance()->getWinSize();
    setContentSize(m_WinSize);
    return true;
}

// Cancels the scheduled callbacks before the base class exits. The countdown is scheduled in the
// constructor, so it does not start again if the popup re-enters a scene.
void CUIPopUp::onExit() {
    unscheduleAllCallbacks();
    unschedule(&CUIPopUp::approchTimer);
    CCZqPopupEx::onExit();
}

void CUIPopUp::approchTimer(float) {
    // schedule() repeats at its interval, so the callback removes itself first to run just once.
    unschedule(&CUIPopUp::approchTimer);
    // A layout without the timer layer simply has no countdown.
    CCZqLayer* layer = getControlAsCCZqLayer(kTimerLayer);
    if (!layer) return;
    CCZqSpriteACT* timer = CCZqSpriteACT::spriteMultiSceneWithFile(kTimerFile, kTimerScene);
    CInGameData* data = CInGameData::instanceIfAny();
    if (!timer || !data || !data->getSceneGame()) return;
    timer->playAnimation();
    // Starts the animation part-way, so that what remains lasts as long as the countdown: with 30
    // s of animation and 10 s left it begins at 20 s.
    timer->aniSetCurrentTime(kTimerAnimationLength - m_CountdownTime);
    layer->addChild(timer);
}

// Cancels the countdown before closing, so it cannot fire on a popup that is on its way out.
// autoClose comes through here as well.
void CUIPopUp::closeUiPopUp() {
    unschedule(&CUIPopUp::approchTimer);
    closePopup(nullptr);
}

void CUIPopUp::autoClose(engine::Node*) { closeUiPopUp(); }

// A null name, an empty name or a control the layout lacks counts as not visible, so the price
// methods can ask about controls that a popup does not have.
bool CUIPopUp::getSceneCtrlisVisible(const char* name) const {
    if (!name || !*name) return false;
    engine::Node* control = getControl(name);
    return control && control->isVisible();
}

void CUIPopUp::setSceneCtrlisVisible(const char* name, bool visible) {
    if (!name || !*name) return;
    if (engine::Node* control = getControl(name)) control->setVisible(visible);
}

// Returns null when there is no map data or room, or when the square or the seed type is out of
// range. Callers must test the result before using it.
const stRgnInfo* CUIPopUp::squareRecord(int square) {
    const stMapRgnInfo* map = CInGameData::getMapData();
    cGlobal* global = cGlobal::sharedClass();
    ROOMINFO* room = global ? global->getRoomInfo() : nullptr;
    if (!map || !room) return nullptr;
    const int64_t squares = map->i64BlockCount;
    // The square must be below both the map's own count and the fixed size of the record array,
    // because the count comes from data and the array does not grow with it.
    if (map->iLineBlockCount <= 0 || square < 0 || square >= squares || square >= RGN_MAX_SQUARES) {
        engine::log("popup: square %d is off a map of %d per side", square, map->iLineBlockCount);
        return nullptr;
    }
    const int seed = room->seedType;
    // The seed type picks the first index of stBlock, so it is checked before the read.
    if (seed < 0 || seed >= RGN_SEED_COUNT) {
        engine::log("popup: seed type %d has no region records", seed);
        return nullptr;
    }
    return &map->stBlock[seed][square];
}

// Adds the toll of the kinds on show. Unlike the buy prices, it also counts a dark label and does
// not ask whether the kind is already built.
int64_t CUIPopUp::getTollPrice(int square) {
    const stRgnInfo* record = squareRecord(square);
    if (!record) return 0;
    int64_t sum = 0;
    for (int kind = 0; kind < PURCHASE_CTRL_KINDS; ++kind) {
        // The three controls are joined by "or", so a kind with both its tick and its label
        // visible is added once. With land at 100 and villa at 200 on show, the sum is 300.
        if (getSceneCtrlisVisible(PurchaseCtrl[kind][PURCHASE_COL_CHECKED]) ||
            getSceneCtrlisVisible(PurchaseCtrl[kind][PURCHASE_COL_LABEL_LIGHT]) ||
            getSceneCtrlisVisible(PurchaseCtrl[kind][PURCHASE_COL_LABEL_DARK]))
            sum += record->i64Price[kind][2];
    }
    return sum;
}

void CUIPopUp::playCommandSound(const void* command) {
    const char* name = static_cast<const char*>(command);
    if (!name) return;
    // The three closing names get the close sound and other commands the button sound. The names
    // are compared without regard to case.
    const bool closing = strcasecmp(name, "<btn>closeBtn") == 0 || strcasecmp(name, "<btn>cancel") == 0 ||
                         strcasecmp(name, "<btn>close") == 0;
    if (cSoundManager* sound = cSoundManager::sharedClass()) sound->PlaySE(closing ? kSoundClose : kSoundButton, false);
}

// The kinds whose tick or highlighted label is visible and that are not yet built.
static bool chosenToBuild(const CUIPopUp* popup, int square, int kind) {
    return (popup->getSceneCtrlisVisible(PurchaseCtrl[kind][PURCHASE_COL_CHECKED]) ||
            popup->getSceneCtrlisVisible(PurchaseCtrl[kind][PURCHASE_COL_LABEL_LIGHT])) &&
           !popupquery::isBuilt(square, kind);
}

// Sums the prices for this player of the kinds chosen and not yet built; it is 0 when nothing is
// chosen. getDefaultBuyPrice makes the same choice but asks for a price that does not depend on
// the player.
int64_t CUIPopUp::getRealBuyPrice(int square, int player) {
    int64_t sum = 0;
    for (int kind = 0; kind < PURCHASE_CTRL_KINDS; ++kind)
        if (chosenToBuild(this, square, kind)) sum += popupquery::realStructPrice(square, kind, player);
    return sum;
}

int64_t CUIPopUp::getDefaultBuyPrice(int square) {
    int64_t sum = 0;
    for (int kind = 0; kind < PURCHASE_CTRL_KINDS; ++kind)
        if (chosenToBuild(this, square, kind)) sum += popupquery::defaultStructPrice(square, kind);
    return sum;
}

// True when at least one kind is not yet built and is already open to this player's lap count. It
// looks at neither cash nor ticks.
bool CUIPopUp::getIsCanBuild(int square, int clientSlot) {
    cGlobal* global = cGlobal::sharedClass();
    CRgnInfo* regions = global ? global->getRgnInfo() : nullptr;
    cInGameHelper* helper = cInGameHelper::sharedClass();
    if (!regions || !helper || !helper->GetPlayer(clientSlot, false) || !helper->GetBlock(square)) return false;
    const int laps = popupquery::lapCount(clientSlot);
    for (int kind = 0; kind < PURCHASE_CTRL_KINDS; ++kind) {
        if (popupquery::isBuilt(square, kind)) continue;
        // The limit is the lap count at which a kind opens on this map: with a limit of 2, a
        // player on lap count 1 must wait and one on 2 may build.
        if (regions->GetLimitBuild(popupquery::roomMapKind(), kind) <= laps) return true;
    }
    return false;
}

void CUIPopUp::setCityName(int square) {
    // The record itself is not used; the call serves as the range check for the square before it
    // picks names and scenes.
    if (!squareRecord(square)) return;
    ZqString name = popupquery::squareName(square);
    changeCtrlMultiScene(this, "<text>blockName", "<text>", const_cast<char*>(name.c_str()));
    if (CCZqSprite* title = getControlAsCCZqSprite("<scene>title")) {
        const int first = title->getSceneNo("titlebar0");
        // Relies on the title scenes following one another in square order: if "titlebar0" is
        // scene 12, square 5 shows scene 17. A negative number means the scene was not found, and
        // the title is left alone.
        if (first >= 0) title->setScene(first + square, true);
    }
    if (CCZqSprite* clip = getControlAsCCZqSprite("<scene>clip")) {
        ZqString scene;
        // Clip names count from 1 while squares count from 0, so square 0 uses "clip1".
        scene.Format("clip%d", square + 1);
        clip->setSceneWithName(scene.c_str(), true);
    }
}

// The kind decides how value is read: a C string for "<text>" and "<text_table>", a node for
// "<scene>". The caller must pass the matching type, as the void pointer cannot be checked. A kind
// that does not suit the control's own type does nothing.
void CUIPopUp::changeCtrlMultiScene(CCZqPopup* popup, const ZqString& controlName, const ZqString& kind, void* value) {
    if (!popup) return;
    engine::Node* control = popup->getControl(controlName.c_str());
    if (!control) return;
    const std::string type = typeTokenFromString(controlName.c_str());
    if (isTextType(type)) {
        auto* font = dynamic_cast<CCZqFont*>(control);
        if (!font) return;
        if (kind.CompareNoCase("<text>") == 0) {
            // A null value clears the text here, while the other two kinds leave the control as it
            // was.
            font->setText(value ? static_cast<const char*>(value) : "");
        } else if (kind.CompareNoCase("<text_table>") == 0) {
            cStringTable* texts = cStringTable::sharedClass();
            const engine::Rect box = control->getBoundingBox();
            CCZqFontEx* node = texts && value ? texts->getFont(static_cast<const char*>(value), box.size, 0, 1.0f) : nullptr;
            if (!node) return;
            font->setVisible(true);
            // The table text is a separate font node placed inside the control, so the control's
            // own text is emptied to keep the two from overlapping.
            font->setText("");
            font->addChild(node);
        }
    } else if (isSceneType(type) && kind.CompareNoCase("<scene>") == 0) {
        auto* sprite = dynamic_cast<CCZqSprite*>(control);
        if (!sprite || !value) return;
        ControlProperty* property = popup->getControlProperty(controlName.c_str());
        CCZqSprite* owner = popup->GetMainSpr();
        // A control without a track in the main sprite has no override record to flag, but its
        // picture is still replaced.
        if (property && owner && property->trackNo >= 0) {
            if (XOVERRIDETRACKINFO* info = owner->aniGetOverrideTrackInfo(property->trackNo))
                info->byFlags |= kOverrideScene | kOverrideReplace;
        }
        // Removes the old picture first, so repeated calls replace it rather than pile up.
        sprite->removeAllChildren();
        sprite->addChild(static_cast<engine::Node*>(value));
    }
}

// Makes the popup's body fly from the square to the middle of the screen. Does nothing if the body
// or the block is missing.
void CUIPopUp::setBlockToViewAction(int square) {
    engine::Node* body = getUINode();
    CInGameData* data = CInGameData::instanceIfAny();
    CObjectBlock* block = data ? data->getObjectBlock(square) : nullptr;
    if (!body || !block) return;
    // Ends a flight still running, which would otherwise fight over the same scale and position.
    body->stopAllActions();
    body->setScale(kFlightStartScale);
    body->setOpacity(0);
    // The block's centre is in board coordinates. It goes to world space through the board, or
    // through the block's parent when there is no board, and then into the space of the body's
    // parent, where setPosition works.
    engine::Node* board = g_pObjBoard ? static_cast<engine::Node*>(g_pObjBoard) : block->getParent();
    engine::Vec2 at = block->getBlockCenterByBoard();
    if (board) at = board->convertToWorldSpace(at);
    if (engine::Node* parent = body->getParent()) at = parent->convertToNodeSpace(at);
    body->setPosition(at);
    engine::Vec2 centre(m_WinSize.width / 2, m_WinSize.height / 2);
    if (engine::Node* parent = body->getParent()) centre = parent->convertToNodeSpace(centre);
    // The four actions start together. The body arrives at full size after 0.2 s, ends its full
    // turn upright at 0.23 s and is fully opaque at 0.4 s.
    body->runAction(engine::Spawn::create(
        engine::EaseExponentialIn::create(engine::ScaleTo::create(kFlightScaleTime, 1.0f)),
        engine::EaseOut::create(engine::RotateBy::create(kFlightTurnTime, 360.0f), kFlightTurnRate),
        CCZqRecurseFadeToEX::create(kFlightFadeTime, 0, 255, false),
        engine::MoveTo::create(kFlightMoveTime, centre), nullptr));
}

// ---- the self-closing notice ----

IngameNoticeAutoClosePopup* IngameNoticeAutoClosePopup::node() {
    auto* popup = new IngameNoticeAutoClosePopup;
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    // The notice is autoreleased, so the caller must add it to a parent or retain it soon; a
    // failed init has already deleted it and returned null.
    popup->autorelease();
    return popup;
}

bool IngameNoticeAutoClosePopup::initPopup(const char* scene) {
    if (!scene) return false;
    m_PopupKind = kKind;
    if (!initWithMultiSceneOfFileForIngame(kFile, scene, false, static_cast<ePopupOpenActionType>(kNoticeOpenAction)))
        return false;
    setCommandTarget(this, &IngameNoticeAutoClosePopup::onCommand);
    // Read after the layout is loaded, since the notice stays for the length of its main
    // animation. Without a main sprite the delay is 0 and it closes almost at once.
    const float length = m_mainSprite ? m_mainSprite->aniGetLength() : 0.0f;
    runAction(engine::Sequence::create(engine::DelayTime::create(length),
                                       engine::CallFuncN::create(this, &CUIPopUp::autoClose), nullptr));
    return true;
}

void IngameNoticeAutoClosePopup::onCommand(engine::Node*, void* name) {
    const char* command = static_cast<const char*>(name);
    if (!command) return;
    playCommandSound(command);
    // Lets the player close the notice before its animation ends. The comparison ignores case, so
    // "<btn>cancel" matches too.
    if (strcasecmp(command, "<btn>close") == 0 || strcasecmp(command, "<btn>Cancel") == 0) closeUiPopUp();
}
