#pragma once
// The family (guild) data manager. So far what the patch scene asks of it: init resets the manager from the (patched) data tables, and the
// order of that call can be read back.
namespace engine {
class Node;
}

class cFamilyManager {
public:
    static cFamilyManager* sharedClass();
    static void purgeSharedClass();

    void init();
    int getInitCount() const { return m_initCount; }
    // The InitOrder number of the last init, 0 before the first.
    int getInitStamp() const { return m_initStamp; }
    // Whether the player belongs to a family (so far set by the family messages' owner).
    bool isFamilyMember() const { return m_bFamilyMember; }
    void setFamilyMember(bool v) { m_bFamilyMember = v; }
    // The family chat button of a scene layer (child tag 5); so far the layers that asked for
    // one are counted, the button comes with the family screens.
    void addFamilyChatBtn(engine::Node* layer) {
        (void)layer;
        ++m_chatButtonAdds;
    }
    void removeFamilyChatBtn(engine::Node* layer) {
        (void)layer;
        ++m_chatButtonRemoves;
    }
    int getChatButtonAddCount() const { return m_chatButtonAdds; }
    int getChatButtonRemoveCount() const { return m_chatButtonRemoves; }
    // The master's warning push time goes to the server at exit (so far counted).
    void sendClientPushMasterVenWarningTime() { ++m_warningPushSends; }
    int getWarningPushSendCount() const { return m_warningPushSends; }

private:
    cFamilyManager() = default;
    int m_initCount = 0;
    int m_initStamp = 0;
    bool m_bFamilyMember = false;
    int m_chatButtonAdds = 0;
    int m_chatButtonRemoves = 0;
    int m_warningPushSends = 0;
};
