/*
 * Builds message boxes from a table of layouts, fills in title and body, and hands them to a
 * scene, a given parent, the popup manager or the caller. The show operations lead to build(),
 * which runs node(), InitMessageBox() and applyTexts() in that order: the texts need the loaded
 * layout, and a caller's target must replace the default one. Button commands go to the box's own
 * handler unless a callback or a retained callback object has taken its place.
 */
#include "cMessageBox.h"

#include <strings.h>

#include "ui/CCZqFont.h"
#include "ui/CCZqNodeUtil.h"
#include "screens/Scene/cSceneBase.h"
#include "screens/Scene/cSceneManager.h"
#include "screens/Script/CLua.h"
#include "model/cPopUpManager.h"
#include "model/cSoundManager.h"
#include "ui/Text/cStringTable.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "ui/Text/UiText.h"

namespace {

constexpr int kBackKeyCode = 6;
constexpr int kButtonSound = 7;
constexpr const char* kLobbyFile = "spr/lobby_pop.zqspr";
constexpr const char* kFamilyFile = "spr/Family_main.zqspr";

// One row for each box type. The labels value tells SetBtnText which captions it may write; with
// kNone the captions of the layout stay as they are.
struct BoxLayout {
    const char* file;
    const char* scene;
    enum Labels { kNone, kOk, kYesNo } labels;
};

// The layouts of types 0 to 25; types 7 and 8 have none.
const BoxLayout kLayouts[26] = {
    {kLobbyFile, "system_pop_ok", BoxLayout::kOk},
    {kLobbyFile, "system_pop_yesno", BoxLayout::kYesNo},
    {kLobbyFile, "system_pop2_yesno", BoxLayout::kYesNo},
    {kLobbyFile, "system_pop_yesnocancel", BoxLayout::kYesNo},
    {kLobbyFile, "system_pop_notice", BoxLayout::kNone},
    {kLobbyFile, "system_pop2_yesno", BoxLayout::kYesNo},
    {kLobbyFile, "system_pop2_ok", BoxLayout::kOk},
    {nullptr, nullptr, BoxLayout::kNone},
    {nullptr, nullptr, BoxLayout::kNone},
    {kLobbyFile, "system_pop_yesclose", BoxLayout::kNone},
    {kLobbyFile, "system_pop_ok", BoxLayout::kNone},
    {kLobbyFile, "system_pop_yesno", BoxLayout::kYesNo},
    {kLobbyFile, "system_pop_tutorial", BoxLayout::kYesNo},
    {kLobbyFile, "system_pop2_ok", BoxLayout::kNone},
    {kLobbyFile, "clover_pop", BoxLayout::kYesNo},
    {kLobbyFile, "system_pop_yesplus", BoxLayout::kNone},
    {kLobbyFile, "system_pop2_yesnocancel", BoxLayout::kYesNo},
    {kFamilyFile, "pop_ok", BoxLayout::kOk},
    {kFamilyFile, "pop_yesno", BoxLayout::kNone},
    {kFamilyFile, "pop_ok_s", BoxLayout::kNone},
    {kFamilyFile, "pop_yesno_s", BoxLayout::kNone},
    {kFamilyFile, "pop_ok2", BoxLayout::kNone},
    {kLobbyFile, "deck_mbox_ok", BoxLayout::kNone},
    {kLobbyFile, "deck_mbox_okcancel", BoxLayout::kNone},
    {kLobbyFile, "deck_mbox_yesno", BoxLayout::kYesNo},
    {kLobbyFile, "deck_mbox_yesno2", BoxLayout::kYesNo},
};
// The one type for which InitMessageBox passes false as the third argument of the layout build.
constexpr int kNoColourLayerType = 21;
constexpr int kFamilyOkType = 17;

using uitext::text;

// A script key runs only as a plain file of the script folder: no folder part, no climbing,
// nothing absolute.
bool isBareScriptName(const char* name) {
    // A null name becomes an empty one and is refused. "intro.lua" passes, while "../intro.lua"
    // already fails at the slash test.
    const std::string n = name ? name : "";
    if (n.empty() || n[0] == '/' || n[0] == '\\') return false;
    if (n.find('/') != std::string::npos || n.find('\\') != std::string::npos) return false;
    // Two dots are refused anywhere in the name, so "a..lua" fails as well.
    if (n.find("..") != std::string::npos) return false;
    // A colon in second place marks a drive prefix, as in "c:intro.lua".
    if (n.size() > 1 && n[1] == ':') return false;
    return true;
}

}  // namespace

// ---- the callback object ----

void MessageBoxCallbackObject::ClosePopup() {
    // Does nothing once the box has gone, because the box clears this pointer in its destructor.
    if (m_messageBox) m_messageBox->closePopup(nullptr);
}

// ---- construction and set-up ----

cMessageBox* cMessageBox::node() {
    auto* box = new cMessageBox();
    if (!box->init()) {
        delete box;
        return nullptr;
    }
    box->autorelease();
    return box;
}

cMessageBox::~cMessageBox() {
    // The object may outlive the box if someone else holds it, so its pointer back to the box is
    // cleared before the reference is given up.
    if (m_callbackObject) {
        m_callbackObject->SetMessageBox(nullptr);
        m_callbackObject->release();
        m_callbackObject = nullptr;
    }
    // Dropped without being run; only runOnDestroy() calls it.
    m_onDestroy = nullptr;
}

void cMessageBox::InitMessageBox(int type) {
    const int scene = cSceneManager::sharedClass()->getCurSceneID();
    // In the two family scenes a plain ok box takes the family look. The changed type is stored,
    // so getType() then answers 17 for a box requested as 0; both rows are ok layouts, so
    // SetBtnText works the same for either.
    if ((scene == SCENE_FAMILY_ENTER || scene == SCENE_FAMILY_HOME) && type == 0) type = kFamilyOkType;
    m_type = type;
    // Types 7 and 8, and numbers outside 0 to 25, load no layout, but the set-up below still runs
    // for them.
    if (type >= 0 && type <= 25 && kLayouts[type].file) {
        const BoxLayout& layout = kLayouts[type];
        initWithMultiSceneOfFile(layout.file, layout.scene, type != kNoColourLayerType,
                                 kPopupOpenActionType_VerticalScaleIn);
    }
    engine::Size window = engine::Director::getInstance()->getWinSize();
    // Limits the growth of the frame to three quarters of the window's width, 960 for a window
    // 1280 wide, and to its full height. It has to be set before applyTexts() fits the frame to
    // the text.
    setMaxPopupSize(engine::Size(window.width * 0.75f, window.height));
    preventTouchOutside(true);
    setCommandTarget(this, &cMessageBox::OnCommand);
    setTag(kMessageBoxTag);
    m_giftName.clear();
}

void cMessageBox::setLabel(const char* control, const char* key) {
    // A null key keeps the caption that the layout came with.
    if (!key) return;
    if (CCZqFont* label = getControlAsCCZqFont(control)) label->setText(text(key).c_str());
}

void cMessageBox::SetBtnText(const char* yesKey, const char* noKey) {
    // setType() accepts any number, so the range is checked again before it is used as an index.
    if (m_type < 0 || m_type > 25) return;
    switch (kLayouts[m_type].labels) {
    case BoxLayout::kYesNo:
        setLabel("<_text>yesBtnText", yesKey);
        setLabel("<_text>noBtnText", noKey);
        break;
    case BoxLayout::kOk:
        setLabel("<_text>okBtnText", yesKey);
        break;
    case BoxLayout::kNone:
        break;
    }
}

// Passing null gives the commands back to the box when an object was bound, and otherwise changes
// nothing. The old object is released before the new one is retained, so a caller passing the same
// object again must hold a reference of its own.
void cMessageBox::SetCallBackObject(MessageBoxCallbackObject* object) {
    if (m_callbackObject) {
        m_callbackObject->SetMessageBox(nullptr);
        m_callbackObject->release();
        m_callbackObject = nullptr;
        // The released object may go now: the box's own handler takes its commands again.
        setCommandTarget(this, &cMessageBox::OnCommand);
    }
    if (!object) return;
    m_callbackObject = object;
    object->retain();
    object->SetMessageBox(this);
    setCommandTarget(object, &MessageBoxCallbackObject::OnCommand);
}

void cMessageBox::OnCommand(engine::Node*, void*) {
    cSoundManager::sharedClass()->PlaySE(kButtonSound, false);
    closePopup(nullptr);
}

void cMessageBox::runOnDestroy() {
    if (m_onDestroy) m_onDestroy(this);
}

void cMessageBox::onKeyReleased(engine::EventKeyboard::KeyCode key, engine::Event* event) {
    if (static_cast<int>(key) != kBackKeyCode) return;
    // The box reacts to Back only while it and its ancestors are visible and key input for popups
    // is switched on.
    const bool answering = cczqGetIsVisibleFromAncestor(this) && s_bKeypad_allPopupEnabled;
    // A local copy, so the tutorial-stop fallback below does not change the stored command.
    std::string command = m_backKeyCommand;
    if (command.empty() && getTag() == kTagMessageBoxTutorialStop) command = "<btn>noBtn";
    if (!command.empty()) {
        // The event is not stopped here, so a box that is hidden or switched off leaves the key to
        // others.
        if (!answering) return;
        retain();  // the command may remove the box
        sendCommand(command.c_str());
        if (event) event->stopPropagation();
        release();
        return;
    }
    // A box without a Back command follows the base class, except for the login-disconnect box.
    if (getTag() != kTagMessageBoxLoginDisconnect) {
        CCZqResizablePopupEx::onKeyReleased(key, event);
        return;
    }
    // The login-disconnect box swallows the key and stays open; the player has to use its buttons.
    if (answering && event) event->stopPropagation();
}

// ---- generic show operations ----

void cMessageBox::applyTexts(const std::string& body, const std::string* title, const CommandCallback& callback) {
    // Both texts are kept as copies, so the caller's strings may go afterwards. A null title is
    // stored as an empty string but reaches the resizing as null, which keeps "no title" apart
    // from "empty title".
    m_bodyText = body;
    m_titleText = title ? *title : std::string();
    resizeWithText(body.c_str(), title ? title->c_str() : nullptr);
    // An empty callback leaves the handler that InitMessageBox installed, so the box then simply
    // closes on a button.
    if (callback) m_commandTarget = callback;
}

// The box comes back autoreleased: the caller must add, queue or retain it before the pool is
// drained.
cMessageBox* cMessageBox::build(int type, const std::string& body, const std::string* title,
                                const CommandCallback& callback) {
    cMessageBox* box = node();
    if (!box) return nullptr;
    box->InitMessageBox(type);
    box->applyTexts(body, title, callback);
    return box;
}

cMessageBox* cMessageBox::buildFromKeys(int type, const char* bodyKey, const char* titleKey,
                                        const CommandCallback& callback) {
    const std::string title = text(titleKey);
    // The pointer to the local title is good for the length of this call, which is enough because
    // applyTexts copies the text.
    return build(type, text(bodyKey), titleKey ? &title : nullptr, callback);
}

cMessageBox* cMessageBox::ShowMessageBox(int type, const char* bodyKey, const char* titleKey,
                                         const CommandCallback& callback) {
    cSceneBase* scene = cSceneManager::sharedClass()->getCurScene();
    if (!scene) {
        engine::logError("cMessageBox: no current scene for the box <%s>", bodyKey ? bodyKey : "");
        return nullptr;
    }
    return ShowMessageBox(type, bodyKey, titleKey, scene, callback);
}

cMessageBox* cMessageBox::ShowMessageBox(int type, const char* bodyKey, const char* titleKey, engine::Node* parent,
                                         const CommandCallback& callback) {
    if (!parent) return nullptr;
    cMessageBox* box = buildFromKeys(type, bodyKey, titleKey, callback);
    // The tag constant also serves as the z-order, which puts the box above children with lower
    // values. The tag itself is read back from the box.
    if (box) parent->addChild(box, kMessageBoxTag, box->getTag());
    return box;
}

cMessageBox* cMessageBox::ShowMessageBoxNotAddChild(int type, const char* bodyKey, const char* titleKey,
                                                    const CommandCallback& callback) {
    return buildFromKeys(type, bodyKey, titleKey, callback);
}

cMessageBox* cMessageBox::ShowZqStringMessageBoxNotAddChild(int type, const ZqString& body, const ZqString& title,
                                                            const CommandCallback& callback) {
    const std::string& t = title.str();
    // The title is passed even when it is empty, so this form has no way to ask for a box without
    // a title.
    return build(type, body.str(), &t, callback);
}

cMessageBox* cMessageBox::ShowMessageBoxForPopupManager(int type, const char* bodyKey, const char* titleKey,
                                                        const CommandCallback& callback) {
    return ShowMessageBoxForPopupManagerTag(type, bodyKey, titleKey, -1, callback);
}

cMessageBox* cMessageBox::ShowMessageBoxForPopupManagerTag(int type, const char* bodyKey, const char* titleKey,
                                                           int tag, const CommandCallback& callback) {
    cMessageBox* box = buildFromKeys(type, bodyKey, titleKey, callback);
    if (!box) return nullptr;
    // When the manager refuses, the box needs no release here, since node() has already put it
    // into the autorelease pool.
    if (cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(box, tag, true) == -1) return nullptr;
    return box;
}

cMessageBox* cMessageBox::ShowMessageBoxErrorNotAddChild(const char* bodyKey, const char* titleKey) {
    // Without a title key the fixed word "Error" is used, not a table entry. The box is of type 0,
    // so the switch to the family layout applies to it too.
    const std::string title = titleKey ? text(titleKey) : std::string("Error");
    return build(0, text(bodyKey), &title, CommandCallback());
}

cMessageBox* cMessageBox::ShowMessageBoxError(const char* bodyKey, const char* titleKey) {
    const std::string key = bodyKey ? bodyKey : "";
    if (key.find(".lua") != std::string::npos) {
        // Either ".lua" or ".luac": the key names a script to run instead of a box.
        if (!isBareScriptName(bodyKey)) {
            engine::logError("cMessageBox: the error key <%s> names no plain script file; nothing runs", bodyKey);
            return nullptr;
        }
        CLua::sharedClass()->executeScriptFile(bodyKey);
        // Null here does not mean failure: the script was started and there is no box to return.
        return nullptr;
    }
    cSceneBase* scene = cSceneManager::sharedClass()->getCurScene();
    // Checked before building, so no box is made when there is no scene to hold it.
    if (!scene) return nullptr;
    cMessageBox* box = ShowMessageBoxErrorNotAddChild(bodyKey, titleKey);
    if (box) scene->addChild(box, kMessageBoxTag, kMessageBoxTag);
    return box;
}

int cMessageBox::ShowKickMessageBox(const char* bodyKey, const char* titleKey) {
    // This path does not look for script names, so a key containing ".lua" is treated as a text
    // key like any other.
    cMessageBox* box = ShowMessageBoxErrorNotAddChild(bodyKey, titleKey);
    // A box that could not be built gives the same -1 as a refusal by the popup manager.
    if (!box) return -1;
    return cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(
        box, tagPOPMGR_instant_cMessageBox_KICK_MESSAGE_POPUP, true);
}
