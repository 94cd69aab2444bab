#pragma once
// The character creation scene (id 5): a new account types its nickname and picks its nation in
// the name popup; the server creates the character and the nickname effect leads on to the
// first-play tutorial or the lobby. The scene's intro sprites are kept for the intro layer that
// nothing creates yet, so in practice the name popup comes at once.
#include <string>
#include <vector>

#include "screens/Scene/cSceneBase.h"

namespace engine {
class Scene;
}
class CCZqSprite;
class CCZqAnimationUILayerEx;
struct _FIRST_CREATE_CARD_INFO;

class cCharCreateScene : public cSceneBase {
public:
    static constexpr int kLoginBgTag = 97;
    static constexpr int kIntroLayerTag = 99;
    static constexpr int kNameInputTag = 224;
    static constexpr int kNickNameBgm = 11;

    static engine::Scene* scene();
    static cCharCreateScene* node();

    bool OnInit() override;
    void OnStartScene() override;
    void OnEndScene() override;
    void OnReceive(int id, char* body, int length) override;
    void OnCommand(engine::Node* node, void* command);
    void onKeyReleased(engine::EventKeyboard::KeyCode key, engine::Event* event) override;

    void setNewbie(bool v) { m_bNewbie = v; }
    bool getNewbie() const { return m_bNewbie; }
    void setNickname(const std::string& name) { m_nickname = name; }
    const std::string& getNickname() const { return m_nickname; }
    static const _FIRST_CREATE_CARD_INFO* GetFirstCreateCharInfo(int index);

    void showNicknamePopup();
    void ShowNickNameAfterEffect();
    void callbackEndNickNameEffect(engine::Node* node);
    void callBackIntroAniEnd(engine::Node* node);
    // What follows a nickname effect or the success popup: the lobby's name text, tutorial 48
    // or the lobby.
    static void AfterNickNameDone();

protected:
    cCharCreateScene() : cSceneBase(SCENE_CHARCREATE) {}
    void playNextIntro();

    bool m_bNewbie = false;
    std::string m_nickname;
    int m_introIndex = 0;
    std::vector<CCZqSprite*> m_introSprites;
    CCZqAnimationUILayerEx* m_nickEffect = nullptr;
};
