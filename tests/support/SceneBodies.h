#pragma once
// What the scene fixtures share: a scene that only is there (to be current instead of the
// scene under test), a copy of a packed field, and a message body written field by field.
#include <cstddef>
#include <vector>

#include "screens/Scene/cSceneBase.h"

namespace testsupport {

class PlainScene : public cSceneBase {
public:
    static PlainScene* make(SCENE id) {
        auto* scene = new PlainScene(id);
        scene->init();
        scene->autorelease();
        return scene;
    }

private:
    explicit PlainScene(SCENE id) : cSceneBase(id) {}
};

// A copy of a field of a packed record (the assertions bind references to their arguments).
template <class T>
T val(T value) {
    return value;
}

// A body written field by field, little-endian and packed.
struct Body {
    std::vector<char> bytes;
    template <class T>
    Body& put(const T& value) {
        const char* p = reinterpret_cast<const char*>(&value);
        bytes.insert(bytes.end(), p, p + sizeof(T));
        return *this;
    }
    Body& zeros(size_t n) {
        bytes.insert(bytes.end(), n, 0);
        return *this;
    }
    int size() const { return static_cast<int>(bytes.size()); }
};

}  // namespace testsupport
