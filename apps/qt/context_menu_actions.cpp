/*
 * Owns the window's extra actions (pipe sizes, sizing sheet, copy results, unit conversion and the
 * project actions) and the menus that show them. Each action is a window-wide shortcut. An event
 * filter on the row's edit boxes builds their context menus and sends Ctrl+C to results copying
 * when no text is selected. Choosing a pipe or converting a unit replaces a box's text as typed
 * input. The chosen pipe is kept in pipe_ for PipeName until it goes stale. Copying and saving are
 * refused with a warning whenever the model gives a reason, and the sheet's dialogs are reached
 * through prompts_.
 */
#include "context_menu_actions.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QStandardPaths>

#include "core/control_ids.h"
#include "dialog/dialog.h"
#include "frontend/box_reading.h"
#include "frontend/chosen_pipe.h"
#include "frontend/copied_results.h"
#include "frontend/documents_refusal.h"
#include "pipe_sizes_dialog.h"
#include "portable/file_replace.h"
#include "portable/settings_folder.h"
#include "project_actions.h"
#include "session/calculation_context.h"
#include "session/unit_conversion.h"
#include "sheet_prompts.h"
#include "sizing/pipe_lookup.h"
#include "tarnvik_window.h"

namespace tarnvik::qt {

namespace {

// The length is passed with the data, so the view need not end in a null byte.
QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QAction* MakeAction(QWidget& window, const QString& text, QList<QKeySequence> keys) {
    // The window owns the action, so it lives as long as the window does.
    auto* action = new QAction(text, &window);
    action->setShortcuts(keys);
    window.addAction(action);  // the shortcuts work wherever the window has the focus
    return action;
}

}  // namespace

ContextMenuActions::ContextMenuActions(TarnvikWindow& window, dialog::Dialog& model)
    : QObject(&window), window_(window), model_(model) {
    // Mnemonics apart from those of the edit boxes' own entries (Undo,
    // Redo, Cut, Copy, Paste), which share a menu with these.
    // Ctrl+D: F4 opens a list, Ctrl+P prints elsewhere.
    pipeSizes_ =
        MakeAction(window, QStringLiteral("P&ipe sizes…"), {QKeySequence(Qt::CTRL | Qt::Key_D)});
    saveSheet_ = MakeAction(window, QStringLiteral("&Save sizing sheet…"),
                            QKeySequence::keyBindings(QKeySequence::Save));
    // An edit box with selected text keeps Ctrl+C for its selection: it
    // takes the key before the window's shortcut (see eventFilter).
    copyResults_ = MakeAction(window, QStringLiteral("Cop&y results"),
                              QKeySequence::keyBindings(QKeySequence::Copy));
    connect(pipeSizes_, &QAction::triggered, this, [this] { OpenPipeSizes(); });
    connect(saveSheet_, &QAction::triggered, this, [this] { SaveSizingSheet(); });
    connect(copyResults_, &QAction::triggered, this, [this] { CopyResults(); });
    // Ctrl+U and Ctrl+K edit the line in Qt's edit boxes on Linux.
    convertUnit_ =
        MakeAction(window, QStringLiteral("Con&vert unit"), {QKeySequence(Qt::CTRL | Qt::Key_T)});
    connect(convertUnit_, &QAction::triggered, this, [this] { ConvertUnit(); });
    // ProjectActions reads the current pipe name and hands a loaded pipe name back through these
    // two callbacks.
    projects_ = new ProjectActions(
        window, portable::SettingsFolder(), [this] { return PipeName(); },
        [this](const std::string& name) { RememberPipe(name); });

    // Only line edits get the filter; every other row widget gets no context menu of its own.
    for (QWidget* w : window.RowWidgets()) {
        if (qobject_cast<QLineEdit*>(w))
            w->installEventFilter(this);
        else
            // A list would swallow the menu key without a menu of its own;
            // this hands the request to the window.
            w->setContextMenuPolicy(Qt::NoContextMenu);
    }

    // prompts_ holds the sheet's dialogs and today's date as functions, so SaveSizingSheet reaches
    // them only through these.
    prompts_.askFields = AskSheetFields;
    prompts_.askFileName = AskSheetFileName;
    prompts_.today = [] { return QDate::currentDate(); };
    prompts_.offerToOpen = OfferToOpenSheet;
    prompts_.showRefusal = [](QMessageBox& box) { box.exec(); };
}

bool ContextMenuActions::eventFilter(QObject* watched, QEvent* event) {
    auto* edit = qobject_cast<QLineEdit*>(watched);
    if (!edit) return QObject::eventFilter(watched, event);
    if (event->type() == QEvent::ContextMenu) {
        QMenu* menu = edit->createStandardContextMenu();
        // The menu deletes itself when closed, so a new one is built on every request.
        menu->setAttribute(Qt::WA_DeleteOnClose);
        // The box's conversion first, where it offers one.
        const int id = window_.ControlId(edit);
        // A conversion is offered only for an enabled input box whose current text has one.
        if (const frontend::InputBox* box = frontend::FindInputBox(id); box && model_.IsEnabled(id))
            if (auto offer = session::OfferConversion(*box, model_.GetText(id))) {
                QAction* convert = menu->addAction(
                    FromUtf8(offer->action + " (" + offer->number + " " + offer->unit + ")"));
                convert->setShortcut(convertUnit_->shortcut());
                convert->setToolTip(FromUtf8(offer->sentence));
                connect(convert, &QAction::triggered, this, [this, edit] {
                    // Focus goes back to this box first because ConvertUnit works on whichever
                    // widget has the focus.
                    edit->setFocus(Qt::OtherFocusReason);
                    ConvertUnit();
                });
                // value(0) is the first standard entry, or null for an empty menu, in which case
                // the entry is appended; the separator then goes between the conversion and the
                // old first entry.
                menu->insertAction(menu->actions().value(0), convert);
                menu->insertSeparator(menu->actions().value(1));
            }
        menu->addSeparator();
        menu->addActions({pipeSizes_, saveSheet_, copyResults_});
        menu->addSeparator();
        menu->addActions(projects_->Actions());
        // Returning true keeps the edit box from showing its own menu as well.
        menu->popup(static_cast<QContextMenuEvent*>(event)->globalPos());
        return true;
    }
    // An edit box takes Ctrl+C before any shortcut does, and copies
    // nothing without a selection; then the key copies the results.
    if (event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy) && !edit->hasSelectedText()) {
        CopyResults();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void ContextMenuActions::ShowMenu(const QPoint& globalPos) {
    // The window menu is built once on first use and kept; unlike an edit box's menu, it has no
    // conversion entry.
    if (!menu_) {
        menu_ = new QMenu(&window_);
        menu_->setObjectName(QStringLiteral("tarnvikWindowMenu"));
        menu_->addActions({pipeSizes_, saveSheet_});
        menu_->addSeparator();
        menu_->addAction(copyResults_);
        menu_->addSeparator();
        menu_->addActions(projects_->Actions());
    }
    menu_->popup(globalPos);
}

void ContextMenuActions::OpenPipeSizes() {
    // The dialog is made once and reused, and its filter text is selected so that new typing
    // replaces it.
    if (!pipeDialog_) pipeDialog_ = new PipeSizesDialog(&window_);
    const bool allowed = model_.IsEnabled(id::kDiameter);
    pipeDialog_->SetTypingAllowed(allowed, FromUtf8(frontend::WhyNoPipe(model_)));
    pipeDialog_->FilterBox()->setFocus(Qt::OtherFocusReason);
    pipeDialog_->FilterBox()->selectAll();
    if (pipeDialog_->exec() != QDialog::Accepted) return;
    // Only an accepted dialog with a selected pipe types anything.
    if (const sizing::PipeSize* pipe = pipeDialog_->SelectedPipe()) TypePipe(*pipe);
}

bool ContextMenuActions::TypePipe(const sizing::PipeSize& pipe) {
    auto* box = qobject_cast<QLineEdit*>(window_.ControlWidget(id::kDiameter));
    if (!box || !model_.IsEnabled(id::kDiameter)) return false;
    // Replacing the text as an edit (not setText) reaches the window
    // layer through the box's own user-input path, as a typed text does,
    // and leaves an undo step in the box.
    box->selectAll();
    box->insert(FromUtf8(pipe.innerText));
    // The result is that of pipe_.Remember, once the box text has been replaced.
    return pipe_.Remember(model_, pipe);
}

std::string ContextMenuActions::PipeName() const {
    return pipe_.Name(model_);
}

void ContextMenuActions::RememberPipe(const std::string& name) {
    // With an empty or unknown name no pipe is recorded, and ForgetIfStale decides whether the
    // remembered one stays.
    if (!name.empty())
        if (const sizing::PipeLookup found = sizing::FindPipe(name)) {
            pipe_.Remember(model_, *found.pipe);
            return;
        }
    pipe_.ForgetIfStale(model_);
}

void ContextMenuActions::AfterUserInput() {
    // Any user input may leave the remembered pipe stale, so it is checked after each one.
    pipe_.ForgetIfStale(model_);
}

bool ContextMenuActions::ConvertUnit() {
    // This works on the focused line edit and returns false when that is not an enabled input box
    // or when no conversion is offered.
    auto* edit = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    if (!edit) return false;
    const int id = window_.ControlId(edit);
    const frontend::InputBox* box = frontend::FindInputBox(id);
    if (!box || !model_.IsEnabled(id)) return false;
    const auto offer = session::OfferConversion(*box, model_.GetText(id));
    if (!offer) return false;
    // As a typed text: through the box's own user-input path.
    edit->selectAll();
    edit->insert(FromUtf8(offer->converted));
    return true;
}

bool ContextMenuActions::RefusedDocuments(const QString& title) {
    // An empty reason allows the document; any other reason is shown in a warning and makes the
    // caller stop.
    const std::string why = frontend::WhyNoDocuments(model_);
    if (why.empty()) return false;
    QMessageBox box(QMessageBox::Warning, title, FromUtf8(why), QMessageBox::Ok, &window_);
    box.setObjectName(QStringLiteral("tarnvikDocumentsRefused"));
    box.setTextFormat(Qt::PlainText);
    prompts_.showRefusal(box);
    return true;
}

void ContextMenuActions::CopyResults() {
    if (RefusedDocuments(QStringLiteral("Copy results"))) return;
    const std::string text =
        frontend::CopiedResultsText(ReadCalculationContext(model_, PipeName()));
    QGuiApplication::clipboard()->setText(FromUtf8(text));
}

QString ContextMenuActions::SuggestedSheetPath(const QString& fileName) const {
    QString folder = folder_;
    // folder_ is tried first, then Documents; whichever is chosen falls back to the home folder
    // when it is empty or not a directory.
    if (folder.isEmpty())
        folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) folder = QDir::homePath();
    return QDir(folder).filePath(fileName);
}

void ContextMenuActions::SaveSizingSheet() {
    if (RefusedDocuments(QStringLiteral("Save sizing sheet"))) return;
    const std::optional<frontend::SheetFields> fields = prompts_.askFields(&window_, fields_);
    if (!fields) return;
    // The fields are kept even if the file prompt is cancelled later, so the next prompt starts
    // from them.
    fields_ = *fields;
    const QDate today = prompts_.today();
    const frontend::CalculationSheet sheet = frontend::MakeCalculationSheet(
        model_, PipeName(), fields_, {today.year(), today.month(), today.day()});
    const QString path =
        prompts_.askFileName(&window_, SuggestedSheetPath(FromUtf8(sheet.fileName)));
    if (path.isEmpty()) return;
    // The folder is remembered before writing, so even after a failed write the next save starts
    // there.
    folder_ = QFileInfo(path).absolutePath();

    // The library's atomic replacement, as the command line's sheet uses.
    if (const std::string error = portable::WriteFileReplacing(path.toStdString(), sheet.html);
        !error.empty()) {
        QMessageBox box(QMessageBox::Warning, QStringLiteral("Save sizing sheet"),
                        QStringLiteral("The sizing sheet could not be saved as\n") +
                            QDir::toNativeSeparators(path) + QStringLiteral("\n\n") +
                            FromUtf8(error),
                        QMessageBox::Ok, &window_);
        box.setObjectName(QStringLiteral("tarnvikSheetError"));
        box.setTextFormat(Qt::PlainText);
        box.exec();
        return;
    }
    QString chartNote;
    // The sheet has still been written without its chart; the reason is passed along only as a
    // note with the offer to open it.
    if (!sheet.chartError.empty())
        chartNote = QStringLiteral("The range chart is left out: ") + FromUtf8(sheet.chartError);
    prompts_.offerToOpen(&window_, path, chartNote);
}

}  // namespace tarnvik::qt
