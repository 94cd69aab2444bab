// Feeds arbitrary bytes to the model reader as ASCII Scene Export text, then poses and draws
// what it accepts at several ticks (through a GL handler that draws nothing), as the model
// node does, and asks for the bounds.
#include <climits>
#include <cstddef>
#include <cstdint>
#include <string>

#include "NullGL.h"
#include "engine/Log.h"
#include "zqrender/ZqModel.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::setLogSink([](engine::LogLevel, const std::string&) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static NullGL gl;
    ZqModel* model = ZqModel::FromText(reinterpret_cast<const char*>(data), size, "/nonexistent/", "fuzz.ASE");
    if (!model) return 0;
    const int64_t perFrame = model->GetTicksPerFrame();
    const int ticks[] = {INT_MIN, -ZqModel::kMaxKeyTick - 1, -1, 0, 1, 80,
                         int(perFrame * model->GetFirstFrame() % INT_MAX), int(perFrame * model->GetLastFrame() % INT_MAX),
                         ZqModel::kMaxKeyTick, INT_MAX};
    float sink = 0;
    for (int i = 0; i < model->GetMeshCount(); ++i) {
        const ZqModelMesh* mesh = model->GetMesh(i);
        for (int t : ticks) sink += mesh->TransformAt(t).m[12];
    }
    const unsigned drawTicks[] = {0u, 1600u, 2000000000u, UINT_MAX};
    for (unsigned t : drawTicks) model->DrawAnimateMesh(ZqMatrix4(), t);
    if (const ZqModelMesh* first = model->GetFirstValidMesh()) sink += first->boundMax.x - first->boundMin.x;
    model->OnLost();
    (void)sink;
    model->Release();
    return 0;
}
