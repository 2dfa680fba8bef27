/*
 * Writes text through QSaveFile and returns an empty string on success, or the error text of
 * whichever open, write or commit failed.
 */
#include "write_file_replacing.h"

#include <QSaveFile>

namespace tarnvik::qt {

QString WriteFileReplacing(const QString& path, std::string_view text) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return file.errorString();
    const auto size = static_cast<qint64>(text.size());
    if (file.write(text.data(), size) != size) {
        const QString error = file.errorString();
        // Discards the partial temporary file.
        file.cancelWriting();
        return error;
    }
    if (!file.commit()) return file.errorString();
    return {};
}

}  // namespace tarnvik::qt
