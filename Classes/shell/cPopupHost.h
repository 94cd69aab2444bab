#pragma once
// How the layers below the screens show and hide what the screens own above every scene: the
// wait indicators, the soft keyboards and the web views. The screens implement it; the app's
// start-up sets the implementation once (set). Until then get() answers with a host that shows
// nothing and finds no web view.

namespace engine {
class Node;
}

class cPopupHost {
public:
    virtual ~cPopupHost() = default;

    // --- wait indicators (cSceneManager's) ---
    virtual void BuildIndicator(bool show) = 0;
    virtual void BuildIndicator(bool show, int tag) = 0;
    virtual void BuildIndicatorPopup(bool show) = 0;

    // --- keyboards ---
    // cSceneManager::HideKeyboard: the keyboard of the current scene's text fields.
    virtual void HideKeyboard() = 0;
    // cChatUiPopup::hideKeyboard: the chat window's keyboard, when the window is open.
    virtual void hideChatKeyboard() = 0;

    // --- web views ---
    // cWebViewPopup::CloseWebViewPopup(tag).
    virtual void CloseWebViewPopup(int tag) = 0;
    // Whether the node is a web-view layer (CCZqWebViewLayer or cVkWebView); removing such a
    // layer closes its web view.
    virtual bool isWebView(engine::Node* node) const = 0;

    static cPopupHost& get();
    // The implementation lives as long as the program (or until set again, or set(nullptr)).
    static void set(cPopupHost* host);
};
