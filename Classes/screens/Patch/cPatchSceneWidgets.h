#pragma once
// The patch scene's size alert and its tips slide show.
#include <string>
#include <vector>

#include "ui/CCZqPopupEx.h"
#include "ui/CCZqUILayer.h"
#include "model/Data/InterfaceTableRecords.h"

// "spr/LoadingPlay.zqspr" scene "popup": the download size with yes and no.
class cPatchSizeAlertPopup : public CCZqPopupEx {
public:
    static cPatchSizeAlertPopup* create();
    template <class T, class U>
    void setAnswerTarget(T* target, void (U::*fn)(engine::Node*, void*)) {
        m_answer = CommandCallback(target, fn);
    }
    void OnCommand(engine::Node* sender, void* command);

private:
    cPatchSizeAlertPopup() = default;
    CommandCallback m_answer;
};

// One tip of the slide show, read from its 84-byte record: the picture file under "spr/" and
// the text key.
struct SlideShowTip {
    std::string picture;
    std::string textKey;
};

class cSlideShowTips : public CCZqLayer {
public:
    static cSlideShowTips* create(bool celebrationArmed);
    static SlideShowTip readTip(const stSlideShowLoadingTips& record);
    float getStartDelay() const { return m_startDelay; }
    float getInterval() const { return m_interval; }
    int getIndex() const { return m_index; }
    size_t getTipCount() const { return m_tips.size(); }
    void showTip(int index);
    void OnCommand(engine::Node* sender, void* command);

private:
    cSlideShowTips() = default;
    void start(float);
    void tick(float dt);
    std::vector<SlideShowTip> m_tips;
    float m_startDelay = 5.0f;
    float m_interval = 7.0f;
    float m_elapsed = 0;
    int m_index = -1;
};
