/*
 * Builds the VIP popups from scenes of one sprite file and handles their buttons. Creation takes
 * two steps: node() returns an autoreleased object, then an init method loads the scene and
 * registers OnCommand. The guide differs, as its layout is already loaded inside init(). The grade
 * popup's four uses share build() and are told apart by the stored type, which later decides
 * whether "<btn>ok" leads on to the guide.
 */
#include "cVipPopups.h"

#include <cstring>

#include "ui/CCZqFont.h"
#include "cVipManager.h"
#include "screens/Scene/cSceneManager.h"
#include "model/Account/cGlobal.h"
#include "ui/Text/SafeFormat.h"
#include "model/cPopUpManager.h"
#include "model/cSoundManager.h"
#include "ui/Text/cStringTable.h"
#include "engine/Log.h"

namespace {
constexpr const char* kFile = "spr/vip.zqspr";
constexpr int kButtonSound = 7;

// Commands arrive as untyped pointers to control names. A null command matches no name, so callers
// need no check of their own.
bool is(void* command, const char* name) {
    const char* got = static_cast<const char*>(command);
    return got && std::strcmp(got, name) == 0;
}

// Takes over a freshly allocated popup: a failed init deletes it and gives null, otherwise it is
// autoreleased. The caller must therefore attach the result to something that retains it if it is
// to outlive the current autorelease pool.
template <class T>
T* made(T* popup) {
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}
}  // namespace

// ---- grade popups ----

cVipGradePopup* cVipGradePopup::node() { return made(new cVipGradePopup()); }

// Common start of all grade popup inits. The type is stored before the layout loads, so it is set
// even when false is returned. A null scene name is logged and refused like a layout that fails to
// load.
bool cVipGradePopup::build(const char* scene, int type) {
    setPopupType(type);
    if (!scene || !initWithMultiSceneOfFile(kFile, scene, true, kPopupOpenActionType_Default)) {
        engine::log("cVipGradePopup: no layout %s", scene ? scene : "(none)");
        return false;
    }
    setTouchEnabled(true);
    setCommandTarget(this, &cVipGradePopup::OnCommand);
    return true;
}

bool cVipGradePopup::initVipGradePopup(const char* scene) {
    if (!build(scene, kGrade)) return false;
    playEffectSpriteAnimation();
    return true;
}

bool cVipGradePopup::initVipGradeExpireWarningPopup(const char* scene, int days) {
    if (!build(scene, kExpireWarning)) return false;
    if (CCZqFont* info = getControlAsCCZqFont("<text>info")) {
        // The label's own text serves as the string table key, so it must be read before setText
        // replaces it.
        const std::string key = info->getText().c_str();
        const std::string format = cStringTable::sharedClass()->getText(key.c_str()).c_str();
        std::string out;
        // A text that is not a format for the days shows the days alone (the check logs it).
        info->setText(SafeFormat::format(out, format.c_str(), "i", days) ? out.c_str() : std::to_string(days).c_str());
    }
    return true;
}

// Grade 2, for example, loads "pop_svip" and puts the text of "s4562" into the info label. Other
// grades return before build(), so neither the type nor the layout is touched. A layout without
// the info label still succeeds.
bool cVipGradePopup::initVipGradeExpirePopup(int grade) {
    const char* scene = nullptr;
    const char* text = nullptr;
    switch (grade) {
        case 1: scene = "pop_vip"; text = "s4561"; break;
        case 2: scene = "pop_svip"; text = "s4562"; break;
        case 3: scene = "pop_rvip"; text = "s4563"; break;
        default: return false;
    }
    if (!build(scene, kGradeExpired)) return false;
    if (CCZqFont* info = getControlAsCCZqFont("<text>info")) info->setText(cStringTable::sharedClass()->getText(text).c_str());
    return true;
}

bool cVipGradePopup::initVipPeiodItemExpirePopup(const char* scene) { return build(scene, kPeriodItemExpired); }

// The sound plays for every command, but only "<btn>ok" has a further effect.
void cVipGradePopup::OnCommand(engine::Node*, void* command) {
    cSoundManager::sharedClass()->PlaySE(kButtonSound, false);
    if (!is(command, "<btn>ok")) return;
    // The grade notice leads on to the guide, with no page appointed.
    if (getPopupType() == kGrade) cVipManager::sharedClass()->showVipGuidePopup(-1);
    closePopup(nullptr);
}

// ---- the guide ----

cVipGuidePopup* cVipGuidePopup::node() { return made(new cVipGuidePopup()); }

// m_building guards against recursion: if loading the layout calls init() again, that inner call
// goes straight to the base class. Without the flag it would start loading the layout once more.
// The flag is cleared right after loading, whether or not it worked.
bool cVipGuidePopup::init() {
    if (m_building) return CCZqPopupEx::init();
    if (!CCZqPopupEx::init()) return false;
    m_building = true;
    const bool built = initWithMultiSceneOfFile(kFile, "Vip_pop_bg", true, kPopupOpenActionType_Default);
    m_building = false;
    // A failed layout is only logged; init() still returns true, so node() returns a popup in that
    // case too.
    if (!built) engine::log("cVipGuidePopup: no layout Vip_pop_bg");
    setTouchEnabled(true);
    setCommandTarget(this, &cVipGuidePopup::OnCommand);
    return true;
}

void cVipGuidePopup::OnCommand(engine::Node*, void* command) {
    cSoundManager::sharedClass()->PlaySE(kButtonSound, false);
    if (is(command, "<btn>closeBtn")) closePopup(nullptr);
}

cVipGuidePopupContent* cVipGuidePopupContent::node() { return made(new cVipGuidePopupContent()); }

// With a layer given, the page adds itself as its child, and the layer then retains it. With a
// null layer the caller must attach the page. On failure nothing is attached.
bool cVipGuidePopupContent::initVipGuidePopupContent(engine::Node* layer, const char* scene) {
    if (!scene || !initWithMultiSceneOfFile(kFile, scene)) return false;
    setCommandTarget(this, &cVipGuidePopupContent::OnCommand);
    if (layer) layer->addChild(this);
    return true;
}

void cVipGuidePopupContent::OnCommand(engine::Node*, void* command) {
    cSoundManager::sharedClass()->PlaySE(kButtonSound, false);
    // The page is not the popup itself, so it closes the guide through its tag.
    if (is(command, "<btn>vipshop")) cPopUpManager::sharedClass()->removeInstantPopupByTag(cVipGuidePopup::kTag);
    else if (is(command, "<btn>vipdiceshop")) gotoVipDiceInventory();
}

void cVipGuidePopupContent::gotoVipDiceInventory() {
    cSceneManager* scenes = cSceneManager::sharedClass();
    cGlobal* g = cGlobal::sharedClass();
    // The current scene is recorded as the previous one before ChangeScene is called; afterwards
    // getCurSceneID might no longer name the scene being left. The goto state is likewise set
    // before the change, so it is in place when the dice inventory opens.
    g->AddPrevScene(scenes->getCurSceneID(), 0);
    g->setDiceInvenGotoState(1);
    scenes->ChangeScene(SCENE_INVENTORYDICE);
}

// ---- the period item popup ----

cVipPeriodItemPopup* cVipPeriodItemPopup::node() { return made(new cVipPeriodItemPopup()); }

// Returns false for a null scene name or a failed layout, and the command target is then not set.
bool cVipPeriodItemPopup::initVipPeriodItemPopup(const char* scene) {
    if (!scene || !initWithMultiSceneOfFile(kFile, scene, true, kPopupOpenActionType_Default)) return false;
    setCommandTarget(this, &cVipPeriodItemPopup::OnCommand);
    return true;
}

void cVipPeriodItemPopup::OnCommand(engine::Node*, void* command) {
    cSoundManager::sharedClass()->PlaySE(kButtonSound, false);
    if (is(command, "<btn>ok")) closePopup(nullptr);
}
