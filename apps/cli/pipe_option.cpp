/*
 * Turns --pipe names into pipes and types a found pipe's inner diameter text where a diameter
 * would go. ChoosePipe looks a name up and prefixes any error with the option's name. TypePipe
 * writes that text into the Diameter slot, and ApplyWithPipe then applies the values to the
 * session. PipeOption registers --pipe on a CLI11 app; after parsing, Merge walks the app's parse
 * order to interleave --diameter and --pipe values as they were given.
 */
#include "cli/pipe_option.h"

#include <CLI/CLI.hpp>

#include "sizing/pipe_lookup.h"

namespace tarnvik::cli {

PipeChoice ChoosePipe(std::string_view name, std::string_view optionName) {
    const sizing::PipeLookup found = sizing::FindPipe(name);
    if (!found) return {nullptr, std::string(optionName) + ": " + found.error.message};
    return {found.pipe, ""};
}

std::string TypePipe(std::string_view name, std::string_view optionPrefix,
                     session::OptionValues& values, std::string& canonical) {
    const std::string pipeName = std::string(optionPrefix) + "pipe";
    // Checked before the lookup, so a given diameter is refused even when the pipe name is bad.
    if (values[session::Opt::Diameter])
        return pipeName + " and " + std::string(optionPrefix) +
               "diameter cannot be given together: the pipe sets the diameter";
    const PipeChoice choice = ChoosePipe(name, pipeName);
    if (!choice.pipe) return choice.error;
    values[session::Opt::Diameter] = choice.pipe->innerText;
    canonical = choice.pipe->name;
    return "";
}

std::string ApplyWithPipe(session::Session& session, session::OptionValues& values,
                          const std::optional<std::string>& pipe, std::string& canonical,
                          std::string_view optionPrefix, const session::StartedWindow* fresh) {
    if (pipe) {
        if (std::string e = TypePipe(*pipe, optionPrefix, values, canonical); !e.empty()) {
            // With fresh, a failed pipe still leaves the session reset to the started window;
            // without it, the session is not touched.
            if (fresh) session.ResetTo(*fresh);
            return e;
        }
    }
    if (auto error = fresh ? session.ApplyFresh(*fresh, values) : session.Apply(values)) {
        // canonical is empty unless a pipe was typed, so only a refused pipe diameter is named as
        // a pipe.
        error->NamePipe(canonical);
        return error->Describe(optionPrefix);
    }
    return "";
}

bool DiameterList::AnyPipe() const {
    for (const std::string& p : pipes)
        if (!p.empty()) return true;
    return false;
}

void PipeOption::Add(CLI::App& app, bool repeatable) {
    app_ = &app;
    std::string help =
        "pipe by trade name (\"NPS 2 Sch 40\", \"2in sch40\", \"DN50 M\"): its inner "
        "diameter instead of --diameter; see tarnvik-calc pipes";
    if (repeatable) help += "; may be repeated, mixed with --diameter";
    option_ = app.add_option("--pipe", names_, help)->type_name("NAME");
    // For a single pipe, a second --pipe becomes a parse error instead of a silent overwrite.
    if (!repeatable) option_->expected(1)->multi_option_policy(CLI::MultiOptionPolicy::Throw);
}

bool PipeOption::Given() const {
    return option_ != nullptr && option_->count() > 0;
}

std::optional<std::string> PipeOption::Name() const {
    if (!Given() || names_.empty()) return std::nullopt;
    return names_.front();
}

std::string PipeOption::Merge(const std::vector<std::string>& diameters, DiameterList& list) const {
    const CLI::Option* diameter = app_ ? app_->get_option_no_throw("--diameter") : nullptr;
    std::size_t nextDiameter = 0;
    std::size_t nextPipe = 0;
    // parse_order holds one entry per occurrence. For "--diameter 50 --pipe P --diameter 80" this
    // gives diameters [50, P's inner, 80] and pipes ["", P's name, ""].
    for (const CLI::Option* given : app_ ? app_->parse_order() : std::vector<CLI::Option*>{}) {
        if (given == diameter && nextDiameter < diameters.size()) {
            list.diameters.push_back(diameters[nextDiameter++]);
            list.pipes.emplace_back();
        } else if (given == option_ && nextPipe < names_.size()) {
            const PipeChoice choice = ChoosePipe(names_[nextPipe++], "--pipe");
            // The first bad name ends the walk, leaving list partly filled.
            if (!choice.pipe) return choice.error;
            list.diameters.push_back(choice.pipe->innerText);
            list.pipes.push_back(choice.pipe->name);
        }
    }
    return "";
}

}  // namespace tarnvik::cli
