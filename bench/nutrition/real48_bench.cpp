// Real48 arithmetic beside the same operations on double, and the two text
// forms that every fat field goes through.

#include "nutrition/real48.h"
#include "nutrition/text_forms.h"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <random>
#include <string>
#include <vector>

namespace {

using nutrition::Real48;

// Fat-sized operands (0.1 to 1000 grams), as the totals see them.
const std::vector<double>& Doubles() {
    static const std::vector<double> values = [] {
        std::mt19937 engine(42);
        std::uniform_real_distribution<double> fat(0.1, 1000.0);
        std::vector<double> v(1024);
        for (double& x : v)
            x = fat(engine);
        return v;
    }();
    return values;
}

const std::vector<Real48>& Reals() {
    static const std::vector<Real48> values = [] {
        std::vector<Real48> v;
        for (double x : Doubles())
            v.push_back(Real48::FromDouble(x));
        return v;
    }();
    return values;
}

template <typename T, typename Operation>
void RunPairs(benchmark::State& state, const std::vector<T>& values, Operation operation) {
    std::size_t i = 0;
    const std::size_t mask = values.size() - 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(operation(values[i & mask], values[(i + 1) & mask]));
        ++i;
    }
}

void BM_Real48Add(benchmark::State& state) {
    RunPairs(state, Reals(), nutrition::Add);
}
void BM_DoubleAdd(benchmark::State& state) {
    RunPairs(state, Doubles(), [](double a, double b) { return a + b; });
}
void BM_Real48Multiply(benchmark::State& state) {
    RunPairs(state, Reals(), nutrition::Multiply);
}
void BM_DoubleMultiply(benchmark::State& state) {
    RunPairs(state, Doubles(), [](double a, double b) { return a * b; });
}
void BM_Real48Divide(benchmark::State& state) {
    RunPairs(state, Reals(), nutrition::Divide);
}
void BM_DoubleDivide(benchmark::State& state) {
    RunPairs(state, Doubles(), [](double a, double b) { return a / b; });
}

BENCHMARK(BM_Real48Add);
BENCHMARK(BM_DoubleAdd);
BENCHMARK(BM_Real48Multiply);
BENCHMARK(BM_DoubleMultiply);
BENCHMARK(BM_Real48Divide);
BENCHMARK(BM_DoubleDivide);

// A fat column: width 5, one decimal, capacity 8.
void BM_RealToText(benchmark::State& state) {
    const std::vector<Real48>& values = Reals();
    std::size_t i = 0;
    for (auto _ : state) {
        std::string text = nutrition::RealToText(values[i & (values.size() - 1)], 5, 1, 8);
        benchmark::DoNotOptimize(text);
        ++i;
    }
}
BENCHMARK(BM_RealToText);

void BM_TextToReal(benchmark::State& state, const char* text) {
    for (auto _ : state) {
        auto reading = nutrition::TextToReal(text);
        benchmark::DoNotOptimize(reading);
    }
}
BENCHMARK_CAPTURE(BM_TextToReal, 12.5, "12.5");
BENCHMARK_CAPTURE(BM_TextToReal, 0.95, "0.95");
BENCHMARK_CAPTURE(BM_TextToReal, 1E38, "1E38");

} // namespace
