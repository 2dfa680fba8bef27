// The window's project commands, offscreen through real widgets: a new
// project, points added from the window and loaded back into it, the
// list of points by keyboard, the report, and the project opened again at
// the next start. Every change must be in the file at once.
#include "project_actions.h"

#include <QAccessible>
#include <QKeySequence>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>
#include <functional>
#include <optional>

#include "context_menu_actions.h"
#include "frontend/last_project.h"
#include "next_modal.h"
#include "project/project_file.h"
#include "project_dialogs.h"
#include "sizing/pipe_lookup.h"
#include "tarnvik_app.h"
#include "window_fixture.h"

using tarnvik::frontend::PointEntry;
using tarnvik::qt::ProjectActions;
using tarnvik::qt::ProjectPointsDialog;
using namespace tarnvik::qt::testing;
namespace project = tarnvik::project;

namespace {

// Reads a whole file. An unreadable file gives a marker text instead of empty bytes, so an empty
// file and a missing one never compare equal.
QByteArray ReadBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return "<cannot read>";
    return file.readAll();
}

// The settings folder of one test: the window remembers its project there,
// never in the user's own.
struct Settings {
    QTemporaryDir folder;
    // qFatal stops the whole run before any test could write settings into the user's own folder.
    // The settings folder is a subfolder that does not exist yet.
    Settings() {
        if (!folder.isValid()) qFatal("no temporary folder");
        qputenv("TARNVIK_SETTINGS_DIR", folder.filePath(QStringLiteral("settings")).toUtf8());
    }
    // Unset on destruction, so a later test or Fixture never sees this test's folder.
    ~Settings() { qunsetenv("TARNVIK_SETTINGS_DIR"); }
    // A path inside the temporary folder, beside the settings, for project and report files.
    QString File(const char* name) const { return folder.filePath(QLatin1String(name)); }
    // The settings folder as a std::string, for calls that take one.
    std::string Folder() const { return folder.filePath(QStringLiteral("settings")).toStdString(); }
};

// The prompts answered as a user would, every message kept.
struct Answers {
    // The answer to the fields prompt, with ACME as the customer.
    std::optional<project::ProjectFields> fields =
        project::ProjectFields{"Plant", "ACME", "", "", ""};
    // The answer to every project-file prompt, whether it comes from new, open or save as.
    QString file;
    std::vector<std::optional<PointEntry>> points;  // one per question, then cancel
    bool confirm = true;
    QString reportFile;
    QString offered;  // the report offered to open
    QStringList messages;
    QStringList questions;

    // Replaces each prompt of actions with a lambda that captures this, so the Answers object must
    // stay alive for as long as a prompt may be called.
    void AnswerFor(ProjectActions& actions) {
        tarnvik::qt::ProjectPrompts& p = actions.Prompts();
        p.askFields = [this](QWidget*) { return fields; };
        p.askProjectFile = [this](QWidget*, const QString&, const QString&, bool) { return file; };
        // The queue is used front first: with {A, B}, the first question gets A and the second
        // gets B.
        p.askPoint = [this](QWidget*, const PointEntry&, const QString&) {
            if (points.empty()) return std::optional<PointEntry>();
            std::optional<PointEntry> next = points.front();
            points.erase(points.begin());
            return next;
        };
        // Every question is recorded, so a test can count them, and each is answered with confirm.
        p.confirm = [this](QWidget*, const QString&, const QString& question) {
            questions << question;
            return confirm;
        };
        p.askReportFile = [this](QWidget*, const QString&) { return reportFile; };
        // A fixed day, so the report's date is known in advance.
        p.today = [] { return QDate(2026, 12, 13); };
        p.offerToOpenReport = [this](QWidget*, const QString& path) { offered = path; };
        p.showMessage = [this](QWidget*, const QString&, const QString& text) { messages << text; };
    }
};

// The project commands of the fixture's window.
ProjectActions& Projects(Fixture& f) {
    return f.window.Actions().Projects();
}

// A key pressed in the sensor type list, where the window has the focus.
// A shortcut works in the active window only: a dialog just closed may
// leave none active offscreen.
void Press(Fixture& f, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    f.window.activateWindow();
    // A failed activation only warns. Keys sent to an inactive window are then lost, which a later
    // check shows.
    if (!QTest::qWaitForWindowActive(&f.window)) qWarning("the window did not become active");
    QWidget* list = f.window.ControlWidget(id::kSensorType);
    list->setFocus();
    QTest::keyClick(list, key, modifiers);
}

// A project made by Ctrl+N with one point, FT-1, of a QA70 and a required
// maximum of 100.
void MakeProjectWithOnePoint(Fixture& f, Answers& a, const Settings& s) {
    // The file prompt answers plant.json, so Ctrl+N creates the project there. s must outlive f.
    a.file = s.File("plant.json");
    a.AnswerFor(Projects(f));
    Press(f, Qt::Key_N, Qt::ControlModifier);
    // On failure the collected messages show why the project did not open.
    QVERIFY2(Projects(f).Project().IsOpen(), qPrintable(a.messages.join('\n')));
    ChooseSensor(f, kQA70);
    // Queued before the key press, because the point prompt is asked while Ctrl+Shift+P is
    // handled.
    a.points = {PointEntry{"FT-1", "main", "", "100"}};
    Press(f, Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
    // A failed check here returns from this helper only; the calling test goes on after it.
    QCOMPARE(Projects(f).Project().Project().points.size(), std::size_t(1));
}

}  // namespace

class ProjectActionsTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void addWritesThePointAtOnceWithItsVerdict();
    void refusalsLeaveTheFileAsItWas_data();
    void refusalsLeaveTheFileAsItWas();
    void aPointIsLoadedBackByKeyboard();
    void aPointIsRemovedByKeyboard_data();
    void aPointIsRemovedByKeyboard();
    void reportIsWrittenAndOfferedToOpen();
    void openingABadFileKeepsTheProject();
    void theLastProjectIsOpenedAtTheNextStart();
    void aMovedProjectIsSaidOnceInTheList();
    void shortcutsClashWithNothing();
};

void ProjectActionsTest::addWritesThePointAtOnceWithItsVerdict() {
    Settings s;
    Fixture f;
    Answers a;
    MakeProjectWithOnePoint(f, a, s);
    // The last message is the one for the point just added, and it must carry the verdict.
    QVERIFY2(a.messages.last().contains(QStringLiteral("Verdict: fits")),
             qPrintable(a.messages.last()));

    // The file holds the point as the window showed it, at once.
    const project::ProjectReading reading =
        project::ReadProjectFile(s.File("plant.json").toStdString());
    QVERIFY(reading.Complete());
    QCOMPARE(reading.project.points.size(), std::size_t(1));
    QCOMPARE(reading.project.points[0].tag, std::string("FT-1"));
    QCOMPARE(reading.project.points[0].requiredMax, std::optional<std::string>("100"));
    QCOMPARE(reading.project.fields.customer, std::string("ACME"));

    // A pipe chosen for the window goes with the point.
    ChooseSensor(f, kQA30);
    // The pipe is looked up by name and typed into the window. Its pipe pointer is dereferenced,
    // so the name must exist in the table.
    QVERIFY(f.window.Actions().TypePipe(*tarnvik::sizing::FindPipe("NPS 2 Sch 40").pipe));
    a.points = {PointEntry{"FT-2", "", "", ""}};
    // FT-2 is added with the pipe now chosen, and the second entry in the file must name it.
    Press(f, Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
    const project::ProjectReading again =
        project::ReadProjectFile(s.File("plant.json").toStdString());
    QCOMPARE(again.project.points.size(), std::size_t(2));
    QCOMPARE(again.project.points[1].pipe, std::optional<std::string>("NPS 2 Sch 40"));
    // Adding points never ends the window's dialog.
    QVERIFY(!f.dlg.Window().Ended());
}

void ProjectActionsTest::refusalsLeaveTheFileAsItWas_data() {
    // Each row gives an action run on the one-point project, a fragment the first message must
    // contain (empty means no message at all), and the number of confirmation questions asked.
    QTest::addColumn<std::function<void(Fixture&, Answers&)>>("act");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("questions");
    using Act = std::function<void(Fixture&, Answers&)>;
    QTest::newRow("existing tag, not replaced") << Act([](Fixture& f, Answers& a) {
        // FT-1 exists already. The one question asks whether to replace it, and the answer is no.
        a.confirm = false;
        a.points = {PointEntry{"FT-1", "", "", ""}};
        Press(f, Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
    }) << QString() << 1;
    QTest::newRow("required flow with a unit") << Act([](Fixture& f, Answers& a) {
        // A unit inside the required minimum is refused, and the message names required-min.
        a.points = {PointEntry{"FT-2", "", "60 m3/h", ""}};
        Press(f, Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
    }) << QStringLiteral("required-min") << 0;
    QTest::newRow("a pressure the window refuses") << Act([](Fixture& f, Answers& a) {
        // The window's own message box for the pressure, answered.
        OnNextModal<QMessageBox>([](QMessageBox& box) { box.accept(); });
        Type(f, id::kProcessPressure, QStringLiteral("-1.5"));
        a.points = {PointEntry{"FT-2", "", "", ""}};
        Press(f, Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
    }) << QStringLiteral("Pressure is not correct!")
                                                   << 0;
    QTest::newRow("new project over an existing file")
        << Act([](Fixture& f, Answers&) { Press(f, Qt::Key_N, Qt::ControlModifier); })
        << QStringLiteral("exists already") << 0;
    QTest::newRow("cancelled entry") << Act([](Fixture& f, Answers& a) {
        // An empty queue makes the point prompt answer nothing at its first question.
        a.points = {};
        Press(f, Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
    }) << QString() << 0;
}

// The file must be byte for byte as before, the project in memory must still hold one point, and
// the questions and messages must be as the row says.
void ProjectActionsTest::refusalsLeaveTheFileAsItWas() {
    QFETCH(std::function<void(Fixture&, Answers&)>, act);
    QFETCH(QString, message);
    QFETCH(int, questions);
    Settings s;
    Fixture f;
    Answers a;
    MakeProjectWithOnePoint(f, a, s);
    const QByteArray before = ReadBytes(s.File("plant.json"));
    // Cleared, so only messages caused by the row's action are judged.
    a.messages.clear();
    act(f, a);
    QCOMPARE(ReadBytes(s.File("plant.json")), before);
    QCOMPARE(Projects(f).Project().Project().points.size(), std::size_t(1));
    QCOMPARE(a.questions.size(), questions);
    if (message.isEmpty()) {
        QVERIFY2(a.messages.isEmpty(), qPrintable(a.messages.join('\n')));
    } else {
        QVERIFY(!a.messages.isEmpty());
        QVERIFY2(a.messages.first().contains(message), qPrintable(a.messages.first()));
    }
}

void ProjectActionsTest::aPointIsLoadedBackByKeyboard() {
    Settings s;
    Fixture f;
    Answers a;
    MakeProjectWithOnePoint(f, a, s);
    // FT-1's maximum flow under QA70, remembered for comparison once FT-1 is loaded back.
    const QString maxFlow = f.Widget<QLineEdit>(id::kMaxFlow)->text();
    ChooseSensor(f, kQA30);
    a.points = {PointEntry{"FT-2", "", "1", "100000"}};
    Press(f, Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
    // QA30 with FT-2 gives other results, so loading FT-1 back has a visible effect.
    QVERIFY(f.Widget<QLineEdit>(id::kMaxFlow)->text() != maxFlow);

    bool seen = false;
    // Set up before Ctrl+L, because the dialog's own event loop blocks until it closes.
    OnNextModal<ProjectPointsDialog>([&seen](ProjectPointsDialog& d) {
        seen = true;
        // The list must have the keyboard focus as soon as the dialog opens.
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(d.List()));
        QCOMPARE(d.List()->topLevelItemCount(), 2);
        QCOMPARE(d.List()->topLevelItem(0)->text(0), QStringLiteral("FT-1"));
        // Column 8 holds each point's verdict: FT-1 fits, and FT-2, at 100000, does not.
        QCOMPARE(d.List()->topLevelItem(0)->text(8), QStringLiteral("fits"));
        QVERIFY2(d.List()->topLevelItem(1)->text(8).startsWith(QStringLiteral("does not fit: ")),
                 qPrintable(d.List()->topLevelItem(1)->text(8)));
        QVERIFY(d.Notice()->isHidden());
        const QString name =
            QAccessible::queryAccessibleInterface(d.List())->text(QAccessible::Name);
        QCOMPARE(name, QStringLiteral("Project points"));
        // Home selects the first row. Return then loads that point and closes the dialog.
        QTest::keyClick(d.List(), Qt::Key_Home);
        QCOMPARE(d.ChosenTag(), std::string("FT-1"));
        QTest::keyClick(d.List(), Qt::Key_Return);
    });
    Press(f, Qt::Key_L, Qt::ControlModifier);
    // seen proves that the dialog appeared. Without it, a dialog that never opened would leave its
    // checks unrun and the test would pass.
    QVERIFY(seen);
    // The window shows FT-1 again, as a fresh window does.
    QCOMPARE(f.Widget<QComboBox>(id::kSensorType)->currentIndex(), kQA70);
    // Loading FT-1 restores its sensor and with it the results remembered above.
    QCOMPARE(f.Widget<QLineEdit>(id::kMaxFlow)->text(), maxFlow);
    QVERIFY(!f.dlg.Window().Ended());
    // And it still takes the user's input.
    ChooseSensor(f, kQA30);
    QVERIFY(f.Widget<QLineEdit>(id::kMaxFlow)->text() != maxFlow);
}

void ProjectActionsTest::aPointIsRemovedByKeyboard_data() {
    QTest::addColumn<bool>("confirmed");
    QTest::newRow("confirmed") << true;
    QTest::newRow("declined") << false;
}

// Delete in the list asks one question. When confirmed, it removes the row, the point and the
// entry in the file; when declined, all three stay as they were.
void ProjectActionsTest::aPointIsRemovedByKeyboard() {
    QFETCH(bool, confirmed);
    Settings s;
    Fixture f;
    Answers a;
    MakeProjectWithOnePoint(f, a, s);
    const QByteArray before = ReadBytes(s.File("plant.json"));
    a.confirm = confirmed;
    int rowsAfter = -1;
    OnNextModal<ProjectPointsDialog>([&rowsAfter](ProjectPointsDialog& d) {
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(d.List()));
        QTest::keyClick(d.List(), Qt::Key_Delete);
        rowsAfter = d.List()->topLevelItemCount();
        // Escape closes the dialog so that Press can return.
        QTest::keyClick(&d, Qt::Key_Escape);
    });
    Press(f, Qt::Key_L, Qt::ControlModifier);
    QCOMPARE(a.questions.size(), 1);
    QCOMPARE(rowsAfter, confirmed ? 0 : 1);
    // The file is unchanged exactly when the removal was declined.
    QCOMPARE(ReadBytes(s.File("plant.json")) == before, !confirmed);
    QCOMPARE(Projects(f).Project().Project().points.size(), std::size_t(confirmed ? 0 : 1));
}

void ProjectActionsTest::reportIsWrittenAndOfferedToOpen() {
    Settings s;
    Fixture f;
    Answers a;
    MakeProjectWithOnePoint(f, a, s);
    // The report prompt answers a path beside the project.
    a.reportFile = s.File("plant.html");
    Press(f, Qt::Key_R, Qt::ControlModifier);
    QCOMPARE(a.offered, a.reportFile);
    const QByteArray html = ReadBytes(a.reportFile);
    QVERIFY(html.startsWith("<!DOCTYPE html>"));
    QVERIFY(html.contains("FT-1"));
    // The fixed day from the today prompt appears in the report.
    QVERIFY(html.contains("2026-12-13"));

    // Cancelling the file dialog writes nothing.
    a.offered.clear();
    // An empty path is the answer of a cancelled file dialog: nothing is written and nothing is
    // offered.
    a.reportFile = QString();
    Press(f, Qt::Key_R, Qt::ControlModifier);
    QVERIFY(a.offered.isEmpty());
}

void ProjectActionsTest::openingABadFileKeepsTheProject() {
    Settings s;
    Fixture f;
    Answers a;
    MakeProjectWithOnePoint(f, a, s);
    {
        QFile bad(s.File("bad.json"));
        QVERIFY(bad.open(QIODevice::WriteOnly));
        // A file in the project format that the program must refuse to open.
        bad.write("{\"format\": \"tarnvik-project\", \"version\": 9, \"points\": []}\n");
    }
    a.messages.clear();
    a.file = s.File("bad.json");
    Press(f, Qt::Key_O, Qt::ControlModifier);
    // Exactly one message, and it names the refused file.
    QCOMPARE(a.messages.size(), 1);
    QVERIFY2(a.messages[0].contains(s.File("bad.json")), qPrintable(a.messages[0]));
    // The project open before stays open at its own path.
    QCOMPARE(Projects(f).Project().Path(), s.File("plant.json").toStdString());

    // "Save project as" continues in the new file.
    a.file = s.File("copy.json");
    // Ctrl+Shift+S saves as copy.json, which then becomes the open project. Its bytes must equal
    // plant.json's.
    Press(f, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(Projects(f).Project().Path(), s.File("copy.json").toStdString());
    QCOMPARE(ReadBytes(s.File("copy.json")), ReadBytes(s.File("plant.json")));
}

void ProjectActionsTest::theLastProjectIsOpenedAtTheNextStart() {
    Settings s;
    {
        Fixture f;
        Answers a;
        MakeProjectWithOnePoint(f, a, s);
        // Enter closes the window; the point is in the file already.
        QTest::keyClick(f.window.ControlWidget(id::kSensorType), Qt::Key_Return);
        QVERIFY(f.dlg.Window().Ended());
    }
    Fixture next;
    // A fresh window reopens the project remembered in s's settings folder.
    Projects(next).ReopenLast();
    QVERIFY(Projects(next).Project().IsOpen());
    QCOMPARE(Projects(next).Project().Path(), s.File("plant.json").toStdString());
    QCOMPARE(Projects(next).Project().Project().points.size(), std::size_t(1));
    // An empty notice means the reopening had nothing to tell the user.
    QCOMPARE(Projects(next).Project().TakeNotice(), std::string());
}

void ProjectActionsTest::aMovedProjectIsSaidOnceInTheList() {
    Settings s;
    {
        Fixture f;
        Answers a;
        MakeProjectWithOnePoint(f, a, s);
    }
    // The remembered path now points to no file.
    QVERIFY(QFile::rename(s.File("plant.json"), s.File("moved.json")));
    Fixture next;
    Answers a;
    a.AnswerFor(Projects(next));
    // Reopening fails quietly: no message at start, and no project open.
    Projects(next).ReopenLast();  // no message at start
    QVERIFY(a.messages.isEmpty());
    QVERIFY(!Projects(next).Project().IsOpen());

    QStringList notices;
    // Records the dialog's notice, or an empty text when the notice is hidden, and then closes the
    // dialog with Escape.
    const auto look = [&notices](ProjectPointsDialog& d) {
        notices << (d.Notice()->isHidden() ? QString() : d.Notice()->text());
        QTest::keyClick(&d, Qt::Key_Escape);
    };
    OnNextModal<ProjectPointsDialog>(look);
    Press(next, Qt::Key_L, Qt::ControlModifier);
    OnNextModal<ProjectPointsDialog>(look);
    Press(next, Qt::Key_L, Qt::ControlModifier);
    // The first showing names the missing plant.json; the second has no notice, so the move is
    // told once.
    QCOMPARE(notices.size(), 2);
    QVERIFY2(notices[0].contains(QStringLiteral("plant.json")), qPrintable(notices[0]));
    QCOMPARE(notices[1], QString());
}

void ProjectActionsTest::shortcutsClashWithNothing() {
    Settings s;
    Fixture f;
    // The window's other commands, and the keys its edit boxes and lists
    // take for themselves.
    QList<QKeySequence> taken = {QKeySequence(Qt::CTRL | Qt::Key_D),
                                 QKeySequence(Qt::CTRL | Qt::Key_S),
                                 QKeySequence(Qt::CTRL | Qt::Key_C),
                                 QKeySequence(Qt::CTRL | Qt::Key_T),
                                 QKeySequence(Qt::Key_Return),
                                 QKeySequence(Qt::Key_Escape),
                                 QKeySequence(Qt::Key_F4)};
    for (const QKeySequence::StandardKey key :
         {QKeySequence::Undo, QKeySequence::Redo, QKeySequence::Cut, QKeySequence::Paste,
          QKeySequence::SelectAll, QKeySequence::DeleteEndOfLine, QKeySequence::DeleteStartOfWord,
          QKeySequence::DeleteEndOfWord, QKeySequence::MoveToStartOfLine,
          QKeySequence::MoveToEndOfLine, QKeySequence::Deselect})
        taken += QKeySequence::keyBindings(key);
    // Ctrl+U and Ctrl+K edit the line in Qt's edit boxes on Linux, and
    // Ctrl+Shift+A deselects there on KDE and GNOME desktops (not offscreen).
    taken += {QKeySequence(Qt::CTRL | Qt::Key_U), QKeySequence(Qt::CTRL | Qt::Key_K),
              QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_A)};
    // Each action's shortcut is added to taken once checked, so two project actions that share a
    // key fail as well.
    for (QAction* action : Projects(f).Actions()) {
        const QKeySequence key = action->shortcut();
        // Every project action must have a shortcut; the message names the action that lacks one.
        QVERIFY2(!key.isEmpty(), qPrintable(action->text()));
        QVERIFY2(!taken.contains(key), qPrintable(action->text() + ' ' + key.toString()));
        taken += key;
    }
}

int main(int argc, char** argv) {
    // The program's own application object, so the tests run with its style and settings.
    tarnvik::qt::CTarnvikApp app(argc, argv);
    ProjectActionsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "project_actions_test.moc"
