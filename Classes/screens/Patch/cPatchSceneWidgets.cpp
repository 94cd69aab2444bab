/*
 * Builds the two overlays of the patch screen, a popup asking whether to go on with a download of
 * a given size and a layer that rotates picture tips. The popup fills its labels once and passes
 * its commands on to whatever callback was registered. The slide show loads and shuffles its tips
 * in create, then start adds the background with its buttons and sets the timer going. Both the
 * timer and the buttons change tips through showTip, sharing one index and one elapsed time.
 */
#include "cPatchSceneWidgets.h"

#include <cstring>

#include "ui/CCZqFont.h"
#include "ui/CCZqSprite.h"
#include "KaroPatchManager.h"
#include "cPatchScene.h"
#include "model/Data/cDataFileManager.h"
#include "model/MathUtil.h"
#include "ui/Text/cStringTable.h"
#include "ui/LayoutControls.h"

namespace {

std::string prePatchText(const char* key) {
    cDataFileManager* data = cDataFileManager::sharedClass();
    // Without a data manager the key itself becomes the label text.
    return data ? data->getPatchPrevString(key) : std::string(key);
}

using uilayout::setLabel;

constexpr int kBackgroundTag = 12;
constexpr int kTipTag = 13;

}  // namespace

cPatchSizeAlertPopup* cPatchSizeAlertPopup::create() {
    auto* popup = new cPatchSizeAlertPopup;
    if (!popup->initWithMultiSceneOfFile("spr/LoadingPlay.zqspr", "popup", true, kPopupOpenActionType_Default)) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    setLabel(popup, "<text>info1", prePatchText("gs3352"));
    setLabel(popup, "<text>info2", prePatchText("gs3353"));
    setLabel(popup, "<text>info4", prePatchText("gs3355"));
    setLabel(popup, "<_text>yesBtnText", prePatchText("gs3357"));
    setLabel(popup, "<_text>noBtnText", prePatchText("gs3356"));
    setLabel(popup, "<text>info3",
                cPatchScene::getSizeText(static_cast<int64_t>(KaroPatchManager::getInstance()->getDownloadTotalZipFileSize())));
    // The popup receives its own commands and OnCommand relays them, so a command that arrives
    // before setAnswerTarget was called is dropped.
    popup->setCommandTarget(popup, &cPatchSizeAlertPopup::OnCommand);
    return popup;
}

void cPatchSizeAlertPopup::OnCommand(engine::Node* sender, void* command) {
    // The answer may close this popup: keep it alive through the call.
    retain();
    if (m_answer) m_answer(sender, command);
    release();
}

SlideShowTip cSlideShowTips::readTip(const stSlideShowLoadingTips& record) {
    // Layout of this edition: int32 id, char[40] picture, char[40] text key.
    SlideShowTip tip;
    // One byte more than the 40 copied, so a field filled to its last byte still ends in a NUL.
    char picture[41] = {0}, key[41] = {0};
    std::memcpy(picture, record.raw + 4, 40);
    std::memcpy(key, record.raw + 44, 40);
    tip.picture = picture;
    tip.textKey = key;
    return tip;
}

cSlideShowTips* cSlideShowTips::create(bool celebrationArmed) {
    auto* tips = new cSlideShowTips;
    if (!tips->init()) {
        delete tips;
        return nullptr;
    }
    tips->autorelease();
    if (cDataFileManager* data = cDataFileManager::sharedClass()) {
        data->LoadClientOptionData("Data/ClientOption.dat");
        data->LoadSlideShowLoadingTips("Data/SlideShowLoadingTips.dat");
        // A zero or negative option falls back to 5 and 7 seconds, the same values the members
        // hold when there is no data manager.
        double start = data->getClientOption_double(30), interval = data->getClientOption_double(31);
        tips->m_startDelay = start > 0 ? static_cast<float>(start) : 5.0f;
        tips->m_interval = interval > 0 ? static_cast<float>(interval) : 7.0f;
        for (const stSlideShowLoadingTips& record : data->getSlideShowLoadingTips()) tips->m_tips.push_back(readTip(record));
    }
    for (size_t i = 1; i < tips->m_tips.size(); ++i)
        std::swap(tips->m_tips[i], tips->m_tips[static_cast<size_t>(GetRandomValue(0, static_cast<int>(i)))]);
    // Starting with a full interval makes the first tick show a tip at once; m_index is -1 then,
    // so that tip is entry 0.
    tips->m_elapsed = tips->m_interval;
    if (!celebrationArmed) tips->scheduleOnce(&cSlideShowTips::start, tips->m_startDelay);
    return tips;
}

void cSlideShowTips::start(float) {
    // The tag check keeps a repeated start from stacking a second background.
    if (!getChildByTag(kBackgroundTag))
        if (CCZqUILayer* bg = CCZqUILayer::simpleUI("spr/lobby_notice.zqspr", "loading_bg")) {
            bg->setCommandTarget(this, &cSlideShowTips::OnCommand);
            addChild(bg, 0, kBackgroundTag);
        }
    schedule(&cSlideShowTips::tick, 0.01f);
}

void cSlideShowTips::tick(float dt) {
    m_elapsed += dt;
    if (m_elapsed < m_interval) return;
    // Time beyond the interval is dropped, not carried into the next one.
    m_elapsed = 0;
    showTip(m_index + 1);
}

void cSlideShowTips::showTip(int index) {
    if (m_tips.empty()) return;
    const int n = static_cast<int>(m_tips.size());
    // Wraps in both directions, since % keeps the sign of a negative index: with 5 tips, -1 gives
    // -1, then 4, then 4, while 5 gives 0.
    m_index = ((index % n) + n) % n;
    const SlideShowTip& tip = m_tips[static_cast<size_t>(m_index)];
    removeChildByTag(kTipTag, true);
    CCZqUILayer* layer = CCZqUILayer::simpleUI(("spr/" + tip.picture).c_str(), "InGameLoading2");
    // The old tip is already removed and m_index has moved, so a picture that fails to load leaves
    // a gap until the next change.
    if (!layer) return;
    setLabel(layer, "<text>desc", cStringTable::sharedClass()->getText(tip.textKey.c_str()).c_str());
    addChild(layer, 1, kTipTag);
}

void cSlideShowTips::OnCommand(engine::Node*, void* command) {
    const char* name = static_cast<const char*>(command);
    if (!name) return;
    if (std::strcmp(name, "<btn>next_1") == 0) showTip(m_index - 1);
    else if (std::strcmp(name, "<btn>next_2") == 0) showTip(m_index + 1);
    else return;
    // A tip picked by hand gets a full interval; unknown commands returned above and leave the
    // timer alone.
    m_elapsed = 0;
}
