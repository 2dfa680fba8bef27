/*
 * Builds the table of every pipe from three constant tables kept in hundredths of a millimetre,
 * and hands it out as a span or as pointer lists per standard. BuildTable takes the EN rows once
 * per series, then expands each B36.10M row into schedule and weight-class pipes and each B36.19M
 * row into its schedules. Add labels each pipe and writes its millimetre texts from integers. The
 * table is built on the first call to AllPipes and never changed, so pointers into it stay valid.
 * Its standard pointers are compared by address with the kPipeStandards entries.
 */
#include "sizing/pipe_dimensions.h"

#include <cstddef>
#include <utility>

namespace tarnvik::sizing {

namespace {

// Dimensions in 0.01 mm, as the standards print them; 0 where a standard
// has no such pipe.

// EN 10255, medium and heavy series.
struct EnRow {
    int dn;
    // Eighths of an inch: 12 is 1-1/2, which InchSizeText reduces from 4/8.
    int inchEighths;  // thread size
    int outside;
    int mediumWall;
    int heavyWall;
};
constexpr EnRow kEnRows[] = {
    {8, 2, 1350, 230, 290},     {10, 3, 1720, 230, 290},    {15, 4, 2130, 260, 320},
    {20, 6, 2690, 260, 320},    {25, 8, 3370, 320, 400},    {32, 10, 4240, 320, 400},
    {40, 12, 4830, 320, 400},   {50, 16, 6030, 360, 450},   {65, 20, 7610, 360, 450},
    {80, 24, 8890, 400, 500},   {100, 32, 11430, 450, 540}, {125, 40, 13970, 500, 540},
    {150, 48, 16510, 500, 540},
};

// ASME B36.10M: schedule 10, the weight classes STD and XS, schedules 40
// and 80.
struct CarbonRow {
    int inchEighths;
    int dn;
    int outside;
    int sch10;
    int standard;
    int sch40;
    int extraStrong;
    int sch80;
};
// Rows whose STD wall equals Sch 40, or whose XS wall equals Sch 80, give one pipe with a joint
// designation; where the walls differ, as in the last two rows, BuildTable makes two pipes.
constexpr CarbonRow kCarbonRows[] = {
    {2, 8, 1370, 165, 224, 224, 302, 302},        {3, 10, 1710, 165, 231, 231, 320, 320},
    {4, 15, 2130, 211, 277, 277, 373, 373},       {6, 20, 2670, 211, 287, 287, 391, 391},
    {8, 25, 3340, 277, 338, 338, 455, 455},       {10, 32, 4220, 277, 356, 356, 485, 485},
    {12, 40, 4830, 277, 368, 368, 508, 508},      {16, 50, 6030, 277, 391, 391, 554, 554},
    {20, 65, 7300, 305, 516, 516, 701, 701},      {24, 80, 8890, 305, 549, 549, 762, 762},
    {28, 90, 10160, 305, 574, 574, 808, 808},     {32, 100, 11430, 305, 602, 602, 856, 856},
    {40, 125, 14130, 340, 655, 655, 953, 953},    {48, 150, 16830, 340, 711, 711, 1097, 1097},
    {64, 200, 21910, 376, 818, 818, 1270, 1270},  {80, 250, 27300, 419, 927, 927, 1270, 1509},
    {96, 300, 32380, 457, 953, 1031, 1270, 1748},
};

// ASME B36.19M: schedules 5S, 10S, 40S, 80S.
struct StainlessRow {
    int inchEighths;
    int dn;
    int outside;
    // Indexed like kStainlessSchedules; a 0 wall means the size has no such schedule, and
    // BuildTable skips it.
    int walls[4];
};
constexpr std::string_view kStainlessSchedules[] = {"5S", "10S", "40S", "80S"};
constexpr StainlessRow kStainlessRows[] = {
    {2, 8, 1370, {0, 165, 224, 302}},        {3, 10, 1710, {0, 165, 231, 320}},
    {4, 15, 2130, {165, 211, 277, 373}},     {6, 20, 2670, {165, 211, 287, 391}},
    {8, 25, 3340, {165, 277, 338, 455}},     {10, 32, 4220, {165, 277, 356, 485}},
    {12, 40, 4830, {165, 277, 368, 508}},    {16, 50, 6030, {165, 277, 391, 554}},
    {20, 65, 7300, {211, 305, 516, 701}},    {24, 80, 8890, {211, 305, 549, 762}},
    {28, 90, 10160, {211, 305, 574, 808}},   {32, 100, 11430, {211, 305, 602, 856}},
    {40, 125, 14130, {277, 340, 655, 953}},  {48, 150, 16830, {277, 340, 711, 1097}},
    {64, 200, 21910, {277, 376, 818, 1270}}, {80, 250, 27310, {340, 419, 927, 1270}},
    {96, 300, 32390, {396, 457, 953, 1270}},
};

// 0.01 mm as millimetres with one or two decimals: 6030 "60.3", 391
// "3.91", 27300 "273.0". Integer arithmetic, so no rounding can creep in.
std::string MillimetreText(int hundredths) {
    std::string text = std::to_string(hundredths / 100) + '.';
    const int cents = hundredths % 100;
    text += static_cast<char>('0' + cents / 10);
    // The second decimal is written only when it is not zero, so at least one decimal always
    // remains.
    if (cents % 10 != 0) text += static_cast<char>('0' + cents % 10);
    return text;
}

// "1/4", "1-1/2", "12".
std::string InchSizeText(int eighths) {
    const int whole = eighths / 8;
    int numerator = eighths % 8;
    int denominator = 8;
    // Halves the fraction while it stays even: 12 eighths leave 4/8, then 2/4, then 1/2, giving
    // 1-1/2. Zero eighths give an empty text.
    while (numerator != 0 && numerator % 2 == 0) {
        numerator /= 2;
        denominator /= 2;
    }
    std::string text = whole != 0 ? std::to_string(whole) : std::string();
    if (numerator != 0) {
        if (!text.empty()) text += '-';
        text += std::to_string(numerator) + '/' + std::to_string(denominator);
    }
    return text;
}

void Add(std::vector<PipeSize>& out, const PipeStandard& standard, int dn, int eighths, int outside,
         int wall, std::string designation, std::string name) {
    PipeSize p;
    p.standard = &standard;
    p.name = std::move(name);
    // EN tubes are sized by DN and the ASME pipes by NPS. The test compares addresses, so standard
    // must be an entry of kPipeStandards.
    p.size = &standard == &kEn10255 ? "DN" + std::to_string(dn) : "NPS " + InchSizeText(eighths);
    p.designation = std::move(designation);
    p.dn = dn;
    p.inchEighths = eighths;
    p.outsideHundredths = outside;
    p.wallHundredths = wall;
    p.outsideText = MillimetreText(outside);
    p.wallText = MillimetreText(wall);
    // Inner diameter from integers: 6030 minus 2 times 391 is 5248, written 52.48.
    p.innerText = MillimetreText(p.InnerHundredths());
    out.push_back(std::move(p));
}

std::vector<PipeSize> BuildTable() {
    std::vector<PipeSize> t;
    // All medium tubes come before all heavy ones; the series letter serves as the designation and
    // as part of the name.
    for (const char* series : {"M", "H"}) {
        for (const EnRow& r : kEnRows) {
            const int wall = series[0] == 'M' ? r.mediumWall : r.heavyWall;
            Add(t, kEn10255, r.dn, r.inchEighths, r.outside, wall, series,
                std::string("EN 10255-") + series + " DN" + std::to_string(r.dn));
        }
    }
    for (const CarbonRow& r : kCarbonRows) {
        const std::string nps = "NPS " + InchSizeText(r.inchEighths);
        auto add = [&](int wall, std::string designation, std::string suffix) {
            Add(t, kAsmeB3610M, r.dn, r.inchEighths, r.outside, wall, std::move(designation),
                nps + " " + suffix);
        };
        // Per row: Sch 10 first, then STD and Sch 40 as one pipe or STD before Sch 40, then XS and
        // Sch 80 the same way.
        add(r.sch10, "Sch 10", "Sch 10");
        if (r.standard == r.sch40) {
            add(r.sch40, "Sch 40 / STD", "Sch 40");
        } else {
            add(r.standard, "STD", "STD");
            add(r.sch40, "Sch 40", "Sch 40");
        }
        if (r.extraStrong == r.sch80) {
            add(r.sch80, "Sch 80 / XS", "Sch 80");
        } else {
            add(r.extraStrong, "XS", "XS");
            add(r.sch80, "Sch 80", "Sch 80");
        }
    }
    for (const StainlessRow& r : kStainlessRows) {
        for (std::size_t s = 0; s < std::size(kStainlessSchedules); ++s) {
            if (r.walls[s] == 0) continue;
            const std::string schedule = "Sch " + std::string(kStainlessSchedules[s]);
            Add(t, kAsmeB3619M, r.dn, r.inchEighths, r.outside, r.walls[s], schedule,
                "NPS " + InchSizeText(r.inchEighths) + " " + schedule);
        }
    }
    return t;
}

}  // namespace

std::span<const PipeStandard> PipeStandards() {
    return kPipeStandards;
}

std::span<const PipeSize> AllPipes() {
    // Built once, then never changed.
    static const std::vector<PipeSize> pipes = BuildTable();
    return pipes;
}

// A linear scan that keeps the order of AllPipes.
std::vector<const PipeSize*> PipesOf(const PipeStandard& standard) {
    std::vector<const PipeSize*> out;
    for (const PipeSize& p : AllPipes())
        if (p.standard == &standard) out.push_back(&p);
    return out;
}

}  // namespace tarnvik::sizing
