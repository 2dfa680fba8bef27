// One widget per control of the dialog model: how each kind of
// control is made, and how its model state is copied into it.
#pragma once

#include <QGroupBox>
#include <QRadioButton>

#include "dialog/dialog.h"
#include "fonts.h"

class QPainter;
class QWidget;

namespace tarnvik::qt {

// A radio whose check only the model sets. A click is reported (clicked) but
// toggles nothing; the dialog model's group rule decides, and the mirror
// shows its decision. Auto-exclusivity is off, so all radios of a group can
// be unchecked.
class ModelRadio : public QRadioButton {
  public:
    explicit ModelRadio(QWidget* parent);

  protected:
    void nextCheckState() override {}
};

// A captioned frame drawn the way the template's platform draws it: the
// frame's top edge runs through the middle of the caption, which sits near
// the left corner. (Fusion puts the caption above the frame, which pushes
// the frame into the controls the template places just below its top.)
class TemplateGroupBox : public QGroupBox {
  public:
    explicit TemplateGroupBox(QWidget* parent) : QGroupBox(parent) {}

  protected:
    void paintEvent(QPaintEvent* event) override;
};

// The etched frame of qDrawShadeRect(sunken, line width 1, no mid line):
// a dark rectangle one pixel in from the bottom and right, and light lines
// inside it at the top and left and outside it at the bottom and right. At
// one device pixel per pixel the same pixels are filled directly, which
// costs a tenth of drawing them with pens; otherwise Qt draws them.
void DrawEtchedFrame(QPainter& painter, const QRect& frame, const QPalette& palette);

// The object name of a control's widget: "c<id>", or "row<n>" (template row
// n, counted from 1) for a control without an identifier.
QString ControlObjectName(const dialog::Control& control, int row);

// Makes the widget for control at its template geometry, without content;
// the first mirror fills it.
QWidget* MakeControlWidget(const dialog::Control& control, int row, const WindowFonts& fonts,
                           QWidget* parent);

// The geometry a control's widget takes: the model's position and height
// and the library's drawn width, except that a combo's model height
// includes its dropped list while the widget keeps its own.
QRect WidgetGeometry(const dialog::Control& control, const QWidget& widget);

// Copies control's state into widget, touching only what differs (so a box
// whose text did not change keeps its caret; one the model rewrote while
// the user types in it keeps the caret by the library's caret rule), with
// the widget's signals blocked. shownFont is the role the widget shows;
// updated here.
void MirrorControl(const dialog::Control& control, QWidget& widget, const WindowFonts& fonts,
                   dialog::FontRole& shownFont);

}  // namespace tarnvik::qt
