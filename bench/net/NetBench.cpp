// Receive and send paths of the message layer, each against bare zlib on the same bodies.
// Printed at the end as ratios measured in this run.
#include <benchmark/benchmark.h>

#include "support/RatioReporter.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include <zlib.h>

#include "GamePeer.h"
#include "wire/CCommMsg.h"
#include "wire/ClientSocket.h"
#include "engine/Log.h"

using namespace nethdr;

namespace {

constexpr int kMessages = 64;

// Bodies shaped like rank lists: packed records with ids, scores and padded names.
std::vector<std::vector<char>> MakeBodies() {
    std::vector<std::vector<char>> bodies;
    uint32_t seed = 12345;
    for (int m = 0; m < kMessages; ++m) {
        int records = 20 + m % 20;
        std::vector<char> body(8 + records * 146, 0);
        std::memcpy(body.data(), &records, 4);
        for (int r = 0; r < records; ++r) {
            char* rec = body.data() + 8 + r * 146;
            seed = seed * 1103515245u + 12345u;
            int64_t uid = 100000 + seed % 5000;
            int32_t score = static_cast<int32_t>(seed >> 8) % 100000;
            std::memcpy(rec, &uid, 8);
            std::memcpy(rec + 8, &score, 4);
            std::snprintf(rec + 12, 65, "player_%u", static_cast<unsigned>(seed % 997));
        }
        bodies.push_back(std::move(body));
    }
    return bodies;
}

const std::vector<std::vector<char>>& Bodies() {
    static const std::vector<std::vector<char>> bodies = MakeBodies();
    return bodies;
}

// Bodies just above the compression limit, where setting up a stream weighs most.
const std::vector<std::vector<char>>& SmallBodies() {
    static const std::vector<std::vector<char>> bodies = [] {
        std::vector<std::vector<char>> v;
        for (const std::vector<char>& b : Bodies()) v.emplace_back(b.begin(), b.begin() + std::min<size_t>(b.size(), 1100));
        return v;
    }();
    return bodies;
}

const std::vector<std::vector<char>>& BodySet(const benchmark::State& state) {
    return state.range(0) ? SmallBodies() : Bodies();
}

struct Compressed {
    std::vector<unsigned char> zlib;
    size_t plainSize;
};

const std::vector<Compressed>& ZlibBodies() {
    static const std::vector<Compressed> out = [] {
        std::vector<Compressed> v;
        for (const std::vector<char>& b : Bodies()) {
            Compressed c;
            c.zlib.resize(compressBound(b.size()));
            uLongf n = c.zlib.size();
            compress(c.zlib.data(), &n, reinterpret_cast<const Bytef*>(b.data()), b.size());
            c.zlib.resize(n);
            c.plainSize = b.size();
            v.push_back(std::move(c));
        }
        return v;
    }();
    return out;
}

// The wire form of every body: compressed, numbered and scrambled.
const std::vector<std::vector<char>>& Wires() {
    static const std::vector<std::vector<char>> wires = [] {
        CCommMsg::SetCompressSizeLimit(1024);
        gamepeer::GamePeer builder;
        std::vector<std::vector<char>> v;
        int seq = 1;
        for (const std::vector<char>& b : Bodies()) {
            gamepeer::WireOptions options;
            options.sendSeq = seq++;
            v.push_back(builder.Build(4406, b.data(), static_cast<int>(b.size()), options));
        }
        return v;
    }();
    return wires;
}

// What every reader does with a received message: open it and take its fields.
int64_t ReadFields(char* work, int size) {
    CCommMsg reader;
    if (!reader.GetHeader(work, size)) return -1;
    void* p = nullptr;
    int64_t sum = 0;
    if (!reader.TakeData(&p, 8)) return -1;
    int32_t records = 0;
    std::memcpy(&records, p, 4);
    for (int r = 0; r < records && reader.TakeData(&p, 146); ++r) {
        int32_t score;
        std::memcpy(&score, static_cast<char*>(p) + 8, 4);
        sum += score;
    }
    return sum;
}

// As the network client's pump: descramble a compressed message to learn its size, give
// the work buffer room, then let the reader inflate it in place.
int64_t ReceiveOne(const std::vector<char>& wire, std::vector<char>& work) {
    std::memcpy(work.data(), wire.data(), wire.size());
    int size = static_cast<int>(wire.size());
    if (IsCompressedType(CompressType(work.data())) && CCommMsg::DecodeAll(work.data(), size)) {
        size = static_cast<int>(Read32(work.data() + 16)) + CCommMsg::kInflateSlack;
    }
    return ReadFields(work.data(), size);
}

void BM_BareInflate(benchmark::State& state) {
    std::vector<unsigned char> out(512000);
    for (auto _ : state) {
        for (const Compressed& c : ZlibBodies()) {
            uLongf n = out.size();
            uncompress(out.data(), &n, c.zlib.data(), c.zlib.size());
            benchmark::DoNotOptimize(out.data());
        }
    }
}
BENCHMARK(BM_BareInflate);

void BM_ReceiveDecode(benchmark::State& state) {
    std::vector<char> work(512000);
    for (auto _ : state) {
        for (const std::vector<char>& wire : Wires()) benchmark::DoNotOptimize(ReceiveOne(wire, work));
    }
}
BENCHMARK(BM_ReceiveDecode);

// The whole receive path: bytes read from a loopback socket, framing, then the pump's decode.
// The client copies each framed message into its ring and then into its work buffer, both
// made once; the delegate keeps one reused copy for the same reason.
struct PumpDelegate : IClientSocketEventDelegate {
    std::vector<char> work = std::vector<char>(512000);
    std::vector<char> ring;
    int delivered = 0;
    int64_t sum = 0;
    void OnConnect(clClientSocket*) override {}
    void OnDisConnect(clClientSocket*) override {}
    void OnError(clClientSocket*, _ERROR) override {}
    void OnRecvPacket(clClientSocket*) override {}
    void OnCompletePacket(clClientSocket*, char* data, int len) override {
        ++delivered;
        ring.assign(data, data + len);
        sum += ReceiveOne(ring, work);
    }
};

void BM_ReceiveFramed(benchmark::State& state) {
    engine::ScopedLogCapture quiet;
    gamepeer::GamePeer peer;
    PumpDelegate delegate;
    clClientSocket socket(&delegate);
    peer.Listen();
    socket.Connect("127.0.0.1", peer.Port(), 10, true);
    for (int i = 0; i < 1000 && !socket.IsConnected(); ++i) socket.Update();
    peer.Accept();
    std::vector<char> batch;
    for (const std::vector<char>& w : Wires()) batch.insert(batch.end(), w.begin(), w.end());
    for (auto _ : state) {
        delegate.delivered = 0;
        // The server's side of the socket is not the receive path: on loopback its send also
        // does the kernel's delivery into our queue, so it is left out of the time.
        state.PauseTiming();
        peer.SendRaw(batch);
        state.ResumeTiming();
        while (delegate.delivered < kMessages && socket.IsConnected()) socket.Update();
    }
    benchmark::DoNotOptimize(delegate.sum);
}
BENCHMARK(BM_ReceiveFramed);

void BM_ReusedDeflate(benchmark::State& state) {
    z_stream z{};
    deflateInit(&z, Z_DEFAULT_COMPRESSION);
    std::vector<unsigned char> out(655360);
    for (auto _ : state) {
        for (const std::vector<char>& b : BodySet(state)) {
            deflateReset(&z);
            z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(b.data()));
            z.avail_in = static_cast<uInt>(b.size());
            z.next_out = out.data();
            z.avail_out = static_cast<uInt>(out.size());
            deflate(&z, Z_FINISH);
            benchmark::DoNotOptimize(out.data());
        }
    }
    deflateEnd(&z);
}
BENCHMARK(BM_ReusedDeflate)->Arg(0)->Arg(1);

void BM_FreshCompress(benchmark::State& state) {
    std::vector<unsigned char> out(655360);
    for (auto _ : state) {
        for (const std::vector<char>& b : BodySet(state)) {
            uLongf n = out.size();
            compress(out.data(), &n, reinterpret_cast<const Bytef*>(b.data()), b.size());
            benchmark::DoNotOptimize(out.data());
        }
    }
}
BENCHMARK(BM_FreshCompress)->Arg(0)->Arg(1);

// Build, compress when it pays, number and scramble: what a request costs before the socket.
void BM_SendBuild(benchmark::State& state) {
    CCommMsg::SetCompressSizeLimit(1024);
    std::vector<char> slot(clClientSocket::kSendSlotSize);
    int seq = 0;
    for (auto _ : state) {
        for (const std::vector<char>& b : BodySet(state)) {
            CCommMsg msg;
            msg.SetHeader(6172);
            msg.PushData(b.data(), static_cast<int>(b.size()));
            int n = CCommMsg::BuildOutgoing(msg.GetBuffer(), msg.GetTotalSize(), slot.data(),
                                            static_cast<int>(slot.size()));
            SetSendSeq(slot.data(), static_cast<uint16_t>(++seq));
            CCommMsg::EncodeAll(slot.data());
            benchmark::DoNotOptimize(n);
        }
    }
}
BENCHMARK(BM_SendBuild)->Arg(0)->Arg(1);


}  // namespace

int main(int argc, char** argv) {
    // Fifteen interleaved repetitions by default, each ratio taken between medians: single runs
    // on a shared machine swing more than the differences measured (the send build's own code
    // is about 1 % of its line, against goals 5 % above the floor). Flags given win.
    std::vector<char*> args(argv, argv + argc);
    static char repetitions[] = "--benchmark_repetitions=15";
    static char interleave[] = "--benchmark_enable_random_interleaving=true";
    static char aggregates[] = "--benchmark_report_aggregates_only=true";
    args.insert(args.begin() + 1, {repetitions, interleave, aggregates});
    int count = static_cast<int>(args.size());
    return benchsupport::runWithRatios(count, args.data(), [](const benchsupport::RatioReporter& r) {
        r.printRatio("receive decode vs bare inflate", "BM_ReceiveDecode", "BM_BareInflate");
        r.printRatio("receive over loopback vs bare inflate", "BM_ReceiveFramed", "BM_BareInflate");
        r.printCpuRatio("receive decode vs bare inflate", "BM_ReceiveDecode", "BM_BareInflate");
        r.printCpuRatio("receive over loopback vs bare inflate", "BM_ReceiveFramed", "BM_BareInflate");
        r.printRatio("send build vs reused deflate stream", "BM_SendBuild/0", "BM_ReusedDeflate/0");
        r.printRatio("send build vs reused deflate, 1.1 KB bodies", "BM_SendBuild/1", "BM_ReusedDeflate/1");
        r.printRatio("fresh compress() vs reused deflate stream", "BM_FreshCompress/0", "BM_ReusedDeflate/0");
        r.printRatio("fresh compress() vs reused, 1.1 KB bodies", "BM_FreshCompress/1", "BM_ReusedDeflate/1");
    });
}
