/*
 * Connects the cGameToolkitHost interface to the game's sound, account, money, database, keyboard
 * and Lua code. Nearly all methods hand their arguments straight on and return what comes back,
 * keeping no state here. The script methods differ in preparation: executeCommandFunction calls a
 * Lua function by name at once, while handlerTrack and scriptTrack first run the command script
 * file and give up with false if that fails.
 */
#include "cToolkitLinks.h"

#include "screens/InGame/cInGameHelper.h"
#include "screens/Platform/JniKeyboard.h"
#include "screens/Script/CLua.h"
#include "model/Account/GlobalRecords.h"
#include "model/Account/cGlobal.h"
#include "model/cSoundManager.h"
#include "model/cUtil.h"
#include "engine/Node.h"

namespace {
const char* const kCommandScriptFile = "luaCommandFunc.lua";
}

float cGameToolkitHost::GetBGMVolum() const { return cSoundManager::sharedClass()->GetBGMVolum(); }

// Reads the global pointer directly and tests it, so the question may be asked before the account
// data or a room exists; -1 then means no map.
int cGameToolkitHost::getRoomMapKind() const {
    cGlobal* global = gGlobal;
    ROOMINFO* room = global ? global->getRoomInfo() : nullptr;
    return room ? room->mapKind : -1;
}

int cGameToolkitHost::gettcvColor(int colour, int component) const {
    return cInGameHelper::gettcvColor(colour, component);
}

ZqString cGameToolkitHost::NumToMoney(int64_t value, int width, const ZqString& pad) const {
    return cUtil::NumToMoney(value, width, pad);
}

ZqString cGameToolkitHost::NumToKorAccountMoney(int64_t value, int power, bool useLetters) const {
    return cUtil::NumToKorAccountMoney(value, power, useLetters);
}

int cGameToolkitHost::getKeyboardHeight() const { return cGlobal::sharedClass()->getKeyboardHeight(); }

// The leading :: selects the free function. Without it the name would find this method again and
// call itself without end; the same holds for JRefreshImeFocus below.
void cGameToolkitHost::JCalcKeyboardHight(engine::Node* layer) { ::JCalcKeyboardHight(layer); }

void cGameToolkitHost::JRefreshImeFocus(const std::string& text) { ::JRefreshImeFocus(text); }

bool cGameToolkitHost::myDb_SelectDb_Excute(const char* key, int& length, char*& bytes, int& type) {
    return cUtil::myDb_SelectDb_Excute(key, length, bytes, type);
}

void cGameToolkitHost::myDb_UpdateDb_Excute(const char* key, const char* bytes, int64_t storeTime, int length,
                                            int format) {
    cUtil::myDb_UpdateDb_Excute(key, bytes, storeTime, length, format);
}

int64_t cGameToolkitHost::getDeviceTime() const { return cGlobal::sharedClass()->getDeviceTime(); }

// Loads no script itself, so the function must already be defined in the Lua state. It receives
// the target, the node and the control's name, in that order.
void cGameToolkitHost::executeCommandFunction(const char* function, engine::Ref* target, engine::Node* node,
                                              const char* control) {
    CLua::sharedClass()->executeFunction(
        function, {CCLuaValue::refValue(target, "Ref"), CCLuaValue::refValue(node, "Node"),
                   CCLuaValue::stringValue(control)});
}

// True tells only that the command file ran; a result or failure of the handler itself is not
// passed back.
bool cGameToolkitHost::handlerTrack(const char* scriptText, const char* trackText, bool byFile) {
    CLua* lua = CLua::sharedClass();
    if (lua->executeScriptFile(kCommandScriptFile) != 0) return false;
    const CCLuaValue script = CCLuaValue::stringValue(scriptText), text = CCLuaValue::stringValue(trackText);
    // Both branches call the same handler with the script first and the track second. The file
    // form takes pointers to the values and needs a null pointer to end its argument list.
    if (byFile)
        lua->callLuaFuncByFile(kCommandScriptFile, "onCommandHandlerByJSON", &script, &text,
                               static_cast<const CCLuaValue*>(nullptr));
    else
        lua->executeFunction("onCommandHandlerByJSON", {script, text});
    return true;
}

// Like handlerTrack but with the track text alone and another Lua function. The file is run again
// on each call.
bool cGameToolkitHost::scriptTrack(const char* trackText) {
    CLua* lua = CLua::sharedClass();
    if (lua->executeScriptFile(kCommandScriptFile) != 0) return false;
    const CCLuaValue text = CCLuaValue::stringValue(trackText);
    lua->callLuaFuncByFile(kCommandScriptFile, "onCommandTrackDataByJSON", &text,
                           static_cast<const CCLuaValue*>(nullptr));
    return true;
}
