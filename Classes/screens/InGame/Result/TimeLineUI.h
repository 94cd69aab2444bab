#pragma once
// The share mix-in of the result and reward screens: it holds the running time-line event of
// the screen's kind and lays out the share controls (bonus buttons, the reward shown, the
// share sub-popup) in the screen's layer. Screens post and report the share themselves.
#include <string>

class CCZqUILayer;

class TimeLineUI {
public:
    TimeLineUI() = default;
    // Not virtual: screens own it as a second base and are never deleted through it.
    ~TimeLineUI() = default;

    // ---- accessor slots, in order ----
    virtual bool getTimeLineEventActive() const { return m_TimeLineEventActive; }
    virtual void setTimeLineEventActive(bool v) { m_TimeLineEventActive = v; }
    virtual bool getIsBufferReward() const { return m_IsBufferReward; }
    virtual void setIsBufferReward(bool v) { m_IsBufferReward = v; }
    virtual int getTimeLineEventType() const { return m_TimeLineEventType; }
    virtual void setTimeLineEventType(int v) { m_TimeLineEventType = v; }
    virtual long long getTimeLineEventSeq() const { return m_TimeLineEventSeq; }
    virtual void setTimeLineEventSeq(long long v) { m_TimeLineEventSeq = v; }
    virtual int getTimeLineRewardItemUID() const { return m_TimeLineRewardItemUID; }
    virtual void setTimeLineRewardItemUID(int v) { m_TimeLineRewardItemUID = v; }
    virtual int getTimeLineBuffRate() const { return m_TimeLineBuffRate; }
    virtual void setTimeLineBuffRate(int v) { m_TimeLineBuffRate = v; }
    virtual CCZqUILayer* getTimeLineLayer() const { return m_TimeLineLayer; }
    virtual void setTimeLineLayer(CCZqUILayer* v) { m_TimeLineLayer = v; }
    virtual std::string getInputCMD() const { return m_InputCMD; }
    virtual void setInputCMD(std::string v) { m_InputCMD = std::move(v); }
    virtual std::string getTimelineInputStr() const { return m_TimelineInputStr; }
    virtual void setTimelineInputStr(std::string v) { m_TimelineInputStr = std::move(v); }

    // Reads the event of the kind and lays out the controls; true when one may pay now.
    bool checkTimeLineEvent(int kind);
    void setTimeLineControls(bool hide);
    void showSharePopup(bool show);
    // Posts the screen in frame with the entered text to the time line: the request follows the
    // remembered share control (the bonus one asks for the event's reward), that control is
    // hidden, the event is reported (6013) and the share logged as snsKind (6082); the text and
    // the command are then cleared.
    void postTimeLine(CCZqUILayer* frame, int snsKind);

protected:
    TimeLineUI(const TimeLineUI&) = default;
    TimeLineUI& operator=(const TimeLineUI&) = default;

    bool m_TimeLineEventActive = false;
    bool m_IsBufferReward = false;
    int m_TimeLineEventType = 0;
    long long m_TimeLineEventSeq = 0;
    int m_TimeLineRewardItemUID = 0;
    int m_TimeLineBuffRate = 0;
    CCZqUILayer* m_TimeLineLayer = nullptr;
    std::string m_InputCMD;
    std::string m_TimelineInputStr;
};
