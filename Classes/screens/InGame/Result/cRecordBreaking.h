#pragma once
// The record of the week's best rank score (tag 502): the rolling new score, the old one, the
// term-event bubble, the boast request and the share buttons.
#include "screens/InGame/CCZqPopupX.h"
#include "TimeLineUI.h"

class cRecordBreaking : public CCZqPopupX, public TimeLineUI {
public:
    static cRecordBreaking* createRecordBreaking();
    static cRecordBreaking* node() { return createRecordBreaking(); }
    bool InitRecordBreaking();
    void SetRecordBreakingInfo(long long newScore, long long oldScore);
    void updateOkBtn(float dt);
    void SetHideAction();
    void destroy();
    void OnCommand(engine::Node* node, void* name);
    // The seconds "<btn>ok" stays disabled for a score.
    static float okDelayFor(long long newScore);

protected:
    cRecordBreaking() = default;
    bool termEventBubble() const;
};
