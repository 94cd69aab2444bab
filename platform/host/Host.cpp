#include "host/Host.h"

#include "engine/Director.h"
#include "engine/Event.h"
#include "engine/EventDispatcher.h"
#include "engine/FontFreeType.h"
#include "engine/GLProgramCache.h"
#include "engine/IMEDispatcher.h"
#include "engine/Log.h"
#include "engine/TextureCache.h"
#include "host/JavaSide.h"

namespace host {

Host::Host(ApplicationDelegate* delegate, Clock* clock) : m_delegate(delegate), m_clock(clock) {}

Host::~Host() { shutdown(); }

bool Host::start(const Options& options) {
    if (m_started) return true;
    if (!m_delegate || !m_clock) {
        engine::logError("Host: no application delegate or clock");
        return false;
    }
    m_delegate->initGLContextAttrs();
    m_view = EglView::create(options.viewName, options.width, options.height);
    if (!m_view) return false;
    m_view->retain();
    engine::Director* director = engine::Director::getInstance();
    director->setOpenGLView(m_view);
    if (engine::GLProgramCache::getInstance()->size() == 0) {
        engine::logError("Host: no shader program compiled");
        return false;
    }
    m_lastFrameTime = m_clock->now();
    if (!m_delegate->applicationDidFinishLaunching()) {
        engine::logError("Host: the application did not finish launching");
        return false;
    }
    m_started = true;
    return true;
}

void Host::stepFrame() {
    if (!m_started) return;
    engine::Director* director = engine::Director::getInstance();
    double interval = director->getAnimationInterval();
    m_clock->waitUntil(m_lastFrameTime + interval);
    double now = m_clock->now();
    float dt = static_cast<float>(now - m_lastFrameTime);
    m_lastFrameTime = now;
    updateKeyboard();
    JavaSide::instance()->answerKeyboardMeasure();
    director->mainLoop(dt);
}

void Host::runFrames(int count) {
    for (int i = 0; i < count; ++i) stepFrame();
}

int Host::run(int maxFrames) {
    int frames = 0;
    while (m_started && !m_view->isEnded() && (maxFrames <= 0 || frames < maxFrames)) {
        stepFrame();
        ++frames;
        if (!engine::Director::peekInstance() || engine::Director::getInstance()->getOpenGLView() == nullptr) break;
    }
    return frames;
}

void Host::enterBackground() {
    if (!m_started || m_background) return;
    m_background = true;
    m_delegate->applicationDidEnterBackground();
}

void Host::enterForeground() {
    if (!m_started || !m_background) return;
    m_background = false;
    // Time spent away is not one long frame.
    m_lastFrameTime = m_clock->now();
    m_delegate->applicationWillEnterForeground();
}

namespace {
engine::EventDispatcher* dispatcher() { return engine::Director::getInstance()->getEventDispatcher(); }
}  // namespace

void Host::touchBegan(int id, float x, float y) { dispatcher()->touchBegan(id, x, y); }
void Host::touchMoved(int id, float x, float y) { dispatcher()->touchMoved(id, x, y); }
void Host::touchEnded(int id, float x, float y) { dispatcher()->touchEnded(id, x, y); }
void Host::touchCancelled(int id, float x, float y) { dispatcher()->touchCancelled(id, x, y); }

void Host::tap(int id, float x, float y) {
    touchBegan(id, x, y);
    touchEnded(id, x, y);
}

void Host::keyPressed(int keyCode) { dispatcher()->keyPressed(static_cast<engine::EventKeyboard::KeyCode>(keyCode)); }
void Host::keyReleased(int keyCode) {
    dispatcher()->keyReleased(static_cast<engine::EventKeyboard::KeyCode>(keyCode));
}

void Host::updateKeyboard() {
    bool open = m_view->isIMEKeyboardOpen();
    if (open == m_keyboardShown) return;
    m_keyboardShown = open;
    JavaSide::instance()->setShownKeyboardHeight(open ? static_cast<int>(m_keyboardHeight) : 0);
    engine::Size frame = m_view->getFrameSize();
    engine::Rect shown(0, frame.height - m_keyboardHeight, frame.width, m_keyboardHeight);
    engine::Rect hidden(0, frame.height, frame.width, 0);
    engine::IMEKeyboardNotificationInfo info;
    info.begin = open ? hidden : shown;
    info.end = open ? shown : hidden;
    info.duration = 0;
    auto* ime = engine::IMEDispatcher::sharedDispatcher();
    if (open) {
        ime->dispatchKeyboardWillShow(info);
        ime->dispatchKeyboardDidShow(info);
    } else {
        ime->dispatchKeyboardWillHide(info);
        ime->dispatchKeyboardDidHide(info);
    }
}

void Host::typeText(const std::string& utf8) {
    engine::IMEDispatcher::sharedDispatcher()->dispatchInsertText(utf8.c_str(), utf8.size());
}

void Host::deleteBackward() { engine::IMEDispatcher::sharedDispatcher()->dispatchDeleteBackward(); }

void Host::replaceText(const std::string& utf8) {
    engine::IMEDispatcher::sharedDispatcher()->dispatchReplaceText(utf8.c_str(), utf8.size());
}

bool Host::captureFrame(engine::Image* out) const { return m_view && m_view->captureFrame(out); }
bool Host::captureFrameToFile(const std::string& path) const { return m_view && m_view->captureFrameToFile(path); }

void Host::shutdown() {
    if (!m_view) return;
    // The view goes last, after everything that owns GL objects.
    if (engine::Director::peekInstance()) engine::Director::getInstance()->setOpenGLView(nullptr);
    engine::Director::destroyInstance();
    engine::TextureCache::destroyInstance();
    engine::FontFreeType::releaseAll();
    engine::GLProgramCache::destroyInstance();
    engine::AutoreleasePool::current()->clear();
    m_view->release();
    m_view = nullptr;
    m_started = false;
}

}  // namespace host
