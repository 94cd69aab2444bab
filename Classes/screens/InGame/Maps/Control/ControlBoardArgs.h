#pragma once
// The argument records of the control board's own telegrams (posted with the arguments copied
// behind the header, read back in cControlBoard::OnMessage).
#include <cstdint>

namespace controlboard {

struct ArgsSvr {
    int32_t svr;
};
struct ArgsKindSvr {
    int32_t kind;
    int32_t svr;
};
struct ArgsUpdateSelect {
    int32_t kind;
    int32_t svrs[4];
    int32_t svr;
    float value;
};
struct ArgsArrivalMark {
    int32_t square;
    int32_t on;
    int32_t pnum;
};
struct ArgsBudoo {
    int32_t pnum;
    int32_t kind;
};
struct ArgsBuildStart {
    int32_t square;
    int32_t isFail;
    int32_t gauge;
};
struct ArgsArrivalPosition {
    int32_t show;
    int32_t base;
};

}  // namespace controlboard
