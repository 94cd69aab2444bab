#pragma once
// What the UI toolkit asks of the game above it: the player's music volume, the running
// room's map and colours, the game's number texts, the soft keyboard's height, the store of
// downloaded pictures and the script commands of the extended screens. The game implements it;
// the app's start-up sets the implementation once (set). Until then get() answers with a host
// that knows no game: the option's default volume, no room, plain digits, no keyboard height,
// no stored picture and no script.
#include <cstdint>
#include <string>

#include "ZqString.h"

namespace engine {
class Node;
class Ref;
}  // namespace engine

class cToolkitHost {
public:
    virtual ~cToolkitHost() = default;

    // --- sound ---
    // cSoundManager::GetBGMVolum: the player's music volume (0..1).
    virtual float GetBGMVolum() const = 0;

    // --- the running room ---
    // The map kind of the current room, or -1 without a room.
    virtual int getRoomMapKind() const = 0;
    // cInGameHelper::gettcvColor: component 0..2 of player colour 0..2 (0 when unknown).
    virtual int gettcvColor(int colour, int component) const = 0;

    // --- number texts (cUtil's) ---
    virtual ZqString NumToMoney(int64_t value, int width, const ZqString& pad) const = 0;
    virtual ZqString NumToKorAccountMoney(int64_t value, int power, bool useLetters) const = 0;

    // --- the soft keyboard ---
    // cGlobal::getKeyboardHeight: the measured height, 0 before a measurement.
    virtual int getKeyboardHeight() const = 0;
    // Asks the platform to measure the keyboard; the answer comes later.
    virtual void JCalcKeyboardHight(engine::Node* layer) = 0;
    // Puts text back into the platform's input field.
    virtual void JRefreshImeFocus(const std::string& text) = 0;

    // --- the store of downloaded pictures (cUtil's) ---
    virtual bool myDb_SelectDb_Excute(const char* key, int& length, char*& bytes, int& type) = 0;
    virtual void myDb_UpdateDb_Excute(const char* key, const char* bytes, int64_t storeTime, int length,
                                      int format) = 0;
    virtual int64_t getDeviceTime() const = 0;

    // --- script commands ---
    // Calls the global script function with the target ("Ref"), the pressed node ("Node") and
    // the control name.
    virtual void executeCommandFunction(const char* function, engine::Ref* target, engine::Node* node,
                                        const char* control) = 0;
    // The script stages of CLuaCommandRouting (non-empty texts only); false when no script ran.
    virtual bool handlerTrack(const char* scriptText, const char* trackText, bool byFile) = 0;
    virtual bool scriptTrack(const char* trackText) = 0;

    static cToolkitHost& get();
    // The implementation lives as long as the program (or until set again, or set(nullptr)).
    static void set(cToolkitHost* host);
};
