#pragma once
// The guide notice bubble that cUtil's guide notices show, shared by the lobby's notices and the
// match's (which the match screens add to their own scene).
class CCZqResizablePopupEx;

namespace guidenotice {
// The bubble sized to text (null text: empty), closing on a touch (outside it too with
// closeOnOutsideTouch) and, with autoClose, by itself after 3 s; null when its layout is missing.
CCZqResizablePopupEx* makeGuide(const char* text, bool closeOnOutsideTouch, bool autoClose);
}  // namespace guidenotice
