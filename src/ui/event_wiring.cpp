/*
 * Maps the calculator window's controls and events to CTarnvikDlg handlers in one constant table,
 * kWiring. At compile time that table is folded into kDispatch, a two-dimensional array indexed by
 * the row dialog::EventRowOf gives an id and by the event's value, together with the set of wired
 * events. MainEventWiring hands out the table itself, HandlerFor answers one lookup for the
 * dialog's Dispatch, and MainHandledEvents gives the set the dialog model is told to raise. Both
 * lookups read the same constant, so nothing has to be built or called first.
 */
#include "ui/event_wiring.h"

#include "core/control_ids.h"
#include "physics/unit_codes.h"
#include "ui/tarnvik_dlg.h"

namespace tarnvik {

namespace {

using dialog::Event;
using D = CTarnvikDlg;

// Each lambda captures nothing, so it converts to the WiredHandler function pointer and the table
// stays a constant. The four flow type radios pass positions 0 to 3 in the order flow, actual,
// FAD, dry air, while the unit radios pass unit_code constants.
constexpr EventWiring kWiring[] = {
    {id::kSensorType, Event::SelectionChanged, [](D& d) { d.OnSensorTypeChanged(); }},
    {id::kSection, Event::SelectionChanged, [](D& d) { d.OnSectionChanged(); }},
    {id::kRange, Event::SelectionChanged, [](D& d) { d.OnRangeChanged(); }},
    {id::kCutoffList, Event::SelectionChanged, [](D& d) { d.OnCutoffChanged(); }},
    {id::kGasType, Event::SelectionChanged, [](D& d) { d.OnGasChanged(); }},

    {id::kDiameter, Event::TextChanged, [](D& d) { d.Recalculate(); }},
    {id::kReferenceTemperature, Event::TextChanged,
     [](D& d) { d.OnReferenceTemperatureChanged(); }},
    {id::kReferencePressure, Event::TextChanged, [](D& d) { d.OnReferencePressureChanged(); }},
    {id::kGasConstant, Event::TextChanged, [](D& d) { d.OnGasConstantChanged(); }},
    {id::kProcessPressure, Event::TextChanged, [](D& d) { d.OnProcessPressureChanged(); }},
    {id::kProcessTemperature, Event::TextChanged, [](D& d) { d.Recalculate(); }},
    {id::kProcessHumidity, Event::TextChanged, [](D& d) { d.Recalculate(); }},
    {id::kInletPressure, Event::TextChanged, [](D& d) { d.Recalculate(); }},
    {id::kInletTemperature, Event::TextChanged, [](D& d) { d.Recalculate(); }},
    {id::kInletHumidity, Event::TextChanged, [](D& d) { d.Recalculate(); }},

    {id::kUnitM3h, Event::Clicked, [](D& d) { d.SelectUnit(unit_code::kM3PerH); }},
    {id::kUnitM3min, Event::Clicked, [](D& d) { d.SelectUnit(unit_code::kM3PerMin); }},
    {id::kUnitLmin, Event::Clicked, [](D& d) { d.SelectUnit(unit_code::kLPerMin); }},
    {id::kUnitLs, Event::Clicked, [](D& d) { d.SelectUnit(unit_code::kLPerS); }},
    {id::kUnitCfm, Event::Clicked, [](D& d) { d.SelectUnit(unit_code::kCfm); }},
    {id::kUnitKgh, Event::Clicked, [](D& d) { d.SelectUnit(unit_code::kKgPerH); }},
    {id::kUnitKgmin, Event::Clicked, [](D& d) { d.SelectUnit(unit_code::kKgPerMin); }},
    {id::kUnitKgs, Event::Clicked, [](D& d) { d.SelectUnit(unit_code::kKgPerS); }},
    {id::kUnitLbh, Event::Clicked, [](D& d) { d.SelectUnit(unit_code::kLbPerH); }},
    {id::kUnitTh, Event::Clicked, [](D& d) { d.SelectUnit(unit_code::kTPerH); }},

    {id::kFlowTypeFlow, Event::Clicked, [](D& d) { d.SelectFlowType(0); }},
    {id::kFlowTypeActual, Event::Clicked, [](D& d) { d.SelectFlowType(1); }},
    {id::kFlowTypeFad, Event::Clicked, [](D& d) { d.SelectFlowType(2); }},
    {id::kFlowTypeDryAir, Event::Clicked, [](D& d) { d.SelectFlowType(3); }},

    {id::kStandardReference, Event::Clicked, [](D& d) { d.SelectStandardReference(); }},
    {id::kNormReference, Event::Clicked, [](D& d) { d.SelectNormReference(); }},
    {id::kCustomReference, Event::Clicked, [](D& d) { d.SelectCustomReference(); }},

    {0, Event::OkCommand, [](D& d) { d.OnOK(); }},
    {0, Event::CancelCommand, [](D& d) { d.OnCancel(); }},
};

// The wiring table turned into a direct (id, event) lookup.
struct DispatchTable {
    // The braces value-initialise every slot to null. That is what lets the loop spot a second
    // handler and lets HandlerFor return null for pairs that are not wired.
    WiredHandler handlers[dialog::kEventRows][dialog::kEventCount]{};
    dialog::HandledEvents handled;
};

constexpr DispatchTable BuildDispatchTable() {
    DispatchTable table;
    for (const EventWiring& w : kWiring) {
        const int row = dialog::EventRowOf(w.id);
        // Thrown while the table is built at compile time, so a wiring
        // row outside the id range or a second handler for one event
        // stops the build.
        if (row < 0) throw "control id outside the id range";
        // The OK and cancel rows carry id 0, so EventRowOf(0) has to give a non-negative row, or
        // the build stops at the check above.
        WiredHandler& slot = table.handlers[row][static_cast<int>(w.event)];
        if (slot) throw "two handlers for one event";
        slot = w.handler;
        table.handled.Add(w.id, w.event);
    }
    return table;
}

// Being constexpr forces BuildDispatchTable to run during compilation, which turns its throws into
// build errors rather than run-time exceptions.
constexpr DispatchTable kDispatch = BuildDispatchTable();

}  // namespace

std::span<const EventWiring> MainEventWiring() {
    return kWiring;
}

WiredHandler HandlerFor(int id, Event event) {
    const int row = dialog::EventRowOf(id);
    // Ids outside the range have no row and so no handler; the caller treats null as nothing to
    // run.
    if (row < 0) return nullptr;
    return kDispatch.handlers[row][static_cast<int>(event)];
}

const dialog::HandledEvents& MainHandledEvents() {
    return kDispatch.handled;
}

}  // namespace tarnvik
