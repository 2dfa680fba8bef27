// Session::ApplyFresh resets to windows it kept from earlier lines instead
// of choosing the sensor type (and the option after it) again. Whatever it
// kept, its window and outcome must be those of a reset followed by every
// option as a user action: the same controls, results and error, and the
// same behaviour for whatever the user does next.
#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>
#include <vector>

#include "core/control_ids.h"
#include "named_case.h"
#include "session/session.h"

namespace tarnvik::session {
namespace {

// Empty when both windows show the same, otherwise the first difference.
std::string Difference(const dialog::Dialog& x, const dialog::Dialog& y) {
    if (x.Controls().size() != y.Controls().size()) return "number of controls";
    for (std::size_t i = 0; i < x.Controls().size(); ++i) {
        const dialog::Control& c = x.Controls()[i];
        const dialog::Control& d = y.Controls()[i];
        const std::string at = "control " + std::to_string(c.id) + ": ";
        if (c.text != d.text) return at + "text \"" + c.text + "\" vs \"" + d.text + "\"";
        if (c.enabled != d.enabled) return at + "enabled";
        if (c.checked != d.checked) return at + "checked";
        if (c.items != d.items) return at + "items";
        if (c.selection != d.selection) return at + "selection";
        if (c.x != d.x || c.y != d.y) return at + "position";
        if (c.font != d.font) return at + "font";
    }
    return "";
}

std::string Outcome(const std::optional<OptionError>& error) {
    return error ? error->Describe("") : "ok";
}

OptionValues Values(std::initializer_list<std::pair<Opt, const char*>> given) {
    OptionValues values;
    for (const auto& [opt, text] : given) values[opt] = text;
    return values;
}

// Compares a session that keeps windows across lines with a new session
// per line, for the line and then for one more user action on each.
class FreshLines {
  public:
    void ExpectSame(const OptionValues& values, const std::string& line) {
        SCOPED_TRACE(line);
        Session plain(started_);
        const std::string expected = Outcome(plain.Apply(values));
        const std::string got = Outcome(kept_.ApplyFresh(started_, values));
        EXPECT_EQ(got, expected);
        EXPECT_EQ(Difference(kept_.Window(), plain.Window()), "");
        EXPECT_EQ(kept_.Read(), plain.Read());
        // The state behind the controls: the next action must agree too.
        EXPECT_EQ(Outcome(kept_.Apply(Opt::ProcessPressure, "3")),
                  Outcome(plain.Apply(Opt::ProcessPressure, "3")));
        EXPECT_EQ(Outcome(kept_.Apply(Opt::Unit, "kg/h")), Outcome(plain.Apply(Opt::Unit, "kg/h")));
        EXPECT_EQ(Difference(kept_.Window(), plain.Window()), "");
        EXPECT_EQ(kept_.Read(), plain.Read());
    }

  private:
    StartedWindow started_;
    Session kept_{started_};
};

struct FreshCase {
    const char* name;
    OptionValues values;
};

std::vector<FreshCase> Cases() {
    return {
        {"nothing", {}},
        {"sensor_only", Values({{Opt::Sensor, "QA70"}})},
        {"sensor_then_range", Values({{Opt::Sensor, "QA70"}, {Opt::Range, "HS"}})},
        {"sensor_then_section",
         Values({{Opt::Sensor, "QA40"}, {Opt::Section, "DN25"}, {Opt::Unit, "m3/h"}})},
        {"sensor_then_gas_then_typed",
         Values({{Opt::Sensor, "QA30"}, {Opt::Gas, "CO2"}, {Opt::Diameter, "80"}})},
        {"sensor_then_typed", Values({{Opt::Sensor, "QA90"}, {Opt::Diameter, "40,5"}})},
        {"sensor_then_reference",
         Values({{Opt::Sensor, "QA20-V"}, {Opt::Reference, "custom"}, {Opt::Unit, "kg/h"}})},
        {"unknown_sensor", Values({{Opt::Sensor, "QA100"}, {Opt::Range, "S"}})},
        {"sensor_then_entry_not_offered", Values({{Opt::Sensor, "QA10"}, {Opt::Section, "DN80"}})},
        {"sensor_then_disabled_box", Values({{Opt::Sensor, "QA40"}, {Opt::Diameter, "50"}})},
        {"sensor_then_disabled_radio", Values({{Opt::Sensor, "QA10"}, {Opt::Unit, "t/h"}})},
        {"message_box_after_kept",
         Values({{Opt::Sensor, "QA70"}, {Opt::Range, "S"}, {Opt::ProcessPressure, "-5"}})},
        {"no_sensor", Values({{Opt::Gas, "Argon"}, {Opt::Unit, "cfm"}})},
    };
}

class ApplyFreshCase : public testing::TestWithParam<FreshCase> {};

// Each case twice on one session: first when the windows are made, then
// when they are found kept.
TEST_P(ApplyFreshCase, EqualsResetThenApply) {
    FreshLines lines;
    lines.ExpectSame(GetParam().values, "first");
    lines.ExpectSame(GetParam().values, "kept");
}

INSTANTIATE_TEST_SUITE_P(Lines, ApplyFreshCase, testing::ValuesIn(Cases()),
                         [](const auto& info) { return std::string(info.param.name); });

// Random lines of valid and invalid values, on one session that keeps
// what it made along the way.
TEST(ApplyFresh, RandomLinesEqualResetThenApply) {
    const std::vector<std::vector<std::string>> choices = {
        {"QA10", "QA20", "QA30", "QA40", "QA50", "QA60", "QA70", "QA80", "QA20-V", "QA90", "QA99"},
        {"DN8", "DN15", "DN20", "DN25", "DN32", "DN40", "DN50", "DN65", "DN80", "DN99"},
        {"L", "S", "M", "HS", "XL"},
        {"12,5", "53.1", "-1", "1e39", "", "x"},
        {"Air", "N2", "CO2", "Argon", "Helium", "Others", "Water"},
        {"287", "8314", "0", "nan"},
        {"standard", "norm", "custom", "other"},
        {"15", "-40", "1e9"},
        {"1013.25", "900", "0"},
        {"m3/h", "m3/min", "l/min", "l/s", "cfm", "kg/h", "kg/min", "kg/s", "lb/h", "t/h", "x"},
        {"flow", "actual", "fad", "dry", "wet"},
        {"20", "30", "40"},
        {"7", "-1", "-2", "0,5", "16"},
        {"35.0", "-273.15", "200"},
        {"90", "0", "101"},
        {"1.01325", "0.5", ""},
        {"25", "-10"},
        {"50", "100"},
    };
    ASSERT_EQ(choices.size(), kOptCount);
    std::mt19937 random(20261213);
    FreshLines lines;
    for (int line = 0; line < 600; ++line) {
        OptionValues values;
        std::string described;
        for (std::size_t o = 0; o < kOptCount; ++o) {
            // The sensor type on most lines, as in real batches; each other
            // option on about one line in four.
            const bool given = o == 0 ? random() % 10 != 0 : random() % 4 == 0;
            if (!given) continue;
            const std::vector<std::string>& texts = choices[o];
            const std::string& text = texts[random() % texts.size()];
            values[static_cast<Opt>(o)] = text;
            described += std::string(NamedOptions()[o].name) + "=" + text + " ";
        }
        lines.ExpectSame(values, "line " + std::to_string(line) + ": " + described);
        if (HasFailure()) return;  // the first line that differs says enough
    }
}

}  // namespace
}  // namespace tarnvik::session
