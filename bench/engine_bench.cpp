// The engine alone, as a floor for the window benchmarks.
#include <benchmark/benchmark.h>

#include "physics/flow_engine.h"
#include "physics/profile_factor.h"
#include "physics/unit_codes.h"
#include "sensors/sensor_positions.h"

namespace {

// Times one ComputeFlows call on fixed conditions at QA70. The result r is reused on every
// iteration, and passing both the return value and r to DoNotOptimize keeps the call from being
// optimized away.
void BM_ComputeFlows(benchmark::State& state) {
    tarnvik::ProcessConditions c;
    c.unitCode = tarnvik::unit_code::kLPerMin;
    c.area = 2290.22f;
    c.diameter = 54.0f;
    c.gasConstant = 287.0f;
    c.referenceTemperature = 293.15f;
    c.referencePressure = 1000.0f;
    c.standardGasConstant = 287.0f;
    c.standardTemperature = 293.15f;
    c.standardPressure = 1000.0f;
    c.processPressure = 7.01325f;
    c.processTemperature = 35.0f;
    c.processHumidity = 0.9f;
    c.inletPressure = 1.01325f;
    c.inletTemperature = 25.0f;
    c.inletHumidity = 0.5f;
    tarnvik::FlowResults r;
    for (auto _ : state) {
        benchmark::DoNotOptimize(tarnvik::ComputeFlows(200.0f, 8.0f, 1.2f, c, r, tarnvik::kQA70));
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_ComputeFlows);

void BM_InterpolateProfile(benchmark::State& state) {
    double d = 6.0;
    // The argument starts at 6.0 and climbs by 1.7 per call, so calls do not repeat one value:
    // 6.0, 7.7, 9.4 and on up to 300.1, which is above 300, so the next call gets 6.0 again.
    for (auto _ : state) {
        benchmark::DoNotOptimize(tarnvik::InterpolateProfile(d));
        d = d > 300.0 ? 6.0 : d + 1.7;
    }
}
BENCHMARK(BM_InterpolateProfile);

}  // namespace
