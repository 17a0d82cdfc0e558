// Figure 1: decoding a compressed level block against copying the bytes it decodes to.

#include "archive/block_decoder.h"
#include "archive/block_encoder.h"
#include "levels/demo_levels.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <stdexcept>

namespace dm::bench {
namespace {

// The demo cavern, as the archive stores it: compressed by our encoder.
const std::vector<std::uint8_t>& storedCavern() {
    static const std::vector<std::uint8_t> stored = encodeBlock(demo::cavernLevel().level.bytes());
    return stored;
}

std::size_t decodedSize() {
    static const std::size_t size = [] {
        UnpackedBuffer out;
        return decodeAll(storedCavern(), out);
    }();
    return size;
}

void decodeAllLevel(benchmark::State& state) {
    const std::vector<std::uint8_t>& stored = storedCavern();
    UnpackedBuffer out;
    for (auto _ : state) {
        benchmark::DoNotOptimize(decodeAll(stored, out));
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * decodedSize()));
}

void copyLevelBytes(benchmark::State& state) {
    const std::size_t size = decodedSize();
    UnpackedBuffer source;
    UnpackedBuffer out;
    source.fill(7);
    for (auto _ : state) {
        std::memcpy(out.data(), source.data(), size);
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * size));
}

} // namespace

BENCHMARK(decodeAllLevel)->Name("Figure1/decodeAll");
BENCHMARK(copyLevelBytes)->Name("Figure1/memcpy");

} // namespace dm::bench
