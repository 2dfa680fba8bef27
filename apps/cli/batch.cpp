/*
 * Turns batch lines into answer lines. Each line's options are read and applied to the working
 * window, which is built from started_; ApplyWithPipe receives both windows. The window's results
 * are then written as one JSON line or one CSV row. Run does the shared work for Answer and
 * AnswerCsv and returns the first problem it meets, which becomes an error line. RunBatch reads
 * the input through a LineReader and answers every line with one BatchLines. It writes each answer
 * and counts answered, failed and unfit lines in a BatchSummary.
 */
#include "cli/batch.h"

#include <new>

#include "cli/batch_options.h"
#include "cli/line_reader.h"
#include "cli/pipe_option.h"
#include "cli/result_output.h"
#include "session/option_names.h"
#include "session/session.h"
#include "session/typed_values.h"

namespace tarnvik::cli {

namespace {

// Used both for a line's own problem and for a line refused as too long or as out of memory.
std::string ErrorLine(const std::string& message) {
    Json object = Json::object();
    object["error"] = message;
    return DumpLine(object);
}

// Only a starting size: a longer answer still grows the string, costing extra allocations but
// nothing else.
constexpr std::size_t kAnswerCapacity = 512;

// Passed where the command line passes "--as-typed", so that batch messages name the line's key
// instead of the flag.
constexpr std::string_view kAsTypedKey = "\"as-typed\": true";

// The "(1 MiB)" in the message is written out by hand, so changing kMaxLineBytes stops the build
// here until the text is edited.
static_assert(kMaxLineBytes == std::size_t{1} << 20, "the message names the limit in MiB");

// Every outcome other than TooLong gets the memory message; RunBatch also passes OutOfMemory when
// answering a line throws std::bad_alloc.
std::string LimitMessage(LineReader::Outcome outcome) {
    if (outcome == LineReader::Outcome::TooLong)
        return "line longer than the limit of " + std::to_string(kMaxLineBytes) + " bytes (1 MiB)";
    return "not enough memory for this line";
}

}  // namespace

BatchLines::BatchLines(bool asTyped) : asTyped_(asTyped), working_(started_) {}

// The checks run in a fixed order and the first problem wins: options, required range, canonical
// names, then units and typed values (skipped when as-typed), then the window, then physical
// ranges.
std::string BatchLines::Run(std::string_view line, std::string& pipeName, PointFields& point) {
    session::OptionValues values;
    std::optional<std::string> pipe;
    // A copy, so a line's own "as-typed" applies to that line only and the next line starts again
    // from the batch default.
    bool asTyped = asTyped_;
    if (std::string problem = ReadBatchOptions(line, values, pipe, asTyped, &point);
        !problem.empty())
        return problem;
    project::RequiredRange range;
    // The range is read here only to refuse a bad one; Answer reads it again once the whole line
    // has succeeded.
    if (std::string problem = point.ReadRange(range); !problem.empty()) return problem;
    if (std::string problem = session::CanonicalNames(values, ""); !problem.empty()) return problem;
    // prepared_ outlives the line, so converted is cleared for every line; otherwise one line's
    // conversions would show in the next line's "typed".
    prepared_.asTyped = asTyped;
    prepared_.converted.clear();
    if (!asTyped) {
        prepared_.converted = session::ConvertNamedUnits(values);
        std::string problem =
            session::TypedValuesProblem(values, {.optionPrefix = "", .asTyped = kAsTypedKey});
        if (!problem.empty()) return problem;
    }
    if (std::string problem = ApplyWithPipe(working_, values, pipe, pipeName, "", &started_);
        !problem.empty())
        return problem;
    // Skipped through prepared_.asTyped: an as-typed line lets a value out of its physical range
    // through.
    return prepared_.OutOfRange(working_.Window(), "", kAsTypedKey);
}

// Sets ok from Run's problem. A line with point fields gets PointLine with the verdict; any other
// line gets the results object with inputs, readAs and typed appended inside it.
std::string BatchLines::Answer(std::string_view line, bool& ok) {
    std::string pipeName;
    PointFields point;
    lastDidNotFit_ = false;
    const std::string problem = Run(line, pipeName, point);
    ok = problem.empty();
    if (!ok) {
        // An untagged failure is the plain error object.
        if (!point.tag) return ErrorLine(problem);
        // The tag says which point of a list failed.
        Json object = Json::object();
        object["tag"] = *point.tag;
        object["error"] = problem;
        return DumpLine(object);
    }
    // Only this branch sets lastDidNotFit_, so a line without point fields never counts as unfit.
    if (point.Any()) {
        const session::Results results = working_.Read();
        project::RequiredRange range;
        // The problem is ignored: Run already read the same point without one.
        point.ReadRange(range);
        const project::Verdict verdict = project::JudgeResults(results, range);
        lastDidNotFit_ = verdict.fit == project::Fit::DoesNotFit;
        return PointLine(
            point, results,
            ReadCalculationContext(working_.Window(), pipeName, ContextParts::InputValues),
            verdict);
    }
    std::string answer;
    // A whole answer is about 400 bytes: one allocation, not one per doubling.
    answer.reserve(kAnswerCapacity);
    AppendResultsLine(answer, working_.Read());
    // The inputs go in last, so that today's keys keep their places.
    answer.pop_back();
    answer += ",\"inputs\":";
    const CalculationContext context =
        ReadCalculationContext(working_.Window(), pipeName, ContextParts::InputValues);
    AppendInputsLine(answer, context);
    // A box the window read differently from its text (only "as-typed"):
    // the number the results were computed from.
    Json readAs = Json::object();
    // Only entries the window read differently contribute, so "readAs" is left out entirely when
    // there are none.
    for (const ContextEntry& e : context.inputs)
        if (!e.readAs.empty()) readAs[e.key] = e.readAs;
    if (!readAs.empty()) {
        answer += ",\"readAs\":";
        answer += DumpLine(readAs);
    }
    // Values given with their unit: what the line gave, beside the inputs.
    if (!prepared_.converted.empty()) {
        answer += ",\"typed\":";
        answer += DumpLine(TypedJson(prepared_.converted));
    }
    answer += '}';
    return answer;
}

// A line with point fields is refused here, so its row carries the error column instead of
// silently dropping the tag and verdict.
std::string BatchLines::AnswerCsv(std::string_view line, bool& ok, const CsvStyle& style) {
    std::string pipeName;
    PointFields point;
    lastDidNotFit_ = false;
    std::string problem = Run(line, pipeName, point);
    // The CSV columns are the calculation's; a tag or verdict would be
    // lost without a word.
    if (problem.empty() && point.Any())
        problem =
            "tag, note, required-min and required-max are not written as CSV; use JSON lines "
            "or tarnvik-calc project import and export";
    ok = problem.empty();
    // With no results or context, the record holds only the problem, in the error column.
    if (!ok) return CsvLine(CalculationRecord(nullptr, nullptr, true, problem), false, style);
    const session::Results results = working_.Read();
    const CalculationContext context =
        ReadCalculationContext(working_.Window(), pipeName, ContextParts::InputValues);
    return CsvLine(CalculationRecord(&results, &context, true), false, style);
}

// Builds a fresh BatchLines, and so runs the start-up, for each call; RunBatch keeps one for all
// lines.
std::string BatchLine(std::string_view line, bool& ok) {
    BatchLines lines;
    return lines.Answer(line, ok);
}

BatchSummary RunBatch(ByteSource& in, std::ostream& out, bool asTyped, const CsvStyle* csv) {
    BatchSummary summary;
    BatchLines lines(asTyped);
    const auto errorLine = [csv](const std::string& message) {
        return csv ? CsvLine(CalculationRecord(nullptr, nullptr, true, message), false, *csv)
                   : ErrorLine(message);
    };
    // One header, whatever follows, so that an empty batch is still a table.
    if (csv) out << CsvLine(CalculationRecord(nullptr, nullptr, true), true, *csv) << '\n';
    // The callback flushes out before each read, so a program feeding lines one by one sees every
    // answer before sending the next line.
    LineReader reader(in, kMaxLineBytes, [&out] { out.flush(); });
    std::string line;
    for (;;) {
        const LineReader::Outcome outcome = reader.Next(line);
        if (!out) break;  // the flush before the read failed
        if (outcome == LineReader::Outcome::End) break;
        if (outcome == LineReader::Outcome::ReadError) {
            summary.readError = reader.Error();
            break;
        }
        bool ok = false;
        std::string answer;
        try {
            // TooLong and OutOfMemory outcomes still produce one answer line, and ok stays false,
            // so they count as failed.
            if (outcome != LineReader::Outcome::Line)
                answer = errorLine(LimitMessage(outcome));
            else
                answer = csv ? lines.AnswerCsv(line, ok, *csv) : lines.Answer(line, ok);
        } catch (const std::bad_alloc&) {
            ok = false;
            answer = errorLine(LimitMessage(LineReader::Outcome::OutOfMemory));
        }
        answer += '\n';
        out << answer;
        ++summary.lines;
        if (!ok) ++summary.failed;
        // Unfit is counted only for lines that succeeded, and AnswerCsv never sets the flag.
        if (ok && lines.LastDidNotFit()) ++summary.unfit;
        // A failed write ends the run at once: nothing computed after it
        // could be delivered.
        if (!out) break;
    }
    summary.outputFailed = !out;
    return summary;
}

}  // namespace tarnvik::cli
