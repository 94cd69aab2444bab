/*
 * Turns the patch manager's byte counters into the gauge ratio and percentage that the screen code
 * shows. The polling calls updateProgressDisplay, which stores both values in the scene, and
 * fillProgress sets them to full for the end.
 */
#include "KaroPatchManager.h"
#include "cPatchScene.h"

float cPatchScene::progressCurve(int64_t received, int64_t total) {
    if (total <= 0) return 0.0f;
    // Front-loaded: the first quarter of the bytes fills half the gauge.
    const double h = static_cast<double>(received) / static_cast<double>(total);
    double ratio;
    // The pieces meet at 0.5, 0.8 and 0.95 and end at 1.0, so the gauge does not jump: 10 percent
    // of the bytes shows 0.2.
    if (h < 0.25) ratio = 2.0 * h;
    else if (h < 0.5) ratio = 0.5 + (h - 0.25) * 1.2;
    else if (h < 0.75) ratio = 0.8 + (h - 0.5) * 0.6;
    else ratio = 0.95 + (h - 0.75) * 0.2;
    return static_cast<float>(ratio);
}

int cPatchScene::progressPercent(float ratio, int patchState) {
    if (patchState == PM_PATCH_STATE_COMPLETE) return 100;
    const int percent = static_cast<int>(ratio * 100.0f);
    if (percent < 0) return 0;
    return percent > 99 ? 100 : percent;
}

void cPatchScene::updateProgressDisplay(float) {
    const PatchDownloadInfo& info = KaroPatchManager::getInstance()->getMainDownloadInfo();
    const int64_t received = info.bytesDone.load() + info.currentReceived.load();
    const int64_t total = info.totalZipSize.load();
    const int state = KaroPatchManager::getInstance()->getPatchState();
    if (state < 1 || state > 3) {
        m_progressPercent = 0;
        return;
    }
    if (info.fileCount.load() == 0) m_progressRatio = 1.0f;
    else if (total > 0 && received < total) m_progressRatio = progressCurve(received, total);
    m_progressPercent = progressPercent(m_progressRatio, state);
}

void cPatchScene::fillProgress() {
    m_progressRatio = 1.0f;
    m_progressPercent = 100;
}
