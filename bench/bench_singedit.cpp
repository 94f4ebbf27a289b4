// Costs of the number field's text rules: writing a field, writing a scale
// label and reading a field back.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "logic/text/DecimalText.h"
#include "logic/text/FixedWidthText.h"

namespace {

// Values of the sizes the program writes: speeds, Doppler factors, times and
// coordinates, with some from 1000 on (scientific form).
const std::vector<float>& FieldValues() {
    static const std::vector<float> values = [] {
        std::mt19937 rng(1);
        std::uniform_real_distribution<float> small(-20.0f, 20.0f);
        std::uniform_real_distribution<float> large(1000.0f, 1.0e6f);
        std::vector<float> v;
        for (int i = 0; i < 1024; ++i) v.push_back(i % 8 == 7 ? large(rng) : small(rng));
        return v;
    }();
    return values;
}

void BM_NumberFieldText(benchmark::State& state) {
    const auto& values = FieldValues();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(NumberFieldText(values[i]));
        i = (i + 1) % values.size();
    }
}
BENCHMARK(BM_NumberFieldText);

void BM_ScaleLabelText(benchmark::State& state) {
    const auto& values = FieldValues();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(FixedWidthText(values[i], 7, 2));
        i = (i + 1) % values.size();
    }
}
BENCHMARK(BM_ScaleLabelText);

void BM_ReadNumberFieldText(benchmark::State& state) {
    std::vector<std::string> texts;
    for (const float v : FieldValues()) texts.push_back(NumberFieldText(v));
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ReadNumberFieldText(texts[i]));
        i = (i + 1) % texts.size();
    }
}
BENCHMARK(BM_ReadNumberFieldText);

}  // namespace
