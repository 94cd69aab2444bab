#pragma once
// A counted reference that a test holds to an engine object while it compares the object with
// what a screen shows later: the object lives until the hold ends, so no new object can take its
// address, and comparing addresses tells the same object from a replacement.
//   testsupport::HeldRef held(first);  // ... EXPECT_NE(current(), first);
#include "engine/Ref.h"

namespace testsupport {

class HeldRef {
public:
    explicit HeldRef(engine::Ref* object) : m_object(object) {
        if (m_object) m_object->retain();
    }
    ~HeldRef() {
        if (m_object) m_object->release();
    }
    HeldRef(const HeldRef&) = delete;
    HeldRef& operator=(const HeldRef&) = delete;

private:
    engine::Ref* m_object;
};

}  // namespace testsupport
