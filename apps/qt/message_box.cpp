/*
 * Shows a modal box with one OK button. The UTF-8 caption and text are converted to Qt strings
 * first.
 */
#include "message_box.h"

#include <QMessageBox>
#include <QString>

namespace tarnvik::qt {

namespace {
QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
}  // namespace

void ShowMessageBox(QWidget* parent, std::string_view text, std::string_view caption) {
    QMessageBox box(QMessageBox::NoIcon, FromUtf8(caption), FromUtf8(text), QMessageBox::Ok,
                    parent);
    box.setObjectName(QStringLiteral("tarnvikMessageBox"));
    // Plain text shows markup-like characters in the message as they are written.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

}  // namespace tarnvik::qt
