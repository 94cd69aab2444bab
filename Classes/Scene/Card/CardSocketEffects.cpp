/*
 * Makes numbered scene names and uses them to build a socket's creation effect, handed back hidden
 * and stopped.
 */
#include "Scene/Card/CardSocketEffects.h"

#include <cstdio>

#include "RenderBridge/CCZqSprite.h"

namespace socketeffects {

// The text is cut at 47 characters, and format must take exactly one int.
std::string numbered(const char* format, int n) {
    char text[48];
    std::snprintf(text, sizeof text, format, n);
    return text;
}

CCZqSprite* createSocketEffect(const char* file, int socket, int state) {
    const std::string scene = numbered("EFT_Socket_Create_%d_re", socket);
    CCZqSprite* effect = CCZqSprite::spriteMultiSceneWithFile(file, scene.c_str());
    if (!effect) return nullptr;
    if (XOVERRIDETRACKINFO* track = effect->aniGetOverrideTrackInfo("<scene>socketEFT")) {
        const int sceneNo = effect->getSceneNo(numbered("UI_SocketEFT_%d", state).c_str());
        // Socket 2 with state 3 plays "EFT_Socket_Create_2_re" with "UI_SocketEFT_3" in the track.
        // A negative number means there is no such scene, and the track then keeps its own.
        if (sceneNo >= 0) {
            track->byFlags |= kOverrideScene;
            track->nScene = static_cast<int16_t>(sceneNo);
        }
    }
    effect->setVisible(false);
    effect->aniSetPlayLoop(false);
    effect->stopAnimation();
    return effect;
}

}  // namespace socketeffects
