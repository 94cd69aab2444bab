/*
 * Runs the name dialogs: a text field with a nation choice, a confirmation that sends the request,
 * and a success notice. Typed text is mirrored into m_name by a field callback; the accept button
 * checks its length and words, then either sends a deck rename at once or hands name, ids and
 * nation to the confirmation popup. Popups come from node() and then get their data from an Init
 * call. The field is locked after a non-empty attempt and unlocked again by the error box or by
 * the confirmation's cancel button, which finds the name popup by its tag.
 */
#include "cNameInputPopup.h"

#include <cstdio>
#include <cstring>
#include <ctime>

#include "client/cNet.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqNode.h"
#include "ui/CCZqMenuItemSprite.h"
#include "ui/CCZqSprite.h"
#include "ui/CCZqTextFieldEx.h"
#include "screens/Login/cCharCreateScene.h"
#include "screens/Scene/cSceneManager.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cPlayer.h"
#include "model/Data/ItemRecords.h"
#include "model/Data/RondelItemManager.h"
#include "model/cBadFilter.h"
#include "screens/Common/cMessageBox.h"
#include "model/cPopUpManager.h"
#include "model/cSoundManager.h"
#include "ui/Text/cStringTable.h"
#include "engine/Director.h"
#include "engine/GLView.h"
#include "engine/IMEDispatcher.h"
#include "engine/Log.h"
#include "zqrender/ZqStringUtil.h"
#include "ui/Text/UiText.h"
#include "ui/LayoutControls.h"

namespace {
constexpr int kButtonSound = 7;
constexpr const char* kLobbyPop = "spr/lobby_pop.zqspr";
constexpr const char* kNationFile = "spr/nation.zqspr";
constexpr float kFlagScale = 0.7f;

void click() { cSoundManager::sharedClass()->PlaySE(kButtonSound, false); }
using uitext::text;

using uilayout::setLabel;

const RondelItemManager* items() {
    cGlobal* g = cGlobal::sharedClass();
    return g ? g->getRondelItemManager() : nullptr;
}

// The flag sprite of a nation (its flag name is the multi-scene of the flag file).
CCZqSprite* flagSprite(int nation) {
    const std::string name = cNameInputPopup::NationName(nation);
    if (name.empty()) return nullptr;
    CCZqSprite* flag = CCZqSprite::spriteMultiSceneWithFile(kNationFile, name.c_str());
    if (flag) flag->setScale(kFlagScale);
    return flag;
}

cNameInputPopup* openNamePopup() {
    return dynamic_cast<cNameInputPopup*>(cPopUpManager::sharedClass()->getInstantPopupByTag(cNameInputPopup::kTag));
}
}  // namespace

// ---- the name popup ----

cNameInputPopup* cNameInputPopup::node() {
    // Autoreleased before any layout is loaded, so a caller whose Init call fails has nothing to
    // delete, but the popup must be attached or retained before the pool drains.
    auto* popup = new cNameInputPopup;
    popup->autorelease();
    return popup;
}

std::string cNameInputPopup::NationName(int index) {
    const RondelItemManager* rows = items();
    if (!rows) return std::string();
    const auto& flags = rows->GetNationalFlags();
    auto it = flags.find(index);
    if (it == flags.end()) return std::string();
    // The length is bounded by the field size, so a flag name that fills the array without a
    // terminating zero is still read correctly.
    return std::string(it->second.flagName, strnlen(it->second.flagName, sizeof it->second.flagName));
}

// Loops over nations run from 0 up to this size and look each index up as a key, so the table's
// keys need to be 0, 1, 2 and on without gaps.
int cNameInputPopup::NationCount() {
    const RondelItemManager* rows = items();
    return rows ? static_cast<int>(rows->GetNationalFlags().size()) : 0;
}

std::string cNameInputPopup::TodayText() {
    tm* now = cGlobal::sharedClass()->getNowTime();
    char buf[32] = {};
    if (now) std::snprintf(buf, sizeof buf, "%02d / %02d / %d", now->tm_mday, now->tm_mon + 1, now->tm_year + 1900);
    return buf;
}

bool cNameInputPopup::InitNameInput(int kind, int userNum, int itemInfoUID) {
    if (!initWithMultiSceneOfFile(kLobbyPop, "Id_inpup", true, kPopupOpenActionType_Default)) return false;
    setCommandTarget(this, &cNameInputPopup::OnCommand);
    // Kind and nation must be stored before buildUI, which picks the length limit, the close
    // button and the flag from them.
    m_kind = kind;
    m_userNum = userNum;
    m_itemInfoUID = itemInfoUID;
    if (cPlayer* me = cGlobal::sharedClass()->GetMyPlayerInfoInLobby()) m_nation = me->GetUserInfo()->nationalFlag;
    m_selectNation = m_nation;
    buildUI();
    return true;
}

bool cNameInputPopup::InitNameInputByDeck(int kind, int deckA, int deckB, int itemInfoUID) {
    if (!initWithMultiSceneOfFile(kLobbyPop, "Id_inpup2", true, kPopupOpenActionType_Default)) return false;
    setCommandTarget(this, &cNameInputPopup::OnCommand);
    m_kind = kind;
    m_deckA = deckA;
    m_deckB = deckB;
    m_itemInfoUID = itemInfoUID;
    buildUI();
    setLabel(this, "<text>idtext", text(kind == NAME_INPUT_DECK ? "v67_1104" : "v66_1162"));
    setLabel(this, "<text>idtext2", text(kind == NAME_INPUT_DECK ? "v67_1096" : "s1715"));
    return true;
}

CCZqTextFieldEx* cNameInputPopup::field() const { return getControlAsCCZqTextFieldEx("<input>idinput"); }

void cNameInputPopup::buildUI() {
    if (CCZqTextFieldEx* input = field()) {
        input->setSetStringCallback(this, &cNameInputPopup::onFieldText);
        // Only a plain deck rename gets the 20-character limit; a dual-deck rename takes the
        // nickname limit of 12 while sharing the deck placeholder below. isEnableLength makes the
        // same split, so change both together.
        input->setInputLimit(m_kind == NAME_INPUT_DECK ? NS_LOCALIZECONST::cMAXWORDLEN_DECKNAME
                                                       : NS_LOCALIZECONST::cMAXWORDLEN_NICKNAME);
        const bool deck = m_kind == NAME_INPUT_DUAL_DECK || m_kind == NAME_INPUT_DECK;
        const char* key = deck ? "v68_1625" : "s1668";
        input->setPlaceHolder(text(key).c_str());
        input->setPlaceHolderColor(cStringTable::sharedClass()->getFontColor(deck ? "v68_in1013" : "v68_in1008"));
        input->setIsMovePosition(true);
        // Routes the field's keyboard events to the two IME overrides below, which hide the
        // picture during typing and bring it back.
        input->setCustomIMEDelegate(this);
    }
    if (m_kind == NAME_INPUT_CREATE)
        if (engine::Node* close = getControl("<btn>closeBtn")) close->setVisible(false);
    setLabel(this, "<_text>nation", NationName(m_nation));
    if (CCZqLayer* holder = getControlAsCCZqLayer("<_layer>nation")) {
        holder->removeChildByTag(kFlagTag);
        if (CCZqSprite* flag = flagSprite(m_nation)) holder->addChild(flag, 1, kFlagTag);
    }
    setLabel(this, "<text>date", TodayText());
}

// m_name is what the checks and requests use, so text that has not come through this callback is
// not seen by them.
void cNameInputPopup::onFieldText(const std::string& typed) {
    m_name = typed;
    setLabel(this, "<text>nick", typed);
}

void cNameInputPopup::setInputEnable(bool on) {
    if (CCZqTextFieldEx* input = field()) input->setTouchEnabled(on);
}

void cNameInputPopup::TextFieldAttachWithIME() {
    if (engine::Node* img = getControl("<scene>img")) img->setVisible(false);
}

void cNameInputPopup::TextFieldDetachWithIME() {
    if (engine::Node* img = getControl("<scene>img")) img->setVisible(true);
}

// In this layout noBtn is the accept button: it starts the checks. In the confirmation popup the
// same name means cancel.
void cNameInputPopup::OnCommand(engine::Node*, void* command) {
    click();
    if (uilayout::isCommand(command, "<btn>noBtn")) {
        createNameInputConfirmPopup();
    } else if (uilayout::isCommand(command, "<btn>closeBtn")) {
        closePopup(nullptr);
    } else if (uilayout::isCommand(command, "<btn>nation_select")) {
        NationSelectUiPopup();
    }
}

void cNameInputPopup::showError(const char* key) {
    cMessageBox::ShowMessageBoxForPopupManagerTag(6, key, nullptr, kErrorTag,
                                                  CommandCallback(this, &cNameInputPopup::OnRetry));
}

int cNameInputPopup::isEnableLength(const std::string& typed) {
    const int n = zqUTF8CharNum(typed.c_str());
    if (n == 0) return 0;
    const bool deck = m_kind == NAME_INPUT_DECK;
    const int low = deck ? NS_LOCALIZECONST::cMINWORDLEN_DECKNAME : NS_LOCALIZECONST::cMINWORDLEN_NICKNAME;
    const int high = deck ? NS_LOCALIZECONST::cMAXWORDLEN_DECKNAME : NS_LOCALIZECONST::cMAXWORDLEN_NICKNAME;
    if (n < low || n > high) {
        showError(deck ? "v67_1161" : "s1948");
        return -1;
    }
    return 1;
}

// Besides checking, this sends the rename for NAME_INPUT_DECK as soon as the text is accepted, so
// it must run once per attempt and after the length check.
bool cNameInputPopup::isBadChat(const std::string& typed) {
    cBadFilter* filter = cGlobal::sharedClass()->getBadFilter();
    const int bad = filter ? filter->CheckBadChat(ZqString(typed.c_str()), true) : 0;
    if (bad == 1 || bad == 2) {
        if (CCZqTextFieldEx* input = field()) input->setPlaceHolder("");
        showError("s1974");
        return true;
    }
    if (m_kind == NAME_INPUT_DECK) cNet::sharedClass()->SendCS_CHANGE_DECK_NAME(0, m_deckA, m_deckB, typed.c_str());
    return false;
}

void cNameInputPopup::hideKeyboard() {
    if (engine::GLView* view = engine::Director::getInstance()->getOpenGLView()) view->setIMEKeyboardState(false);
    engine::IMEKeyboardNotificationInfo info{};
    engine::IMEDispatcher::sharedDispatcher()->dispatchKeyboardWillHide(info);
    TextFieldDetachWithIME();
}

// A name is checked first for length, then for words; the short circuit keeps isBadChat, and with
// it the deck request, from running on a name of wrong length. On success a new character's dialog
// stays open under the confirmation, while the other kinds close it first. NAME_INPUT_DECK ends
// here without a confirmation, since its request has been sent.
void cNameInputPopup::createNameInputConfirmPopup() {
    const std::string typed = m_name;
    bool passed = isEnableLength(typed) == 1 && !isBadChat(typed);
    if (passed && m_kind != NAME_INPUT_CREATE) {
        // The popup goes from the screen now; the rest still runs on this object.
        retain();
        closePopup(nullptr);
    }
    if (passed && m_kind != NAME_INPUT_DECK) {
        cNameInputConfirmPopup* confirm = cNameInputConfirmPopup::node();
        const bool built = m_kind == NAME_INPUT_DUAL_DECK
                               ? confirm->InitConfirmByDeck(typed, m_deckA, m_deckB, m_itemInfoUID)
                               : confirm->InitConfirm(m_kind, typed, m_userNum, m_itemInfoUID, m_nation);
        if (built) cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(confirm, kConfirmTag, false);
    }
    // Locked until OnRetry or the confirmation's cancel unlocks it. An empty text opens no box, so
    // the field must stay usable for another try.
    if (!typed.empty()) setInputEnable(false);
    hideKeyboard();
    // Balances the retain above under the same condition; a return added between the two would
    // leak the popup, and releasing earlier could destroy it while hideKeyboard still uses it.
    if (passed && m_kind != NAME_INPUT_CREATE) release();
}

void cNameInputPopup::OnRetry(engine::Node*, void*) {
    cPopUpManager::sharedClass()->instantPopupCloseByTag(kErrorTag, true);
    setInputEnable(true);
}

// Each opening starts from the confirmed nation and replaces a list that is still attached, so at
// most one list hangs on the popup. m_nationList is a plain pointer to a child, which is why it is
// cleared at each removal.
void cNameInputPopup::NationSelectUiPopup() {
    m_selectNation = m_nation;
    if (m_nationList) {
        m_nationList->removeFromParent();
        m_nationList = nullptr;
    }
    auto* list = CCZqPopupEx::simplePopup(kLobbyPop, "Id_inpup_nation", false);
    if (!list) return;
    list->setCommandTarget(this, &cNameInputPopup::OnCommandNationPopup);
    addChild(list, 1, kNationListTag);
    m_nationList = list;
    const int count = NationCount();
    for (int i = 0; i < count; ++i) {
        char name[48];
        // Widget names count from 1 and nations from 0: nation 0 uses the layers select_nation1
        // and nation1.
        std::snprintf(name, sizeof name, "<layer>select_nation%d", i + 1);
        if (CCZqLayer* holder = list->getControlAsCCZqLayer(name)) {
            if (CCZqSprite* mark = CCZqSprite::spriteMultiSceneWithFile(kLobbyPop, "select_nation")) {
                mark->setVisible(i == m_selectNation);
                // The mark's tag is the nation index, by which OnCommandNationSelect finds it
                // again.
                holder->addChild(mark, 0, i);
            }
        }
        std::snprintf(name, sizeof name, "<layer>nation%d", i + 1);
        if (CCZqLayer* holder = list->getControlAsCCZqLayer(name)) {
            const std::string flag = NationName(i);
            if (CCZqUILayer* ui = CCZqUILayer::simpleUI(kNationFile, flag.c_str())) {
                ui->setCommandTarget(this, &cNameInputPopup::OnCommandNationSelect);
                holder->addChild(ui);
            }
        }
    }
}

// The pressed control is recognised by the flag name inside its command string. The loop visits
// every nation rather than stopping at the match, since it also has to hide the marks of the
// others. The choice stays in m_selectNation until the list is accepted.
void cNameInputPopup::OnCommandNationSelect(engine::Node*, void* command) {
    click();
    const char* pressed = static_cast<const char*>(command);
    if (!pressed) return;
    const int count = NationCount();
    for (int i = 0; i < count; ++i) {
        const std::string flag = NationName(i);
        // An empty flag name must be excluded, because strstr finds an empty string in any text.
        const bool hit = !flag.empty() && std::strstr(pressed, flag.c_str()) != nullptr;
        if (hit) m_selectNation = i;
        if (!m_nationList) continue;
        char name[48];
        std::snprintf(name, sizeof name, "<layer>select_nation%d", i + 1);
        if (CCZqLayer* holder = m_nationList->getControlAsCCZqLayer(name))
            if (engine::Node* mark = holder->getChildByTag(i)) mark->setVisible(hit);
    }
}

// Accepting copies the candidate into m_nation and redraws the flag and label; closing puts the
// candidate back. Both then remove the list, while any other command returns early and leaves it
// open.
void cNameInputPopup::OnCommandNationPopup(engine::Node*, void* command) {
    click();
    if (uilayout::isCommand(command, "<btn>noBtn")) {
        m_nation = m_selectNation;
        setLabel(this, "<_text>nation", NationName(m_nation));
        if (CCZqLayer* holder = getControlAsCCZqLayer("<_layer>nation")) {
            holder->removeChildByTag(kFlagTag);
            if (CCZqSprite* flag = flagSprite(m_nation)) holder->addChild(flag, 1, kFlagTag);
        }
    } else if (uilayout::isCommand(command, "<btn>closeBtn")) {
        m_selectNation = m_nation;
    } else {
        return;
    }
    if (m_nationList) {
        m_nationList->removeFromParent();
        m_nationList = nullptr;
    }
}

// ---- the confirmation ----

cNameInputConfirmPopup* cNameInputConfirmPopup::node() {
    auto* popup = new cNameInputConfirmPopup;
    popup->autorelease();
    return popup;
}

bool cNameInputConfirmPopup::InitConfirm(int kind, const std::string& name, int userNum, int itemInfoUID,
                                         int nation) {
    m_kind = kind;
    m_name = name;
    m_userNum = userNum;
    m_itemInfoUID = itemInfoUID;
    m_nation = nation;
    return build();
}

bool cNameInputConfirmPopup::InitConfirmByDeck(const std::string& name, int deckA, int deckB, int itemInfoUID) {
    m_kind = NAME_INPUT_DUAL_DECK;
    m_name = name;
    m_deckA = deckA;
    m_deckB = deckB;
    m_itemInfoUID = itemInfoUID;
    return build();
}

// Expects the kind, name and ids to be set already, as both Init methods do, because layout, texts
// and flag depend on them.
bool cNameInputConfirmPopup::build() {
    const char* layout = m_kind == NAME_INPUT_CREATE ? "id_pop" : "idchange_pop";
    if (!initWithMultiSceneOfFile(kLobbyPop, layout, true, kPopupOpenActionType_Default)) return false;
    setCommandTarget(this, &cNameInputConfirmPopup::OnCommand);
    char quoted[96];
    // 34 is the double-quote character. A name of 12 characters takes at most 48 bytes in UTF-8,
    // so with two quotes and the terminator it needs 51 of the 96; a text too long for the buffer
    // is cut by snprintf.
    std::snprintf(quoted, sizeof quoted, "%c%s%c", 34, m_name.c_str(), 34);
    setLabel(this, "<text>id", quoted);
    if (const _ITEM_INFO* item = cGlobal::sharedClass()->getItemInfo(m_itemInfoUID)) {
        char cost[32];
        std::snprintf(cost, sizeof cost, "%d", static_cast<int>(item->sellPrice));
        setLabel(this, "<_text>cost", cost);
    }
    if (m_kind == NAME_INPUT_NICKNAME)
        if (CCZqLayer* holder = getControlAsCCZqLayer("<layer>flag"))
            if (CCZqSprite* flag = flagSprite(m_nation)) holder->addChild(flag);
    return true;
}

// A balance equal to the price is enough: 100 coins against a price of 100 gives false, 99 gives
// true. A missing item or player also gives false, so callers that need the item check it
// themselves.
bool cNameInputConfirmPopup::lacksCoins() const {
    const _ITEM_INFO* item = cGlobal::sharedClass()->getItemInfo(m_itemInfoUID);
    cPlayer* me = cGlobal::sharedClass()->GetMyPlayerInfoInLobby();
    if (!item || !me) return false;
    return static_cast<double>(me->GetHaveCurrency(CURRENCY_COIN)) < item->sellPrice;
}

void cNameInputConfirmPopup::OnCommand(engine::Node*, void* command) {
    click();
    cNet* net = cNet::sharedClass();
    if (uilayout::isCommand(command, "<btn>ok")) {
        const _ITEM_INFO* item = cGlobal::sharedClass()->getItemInfo(m_itemInfoUID);
        switch (m_kind) {
            case NAME_INPUT_CREATE:
                net->SendCS_CREATE_GAME_CHAR(m_userNum, m_itemInfoUID, m_name.c_str(), m_nation);
                break;
            case NAME_INPUT_NICKNAME:
                if (!item) break;
                if (lacksCoins())
                    cSceneManager::sharedClass()->BuildGotoShop(2, 0);
                else
                    net->SendCS_RONDEL_ITEM_NICKNAME_RESET(item->itemInfoUID, m_name.c_str(), false, m_nation);
                break;
            case NAME_INPUT_DUAL_DECK:
                // Unlike the nickname case, a missing item does not stop the request; only a known
                // price that the coins cannot cover does.
                if (item && lacksCoins())
                    cSceneManager::sharedClass()->BuildGotoShop(2, 0);
                else
                    net->SendCS_CHANGE_DECK_NAME(m_itemInfoUID, m_deckA, m_deckB, m_name.c_str());
                break;
            default:
                break;
        }
        closePopup(nullptr);
    } else if (uilayout::isCommand(command, "<btn>noBtn")) {
        closePopup(nullptr);
        // The name dialog is still open behind the confirmation only when its kind did not close
        // it, so the lookup may give null.
        if (cNameInputPopup* name = openNamePopup()) name->setInputEnable(true);
    }
}

// ---- the success popup ----

cCharCreateSuccessPopup* cCharCreateSuccessPopup::node() {
    auto* popup = new cCharCreateSuccessPopup;
    if (!popup->initWithMultiSceneOfFile(kLobbyPop, "id_success", true, kPopupOpenActionType_Default)) {
        delete popup;
        return nullptr;
    }
    popup->setCommandTarget(popup, &cCharCreateSuccessPopup::OnCommand);
    popup->autorelease();
    return popup;
}

bool cCharCreateSuccessPopup::InitPopup(bool isChange, const std::string& name) {
    char quoted[96];
    std::snprintf(quoted, sizeof quoted, "%c%s%c", 34, name.c_str(), 34);
    setLabel(this, "<text>id", quoted);
    m_isChange = isChange;
    if (isChange) setLabel(this, "<text>id2", text("s2159"));
    return true;
}

void cCharCreateSuccessPopup::OnCommand(engine::Node*, void* command) {
    click();
    if (!uilayout::isCommand(command, "<btn>ok")) return;
    // removeFromParent may drop the last reference, so the popup holds itself until
    // AfterNickNameDone has returned.
    retain();
    removeFromParent();
    cCharCreateScene::AfterNickNameDone();
    release();
}

void cCharCreateSuccessPopup::onKeyReleased(engine::EventKeyboard::KeyCode key, engine::Event* event) {
    // The back key acts as the ok button, so leaving this way still runs AfterNickNameDone. The
    // array is needed since OnCommand takes a non-const void pointer, which a string literal does
    // not convert to.
    if (key == engine::EventKeyboard::KeyCode::KEY_BACK && cSceneManager::sharedClass()->GetKeyBackEnable()) {
        char ok[] = "<btn>ok";
        OnCommand(this, ok);
        return;
    }
    CCZqPopupEx::onKeyReleased(key, event);
}
