// The decorations that trail a jumping piece: afterimages of the figure and tail sprites whose
// rate falls over the move. Landing dust is the movement's own.
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "ui/CCZqSpriteACT.h"
#include "CObjectBlock.h"
#include "CObjectPlayer.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cPlayer.h"
#include "model/Data/ClientTableRecords.h"
#include "model/Data/ItemRecords.h"
#include "model/Data/RondelItemManager.h"
#include "model/Data/cDataFileManager.h"
#include "engine/ActionEase.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"

namespace {
// Sprites per unit of m_tailClock at the start of a move; tailEmissions scales it down over the
// span.
constexpr float kTailRate = 10.0f;
// Indexed by stream: stream 0 leaves a ghost every 0.07 that fades over 0.4, stream 1 a denser run
// every 0.04 that fades over 0.2.
constexpr float kAfterimageInterval[2] = {0.07f, 0.04f};
constexpr float kAfterimageFade[2] = {0.4f, 0.2f};
constexpr unsigned kGlSrcAlpha = 0x0302, kGlOne = 1;
// The character sprite record's two tail scenes, 64 bytes each after the effect scenes.
constexpr size_t kTailSceneAt[2] = {516, 580};
constexpr size_t kSprNameBytes = 64;

std::string tailSceneOf(const _CharacterSprInfo* info, size_t offset) {
    if (!info || offset + kSprNameBytes > sizeof(info->raw)) return std::string();
    const char* text = reinterpret_cast<const char*>(info->raw) + offset;
    // A name that fills all 64 bytes has no terminator, so the length is bounded by the field.
    return std::string(text, strnlen(text, kSprNameBytes));
}

// Gives 0 to span - 1, so span must be above zero; randomIn(40) - 20 runs from -20 to 19.
int randomIn(int span) { return static_cast<int>(lrand48() % span); }
}  // namespace

void CObjectPlayer::addTailEffect(const char* file, const char* scene, float rate) {
    if (!file || !scene) return;
    auto* entry = new PlayerTailEntry();
    entry->file = file;
    entry->scene = scene;
    entry->rate = rate;
    entry->lastEmission = 0;
    if (m_activitySpr) {
        const engine::Size size = m_activitySpr->getContentSize();
        entry->offsetX = 10.0f + size.width / 2;
        entry->offsetY = size.height / 2;
    }
    m_tailEntries.push_back(entry);
}

// The three switches go on before any check, so a piece whose card is below its top level still
// gets afterimages; it just gains no tail entries here.
void CObjectPlayer::makeMoveTailEffect(cPlayer* player, const _ITEM_INFO* item) {
    m_afterimageOn = m_tailOn = m_landingDustOn = true;
    RondelItemManager* items = gGlobal ? gGlobal->getRondelItemManager() : nullptr;
    if (!player || !item || !items) return;
    const stCHARINFO* card = player->getCardOwnedItemInfo();
    const int grade = card->gradeType;
    const int type = item->characterType;
    if (items->GetCharacterCardLevel(type, grade, card->EnchantExp) != items->GetCharacterTypeMaxLevel(grade, type)) return;
    cDataFileManager* data = gDataFileMan;
    const _CharacterSprInfo* info = data ? data->findCharSprInfo(type) : nullptr;
    bool added = false;
    // Scenes named in the record win over the grade's defaults: one usable name of the two is
    // enough to skip the switch below.
    for (size_t at : kTailSceneAt) {
        const std::string scene = tailSceneOf(info, at);
        if (scene.empty() || scene == "-1") continue;
        addTailEffect(kTailSprFile, scene.c_str(), kTailRate);
        added = true;
    }
    if (added) return;
    switch (grade) {
    case 3: addTailEffect(kTailSprFile, "air01", kTailRate); break;
    case 4:
        addTailEffect(kTailSprFile, "air01", kTailRate);
        addTailEffect(kTailSprFile, "air02", kTailRate);
        break;
    case 5:
        addTailEffect(kTailSprFile, "air03", kTailRate);
        addTailEffect(kTailSprFile, "air04", kTailRate);
        break;
    default: break;
    }
}

// lastEmission is a reading of m_tailClock, so zeroing it suits a clock that starts again from
// zero; an old, larger value would make the elapsed time negative and hold sprites back.
void CObjectPlayer::tailEffectRefresh() {
    const engine::Size size = m_activitySpr ? m_activitySpr->getContentSize() : engine::Size();
    for (PlayerTailEntry* entry : m_tailEntries) {
        entry->lastEmission = 0;
        entry->offsetX = size.width / 2;
        entry->offsetY = size.height / 2;
    }
}

// The rate falls in a straight line with the clock. With rate 10, span 1, clock 0.5 and
// lastEmission 0, the rate is 5 and the interval 0.2, so 2 sprites are due and lastEmission
// becomes 0.4.
int CObjectPlayer::tailEmissions(PlayerTailEntry& entry, float clock, float span) {
    // Past the move's span, or with a span or rate of nothing, no sprite is emitted (and nothing
    // is divided by zero).
    if (span <= 0.0f || clock >= span) return 0;
    const float rate = entry.rate * (1.0f - clock / span);
    if (!(rate > 0.0f)) return 0;
    const float interval = 1.0f / rate;
    const float elapsed = clock - entry.lastEmission;
    if (elapsed < interval) return 0;
    const int n = static_cast<int>(std::floor(elapsed / interval));
    // Moves on by whole intervals, not up to the clock, so the 0.1 left over in that example
    // counts towards the next call.
    entry.lastEmission += static_cast<float>(n) * interval;
    return n;
}

void CObjectPlayer::generateTailEffect() {
    engine::Node* parent = getParent();
    CObjectBlock* here = currentBlock();
    for (PlayerTailEntry* entry : m_tailEntries) {
        // Asked even when there is no parent, so emissions due in that time are used up instead of
        // bursting out later.
        const int n = tailEmissions(*entry, m_tailClock, m_tailSpan);
        for (int i = 0; i < n && parent; ++i) {
            CCZqSpriteACT* sprite = CCZqSpriteACT::spriteMultiSceneWithFile(entry->file.c_str(), entry->scene.c_str());
            if (!sprite) break;
            sprite->setScale(1.0f + static_cast<float>(randomIn(40) - 20) / 100.0f);
            engine::Vec2 at = getPosition() + engine::Vec2(static_cast<float>(randomIn(80) - 40),
                                                           static_cast<float>(randomIn(80) - 40) + entry->offsetY);
            if (here) at.x += here->isBottomBlock() ? entry->offsetX : -entry->offsetX;
            sprite->setPosition(at);
            sprite->setVisible(false);
            sprite->setVolatilize(true);
            sprite->aniSetPlayLoop(false);
            // The sprite joins the parent hidden; its own sequence then shows it and hands it to
            // playTailSprite as the sender, so one handler serves every emitted sprite.
            sprite->runAction(engine::Sequence::create({engine::DelayTime::create(0), engine::Show::create(),
                                                        engine::CallFuncN::create(this, &CObjectPlayer::playTailSprite)}));
            parent->addChild(sprite, getLocalZOrder());
        }
    }
}

void CObjectPlayer::playTailSprite(engine::Node* sender) {
    if (auto* sprite = dynamic_cast<CCZqSpriteACT*>(sender)) sprite->playAnimation();
}

void CObjectPlayer::emitAfterimage(int stream) {
    engine::Node* parent = getParent();
    // The stream indexes kAfterimageFade, hence the range check.
    if (!parent || stream < 0 || stream > 1) return;
    CCZqSpriteACT* copy = getActivitySpr(ZqString("activity_Idle"));
    if (!copy) return;
    // Starts the ghost at the figure's current animation time, so it does not begin from its first
    // frame.
    if (m_activitySpr) copy->aniSetCurrentTime(m_activitySpr->aniGetCurrentTime());
    tintSprite(copy, kAfterimageTint, m_colour);
    copy->setPosition(getPosition());
    copy->setOpacity(90);
    copy->setScale(0.8f);
    copy->setBlendOption(kGlSrcAlpha, kGlOne);
    copy->runAction(engine::EaseSineOut::create(engine::FadeTo::create(kAfterimageFade[stream], 0)));
    // Runs beside the fade, not after it: both fades (0.4 and 0.2) end before 0.7, so the ghost is
    // already invisible when removed. A fade longer than 0.7 would be cut short.
    copy->runAction(engine::Sequence::createWithTwoActions(engine::DelayTime::create(0.7f), engine::RemoveSelf::create()));
    parent->addChild(copy, getLocalZOrder() - 1);
}

void CObjectPlayer::updateMoveDecorations(float dt) {
    if (!m_moving) return;
    if (m_afterimageOn) {
        for (int stream = 0; stream < 2; ++stream) {
            m_afterimageTimer[stream] -= dt;
            if (m_afterimageTimer[stream] > 0) continue;
            emitAfterimage(stream);
            ++m_afterimageCount[stream];
            // Adding keeps the overshoot: stream 0 at -0.01 waits 0.06. After a long frame the sum
            // can still be negative (-0.09 + 0.04), and the next line then restarts the interval,
            // so a stream leaves at most one ghost per frame.
            m_afterimageTimer[stream] += kAfterimageInterval[stream];
            if (m_afterimageTimer[stream] <= 0) m_afterimageTimer[stream] = kAfterimageInterval[stream];
        }
    }
    if (m_tailOn) {
        m_tailClock += dt;
        generateTailEffect();
    }
}
