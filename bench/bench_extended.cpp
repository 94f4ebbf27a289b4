// The extended arithmetic of one mouse movement (pixel to world on both axes, the
// S' coordinates) in x87's long double beside the software type, in one binary.
// The whole program with the software type is measured by scripts/bench-extended,
// which runs the handler and drawing benchmarks of a second build beside these.
#include <benchmark/benchmark.h>

#include <cfloat>
#include <cmath>
#include <cstdint>

#include "BenchSupport.h"
#include "logic/numeric/SoftExtended.h"

namespace {

#if LDBL_MANT_DIG == 64
struct X87 {
    using T = long double;
    static T Sqrt(T x) { return std::sqrt(x); }
};
#endif
struct Software {
    using T = SoftExtended;
    static T Sqrt(const T& x) { return ::Sqrt(x); }
};

// The diagram of the main window: 0.00001 to 20 on both axes over 476 - 80 pixels.
constexpr float kLow = 0.00001f, kRange = 20.0f - 0.00001f;
constexpr int kWidth = bench::kDiagramSize - 80, kHeight = bench::kDiagramSize - 60;

struct Event4 {
    float x, t, xp, tp;
};

template <class O>
Event4 MovementArithmetic(float v, bench::Pointer p) {
    using T = typename O::T;
    const float nx = static_cast<float>(T(p.x - 50) / kWidth);
    const float ny = static_cast<float>(T(bench::kDiagramSize - p.y - 30) / kHeight);
    const float x = static_cast<float>(T(nx) * kRange + kLow);
    const float t = static_cast<float>(T(ny) * kRange + kLow);
    const T g = O::Sqrt(T(1) - T(v) * v);
    const float xp = static_cast<float>((T(x) - T(v) * t) / g);
    const float tp = static_cast<float>((T(t) - T(v) * x) / g);
    return {x, t, xp, tp};
}

template <class O>
void BM_Extended_MovementArithmetic(benchmark::State& state) {
    std::uint64_t i = 0;
    for (auto _ : state) {
        const Event4 e = MovementArithmetic<O>(0.5f, bench::PointerAt(i++));
        benchmark::DoNotOptimize(e);
    }
}
#if LDBL_MANT_DIG == 64
BENCHMARK(BM_Extended_MovementArithmetic<X87>)->MinTime(0.2);
#endif
BENCHMARK(BM_Extended_MovementArithmetic<Software>)->MinTime(0.2);

}  // namespace
