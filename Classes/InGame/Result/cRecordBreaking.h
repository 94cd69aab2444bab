#pragma once
// The record of the week's best rank score (tag 502). Least form: the popup, the old score and
// closing; the rolling number, the boast request and the share buttons come with the share
// popups' work.
#include "InGame/CCZqPopupX.h"

class cRecordBreaking : public CCZqPopupX {
public:
    static cRecordBreaking* createRecordBreaking();
    bool InitRecordBreaking();
    void SetRecordBreakingInfo(long long newScore, long long oldScore);
    void SetHideAction() { destroy(); }
    void destroy() { removeFromParent(); }
    void OnCommand(engine::Node* node, void* name);
    long long getNewScore() const { return m_newScore; }

protected:
    cRecordBreaking() = default;
    long long m_newScore = 0;
};
