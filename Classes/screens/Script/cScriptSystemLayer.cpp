// The script system's side of the script layer: the out-game layer let go of, the presentation
// calls that go to the active layer, the mask message wait, the typed balloon text and the
// chance card a script shows.
#include <string>

#include "screens/InGame/Board/CObjectBoard.h"
#include "screens/InGame/CCZqPopupX.h"
#include "screens/InGame/CSceneGame.h"
#include "screens/InGame/CUIHud.h"
#include "screens/InGame/Framework/CInGameData.h"
#include "screens/InGame/cInGameHelper.h"
#include "ui/CCZqSprite.h"
#include "CScriptMgr.h"
#include "screens/Script/Library/LuaScriptMatch.h"
#include "LuaSandbox.h"
#include "cScriptLayer.h"
#include "cScriptSystem.h"
#include "model/Account/GlobalRecords.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cPlayer.h"
#include "model/Data/CRgnInfo.h"
#include "ui/Text/cStringTable.h"
#include "engine/ActionInterval.h"
#include "engine/Director.h"
#include "zqrender/XSprAniData.h"

namespace {

// The script layer that presentation goes to: the active one, when it is a script layer.
cScriptLayer* activeLayer(const cScriptSystem* system) {
    // Both conditions must hold: the system reports a script layer as active, and the object it
    // hands back really casts to one. If either fails the result is null, and the callers below
    // drop their request quietly.
    return system->IsScriptLayer() ? dynamic_cast<cScriptLayer*>(system->GetScriptLayer()) : nullptr;
}

}  // namespace

// ---- the out-game layer ----

void cScriptSystem::ForgetOutGameLayer(engine::Node* layer) {
    // Null, or any layer other than the one held, changes nothing, so a repeated call for the same
    // layer cannot release it twice. The member must own one reference while it is set, because
    // that reference is given up here. It is cleared before release(), so code run by the layer's
    // destruction no longer finds it there.
    if (!layer || layer != m_outGameScriptLayer) return;
    m_outGameScriptLayer = nullptr;
    layer->release();
}

// ---- waits through the layer ----

bool cScriptSystem::UpdateMaskWait() {
    // Ends the wait that MaskMessage or MaskTimeMessage began: once the layer reports its mask
    // removed, m_touch goes back to true and the caller gets true. With no layer, or a mask still
    // up, nothing changes.
    auto* layer = dynamic_cast<cScriptLayer*>(GetScriptLayer());
    if (!layer || !layer->getMaskRemoved()) return false;
    m_touch = true;
    return true;
}

void cScriptSystem::ShowTypedMessage() {
    auto* layer = dynamic_cast<cScriptLayer*>(GetScriptLayer());
    if (!layer) return;
    // The position is signed, so a negative one is turned to 0 before the cast, which would
    // otherwise make it huge. It is then capped at the text length: with 10 characters, position 4
    // shows 4, 15 shows 10 and -1 shows none.
    const size_t typed = m_messagePos > 0 ? static_cast<size_t>(m_messagePos) : 0;
    const size_t shown = typed < m_messageText.size() ? typed : m_messageText.size();
    // The cut text is a temporary that dies when this statement ends, so its pointer must not be
    // used after the call.
    layer->SetMessage(m_messageText.substr(0, shown).c_str(), m_messageComplete);
}

void cScriptSystem::MaskMessage(const char* scene, const char* control, const char* key, float duration) {
    cScriptLayer* layer = activeLayer(this);
    if (!layer) return;
    // A null key gives an empty text and skips the string table lookup.
    layer->MaskMessage(scene, control, key ? cStringTable::sharedClass()->getText(key).str().c_str() : "",
                       duration);
    // Reached only when a layer took the message. Without one the method has already returned, so
    // the script does not start waiting for a mask that was never put up.
    m_waitState = kWaitMask;
    m_touch = false;
}

void cScriptSystem::MaskTimeMessage(const char* scene, const char* control, const char* key, float duration,
                                    float time) {
    cScriptLayer* layer = activeLayer(this);
    if (!layer) return;
    layer->MaskTimeMessage(scene, control, key ? cStringTable::sharedClass()->getText(key).str().c_str() : "",
                           duration, time);
    // Begins the same wait as MaskMessage, so UpdateMaskWait ends this one too.
    m_waitState = kWaitMask;
    m_touch = false;
}

// ---- presentation ----

#define WITH_LAYER                           \
    cScriptLayer* layer = activeLayer(this); \
    if (!layer) return;

void cScriptSystem::StartMessage(const char* scene) {
    // The macro declares the local `layer` and returns from the method when there is none, so
    // whatever follows it runs only with an active script layer.
    WITH_LAYER
    layer->StartMessage(scene);
}

void cScriptSystem::MessageEnd() {
    WITH_LAYER
    layer->EndMessage();
}

void cScriptSystem::LoadAnimation(const char* file) {
    WITH_LAYER
    layer->LoadAnimation(file);
}

void cScriptSystem::PlayAnimation(const char* file, const char* scene, bool loop, float x, float y,
                                  int number) {
    WITH_LAYER
    layer->PlayAnimation(file, scene, loop, engine::Vec2(x, y), number);
}

void cScriptSystem::PlayAniFromFile(const char* file, const char* multiScene, const char* track, bool loop,
                                    int number) {
    WITH_LAYER
    if (!luasandbox::isRelativeContentPath(file) || !multiScene || !track) return;
    CCZqSprite* sprite = CCZqSprite::spriteWithFile(file);
    if (!sprite) return;
    // The scene number is looked up through the named track, since setScene takes a number. A
    // missing track, or one whose data is not a scene, ends the call before anything is added to
    // the layer.
    const XTrackData* data = sprite->getTrack(multiScene, track);
    const XTrackSceneData* scene = data ? data->GetDataAsScene() : nullptr;
    if (!scene) return;
    sprite->setOpacity(255);
    sprite->setVisible(true);
    sprite->aniSetPlayLoop(loop);
    if (!sprite->setScene(scene->nScene, true)) return;
    // The base is the same for each animation in the second argument; only the last one varies
    // with `number`, which tells the sprites apart.
    layer->addChild(sprite, cScriptLayer::kTagAnimationBase, cScriptLayer::kTagAnimationBase + number);
}

void cScriptSystem::StopAnimation(int number) {
    WITH_LAYER
    layer->StopAnimaiton(number);
}

void cScriptSystem::MaskEffect(const char* scene, const char* control, float x, float y, bool swallow,
                               float duration) {
    WITH_LAYER
    layer->MaskEffect(scene, control, engine::Vec2(x, y), swallow, duration);
}

void cScriptSystem::StopMask() {
    WITH_LAYER
    layer->StopMask();
}

void cScriptSystem::UIPlayAnimation(const char* file, const char* scene, float x, float y, bool passThrough) {
    WITH_LAYER
    layer->UIAnimation(file, scene, engine::Vec2(x, y), passThrough);
}

void cScriptSystem::UIPlayAnimationWithNum(int number, const char* file, const char* scene, float x, float y,
                                           bool passThrough, bool keep) {
    WITH_LAYER
    layer->UIAnimationWithNum(number, file, scene, engine::Vec2(x, y), passThrough, keep);
}

void cScriptSystem::UIPlayAnimationSetText(int number, const char* control, const char* key) {
    WITH_LAYER
    layer->UIAnimationSetText(number, control, key);
}

void cScriptSystem::StopUI() {
    WITH_LAYER
    layer->StopUIAnimation();
}

void cScriptSystem::StopUIWithNum(int number) {
    WITH_LAYER
    layer->StopUIAnimationWithNum(number);
}

void cScriptSystem::StartSkip(const char* scene) {
    WITH_LAYER
    layer->SkipButtonMake(scene);
}

void cScriptSystem::ShowSkip(bool show) {
    WITH_LAYER
    layer->SkipButtonShow(show);
}

void cScriptSystem::ShowSkipBtn() {
    // Set ahead of WITH_LAYER, which may return, so the wish to show the button is remembered even
    // while no script layer is active.
    m_skipButtonShown = true;
    WITH_LAYER
    layer->ShowSkipBtn();
}

void cScriptSystem::HideSkipBtn() {
    // Cleared first for the same reason as in ShowSkipBtn.
    m_skipButtonShown = false;
    WITH_LAYER
    layer->HideSkipBtn();
}

#undef WITH_LAYER

// ---- the chance card ----

void cScriptSystem::OpenChanceCard(int player, int card) {
    m_chanceCard.kind = card;
    m_chanceCard.player = player;
    // -1 means no value yet. DOTOTAX later puts a tax here and TAKE_OVER_OK a square, while
    // START_STRUCT reads it as a square when given a negative one.
    m_chanceCard.value = -1;
    m_chanceCard.step = 5;
    m_chanceCard.taxPaid = 0;
}
