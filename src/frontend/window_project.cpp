/*
 * Holds the project open in a window, with its file path and the exact text last read from or
 * written to that file. Every open, new and save goes through SetOpen, which also remembers the
 * path as the last project; ReopenLast opens that one again at start. Add and Remove work on a
 * copy, which replaces the project only after Store writes it. Store refuses when the file's bytes
 * differ from the remembered text. Failures no caller receives are kept as a notice that
 * TakeNotice hands out once.
 */
#include "frontend/window_project.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <utility>

#include "frontend/last_project.h"
#include "portable/utf8_path.h"
#include "project/point_from_window.h"
#include "project/point_results.h"
#include "project/project_file.h"
#include "session/message_text.h"
#include "ui/tarnvik_dlg.h"

namespace tarnvik::frontend {

namespace {

// An empty form entry means no bound, so it becomes nullopt rather than an empty required value.
std::optional<std::string> Given(const std::string& text) {
    if (text.empty()) return std::nullopt;
    return text;
}

// The file's bytes; nullopt when it cannot be read (it is gone, say).
std::optional<std::string> ReadBytes(const std::string& path) {
    std::ifstream in(portable::PathFromUtf8(path), std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return text.str();
}

bool Exists(const std::string& path) {
    std::error_code ec;
    const std::filesystem::path file = portable::PathFromUtf8(path);
    // is_symlink also counts a link whose target is missing, which exists does not. New therefore
    // refuses such a path too.
    return std::filesystem::exists(file, ec) || std::filesystem::is_symlink(file, ec);
}

}  // namespace

WindowProject::WindowProject(std::string settingsFolder)
    : settingsFolder_(std::move(settingsFolder)) {}

WindowProject::~WindowProject() = default;

void WindowProject::SetOpen(std::string path, project::Project project, std::string onDisk) {
    path_ = std::move(path);
    project_ = std::move(project);
    onDisk_ = std::move(onDisk);
    // A failure to remember does not undo the open; it only leaves a notice.
    if (std::string e = RememberLastProject(settingsFolder_, path_); !e.empty())
        notice_ = "The project will not be opened again at the next start: " + e;
}

void WindowProject::ReopenLast() {
    const RecalledProject recalled = RecallLastProject(settingsFolder_);
    if (!recalled.problem.empty()) {
        notice_ = "The last project could not be opened again: " + recalled.problem;
        return;
    }
    // Nothing remembered: the window starts with no project and no notice.
    if (recalled.path.empty()) return;
    if (std::string e = Open(recalled.path); !e.empty())
        notice_ = "The last project could not be opened again: " + e;
}

std::string WindowProject::New(const std::string& path, const project::ProjectFields& fields) {
    if (path.empty()) return "no file was named for the project";
    // New never replaces a file: an existing path is refused before anything is written.
    if (Exists(path)) return session::Quoted(path) + " exists already; it is left as it is";
    project::Project project;
    project.fields = fields;
    if (std::string e = project::WriteProjectFile(path, project); !e.empty()) return e;
    // onDisk_ is set from ProjectText, which Store later compares with the file's bytes.
    std::string text = project::ProjectText(project);
    SetOpen(path, std::move(project), std::move(text));
    return "";
}

std::string WindowProject::Open(const std::string& path) {
    project::ProjectReading reading = project::ReadProjectFile(path);
    if (!reading.error.empty()) return reading.error;
    if (!reading.pointErrors.empty()) {
        std::string why;
        for (const std::string& e : reading.pointErrors) why += e + "\n";
        // One message lists every point that could not be read, one per line, and nothing is
        // opened.
        return why + "The project is not opened until every point can be read.";
    }
    SetOpen(path, std::move(reading.project), std::move(reading.fileText));
    return "";
}

std::string WindowProject::SaveAs(const std::string& path) {
    if (!IsOpen()) return "no project is open";
    if (path.empty()) return "no file was named for the project";
    if (std::string e = project::WriteProjectFile(path, project_); !e.empty()) return e;
    // The window moves to the new path, and that path is remembered as the last project.
    SetOpen(path, project_, project::ProjectText(project_));
    return "";
}

std::string WindowProject::Store(project::Project project) {
    // Another program's change would be lost under this one. A file that
    // is gone is made again: nothing of it can be lost.
    if (const std::optional<std::string> now = ReadBytes(path_); now && *now != onDisk_)
        return session::Quoted(path_) +
               " was changed by another program since the window read it; it is left as it "
               "is. Open the project again to go on with what it holds now.";
    // The text is made before the project is moved. project_ and onDisk_ change only after the
    // write succeeds.
    std::string text = project::ProjectText(project);
    if (std::string e = project::WriteProjectFile(path_, project); !e.empty()) return e;
    project_ = std::move(project);
    onDisk_ = std::move(text);
    return "";
}

AddedPoint WindowProject::Add(const dialog::Dialog& window, std::string_view pipeName,
                              const PointEntry& entry, bool replace) {
    AddedPoint added;
    if (!IsOpen()) {
        added.error = "no project is open: make a new one or open one first";
        return added;
    }
    project::MeasuringPoint point = project::PointFromWindow(window, pipeName);
    point.tag = entry.tag;
    point.note = entry.note;
    point.requiredMin = Given(entry.requiredMin);
    point.requiredMax = Given(entry.requiredMax);
    if (std::string e = project::PointProblem(point); !e.empty()) {
        added.error = e;
        return added;
    }
    // Works on a copy, so a refusal or a failed write leaves project_ as it was.
    project::Project changed = project_;
    project::MeasuringPoint* existing = changed.Find(point.tag);
    // A duplicate tag is an error unless replace is set. In that case the existing point is
    // overwritten where it stands, keeping its position.
    if (existing && !replace) {
        added.error = "the tag " + session::Quoted(point.tag) + " is in the project already";
        return added;
    }
    // A point the window refuses cannot be computed again when the project
    // is opened: it is refused here, where the user can still correct it.
    if (!evaluator_) evaluator_ = std::make_unique<project::PointEvaluator>();
    const project::PointResults results = evaluator_->Evaluate(point);
    if (!results.accepted) {
        added.error = results.error;
        return added;
    }
    added.replaced = existing != nullptr;
    if (existing)
        *existing = point;
    else
        changed.points.push_back(point);
    if (std::string e = Store(std::move(changed)); !e.empty()) {
        added.error = e;
        // replaced tells of a stored change, so a failed write clears it.
        added.replaced = false;
        return added;
    }
    added.verdictWords = results.verdict.Words();
    return added;
}

std::string WindowProject::Remove(std::string_view tag) {
    if (!IsOpen()) return "no project is open";
    project::Project changed = project_;
    const auto old = changed.points.size();
    // Removes every point with the tag. When none has it, this is an error and the file is not
    // written.
    std::erase_if(changed.points, [tag](const project::MeasuringPoint& p) { return p.tag == tag; });
    if (changed.points.size() == old)
        return "no point has the tag " + session::Quoted(tag) + " in the project";
    return Store(std::move(changed));
}

std::vector<ProjectRow> WindowProject::Rows() {
    std::vector<ProjectRow> rows;
    // An empty project returns without making an evaluator.
    if (project_.points.empty()) return rows;
    if (!evaluator_) evaluator_ = std::make_unique<project::PointEvaluator>();
    rows.reserve(project_.points.size());
    for (const project::MeasuringPoint& point : project_.points) {
        const project::PointResults results = evaluator_->Evaluate(point);
        rows.push_back({project::Summarise(point, results), results.verdict.Words()});
    }
    return rows;
}

// MakeProjectReport makes its own evaluator, so evaluator_ is neither made nor used here.
ProjectReport WindowProject::Report(const CivilDate& date) const {
    return MakeProjectReport(project_, date);
}

project::LoadedPoint WindowProject::Load(std::string_view tag, CTarnvikDlg& live) const {
    const project::MeasuringPoint* point = project_.Find(tag);
    if (!point) {
        project::LoadedPoint none;
        none.error = "no point has the tag " + session::Quoted(tag) + " in the project";
        return none;
    }
    return project::LoadPointIntoWindow(live, *point);
}

std::string WindowProject::TakeNotice() {
    // Returns the notice and clears it, so each notice is shown once.
    return std::exchange(notice_, std::string());
}

}  // namespace tarnvik::frontend
