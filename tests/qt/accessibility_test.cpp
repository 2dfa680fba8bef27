// What a screen reader learns from the window, through Qt's accessibility
// interfaces (the same ones Qt's AT-SPI bridge serves on Linux).
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QtTest>

#include "../locale_guard.h"
#include "dialog/dialog.h"
#include "tarnvik_app.h"
#include "ui/control_presentation.h"
#include "window_fixture.h"

using tarnvik::dialog::ControlKind;
using namespace tarnvik::qt::testing;

namespace {

// Looks up Qt's accessible interface for the widget the window shows for a control id. A missing
// interface stops the test program through qFatal, so callers use the pointer without a null
// check.
QAccessibleInterface* Interface(Fixture& f, int control) {
    QAccessibleInterface* iface =
        QAccessible::queryAccessibleInterface(f.window.ControlWidget(control));
    if (!iface) qFatal("no accessible interface for control %d", control);
    return iface;
}

// The names of the interfaces that label iface.
QStringList LabelNames(QAccessibleInterface* iface) {
    QStringList names;
    // relations() yields pairs of the related interface and the relation flags. Only the related
    // interface's Name is kept, in the order Qt lists them, so a radio's group caption appears
    // here when Qt links it as a label.
    for (const auto& [other, relation] : iface->relations(QAccessible::Label))
        names << other->text(QAccessible::Name);
    return names;
}

}  // namespace

// QTest::qExec runs each private slot as a test function. A slot ending in _data supplies the rows
// for the slot of the same name without the suffix.
class AccessibilityTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void controlsAreNamedByTheirLabels_data();
    void controlsAreNamedByTheirLabels();
    void everyBoxListAndRadioIsNamedAsTheLibrarySays();
    void radiosAreRadioButtonsInTheirGroup();
    void listsShowTheirEntryAsValueNotAsName();
    void namesAndDescriptionsFollowTheModel();
    void boxesReadDifferentlyAreMarked_data();
    void boxesReadDifferentlyAreMarked();
};

// Each row holds a control id, the expected Qt role as an int, and the expected Name and
// Description. Input boxes carry their unit inside the Name in parentheses, while result boxes
// such as Max. flow put the unit ("sl/min") in the Description instead.
void AccessibilityTest::controlsAreNamedByTheirLabels_data() {
    QTest::addColumn<int>("control");
    QTest::addColumn<int>("role");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    // Roles are stored as plain ints so they can be compared with int(iface->role()). Edit boxes
    // read as EditableText and lists as ComboBox.
    const int edit = QAccessible::EditableText, list = QAccessible::ComboBox;
    QTest::newRow("process pressure") << id::kProcessPressure << edit << "Process pressure (bar(g))"
                                      << "";
    QTest::newRow("max. flow") << id::kMaxFlow << edit << "Max. flow"
                               << "sl/min";
    QTest::newRow("max. flow unit") << id::kMaxFlowUnit << edit << "Max. flow unit"
                                    << "";
    QTest::newRow("max. velocity") << id::kMaxVelocity << edit << "Max. velocity"
                                   << "sm/s";
    QTest::newRow("cut-off velocity") << id::kCutoffVelocity << edit << "Cut-off velocity"
                                      << "m/s";
    QTest::newRow("pipe diameter") << id::kDiameter << edit << "Pipe inner diameter (mm)"
                                   << "";
    QTest::newRow("reference temperature")
        << id::kReferenceTemperature << edit << "Reference temperature (°C)"
        << "";
    QTest::newRow("inlet humidity") << id::kInletHumidity << edit << "Inlet humidity (%)"
                                    << "";
    QTest::newRow("sensor type") << id::kSensorType << list << "Sensor type"
                                 << "";
    QTest::newRow("gas type") << id::kGasType << list << "Gas type"
                              << "";
    QTest::newRow("cut-off list") << id::kCutoffList << list << "Cut-off velocity (sm/s)"
                                  << "";
    QTest::newRow("unit radio") << id::kUnitKgh << int(QAccessible::RadioButton) << "kg/h"
                                << "";
}

// Every data row builds its own Fixture, so a row never sees state left by an earlier row.
void AccessibilityTest::controlsAreNamedByTheirLabels() {
    QFETCH(int, control);
    QFETCH(int, role);
    QFETCH(QString, name);
    QFETCH(QString, description);
    Fixture f;
    QAccessibleInterface* iface = Interface(f, control);
    QCOMPARE(int(iface->role()), role);
    QCOMPARE(iface->text(QAccessible::Name), name);
    QCOMPARE(iface->text(QAccessible::Description), description);
}

// Checks every box, list and radio against the library's DescribeControl for the same index. The
// same i indexes both Controls() and RowWidgets(), so the two sequences must line up one to one.
void AccessibilityTest::everyBoxListAndRadioIsNamedAsTheLibrarySays() {
    Fixture f;
    const auto controls = f.dlg.Window().Controls();
    int named = 0;
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const ControlKind kind = controls[i].kind;
        if (kind != ControlKind::InputBox && kind != ControlKind::OutputBox &&
            kind != ControlKind::Combo && kind != ControlKind::Radio)
            continue;
        const tarnvik::AccessibleText expected = tarnvik::DescribeControl(f.dlg.Window(), i);
        QAccessibleInterface* iface =
            QAccessible::queryAccessibleInterface(f.window.RowWidgets()[i]);
        // The control id as text labels each failure, so a failing row names its control.
        const QByteArray what = QByteArray::number(controls[i].id);
        QVERIFY2(iface, what);
        // The emptiness check comes first, so a control the library also leaves unnamed still
        // fails rather than matching an empty expectation.
        QVERIFY2(!iface->text(QAccessible::Name).isEmpty(), what);
        QVERIFY2(iface->text(QAccessible::Name) == Q(expected.name), what);
        QVERIFY2(iface->text(QAccessible::Description) == Q(expected.description), what);
        ++named;
    }
    // Fails if the loop skipped every control and so checked nothing.
    QVERIFY(named > 0);
}

// For each radio, the role must be RadioButton and the state checkable. Its checked flag must
// match the model, and a Label relation must carry the group name DescribeControl gives.
void AccessibilityTest::radiosAreRadioButtonsInTheirGroup() {
    Fixture f;
    const auto controls = f.dlg.Window().Controls();
    for (std::size_t i = 0; i < controls.size(); ++i) {
        if (controls[i].kind != ControlKind::Radio) continue;
        const QByteArray what = QByteArray::number(controls[i].id);
        QAccessibleInterface* iface =
            QAccessible::queryAccessibleInterface(f.window.RowWidgets()[i]);
        QVERIFY2(iface->role() == QAccessible::RadioButton, what);
        const QAccessible::State state = iface->state();
        QVERIFY2(state.checkable, what);
        QVERIFY2(bool(state.checked) == controls[i].checked, what);
        const QString group = Q(tarnvik::DescribeControl(f.dlg.Window(), i).group);
        QVERIFY2(!group.isEmpty(), what);
        // On failure the message lists every label name found, joined by '|'.
        QVERIFY2(LabelNames(iface).contains(group),
                 what + " " + LabelNames(iface).join('|').toUtf8());
    }

    // A screen reader's "toggle" is a click: the model checks the radio.
    QAccessibleInterface* cfm = Interface(f, id::kUnitCfm);
    // Qt returns no action interface for widgets without actions, so this is verified before it is
    // used.
    QVERIFY(cfm->actionInterface());
    QVERIFY(
        cfm->actionInterface()->actionNames().contains(QAccessibleActionInterface::toggleAction()));
    cfm->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    // After the toggle, the model, the accessible state and the formerly checked radio must all
    // agree. The Max. flow Description then reads scfm, which shows the unit change reached the
    // result box.
    QVERIFY(f.dlg.Window().GetCheck(id::kUnitCfm));
    QVERIFY(cfm->state().checked);
    QVERIFY(!Interface(f, id::kUnitLmin)->state().checked);
    QCOMPARE(Interface(f, id::kMaxFlow)->text(QAccessible::Description), QStringLiteral("scfm"));
}

// A list's Name stays its label, and its current entry is given as the Value and as the text
// interface's content.
void AccessibilityTest::listsShowTheirEntryAsValueNotAsName() {
    Fixture f;
    QAccessibleInterface* sensor = Interface(f, id::kSensorType);
    QCOMPARE(sensor->text(QAccessible::Name), QStringLiteral("Sensor type"));
    QCOMPARE(sensor->text(QAccessible::Value), QStringLiteral("QA10"));
    QAccessibleTextInterface* text = sensor->textInterface();
    QVERIFY(text);
    // Reading from 0 to characterCount() takes the whole text.
    QCOMPARE(text->text(0, text->characterCount()), QStringLiteral("QA10"));

    // Its child is the dropped list with every entry.
    QCOMPARE(sensor->childCount(), 1);
    // The dropped list is the single child and names the combo as its parent, so navigation works
    // both down and up the tree.
    QAccessibleInterface* list = sensor->child(0);
    QVERIFY(list);
    QCOMPARE(sensor->indexOfChild(list), 0);
    QCOMPARE(list->parent(), sensor);

    // Choosing another sensor moves the Value while the Name stays the label.
    ChooseSensor(f, kQA70);
    QCOMPARE(sensor->text(QAccessible::Value), QStringLiteral("QA70"));
    QCOMPARE(sensor->text(QAccessible::Name), QStringLiteral("Sensor type"));
}

// Names and descriptions are read from the model each time. Switching sensors renames the captions
// and switching back restores them, and the norm reference radio turns the Max. flow description
// into Nl/min.
void AccessibilityTest::namesAndDescriptionsFollowTheModel() {
    Fixture f;
    ChooseSensor(f, kQA20V);  // renames the two reference captions
    QCOMPARE(Interface(f, id::kReferenceTemperature)->text(QAccessible::Name),
             QStringLiteral("Actual temperature (°C)"));
    QCOMPARE(Interface(f, id::kReferencePressure)->text(QAccessible::Name),
             QStringLiteral("Actual pressure (mbar(a))"));
    ChooseSensor(f, kQA10);
    QCOMPARE(Interface(f, id::kReferenceTemperature)->text(QAccessible::Name),
             QStringLiteral("Reference temperature (°C)"));
    ClickRadio(f, id::kNormReference);
    QCOMPARE(Interface(f, id::kMaxFlow)->text(QAccessible::Description), QStringLiteral("Nl/min"));
}

// Each row gives a box, the text typed into it, and the Description expected afterwards. The "7,5"
// row expects "read as 7", and the "100 psig" row expects the converted value along with the
// Ctrl+T hint.
void AccessibilityTest::boxesReadDifferentlyAreMarked_data() {
    QTest::addColumn<int>("control");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("description");  // empty: no mark
    QTest::newRow("read whole") << id::kProcessPressure << "7.5"
                                << "";
    QTest::newRow("decimal comma") << id::kProcessPressure << "7,5"
                                   << "read as 7";
    QTest::newRow("unit offered") << id::kProcessPressure << "100 psig"
                                  << "read as 100; 100 psig is 6.8947573 bar(g): Ctrl+T types it";
    QTest::newRow("not a number") << id::kProcessTemperature << "abc"
                                  << "not a number: read as 0";
    QTest::newRow("out of range") << id::kProcessHumidity << "150"
                                  << "humidity above 100 %";
    QTest::newRow("inlet temperature whole") << id::kInletTemperature << "25.5"
                                             << "";
}

// The same description must appear in three places: the accessible Description, the widget's
// tooltip, and a visible mark that is present exactly when the description is non-empty.
void AccessibilityTest::boxesReadDifferentlyAreMarked() {
    QFETCH(int, control);
    QFETCH(QString, text);
    QFETCH(QString, description);
    Fixture f;
    ChooseSensor(f, kQA70);
    Type(f, control, text);
    QAccessibleInterface* iface = Interface(f, control);
    QCOMPARE(iface->text(QAccessible::Description), description);
    QCOMPARE(f.window.ControlWidget(control)->toolTip(), description);
    QCOMPARE(IsMarked(f.window, control), !description.isEmpty());
    // The window still reads the box as it always has.
    QCOMPARE(f.Widget<QLineEdit>(id::kMaxFlow)->text(),
             Q(f.reference.Window().GetText(id::kMaxFlow)));
}

int main(int argc, char** argv) {
    // The decimal-comma run of this program proves nothing in the "C" locale.
    if (!tarnvik::testing_support::TestLocaleUsable()) return 1;
    // The application object is made before the test object, since Qt widgets need a live
    // QApplication. qExec receives argc and argv so command-line options can pick test functions.
    tarnvik::qt::CTarnvikApp app(argc, argv);
    AccessibilityTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "accessibility_test.moc"
