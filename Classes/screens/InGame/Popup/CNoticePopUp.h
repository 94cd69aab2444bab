#pragma once
// A one-line notice of the match (a scene of "spr/pop_notice.zqspr" named by the launcher): it
// asks for nothing, closes itself after three seconds or on its close button and sends nothing.
#include "CUIPopUp.h"

class CNoticePopUp : public CUIPopUp {
public:
    static constexpr int kKind = 30;
    static constexpr float kAutoCloseSeconds = 3.0f;
    static constexpr const char* kFile = "spr/pop_notice.zqspr";

    static CNoticePopUp* node();
    bool initNoticePopUp(const char* scene);
    using CCZqPopup::onCommand;
    void onCommand(engine::Node* sender, void* name);

protected:
    CNoticePopUp() = default;
};

namespace ingamenotice {
// The common opening of the self-closing notices: the kind, the scene (false when it cannot be
// built), the command target and the close after delay seconds.
template <class T>
bool open(T* popup, int kind, const char* scene, float delay);
// Whether a command names one of the notices' close buttons "<btn>close" or "<btn>Cancel".
bool isCloseCommand(const void* name);
}  // namespace ingamenotice
