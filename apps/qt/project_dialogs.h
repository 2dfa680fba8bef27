// The dialogs of the window's project commands: the new project's fields,
// the project file, the point to add, the list of points and the report's
// offer to open. Each is keyboard-usable (mnemonics, labels as buddies, a
// default button) and names its parts for screen readers.
#pragma once

#include <QDialog>
#include <QString>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "frontend/window_project.h"
#include "project/measuring_point.h"

class QLabel;
class QPushButton;
class QTreeWidget;

namespace tarnvik::qt {

// Title, customer, project number, author and notes of a new project;
// nullopt when the user cancels.
std::optional<project::ProjectFields> AskProjectFields(QWidget* parent);

// A file dialog for a project file: for saving (".json" added to a name
// without a suffix) or for opening an existing one. Empty when cancelled.
QString AskProjectFileName(QWidget* parent, const QString& title, const QString& suggested,
                           bool forSaving);

// "Add this calculation": tag, note and the required flows, in unit (the
// window's flow unit as shown); nullopt when the user cancels.
std::optional<frontend::PointEntry> AskPointEntry(QWidget* parent,
                                                  const frontend::PointEntry& given,
                                                  const QString& unit);

// A file dialog for the report's HTML file; empty when cancelled.
QString AskReportFileName(QWidget* parent, const QString& suggested);

// Says where the report went and offers to open it in the web browser.
void OfferToOpenReport(QWidget* parent, const QString& path);

// A question with Yes and No, No the default; true for Yes.
bool ConfirmProjectChange(QWidget* parent, const QString& title, const QString& question);

// A message of the project commands (an error or what was done).
void ShowProjectMessage(QWidget* parent, const QString& title, const QString& text);

// The points of the open project with their verdicts. Enter or a double
// click loads the chosen point into the window (the dialog then closes);
// Delete or "Remove" removes it through removePoint, which is given the
// tag and shows the rows again itself (SetRows).
class ProjectPointsDialog : public QDialog {
  public:
    // heading names the project; notice, when not empty, is shown above
    // the list (why the last project was not opened again, say).
    ProjectPointsDialog(QWidget* parent, const QString& heading, const QString& notice);

    void SetRows(const std::vector<frontend::ProjectRow>& rows);
    // Called with the chosen point's tag on "Remove".
    std::function<void(const std::string& tag)> removePoint;

    // The tag of the chosen point once the dialog is accepted.
    std::string ChosenTag() const;

    QTreeWidget* List() const { return list_; }
    QPushButton* LoadButton() const { return load_; }
    QPushButton* RemoveButton() const { return remove_; }
    QLabel* Notice() const { return notice_; }

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void UpdateButtons();
    void RemoveChosen();

    QTreeWidget* list_;
    QPushButton* load_;
    QPushButton* remove_;
    QLabel* notice_;
    QLabel* empty_;
};

}  // namespace tarnvik::qt
