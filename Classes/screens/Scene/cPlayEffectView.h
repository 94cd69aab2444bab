#pragma once
// A view whose display effects (card faces, lucky-item views) a scene switches on and off as a
// whole while some modal popups are open.
class cPlayEffectView {
public:
    virtual ~cPlayEffectView() = default;
    virtual void setPlayEffect(bool play) = 0;
};
