/*
 * Reads the sizing options into one SizingInput in a fixed order and stops at the first message.
 */
#include "cli/sizing_options.h"

namespace tarnvik::cli {

void SizingOptions::Add(CLI::App& app, std::initializer_list<session::Opt> skip) {
    calculator_.Add(app, skip, true);
    pipes_.Add(app, true);
    asTyped_.Add(app);
}

std::string SizingOptions::Read(bool csv, SizingInput& input) const {
    if (std::string e = pipes_.Merge(calculator_.Diameters(), input.diameters); !e.empty())
        return e;
    input.values = calculator_.Values();
    // Prepare runs on the values just copied in and is handed the merged diameters, which it may
    // change.
    if (std::string e = asTyped_.Prepare(input.values, &input.diameters.diameters); !e.empty())
        return e;
    return decimalComma_.Style(csv, input.csv);
}

}  // namespace tarnvik::cli
