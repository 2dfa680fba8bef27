/*
 * Fixed tables of the selectable flow units and flow types, each unit tying its code to its radio
 * control, its texts and a factor, with lookups by code or by radio and the decimals each unit's
 * results show. The tables live here for the whole run; callers get spans over them or pointers
 * into them. The lookups return the first entry that matches, or null when none does, and
 * UnitDecimals picks the decimals by unit code, the same code the unit entries carry.
 */
#include "core/units.h"

#include "core/control_ids.h"
#include "physics/unit_codes.h"

namespace tarnvik {

namespace {

// The fields follow UnitInfo's order. The kg, lb and t units have true in the fourth field and
// repeat one text in each three-text list; only cfm has a factor other than 1 and texts in ft/min.
const UnitInfo kUnits[] = {
    {unit_code::kM3PerH,
     id::kUnitM3h,
     "m3/h",
     false,
     1.0f,
     {"sm3/h", "Nm3/h", "m3/h"},
     {"sm/s", "Nm/s", "m/s"},
     "m/s"},
    {unit_code::kM3PerMin,
     id::kUnitM3min,
     "m3/min",
     false,
     1.0f,
     {"sm3/min", "Nm3/min", "m3/min"},
     {"sm/s", "Nm/s", "m/s"},
     "m/s"},
    {unit_code::kLPerMin,
     id::kUnitLmin,
     "l/min",
     false,
     1.0f,
     {"sl/min", "Nl/min", "l/min"},
     {"sm/s", "Nm/s", "m/s"},
     "m/s"},
    {unit_code::kLPerS,
     id::kUnitLs,
     "l/s",
     false,
     1.0f,
     {"sl/s", "Nl/s", "l/s"},
     {"sm/s", "Nm/s", "m/s"},
     "m/s"},
    {unit_code::kCfm,
     id::kUnitCfm,
     "cfm",
     false,
     196.85f,
     {"scfm", "Ncfm", "cfm"},
     {"sft/min", "Nft/min", "ft/min"},
     "ft/min"},
    {unit_code::kKgPerH,
     id::kUnitKgh,
     "kg/h",
     true,
     1.0f,
     {"kg/h", "kg/h", "kg/h"},
     {"sm/s", "sm/s", "sm/s"},
     "m/s"},
    {unit_code::kKgPerMin,
     id::kUnitKgmin,
     "kg/min",
     true,
     1.0f,
     {"kg/min", "kg/min", "kg/min"},
     {"sm/s", "sm/s", "sm/s"},
     "m/s"},
    {unit_code::kKgPerS,
     id::kUnitKgs,
     "kg/s",
     true,
     1.0f,
     {"kg/s", "kg/s", "kg/s"},
     {"sm/s", "sm/s", "sm/s"},
     "m/s"},
    {unit_code::kLbPerH,
     id::kUnitLbh,
     "lb/h",
     true,
     1.0f,
     {"lb/h", "lb/h", "lb/h"},
     {"sm/s", "sm/s", "sm/s"},
     "m/s"},
    {unit_code::kTPerH,
     id::kUnitTh,
     "t/h",
     true,
     1.0f,
     {"t/h", "t/h", "t/h"},
     {"sm/s", "sm/s", "sm/s"},
     "m/s"},
};

// The codes 0 to 3 are the flow type numbers that the radio tests and SelectedFlow in the
// recalculation use.
const FlowTypeInfo kFlowTypes[] = {
    {0, id::kFlowTypeFlow, "Flow"},
    {1, id::kFlowTypeActual, "Act. flow"},
    {2, id::kFlowTypeFad, "FAD"},
    {3, id::kFlowTypeDryAir, "Dry air flow"},
};

}  // namespace

std::span<const UnitInfo> Units() {
    return kUnits;
}

// A linear search; a code that no unit has gives null, which callers must check.
const UnitInfo* FindUnitByCode(int code) {
    for (const UnitInfo& u : kUnits)
        if (u.code == code) return &u;
    return nullptr;
}

const UnitInfo* FindUnitByRadio(int radio) {
    for (const UnitInfo& u : kUnits)
        if (u.radio == radio) return &u;
    return nullptr;
}

std::span<const FlowTypeInfo> FlowTypes() {
    return kFlowTypes;
}

// Codes 46 and 117 get three flow decimals, 53 gets two and every other code gets one; velocity
// gets none only for cfm. Both outputs are written for every code.
void UnitDecimals(int unitCode, int& flowDecimals, int& velocityDecimals) {
    switch (unitCode) {
        case 46:
        case 117:
            flowDecimals = 3;
            break;
        case 53:
            flowDecimals = 2;
            break;
        default:
            flowDecimals = 1;
            break;
    }
    velocityDecimals = unitCode == unit_code::kCfm ? 0 : 1;
}

}  // namespace tarnvik
