/*
 * Hides PlainImpl behind a factory; its update only hands its own address to DoNotOptimize.
 */
#include "bench/PlainCalls.h"

#include <benchmark/benchmark.h>

namespace {
struct PlainImpl final : PlainUpdatable {
    void onUpdate() override { benchmark::DoNotOptimize(this); }
};
} // namespace

std::unique_ptr<PlainUpdatable> makePlainUpdatable() {
    return std::make_unique<PlainImpl>();
}
