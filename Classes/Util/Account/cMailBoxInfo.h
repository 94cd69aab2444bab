#pragma once
// One mail of the mailbox; the mail screens fill it.
// Reference counted: the container in cGlobal owns one reference and releases it when the
// entry is removed or cleared.
#include "engine/Ref.h"

class cMailBoxInfo : public engine::Ref {
public:
    cMailBoxInfo() = default;
};
