/*
 * Times the block decoder on two stored blocks against zlib inflating a text that it first
 * deflates itself, and requires each decode to take no longer than the inflate.
 */
#include "Core.Runtime/Network/BlockDecoder.h"
#include "Engine/Os/Files.h"
#include "Support/Targets.h"

#include <benchmark/benchmark.h>
#include <zlib.h>

namespace {

std::string ReadVector(const std::string& name) {
    return Files::Read(SOURCE_DIRECTORY "/tests/data/blocks/" + name);
}

Bytef* BytesOf(std::string& text) {
    return reinterpret_cast<Bytef*>(text.data());
}

void Decode(benchmark::State& state, const char* name) {
    const std::string block = ReadVector(name);
    for (auto _ : state) {
        benchmark::DoNotOptimize(Network::DecodeBlock(block));
    }
}

/// At zlib's best: the stream and the output are reused, and no checksum is verified.
void Inflate(benchmark::State& state) {
    std::string text = ReadVector("text.bin");
    // compressBound gives the worst-case capacity; compress then overwrites `size` with the length
    // really used, which the loop passes as the input's length.
    uLongf size = compressBound(text.size());
    std::string deflated(size, '\0');
    compress(BytesOf(deflated), &size, BytesOf(text), text.size());

    z_stream stream{};
    inflateInit(&stream);
    inflateValidate(&stream, false);
    for (auto _ : state) {
        inflateReset(&stream);
        stream.next_in = BytesOf(deflated);
        stream.avail_in = size;
        // The output goes back over the text it came from, whose length is exactly right, so one
        // call with Z_FINISH must reach the end of the stream.
        stream.next_out = BytesOf(text);
        stream.avail_out = text.size();
        if (inflate(&stream, Z_FINISH) != Z_STREAM_END) {
            state.SkipWithError("inflate failed");
        }
    }
    inflateEnd(&stream);
}

BENCHMARK_CAPTURE(Decode, level1, "text.level1");
BENCHMARK_CAPTURE(Decode, level3, "text.level3");
BENCHMARK(Inflate);

const Bench::Ratio level1("level 1 / inflate", "Decode/level1", "Inflate", Bench::AtMost(1));
const Bench::Ratio level3("level 3 / inflate", "Decode/level3", "Inflate", Bench::AtMost(1));

} // namespace
