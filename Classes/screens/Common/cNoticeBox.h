#pragma once
// Short notices over any screen that ask nothing: the server's event notice, the rolling event
// notice and system announcement, the weak-network warning, the kick alert, the bookmark
// toast, and the blocked-account popup. Each replaces the previous one of its kind. Outside the
// match they are instant popups; in the match scene, plain children of the scene.
#include <cstdint>
#include <functional>

#include "ui/CCZqPopupEx.h"
#include "ui/CCZqResizablePopupEx.h"

constexpr const char* kNoticeFile = "spr/lobby_notice.zqspr";

class cNoticeBox : public CCZqResizablePopupEx {
public:
    static constexpr int kNodeTag = 0x10000000;
    static constexpr int kInstantTag = 526;
    static constexpr int kZOrder = 1029;
    static constexpr float kShowSeconds = 10.0f;
    static cNoticeBox* node();
    bool InitNoticeBox();
    static cNoticeBox* ShowNoticeBox(const char* text);

protected:
    cNoticeBox() = default;
};

class cRollNoticeBox : public CCZqResizablePopupEx {
public:
    static constexpr int kNodeTag = 0x8000000;
    static constexpr int kInstantTag = 525;
    static constexpr int kZOrder = 1028;
    static cRollNoticeBox* node();
    bool InitNoticeBox(bool lobbyForm);
    static cRollNoticeBox* ShowNoticeBox(const char* text, bool lobbyForm);
    void SlideNoticeBox();

protected:
    cRollNoticeBox() = default;
};

class cRollSystemNoticeBox : public CCZqResizablePopupEx {
public:
    static constexpr int kNodeTag = 0x40000000;
    static constexpr int kInstantTag = 524;
    static constexpr int kZOrder = 1030;
    static cRollSystemNoticeBox* node();
    bool InitNoticeBox(int form);
    static cRollSystemNoticeBox* ShowNoticeBox(const char* text, int form);

protected:
    cRollSystemNoticeBox() = default;
};

class cNetworkNoticeBox : public CCZqResizablePopupEx {
public:
    static constexpr int kNodeTag = 0x4000000;
    static constexpr unsigned kPoorRepeatMs = 60000;
    static cNetworkNoticeBox* node();
    bool InitNetworkNoticeBox();
    // signal < -80 weak (always), -80..-71 poor (at most once a minute), else nothing.
    static cNetworkNoticeBox* ShowNetworkNoticeBox(int signal);
    void DestroyNetworkNoticeBox();

    // The render library's millisecond tick the poor-signal limit reads; tests set their own.
    static void setTickSource(std::function<unsigned()> source);
    static void resetState();

protected:
    cNetworkNoticeBox() = default;
    static int s_lastKind;  // 1 weak, 2 poor: the weak notice closes the sockets as it goes
    static unsigned s_lastPoorTick;
    static bool s_poorShown;
};

class cKickAlretPop : public CCZqResizablePopupEx {
public:
    static constexpr int kNodeTag = 0x10000000;
    static cKickAlretPop* node();
    bool InitKickAlretPop();
    // Built and timed; the caller adds it.
    static cKickAlretPop* ShowKickAlretPop();

protected:
    cKickAlretPop() = default;
};

class cBookMarkNoticeBox : public CCZqResizablePopupEx {
public:
    static constexpr int kNodeTag = 0x10000000;
    static constexpr int kInstantTag = 344;
    static cBookMarkNoticeBox* node(bool familyForm = false);
    bool InitNoticeBox(bool familyForm);
    static cBookMarkNoticeBox* ShowNoticeBox(const char* text);
    static void removeNoticeBox();

protected:
    cBookMarkNoticeBox() = default;
};

class cBlockedUserPopup : public CCZqPopupEx {
public:
    static constexpr int kNodeTag = 0x10000000;
    static constexpr int kZOrder = 0xFFFFFFF;
    static cBlockedUserPopup* node();
    bool InitBlockedUserPopup(int64_t blockEndTime, int resultCode);
    static cBlockedUserPopup* ShowBlockedUserPopup(int64_t blockEndTime, int resultCode);
    void OnCommand(engine::Node* sender, void* data);

protected:
    cBlockedUserPopup() = default;
};
