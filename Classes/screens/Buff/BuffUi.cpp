/*
 * Holds the stateless helpers behind the buff screens: table look-up, buff texts, the looping
 * icon, currency marks and back key handling. The text helpers take a table row, usually from
 * row(), and return an empty string for a null one, while the display helpers skip a missing layer
 * or control.
 */
#include "BuffUi.h"

#include <cstring>

#include "ui/CCZqFont.h"
#include "ui/CCZqSprite.h"
#include "ui/CCZqUILayer.h"
#include "screens/Scene/cSceneManager.h"
#include "model/Account/cGlobal.h"
#include "model/Data/ItemRecords.h"
#include "model/Data/RondelItemManager.h"
#include "model/Mission/cBuffSystemManager.h"
#include "ui/Text/StringUtil.h"
#include "ui/Text/cStringTable.h"
#include "engine/Event.h"
#include "ui/Text/UiText.h"
#include "ui/LayoutControls.h"

namespace buffui {
namespace {
// Table strings sit in fixed char arrays that may be filled to the last byte without a terminator.
// strnlen stops at N, so a full char[4] gives exactly four characters.
template <size_t N>
std::string field(const char (&chars)[N]) {
    return std::string(chars, strnlen(chars, N));
}
}  // namespace

const _BUFF_SYSTEM_DATA_INFO* row(int buffId) {
    const RondelItemManager* tables = cGlobal::sharedClass()->getRondelItemManager();
    return tables ? tables->GetBuffSystemData(buffId) : nullptr;
}

using uitext::text;

bool named(void* command, const char* name) {
    const char* t = static_cast<const char*>(command);
    return t && std::strcmp(t, name) == 0;
}

void show(engine::Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

using uilayout::setLabel;

std::string nameOf(const _BUFF_SYSTEM_DATA_INFO* data) {
    if (!data) return std::string();
    std::string key = text(field(data->BuffName).c_str());
    // The use counter is cut while its placeholders are still literal text, before getBuffInfoText
    // sees them. "Shield (##CURRENT##/##MAX##)" becomes "Shield", without a trailing space.
    ReplaceAll(key, " (##CURRENT##/##MAX##)", "");
    return cBuffSystemManager::sharedClass()->getBuffInfoText(data, ZqString(key.c_str())).str();
}

std::string contentOf(const _BUFF_SYSTEM_DATA_INFO* data) {
    if (!data) return std::string();
    return cBuffSystemManager::sharedClass()->getBuffInfoText(data, ZqString(field(data->BuffContent).c_str())).str();
}

std::string termOf(const _BUFF_SYSTEM_DATA_INFO* data) {
    if (!data) return std::string();
    return text("v59_1297") + cBuffSystemManager::GetTimeUnit(data->BuffDurationTime).str();
}

// Adds a new child on each call and removes none, so call it once per control.
void playIcon(CCZqUILayer* layer, const char* control, const _BUFF_SYSTEM_DATA_INFO* data) {
    engine::Node* place = layer && data ? layer->getControl(control) : nullptr;
    if (!place) return;
    if (CCZqSprite* icon = CCZqSprite::spriteSceneWithFile(kFile, field(data->BuffIcon).c_str())) {
        icon->aniSetPlayLoop(true);
        icon->aniSetCurrentTime(0);
        icon->playAnimation();
        place->addChild(icon);
    }
}

bool closeOnBackKey(int keyCode, engine::Event* event, CCZqUILayer* content) {
    if (keyCode != static_cast<int>(engine::EventKeyboard::KeyCode::KEY_BACK)) return false;
    if (event) event->stopPropagation();
    // During a stay-reconnect the key still counts as handled: the popup stays open and the caller
    // does not pass the key on.
    if (cSceneManager::sharedClass()->IsStayReconnected()) return true;
    if (content) content->sendCommand("<btn>closeBtn");
    return true;
}

void showCurrencyMark(CCZqUILayer* layer, int currencyType, bool withPoint) {
    if (!layer) return;
    show(layer->getControl("<_scene>dia"), currencyType == kDia);
    show(layer->getControl("<_scene>gold"), currencyType == kGold);
    // Without withPoint the point mark is left as it is, not hidden.
    if (withPoint) show(layer->getControl("<_scene>point"), currencyType == kPiecePoint);
}
}  // namespace buffui
