// Answering a modal dialog in a test: the dialog's own event loop blocks
// the test, so the answer is set up before the dialog is opened.
#pragma once

#include <QApplication>
#include <QTimer>
#include <QtTest>
#include <functional>

namespace tarnvik::qt::testing {

// Runs act on the next modal dialog of type T once it is shown and
// active; a dialog act left open is closed, so a failure cannot hang.
// The wait for activation is long: on a machine busy with builds the
// offscreen platform has activated a dialog after more than five seconds,
// and keys sent before that reach no field.
template <class T>
void OnNextModal(std::function<void(T&)> act) {
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
        // dynamic_cast: the window's dialogs carry no meta-object of their own.
        auto* w = dynamic_cast<T*>(QApplication::activeModalWidget());
        if (!w || !w->isVisible()) return;
        timer->stop();
        timer->deleteLater();
        if (!QTest::qWaitForWindowActive(w, 30000)) qWarning("the dialog did not become active");
        act(*w);
        if (w->isVisible()) w->reject();
    });
    timer->start();
}

}  // namespace tarnvik::qt::testing
