#include "sizing/pipe_lookup.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>
#include <utility>

#include "session/edit_distance.h"
#include "session/message_text.h"
#include "sizing/pipe_names.h"

namespace tarnvik::sizing {

namespace {

// A pipe with what the lookup compares of it, made once for every pipe in
// the order of AllPipes(), as every lookup compares with all of them.
struct IndexedPipe {
    const PipeSize* pipe = nullptr;
    std::vector<std::string> designations;  // DesignationKeys of the pipe
    std::string squeezedName;               // SqueezedPipeName of its name
};

const std::vector<IndexedPipe>& Index() {
    static const std::vector<IndexedPipe> index = [] {
        std::vector<IndexedPipe> out;
        for (const PipeSize& p : AllPipes())
            out.push_back({&p, DesignationKeys(p.designation), SqueezedPipeName(p.name)});
        return out;
    }();
    return index;
}

// What a query asks of a pipe's size, worked out once for all pipes.
struct WantedSize {
    explicit WantedSize(const PipeQuery& q)
        : inch(q.sizeKind != PipeSizeKind::Dn),
          dn(q.sizeKind != PipeSizeKind::Inch),
          size(q.size),
          eighths(q.size * 8.0) {}

    bool inch;  // a nominal pipe size or thread size in inches
    bool dn;    // a nominal diameter
    double size;
    double eighths;
};

bool SizeMatches(const WantedSize& wanted, const PipeSize& p) {
    return (wanted.inch && std::fabs(wanted.eighths - p.inchEighths) < 1e-9) ||
           (wanted.dn && wanted.size == p.dn);
}

bool DesignationMatches(const PipeQuery& q, const IndexedPipe& e) {
    if (q.designation.empty()) return true;
    return std::find(e.designations.begin(), e.designations.end(), q.designation) !=
           e.designations.end();
}

bool StandardMatches(const PipeQuery& q, const PipeSize& p) {
    return q.standard == nullptr || q.standard == p.standard;
}

// The pipes that fit what the query says of the standard and, where asked,
// of the size and the designation.
std::vector<const PipeSize*> Matching(const PipeQuery& q, bool size, bool designation) {
    const WantedSize wanted(q);
    std::vector<const PipeSize*> out;
    for (const IndexedPipe& e : Index()) {
        if (!StandardMatches(q, *e.pipe)) continue;
        if (size && !SizeMatches(wanted, *e.pipe)) continue;
        if (designation && !DesignationMatches(q, e)) continue;
        out.push_back(e.pipe);
    }
    return out;
}

std::vector<std::string> NamesOf(const std::vector<const PipeSize*>& pipes) {
    std::vector<std::string> names;
    for (const PipeSize* p : pipes) names.push_back(p->name);
    return names;
}

// The sizes next to the asked one, below and above, in the pipes that fit
// everything else the name says.
std::vector<std::string> NeighbouringSizes(const PipeQuery& q) {
    const std::vector<const PipeSize*> others = Matching(q, false, true);
    auto measure = [&q](const PipeSize& p) {
        return *q.sizeKind == PipeSizeKind::Dn ? static_cast<double>(p.dn) : p.inchEighths / 8.0;
    };
    std::optional<double> below, above;
    for (const PipeSize* p : others) {
        const double m = measure(*p);
        if (m < q.size && (!below || m > *below)) below = m;
        if (m > q.size && (!above || m < *above)) above = m;
    }
    std::vector<std::string> names;
    for (const PipeSize* p : others) {
        const double m = measure(*p);
        if ((below && m == *below) || (above && m == *above)) names.push_back(p->name);
    }
    return names;
}

// The canonical names closest in spelling, best first.
std::vector<std::string> ClosestNames(std::string_view name) {
    const std::string query = SqueezedPipeName(name);
    std::vector<std::pair<std::size_t, const PipeSize*>> scored;
    scored.reserve(Index().size());
    for (const IndexedPipe& e : Index())
        scored.emplace_back(session::EditDistance(query, e.squeezedName), e.pipe);
    std::stable_sort(scored.begin(), scored.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    const std::size_t limit = std::max<std::size_t>(2, query.size() / 3);
    std::vector<std::string> names;
    for (const auto& [distance, pipe] : scored) {
        if (distance > limit || names.size() == 5) break;
        names.push_back(pipe->name);
    }
    return names;
}

PipeLookup Failure(std::string message, std::vector<std::string> candidates) {
    PipeLookup result;
    result.error.reason = message;
    if (!candidates.empty()) message += ": " + session::Join(candidates);
    result.error.message = std::move(message);
    result.error.candidates = std::move(candidates);
    return result;
}

}  // namespace

const PipeStandard* FindPipeStandard(std::string_view text) {
    const std::string wanted = SqueezedPipeName(text);
    for (const PipeStandard& s : PipeStandards()) {
        const std::string id = SqueezedPipeName(s.id);
        if (wanted == id || wanted == SqueezedPipeName(s.name)) return &s;
        // B36.10 without the metric M, "asme" without a standard.
        if (&s != &kEn10255 && (wanted == id.substr(0, id.size() - 1) ||
                                wanted == "asme" + id.substr(0, id.size() - 1)))
            return &s;
    }
    return nullptr;
}

PipeLookup FindPipe(std::string_view name) {
    static constexpr std::string_view kHowToWrite =
        "write a pipe as \"NPS 2 Sch 40\", \"NPS 2 Sch 40S\", \"2 inch STD\" or \"EN 10255-M "
        "DN50\"";
    // No name is longer; a longer text would only cost time to compare.
    if (name.size() > 80)
        return Failure("the pipe name is too long; " + std::string(kHowToWrite), {});
    const PipeQuery q = ReadPipeName(name);
    if (q.blank) return Failure("no pipe named; " + std::string(kHowToWrite), {});

    if (!q.problem.empty()) {
        std::vector<std::string> closest = ClosestNames(name);
        std::string message = "cannot read the pipe " + session::Quoted(name) + ": " + q.problem;
        if (closest.empty()) return Failure(message + "; " + std::string(kHowToWrite), {});
        return Failure(message + "; did you mean", std::move(closest));
    }

    const std::vector<const PipeSize*> found = Matching(q, true, true);
    if (found.size() == 1) {
        PipeLookup result;
        result.pipe = found.front();
        return result;
    }
    if (found.size() > 1)
        return Failure(
            "the pipe " + session::Quoted(name) + " is ambiguous; add the schedule or series",
            NamesOf(found));

    std::vector<const PipeSize*> sameSize = Matching(q, true, false);
    // "NPS 1/4 Sch 5S" is a stainless pipe: offer the stainless sizes only.
    std::vector<const PipeStandard*> knowing;
    for (const IndexedPipe& e : Index())
        if (DesignationMatches(q, e)) knowing.push_back(e.pipe->standard);
    if (!knowing.empty()) {
        std::erase_if(sameSize, [&](const PipeSize* p) {
            return std::find(knowing.begin(), knowing.end(), p->standard) == knowing.end();
        });
    }
    if (!sameSize.empty())
        return Failure("no pipe " + session::Quoted(name) + " in the tables; that size comes as",
                       NamesOf(sameSize));
    std::vector<std::string> neighbours = NeighbouringSizes(q);
    if (!neighbours.empty())
        return Failure(
            "no pipe of the size " + session::Quoted(name) + " in the tables; the nearest are",
            std::move(neighbours));
    return Failure(
        "no pipe " + session::Quoted(name) + " in the tables; " + std::string(kHowToWrite), {});
}

}  // namespace tarnvik::sizing
