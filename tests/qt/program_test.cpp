// The tarnvik executable as a desktop starts it, in environments without a
// usable display: one line on stderr and status 1, never Qt's abort; and
// --help and --version, which need no display at all.
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "frontend/licence_notice.h"

namespace {

// The outcome of one run. The defaults, a crash exit and status -1, are left in place when the
// process does not finish in time, so every later check on such a run fails.
struct Outcome {
    QProcess::ExitStatus how = QProcess::CrashExit;
    int status = -1;
    QByteArray out, err;
};

// Starts the executable with only the given arguments and NAME=value pairs, optionally sending its
// stdout to a file, and waits up to 30 seconds. Each pair is split at its first '=', so "A=b=c"
// sets A to "b=c".
Outcome Run(const QStringList& args, const QStringList& environment,
            const QString& stdoutFile = {}) {
    QTemporaryDir runtime;  // Qt wants a private XDG_RUNTIME_DIR, or warns
    // Owner-only permissions, so the folder is private as the runtime folder must be.
    QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QProcessEnvironment env;  // empty: nothing inherited from the test's desktop
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    for (const QString& pair : environment)
        env.insert(pair.section(u'=', 0, 0), pair.section(u'=', 1));
    QProcess p;
    p.setProcessEnvironment(env);
    // With a file given, stdout goes there and the Outcome's out stays empty.
    if (!stdoutFile.isEmpty()) p.setStandardOutputFile(stdoutFile);
    p.start(QStringLiteral(TARNVIK_EXECUTABLE), args);
    Outcome o;
    // A run that hangs is killed and reaped before the default Outcome is returned, so no child
    // outlives the test.
    if (!p.waitForFinished(30000)) {
        p.kill();
        p.waitForFinished();
        return o;
    }
    o.how = p.exitStatus();
    o.status = p.exitCode();
    o.out = p.readAllStandardOutput();
    o.err = p.readAllStandardError();
    return o;
}

}  // namespace

class ProgramTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void withoutADisplay_data();
    void withoutADisplay();
    void helpAndVersionNeedNoDisplay_data();
    void helpAndVersionNeedNoDisplay();
    void unknownArgumentIsRejected();
    void helpToAFullDeviceFails();
};

// Each row pairs an environment with a fragment that the single stderr line must contain.
void ProgramTest::withoutADisplay_data() {
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QByteArray>("says");
    // :6543 is a display nobody runs.
    QTest::newRow("empty environment")
        << QStringList{} << QByteArray("DISPLAY and WAYLAND_DISPLAY are not set");
    QTest::newRow("unreachable DISPLAY") << QStringList{"DISPLAY=:6543"} << QByteArray("\":6543\"");
    QTest::newRow("unreachable DISPLAY, xcb asked for")
        << QStringList{"DISPLAY=:6543", "QT_QPA_PLATFORM=xcb"} << QByteArray("\":6543\"");
    QTest::newRow("xcb asked for, no DISPLAY")
        << QStringList{"QT_QPA_PLATFORM=xcb"} << QByteArray("DISPLAY is not set");
    // Qt itself fails here; its abort must become the same kind of line.
    QTest::newRow("platform Qt does not have")
        << QStringList{"QT_QPA_PLATFORM=no-such-platform"} << QByteArray("window system");
    QTest::newRow("Wayland display that is not there")
        << QStringList{"WAYLAND_DISPLAY=no-such-wayland"} << QByteArray("window system");
}

// The same checks for every row: a normal exit with status 1, nothing on stdout, and one prefixed
// stderr line naming the row's cause.
void ProgramTest::withoutADisplay() {
    QFETCH(QStringList, environment);
    QFETCH(QByteArray, says);
    const Outcome o = Run({}, environment);
    QCOMPARE(o.how, QProcess::NormalExit);  // no abort, no core dump
    QCOMPARE(o.status, 1);
    QVERIFY2(o.out.isEmpty(), o.out);
    QVERIFY2(o.err.startsWith("tarnvik: cannot open the window: "), o.err);
    // A count of one newline that is also the last byte means exactly one line, with nothing after
    // it.
    QVERIFY2(o.err.count('\n') == 1 && o.err.endsWith('\n'), o.err);  // one line
    QVERIFY2(o.err.contains(says), o.err);
}

void ProgramTest::helpAndVersionNeedNoDisplay_data() {
    QTest::addColumn<QString>("option");
    QTest::addColumn<QByteArray>("starts");
    QTest::newRow("--help") << "--help" << QByteArray("Usage: tarnvik [OPTION]...\n");
    QTest::newRow("-h") << "-h" << QByteArray("Usage: tarnvik [OPTION]...\n");
    // For --version the expected text is the version line followed by the whole licence notice; it
    // is compared exactly further down, not just as a prefix.
    QTest::newRow("--version") << "--version"
                               << QByteArray("tarnvik " TARNVIK_VERSION "\n") +
                                      tarnvik::frontend::kLicenceNotice;
}

void ProgramTest::helpAndVersionNeedNoDisplay() {
    QFETCH(QString, option);
    QFETCH(QByteArray, starts);
    // No environment at all, so the options pass only if they never reach for a display.
    const Outcome o = Run({option}, {});
    QCOMPARE(o.how, QProcess::NormalExit);
    QCOMPARE(o.status, 0);
    QVERIFY2(o.out.startsWith(starts), o.out);
    QVERIFY2(o.err.isEmpty(), o.err);
    if (option == QLatin1String("--version")) QCOMPARE(o.out, starts);
}

void ProgramTest::unknownArgumentIsRejected() {
    // With the offscreen platform available, no display trouble can explain the result. Status 2
    // then marks a bad argument, apart from the status 1 of a display failure.
    const Outcome o =
        Run({QStringLiteral("--bogus")}, {QStringLiteral("QT_QPA_PLATFORM=offscreen")});
    QCOMPARE(o.how, QProcess::NormalExit);
    QCOMPARE(o.status, 2);
    QVERIFY2(o.err.contains("unknown argument \"--bogus\""), o.err);
    QVERIFY2(o.err.count('\n') == 1, o.err);
}

void ProgramTest::helpToAFullDeviceFails() {
    // Writes to /dev/full always fail, so the help text cannot be written and the program must
    // report that through status 1 rather than 0.
    if (!QFile::exists(QStringLiteral("/dev/full"))) QSKIP("no /dev/full");
    const Outcome o = Run({QStringLiteral("--help")}, {}, QStringLiteral("/dev/full"));
    QCOMPARE(o.how, QProcess::NormalExit);
    QCOMPARE(o.status, 1);
}

QTEST_GUILESS_MAIN(ProgramTest)
#include "program_test.moc"
