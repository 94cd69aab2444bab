#pragma once
// The soft keyboard's calls to and from the app's Java side: asking it to measure the
// keyboard, handing text back to its input field, and the native entry point by which it
// reports the measured height.
#include <string>

namespace engine {
class Node;
}

// Asks the Java side to measure the keyboard; the answer comes later through
// NativeKeyboardHight. The layer is not passed on.
void JCalcKeyboardHight(engine::Node* layer = nullptr);
// Puts text back into the platform's input field.
void JRefreshImeFocus(const std::string& text);
// The Java device class's report of the measured height (device pixels): stores it and shows
// the chat window's input again, now with the height.
void NativeKeyboardHight(int height);
