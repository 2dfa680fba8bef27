// The project a calculator window has open: what a window driver's project
// commands (new, open, save as, add this calculation, the list of points,
// the report, a point back into the window) do, without a toolkit. Every
// change is written to the file at once, whole or not at all, so closing
// the window (Enter, Escape) never loses work; a change the file cannot
// take is undone in memory too, so the window never shows what the file
// does not hold. A file changed by another program (the command line's
// "project add", an editor) since the window read or wrote it is never
// overwritten: the change is refused until the project is opened again.
// The path of the project is remembered in the settings folder
// (frontend/last_project.h) for the next start.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/civil_date.h"
#include "dialog/dialog.h"
#include "frontend/project_report.h"
#include "project/measuring_point.h"
#include "project/point_into_window.h"
#include "project/point_summary.h"

namespace tarnvik {
class CTarnvikDlg;
}
namespace tarnvik::project {
class PointEvaluator;
}

namespace tarnvik::frontend {

// What "Add this calculation" asks beside the window's inputs.
struct PointEntry {
    std::string tag;
    std::string note;
    std::string requiredMin;  // "" for none
    std::string requiredMax;  // "" for none
};

// One line of the list of points: the summary the command line's list
// and the page show, and the verdict in words.
struct ProjectRow {
    project::PointSummary summary;
    std::string verdictWords;  // project::Verdict::Words(), "" with no range
};

struct AddedPoint {
    std::string error;  // why nothing was added; the file is as it was
    bool replaced = false;
    std::string verdictWords;  // the new point's verdict, "" with no range
};

class WindowProject {
  public:
    // settingsFolder is where the last project is remembered; empty
    // remembers nothing.
    explicit WindowProject(std::string settingsFolder);
    ~WindowProject();
    WindowProject(const WindowProject&) = delete;
    WindowProject& operator=(const WindowProject&) = delete;

    bool IsOpen() const { return !path_.empty(); }
    // The open project's file (UTF-8); empty for none.
    const std::string& Path() const { return path_; }
    const project::Project& Project() const { return project_; }

    // Opens the project remembered last, if any. A project that can no
    // longer be opened (moved, removed, spoilt) is no error: the window
    // starts without one and Notice() says why, once.
    void ReopenLast();

    // A new, empty project in path, which must not exist: an existing file
    // is never replaced. Empty on success, else why (nothing changed).
    std::string New(const std::string& path, const project::ProjectFields& fields);
    // The project in path. The error names the file and the place (line
    // and column, or the point); the open project then stays as it was. A
    // file with a point that cannot be read is not opened, as writing it
    // back would drop that point.
    std::string Open(const std::string& path);
    // Writes the project to path (replacing it) and continues there.
    std::string SaveAs(const std::string& path);

    // The window's inputs as a point (project::PointFromWindow), pipeName
    // for the pipe the diameter box shows. Refused, with the reason, for
    // no open project, an entry the project cannot take, a tag the project
    // has (unless replace) and inputs the window refuses.
    AddedPoint Add(const dialog::Dialog& window, std::string_view pipeName, const PointEntry& entry,
                   bool replace);
    // Empty on success, else why (no such tag, the file not written).
    std::string Remove(std::string_view tag);

    // Every point with its results computed again, in the project's order.
    std::vector<ProjectRow> Rows();
    ProjectReport Report(const CivilDate& date) const;
    // The point of tag shown in live, as a fresh window shows it; the
    // window is left as it was on error (see project::LoadPointIntoWindow).
    project::LoadedPoint Load(std::string_view tag, CTarnvikDlg& live) const;

    // A message for the user the driver shows once, in the list of points
    // or the next project dialog: why the last project was not reopened,
    // or why the settings folder could not remember the project. Taking it
    // clears it.
    std::string TakeNotice();

  private:
    // Writes project to the open file; on success it becomes the open
    // project. Empty on success, else why.
    std::string Store(project::Project project);
    void SetOpen(std::string path, project::Project project, std::string onDisk);

    std::string settingsFolder_;
    std::string path_;
    project::Project project_;
    // The file's bytes as the window last read or wrote them.
    std::string onDisk_;
    std::string notice_;
    std::unique_ptr<project::PointEvaluator> evaluator_;  // made on first use
};

}  // namespace tarnvik::frontend
