#pragma once
// A finger put down and lifted at a point of the running scene, in window pixels through the
// event dispatcher, as the device reports a tap.
#include "engine/Director.h"
#include "engine/EventDispatcher.h"

namespace popuptest {

inline void tapAt(const engine::Vec2& scenePoint) {
    engine::Director* director = engine::Director::getInstance();
    const engine::Vec2 window = director->convertToUI(scenePoint);
    const int id = 3;
    const float x = window.x, y = window.y;
    director->getEventDispatcher()->handleTouchesBegin(1, &id, &x, &y);
    director->getEventDispatcher()->handleTouchesEnd(1, &id, &x, &y);
}

}  // namespace popuptest
