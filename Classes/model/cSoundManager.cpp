/*
 * Turns track and effect ids into file paths and passes them, with volumes and on/off switches, to
 * the shared audio helper. Init has to run before the first play by id, because the tables stay
 * empty until Load fills them. Settings are read from and saved to the options object, while the
 * current track id is remembered even when music is switched off, so that switching it on can
 * start that track. A change by swapBGM runs on scheduler ticks: fadeDownStep lowers the volume,
 * starts the new track and hands over to fadeUpStep.
 */
#include "cSoundManager.h"

#include <algorithm>
#include <cmath>

#include "ui/CCZqAudioHelper.h"
#include "model/Account/cGlobal.h"
#include "cOption.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scheduler.h"

namespace {

cSoundManager* s_instance = nullptr;

// Repeated steps of 0.1 drift in float; a fade counts as arrived within this.
constexpr float kFadeSlack = 1e-4f;

// Keeps a volume between 0.1 and 1.0: 1.05 becomes 1.0 and 0 becomes 0.1. Silence therefore comes
// from the switches, not from a volume.
float clampVolume(float v) { return std::min(cSoundManager::kMaxVolume, std::max(cSoundManager::kMinVolume, v)); }

// The keys match the BGM enum. A new track needs a row here too, or PlayBGM logs an error and
// starts nothing.
const std::pair<int, const char*> kBGMFiles[] = {
    {1, "Music/GamePlay3.mp3"},       {2, "Music/GamePlay2.mp3"},
    {3, "Music/GamePlayKorBefore.mp3"}, {4, "Music/GameWaitting.mp3"},
    {5, "Music/lobbyscene.mp3"},      {6, "Music/GamePlayTreasure.mp3"},
    {7, "Music/GameWorldTourScene.mp3"}, {8, "Music/2yearLoading.mp3"},
    {9, "Music/GameFamilyHomeScene.mp3"}, {10, ""},
    {11, "Music/char_create.mp3"},    {12, "Music/intro.mp3"},
};

// For an id without a row, such as 60, PlaySE returns -1 and logs nothing.
const std::pair<int, const char*> kSEFiles[] = {
    {1, "Sound/GameStart.wav"},
    {2, "Sound/GameFx/piece_move.wav"},
    {3, "Sound/GameFx/PieceMoveSlow.wav"},
    {4, "Sound/GameFx/PieceMoveFast.wav"},
    {5, "Sound/voice/ChanceCard_A02.mp3"},
    {6, "Sound/GameFx/takeover_confirm.wav"},
    {7, "Sound/BtnClick.wav"},
    {8, "Sound/GameFx/cardenchant6.wav"},
    {9, "Sound/BtnOver.wav"},
    {10, "Sound/GameFx/cardcompose_roll.wav"},
    {11, "Sound/GameFx/macau_arrive.wav"},
    {12, "Sound/GameFx/cointhrow.wav"},
    {13, "Sound/GameFx/coinbounce.wav"},
    {14, "Sound/voice/Bankrup_A01.mp3"},
    {15, "Sound/voice/Bankrup_A02.mp3"},
    {16, "Sound/voice/Bankrup_A03.mp3"},
    {17, "Sound/voice/ChanceCardAtt_A01.mp3"},
    {18, "Sound/voice/ChanceCardDef_A03.mp3"},
    {19, "Sound/voice/ChanceCardGet_A01.mp3"},
    {20, "Sound/voice/ChanceCardUsePop_A01.mp3"},
    {21, "Sound/voice/ChanceCardWantCity_A01.mp3"},
    {22, "Sound/voice/ChanceCardEscapeIsland.mp3"},
    {23, "Sound/voice/GameLose_A04.mp3"},
    {24, "Sound/voice/GameStart.mp3"},
    {25, "Sound/voice/GameWin_A02.mp3"},
    {26, "Sound/voice/GetToll2_A03.mp3"},
    {27, "Sound/voice/GetToll2_A04.mp3"},
    {28, "Sound/voice/GetToll2_A06.mp3"},
    {29, "Sound/voice/LimiteTime_A01.mp3"},
    {30, "Sound/voice/LimiteTurn_A01.mp3"},
    {31, "Sound/voice/LobbyIn_A01.mp3"},
    {32, "Sound/voice/LobbyIn_A02.mp3"},
    {33, "Sound/voice/Mission_Success_A01.mp3"},
    {34, "Sound/voice/MyTurn_A01.mp3"},
    {35, "Sound/voice/TakeOver1_A01.mp3"},
    {36, "Sound/voice/TakeOver1_A02.mp3"},
    {37, "Sound/voice/TakeOver2_A01.mp3"},
    {38, "Sound/voice/Toll2_A03.mp3"},
    {39, "Sound/voice/WorldTour_A01.mp3"},
    {40, "Sound/GameFx/PopupOpenBankrupt.wav"},
    {41, "Sound/GameFx/arrive_other1.wav"},
    {42, "Sound/voice/User_In_A01.mp3"},
    {43, "Sound/voice/User_In_A02.mp3"},
    {44, "Sound/voice/User_In_A03.mp3"},
    {45, "Sound/voice/User_In_A04.mp3"},
    {46, "Sound/voice/User_Set_A01.mp3"},
    {47, "Sound/voice/User_Set_A02.mp3"},
    {48, "Sound/voice/User_Set_A03.mp3"},
    {49, "Sound/voice/User_Set_A04.mp3"},
    {50, "Sound/voice/PlayStart_A03.mp3"},
    {51, "Sound/GameFx/double_island.mp3"},
    {52, "Sound/jewel_tab.wav"},
    {53, "Sound/voice/cr_maccau_select.mp3"},
    {54, "Sound/voice/dualcontrol_bankrup_first_01.mp3"},
    {55, "Sound/voice/dualcontrol_bankrup_first_02.mp3"},
    {56, "Sound/voice/dualcontrol_bankrup_second_01.mp3"},
    {57, "Sound/voice/dualcontrol_bankrup_second_02.mp3"},
    {58, "Sound/GameFx/daily_fail.wav"},
    {59, "Sound/GameFx/success.wav"},
    {63, "Sound/GameFx/taxi_honk_1.mp3"},
    {64, "Sound/GameFx/taxi_honk_2.mp3"},
    {65, "Sound/GameFx/taxi_honk_3.mp3"},
    {66, "Sound/GameFx/taxi_honk_4.mp3"},
    {67, "Sound/GameFx/taxi_honk_5.mp3"},
    {68, "Sound/GameFx/taxi_move.mp3"},
    {69, "Sound/GameFx/taxi_slow_move.wav"},
    {70, "Sound/GameFx/taxi_stop.mp3"},
    {71, "Sound/GameFx/taxi_slow_stop.mp3"},
};

engine::Scheduler* scheduler() { return engine::Director::getInstance()->getScheduler(); }

}  // namespace

cSoundManager* cSoundManager::sharedClass() {
    if (!s_instance) s_instance = new cSoundManager;
    return s_instance;
}

void cSoundManager::purgeSharedClass() {
    cSoundManager* instance = s_instance;
    // Cleared before the release, so a call to sharedClass during the destruction cannot hand out
    // the dying object.
    s_instance = nullptr;
    if (instance) instance->release();
}

cSoundManager::cSoundManager()
    : m_bgmTable(new std::map<int, std::string>),
      m_helper(CCZqAudioHelper::sharedHelper()),
      m_seTable(new std::map<int, std::string>) {
    m_willPlayMusic = m_helper->willPlayBackgroundMusic();
}

cSoundManager::~cSoundManager() {
    // Scheduled fade callbacks point at this object, so they have to go before it does.
    unscheduleFades();
    delete m_bgmTable;
    delete m_seTable;
    m_helper->end();
}

// The result is used without a null check, so the options must exist before Init, a play by id or
// a change of settings.
cOption* cSoundManager::option() { return cGlobal::sharedClass()->getOption(); }

void cSoundManager::Init() {
    cOption* opt = option();
    m_helper->setBackgroundMusicVolume(opt->getBGMVolum(), 0);
    m_helper->setEffectsVolume(opt->getSEVolum());
    m_helper->setBGMOn(opt->getBGMOn());
    m_helper->setSEOn(opt->getSEOn());
    Load();
    // The saved volume becomes the level that a fade starts from and returns to.
    m_musicVolume = opt->getBGMVolum();
}

void cSoundManager::Load() {
    std::map<int, std::string>* bgm = getBGMTable();
    std::map<int, std::string>* se = getSETable();
    // Emptying the maps first means a reload restores the built-in paths and drops the names set
    // by setBGMFileNameChange and setEffectFileNameChange.
    bgm->clear();
    se->clear();
    for (const auto& entry : kBGMFiles) (*bgm)[entry.first] = entry.second;
    for (const auto& entry : kSEFiles) (*se)[entry.first] = entry.second;
}

void cSoundManager::PlayBGM(int id, bool loop, bool skipIfSame) {
    if (skipIfSame && id == getCurBGM()) return;
    // The id is stored before the switch is checked: with music off nothing sounds, but a later
    // SetBGMOn(true) starts this track.
    setCurBGM(id);
    if (!option()->getBGMOn()) return;
    auto it = getBGMTable()->find(id);
    if (it == getBGMTable()->end()) {
        engine::logError("Error Not Exist BGM %d", id);
        return;
    }
    m_helper->playBackgroundMusic(it->second.c_str(), loop, 0, 1.0f, 1.0f);
}

void cSoundManager::StopBGM() {
    // With the id back at 0, ResumeBGM has nothing to restart, and a later PlayBGM of the same
    // track is not skipped.
    setCurBGM(0);
    m_helper->stopBackgroundMusic(false, 0);
}

void cSoundManager::PauseBGM() { m_helper->pauseBackgroundMusic(0); }
void cSoundManager::RewindBGM() { m_helper->rewindBackgroundMusic(0); }
bool cSoundManager::IsPlayBGM() { return m_helper->isBackgroundMusicPlaying(0); }

void cSoundManager::ResumeBGM() {
    m_willPlayMusic = m_helper->willPlayBackgroundMusic();
    if (m_helper->isBackgroundMusicPlaying(0)) {
        m_helper->resumeBackgroundMusic(0);
    } else if (getCurBGM() != 0) {
        // The helper reports no music, so the remembered track is started again, looped.
        // skipIfSame must be false: the id equals the current one and PlayBGM would return at
        // once.
        PlayBGM(getCurBGM(), true, false);
    }
}

int cSoundManager::PlaySE(SE id, bool loop) {
    if (!option()->getSEOn()) return -1;
    auto it = getSETable()->find(id);
    if (it == getSETable()->end()) return -1;
    return m_helper->playEffect(it->second.c_str(), loop, 1.0f, 1.0f);
}

int cSoundManager::PlaySE(const char* file, bool loop) {
    // A path given directly does not pass through the id table, so renames made by
    // setEffectFileNameChange do not reach it.
    if (!file) return -1;
    return m_helper->playEffect(file, loop, 1.0f, 1.0f);
}

void cSoundManager::StopSE() { m_helper->stopAllEffects(); }
void cSoundManager::StopSE(unsigned int id) { m_helper->stopEffect(id); }

bool cSoundManager::GetBGMOn() { return option()->getBGMOn(); }
bool cSoundManager::GetSEOn() { return option()->getSEOn(); }
float cSoundManager::GetBGMVolum() { return option()->getBGMVolum(); }
float cSoundManager::GetSEVolum() { return option()->getSEVolum(); }

void cSoundManager::SetBGMOn(bool on) {
    cOption* opt = option();
    // The option has to change before PlayBGM runs, since PlayBGM reads the switch from it and
    // would return early on the old value.
    opt->setBGMOn(on);
    m_helper->setBGMOn(on);
    opt->SaveData();
    if (on) {
        PlayBGM(getCurBGM() != 0 ? getCurBGM() : BGM_GAMEPLAY_KOR_BEFORE, true, false);
    } else if (m_helper->isBackgroundMusicPlaying(0)) {
        // Stopping through the helper instead of StopBGM keeps the current id, so switching music
        // on again brings the same track back.
        m_helper->stopBackgroundMusic(false, 0);
    }
}

void cSoundManager::SetSEOn(bool on) {
    // The switch in the option only keeps new effects from starting by id; those already sounding,
    // loops included, are stopped here.
    if (!on) StopSE();
    cOption* opt = option();
    opt->setSEOn(on);
    m_helper->setSEOn(on);
    opt->SaveData();
}

// Without save the level reaches the helper and m_musicVolume but not the option. The up and down
// steps start from the option: with 0.5 saved and 0.8 set unsaved, one step up gives 0.6.
void cSoundManager::SetBGMVolum(float v, bool save) {
    v = clampVolume(v);
    if (save) {
        option()->setBGMVolum(v);
        option()->SaveData();
    }
    m_helper->setBackgroundMusicVolume(v, 0);
    m_musicVolume = v;
}

void cSoundManager::SetSEVolum(float v, bool save) {
    v = clampVolume(v);
    if (save) {
        option()->setSEVolum(v);
        option()->SaveData();
    }
    m_helper->setEffectsVolume(v);
}

// At the ends the clamp holds the value: from 1.0 a step up asks for 1.1 and stays at 1.0, and
// from 0.1 a step down stays at 0.1.
void cSoundManager::SetBGMVolumUp() { SetBGMVolum(GetBGMVolum() + kVolumeStep, true); }
void cSoundManager::SetBGMVolumDown() { SetBGMVolum(GetBGMVolum() - kVolumeStep, true); }
void cSoundManager::SetSEVolumUp() { SetSEVolum(GetSEVolum() + kVolumeStep, true); }
void cSoundManager::SetSEVolumDown() { SetSEVolum(GetSEVolum() - kVolumeStep, true); }

void cSoundManager::unscheduleFades() {
    // The callback is built anew for the removal, so it has to name the same object and method as
    // the one scheduled.
    scheduler()->unschedule(engine::Callback<float>(this, &cSoundManager::fadeDownStep));
    scheduler()->unschedule(engine::Callback<float>(this, &cSoundManager::fadeUpStep));
}

void cSoundManager::swapBGM(int id, float fadeTo, float seconds) {
    // Only a playing track can be faded out. In silence, or for the track that is already current,
    // nothing happens; PlayBGM is the way to start music from silence.
    if (!m_helper->isBackgroundMusicPlaying(0) || id == getCurBGM()) return;
    m_pendingBGM = id;
    m_fadeVolume = m_musicVolume;
    m_fadeTarget = clampVolume(fadeTo);
    // From 1.0 to 0.5 this gives 5 steps, so a fade of 1 second ticks every 0.2 seconds. The count
    // is not rounded: 1.0 to 0.35 gives 6.5, but 7 ticks are needed and the fade runs slightly
    // over.
    float steps = std::fabs((m_musicVolume - m_fadeTarget) / kVolumeStep);
    // A target equal to the music volume would give no steps and a division by zero; one step then
    // takes the whole time.
    if (steps < kFadeSlack) steps = 1;
    m_fadeInterval = seconds / steps;
    // Ends a fade still under way, so two swaps never move the volume together and the track asked
    // for last wins.
    unscheduleFades();
    scheduler()->schedule(engine::Callback<float>(this, &cSoundManager::fadeDownStep), m_fadeInterval, false);
}

void cSoundManager::fadeDownStep(float) {
    m_fadeVolume = std::max(kMinVolume, m_fadeVolume - kVolumeStep);
    m_helper->setBackgroundMusicVolume(m_fadeVolume, 0);
    // The slack absorbs float drift: 0.5 lowered twice may end a hair above 0.3, and a bare
    // comparison would then take one more step to 0.2.
    if (m_fadeVolume > m_fadeTarget + kFadeSlack) return;
    m_helper->stopBackgroundMusic(false, 0);
    // The helper's volume is still at the low end of the fade here, and fadeUpStep raises it from
    // there at the same interval.
    PlayBGM(m_pendingBGM, true, true);
    scheduler()->unschedule(engine::Callback<float>(this, &cSoundManager::fadeDownStep));
    scheduler()->schedule(engine::Callback<float>(this, &cSoundManager::fadeUpStep), m_fadeInterval, false);
}

// m_musicVolume is read on every tick, so a SetBGMVolum made during the fade moves the level it
// ends on.
void cSoundManager::fadeUpStep(float) {
    m_fadeVolume = std::min(kMaxVolume, m_fadeVolume + kVolumeStep);
    // The last step lands on the music volume itself, never past it.
    bool arrived = m_fadeVolume >= m_musicVolume - kFadeSlack;
    if (arrived) m_fadeVolume = m_musicVolume;
    m_helper->setBackgroundMusicVolume(m_fadeVolume, 0);
    if (arrived) scheduler()->unschedule(engine::Callback<float>(this, &cSoundManager::fadeUpStep));
}

void cSoundManager::setBGMFileNameChange(int id, std::string file) {
    auto it = getBGMTable()->find(id);
    // Only ids already in the table are renamed, so a call before Load has no effect. The new file
    // is used from the next PlayBGM of that id.
    if (it != getBGMTable()->end()) it->second = std::move(file);
}

void cSoundManager::setEffectFileNameChange(SE id, std::string file) {
    auto it = getSETable()->find(id);
    if (it != getSETable()->end()) it->second = std::move(file);
}
