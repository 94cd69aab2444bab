/*
 * Supplies the cube screens with access to shared managers, text formatting, scene playback and
 * fades. The helpers hold no state of their own: each works on the node or text it is given, or
 * fetches a shared object anew. Where a scene, text or node cannot be used, the caller gets false,
 * an empty text or no effect.
 */
#include "CubeUi.h"

#include <cstdint>
#include <cstdio>
#include <cstring>

#include "ui/CCZqSprite.h"
#include "ui/CCZqUILayer.h"
#include "ui/CCZqFont.h"
#include "model/Account/cGlobal.h"
#include "ui/Text/SafeFormat.h"
#include "model/cPopUpManager.h"
#include "ui/Text/cStringTable.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/MenuItem.h"
#include "ui/LayoutControls.h"

namespace cube {

cPopUpManager* popups() { return cPopUpManager::sharedClass(); }

cInventory* inventory() { return cGlobal::sharedClass()->getInventory(); }

bool is(const char* name, const char* what) { return name && std::strcmp(name, what) == 0; }

std::string numbered(const char* format, int n) {
    char buf[96];
    // snprintf cuts the result at 95 characters, so a long format loses its end instead of
    // overrunning buf.
    std::snprintf(buf, sizeof buf, format, n);
    return buf;
}

std::string numbered64(const char* format, long long n) {
    char buf[96];
    std::snprintf(buf, sizeof buf, format, n);
    return buf;
}

using uilayout::show;
using uilayout::setLabel;

bool playScene(CCZqSprite* sprite, const char* scene, bool loop) {
    if (!sprite || !scene || !*scene) return false;
    // The multi-scene is tried only after the plain scene fails. If both fail, the loop flag and
    // playback stay untouched.
    if (!sprite->setSceneWithName(scene, false) && !sprite->setMultiSceneWithName(scene, false)) return false;
    sprite->aniSetPlayLoop(loop);
    sprite->playAnimation();
    return true;
}

std::string formatted(const char* key, const char* kinds, long long first, long long second) {
    const std::string format = cStringTable::sharedClass()->getText(key).c_str();
    std::string out;
    const std::string k = kinds;
    if (k == "ii") SafeFormat::format(out, format.c_str(), "ii", static_cast<int>(first), static_cast<int>(second));
    else if (k == "i") SafeFormat::format(out, format.c_str(), "i", static_cast<int>(first));
    else if (k == "I") {
        // A 64-bit amount; a text written for a plain int takes it when it fits.
        if (SafeFormat::check(format.c_str(), "I")) SafeFormat::format(out, format.c_str(), "I", first);
        else if (first >= INT32_MIN && first <= INT32_MAX) SafeFormat::format(out, format.c_str(), "i", static_cast<int>(first));
        else SafeFormat::format(out, format.c_str(), "I", first);
    }
    return out;
}

void fade(engine::Node* node, int from, int to, float seconds, float delay) {
    if (!node) return;
    // Ends every action on the node, including an earlier fade that would otherwise keep changing
    // the opacity against this one.
    node->stopAllActions();
    // Set before any delay, so the node waits at its start opacity. The null below ends the
    // Sequence argument list.
    node->setOpacity(static_cast<uint8_t>(from));
    engine::FiniteTimeAction* to_ = engine::FadeTo::create(seconds, static_cast<uint8_t>(to));
    if (delay > 0) node->runAction(engine::Sequence::create(engine::DelayTime::create(delay), to_, nullptr));
    else node->runAction(to_);
}

}  // namespace cube
