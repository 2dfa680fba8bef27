/*
 * Asks the questions around saving a page as HTML: the sizing sheet's printed fields, the file to
 * save to, and whether to open the saved page in the web browser. The file dialog and the open
 * offer are general, and the sheet and the project report reach them through thin wrappers that
 * give their own captions and object names. Every question runs modally on the stack and returns
 * nullopt or an empty string when it is not accepted.
 */
#include "sheet_prompts.h"

#include <QDesktopServices>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

namespace tarnvik::qt {

namespace {

// The text is converted with fromStdString, which reads it as UTF-8. The edit is owned by the
// dialog, and its object name lets findChild locate it.
QLineEdit* Field(QDialog& dialog, QFormLayout& form, const QString& label, const char* name,
                 const std::string& text) {
    auto* edit = new QLineEdit(QString::fromStdString(text), &dialog);
    edit->setObjectName(QLatin1String(name));
    form.addRow(label, edit);  // the label is the field's buddy
    return edit;
}

std::string Text(const QLineEdit* edit) {
    return edit->text().toStdString();
}

}  // namespace

// The fields start from given. After OK, the four texts pass through
// frontend::NormalisedSheetFields before they are returned.
std::optional<frontend::SheetFields> AskSheetFields(QWidget* parent,
                                                    const frontend::SheetFields& given) {
    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("tarnvikSheetFields"));
    dialog.setWindowTitle(QStringLiteral("Save sizing sheet"));
    auto* form = new QFormLayout;
    QLineEdit* title = Field(dialog, *form, QStringLiteral("&Title:"), "sheetTitle", given.title);
    QLineEdit* project =
        Field(dialog, *form, QStringLiteral("&Project:"), "sheetProject", given.project);
    QLineEdit* tag = Field(dialog, *form, QStringLiteral("T&ag:"), "sheetTag", given.tag);
    QLineEdit* customer =
        Field(dialog, *form, QStringLiteral("&Customer:"), "sheetCustomer", given.customer);
    auto* note = new QLabel(
        QStringLiteral("Project, tag and customer are printed on the sheet when filled in."),
        &dialog);
    note->setWordWrap(true);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, &dialog);
    // Save has AcceptRole and is the default button, so Enter in any field accepts.
    QPushButton* save = buttons->addButton(QStringLiteral("&Save…"), QDialogButtonBox::AcceptRole);
    save->setDefault(true);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);

    auto* layout = new QVBoxLayout(&dialog);
    layout->addLayout(form);
    layout->addWidget(note);
    layout->addWidget(buttons);
    // The width is fixed at 380 px and the height is taken from sizeHint so the form and note fit.
    dialog.resize(380, dialog.sizeHint().height());

    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return frontend::NormalisedSheetFields({Text(title), Text(project), Text(tag), Text(customer)});
}

// Always a save dialog: it starts in the suggested path's directory with its file name filled in,
// and "html" is appended when the chosen name has no suffix.
QString AskWebPageFileName(QWidget* parent, const QString& title, const QString& objectName,
                           const QString& suggested) {
    QFileDialog dialog(parent, title);
    dialog.setObjectName(objectName);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters(
        {QStringLiteral("Web pages (*.html *.htm)"), QStringLiteral("All files (*)")});
    dialog.setDefaultSuffix(QStringLiteral("html"));
    dialog.setDirectory(QFileInfo(suggested).absolutePath());
    dialog.selectFile(QFileInfo(suggested).fileName());
    // An empty QString means cancelled or nothing selected.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().front();
}

QString AskSheetFileName(QWidget* parent, const QString& suggested) {
    return AskWebPageFileName(parent, QStringLiteral("Save sizing sheet"),
                              QStringLiteral("tarnvikSheetFile"), suggested);
}

void OfferToOpenWebPage(QWidget* parent, const SavedWebPage& page, const QString& path,
                        const QString& note) {
    // The box starts with no standard buttons; Open and Close are added below. The path is shown
    // with the platform's separators.
    QMessageBox box(QMessageBox::Information, page.title,
                    page.what + QStringLiteral(" is saved as\n") + QDir::toNativeSeparators(path),
                    QMessageBox::NoButton, parent);
    box.setObjectName(page.objectName);
    box.setTextFormat(Qt::PlainText);
    QString more;
    // A note, when given, is separated from the question by a blank line.
    if (!note.isEmpty()) more = note + QStringLiteral("\n\n");
    more += QStringLiteral("Open it in the web browser? There it can be printed or saved as PDF.");
    box.setInformativeText(more);
    QPushButton* open = box.addButton(QStringLiteral("&Open in browser"), QMessageBox::AcceptRole);
    box.addButton(QMessageBox::Close);
    // Open is the default, so Enter opens the page.
    box.setDefaultButton(open);
    box.exec();
    // Close, Escape or closing the box all leave without opening anything.
    if (box.clickedButton() != open) return;
    // The local path is turned into a file URL and handed to the desktop. When no handler starts,
    // a warning repeats the path so the user can open it by hand.
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(path))) {
        QMessageBox failed(QMessageBox::Warning, page.title,
                           QStringLiteral("No web browser could be started to open\n") +
                               QDir::toNativeSeparators(path),
                           QMessageBox::Ok, parent);
        failed.setTextFormat(Qt::PlainText);
        failed.exec();
    }
}

// The sheet's wrapper passes chartNote as the note shown above the question.
void OfferToOpenSheet(QWidget* parent, const QString& path, const QString& chartNote) {
    OfferToOpenWebPage(parent,
                       {QStringLiteral("Save sizing sheet"), QStringLiteral("The sizing sheet"),
                        QStringLiteral("tarnvikSheetSaved")},
                       path, chartNote);
}

}  // namespace tarnvik::qt
