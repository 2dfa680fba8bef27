/*
 * Checks the flow engine against worked numbers. A fixed air example in a 100 mm pipe feeds
 * ComputeFlows, and each variant changes one field of it, to show which results a unit, reference,
 * gas, sensor position or humidity moves. ComputeFlows takes a velocity and two further values
 * (the first a density), fills a FlowResults and returns a FlowFailure. Its gas index is the gas
 * list position that GasPosition looks up. Separate tests cover the saturation vapour pressure and
 * ComputeDensities, whose air reference density is the density passed in the mass-unit flow test.
 */
#include "physics/flow_engine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string_view>

#include "gases/gas_table.h"
#include "named_case.h"
#include "physics/unit_codes.h"
#include "sensors/sensor_positions.h"

namespace tarnvik {
namespace {

// A gas's position in the gas list, which is the engine's gasIndex.
std::uint8_t GasPosition(std::string_view name) {
    // A linear scan of the gas table by name.
    for (int i = 0; i < kGasTableRows; ++i)
        if (GasTable[i].Name() == name) return static_cast<std::uint8_t>(i);
    // An unknown name fails the test but still returns 0, so the caller gets an index and the test
    // runs on.
    ADD_FAILURE() << "no gas " << name;
    return 0;
}

// Air in a 100 mm pipe at standard reference conditions, the process at
// 6 bar(g) with humid air and the inlet at ambient.
ProcessConditions AirExample() {
    ProcessConditions c;
    c.gasIndex = GasPosition("Air");
    c.unitCode = unit_code::kM3PerH;
    // 7853.9 mm² is the cross-section of the 100 mm bore, π × 50².
    c.area = 7853.9f;
    c.diameter = 100.0f;
    c.gasConstant = 287.0f;
    // Reference and standard fields hold the same temperature and pressure, 293.15 K and 1000 hPa.
    c.referenceTemperature = 293.15f;
    c.referencePressure = 1000.0f;
    c.standardGasConstant = 287.0f;
    c.standardTemperature = 293.15f;
    c.standardPressure = 1000.0f;
    // Absolute pressures in bar: the 6 bar(g) process plus 1.01325 atmospheric; the inlet is at
    // atmospheric alone.
    c.processPressure = 7.01325f;
    c.processTemperature = 25.0f;
    c.processHumidity = 0.9f;
    c.inletPressure = 1.01325f;
    c.inletTemperature = 25.0f;
    c.inletHumidity = 0.5f;
    return c;
}

TEST(ComputeFlows, AirExampleInCubicMetresPerHour) {
    FlowResults r;
    EXPECT_EQ(ComputeFlows(10.0f, 1.0f, 1.0f, AirExample(), r, kQA10), FlowFailure::None);
    EXPECT_NEAR(r.referenceVelocity, 10.0f, 1e-5);
    // The actual flow is the referred flow taken to process state: 235.52 × (1000 / 7013.25) ×
    // (298.15 / 293.15) ≈ 34.16.
    EXPECT_NEAR(r.flow, 235.52, 0.005);
    EXPECT_NEAR(r.actualFlow, 34.16, 0.005);
    EXPECT_NEAR(r.dryAirFlow, 234.57, 0.005);
    EXPECT_NEAR(r.fadFlow, 239.18, 0.005);
}

TEST(ComputeFlows, MassUnitMultipliesByTheDensityPassed) {
    ProcessConditions c = AirExample();
    c.unitCode = unit_code::kKgPerH;  // no scaling, but a mass unit
    FlowResults r;
    ComputeFlows(10.0f, 1.18858f, 1.0f, c, r, kQA10);
    // 235.52 × 1.18858 ≈ 279.94, the air example's flow times the density passed.
    EXPECT_NEAR(r.flow, 279.94, 0.005);
}

TEST(ComputeFlows, NormReferenceChangesOnlyTheReferredFlows) {
    ProcessConditions c = AirExample();
    c.referenceTemperature = 273.15f;
    c.referencePressure = 1013.25f;
    FlowResults norm, standard;
    ComputeFlows(10.0f, 1.0f, 1.0f, c, norm, kQA10);
    ComputeFlows(10.0f, 1.0f, 1.0f, AirExample(), standard, kQA10);
    // 0.91959 = (273.15 / 293.15) × (1000 / 1013.25), norm against standard reference; 235.52 ×
    // 0.91959 ≈ 216.58.
    EXPECT_NEAR(norm.referenceVelocity / 10.0f, 0.91959, 5e-6);
    EXPECT_NEAR(norm.flow, 216.58, 0.005);
    // Actual and inlet flows do not change with the reference, so they stay equal.
    EXPECT_NEAR(norm.actualFlow, standard.actualFlow, 1e-3);
    EXPECT_NEAR(norm.fadFlow, standard.fadFlow, 1e-3);
}

struct SensorFactorCase {
    const char* name;
    int sensor;
    double k;
};

class CarbonDioxideFactor : public testing::TestWithParam<SensorFactorCase> {};

// At velocity 1 the reference velocity is the whole correction for CO2; positions on either gas
// factor table give the same value here, and QA20V gets none.
TEST_P(CarbonDioxideFactor, UsesTheGasConstantRatioAndTheGasFactor) {
    ProcessConditions c = AirExample();
    c.gasIndex = GasPosition("CO2");
    c.gasConstant = 188.9f;
    FlowResults r;
    ComputeFlows(1.0f, 1.0f, 1.0f, c, r, GetParam().sensor);
    EXPECT_NEAR(r.referenceVelocity, GetParam().k, 5e-6);
}

INSTANTIATE_TEST_SUITE_P(Positions, CarbonDioxideFactor,
                         testing::Values(SensorFactorCase{"QA10_TableB", kQA10, 1.00123},
                                         SensorFactorCase{"QA50_TableA", kQA50, 1.00123},
                                         SensorFactorCase{"QA20V_NoFactor", kQA20V, 1.0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ComputeFlows, GasFactorTablesDifferWhereTheyShould) {
    ProcessConditions c = AirExample();
    c.gasIndex = GasPosition("Ar");  // 1.308 for QA50/QA60, 1.275 for the others
    // Air's gas constant is kept for argon so the gas constant ratio is 1 and, at velocity 1, the
    // reference velocity is the table factor alone.
    c.gasConstant = 287.0f;
    FlowResults a, b, none;
    ComputeFlows(1.0f, 1.0f, 1.0f, c, a, kQA60);
    ComputeFlows(1.0f, 1.0f, 1.0f, c, b, kQA80);
    ComputeFlows(1.0f, 1.0f, 1.0f, c, none, kQA70);
    EXPECT_FLOAT_EQ(a.referenceVelocity, 1.308f);
    EXPECT_FLOAT_EQ(b.referenceVelocity, 1.275f);
    EXPECT_FLOAT_EQ(none.referenceVelocity, 1.0f);
}

TEST(ComputeFlows, ProcessSensorsInMassUnitsShowTheActualFlow) {
    // For these two positions a mass unit reports the actual flow as the flow.
    for (int sensor : {kQA70, kQA90}) {
        ProcessConditions c = AirExample();
        c.unitCode = unit_code::kKgPerMin;
        FlowResults r;
        ComputeFlows(10.0f, 8.1f, 1.2f, c, r, sensor);
        EXPECT_EQ(r.flow, r.actualFlow) << "sensor " << sensor;
    }
}

// With both humidities zero the dry-air flow equals the flow exactly, and the inlet flow matches
// the flow converted in place by ToInletConditions to one part in a million.
TEST(ComputeFlows, DryHumidityLeavesFlowUnchanged) {
    ProcessConditions c = AirExample();
    c.processHumidity = 0.0f;
    c.inletHumidity = 0.0f;
    FlowResults r;
    ComputeFlows(10.0f, 1.0f, 1.0f, c, r, kQA10);
    EXPECT_EQ(r.dryAirFlow, r.flow);
    float referred = r.flow;
    ToInletConditions(referred, c);
    EXPECT_NEAR(r.fadFlow, referred, referred * 1e-6);
}

TEST(ComputeFlows, UnknownGasLeavesResultsUntouched) {
    ProcessConditions c = AirExample();
    // An index equal to the row count is one past the table's last row.
    c.gasIndex = kGasTableRows;
    FlowResults r;
    // A value set beforehand shows the failure writes nothing.
    r.flow = 42.0f;
    EXPECT_EQ(ComputeFlows(10.0f, 1.0f, 1.0f, c, r, kQA10), FlowFailure::UnknownGas);
    EXPECT_EQ(r.flow, 42.0f);
    c.gasIndex = static_cast<std::uint8_t>(-1);  // the gas list without a selection
    // Results constructed fresh stay at zero after the failure.
    FlowResults fresh;
    EXPECT_EQ(ComputeFlows(10.0f, 1.0f, 1.0f, c, fresh, kQA10), FlowFailure::UnknownGas);
    EXPECT_EQ(fresh.flow, 0.0f);
    EXPECT_EQ(fresh.referenceVelocity, 0.0f);
}

struct UnitCase {
    const char* name;
    int unitCode;
    double scale;  // against m3/h (kg/h for mass units)
};

class UnitScaling : public testing::TestWithParam<UnitCase> {};

// Each unit's flow is the m3/h flow times the case's scale, to one part in a million; mass codes
// use the same base, as the density passed is 1.
TEST_P(UnitScaling, ScalesTheBaseFlow) {
    ProcessConditions c = AirExample();
    FlowResults base, scaled;
    ComputeFlows(10.0f, 1.0f, 1.0f, c, base, kQA10);
    c.unitCode = static_cast<std::uint8_t>(GetParam().unitCode);
    ComputeFlows(10.0f, 1.0f, 1.0f, c, scaled, kQA10);
    EXPECT_NEAR(scaled.flow, base.flow * GetParam().scale, base.flow * GetParam().scale * 1e-6);
}

// cfm's 0.5885 is cubic feet per minute per m3/h; lb_h's factor is pounds per kilogram.
INSTANTIATE_TEST_SUITE_P(AllUnits, UnitScaling,
                         testing::Values(UnitCase{"m3_h", unit_code::kM3PerH, 1.0},
                                         UnitCase{"m3_min", unit_code::kM3PerMin, 0.01666666},
                                         UnitCase{"l_min", unit_code::kLPerMin, 16.66666},
                                         UnitCase{"l_s", unit_code::kLPerS, 0.277777},
                                         UnitCase{"cfm", unit_code::kCfm, 0.5885},
                                         UnitCase{"kg_s", unit_code::kKgPerS, 1.0 / 3600},
                                         UnitCase{"kg_h", unit_code::kKgPerH, 1.0},
                                         UnitCase{"kg_min", unit_code::kKgPerMin, 1.0 / 60},
                                         UnitCase{"t_h", unit_code::kTPerH, 1.0 / 1000},
                                         UnitCase{"lb_h", unit_code::kLbPerH, 2.204622621849}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(VapourPressure, BothBranchesMeetAtZero) {
    // 6.112 hPa saturation at 0 degrees C, as bar for full humidity.
    EXPECT_FLOAT_EQ(VapourPressure(0.0f, 1.0f), 0.006112f);
    // A temperature just above zero takes the water branch, so equal results show the two formulas
    // meet there.
    EXPECT_FLOAT_EQ(VapourPressure(1e-30f, 1.0f), 0.006112f);
    // The ice branch is taken at exactly 0 and below.
    EXPECT_LT(VapourPressure(-10.0f, 1.0f), VapourPressure(10.0f, 1.0f));
    EXPECT_NEAR(VapourPressure(25.0f, 1.0f), 0.0316006, 1e-6);  // 31.6 hPa over water
}

TEST(ComputeDensities, AirGivesBothDensitiesOtherGasesOnlyTheProcessOne) {
    ProcessConditions c = AirExample();
    // Both outputs start at -1 so one left unwritten shows.
    float process = -1.0f, reference = -1.0f;
    ComputeDensities(c, process, reference);
    EXPECT_NEAR(reference, 1.18858, 5e-6);
    EXPECT_NEAR(process, 8.1, 0.1);
    c.gasIndex = GasPosition("N2");
    c.gasConstant = 296.8f;
    reference = -1.0f;
    ComputeDensities(c, process, reference);
    EXPECT_EQ(reference, -1.0f);
    // For nitrogen the process density is the ideal gas value: 701325 Pa / (298.15 K × 296.8) ≈
    // 7.925 kg/m³.
    EXPECT_NEAR(process, 7.01325 * 100000 / 298.15 / 296.8, 1e-4);
}

}  // namespace
}  // namespace tarnvik
