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

bool SizeMatches(const PipeQuery& q, const PipeSize& p) {
    const double eighths = q.size * 8.0;
    const bool inch = std::fabs(eighths - p.inchEighths) < 1e-9;
    const bool dn = q.size == p.dn;
    switch (*q.sizeKind) {
        case PipeSizeKind::Inch:
            return inch;
        case PipeSizeKind::Dn:
            return dn;
        case PipeSizeKind::Bare:
            return inch || dn;
    }
    return false;
}

bool DesignationMatches(const PipeQuery& q, const PipeSize& p) {
    return q.designation.empty() || DesignationNames(p.designation, q.designation);
}

bool StandardMatches(const PipeQuery& q, const PipeSize& p) {
    return q.standard == nullptr || q.standard == p.standard;
}

// The pipes that fit what the query says of the standard and, where asked,
// of the size and the designation.
std::vector<const PipeSize*> Matching(const PipeQuery& q, bool size, bool designation) {
    std::vector<const PipeSize*> out;
    for (const PipeSize& p : AllPipes()) {
        if (!StandardMatches(q, p)) continue;
        if (size && !SizeMatches(q, p)) continue;
        if (designation && !DesignationMatches(q, p)) continue;
        out.push_back(&p);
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

// Every pipe's canonical name as SqueezedPipeName gives it, in the order of
// AllPipes(); made once, as every suggestion compares with all of them.
const std::vector<std::string>& SqueezedNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (const PipeSize& p : AllPipes()) out.push_back(SqueezedPipeName(p.name));
        return out;
    }();
    return names;
}

// The canonical names closest in spelling, best first.
std::vector<std::string> ClosestNames(std::string_view name) {
    const std::string query = SqueezedPipeName(name);
    const std::span<const PipeSize> pipes = AllPipes();
    const std::vector<std::string>& squeezed = SqueezedNames();
    std::vector<std::pair<std::size_t, const PipeSize*>> scored;
    scored.reserve(pipes.size());
    for (std::size_t i = 0; i < pipes.size(); ++i)
        scored.emplace_back(session::EditDistance(query, squeezed[i]), &pipes[i]);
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
    for (const PipeSize& p : AllPipes())
        if (DesignationMatches(q, p)) knowing.push_back(p.standard);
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
