/*
 * Chooses the pipes to list for a filter text in four steps, each tried only when the one before
 * gives nothing. Empty text lists every pipe, and a text FindPipe resolves lists that one pipe.
 * Otherwise a folded part of the names lists each pipe that contains it, and failing that,
 * FindPipe's candidates are listed.
 */
#include "frontend/pipe_filter.h"

#include <algorithm>

namespace tarnvik::frontend {

namespace {

// ASCII only: the C library's classes follow the process's locale.
std::string Folded(std::string_view text) {
    std::string out;
    for (const char c : text) {
        // Drops the space and the ASCII controls tab through carriage return, so "Sch 40" and
        // "sch40" fold alike.
        if (c == ' ' || (c >= '\t' && c <= '\r')) continue;
        out += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    }
    return out;
}

bool HasPart(const sizing::PipeSize& pipe, const std::string& part) {
    // The bar keeps the three names apart, so a part matches across two names only if it holds a
    // bar itself.
    const std::string names =
        Folded(std::string(pipe.standard->name) + "|" + pipe.name + "|" + pipe.designation);
    return names.find(part) != std::string::npos;
}

}  // namespace

PipeFilter FilterPipes(std::string_view text) {
    PipeFilter filter;
    const std::string part = Folded(text);
    if (part.empty()) {
        for (const sizing::PipeSize& pipe : sizing::AllPipes()) filter.pipes.push_back(&pipe);
        return filter;
    }
    // FindPipe gets the text as typed, not the folded part.
    const sizing::PipeLookup lookup = sizing::FindPipe(text);
    if (lookup) {
        filter.pipes.push_back(lookup.pipe);
        filter.exact = true;
        return filter;
    }
    for (const sizing::PipeSize& pipe : sizing::AllPipes())
        if (HasPart(pipe, part)) filter.pipes.push_back(&pipe);
    if (!filter.pipes.empty()) return filter;

    // Candidates are matched by pipe name against the table, so the list keeps the table's order
    // rather than FindPipe's.
    const auto& near = lookup.error.candidates;
    for (const sizing::PipeSize& pipe : sizing::AllPipes())
        if (std::find(near.begin(), near.end(), pipe.name) != near.end())
            filter.pipes.push_back(&pipe);
    filter.note = lookup.error.reason;  // the list shows the near matches
    return filter;
}

}  // namespace tarnvik::frontend
