/*
 * Builds the lobby's button layers and tracks which buttons are unlocked, with one record per
 * button in m_buttons. Construction copies the starting table and lays the player's saved flags
 * over it; make then builds the right and left layouts and hangs the management menu inside the
 * left one. An ordinary press goes from OnCommand straight to m_command, while a press on a locked
 * form plays its picture first and OnEnable then unlocks, saves and forwards the button's own
 * name. ShowAllButtons plays the locked pictures as a group and ends in OnEnableAll, which unlocks
 * them without forwarding a press. The tutorial methods put looping markers into the same layouts
 * and can unlock a button too.
 */
#include "LobbyInteractionHud.h"

#include <cjson/cJSON.h>

#include <cstdio>
#include <cstring>

#include "ui/CCZqMenuItemSprite.h"
#include "ui/CCZqSprite.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cPlayer.h"
#include "model/Data/GlobalGameConstants.h"
#include "model/cTutorialManager.h"
#include "model/cUtil.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Log.h"
#include "engine/MenuItem.h"
#include "engine/Event.h"
#include "engine/UserDefault.h"

// Row order is the button index used by the BUTTON_LOBBY_ constants, and ShowAllButtons treats the
// first 13 rows differently, so inserting or moving a row changes both. An empty string means the
// button lacks that form or layer; findControl answers null for it and callers skip the step. Only
// "<btn>management" starts out unlocked.
const LOBBY_BUTTON LobbyInteractionHud::kInitialButtons[BUTTON_LOBBY_MAX] = {
    {13, "<btn>family", "<btn>family_dim", "", "<_scene>family_chat_box", "<_text>family_chat_num", "", false},
    {14, "<btn>management", "", "", "<_scene>new3", "", "<_layer>point_main", true},
    {-1, "<btn>dia_attendance", "<btn>dia_attendance_dim2", "<btn>dia_attendance_dim", "", "",
     "<layer>point_dia_attendance", false},
    {6, "<btn>gamefriend", "<btn>gamefriend_dim", "", "<_scene>new5", "", "", false},
    {4, "<btn>Shop", "<btn>Shop_dim", "", "<_scene>new4", "", "", false},
    {-1, "<btn>hiddenshop", "<btn>hiddenshop_dim2", "<btn>hiddenshop_dim", "", "", "", false},
    {15, "<btn>starCandy", "<btn>starCandy_dim", "", "<_scene>new6", "", "", false},
    {9, "<btn>Mail", "<btn>Mail_dim", "", "<_scene>MailCount", "<_text>MailCount", "", false},
    {11, "<btn>dailybonus", "<btn>dailybonus_dim2", "<btn>dailybonus_dim", "<_scene>dailybonus_new", "", "", false},
    {12, "<btn>travel", "<btn>travel_dim", "", "<_scene>travel_new", "", "", false},
    {3, "<btn>Cube", "<btn>Cube_dim", "", "<_scene>new3", "", "", false},
    {5, "<btn>event", "<btn>event_dim", "", "<_scene>new_event", "", "", false},
    {-1, "<btn>mission", "<btn>mission_dim", "", "", "", "", false},
    {0, "<btn>Inventory", "<btn>Inventory_dim", "", "<_scene>invenbg", "", "<_layer>point_card", false},
    {1, "<btn>Dice", "<btn>Dice_dim", "", "<_scene>dice_new", "", "<_layer>point_Dice", false},
    {2, "<btn>Lucky", "<btn>Lucky_dim", "", "<_scene>new2", "", "<_layer>point_Luckyitem", false},
    {8, "<btn>deck", "<btn>deck_dim", "", "<_scene>new_deck", "", "", false},
};

namespace {

// Seconds between the starts of two neighbouring unlock pictures in ShowAllButtons.
constexpr float kShowStep = 0.3f;
constexpr int kDelayedShows = 13;  // buttons 0 to 12 play one after the other

bool named(const char* text) { return text && text[0] != '\0'; }

// Null for a null node, for a node that is not a MenuItemSprite and for a normal image that is not
// a CCZqSprite, so callers need just one check.
CCZqSprite* pictureOf(engine::Node* node) {
    auto* item = dynamic_cast<engine::MenuItemSprite*>(node);
    return item ? dynamic_cast<CCZqSprite*>(item->getNormalImage()) : nullptr;
}

// Visibility and enabling change together, so a hidden menu item does not stay pressable. Null is
// accepted, which lets callers pass a findControl result straight in.
void setShown(engine::Node* node, bool shown) {
    if (!node) return;
    node->setVisible(shown);
    if (auto* item = dynamic_cast<engine::MenuItem*>(node)) item->setEnabled(shown);
}

// Scene names and multi-scene names sit in separate tables, so the drawing type decides which one
// the drawing number indexes. Other drawing types give null, and the caller must test for it
// before comparing.
const char* drawingName(CCZqSprite* sprite) {
    if (sprite->aniGetDrawingType() == CCZqSprite::kDrawingTypeMultiScene)
        return sprite->getMultiSceneName(sprite->aniGetDrawingNo());
    if (sprite->aniGetDrawingType() == CCZqSprite::kDrawingTypeScene)
        return sprite->getSceneName(sprite->aniGetDrawingNo());
    return nullptr;
}

// Builds the layer name from a pattern, so "lock_%d" with 2 addresses "lock_2". A layer the sprite
// does not have is skipped.
void setOverrideHidden(CCZqSprite* sprite, const char* format, int n, bool hidden) {
    char name[32];
    std::snprintf(name, sizeof name, format, n);
    if (XOVERRIDELAYERINFO* info = sprite->aniGetOverrideLayerInfo(name)) info->bHidden = hidden ? 1 : 0;
}

// A null parent is answered with null before anything is created, so callers may pass a control
// that the layout lacks. The tag lets the marker be found again later, as SetManagementMenuEnable
// does with kMainMarkerTag.
CCZqSprite* loopingSprite(const char* scene, int tag, engine::Node* into) {
    if (!into) return nullptr;
    CCZqSprite* sprite = CCZqSprite::spriteMultiSceneWithFile(LobbyInteractionHud::kFile, scene);
    if (!sprite) return nullptr;
    sprite->aniSetPlayLoop(true);
    sprite->playAnimation();
    into->addChild(sprite, 0, tag);
    return sprite;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// HudMenu

HudMenu* HudMenu::Create(const char* file, const char* scene) {
    // Until autorelease is called nothing else owns the menu, so the failure path has to delete it
    // by hand.
    auto* menu = new HudMenu();
    if (!menu->InitMenu(file, scene)) {
        delete menu;
        return nullptr;
    }
    menu->autorelease();
    return menu;
}

bool HudMenu::InitMenu(const char* file, const char* scene) {
    if (!initWithMultiSceneOfFile(file, scene)) return false;
    // The menu starts without touch because it claims every touch it sees; SetManagementMenuEnable
    // switches touch on only while the menu is open.
    setTouchEnabled(false);
    return true;
}

// Returns true whatever the base class answers. Without that claim, a touch that began outside the
// menu would not come back to onTouchEnded, and pressing beside the menu could not close it.
bool HudMenu::onTouchBegan(engine::Touch* touch, engine::Event* event) {
    CCZqUILayer::onTouchBegan(touch, event);
    return true;
}

void HudMenu::onTouchEnded(engine::Touch* touch, engine::Event* event) {
    // The base class goes first so that the menu's own buttons finish their press before the
    // outside callback can change the menu.
    CCZqUILayer::onTouchEnded(touch, event);
    if (!touch || !m_outside) return;
    if (!getUIRect().containsPoint(convertTouchToNodeSpace(touch))) m_outside();
}

// ---------------------------------------------------------------------------------------------
// Construction and saved state

LobbyInteractionHud::LobbyInteractionHud() {
    // The table must be copied before LoadFile, which overwrites only the flags it finds and
    // leaves the rest at their starting values. The raw copy also requires LOBBY_BUTTON to stay
    // trivially copyable.
    std::memcpy(m_buttons, kInitialButtons, sizeof m_buttons);
    LoadFile();
}

LobbyInteractionHud* LobbyInteractionHud::make(INIT_LOBBY_USER_TYPE kind) {
    auto* hud = new LobbyInteractionHud();
    if (!hud->InitMenu(kind)) {
        delete hud;
        return nullptr;
    }
    hud->autorelease();
    return hud;
}

// Each player gets a separate key, so two accounts on one device do not share unlocks; without a
// lobby player the common key "lobby_default" is used. Loading and saving both compute it afresh,
// so a save goes to whoever is the lobby player at that moment.
std::string LobbyInteractionHud::GetSaveFileKey() const {
    cPlayer* player = cGlobal::sharedClass()->GetMyPlayerInfoInLobby();
    if (!player) return "lobby_default";
    // Only the numeric id goes into the key.
    char key[48];
    // The prefix takes 11 characters and a 64-bit number at most 20 with its sign, so 48 bytes
    // hold the key and its terminator.
    std::snprintf(key, sizeof key, "lobby_info_%lld", static_cast<long long>(player->GetUserInfo()->userUID));
    return key;
}

void LobbyInteractionHud::LoadFile() {
    std::string text = engine::UserDefault::getInstance()->getStringForKey(GetSaveFileKey().c_str(), "");
    // A player with nothing saved gets an empty object, which parses normally. The
    // finished-tutorial rule below therefore still applies to him, while missing members keep
    // their starting flags.
    if (text.empty()) text = "{}";
    cJSON* root = cJSON_Parse(text.c_str());
    if (!root) {
        engine::log("LobbyInteractionHud: the saved buttons of %s do not parse; initial state kept",
                    GetSaveFileKey().c_str());
        return;
    }
    if (cGlobal::sharedClass()->GetMyPlayerInfoInLobby() && cJSON_IsObject(root)) {
        // Once every tutorial group is cleared, the saved flags no longer matter: all buttons
        // count as unlocked. This changes the records only; nothing is written back here.
        const bool finished = cTutorialManager::sharedClass()->isAllClearMytutorialGroup();
        for (LOBBY_BUTTON& record : m_buttons) {
            if (finished) {
                record.unlocked = true;
                continue;
            }
            // A member that is not a boolean counts as missing.
            const cJSON* member = cJSON_GetObjectItemCaseSensitive(root, record.button);
            if (cJSON_IsBool(member)) record.unlocked = cJSON_IsTrue(member);
        }
    }
    cJSON_Delete(root);
}

// Flags are stored under the control name of the button, so renaming a control in the table makes
// its saved flag unreadable and the button falls back to its starting state. If building or
// printing the JSON fails, the previously saved text stays in place.
void LobbyInteractionHud::SaveFile() {
    cJSON* root = cJSON_CreateObject();
    if (!root) return;
    for (const LOBBY_BUTTON& record : m_buttons) cJSON_AddBoolToObject(root, record.button, record.unlocked);
    char* text = cJSON_PrintUnformatted(root);
    cJSON_Delete(root);
    if (!text) return;
    engine::UserDefault* store = engine::UserDefault::getInstance();
    store->setStringForKey(GetSaveFileKey().c_str(), text);
    store->flush();
    // The printed text is a separate allocation from the tree, so it outlives cJSON_Delete and
    // must be released with cJSON's own free.
    cJSON_free(text);
}

// ---------------------------------------------------------------------------------------------
// Menus

bool LobbyInteractionHud::InitMenu(INIT_LOBBY_USER_TYPE kind) {
    if (!initWithMultiSceneOfFile(kFile, "lobbyBg_btn")) return false;
    return CreateMenuUI(kind);
}

// Fails only when one of the two anchor layers is absent. A right, left or management layout that
// cannot be built is left out and the rest still works, so later lookups have to cope with a
// missing menu.
bool LobbyInteractionHud::CreateMenuUI(INIT_LOBBY_USER_TYPE kind) {
    engine::Node* open = getControl("<layer>open");
    engine::Node* close = getControl("<layer>close");
    if (!open || !close) return false;
    // Indexed directly by kind, so the order must match INIT_LOBBY_USER_TYPE and a new kind needs
    // its own entry.
    static const char* const kRightLayouts[] = {"lobby_menu_right", "lobby_r_btn_guest", "lobby_r_btn_bTest"};
    if (CCZqUILayer* right = CCZqUILayer::simpleUI(kFile, kRightLayouts[kind])) {
        right->setCommandTarget(this, &LobbyInteractionHud::OnCommand);
        right->setTag(TAG_LOBBY_MENU_RIGHT);
        right->setPosition(close->getPosition());
        cUtil::ZqUILayerSetVisiableTrack(right);
        addChild(right);
    }
    CCZqUILayer* left = CCZqUILayer::simpleUI(kFile, "lobby_menu_left");
    if (!left) return true;
    left->setCommandTarget(this, &LobbyInteractionHud::OnCommand);
    left->setTag(TAG_LOBBY_MENU_LEFT);
    left->setPosition(open->getPosition());
    cUtil::ZqUILayerSetVisiableTrack(left);
    addChild(left);
    HudMenu* management = HudMenu::Create(kFile, "lobby_management_open");
    engine::Node* slot = left->getControl("<layer>management_open");
    if (management && slot) {
        management->setCommandTarget(this, &LobbyInteractionHud::OnCommand);
        management->setTag(TAG_LOBBY_MENU_MANAGEMENT);
        management->setPosition(slot->getPosition());
        management->setOutsideCallback(this, &LobbyInteractionHud::OnClose);
        left->addChild(management);
        // Has to come after both addChild calls and the tag, because SetManagementMenuEnable finds
        // the menu by tag through the left layout. It applies the stored open state to the new
        // menu.
        SetManagementMenuEnable(m_managementOpen);
        cUtil::ZqUILayerSetVisiableTrack(management);
    } else if (engine::Node* dim = left->getControl("<scene>dim")) {
        // With no management menu to open, the dimming scene would otherwise stay over the left
        // layout.
        dim->setVisible(false);
    }
    return true;
}

// Looks among direct children first, then one level down inside child layers. The second step is
// what finds the management menu, which is a child of the left layout and not of the HUD.
CCZqUILayer* LobbyInteractionHud::GetMenuWithTag(int tag) const {
    if (auto* menu = dynamic_cast<CCZqUILayer*>(getChildByTag(tag))) return menu;
    for (engine::Node* child : getChildren())
        if (dynamic_cast<CCZqUILayer*>(child))
            if (auto* menu = dynamic_cast<CCZqUILayer*>(child->getChildByTag(tag))) return menu;
    return nullptr;
}

// Searches left, right, then management, and the first match wins, so a control name used in two
// layouts resolves to the earlier one.
engine::Node* LobbyInteractionHud::findControl(const char* name) const {
    if (!named(name)) return nullptr;
    for (int tag : {TAG_LOBBY_MENU_LEFT, TAG_LOBBY_MENU_RIGHT, TAG_LOBBY_MENU_MANAGEMENT})
        if (CCZqUILayer* menu = GetMenuWithTag(tag))
            if (engine::Node* control = menu->getControl(name)) return control;
    return nullptr;
}

engine::MenuItem* LobbyInteractionHud::GetButton(const char* name) const {
    return dynamic_cast<engine::MenuItem*>(findControl(name));
}

const LOBBY_BUTTON* LobbyInteractionHud::GetButtonInfo(int index) const {
    return index >= 0 && index < BUTTON_LOBBY_MAX ? &m_buttons[index] : nullptr;
}

bool LobbyInteractionHud::getButtonEnbale(int index) const {
    return index >= 0 && index < BUTTON_LOBBY_MAX && m_buttons[index].unlocked;
}

// Being available is separate from being unlocked: an unlocked button that is unavailable shows
// its closed form. Only these three depend on an outside check.
bool LobbyInteractionHud::isAvailable(int index) const {
    switch (index) {
    case BUTTON_LOBBY_DIA_ATTENDANCE: return m_diaCheck();
    case BUTTON_LOBBY_HIDDENSHOP: return m_hiddenShopCheck();
    case BUTTON_LOBBY_DAILYBONUS: return m_dailyCheck();
    default: return true;
    }
}

void LobbyInteractionHud::SetManagementMenuEnable(bool open) {
    CCZqUILayer* left = GetMenuWithTag(TAG_LOBBY_MENU_LEFT);
    auto* menu = left ? dynamic_cast<HudMenu*>(left->getChildByTag(TAG_LOBBY_MENU_MANAGEMENT)) : nullptr;
    engine::Node* dim = left ? left->getControl("<scene>dim") : nullptr;
    // Without both the menu and the dimming scene nothing changes, m_managementOpen included, so
    // the stored state matches what is on screen.
    if (!menu || !dim) return;
    m_managementOpen = open;
    menu->setVisible(open);
    menu->setTouchEnabled(open);
    dim->setVisible(open);
    if (open) {
        // Reopening during the short pop would start from a scale in between, so the old action is
        // stopped and the scale reset. The pop itself grows to 1.02 and returns to 1 within 0.06
        // seconds.
        menu->stopAllActions();
        menu->setScale(1.0f);
        menu->runAction(engine::Sequence::create(engine::ScaleTo::create(0.03f, 1.02f), engine::DelayTime::create(0.01f),
                                                 engine::ScaleTo::create(0.02f, 1.0f), nullptr));
    }
    // The marker on the main button leads the player to the menu, so it is hidden while the menu
    // is open and comes back when it closes.
    if (auto* point = left->getControl("<_layer>point_main"))
        if (engine::Node* marker = point->getChildByTag(kMainMarkerTag)) marker->setVisible(!open);
}

// ---------------------------------------------------------------------------------------------
// Locks

void LobbyInteractionHud::SetLock(int index) {
    if (index >= 0 && index < BUTTON_LOBBY_MAX) SetLock(m_buttons[index], index);
}

// Picks one of three forms: locked shows the lock form alone, unlocked and available shows the
// button, unlocked and unavailable shows the closed form. A button without a closed form is
// available by default, so unlocking is enough to show it.
void LobbyInteractionHud::SetLock(const LOBBY_BUTTON& record, int index) {
    engine::Node* button = findControl(record.button);
    engine::Node* closed = findControl(record.closeForm);
    engine::Node* locked = findControl(record.lockForm);
    const bool available = isAvailable(index);
    if (!record.unlocked) {
        if (closed) closed->setVisible(false);
        if (button) button->setVisible(false);
    } else {
        if (closed) closed->setVisible(!available);
        if (button) button->setVisible(available);
    }
    if (locked) {
        locked->setVisible(!record.unlocked);
        // The lock picture is also the unlock animation, so it is held still until OnCommand or
        // ShowAllButtons plays it.
        if (CCZqSprite* picture = pictureOf(locked)) picture->stopAnimation();
    }
}

// Reapplies the records to the controls. "<btn>management" is passed over, since it has neither a
// lock form nor a closed form to switch to.
void LobbyInteractionHud::Refrash() {
    for (int i = 0; i < BUTTON_LOBBY_MAX; ++i)
        if (std::strcmp(m_buttons[i].button, "<btn>management") != 0) SetLock(m_buttons[i], i);
}

// The action runs on the picture itself, so the node handed in here is the sprite to play.
void LobbyInteractionHud::playPicture(engine::Node* picture) {
    if (auto* sprite = dynamic_cast<CCZqSprite*>(picture)) sprite->playAnimation();
}

void LobbyInteractionHud::ShowAllButtons() {
    float delay = 0;
    float lastLength = 0;
    int played = 0;
    for (int i = 0; i < BUTTON_LOBBY_MAX; ++i) {
        const LOBBY_BUTTON& record = m_buttons[i];
        engine::Node* locked = findControl(record.lockForm);
        if (!findControl(record.button) || !locked || record.unlocked) continue;
        CCZqSprite* picture = pictureOf(locked);
        if (!picture) continue;
        picture->aniSetPlayLoop(false);
        float at = 0;
        if (i < kDelayedShows) {
            // Only pictures that really play use up a step. If buttons 0, 2 and 5 are locked, they
            // start at 0, 0.3 and 0.6 seconds; buttons from 13 up start at once and leave the
            // delay alone.
            at = kShowStep * static_cast<float>(played++);
            delay = at;
        }
        auto* play = engine::CallFuncN::create(this, &LobbyInteractionHud::playPicture);
        if (at > 0) picture->runAction(engine::Sequence::create(engine::DelayTime::create(at), play, nullptr));
        else picture->runAction(play);
        lastLength = picture->aniGetLength();
    }
    // Waits for the latest staggered start plus the length of the last picture handled: 0.6 and a
    // length of 1 second give 1.6. With nothing to play the wait is 0, and OnEnableAll still runs.
    runAction(engine::Sequence::create(engine::DelayTime::create(delay + lastLength),
                                       engine::CallFunc::create(this, &LobbyInteractionHud::OnEnableAll), nullptr));
}

void LobbyInteractionHud::showUnlocked(const LOBBY_BUTTON& record, int index) {
    engine::Node* button = findControl(record.button);
    if (!button) return;
    const bool available = isAvailable(index);
    if (engine::Node* locked = findControl(record.lockForm)) {
        setShown(button, true);
        setShown(locked, false);
    }
    // Runs after the lock form step on purpose, because it overrides the button shown there. For
    // an unavailable button, the button is hidden again and the closed form takes its place.
    if (engine::Node* closed = findControl(record.closeForm)) {
        setShown(button, available);
        setShown(closed, !available);
    }
}

void LobbyInteractionHud::OnEnableAll() {
    for (int i = 0; i < BUTTON_LOBBY_MAX; ++i) {
        LOBBY_BUTTON& record = m_buttons[i];
        if (record.unlocked || !findControl(record.button)) continue;
        // A record is marked unlocked only if its lock form exists in the built layouts; saving
        // waits until the loop is done, so the whole group costs one write.
        if (findControl(record.lockForm)) record.unlocked = true;
        showUnlocked(record, i);
    }
    SaveFile();
    m_afterUnlock();
}

// Unlocks without animation or a forwarded press. A button already unlocked returns early, which
// avoids a needless save.
void LobbyInteractionHud::setButtonEnbale(int index) {
    if (index < 0 || index >= BUTTON_LOBBY_MAX || m_buttons[index].unlocked) return;
    LOBBY_BUTTON& record = m_buttons[index];
    record.unlocked = true;
    SaveFile();
    setShown(findControl(record.button), true);
    setShown(findControl(record.closeForm), false);
    setShown(findControl(record.lockForm), false);
}

// ---------------------------------------------------------------------------------------------
// Presses and unlocks

void LobbyInteractionHud::OnCommand(engine::Node* node, void* name) {
    // While an unlock picture is playing, m_pendingNode is set and further presses are dropped, so
    // a second unlock cannot replace the pending one.
    if (m_pendingNode || !m_command) return;
    const char* command = static_cast<const char*>(name);
    int index = -1;
    for (int i = 0; command && i < BUTTON_LOBBY_MAX; ++i)
        if (named(m_buttons[i].lockForm) && std::strcmp(m_buttons[i].lockForm, command) == 0) index = i;
    // The daily bonus game's locked form stays a plain press while the game is switched off.
    if (index == BUTTON_LOBBY_DAILYBONUS && DAILY_BONUS_GAME_ON_OFF == 0) index = -1;
    if (index < 0) {
        m_pendingNode = nullptr;
        m_pendingName.clear();
        m_command(node, name);
        return;
    }
    const LOBBY_BUTTON& record = m_buttons[index];
    const bool available = isAvailable(index);
    CCZqSprite* picture = pictureOf(node);
    if (!picture) return;
    const char* unlockScene = index == BUTTON_LOBBY_DIA_ATTENDANCE ? "attendance_icon_dim2_open"
                              : index == BUTTON_LOBBY_HIDDENSHOP   ? "hiddenshop_dim2_open"
                                                                   : nullptr;
    const char* drawn = drawingName(picture);
    // These two unlock scenes contain both outcomes as override layers. When the button is
    // available, "inactive_1" to "inactive_4" are hidden and the "active_" layers shown, otherwise
    // the reverse; the "lock_" layers are hidden either way. This must be set before the animation
    // starts.
    if (unlockScene && drawn && std::strcmp(drawn, unlockScene) == 0) {
        for (int n = 1; n <= 4; ++n) {
            setOverrideHidden(picture, "lock_%d", n, true);
            setOverrideHidden(picture, "inactive_%d", n, available);
            setOverrideHidden(picture, "active_%d", n, !available);
        }
    }
    picture->aniSetPlayLoop(false);
    picture->playAnimation();
    m_pendingNode = node;
    // Stores the button's name instead of the pressed lock form's, so a press on "<btn>travel_dim"
    // later reaches m_command as "<btn>travel".
    m_pendingName = record.button;
    runAction(engine::Sequence::create(engine::DelayTime::create(picture->aniGetLength()),
                                       engine::CallFunc::create(this, &LobbyInteractionHud::OnEnable), nullptr));
}

void LobbyInteractionHud::OnEnable() {
    int index = -1;
    for (int i = 0; i < BUTTON_LOBBY_MAX; ++i)
        if (m_pendingName == m_buttons[i].button) index = i;
    if (index < 0) return;
    LOBBY_BUTTON& record = m_buttons[index];
    const bool available = isAvailable(index);
    record.unlocked = true;
    showUnlocked(record, index);
    SaveFile();
    m_afterUnlock();
    // The pending state is copied and cleared before the command runs, so presses are accepted
    // again by then, and the local string keeps the name valid during the call.
    engine::Node* node = m_pendingNode;
    std::string command = m_pendingName;
    m_pendingNode = nullptr;
    m_pendingName.clear();
    // If the unlocked button is unavailable, the press ends with its closed form on show and no
    // command is sent.
    if (available && m_command) m_command(node, const_cast<char*>(command.c_str()));
}

// ---------------------------------------------------------------------------------------------
// Tutorial markers

void LobbyInteractionHud::ShowBtnTutorialEffect(int index) {
    CCZqUILayer* left = GetMenuWithTag(TAG_LOBBY_MENU_LEFT);
    CCZqUILayer* management = GetMenuWithTag(TAG_LOBBY_MENU_MANAGEMENT);
    engine::Node* pointMain = left ? left->getControl("<_layer>point_main") : nullptr;
    if (!left || !management || !pointMain) return;
    // The old main marker is removed for any index, so calling this with a button that has no
    // marker simply clears it.
    pointMain->removeAllChildren();
    const bool managed = index == BUTTON_LOBBY_INVENTORY || index == BUTTON_LOBBY_DICE || index == BUTTON_LOBBY_LUCKY;
    // The managed test comes first and limits index to three known buttons, so an out-of-range
    // index does not reach the array.
    if (managed && !m_buttons[index].unlocked) {
        m_buttons[index].unlocked = true;
        SaveFile();
    }
    if (index == BUTTON_LOBBY_DIA_ATTENDANCE) {
        if (engine::Node* point = left->getControl("<layer>point_dia_attendance")) {
            point->removeAllChildren();
            loopingSprite("point_dia_attendance", 0, point);
        }
        return;
    }
    if (!managed) return;
    const LOBBY_BUTTON& record = m_buttons[index];
    // The locked twin of a marker layer shares its name plus a suffix: "<_layer>point_Dice" gives
    // "<_layer>point_Dice_dim". Both are emptied so that markers do not pile up on repeated calls.
    const std::string twinName = std::string(record.tutorialPoint) + "_dim";
    engine::Node* point = management->getControl(record.tutorialPoint);
    engine::Node* twin = management->getControl(twinName.c_str());
    if (point) point->removeAllChildren();
    if (twin) twin->removeAllChildren();
    SetLock(record, index);
    loopingSprite("point_management", 0, record.unlocked ? point : twin);
    loopingSprite("point_main", kMainMarkerTag, pointMain);
    // Opening comes last because it hides the main marker, which must already exist for that. For
    // the inventory the menu is not opened here, so the main marker can guide the player to it.
    if (index != BUTTON_LOBBY_INVENTORY) SetManagementMenuEnable(true);
}

// Empties the marker layers only; buttons unlocked by ShowBtnTutorialEffect stay unlocked, and the
// management menu keeps its open or closed state.
void LobbyInteractionHud::CloseBtnTutorialEffect() {
    CCZqUILayer* left = GetMenuWithTag(TAG_LOBBY_MENU_LEFT);
    if (!left) return;
    for (const char* name : {"<_layer>point_main", "<layer>point_dia_attendance"})
        if (engine::Node* point = left->getControl(name)) point->removeAllChildren();
    if (CCZqUILayer* management = GetMenuWithTag(TAG_LOBBY_MENU_MANAGEMENT))
        for (const char* name : {"<_layer>point_card", "<_layer>point_Dice", "<_layer>point_Luckyitem",
                                 "<_layer>point_card_dim", "<_layer>point_Dice_dim", "<_layer>point_Luckyitem_dim"})
            if (engine::Node* point = management->getControl(name)) point->removeAllChildren();
}
