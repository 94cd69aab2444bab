#pragma once
// The music and voice files a basic map chooses: music slots 1 and 2 and the voice effects
// 17, 21, 35, 36, 37 and 39.
#include "model/cSoundManager.h"

namespace basicmap {

struct SoundTable {
    const char* music1;
    const char* music2;
    const char* voices[6];  // effects 17, 21, 35, 36, 37, 39
};

inline void applySounds(const SoundTable& table) {
    static const int kEffects[6] = {17, 21, 35, 36, 37, 39};
    cSoundManager* sound = cSoundManager::sharedClass();
    sound->setBGMFileNameChange(1, table.music1);
    sound->setBGMFileNameChange(2, table.music2);
    for (int i = 0; i < 6; ++i) sound->setEffectFileNameChange(static_cast<SE>(kEffects[i]), table.voices[i]);
}

}  // namespace basicmap
