#pragma once
// The recompose event's reward popup (instant popup 457, or order popup 49 once earned) and the
// event's web page (instant popup 456).
#include "ui/CCZqPopupEx.h"

struct _EVENT_INFO_CL;

class cLuckyItemCompositeRecomposeRewardPop : public CCZqPopupEx {
public:
    static constexpr int kWebViewTag = 456;
    // Null while no recompose event exists.
    static cLuckyItemCompositeRecomposeRewardPop* node();
    // Type 0: opened from the tab; type 1: a reward earned. The event of the sequence, else the
    // recompose event, fills the texts and icons.
    void setType(int type, long long sequence);
    int getType() const { return m_type; }
    long long getSubType() const { return m_sequence; }
    void OnCommand(engine::Node* node, void* command);

protected:
    cLuckyItemCompositeRecomposeRewardPop() = default;
    bool initPopup();

private:
    int m_type = 0;
    long long m_sequence = 0;
};

class cLuckyItemCompositeRecomposeWebViewPop : public CCZqPopupEx {
public:
    static cLuckyItemCompositeRecomposeWebViewPop* node();
    void OnCommand(engine::Node* node, void* command);

protected:
    cLuckyItemCompositeRecomposeWebViewPop() = default;
    bool initPopup();
};

// The recompose event (kind 103) of a sequence, else the first of that kind; null when none.
const _EVENT_INFO_CL* recomposeEvent(long long sequence);
