/*
 * Implements the "sheet" subcommand, which turns one calculation into a printable HTML page, and
 * SheetDateOf, which chooses the printed date and is also used by project reports. Add registers
 * options into fields_ and output_. Run is called after parsing with the calculator's values: it
 * checks the output, resolves the date, applies the values and the pipe to a fresh Session, and
 * passes its window to MakeCalculationSheet. Usage and input errors return kExitUsage; a failed
 * write returns kExitSomeFailed.
 */
#include "cli/sheet_command.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <system_error>

#include "cli/command_line.h"
#include "cli/pipe_option.h"
#include "core/civil_date.h"
#include "portable/file_replace.h"
#include "portable/local_date.h"
#include "session/message_text.h"
#include "session/session.h"

namespace tarnvik::cli {

namespace {

constexpr const char* kName = "tarnvik-calc";
// 9999-12-31T23:59:59Z: a later date has no four-digit year.
constexpr long long kLastSecond = 253402300799LL;
// No day of the calendar: IsoDateText gives it no text.
constexpr CivilDate kNoDay{0, 0, 0};

// Unlike the project command's Fail, this one adds no subcommand prefix; callers put "sheet: " in
// the message where they want it.
int Fail(std::ostream& err, const std::string& message, int status) {
    err << kName << ": " << message << '\n';
    return status;
}

}  // namespace

SheetDate SheetDateOf(const char* sourceDateEpoch) {
    // An unset variable and an empty one both fall back to the local date.
    if (sourceDateEpoch != nullptr && *sourceDateEpoch != '\0') {
        const std::string_view text(sourceDateEpoch);
        long long seconds = -1;
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), seconds);
        // digitsOnly rejects the leading minus that from_chars would accept, so "-5" is refused.
        const bool digitsOnly = text.find_first_not_of("0123456789") == std::string_view::npos;
        // Trailing text fails the end check ("12abc"), too many digits fail through ec, and
        // 253402300800 exceeds kLastSecond.
        if (!digitsOnly || ec != std::errc() || end != text.data() + text.size() ||
            seconds > kLastSecond)
            return {kNoDay, "SOURCE_DATE_EPOCH " + session::Quoted(text) +
                                " is not a whole number of seconds since 1970-01-01 (up to "
                                "year 9999)"};
        return {CivilDateFromUnixSeconds(seconds), ""};
    }
    const std::optional<CivilDate> today = portable::LocalDateToday();
    // If the local date cannot be read, kNoDay is returned with an error, and callers stop on that
    // error.
    if (!today) return {kNoDay, "cannot read the date"};
    return {*today, ""};
}

CLI::App& SheetCommand::Add(CLI::App& parent) {
    app_ = parent.add_subcommand("sheet",
                                 "the sizing sheet of one calculation: a printable HTML page");
    app_->add_option("-o,--output", output_, "the HTML file to write; - for standard output")
        ->type_name("FILE");
    app_->add_option("--title", fields_.title, "the sheet's title (default \"Sizing sheet\")")
        ->type_name("TEXT");
    app_->add_option("--project", fields_.project, "project name, printed when given")
        ->type_name("TEXT");
    app_->add_option("--tag", fields_.tag, "measuring point tag, printed when given")
        ->type_name("TEXT");
    app_->add_option("--customer", fields_.customer, "customer, printed when given")
        ->type_name("TEXT");
    app_->footer(
        "Takes the calculator's options (and --pipe), and prints on one A4 page. The date is "
        "today's, or the UTC date of SOURCE_DATE_EPOCH where that is set, for a page that can "
        "be made again byte for byte. A file is replaced only once the whole page is written.");
    // Returns the subcommand so the caller can attach the calculator's options to it.
    return *app_;
}

bool SheetCommand::Parsed() const {
    return app_ != nullptr && app_->parsed();
}

int SheetCommand::Run(session::OptionValues values, const std::optional<std::string>& pipe,
                      const PreparedValues& prepared, const char* sourceDateEpoch,
                      std::ostream& out, std::ostream& err) const {
    // --output is not required at parse time, so it is checked here; an explicitly empty value is
    // refused too.
    if (app_->count("--output") == 0 || output_.empty())
        return Fail(err, "sheet needs -o FILE.html (or -o - for standard output)", kExitUsage);
    const SheetDate date = SheetDateOf(sourceDateEpoch);
    if (!date.error.empty()) return Fail(err, date.error, kExitUsage);

    session::Session session;
    std::string pipeName;
    // A fresh Session each run; ApplyWithPipe fills pipeName for the sheet.
    if (std::string e = ApplyWithPipe(session, values, pipe, pipeName); !e.empty())
        return Fail(err, e, kExitUsage);
    // The range check runs against the window after the values have been applied.
    if (std::string e = prepared.OutOfRange(session.Window()); !e.empty())
        return Fail(err, e, kExitUsage);

    const frontend::CalculationSheet sheet =
        frontend::MakeCalculationSheet(session.Window(), pipeName, fields_, date.date);
    if (!sheet.refused.empty()) return Fail(err, "sheet: " + sheet.refused, kExitUsage);
    // "-" writes the page to out instead of a file.
    if (output_ == "-") {
        out << sheet.html;
    } else if (std::string e = portable::WriteFileReplacing(output_, sheet.html); !e.empty()) {
        return Fail(err, "sheet: cannot write " + session::Quoted(output_) + ": " + e,
                    kExitSomeFailed);
    }
    // The page is complete without its chart, and says so where the chart
    // would be; the user hears why here.
    if (!sheet.chartError.empty())
        err << kName << ": sheet: written without the range chart: " << sheet.chartError << '\n';
    // Success even when the chart is missing, since the page was still written.
    return kExitOk;
}

}  // namespace tarnvik::cli
