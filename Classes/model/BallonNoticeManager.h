#pragma once
// Speech-bubble layers hung on a node while a server notice of a kind runs. The hook scripts
// add the notices and ask for the balloons.
#include <map>

#include "NoticeRecords.h"
#include "engine/Ref.h"

namespace engine {
class Node;
}
struct lua_State;

class BallonNoticeManager : public engine::Ref {
public:
    static constexpr int kBalloonTagBase = 3000;

    static BallonNoticeManager* sharedClass();
    static void purgeSharedClass();
    static void purgeSharedClassNull() { purgeSharedClass(); }

    // The first record of a kind stays; later ones of that kind are ignored.
    void Add(const _NOTICE_INFO& info);
    const _NOTICE_INFO* GetNoticeInfo(int kind) const;
    void Clear() { m_notices.clear(); }
    // Replaces the node's balloon of the kind (tag kind + 3000) by scene "<sceneBase>_event<kind>"
    // of sprFile while the notice is on and START < server time < END.
    void CheckBallon(const char* sprFile, const char* sceneBase, engine::Node* node, int kind, int zOrder);
    // Kinds 1 and 2.
    void CheckAllBallon(const char* sprFile, const char* sceneBase, engine::Node* node, int zOrder);

private:
    BallonNoticeManager() = default;
    std::map<int, _NOTICE_INFO> m_notices;
};

// Registers "BallonNoticeManager" and "NOTICE_INFO" for the hook scripts.
int tolua_BallonNotice_open(lua_State* L);
