/*
 * Builds the modal dialogs behind the window's project commands: a project's fields, its file, a
 * point to add, yes/no questions, messages and the list of points. Each free function builds its
 * dialog on the stack, runs exec() and returns what the user typed, or nullopt or an empty string
 * when the dialog is not accepted. Field and Finish are shared: Field adds a labelled, named line
 * edit and Finish adds the buttons and the layout. The report's file name and its offer to open
 * delegate to the web-page helpers in sheet_prompts. ProjectPointsDialog only shows rows given to
 * SetRows; removal goes out through the removePoint callback, and the chosen point is read with
 * ChosenTag after the dialog is accepted.
 */
#include "project_dialogs.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "sheet_prompts.h"

namespace tarnvik::qt {

namespace {

// The length is passed explicitly because a string_view need not end in a null, so the conversion
// never reads past the view.
QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string Text(const QLineEdit* edit) {
    return edit->text().toStdString();
}

// The edit is parented to the dialog, which owns and deletes it. Its object name lets findChild
// look it up, and addRow makes the label its buddy, so the label's mnemonic moves focus to the
// edit.
QLineEdit* Field(QDialog& dialog, QFormLayout& form, const QString& label, const char* name,
                 const std::string& text) {
    auto* edit = new QLineEdit(FromUtf8(text), &dialog);
    edit->setObjectName(QLatin1String(name));
    form.addRow(label, edit);  // the label is the field's buddy and its accessible name
    return edit;
}

// OK under the given caption and Cancel; the dialog's layout gets form.
void Finish(QDialog& dialog, QFormLayout* form, const QString& okText, QLabel* note = nullptr) {
    // Cancel is a standard button; OK is added with AcceptRole, so clicking it emits accepted.
    // Making it the default lets Enter in any field accept the dialog.
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, &dialog);
    QPushButton* ok = buttons->addButton(okText, QDialogButtonBox::AcceptRole);
    ok->setDefault(true);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    // Constructing the layout with the dialog installs it as the dialog's layout. addLayout takes
    // over form, so callers pass a freshly allocated form that sits in no other layout.
    auto* layout = new QVBoxLayout(&dialog);
    layout->addLayout(form);
    if (note) layout->addWidget(note);
    layout->addWidget(buttons);
    // The width is fixed at 400 px; the height comes from sizeHint, so every form row and the
    // wrapped note fit.
    dialog.resize(400, dialog.sizeHint().height());
}

// Required flows as a table cell: "5 to 60", "up to 60", "from 5".
QString RequiredCell(const project::PointSummary& s) {
    // For example, min "5" and max "60" give "5 to 60", max alone gives "up to 60", and neither
    // gives an empty string. SetRows then adds the unit only when the string is not empty.
    if (!s.requiredMin.empty() && !s.requiredMax.empty())
        return FromUtf8(s.requiredMin + " to " + s.requiredMax);
    if (!s.requiredMax.empty()) return FromUtf8("up to " + s.requiredMax);
    if (!s.requiredMin.empty()) return FromUtf8("from " + s.requiredMin);
    return QString();
}

// The pipe name wins over the diameter. Sensor "A", section "B" and diameter "50" with no pipe
// give "A B, 50 mm"; with pipe "P" the result is "A B, P".
QString SensorCell(const project::PointSummary& s) {
    std::string text = s.sensor;
    if (!s.section.empty()) text += " " + s.section;
    if (!s.pipe.empty())
        text += ", " + s.pipe;
    else if (!s.diameter.empty())
        text += ", " + s.diameter + " mm";
    return FromUtf8(text);
}

// Column indices in the same order as the header labels set in the constructor, so the two must
// change together. The kTag column also holds the tag under Qt::UserRole.
enum Column { kTag, kNote, kSensor, kRange, kRequired, kMinFlow, kMaxFlow, kHeadroom, kVerdict };

}  // namespace

// All five fields start empty. The edits are children of the stack dialog and are still alive
// after exec() returns, which is why Text can read them at the end.
std::optional<project::ProjectFields> AskProjectFields(QWidget* parent) {
    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("tarnvikProjectFields"));
    dialog.setWindowTitle(QStringLiteral("New project"));
    auto* form = new QFormLayout;
    QLineEdit* title = Field(dialog, *form, QStringLiteral("&Title:"), "projectTitle", "");
    QLineEdit* customer = Field(dialog, *form, QStringLiteral("&Customer:"), "projectCustomer", "");
    QLineEdit* number =
        Field(dialog, *form, QStringLiteral("Project &number:"), "projectNumber", "");
    QLineEdit* author = Field(dialog, *form, QStringLiteral("&Author:"), "projectAuthor", "");
    QLineEdit* notes = Field(dialog, *form, QStringLiteral("N&otes:"), "projectNotes", "");
    auto* note = new QLabel(
        QStringLiteral("Every field may be left empty. The file is chosen next; every point "
                       "added is saved in it at once."),
        &dialog);
    note->setWordWrap(true);
    Finish(dialog, form, QStringLiteral("&Next…"), note);
    // Cancel, Escape or closing the window all give nullopt.
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return project::ProjectFields{Text(title), Text(customer), Text(number), Text(author),
                                  Text(notes)};
}

// In open mode only an existing file can be chosen. In save mode any name is allowed, and "json"
// is appended to a name without a suffix.
QString AskProjectFileName(QWidget* parent, const QString& title, const QString& suggested,
                           bool forSaving) {
    QFileDialog dialog(parent, title);
    dialog.setObjectName(QStringLiteral("tarnvikProjectFile"));
    dialog.setAcceptMode(forSaving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(forSaving ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setNameFilters(
        {QStringLiteral("Tarnvik projects (*.json)"), QStringLiteral("All files (*)")});
    if (forSaving) dialog.setDefaultSuffix(QStringLiteral("json"));
    // The start directory is the suggested path's directory; a bare file name resolves against the
    // current working directory.
    dialog.setDirectory(QFileInfo(suggested).absolutePath());
    // Only when saving is the suggested file name filled in; opening just starts in its directory.
    if (forSaving) dialog.selectFile(QFileInfo(suggested).fileName());
    // An empty QString means cancelled or nothing selected.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().front();
}

// The fields start from given. The texts come back as typed, and nothing here checks that the
// flows are numbers.
std::optional<frontend::PointEntry> AskPointEntry(QWidget* parent,
                                                  const frontend::PointEntry& given,
                                                  const QString& unit) {
    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("tarnvikPointEntry"));
    dialog.setWindowTitle(QStringLiteral("Add this calculation"));
    auto* form = new QFormLayout;
    QLineEdit* tag = Field(dialog, *form, QStringLiteral("&Tag"), "pointTag", given.tag);
    QLineEdit* note = Field(dialog, *form, QStringLiteral("&Note"), "pointNote", given.note);
    QLineEdit* min = Field(dialog, *form, QStringLiteral("Required &min. flow"), "pointRequiredMin",
                           given.requiredMin);
    QLineEdit* max = Field(dialog, *form, QStringLiteral("Required ma&x. flow"), "pointRequiredMax",
                           given.requiredMax);
    // The flows are in the unit the window shows; the boxes say so to a
    // screen reader too.
    const QString inUnit = QStringLiteral("in ") + unit;
    min->setAccessibleDescription(inUnit);
    max->setAccessibleDescription(inUnit);
    // The placeholder shows the unit only while a box is empty; the accessible description keeps
    // it available to a screen reader once text is entered.
    min->setPlaceholderText(unit);
    max->setPlaceholderText(unit);
    auto* explanation = new QLabel(
        QStringLiteral("The window's inputs are added as a measuring point. The required flows "
                       "(in %1, a point as decimal sign) may be left empty.")
            .arg(unit),
        &dialog);
    explanation->setWordWrap(true);
    Finish(dialog, form, QStringLiteral("&Add"), explanation);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    // Fields are read in the same order they were filled from given: tag, note, required minimum,
    // required maximum.
    return frontend::PointEntry{Text(tag), Text(note), Text(min), Text(max)};
}

// Same save dialog as the sizing sheet, with ".html" added to a bare name, but with the report's
// own title and object name.
QString AskReportFileName(QWidget* parent, const QString& suggested) {
    return AskWebPageFileName(parent, QStringLiteral("Project report"),
                              QStringLiteral("tarnvikReportFile"), suggested);
}

// The note is empty, so the informative text is only the question about opening the page.
void OfferToOpenReport(QWidget* parent, const QString& path) {
    OfferToOpenWebPage(parent,
                       {QStringLiteral("Project report"), QStringLiteral("The project report"),
                        QStringLiteral("tarnvikReportSaved")},
                       path, {});
}

// PlainText keeps a title or path containing "<" from being read as rich text. With No as the
// default button, pressing Enter does not confirm the change.
bool ConfirmProjectChange(QWidget* parent, const QString& title, const QString& question) {
    QMessageBox box(QMessageBox::Question, title, question, QMessageBox::Yes | QMessageBox::No,
                    parent);
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

// No icon and a single OK button; the text is shown as plain text.
void ShowProjectMessage(QWidget* parent, const QString& title, const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("tarnvikProjectMessage"));
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

// The list and the empty-list message both start visible; SetRows shows exactly one of them. The
// notice label is hidden when notice is empty.
ProjectPointsDialog::ProjectPointsDialog(QWidget* parent, const QString& heading,
                                         const QString& notice)
    : QDialog(parent) {
    setObjectName(QStringLiteral("tarnvikProjectPoints"));
    setWindowTitle(QStringLiteral("Project points"));
    auto* title = new QLabel(heading, this);
    title->setTextFormat(Qt::PlainText);
    title->setWordWrap(true);
    notice_ = new QLabel(notice, this);
    notice_->setObjectName(QStringLiteral("projectNotice"));
    notice_->setTextFormat(Qt::PlainText);
    notice_->setWordWrap(true);
    notice_->setVisible(!notice.isEmpty());
    empty_ = new QLabel(QStringLiteral("The project has no points yet: \"Add this calculation…\" "
                                       "(Ctrl+Shift+P) adds the window's inputs."),
                        this);
    empty_->setWordWrap(true);

    list_ = new QTreeWidget(this);
    list_->setObjectName(QStringLiteral("projectPointList"));
    list_->setRootIsDecorated(false);
    list_->setUniformRowHeights(true);
    list_->setAllColumnsShowFocus(true);
    // Single selection with focus drawn across all columns, so the current row is the one point
    // that Load and Remove act on.
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setHeaderLabels({QStringLiteral("Tag"), QStringLiteral("Note"), QStringLiteral("Sensor"),
                            QStringLiteral("Range"), QStringLiteral("Required"),
                            QStringLiteral("Min. flow"), QStringLiteral("Max. flow"),
                            QStringLiteral("Headroom"), QStringLiteral("Verdict")});
    list_->setAccessibleName(QStringLiteral("Project points"));
    auto* listLabel = new QLabel(QStringLiteral("&Points:"), this);
    // As the list's buddy, the label's "&Points:" mnemonic (Alt+P) moves focus into the list.
    listLabel->setBuddy(list_);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // Load has AcceptRole, so clicking it accepts the dialog just as Enter does. Remove has
    // ActionRole, so clicking it keeps the dialog open.
    load_ = buttons->addButton(QStringLiteral("&Load into window"), QDialogButtonBox::AcceptRole);
    remove_ = buttons->addButton(QStringLiteral("&Remove"), QDialogButtonBox::ActionRole);
    load_->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(remove_, &QPushButton::clicked, this, [this] { RemoveChosen(); });
    // Activating a row (Enter, or a double click on most platforms) accepts the dialog, and the
    // caller then reads ChosenTag.
    connect(list_, &QTreeWidget::itemActivated, this, [this] { accept(); });
    connect(list_, &QTreeWidget::currentItemChanged, this, [this] { UpdateButtons(); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(title);
    layout->addWidget(notice_);
    layout->addWidget(listLabel);
    layout->addWidget(list_);
    layout->addWidget(empty_);
    layout->addWidget(buttons);
    resize(900, 360);
    // The list is still empty here, so both buttons start disabled.
    UpdateButtons();
}

void ProjectPointsDialog::SetRows(const std::vector<frontend::ProjectRow>& rows) {
    // The row is remembered before clear() so the same position can be chosen again. With no
    // current item it is -1.
    const int current = list_->currentIndex().row();
    list_->clear();
    for (const frontend::ProjectRow& row : rows) {
        const project::PointSummary& s = row.summary;
        const QString unit = FromUtf8(s.unit);
        // An empty flow leaves the cell empty; otherwise the unit follows the value after a space.
        const auto withUnit = [&unit](const std::string& flow) {
            return flow.empty() ? QString() : FromUtf8(flow) + QStringLiteral(" ") + unit;
        };
        const QString required = RequiredCell(s);
        auto* item = new QTreeWidgetItem(list_);
        item->setText(kTag, FromUtf8(s.tag));
        item->setText(kNote, FromUtf8(s.note));
        item->setText(kSensor, SensorCell(s));
        item->setText(kRange, FromUtf8(s.range));
        // The unit is added once after the whole range, for example "5 to 60 " followed by the
        // unit.
        item->setText(kRequired, required.isEmpty() ? QString() : required + " " + unit);
        item->setText(kMinFlow, withUnit(s.minFlow));
        item->setText(kMaxFlow, withUnit(s.maxFlow));
        item->setText(kHeadroom, s.headroom.empty() ? QString() : FromUtf8(s.headroom + " %"));
        // A row without verdict words says so instead of showing a blank cell.
        const QString verdict = row.verdictWords.empty() ? QStringLiteral("no required range")
                                                         : FromUtf8(row.verdictWords);
        item->setText(kVerdict, verdict);
        // The tooltip repeats the verdict so a long reason can be read whole.
        item->setToolTip(kVerdict, verdict);
        // The tag is stored apart from the shown text, and ChosenTag reads this copy.
        item->setData(kTag, Qt::UserRole, FromUtf8(s.tag));
    }
    // The verdict's reason whole too: the list scrolls sideways for it.
    for (int c = 0; c < list_->columnCount(); ++c) list_->resizeColumnToContents(c);
    if (list_->topLevelItemCount() > 0) {
        // For example, with row 4 current among 5 rows and one row removed, 4 rows remain and
        // clamp(4, 0, 3) picks the new last row. A -1 clamps to 0, so the first row is chosen.
        const int row = std::clamp(current, 0, list_->topLevelItemCount() - 1);
        list_->setCurrentItem(list_->topLevelItem(row));
    }
    // Exactly one of the list and the "no points yet" message is visible.
    list_->setVisible(!rows.empty());
    empty_->setVisible(rows.empty());
    // Called directly so the buttons match the list whether or not currentItemChanged fired during
    // the rebuild.
    UpdateButtons();
}

std::string ProjectPointsDialog::ChosenTag() const {
    const QTreeWidgetItem* item = list_->currentItem();
    // Returns an empty string when no row is current.
    return item ? item->data(kTag, Qt::UserRole).toString().toStdString() : std::string();
}

void ProjectPointsDialog::UpdateButtons() {
    const bool chosen = list_->currentItem() != nullptr;
    load_->setEnabled(chosen);
    remove_->setEnabled(chosen);
}

// An empty tag, or no callback set, does nothing. The row itself stays until removePoint leads to
// a new SetRows. Focus goes back to the list so the keyboard keeps working after clicking Remove.
void ProjectPointsDialog::RemoveChosen() {
    const std::string tag = ChosenTag();
    if (!tag.empty() && removePoint) removePoint(tag);
    list_->setFocus(Qt::OtherFocusReason);
}

void ProjectPointsDialog::keyPressEvent(QKeyEvent* event) {
    // Only Delete with no modifier removes a point; other keys, Shift+Delete included, go to
    // QDialog, which still handles Enter and Escape.
    if (event->key() == Qt::Key_Delete && event->modifiers() == Qt::NoModifier) {
        RemoveChosen();
        return;
    }
    QDialog::keyPressEvent(event);
}

}  // namespace tarnvik::qt
