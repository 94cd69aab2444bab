#pragma once
// The Linux host: makes the headless GL surface, hands it to the director, starts the
// application delegate and steps the director once per frame at its animation interval on an
// injected clock. Input arrives as window pixels (origin top-left) and goes through the
// engine's event dispatcher, as touches from an Android view would.
#include <memory>
#include <string>

#include "host/Application.h"
#include "host/Clock.h"
#include "host/EglView.h"

namespace host {

class Host {
public:
    struct Options {
        int width = 800;
        int height = 480;
        std::string viewName = "Game";
    };

    // Neither pointer is owned; both must outlive the host.
    Host(ApplicationDelegate* delegate, Clock* clock);
    ~Host();
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    // Surface, program cache and launching; false (logged) when any of them fails.
    bool start(const Options& options);
    bool start() { return start(Options()); }
    bool isStarted() const { return m_started; }

    // Waits on the clock for the next frame time and runs one director frame.
    void stepFrame();
    void runFrames(int count);
    // Frames until the director or the view ends (or maxFrames when above 0).
    int run(int maxFrames = 0);

    void enterBackground();
    void enterForeground();
    bool isInBackground() const { return m_background; }

    // ----- input (window pixels) -----
    void touchBegan(int id, float x, float y);
    void touchMoved(int id, float x, float y);
    void touchEnded(int id, float x, float y);
    void touchCancelled(int id, float x, float y);
    // A tap: began and ended at the same point.
    void tap(int id, float x, float y);
    void keyPressed(int keyCode);
    void keyReleased(int keyCode);
    // The back key (code 6), released.
    void backKey() { keyReleased(6); }

    // ----- soft keyboard -----
    // A field opening or closing the keyboard (GLView::setIMEKeyboardState) is answered at the
    // start of the next frame, as a device would: keyboard-will-show and did-show (or hide)
    // notifications with the keyboard rect along the bottom of the window, in window pixels;
    // the Java side learns the shown height then, and answers a measurement asked of it at the
    // start of the frame after the ask.
    void setKeyboardHeight(float pixels) { m_keyboardHeight = pixels > 0 ? pixels : 0; }
    float getKeyboardHeight() const { return m_keyboardHeight; }
    bool isKeyboardShown() const { return m_keyboardShown; }
    // Typing reaches the field attached to the keyboard (nothing when none is).
    void typeText(const std::string& utf8);
    void deleteBackward();
    // The keyboard's own edit box replaced the whole text.
    void replaceText(const std::string& utf8);

    // ----- output -----
    EglView* getView() const { return m_view; }
    bool captureFrame(engine::Image* out) const;
    bool captureFrameToFile(const std::string& path) const;

    // Scenes end, caches and the director go, then the surface. Called by the destructor.
    void shutdown();

private:
    ApplicationDelegate* m_delegate;
    Clock* m_clock;
    EglView* m_view = nullptr;
    bool m_started = false;
    bool m_background = false;
    double m_lastFrameTime = 0;
    float m_keyboardHeight = 200;
    bool m_keyboardShown = false;

    void updateKeyboard();
};

}  // namespace host
