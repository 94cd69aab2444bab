#pragma once
// The factory step every map variant's node shares: a node made with new (nothrow) is kept,
// autoreleased, when its init passes; otherwise it is released and null comes back.
namespace mapfactory {

template <class T>
T* initialised(T* node) {
    if (!node) return nullptr;
    if (!node->init()) {
        node->release();
        return nullptr;
    }
    node->autorelease();
    return node;
}

}  // namespace mapfactory
