// The window's project commands, from its context menu and the keyboard:
//  - "New project…" (Ctrl+N): the project's fields, then a file that does
//    not exist yet;
//  - "Open project…" (Ctrl+O) and "Save project as…" (Ctrl+Shift+S);
//  - "Add this calculation…" (Ctrl+Shift+P): the window's inputs as a
//    measuring point with a tag, a note and the required flows;
//  - "Project points…" (Ctrl+L): the points with their verdicts; one is
//    loaded back into the window, or removed;
//  - "Project report…" (Ctrl+R): the printable report, then the offer to
//    open it.
// Every change is in the project file at once (frontend::WindowProject),
// and the project is opened again at the next start, so Enter or Escape
// closing the window loses no work. The keys are none the window or its
// edit boxes use.
#pragma once

#include <QDate>
#include <QObject>
#include <QString>
#include <functional>
#include <optional>
#include <string>

#include "frontend/window_project.h"

class QAction;
class QWidget;

namespace tarnvik::qt {

class TarnvikWindow;
class ProjectPointsDialog;

// The questions the project commands ask; tests answer them without
// dialogs. The list of points is a dialog of its own (ProjectPointsDialog).
struct ProjectPrompts {
    // A new project's fields; nullopt cancels.
    std::function<std::optional<project::ProjectFields>(QWidget* parent)> askFields;
    // A project file, offered as suggested; empty cancels. forSaving: a
    // file to write, else one to open.
    std::function<QString(QWidget* parent, const QString& title, const QString& suggested,
                          bool forSaving)>
        askProjectFile;
    // The point's tag, note and required flows (in unit); nullopt cancels.
    std::function<std::optional<frontend::PointEntry>(
        QWidget* parent, const frontend::PointEntry& given, const QString& unit)>
        askPoint;
    // A yes-or-no question (replace a point, remove one).
    std::function<bool(QWidget* parent, const QString& title, const QString& question)> confirm;
    std::function<QString(QWidget* parent, const QString& suggested)> askReportFile;
    std::function<QDate()> today;
    std::function<void(QWidget* parent, const QString& path)> offerToOpenReport;
    // What went wrong, or what was done.
    std::function<void(QWidget* parent, const QString& title, const QString& text)> showMessage;
};

class ProjectActions : public QObject {
  public:
    // Adds the commands and their shortcuts to window. pipeName gives the
    // pipe the diameter box shows; rememberPipe is told the pipe of a
    // point loaded into the window.
    ProjectActions(TarnvikWindow& window, std::string settingsFolder,
                   std::function<std::string()> pipeName,
                   std::function<void(const std::string&)> rememberPipe);

    // Opens the project the window had open last, if it still can.
    void ReopenLast();

    void NewProject();
    void OpenProject();
    void SaveProjectAs();
    void AddCalculation();
    void ShowPoints();
    void SaveReport();

    frontend::WindowProject& Project() { return project_; }
    ProjectPrompts& Prompts() { return prompts_; }
    // In menu order.
    QList<QAction*> Actions() const;

  private:
    QString SuggestedPath(const QString& fileName) const;
    // Shows the notice the project left for the user, if any.
    void ShowNotice(const QString& title);
    void Load(const std::string& tag);

    TarnvikWindow& window_;
    frontend::WindowProject project_;
    std::function<std::string()> pipeName_;
    std::function<void(const std::string&)> rememberPipe_;
    QAction* new_;
    QAction* open_;
    QAction* saveAs_;
    QAction* add_;
    QAction* points_;
    QAction* report_;
    frontend::PointEntry lastEntry_;  // offered again after a refusal
    QString reportFolder_;
    ProjectPrompts prompts_;
};

}  // namespace tarnvik::qt
