/*
 * Stateless sizing entry points for JavaScript: the sensor finder, the range table and its chart,
 * the pipe catalogue, control ids, the caret and the logo position. Each request is a plain
 * object. Texts and Options turn it into the library's request, passing every value through Text
 * so numbers and strings are both taken. Results go back as plain objects and arrays built with
 * ArrayOf. The finder and the range table both receive kOptionPrefix, so their messages name
 * options the same way.
 */
#include "sizing_api.h"

#include <string>
#include <vector>

#include "frontend/caret.h"
#include "frontend/finder_form.h"
#include "js_values.h"
#include "session/plain_decimal.h"
#include "sizing/range_chart.h"
#include "sizing/range_chart_svg.h"
#include "sizing/range_table.h"
#include "sizing/sensor_finder.h"
#include "ui/control_presentation.h"
#include "ui/window_logo.h"

namespace tarnvik::web {

using emscripten::val;

namespace {

// Messages name options as a request names them: "unit", not "--unit".
constexpr const char* kOptionPrefix = "";

// Undefined or null gives an empty list. Each element passes through Text, so a null element
// becomes "" and the number 50 becomes "50".
std::vector<std::string> Texts(const val& array) {
    std::vector<std::string> texts;
    if (array.isUndefined() || array.isNull()) return texts;
    const int length = array["length"].as<int>();
    for (int i = 0; i < length; ++i) texts.push_back(Text(array[i]));
    return texts;
}

// Names come in Object.keys order, which puts integer-like keys first in ascending order and then
// the others in insertion order. Each value passes through Text; an undefined or null options
// object gives no options.
std::vector<session::OptionText> Options(const val& options) {
    std::vector<session::OptionText> list;
    if (options.isUndefined() || options.isNull()) return list;
    const val names = val::global("Object").call<val>("keys", options);
    const int count = names["length"].as<int>();
    for (int i = 0; i < count; ++i) {
        const std::string name = names[i].as<std::string>();
        list.push_back({name, Text(options[name])});
    }
    return list;
}

// Results are keyed by ResultBoxes()[i].key for i below kResultCount, so row.results must hold at
// least kResultCount entries, in ResultBoxes order.
val RowObject(const sizing::SizingRow& row) {
    val o = val::object();
    o.set("sensor", row.sensor);
    o.set("section", row.section);
    o.set("diameter", row.diameter);
    o.set("pipe", row.pipe);
    o.set("range", row.range);
    val results = val::object();
    for (std::size_t i = 0; i < session::kResultCount; ++i)
        results.set(std::string(session::ResultBoxes()[i].key), row.results[i]);
    o.set("results", results);
    return o;
}

// Each row carries the RowObject fields plus the flows and misses the finder attached to it.
val FoundRows(const std::vector<sizing::FoundRow>& rows) {
    return ArrayOf(rows, [](const sizing::FoundRow& row) {
        val o = RowObject(row.row);
        o.set("minFlow", row.minFlow);
        o.set("maxFlow", row.maxFlow);
        o.set("misses", row.misses);
        return o;
    });
}

val Notes(const std::vector<sizing::FindNote>& notes) {
    return ArrayOf(notes, [](const sizing::FindNote& note) {
        val o = val::object();
        o.set("sensors", Strings(note.sensors));
        o.set("text", note.text);
        return o;
    });
}

// pipe.standard is dereferenced, so every PipeSize handed in must name its standard. Every
// dimension goes out as the library's text, not as a number.
val PipeObject(const sizing::PipeSize& pipe) {
    val o = val::object();
    o.set("name", pipe.name);
    o.set("standard", std::string(pipe.standard->name));
    o.set("size", pipe.size);
    o.set("designation", pipe.designation);
    o.set("outside", pipe.outsideText);
    o.set("wall", pipe.wallText);
    o.set("inner", pipe.innerText);
    return o;
}

}  // namespace

// A missing field gives "" or an empty list through Text, Texts and Options. The four lists come
// back even when error is set, each possibly empty.
val FindSensors(const val& request) {
    const sizing::FindResult found = sizing::FindSensors({.minFlow = Text(request["minFlow"]),
                                                          .maxFlow = Text(request["maxFlow"]),
                                                          .options = Options(request["options"]),
                                                          .diameters = Texts(request["diameters"]),
                                                          .pipes = Texts(request["pipes"]),
                                                          .optionPrefix = kOptionPrefix});
    val result = val::object();
    result.set("error", found.error);
    result.set("fits", FoundRows(found.fits));
    result.set("nearest", FoundRows(found.nearest));
    result.set("leftOut", Notes(found.leftOut));
    result.set("notUsed", Notes(found.notUsed));
    return result;
}

// Same request shape as FindSensors, without flows; rows keep the library's order and use
// RowObject's shape.
val RangeTable(const val& request) {
    const sizing::TableResult table = sizing::RangeTable({.options = Options(request["options"]),
                                                          .diameters = Texts(request["diameters"]),
                                                          .pipes = Texts(request["pipes"]),
                                                          .optionPrefix = kOptionPrefix});
    val result = val::object();
    result.set("error", table.error);
    result.set("rows", ArrayOf(table.rows, RowObject));
    return result;
}

// Rows are read in the shape RangeTable hands out: section, diameter, range and pipe on the row,
// and the flows from its results under the keys minFlow, maxFlow and maxFlowUnit. No rows array
// gives an empty chart input.
std::string RangeChart(const val& request) {
    std::vector<sizing::RangeRow> rows;
    const val given = request["rows"];
    const int count = given.isUndefined() || given.isNull() ? 0 : given["length"].as<int>();
    for (int i = 0; i < count; ++i) {
        const val row = given[i];
        const val results = row["results"];
        rows.push_back({.section = Text(row["section"]),
                        .diameter = Text(row["diameter"]),
                        .range = Text(row["range"]),
                        .minFlow = Text(results["minFlow"]),
                        .maxFlow = Text(results["maxFlow"]),
                        .unit = Text(results["maxFlowUnit"]),
                        .pipe = Text(row["pipe"])});
    }
    // An absent current leaves the selection default-constructed, so no row is marked as current.
    const val current = request["current"];
    sizing::RangeSelection selection;
    if (!current.isUndefined() && !current.isNull())
        selection = {Text(current["section"]), Text(current["diameter"]), Text(current["range"])};

    // The required range is drawn only when both ends read as plain decimals, for example low "10"
    // and high "40". With low "ten", required stays empty and the chart is drawn without the mark.
    // The typed texts travel beside the numbers.
    std::optional<sizing::RequiredRange> required;
    const val wanted = request["required"];
    if (!wanted.isUndefined() && !wanted.isNull()) {
        const std::string low = Text(wanted["low"]);
        const std::string high = Text(wanted["high"]);
        const auto x = session::ReadPlainDecimal(low);
        const auto y = session::ReadPlainDecimal(high);
        if (x && y) required = sizing::RequiredRange{*x, *y, low, high};
    }
    return sizing::RangeChartSvg(
        sizing::RangeChartOf(Text(request["sensor"]), rows, selection, std::move(required)));
}

// Every catalogue pipe, in AllPipes order, each as PipeObject builds it.
val Pipes() {
    return ArrayOf(sizing::AllPipes(), PipeObject);
}

val FindPipe(const std::string& name) {
    return PipeLookupObject(sizing::FindPipe(name));
}

// A found pipe gives {pipe, error: "", candidates: []}, and a miss gives {pipe: null, error,
// candidates}, so the page can tell them apart by pipe alone.
val PipeLookupObject(const sizing::PipeLookup& found) {
    val result = val::object();
    result.set("pipe", found ? PipeObject(*found.pipe) : val::null());
    result.set("error", found ? std::string() : found.error.message);
    result.set("candidates", Strings(found ? std::vector<std::string>{} : found.error.candidates));
    return result;
}

// A map from each control's key to its id. Should two facts share a key, the later one's id stays.
val ControlIds() {
    val ids = val::object();
    for (const ControlFacts& f : AllControlFacts()) ids.set(std::string(f.key), f.id);
    return ids;
}

// Both texts are UTF-16, as JavaScript strings are, so caret positions here count the same units
// as the page's selection offsets.
int CaretAfterRewrite(const std::u16string& before, const std::u16string& after, int caret) {
    return frontend::CaretAfterRewrite(before, after, caret);
}

// The logo's top-left pixel within the outer area, as {x, y}.
val LogoTopLeft(int outerWidth, int outerHeight, int logoWidth, int logoHeight) {
    const PixelPoint at = tarnvik::LogoTopLeft(outerWidth, outerHeight, logoWidth, logoHeight);
    val out = val::object();
    out.set("x", at.x);
    out.set("y", at.y);
    return out;
}

}  // namespace tarnvik::web
