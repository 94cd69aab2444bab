/*
 * Shows the currencies waiting in one shared list and, on closing, empties that list and lowers
 * the flag kept beside it. The list must be filled before node() runs, because init() picks the
 * layout from its size; set() must follow to put in the texts and pictures. In the single layout a
 * button starts the goods animation and the end of the animation closes the popup, while a touch
 * cuts it short; the list layout closes at once. These paths meet in CallbackPopupClose, whose
 * work is done once per popup.
 */
#include "cCurrencyDirectNoticePopup.h"

#include <cstring>
#include <string>

#include "ui/CCZqFont.h"
#include "ui/CCZqScrollLayerEx.h"
#include "ui/CCZqSprite.h"
#include "screens/Card/cCardBuyScene.h"
#include "screens/LuckyItem/cLuckyItemInfoPopup.h"
#include "screens/Shop/cGachaResult.h"
#include "screens/Scene/cSceneBase.h"
#include "screens/Scene/cSceneManager.h"
#include "model/Account/PlayerRecords.h"
#include "model/GlobalTags.h"
#include "ui/Text/StringUtil.h"
#include "model/cPopUpManager.h"
#include "model/cSoundManager.h"
#include "ui/Text/cStringTable.h"
#include "model/cUtil.h"
#include "engine/Log.h"
#include "ui/Text/UiText.h"
#include "ui/LayoutControls.h"

namespace {

constexpr int kButtonSound = 7;
constexpr int kBackKeyCode = 6;

using uitext::text;

using uilayout::setLabel;

using uilayout::isCommand;

// Finds the popup by tag and checks its type by the cast, so a screen that is not open, or a popup
// of another type under that tag, is passed over.
template <class T>
void refreshPaidCurrency(int tag) {
    if (auto* popup = dynamic_cast<T*>(cPopUpManager::sharedClass()->getInstantPopupByTag(tag)))
        popup->updatePaidCurrency();
}

}  // namespace

bool cCurrencyDirectNoticePopup::s_directCurrency = false;

std::vector<stCURRENCY_TYPE_VALUE>& cCurrencyDirectNoticePopup::PendingList() {
    // Built on first use and handed out by reference, so what callers add and what the close
    // clears is the same list.
    static std::vector<stCURRENCY_TYPE_VALUE> pending;
    return pending;
}

// MONEY and GOLD share one scene. The fallback is an empty string and not null, because
// initSingleUI tests the first character without a null check.
const char* cCurrencyDirectNoticePopup::GoodsScene(int currency) {
    switch (currency) {
        case CURRENCY_COIN: return "rightNow_item_dia";
        case CURRENCY_MONEY:
        case CURRENCY_GOLD: return "rightNow_item_gold";
        case CURRENCY_MYSTICPOWDER: return "rightNow_item_powder";
        case CURRENCY_NEW_PIECE: return "rightNow_item_piece";
        default: return "";
    }
}

const char* cCurrencyDirectNoticePopup::SingleTextKey(int currency) {
    switch (currency) {
        case CURRENCY_COIN: return "v59_1006";
        case CURRENCY_MONEY:
        case CURRENCY_GOLD: return "v59_1005";
        case CURRENCY_MYSTICPOWDER: return "v59_1008";
        case CURRENCY_NEW_PIECE: return "v59_1007";
        default: return "";
    }
}

// initMultiUI does not test this result, so a currency without a key still gets its row and icon.
const char* cCurrencyDirectNoticePopup::MultiTextKey(int currency) {
    switch (currency) {
        case CURRENCY_COIN: return "v59_1033";
        case CURRENCY_MONEY:
        case CURRENCY_GOLD: return "v59_1032";
        case CURRENCY_MYSTICPOWDER: return "v59_1035";
        case CURRENCY_NEW_PIECE: return "v59_1034";
        default: return "";
    }
}

cCurrencyDirectNoticePopup* cCurrencyDirectNoticePopup::node() {
    auto* popup = new cCurrencyDirectNoticePopup();
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

bool cCurrencyDirectNoticePopup::init() {
    // The popup's build calls init() again for the plain popup underneath.
    if (m_building) return CCZqPopupEx::init();
    setTypePopupEx(type_CCZqPopupEx_Effect_Popup);
    // Counted once, before the layout is built: entries added later do not change the layout. One
    // entry gives rightNow_pop_single, while three entries, or none, give rightNow_pop_multi.
    m_entryCount = static_cast<int>(PendingList().size());
    m_layout = m_entryCount == 1 ? PopupType_Single : PopupType_Multi;
    // Up only while the layout is being built, so that the nested init() takes the early return
    // above instead of starting another build.
    m_building = true;
    const char* scene = m_layout == PopupType_Single ? "rightNow_pop_single" : "rightNow_pop_multi";
    const bool built =
        initWithMultiSceneOfFile(kFile, scene, true, static_cast<ePopupOpenActionType>(kOpenActionType));
    m_building = false;
    if (!built) {
        engine::log("cCurrencyDirectNoticePopup: no <%s> in %s", scene, kFile);
        return false;
    }
    setCommandTarget(this, &cCurrencyDirectNoticePopup::OnCommand);
    setKeepOpen(true);
    return true;
}

// Meant for one call after node(): a second call would add another goods sprite or another set of
// rows. Kind 0 selects one set of title and message keys, any other value the second set.
void cCurrencyDirectNoticePopup::set(int kind) {
    m_kind = kind;
    if (m_layout == PopupType_Single) initSingleUI();
    else initMultiUI();
}

// The picture is found by the tag initSingleUI gave it, not through a stored pointer. Null when
// the holder is missing or no sprite was added, which the callers take as "nothing to play".
CCZqSprite* cCurrencyDirectNoticePopup::getGoodsSprite() const {
    engine::Node* holder = getControl("<layer>item");
    return holder ? dynamic_cast<CCZqSprite*>(holder->getChildByTag(tag_Currency_Effect)) : nullptr;
}

void cCurrencyDirectNoticePopup::initSingleUI() {
    setLabel(this, "<text>title", text(m_kind == 0 ? "v59_1002" : "v59_1011"));
    if (PendingList().empty()) return;
    const stCURRENCY_TYPE_VALUE entry = PendingList().front();
    const char* goods = GoodsScene(entry.CurrencyType);
    // A currency without a goods scene gets neither picture nor amount; the title and the info3
    // text are still set, and a button then closes the popup directly.
    if (*goods) {
        engine::Node* holder = getControl("<layer>item");
        CCZqSprite* sprite = holder ? cUtil::getStoreGoodsSprite(goods) : nullptr;
        if (sprite) {
            // Held still at its start: the animation runs only after a button press, so
            // aniIsPlaying() later tells whether the player has already pressed.
            sprite->aniSetCurrentTime(0);
            sprite->stopAnimation();
            holder->addChild(sprite, 0, tag_Currency_Effect);
        }
        std::string info = text(SingleTextKey(entry.CurrencyType));
        STRINGUTIL::replace(info, "##num##", cUtil::NumToMoney(entry.value, -1, "_").c_str());
        setLabel(this, "<text>info2", info);
    }
    setLabel(this, "<text>info3", text(m_kind == 0 ? "v59_1009" : "v59_1010"));
}

void cCurrencyDirectNoticePopup::initMultiUI() {
    setLabel(this, "<_text>title", text(m_kind == 0 ? "v59_1002" : "v59_1011"));
    if (CCZqScrollLayerEx* list = getControlAsCCZqScrollLayerEx("<scroll>pop")) {
        for (const stCURRENCY_TYPE_VALUE& entry : PendingList()) {
            CCZqUILayer* row = CCZqUILayer::simpleUI(kFile, "rightNow_pop_item");
            // A row that cannot be built is left out and the remaining entries are still listed.
            if (!row) continue;
            if (CCZqLayer* icon = row->getControlAsCCZqLayer("<layer>icon"))
                cUtil::AddIconImage(icon, 0, 0, 0, entry.CurrencyType, entry.value, false, false);
            std::string info = text(MultiTextKey(entry.CurrencyType));
            STRINGUTIL::replace(info, "##VALUE##", cUtil::NumToMoney(entry.value, -1, "_").c_str());
            setLabel(row, "<text>info1", info);
            list->addItem(row);
        }
    }
    setLabel(this, "<_text>pop_text", text(m_kind == 0 ? "v59_1014" : "v59_1015"));
    // The list layout refreshes the scene's currencies as soon as it is filled; the single layout
    // waits for its close, after the animation.
    refreshCurrentScene();
}

void cCurrencyDirectNoticePopup::refreshCurrentScene() {
    if (cSceneBase* scene = cSceneManager::sharedClass()->getCurScene()) scene->updateCurrencyUI(0, true);
}

void cCurrencyDirectNoticePopup::OnCommand(engine::Node*, void* name) {
    // The sound comes before the test of the name, so commands that are ignored below are heard
    // too.
    cSoundManager::sharedClass()->PlaySE(static_cast<SE>(kButtonSound), false);
    if (!isCommand(name, "<btn>ok_btn") && !isCommand(name, "<btn>close")) return;
    if (m_layout == PopupType_Multi) {
        CallbackPopupClose(this);
        return;
    }
    CCZqSprite* goods = getGoodsSprite();
    if (!goods) {
        // Without the picture there is nothing to play: close at once (the close refreshes
        // the currencies), or the notice could never be closed.
        CallbackPopupClose(this);
        return;
    }
    // The close is already on its way once the picture plays, so further presses must not start it
    // again.
    if (goods->aniIsPlaying()) return;
    // The end of the animation is what closes the popup, so it must play once and not loop.
    goods->aniSetPlayLoop(false);
    goods->playEndTarget(this, &cCurrencyDirectNoticePopup::CallbackPopupClose);
    goods->playAnimation();
}

bool cCurrencyDirectNoticePopup::onTouchBegan(engine::Touch* touch, engine::Event* event) {
    CCZqSprite* goods = m_layout == PopupType_Single ? getGoodsSprite() : nullptr;
    // A touch during the animation skips the rest of it, sound included, and closes here without
    // waiting for the end. The base class does not see this touch.
    if (goods && goods->aniIsPlaying()) {
        cSoundManager::sharedClass()->StopSE();
        goods->stopAnimation();
        CallbackPopupClose(this);
        return true;
    }
    return CCZqPopupEx::onTouchBegan(touch, event);
}

void cCurrencyDirectNoticePopup::onKeyReleased(engine::EventKeyboard::KeyCode key, engine::Event* event) {
    if (static_cast<int>(key) == kBackKeyCode) return;
    CCZqPopupEx::onKeyReleased(key, event);
}

void cCurrencyDirectNoticePopup::CallbackPopupClose(engine::Node*) {
    // The touch that cuts the animation short and its end may both arrive.
    if (m_closing) return;
    // Not lowered again, so the refreshes, the close and the clearing below happen once for each
    // popup object.
    m_closing = true;
    // The list layout did this in initMultiUI.
    if (m_layout == PopupType_Single) refreshCurrentScene();
    refreshPaidCurrency<cGachaResult>(tagPOPMGR_instant_cGachaResult);
    refreshPaidCurrency<cLuckyItemInfoPopup>(tagPOPMGR_instant_cLuckyItemInfoPopup);
    refreshPaidCurrency<cCardBuyScene>(tagPOPMGR_instant_cCardBuyScene_CARDBUY);
    closePopup(nullptr);
    // Flag and list are reset together, so the flag does not stay up for an empty list. The whole
    // list goes, whatever its length at this moment.
    setIsDirectCurrency(false);
    PendingList().clear();
}
