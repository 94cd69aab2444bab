#pragma once
// Small look-ups the buff screens share: the buff file, the table row of a buff, its texts and
// the currency marks.
#include <string>

#include "model/Mission/BuffRecords.h"
#include "ui/Text/UiText.h"
#include "ui/LayoutControls.h"

struct _BUFF_SYSTEM_DATA_INFO;
class CCZqUILayer;
namespace engine {
class Event;
class Node;
}

namespace buffui {
constexpr const char* kFile = "spr/buff_item_UI.zqspr";
constexpr int kButtonSound = 7;
constexpr int kDia = 2;
constexpr int kGold = 5;
constexpr int kPiecePoint = 16;

const _BUFF_SYSTEM_DATA_INFO* row(int buffId);
using uitext::text;
bool named(void* command, const char* name);
void show(engine::Node* node, bool visible);
using uilayout::setLabel;
// The buff's name without its use count, filled like every buff text.
std::string nameOf(const _BUFF_SYSTEM_DATA_INFO* row);
// The buff's content text.
std::string contentOf(const _BUFF_SYSTEM_DATA_INFO* row);
// "v59_1297" followed by the buff's duration.
std::string termOf(const _BUFF_SYSTEM_DATA_INFO* row);
// Plays the row's icon scene in a loop inside the control.
void playIcon(CCZqUILayer* layer, const char* control, const _BUFF_SYSTEM_DATA_INFO* row);
// The back key closes a buff popup through its content's close button (unless the scene manager
// waits in a stay-reconnect); false for any other key, which the caller passes on.
bool closeOnBackKey(int keyCode, engine::Event* event, CCZqUILayer* content);
// Shows only the mark of the currency ("<_scene>dia" 2, "<_scene>gold" 5, "<_scene>point" 16).
void showCurrencyMark(CCZqUILayer* layer, int currencyType, bool withPoint);
}  // namespace buffui
