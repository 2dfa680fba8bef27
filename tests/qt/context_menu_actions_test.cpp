// The window's context menu and shortcuts, offscreen through real widgets:
// the pipe sizes dialog, the sizing sheet and the copied results, each
// compared with what the library gives for the same window.
#include "context_menu_actions.h"

#include <QAccessible>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>
#include <functional>

#include "../locale_guard.h"
#include "frontend/pipe_filter.h"
#include "frontend/program_version.h"
#include "next_modal.h"
#include "pipe_sizes_dialog.h"
#include "session/calculation_context.h"
#include "sheet_prompts.h"
#include "sizing/finder_and_table_charts.h"
#include "sizing/pipe_lookup.h"
#include "sizing/range_table.h"
#include "sizing/sizing_sheet.h"
#include "tarnvik_app.h"
#include "window_fixture.h"

using tarnvik::frontend::SheetFields;
using tarnvik::qt::PipeSizesDialog;
using namespace tarnvik::qt::testing;
namespace sizing = tarnvik::sizing;

namespace {

// Looks up a pipe by name in the library. An unknown name stops the program through qFatal, so the
// pointer is dereferenced only after the lookup tested true.
const sizing::PipeSize& Pipe(const char* name) {
    const sizing::PipeLookup found = sizing::FindPipe(name);
    if (!found) qFatal("no pipe %s", name);
    return *found.pipe;
}

// Collects the column 1 text of top-level rows that are not hidden, in list order. Filtered-out
// rows are hidden, so the result is what the user sees.
QStringList VisibleRows(const QTreeWidget& list) {
    QStringList names;
    for (int i = 0; i < list.topLevelItemCount(); ++i)
        if (!list.topLevelItem(i)->isHidden()) names << list.topLevelItem(i)->text(1);
    return names;
}

QString Clipboard() {
    return QGuiApplication::clipboard()->text();
}

// On a read failure, returns a marker that names the path rather than an empty string. A
// comparison with it then fails and shows which file it was.
QString ReadFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return QStringLiteral("<cannot read %1>").arg(path);
    return QString::fromUtf8(file.readAll());
}

// The window's context menu, opened from the keyboard (the menu key) on
// the focused widget.
QMenu* OpenMenuFromKeyboard(QWidget* focused) {
    focused->setFocus();
    // The Keyboard reason mimics the menu key. The event carries the widget's centre both in local
    // and in global coordinates.
    QContextMenuEvent event(QContextMenuEvent::Keyboard, focused->rect().center(),
                            focused->mapToGlobal(focused->rect().center()));
    QApplication::sendEvent(focused, &event);
    // The menu is found as the active popup, so this is null when no menu opened. A menu that
    // never becomes exposed also yields null.
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (menu && !QTest::qWaitForWindowExposed(menu)) return nullptr;
    return menu;
}

}  // namespace

// Every test drives the real window through keys, menus and actions, and most of them compare the
// outcome with a reference model given the same user steps.
class ContextMenuActionsTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // init runs before each test function. Clearing the clipboard stops text from an earlier test
    // from satisfying a later clipboard comparison.
    void init() { QGuiApplication::clipboard()->clear(); }

    void pipeDialogTypesTheDiameterAsAUserWould();
    void pipeIsForgottenOnceTheBoxChanges_data();
    void pipeIsForgottenOnceTheBoxChanges();
    void pipeDialogRefusesWhileTheBoxIsDisabled();
    void filterShowsTheLibrarysPipes_data();
    void filterShowsTheLibrarysPipes();
    void copyResultsGivesTheInputsAndResultsForASpreadsheet();
    void ctrlCWithASelectionCopiesTheSelection_data();
    void ctrlCWithASelectionCopiesTheSelection();
    void savingWritesTheSheetOfTheWindow();
    void aSheetWithoutItsChartSaysWhy();
    void sheetFieldsAreAskedByKeyboard();
    void sheetAndCopyAreRefusedAfterARejectedPressure();
    void convertTypesTheConversionAsAUserWould();
    void aWriteErrorShowsAMessage();
    void menusAreReachableByKeyboardAndNamed();
};

// Ctrl+D on the sensor list opens the pipe dialog, and the handler registered just before runs
// inside it. "2 inch" selects nothing until Down is pressed twice, which lands on EN 10255-H DN50.
// The filter "2\" sch40" leaves one row, NPS 2 Sch 40, with 52.48 in the status line.
void ContextMenuActionsTest::pipeDialogTypesTheDiameterAsAUserWould() {
    Fixture f;
    ChooseSensor(f, kQA30);
    const QString resultBefore = f.Widget<QLineEdit>(id::kMaxFlow)->text();

    bool seen = false;
    OnNextModal<PipeSizesDialog>([&seen](PipeSizesDialog& d) {
        seen = true;
        // QTRY_COMPARE waits, since focus reaches the filter box only after the dialog is shown.
        QTRY_COMPARE(QApplication::focusWidget(), d.FilterBox());
        // The arrow keys move through the list without leaving the box.
        QTest::keyClicks(d.FilterBox(), QStringLiteral("2 inch"));
        QCOMPARE(d.SelectedPipe(), nullptr);
        QTest::keyClick(d.FilterBox(), Qt::Key_Down);
        QTest::keyClick(d.FilterBox(), Qt::Key_Down);
        // Down moves the selection while focus stays in the filter box, so the user can keep
        // typing.
        QVERIFY(d.SelectedPipe() != nullptr);
        QCOMPARE(d.SelectedPipe()->name, std::string("EN 10255-H DN50"));
        QCOMPARE(QApplication::focusWidget(), d.FilterBox());
        d.FilterBox()->clear();
        QTest::keyClicks(d.FilterBox(), QStringLiteral("2\" sch40"));
        QCOMPARE(VisibleRows(*d.List()), QStringList{QStringLiteral("NPS 2 Sch 40")});
        QVERIFY(d.SelectedPipe() != nullptr);
        QVERIFY(d.UseButton()->isEnabled());
        QVERIFY(d.Status()->text().contains(QStringLiteral("52.48")));
        QTest::keyClick(d.FilterBox(), Qt::Key_Return);  // acts in the dialog
    });
    QTest::keyClick(f.window.ControlWidget(id::kSensorType), Qt::Key_D, Qt::ControlModifier);
    QVERIFY(seen);

    // As if the user had typed the text: the model computed from it.
    QVERIFY(f.reference.Window().UserType(id::kDiameter, "52.48"));
    QCOMPARE(f.Widget<QLineEdit>(id::kDiameter)->text(), QStringLiteral("52.48"));
    QVERIFY(f.Widget<QLineEdit>(id::kMaxFlow)->text() != resultBefore);
    VerifySameAsReference(f);
    // The window remembers which pipe typed the diameter. Return inside the dialog must not end
    // the main window.
    QCOMPARE(f.window.Actions().PipeName(), std::string("NPS 2 Sch 40"));
    QVERIFY(f.window.isVisible());
    QVERIFY(!f.dlg.Window().Ended());

    // Enter in the window itself still ends it.
    QTest::keyClick(f.window.ControlWidget(id::kSensorType), Qt::Key_Return);
    QVERIFY(f.dlg.Window().Ended());
}

// Each row applies a change after a pipe has typed the diameter and says whether the pipe name
// survives it. A key, undo, the same sensor again, or a sectioned type forget the pipe; another
// unit, range or gas keep it.
void ContextMenuActionsTest::pipeIsForgottenOnceTheBoxChanges_data() {
    QTest::addColumn<std::function<void(Fixture&)>>("change");
    QTest::addColumn<bool>("kept");
    using Change = std::function<void(Fixture&)>;
    QTest::newRow("a key in the box") << Change([](Fixture& f) {
        QLineEdit* box = f.Widget<QLineEdit>(id::kDiameter);
        box->setFocus();
        // end(false) moves the cursor to the end without selecting, so the key appends: 52.48
        // becomes 52.481.
        box->end(false);
        QTest::keyClick(box, Qt::Key_1);
        QVERIFY(f.reference.Window().UserType(id::kDiameter, "52.481"));
    }) << false;
    QTest::newRow("undo in the box") << Change([](Fixture& f) {
        QLineEdit* box = f.Widget<QLineEdit>(id::kDiameter);
        box->setFocus();
        // Undo brings back the "100" typed before the pipe, so the pipe's typing is a single undo
        // step. The reference model gets "100" too.
        QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(box->text(), QStringLiteral("100"));
        QVERIFY(f.reference.Window().UserType(id::kDiameter, "100"));
    }) << false;
    QTest::newRow("the same sensor type again")
        << Change([](Fixture& f) { ChooseSensor(f, kQA30); }) << false;
    QTest::newRow("a type with sections") << Change([](Fixture& f) {
        ChooseSensor(f, 3);  // QA40
    }) << false;
    QTest::newRow("another unit") << Change([](Fixture& f) { ClickRadio(f, id::kUnitM3h); })
                                  << true;
    QTest::newRow("another range") << Change([](Fixture& f) {
        Choose(f.Widget<QComboBox>(id::kRange), 0);
        QVERIFY(f.reference.Window().UserChoose(id::kRange, 0));
    }) << true;
    // A new gas rewrites the box with the text it shows: no change.
    QTest::newRow("another gas") << Change([](Fixture& f) {
        Choose(f.Widget<QComboBox>(id::kGasType), 1);
        QVERIFY(f.reference.Window().UserChoose(id::kGasType, 1));
    }) << true;
}

void ContextMenuActionsTest::pipeIsForgottenOnceTheBoxChanges() {
    QFETCH(std::function<void(Fixture&)>, change);
    QFETCH(bool, kept);
    Fixture f;
    ChooseSensor(f, kQA30);
    // "100" is typed first so the undo row has an earlier text to return to.
    Type(f, id::kDiameter, QStringLiteral("100"));
    QVERIFY(f.window.Actions().TypePipe(Pipe("NPS 2 Sch 40")));
    QVERIFY(f.reference.Window().UserType(id::kDiameter, "52.48"));
    QCOMPARE(f.window.Actions().PipeName(), std::string("NPS 2 Sch 40"));
    change(f);
    QCOMPARE(f.window.Actions().PipeName(), kept ? std::string("NPS 2 Sch 40") : std::string());
    VerifySameAsReference(f);
    // Forgotten means forgotten: the text coming back does not bring it.
    if (!kept && f.Widget<QLineEdit>(id::kDiameter)->isEnabled()) {
        Type(f, id::kDiameter, QStringLiteral("52.48"));
        QCOMPARE(f.window.Actions().PipeName(), std::string());
    }
}

// With QA40 the diameter box is disabled. The dialog shows a refusal starting with the type name
// and still filters its list, but Use stays disabled. Neither Return nor a double-click closes it;
// only Escape does.
void ContextMenuActionsTest::pipeDialogRefusesWhileTheBoxIsDisabled() {
    Fixture f;
    ChooseSensor(f, 3);  // QA40: measuring sections
    QVERIFY(!f.Widget<QLineEdit>(id::kDiameter)->isEnabled());
    const QString diameter = f.Widget<QLineEdit>(id::kDiameter)->text();

    bool seen = false;
    OnNextModal<PipeSizesDialog>([&seen](PipeSizesDialog& d) {
        seen = true;
        QVERIFY(d.Refusal()->isVisible());
        QVERIFY(d.Refusal()->text().startsWith(QStringLiteral("QA40 ")));
        QVERIFY(d.Refusal()->text().contains(QStringLiteral("cannot be typed")));
        QTest::keyClicks(d.FilterBox(), QStringLiteral("DN25 M"));
        QVERIFY(d.SelectedPipe() != nullptr);  // the list is still there to read
        QVERIFY(!d.UseButton()->isEnabled());
        QTest::keyClick(d.FilterBox(), Qt::Key_Return);
        QTreeWidget* list = d.List();
        // The filter left a selected row (SelectedPipe was non-null), so front() has an item to
        // double-click.
        const QRect row = list->visualItemRect(list->selectedItems().front());
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, row.center());
        QVERIFY(d.isVisible());
        QTest::keyClick(d.FilterBox(), Qt::Key_Escape);
        QVERIFY(!d.isVisible());
    });
    // The dialog is opened through the action object here instead of the shortcut.
    f.window.Actions().OpenPipeSizes();
    QVERIFY(seen);
    QCOMPARE(f.Widget<QLineEdit>(id::kDiameter)->text(), diameter);
    QVERIFY(!f.window.Actions().TypePipe(Pipe("EN 10255-M DN25")));
    QCOMPARE(f.window.Actions().PipeName(), std::string());
    VerifySameAsReference(f);
    QVERIFY(!f.dlg.Window().Ended());  // Escape closed the dialog only
}

void ContextMenuActionsTest::filterShowsTheLibrarysPipes_data() {
    // Which pipes a text means is the library's (tests/pipe_filter_test);
    // here the dialog shows exactly those.
    QTest::addColumn<QString>("text");
    // Each text is also the row name. The empty text and a text like "xyz" check the edges of the
    // filter.
    for (const char* text : {"", "2\" sch40", "2 inch", "sch 80s", "DN7", "xyz"})
        QTest::newRow(text) << QString::fromUtf8(text);
}

// The expected names come from the library's FilterPipes, in its order. Because the comparison
// follows setText directly, the dialog must apply the filter at once; it needs no Fixture and no
// parent.
void ContextMenuActionsTest::filterShowsTheLibrarysPipes() {
    QFETCH(QString, text);
    QStringList names;
    for (const sizing::PipeSize* p : tarnvik::frontend::FilterPipes(text.toStdString()).pipes)
        names << QString::fromStdString(p->name);
    PipeSizesDialog dialog(nullptr);
    dialog.FilterBox()->setText(text);
    QCOMPARE(VisibleRows(*dialog.List()), names);
}

void ContextMenuActionsTest::copyResultsGivesTheInputsAndResultsForASpreadsheet() {
    Fixture f;
    ChooseSensor(f, kQA70);
    ClickRadio(f, id::kFlowTypeFad);
    Type(f, id::kProcessPressure, QStringLiteral("7"));
    QVERIFY(f.window.Actions().TypePipe(Pipe("NPS 2 Sch 40")));
    QVERIFY(f.reference.Window().UserType(id::kDiameter, "52.48"));

    // Ctrl+C on a list (no text to select) copies the results.
    QTest::keyClick(f.window.ControlWidget(id::kSensorType), Qt::Key_C, Qt::ControlModifier);
    const QString copied = Clipboard();
    const QStringList lines = copied.split(QLatin1Char('\n'));
    // Splitting text that ends in '\n' leaves an empty last item, which is why the counts below
    // subtract one.
    QCOMPARE(lines.back(), QString());  // every line ends with a line break

    const tarnvik::CalculationContext context =
        tarnvik::ReadCalculationContext(f.reference, "NPS 2 Sch 40");
    // The copy holds one line per input followed by one line per result, inputs first, with
    // nothing else.
    QCOMPARE(lines.size() - 1, qsizetype(context.inputs.size() + context.results.size()));
    for (std::size_t i = 0; i < context.inputs.size(); ++i) {
        const QStringList cells = lines[qsizetype(i)].split(QLatin1Char('\t'));
        const tarnvik::ContextEntry& e = context.inputs[i];
        QVERIFY2(cells.size() == 3, qPrintable(lines[qsizetype(i)]));
        // Input lines have three cells: label, shown value and unit. The context label is rebuilt
        // by adding a non-empty unit in parentheses, so "Process pressure" and "bar(g)" give
        // "Process pressure (bar(g))".
        const QString label =
            cells[2].isEmpty() ? cells[0] : cells[0] + QStringLiteral(" (") + cells[2] + ')';
        QCOMPARE(label, Q(e.label));
        QCOMPARE(cells[1], Q(e.shown));
    }
    for (std::size_t i = 0; i < context.results.size(); ++i) {
        const tarnvik::ResultEntry& r = context.results[i];
        // Result lines are label, value and unit joined by tabs, exactly.
        QCOMPARE(lines[qsizetype(context.inputs.size() + i)],
                 Q(r.label + "\t" + r.value + "\t" + r.unit));
    }
    // What a person reads, and the units in a column of their own.
    for (const char* line :
         {"Sensor type\tQA70\t", "Pipe\tNPS 2 Sch 40\t", "Pipe inner diameter\t52.48\tmm",
          "Flow type\tFAD\t", "Process pressure\t7\tbar(g)", "Inlet pressure\t1.01325\tbar(a)"})
        QVERIFY2(lines.contains(QString::fromUtf8(line)), line);
    // The leading and trailing '\n' make the Max. flow line match as a whole line, using the
    // values the window's own boxes show.
    QVERIFY(copied.contains(QStringLiteral("\nMax. flow\t") +
                            f.Widget<QLineEdit>(id::kMaxFlow)->text() + '\t' +
                            f.Widget<QLineEdit>(id::kMaxFlowUnit)->text() + '\n'));

    // Ctrl+C in a box without a selection copies the same, as does the menu.
    QGuiApplication::clipboard()->clear();
    QLineEdit* box = f.Widget<QLineEdit>(id::kInletTemperature);
    box->setFocus();
    // deselect leaves no selection, so Ctrl+C copies the results instead of box text.
    box->deselect();
    QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(Clipboard(), copied);
    QGuiApplication::clipboard()->clear();
    f.window.Actions().CopyResultsAction()->trigger();
    QCOMPARE(Clipboard(), copied);
    VerifySameAsReference(f);
}

void ContextMenuActionsTest::ctrlCWithASelectionCopiesTheSelection_data() {
    QTest::addColumn<int>("box");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("length");
    QTest::newRow("input box, part of its text") << id::kDiameter << 0 << 2;
    // A length of -1 stands for the box's whole text, resolved when the selection is made.
    QTest::newRow("result box, all of it") << id::kMaxFlow << 0 << -1;
}

void ContextMenuActionsTest::ctrlCWithASelectionCopiesTheSelection() {
    QFETCH(int, box);
    QFETCH(int, start);
    QFETCH(int, length);
    Fixture f;
    ChooseSensor(f, kQA30);
    Type(f, id::kDiameter, QStringLiteral("123.4"));
    QLineEdit* edit = f.Widget<QLineEdit>(box);
    edit->setFocus();
    // Copying must leave the selection in place as well as put exactly that text on the clipboard.
    edit->setSelection(start, length < 0 ? int(edit->text().size()) : length);
    const QString selected = edit->selectedText();
    QVERIFY(!selected.isEmpty());
    QTest::keyClick(edit, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(Clipboard(), selected);
    QCOMPARE(edit->selectedText(), selected);
}

void ContextMenuActionsTest::savingWritesTheSheetOfTheWindow() {
    Fixture f;
    ChooseSensor(f, kQA30);
    ClickRadio(f, id::kUnitM3h);
    QVERIFY(f.window.Actions().TypePipe(Pipe("NPS 2 Sch 40")));
    QVERIFY(f.reference.Window().UserType(id::kDiameter, "52.48"));

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("sheet.html"));
    {  // an older sheet of the same name is replaced
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        // The old file is longer than nothing, so a save that failed to truncate it would leave
        // extra bytes and fail the byte-for-byte comparison.
        old.write("an older page, longer than nothing");
    }
    const SheetFields fields{"Sizing sheet", "Ring main", "FT-101", "Nordvik AB"};
    QString suggested, opened, chartNote;
    // Every prompt is replaced by a lambda, so saving opens no modal windows. today is fixed so
    // the suggested file name and the sheet date are predictable.
    tarnvik::qt::SheetPrompts& prompts = f.window.Actions().Prompts();
    prompts.askFields = [&](QWidget*, const SheetFields&) { return fields; };
    prompts.askFileName = [&](QWidget*, const QString& offered) {
        suggested = offered;
        return path;
    };
    prompts.today = [] { return QDate(2024, 5, 17); };
    prompts.offerToOpen = [&](QWidget*, const QString& saved, const QString& note) {
        opened = saved;
        chartNote = note;
    };
    // From an edit box: it has no use for the key and leaves it to the window.
    QLineEdit* box = f.Widget<QLineEdit>(id::kDiameter);
    box->setFocus();
    // Ctrl+S goes to the diameter box, which passes it on to the window.
    QTest::keyClick(box, Qt::Key_S, Qt::ControlModifier);

    // The same sheet built here from the library, the range chart from the
    // type's range table in the same unit, its row named by the pipe.
    sizing::SizingSheet expected;
    expected.project = "Ring main";
    expected.tag = "FT-101";
    expected.customer = "Nordvik AB";
    expected.date = "2024-05-17";
    expected.version = tarnvik::frontend::ProgramVersion();
    expected.context = tarnvik::ReadCalculationContext(f.reference, "NPS 2 Sch 40");
    // The options name the sensor and unit chosen above. The single diameter and pipe give one
    // chart row, named by the pipe.
    const sizing::TableResult table =
        sizing::RangeTable({.options = {{"sensor", "QA30"}, {"unit", "m3/h"}},
                            .diameters = {"52.48"},
                            .pipes = {"NPS 2 Sch 40"}});
    QCOMPARE(table.error, std::string());
    const std::string range = expected.context.Input("range")->value;
    // The chart's selection row is the typed diameter together with the window's current range
    // input.
    expected.chart = sizing::RangeTableChart(table.rows, {"", "52.48", range});

    // The written file must equal the library's HTML for the same sheet.
    QCOMPARE(ReadFile(path), QString::fromStdString(sizing::SizingSheetHtml(expected)));
    // The suggested name is built from the sensor type and the date the today prompt returns.
    QCOMPARE(QFileInfo(suggested).fileName(), QStringLiteral("QA30 sizing sheet 2024-05-17.html"));
    QCOMPARE(opened, path);
    QCOMPARE(chartNote, QString());
    // Hidden files are listed too, so a leftover temporary or backup file would show up and fail
    // the test.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("sheet.html")});
    VerifySameAsReference(f);
}

void ContextMenuActionsTest::aSheetWithoutItsChartSaysWhy() {
    // A box read only in part ("7,5" as 7) keeps its chart, and the sheet
    // says how the box was read; the sheet is the library's, byte for byte.
    Fixture f;
    ChooseSensor(f, kQA70);
    Type(f, id::kProcessPressure, QStringLiteral("7,5"));

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("sheet.html"));
    // chartNote starts non-empty, so an empty value afterwards shows that offerToOpen ran and
    // passed an empty note.
    QString chartNote = QStringLiteral("not offered");
    tarnvik::qt::SheetPrompts& prompts = f.window.Actions().Prompts();
    prompts.askFields = [](QWidget*, const SheetFields& given) { return given; };
    prompts.askFileName = [&](QWidget*, const QString&) { return path; };
    prompts.today = [] { return QDate(2024, 5, 17); };
    prompts.offerToOpen = [&](QWidget*, const QString&, const QString& note) { chartNote = note; };
    f.window.Actions().SaveSheetAction()->trigger();

    QCOMPARE(chartNote, QString());
    const QString saved = ReadFile(path);
    // The expected page comes from the library's own sheet builder, using the reference window and
    // the same date.
    QCOMPARE(saved, QString::fromStdString(tarnvik::frontend::MakeCalculationSheet(
                                               f.reference.Window(), "", {}, {2024, 5, 17})
                                               .html));
    // The quotes around the typed text are HTML-escaped in the saved page.
    QVERIFY(saved.contains(QStringLiteral("typed &quot;7,5&quot;, read as 7")));
}

// Alt+P reaches the project field and Alt+A the tag field, each named by its label's text. The
// typed "  FT-101 " comes back trimmed, the title is kept from the given fields, and customer
// stays empty.
void ContextMenuActionsTest::sheetFieldsAreAskedByKeyboard() {
    Fixture f;
    const SheetFields given{"Sizing sheet", "Old project", "", ""};
    OnNextModal<QDialog>([](QDialog& d) {
        // The labels' mnemonics reach their fields, which read as them.
        QTest::keyClick(&d, Qt::Key_P, Qt::AltModifier);
        auto* project = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        QVERIFY(project);
        QCOMPARE(QAccessible::queryAccessibleInterface(project)->text(QAccessible::Name),
                 QStringLiteral("Project:"));
        // selectAll makes the typing replace "Old project" rather than extend it.
        project->selectAll();
        QTest::keyClicks(project, QStringLiteral("Ring main"));
        QTest::keyClick(&d, Qt::Key_A, Qt::AltModifier);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("  FT-101 "));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);  // acts in the dialog
    });
    const std::optional<SheetFields> fields = tarnvik::qt::AskSheetFields(&f.window, given);
    QVERIFY(fields);
    QCOMPARE(fields->title, std::string("Sizing sheet"));
    QCOMPARE(fields->project, std::string("Ring main"));
    QCOMPARE(fields->tag, std::string("FT-101"));
    QCOMPARE(fields->customer, std::string());
    QVERIFY(!f.dlg.Window().Ended());

    // Escape cancels, so AskSheetFields returns an empty optional, and the main window does not
    // end.
    OnNextModal<QDialog>([](QDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); });
    QVERIFY(!tarnvik::qt::AskSheetFields(&f.window, given));
    QVERIFY(!f.dlg.Window().Ended());
}

void ContextMenuActionsTest::aWriteErrorShowsAMessage() {
    Fixture f;
    QTemporaryDir folder;
    // The folder in the path does not exist, so writing the file fails.
    const QString path = folder.filePath(QStringLiteral("no such folder/sheet.html"));
    tarnvik::qt::SheetPrompts& prompts = f.window.Actions().Prompts();
    bool offered = false;
    prompts.askFields = [](QWidget*, const SheetFields& given) { return given; };
    prompts.askFileName = [&](QWidget*, const QString&) { return path; };
    prompts.offerToOpen = [&](QWidget*, const QString&, const QString&) { offered = true; };

    QString message;
    OnNextModal<QMessageBox>([&message](QMessageBox& box) {
        message = box.text();
        // Return dismisses the box, so trigger() can return and the message can be checked.
        QTest::keyClick(&box, Qt::Key_Return);
    });
    f.window.Actions().SaveSheetAction()->trigger();
    QVERIFY2(message.startsWith(QStringLiteral("The sizing sheet could not be saved")),
             qPrintable(message));
    QVERIFY2(message.contains(path), qPrintable(message));
    // After a failed write, the open offer is never made and no file is left behind.
    QVERIFY(!offered);
    QVERIFY(!QFileInfo::exists(path));
    QVERIFY(f.window.isVisible());
    QVERIFY(!f.dlg.Window().Ended());
}

void ContextMenuActionsTest::menusAreReachableByKeyboardAndNamed() {
    Fixture f;
    ChooseSensor(f, kQA30);

    // On a list: the window's own menu; its entries have mnemonics and
    // show their shortcuts.
    QMenu* menu = OpenMenuFromKeyboard(f.window.ControlWidget(id::kSensorType));
    QVERIFY(menu);
    QStringList entries;
    // Separators are skipped. Each entry is recorded as its text, '|', and its shortcut in text
    // form.
    for (QAction* a : menu->actions())
        if (!a->isSeparator()) entries << a->text() + '|' + a->shortcut().toString();
    QCOMPARE(
        entries,
        (QStringList{
            QStringLiteral("P&ipe sizes…|Ctrl+D"), QStringLiteral("&Save sizing sheet…|Ctrl+S"),
            QStringLiteral("Cop&y results|Ctrl+C"), QStringLiteral("&New project…|Ctrl+N"),
            QStringLiteral("&Open project…|Ctrl+O"),
            QStringLiteral("Save project &as…|Ctrl+Shift+S"),
            QStringLiteral("Add this ca&lculation…|Ctrl+Shift+P"),
            QStringLiteral("Project poin&ts…|Ctrl+L"), QStringLiteral("Project &report…|Ctrl+R")}));

    // Its mnemonic opens the dialog, whose fields are named by their labels.
    bool seen = false;
    OnNextModal<PipeSizesDialog>([&seen](PipeSizesDialog& d) {
        seen = true;
        // Each of the filter box and the list must carry one of the two names.
        for (QWidget* w : {static_cast<QWidget*>(d.FilterBox()), static_cast<QWidget*>(d.List())}) {
            const QString name = QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name);
            QVERIFY2(name == QStringLiteral("Find a pipe") || name == QStringLiteral("Pipe sizes"),
                     qPrintable(name));
        }
        QTest::keyClick(&d, Qt::Key_Escape);
    });
    QTest::keyClick(menu, Qt::Key_I);
    QVERIFY(seen);
    QVERIFY(f.window.isVisible());

    // An edit box keeps its own menu, with the window's entries below it.
    menu = OpenMenuFromKeyboard(f.window.ControlWidget(id::kDiameter));
    QVERIFY(menu);
    QStringList texts;  // the edit box's entries may show their keys after a tab
    // Only the text before a tab is kept, which drops any key hint the edit box's entries show.
    for (QAction* a : menu->actions()) texts << a->text().section(QLatin1Char('\t'), 0, 0);
    QVERIFY2(texts.contains(QStringLiteral("&Copy")) && texts.contains(QStringLiteral("&Paste")),
             qPrintable(texts.join(", ")));
    QVERIFY(menu->actions().contains(f.window.Actions().PipeSizesAction()));
    QVERIFY(menu->actions().contains(f.window.Actions().CopyResultsAction()));
    QTest::keyClick(menu, Qt::Key_Escape);
    // Closing the popup can take a moment, so QTRY polls, accepting either a hidden menu or no
    // active popup.
    QTRY_VERIFY(!menu->isVisible() || QApplication::activePopupWidget() == nullptr);
    QVERIFY(!f.dlg.Window().Ended());  // Escape closed the menu only
}

void ContextMenuActionsTest::sheetAndCopyAreRefusedAfterARejectedPressure() {
    Fixture f;
    ChooseSensor(f, kQA70);
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    // The handler is registered before typing, because typing -2 raises a message box that must be
    // dismissed.
    OnNextModal<QMessageBox>([](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Return); });
    Type(f, id::kProcessPressure, QStringLiteral("-2"));

    QStringList refusals;
    bool asked = false;
    tarnvik::qt::SheetPrompts& prompts = f.window.Actions().Prompts();
    // Each refusal must come from a box with this object name; its text is collected for the
    // checks below.
    prompts.showRefusal = [&](QMessageBox& box) {
        QCOMPARE(box.objectName(), QStringLiteral("tarnvikDocumentsRefused"));
        refusals << box.text();
    };
    prompts.askFields = [&](QWidget*, const SheetFields& given) {
        asked = true;
        return given;
    };
    f.window.Actions().CopyResultsAction()->trigger();
    f.window.Actions().SaveSheetAction()->trigger();
    // Copy and save are each refused once, both naming the rejected value. The field prompt is
    // never reached, and the clipboard keeps "before".
    QCOMPARE(refusals.size(), 2);
    for (const QString& why : refusals)
        QVERIFY2(why.contains(QStringLiteral("holds -2 bar(g)")), qPrintable(why));
    QVERIFY(!asked);
    QCOMPARE(Clipboard(), QStringLiteral("before"));

    // Corrected, the copy goes through again.
    Type(f, id::kProcessPressure, QStringLiteral("7"));
    f.window.Actions().CopyResultsAction()->trigger();
    // After the correction no new refusal appears, and the copy holds the new pressure line.
    QCOMPARE(refusals.size(), 2);
    QVERIFY(Clipboard().contains(QStringLiteral("Process pressure\t7\tbar(g)\n")));
}

// "100 psig" is read as 100 and marked. Ctrl+T replaces it with 6.8947573 bar(g), which clears the
// mark, and the reference model is given the same text so Max. flow must match it.
void ContextMenuActionsTest::convertTypesTheConversionAsAUserWould() {
    Fixture f;
    ChooseSensor(f, kQA70);
    Type(f, id::kProcessPressure, QStringLiteral("100 psig"));
    QVERIFY(IsMarked(f.window, id::kProcessPressure));
    QLineEdit* box = f.Widget<QLineEdit>(id::kProcessPressure);
    box->setFocus();
    QTest::keyClick(box, Qt::Key_T, Qt::ControlModifier);
    QCOMPARE(box->text(), QStringLiteral("6.8947573"));
    QVERIFY(!IsMarked(f.window, id::kProcessPressure));
    QVERIFY(f.reference.Window().UserType(id::kProcessPressure, "6.8947573"));
    QCOMPARE(f.Widget<QLineEdit>(id::kMaxFlow)->text(),
             Q(f.reference.Window().GetText(id::kMaxFlow)));
}

int main(int argc, char** argv) {
    // The decimal-comma run of this program proves nothing in the "C" locale.
    if (!tarnvik::testing_support::TestLocaleUsable()) return 1;
    // The application object must exist before any widget the tests create, and qExec parses the
    // test options from argc and argv.
    tarnvik::qt::CTarnvikApp app(argc, argv);
    ContextMenuActionsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "context_menu_actions_test.moc"
