#include "sizing/pipe_dimensions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/numbers.h"
#include "named_case.h"
#include "sensors/sensor_catalogue.h"
#include "sizing/pipe_lookup.h"

namespace tarnvik {
namespace {

using sizing::FindPipe;
using sizing::PipeSize;

const PipeSize& Pipe(std::string_view name) {
    const sizing::PipeLookup found = FindPipe(name);
    if (!found) {
        ADD_FAILURE() << name << ": " << found.error.message;
        static const PipeSize none;
        return none;
    }
    return *found.pipe;
}

// Dimensions as the standards print them: outside diameter, wall and the
// inner diameter their tables give, at least one size of every series.
struct PublishedCase {
    const char* name;
    const char* outside;
    const char* wall;
    const char* inner;
};

class PublishedDimensions : public ::testing::TestWithParam<PublishedCase> {};

TEST_P(PublishedDimensions, MatchTheStandard) {
    const PublishedCase& c = GetParam();
    const PipeSize& p = Pipe(c.name);
    EXPECT_EQ(p.name, c.name);
    EXPECT_EQ(p.outsideText, c.outside);
    EXPECT_EQ(p.wallText, c.wall);
    EXPECT_EQ(p.innerText, c.inner);
}

INSTANTIATE_TEST_SUITE_P(
    Table, PublishedDimensions,
    ::testing::Values(PublishedCase{"EN 10255-M DN8", "13.5", "2.3", "8.9"},
                      PublishedCase{"EN 10255-M DN50", "60.3", "3.6", "53.1"},
                      PublishedCase{"EN 10255-M DN150", "165.1", "5.0", "155.1"},
                      PublishedCase{"EN 10255-H DN25", "33.7", "4.0", "25.7"},
                      PublishedCase{"EN 10255-H DN80", "88.9", "5.0", "78.9"},
                      PublishedCase{"EN 10255-H DN150", "165.1", "5.4", "154.3"},
                      PublishedCase{"NPS 1/4 Sch 10", "13.7", "1.65", "10.4"},
                      PublishedCase{"NPS 2 Sch 10", "60.3", "2.77", "54.76"},
                      PublishedCase{"NPS 2 Sch 40", "60.3", "3.91", "52.48"},
                      PublishedCase{"NPS 4 Sch 80", "114.3", "8.56", "97.18"},
                      PublishedCase{"NPS 10 XS", "273.0", "12.7", "247.6"},
                      PublishedCase{"NPS 10 Sch 80", "273.0", "15.09", "242.82"},
                      PublishedCase{"NPS 12 STD", "323.8", "9.53", "304.74"},
                      PublishedCase{"NPS 12 Sch 40", "323.8", "10.31", "303.18"},
                      PublishedCase{"NPS 1/2 Sch 5S", "21.3", "1.65", "18.0"},
                      PublishedCase{"NPS 1/4 Sch 10S", "13.7", "1.65", "10.4"},
                      PublishedCase{"NPS 10 Sch 10S", "273.1", "4.19", "264.72"},
                      PublishedCase{"NPS 12 Sch 40S", "323.9", "9.53", "304.84"},
                      PublishedCase{"NPS 3/4 Sch 80S", "26.7", "3.91", "18.88"}),
    [](const auto& info) {
        std::string name;
        for (char c : std::string(info.param.name))
            if (std::isalnum(static_cast<unsigned char>(c))) name += c;
        return name;
    });

TEST(PipeTable, EveryInnerDiameterIsOutsideMinusTwoWalls) {
    for (const PipeSize& p : sizing::AllPipes()) {
        const double inner = ParseNumber(p.outsideText) - 2 * ParseNumber(p.wallText);
        EXPECT_NEAR(ParseNumber(p.innerText), inner, 1e-9) << p.name;
        EXPECT_EQ(p.InnerDiameter(), ParseNumber(p.innerText)) << p.name;
        EXPECT_GT(p.InnerHundredths(), 0) << p.name;
    }
}

TEST(PipeTable, EveryCanonicalNameFindsItsOwnPipe) {
    for (const PipeSize& p : sizing::AllPipes()) {
        const sizing::PipeLookup found = FindPipe(p.name);
        ASSERT_TRUE(found) << p.name << ": " << found.error.message;
        EXPECT_EQ(found.pipe, &p) << p.name;
    }
}

TEST(PipeTable, StandardsHoldTheirSeriesAndGaps) {
    const auto* en = sizing::FindPipeStandard("EN 10255");
    const auto* carbon = sizing::FindPipeStandard("B36.10M");
    const auto* stainless = sizing::FindPipeStandard("b36.19m");
    ASSERT_TRUE(en && carbon && stainless);
    // 13 sizes in two series; 17 sizes in three schedules plus the three
    // places where STD/XS and the schedule differ; 17 x 4 less the two
    // missing 5S sizes.
    EXPECT_EQ(sizing::PipesOf(*en).size(), 26u);
    EXPECT_EQ(sizing::PipesOf(*carbon).size(), 54u);
    EXPECT_EQ(sizing::PipesOf(*stainless).size(), 66u);
    EXPECT_FALSE(FindPipe("NPS 1/4 Sch 5S"));
    EXPECT_FALSE(FindPipe("NPS 3/8 Sch 5S"));
    EXPECT_EQ(Pipe("NPS 2 Sch 40").designation, "Sch 40 / STD");
    EXPECT_EQ(Pipe("NPS 12 STD").designation, "STD");
    // Sizes ascend within a standard, walls within a size.
    for (const auto& standard : sizing::PipeStandards()) {
        const auto pipes = sizing::PipesOf(standard);
        for (std::size_t i = 1; i < pipes.size(); ++i) {
            const PipeSize& a = *pipes[i - 1];
            const PipeSize& b = *pipes[i];
            if (a.designation.size() == 1) continue;  // EN: M then H
            if (a.inchEighths == b.inchEighths) {
                EXPECT_LT(a.wallHundredths, b.wallHundredths) << a.name << " / " << b.name;
            } else {
                EXPECT_LT(a.inchEighths, b.inchEighths) << a.name << " / " << b.name;
            }
        }
    }
}

// The measuring sections' inner diameters are EN 10255's medium series,
// as the catalogue writes them into the diameter box ("%.1f").
TEST(PipeTable, SensorSectionsAreTheMediumSeries) {
    const SensorInfo& qa80 = GetSensorInfo(kQA80);  // every section, DN8 to DN80
    for (std::size_t i = 0; i < qa80.sections.size(); ++i) {
        const std::string section(qa80.sections[i]);
        const PipeSize& p = Pipe(section + " M");
        const std::string catalogue = FormatFixed(qa80.innerDiameters[i], 1);
        if (section == "DN8") {
            // The catalogue's DN8 section is 8.8 mm: the 2.35 mm wall of the
            // older national tables. EN 10255 gives 13.5 x 2.3, so 8.9 mm.
            EXPECT_EQ(catalogue, "8.8");
            EXPECT_EQ(p.innerText, "8.9");
        } else {
            EXPECT_EQ(p.innerText, catalogue) << section;
        }
    }
}

}  // namespace
}  // namespace tarnvik
