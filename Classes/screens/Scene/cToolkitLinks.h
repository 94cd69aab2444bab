#pragma once
// The game's side of the toolkit host: each call forwards to the owner's shared object at the
// time of the call (cLayerLinks::Connect sets it).
#include "ui/cToolkitHost.h"

class cGameToolkitHost : public cToolkitHost {
public:
    float GetBGMVolum() const override;
    int getRoomMapKind() const override;
    int gettcvColor(int colour, int component) const override;
    ZqString NumToMoney(int64_t value, int width, const ZqString& pad) const override;
    ZqString NumToKorAccountMoney(int64_t value, int power, bool useLetters) const override;
    int getKeyboardHeight() const override;
    void JCalcKeyboardHight(engine::Node* layer) override;
    void JRefreshImeFocus(const std::string& text) override;
    bool myDb_SelectDb_Excute(const char* key, int& length, char*& bytes, int& type) override;
    void myDb_UpdateDb_Excute(const char* key, const char* bytes, int64_t storeTime, int length, int format) override;
    int64_t getDeviceTime() const override;
    void executeCommandFunction(const char* function, engine::Ref* target, engine::Node* node,
                                const char* control) override;
    bool handlerTrack(const char* scriptText, const char* trackText, bool byFile) override;
    bool scriptTrack(const char* trackText) override;
};
