#pragma once
// The chat report, a child of the chat window: the player picks a user who wrote in the room
// chat, then one of eight reasons; a confirmation box follows, whose yes sends the report with
// the room log. Users are identified by sns id.
#include <string>

#include "ui/CCZqPopupEx.h"
#include "ui/CCZqUILayerEx.h"

class cChatUiPopup;

class cChatReportPopup : public CCZqPopupEx {
public:
    enum MODE { MODE_TARGET = 0, MODE_REASON = 1 };
    // Reasons are text numbers: a slot shows the text "s<number>".
    enum reportReason {
        REASON_2350 = 2350,
        REASON_2351 = 2351,
        REASON_2352 = 2352,
        REASON_2353 = 2353,
        REASON_2354 = 2354,
        REASON_2362 = 2362,
        REASON_2363 = 2363,
        REASON_2364 = 2364,
    };
    static constexpr reportReason kReasons[] = {REASON_2350, REASON_2351, REASON_2352, REASON_2353,
                                                REASON_2354, REASON_2362, REASON_2363, REASON_2364};
    // The report kind sent for a reason; 0 for a value that is no reason.
    static int kindOf(int reason);

    static cChatReportPopup* node();
    bool init() override;
    void makeTargetUserList(cChatUiPopup* window);
    void changeMode(MODE mode);
    void refreshTitle(bool first);
    void OnCommand(engine::Node* node, void* name);

    virtual cChatUiPopup* getRoomChatPopup() const { return m_window; }
    virtual void setRoomChatPopup(cChatUiPopup* window) { m_window = window; }

protected:
    cChatReportPopup() = default;

private:
    cChatUiPopup* m_window = nullptr;  // the parent
    bool m_building = false;
};

class cChatReportTargetSlot : public CCZqUILayerEx {
public:
    static cChatReportTargetSlot* node();
    bool InitChatReportTargetSlot(const std::string& name, const std::string& snsUID, cChatUiPopup* window,
                                  cChatReportPopup* popup);
    void OnCommand(engine::Node* node, void* name);

    virtual cChatUiPopup* getRoomChatPopup() const { return m_window; }
    virtual void setRoomChatPopup(cChatUiPopup* window) { m_window = window; }
    virtual cChatReportPopup* getReportPopup() const { return m_popup; }
    virtual void setReportPopup(cChatReportPopup* popup) { m_popup = popup; }
    virtual std::string getSnsUID() const { return m_snsUID; }
    virtual void setSnsUID(std::string id) { m_snsUID = std::move(id); }

protected:
    cChatReportTargetSlot() = default;

private:
    cChatUiPopup* m_window = nullptr;     // not owned
    cChatReportPopup* m_popup = nullptr;  // not owned
    std::string m_snsUID;
};

class cChatReportReasonSlot : public CCZqUILayerEx {
public:
    static cChatReportReasonSlot* node();
    bool InitChatReportReasonSlot(cChatReportPopup::reportReason reason, cChatUiPopup* window, cChatReportPopup* popup);
    void OnCommand(engine::Node* node, void* name);

    virtual cChatUiPopup* getRoomChatPopup() const { return m_window; }
    virtual void setRoomChatPopup(cChatUiPopup* window) { m_window = window; }
    virtual cChatReportPopup* getReportPopup() const { return m_popup; }
    virtual void setReportPopup(cChatReportPopup* popup) { m_popup = popup; }
    virtual cChatReportPopup::reportReason getReason() const { return m_reason; }
    virtual void setReason(cChatReportPopup::reportReason reason) { m_reason = reason; }

protected:
    cChatReportReasonSlot() = default;

private:
    cChatUiPopup* m_window = nullptr;     // not owned
    cChatReportPopup* m_popup = nullptr;  // not owned
    cChatReportPopup::reportReason m_reason = cChatReportPopup::REASON_2350;
};
