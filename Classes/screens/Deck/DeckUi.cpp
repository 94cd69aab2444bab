/*
 * Gives the deck screens null-tolerant helpers for controls and commands, and look-ups in the
 * account's inventory. A missing layer, control or command is skipped or answered with false, zero
 * or null, so callers can address controls that a layout lacks.
 */
#include "DeckUi.h"

#include <cstdint>
#include <cstdio>
#include <cstring>

#include "ui/CCZqFont.h"
#include "ui/CCZqMenuItemSprite.h"
#include "ui/CCZqSprite.h"
#include "ui/CCZqUILayer.h"
#include "DeckMessage.h"
#include "screens/Script/cScriptSystem.h"
#include "model/Account/OwnedItems.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "ui/Text/StringUtil.h"
#include "model/cSoundManager.h"
#include "ui/Text/cStringTable.h"
#include "ui/Text/UiText.h"
#include "ui/LayoutControls.h"

namespace deckui {

bool is(const void* command, const char* name) { return command && std::strcmp(static_cast<const char*>(command), name) == 0; }

bool contains(const void* command, const char* piece) { return command && std::strstr(static_cast<const char*>(command), piece); }

using uilayout::show;

using uilayout::enable;

using uilayout::setLabel;

void setScene(CCZqUILayer* layer, const char* control, const std::string& scene) {
    if (CCZqSprite* sprite = layer ? layer->getControlAsCCZqSprite(control) : nullptr) sprite->setSceneWithName(scene.c_str(), true);
}

void setValue(CCZqUILayer* layer, const char* control, int64_t value) {
    if (engine::Node* node = layer ? layer->getControl(control) : nullptr) node->setUserValue(value);
}

// A user value of 0 counts as not set, so the user data pointer is then read as the number. A
// stored 0 therefore gives 0 only if that pointer is null too.
int64_t valueOf(const engine::Node* node) {
    if (!node) return 0;
    if (node->getUserValue() != 0) return node->getUserValue();
    return static_cast<int64_t>(reinterpret_cast<intptr_t>(node->getUserData()));
}

std::string format(const char* pattern, int value) {
    // The pattern must take exactly one int. Results longer than 63 characters are cut off.
    char out[64];
    std::snprintf(out, sizeof(out), pattern, value);
    return out;
}

using uitext::text;

void clickSound() { cSoundManager::sharedClass()->PlaySE(static_cast<SE>(kClickSound), false); }

cInventory* inventory() { return cGlobal::sharedClass()->getInventory(); }

cDeckInfo* deckOf(int type, int number) {
    cInventory* inv = inventory();
    // Numbers of 0 or less, such as the -1 of a panel that has no deck yet, give null without
    // asking the inventory.
    return inv && number > 0 ? inv->getDeckInfo(type, number) : nullptr;
}

std::string deckNameText(const stDECK_INFO* deck) {
    // The length is limited to the field's size because a name filling all 65 bytes would have no
    // terminator. A null deck is treated like one without a name.
    std::string name(deck ? deck->DeckName : "", deck ? strnlen(deck->DeckName, sizeof(deck->DeckName)) : 0);
    std::string out = text(name.empty() ? "v67_1088_1" : "v67_1088");
    if (!name.empty()) ReplaceAll(out, "##UserName##", name);
    return out;
}

// For example, 31 gives 32 and 32 gives 31. A number that is neither half also gives the left half
// of its slot.
int otherHalfOf(int number) { return isDeckLeftHalf(number) ? deckRightHalfOf(number) : deckLeftHalfOf(number); }

bool tutorialRuns() { return g_pScriptSystem && g_pScriptSystem->getIsOutGameLayer(); }

}  // namespace deckui
