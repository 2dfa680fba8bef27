// The calculator window as Qt widgets. It implements no behaviour: it builds
// one widget per template row, sends only user input (textEdited, activated,
// clicked, Enter, Escape, the close box) into the dialog model's driver API,
// and after every user event mirrors the whole model into the widgets.
#pragma once

#include <QDialog>
#include <cstdint>
#include <memory>
#include <vector>

#include "dialog/dialog.h"
#include "fonts.h"

namespace tarnvik {
class CTarnvikDlg;
}

namespace tarnvik::qt {

class FrameWatch;
class ContextMenuActions;

class TarnvikWindow : public QDialog {
  public:
    // Builds the widgets and installs the message-box hook; the model is
    // not started yet (InitDialog does that).
    explicit TarnvikWindow(CTarnvikDlg& dlg, QWidget* parent = nullptr);
    ~TarnvikWindow() override;

    // The start of a modal run: the behaviour's OnInitDialog, the first
    // mirror, and the focus on the first tab stop.
    void InitDialog();
    // InitDialog, then the modal event loop until the model ends.
    int RunModal();

    // Copies the model into the widgets if it changed since the last time.
    void MirrorModel();

    // The widget of control id (nullptr for none).
    QWidget* ControlWidget(int id) const;
    // The control id of widget; dialog::kNoId for none.
    int ControlId(const QWidget* widget) const;
    // Widgets in template order, one per row.
    const std::vector<QWidget*>& RowWidgets() const { return widgets_; }
    const WindowFonts& Fonts() const { return fonts_; }
    // The context menu's commands and their shortcuts.
    ContextMenuActions& Actions() const { return *actions_; }
    // The calculator the window shows: a project's point is loaded into it.
    CTarnvikDlg& Dlg() const { return dlg_; }

    // The results and the status line as words to announce, for a screen
    // reader or a live region.
    QString ResultsInWords() const;
    QString StatusInWords() const;

    // The input boxes marked now (their text read in part, not a number,
    // or out of its physical range): a red frame around each.
    const std::vector<int>& MarkedBoxes() const { return marked_; }

    // The OK and cancel commands; both go to the model, which decides.
    void accept() override;
    void reject() override;

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    // Right click on the window's face or on a control without a menu of
    // its own, or the menu key there.
    void contextMenuEvent(QContextMenuEvent* event) override;

  private:
    void BuildWidgets();
    void ConnectUserInput(const dialog::Control& control, QWidget* widget);
    void SetTabOrder();
    // The accessible names and descriptions from the model's labels and
    // unit texts, where they changed; for an input box the window reads
    // differently from its text, what it read (and the unit conversion
    // on offer) as the description and the tooltip, and its frame.
    void MirrorAccessibleTexts();
    // After each user event: mirror, and close once the model has ended.
    void AfterUserInput();
    // The logo is placed by the outer size: paint again when the desktop
    // changed the frame since the last paint.
    void RepaintIfFrameChanged();
    // The window's size with the frame and caption bar the desktop adds;
    // without a window manager, the client size.
    QSize OuterSize() const;

    CTarnvikDlg& dlg_;
    dialog::Dialog& model_;
    WindowFonts fonts_;
    std::vector<QWidget*> widgets_;  // by control position (template order)
    std::vector<dialog::FontRole> shownFonts_;
    std::uint64_t mirroredRevision_ = 0;
    bool mirroredOnce_ = false;
    bool iconShown_ = false;
    std::vector<int> marked_;  // control ids, in template order
    QSize paintedOuter_;
    std::unique_ptr<FrameWatch> frameWatch_;
    ContextMenuActions* actions_ = nullptr;  // a child of the window
};

}  // namespace tarnvik::qt
