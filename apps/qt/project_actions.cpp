/*
 * Wires six window actions with shortcuts to handlers that work on a frontend::WindowProject.
 * Every question goes through the ProjectPrompts callbacks, which the constructor sets to the real
 * dialogs. Most commands first show any notice the project left, and commands that need an open
 * project answer with kNoProject without one. File suggestions come from the open project's
 * folder, then Documents, then home. Adding a calculation asks again until a point is added or the
 * entry is cancelled, and loading a point refreshes the window and passes the point's pipe to
 * rememberPipe.
 */
#include "project_actions.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "core/control_ids.h"
#include "portable/file_replace.h"
#include "project_dialogs.h"
#include "sizing/pipe_lookup.h"
#include "tarnvik_window.h"
#include "ui/tarnvik_dlg.h"

namespace tarnvik::qt {

namespace {

QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string ToUtf8(const QString& text) {
    return text.toStdString();
}

QAction* MakeAction(QWidget& window, const QString& text, const QKeySequence& key) {
    auto* action = new QAction(text, &window);
    action->setShortcut(key);
    window.addAction(action);  // the shortcut works wherever the window has the focus
    return action;
}

const QString kNoProject = QStringLiteral(
    "No project is open: \"New project…\" (Ctrl+N) makes one, \"Open project…\" "
    "(Ctrl+O) opens one.");

}  // namespace

ProjectActions::ProjectActions(TarnvikWindow& window, std::string settingsFolder,
                               std::function<std::string()> pipeName,
                               std::function<void(const std::string&)> rememberPipe)
    : QObject(&window),
      window_(window),
      project_(std::move(settingsFolder)),
      pipeName_(std::move(pipeName)),
      rememberPipe_(std::move(rememberPipe)) {
    // Mnemonics apart from the other entries of the menus these join.
    new_ = MakeAction(window, QStringLiteral("&New project…"), QKeySequence(Qt::CTRL | Qt::Key_N));
    open_ =
        MakeAction(window, QStringLiteral("&Open project…"), QKeySequence(Qt::CTRL | Qt::Key_O));
    saveAs_ = MakeAction(window, QStringLiteral("Save project &as…"),
                         QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    add_ = MakeAction(window, QStringLiteral("Add this ca&lculation…"),
                      QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P));
    points_ =
        MakeAction(window, QStringLiteral("Project poin&ts…"), QKeySequence(Qt::CTRL | Qt::Key_L));
    report_ =
        MakeAction(window, QStringLiteral("Project &report…"), QKeySequence(Qt::CTRL | Qt::Key_R));
    connect(new_, &QAction::triggered, this, [this] { NewProject(); });
    connect(open_, &QAction::triggered, this, [this] { OpenProject(); });
    connect(saveAs_, &QAction::triggered, this, [this] { SaveProjectAs(); });
    connect(add_, &QAction::triggered, this, [this] { AddCalculation(); });
    connect(points_, &QAction::triggered, this, [this] { ShowPoints(); });
    connect(report_, &QAction::triggered, this, [this] { SaveReport(); });

    // These are the defaults. Each of them can be replaced through Prompts() after construction.
    prompts_.askFields = AskProjectFields;
    prompts_.askProjectFile = AskProjectFileName;
    prompts_.askPoint = AskPointEntry;
    prompts_.confirm = ConfirmProjectChange;
    prompts_.askReportFile = AskReportFileName;
    // The report date also comes through a prompt, so it can be supplied from outside.
    prompts_.today = [] { return QDate::currentDate(); };
    prompts_.offerToOpenReport = OfferToOpenReport;
    prompts_.showMessage = ShowProjectMessage;
}

QList<QAction*> ProjectActions::Actions() const {
    return {new_, open_, saveAs_, add_, points_, report_};
}

void ProjectActions::ReopenLast() {
    project_.ReopenLast();
    // The notice waits for the list of points or the next project
    // command: a start never opens with a message.
}

QString ProjectActions::SuggestedPath(const QString& fileName) const {
    QString folder;
    // Example: for an open project /a/b/p.json the folder is /a/b.
    if (project_.IsOpen()) folder = QFileInfo(FromUtf8(project_.Path())).absolutePath();
    if (folder.isEmpty())
        folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Home is used when Documents is unknown or is not an existing folder. Example: with no
    // project and Documents at ~/Documents, "x.json" gives ~/Documents/x.json.
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) folder = QDir::homePath();
    return QDir(folder).filePath(fileName);
}

void ProjectActions::ShowNotice(const QString& title) {
    // Only a non-empty notice opens a message.
    if (const std::string notice = project_.TakeNotice(); !notice.empty())
        prompts_.showMessage(&window_, title, FromUtf8(notice));
}

void ProjectActions::NewProject() {
    const QString title = QStringLiteral("New project");
    ShowNotice(title);
    const std::optional<project::ProjectFields> fields = prompts_.askFields(&window_);
    if (!fields) return;
    // Example: the title "Plant 3" suggests "Plant 3.json", and an empty title suggests
    // "project.json".
    const QString name = fields->title.empty() ? QStringLiteral("project.json")
                                               : FromUtf8(fields->title) + QStringLiteral(".json");
    const QString path = prompts_.askProjectFile(&window_, title, SuggestedPath(name), true);
    if (path.isEmpty()) return;
    // On failure the error is shown, and the closing ShowNotice still runs. A cancelled file
    // choice skips that closing notice.
    if (const std::string e = project_.New(ToUtf8(path), *fields); !e.empty())
        prompts_.showMessage(&window_, title,
                             QStringLiteral("No project was made:\n") + FromUtf8(e));
    ShowNotice(title);
}

void ProjectActions::OpenProject() {
    const QString title = QStringLiteral("Open project");
    ShowNotice(title);
    const QString path = prompts_.askProjectFile(&window_, title, SuggestedPath(QString()), false);
    if (path.isEmpty()) return;
    if (const std::string e = project_.Open(ToUtf8(path)); !e.empty())
        prompts_.showMessage(&window_, title,
                             QStringLiteral("The project could not be opened:\n") + FromUtf8(e));
    ShowNotice(title);
}

void ProjectActions::SaveProjectAs() {
    const QString title = QStringLiteral("Save project as");
    ShowNotice(title);
    if (!project_.IsOpen()) {
        prompts_.showMessage(&window_, title, kNoProject);
        return;
    }
    const QString path = prompts_.askProjectFile(
        &window_, title, SuggestedPath(QFileInfo(FromUtf8(project_.Path())).fileName()), true);
    if (path.isEmpty()) return;
    if (const std::string e = project_.SaveAs(ToUtf8(path)); !e.empty())
        prompts_.showMessage(&window_, title,
                             QStringLiteral("The project was not saved:\n") + FromUtf8(e));
    ShowNotice(title);
}

void ProjectActions::AddCalculation() {
    const QString title = QStringLiteral("Add this calculation");
    ShowNotice(title);
    if (!project_.IsOpen()) {
        prompts_.showMessage(&window_, title, kNoProject);
        return;
    }
    // The point is taken from the dialog model. The flow unit shown in the prompt is the model's
    // max-flow unit text.
    const dialog::Dialog& model = window_.Dlg().Window();
    const QString unit = FromUtf8(model.GetText(id::kMaxFlowUnit));
    // Every continue asks again with lastEntry_, so a declined replacement or a refused add keeps
    // what was typed.
    for (;;) {
        const std::optional<frontend::PointEntry> entry =
            prompts_.askPoint(&window_, lastEntry_, unit);
        if (!entry) return;
        lastEntry_ = *entry;
        bool replace = false;
        // An existing tag is only overwritten after a yes. A no goes back to the entry so that
        // another tag can be given.
        if (project_.Project().Find(entry->tag)) {
            replace = prompts_.confirm(
                &window_, title,
                QStringLiteral("The project has a point tagged \"%1\" already. Replace it with "
                               "this calculation?")
                    .arg(FromUtf8(entry->tag)));
            if (!replace) continue;  // another tag, then
        }
        // The pipe name is read when the point is added, so it is the pipe the diameter box shows
        // at that moment.
        const frontend::AddedPoint added = project_.Add(model, pipeName_(), *entry, replace);
        if (!added.error.empty()) {
            prompts_.showMessage(
                &window_, title,
                QStringLiteral("The point was not added:\n") + FromUtf8(added.error));
            continue;  // the entry is offered again, to be corrected
        }
        // After a success, the next Add starts from an empty entry.
        lastEntry_ = {};
        // Example: "P1" is added to /plans/site.json. A verdict line follows when the project gave
        // one.
        QString done =
            QStringLiteral("\"%1\" is %2 %3.")
                .arg(FromUtf8(entry->tag),
                     added.replaced ? QStringLiteral("replaced in") : QStringLiteral("added to"),
                     QDir::toNativeSeparators(FromUtf8(project_.Path())));
        if (!added.verdictWords.empty())
            done += QStringLiteral("\nVerdict: ") + FromUtf8(added.verdictWords);
        prompts_.showMessage(&window_, title, done);
        return;
    }
}

void ProjectActions::ShowPoints() {
    // The notice is taken here and shown inside the points dialog rather than as a separate
    // message. The dialog opens even without a project, with kNoProject as its heading.
    const QString notice = FromUtf8(project_.TakeNotice());
    const QString heading =
        project_.IsOpen()
            ? QStringLiteral("Project: ") + QDir::toNativeSeparators(FromUtf8(project_.Path()))
            : kNoProject;
    ProjectPointsDialog dialog(&window_, heading, notice);
    dialog.SetRows(project_.Rows());
    // The callback runs while the dialog is open, so its questions and errors appear over the
    // dialog. The rows are refreshed whether or not the removal succeeded. Capturing dialog by
    // reference holds because the dialog lives until this function returns.
    dialog.removePoint = [this, &dialog](const std::string& tag) {
        const QString title = QStringLiteral("Remove point");
        if (!prompts_.confirm(
                &dialog, title,
                QStringLiteral("Remove the point \"%1\" from the project?").arg(FromUtf8(tag))))
            return;
        if (const std::string e = project_.Remove(tag); !e.empty())
            prompts_.showMessage(&dialog, title, FromUtf8(e));
        dialog.SetRows(project_.Rows());
    };
    if (dialog.exec() != QDialog::Accepted) return;
    // A point is loaded only when the dialog was accepted with a tag chosen.
    if (const std::string tag = dialog.ChosenTag(); !tag.empty()) Load(tag);
}

void ProjectActions::Load(const std::string& tag) {
    const project::LoadedPoint loaded = project_.Load(tag, window_.Dlg());
    if (!loaded.error.empty()) {
        prompts_.showMessage(&window_, QStringLiteral("Project points"),
                             QStringLiteral("The point \"%1\" was not loaded; the window is as "
                                            "it was:\n")
                                     .arg(FromUtf8(tag)) +
                                 FromUtf8(loaded.error));
        return;
    }
    // The model now holds the point, so the widgets are refreshed from it before the point's pipe
    // name is handed on.
    window_.MirrorModel();
    rememberPipe_(loaded.pipeName);
}

void ProjectActions::SaveReport() {
    const QString title = QStringLiteral("Project report");
    ShowNotice(title);
    if (!project_.IsOpen()) {
        prompts_.showMessage(&window_, title, kNoProject);
        return;
    }
    const QFileInfo file(FromUtf8(project_.Path()));
    // Example: the project /p/plant.v2.json suggests plant.v2.html, because completeBaseName keeps
    // everything before the last dot.
    QString suggested = file.completeBaseName() + QStringLiteral(".html");
    // The first report goes next to the project file. Later ones go to the folder last chosen for
    // as long as this object lives.
    if (!reportFolder_.isEmpty())
        suggested = QDir(reportFolder_).filePath(suggested);
    else
        suggested = file.absoluteDir().filePath(suggested);
    const QString path = prompts_.askReportFile(&window_, suggested);
    if (path.isEmpty()) return;
    // The folder is remembered before writing, so even a failed save moves the next suggestion.
    reportFolder_ = QFileInfo(path).absolutePath();
    const QDate today = prompts_.today();
    const frontend::ProjectReport report =
        project_.Report({today.year(), today.month(), today.day()});
    // A write error is shown together with the native path. The offer to open the report follows
    // only a successful write.
    if (const std::string e = portable::WriteFileReplacing(ToUtf8(path), report.html); !e.empty()) {
        prompts_.showMessage(&window_, title,
                             QStringLiteral("The project report could not be saved as\n") +
                                 QDir::toNativeSeparators(path) + QStringLiteral("\n\n") +
                                 FromUtf8(e));
        return;
    }
    prompts_.offerToOpenReport(&window_, path);
}

}  // namespace tarnvik::qt
