// Suggestions for a name that matches nothing: the edit distance between
// two names, the nearest option name among a list's entries, and the pipe
// names closest in spelling to one that cannot be read.
#include <benchmark/benchmark.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The same source measures the library before and after the suggestions
// shared one edit distance, so it finds the headers of either.
#if __has_include("session/edit_distance.h")
#include "session/edit_distance.h"
#include "session/option_names.h"
#include "sizing/pipe_lookup.h"
namespace names = tarnvik::session;
#define TARNVIK_NAME_DISTANCE tarnvik::session::EditDistance
#else
#include "sizing/option_names.h"
#include "sizing/pipe_lookup.h"
namespace names = tarnvik::sizing;
#define TARNVIK_NAME_DISTANCE tarnvik::sizing::NameDistance
#endif

namespace {

// Slips as users make them, in either case, and a value as long as a name
// may be.
const std::vector<std::pair<std::string, std::string>> kPairs = {
    {"QA100", "qa10"},       {"Propan", "Propane"},
    {"C02", "CO2"},          {"Nat gas", "Nat. gas"},
    {"kg/mn", "kg/min"},     {"STANDRAD", "standard"},
    {"actual", "Act. flow"}, {std::string(64, 'q'), "QA20-V"},
};

void BM_Distance(benchmark::State& state) {
    for (auto _ : state)
        for (const auto& [a, b] : kPairs) benchmark::DoNotOptimize(TARNVIK_NAME_DISTANCE(a, b));
    state.SetItemsProcessed(state.iterations() * static_cast<long>(kPairs.size()));
}
BENCHMARK(BM_Distance)->Name("Distance/slips");

// The entries of the gas list, and values typed for it: slips, a name of
// another list, and a value far from every entry.
const std::vector<std::string> kGases = {"Air", "N2",       "Ar",      "CO2",    "He",
                                         "H2",  "CH4",      "Propane", "Butane", "O2",
                                         "N2O", "Nat. gas", "Others"};
const std::vector<std::string> kGasValues = {"Propan",   "c02",  "nat gas",
                                             "Nitrogen", "QA40", "Othres"};

void BM_NearestName(benchmark::State& state) {
    for (auto _ : state)
        for (const std::string& value : kGasValues)
            benchmark::DoNotOptimize(names::NearestName(value, kGases));
    state.SetItemsProcessed(state.iterations() * static_cast<long>(kGasValues.size()));
}
BENCHMARK(BM_NearestName)->Name("NearestName/gases");

// Pipe names that cannot be read, so that every pipe of the table is
// compared by spelling; and names that are read, for scale.
const std::vector<std::string> kMisspeltPipes = {"nsp 2 sch 40", "2 inhc sch 40",
                                                 "EN10255 medum DN50", "NPS 1-1/2 shc 80S"};
const std::vector<std::string> kPipes = {"NPS 2 Sch 40", "2in sch40", "DN50 M", "NPS 1-1/2 40S"};

template <const std::vector<std::string>& Names>
void BM_FindPipe(benchmark::State& state) {
    for (auto _ : state)
        for (const std::string& name : Names)
            benchmark::DoNotOptimize(tarnvik::sizing::FindPipe(name));
    state.SetItemsProcessed(state.iterations() * static_cast<long>(Names.size()));
}
BENCHMARK(BM_FindPipe<kMisspeltPipes>)->Name("FindPipe/closest_names");
BENCHMARK(BM_FindPipe<kPipes>)->Name("FindPipe/found");

}  // namespace
