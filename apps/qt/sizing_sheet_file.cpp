/*
 * Turns the window's current state into a sizing sheet, offers a default file name for it, and
 * writes the page with QSaveFile so an existing file is only replaced once the new one is
 * complete. MakeWindowSheet fills the sheet from the user's fields and ReadCalculationContext,
 * then adds the range chart, whose failure reason goes into chartError.
 */
#include "sizing_sheet_file.h"

#include <QSaveFile>

#include "frontend/current_ranges.h"
#include "session/calculation_context.h"

#ifndef TARNVIK_VERSION
#error "TARNVIK_VERSION must name the project version"
#endif

namespace tarnvik::qt {

// The date is stored as yyyy-MM-dd. The chart is built from the context just read, so the context
// must be filled first.
WindowSheet MakeWindowSheet(const dialog::Dialog& window, std::string_view pipeName,
                            const SheetFields& fields, QDate date) {
    WindowSheet out;
    sizing::SizingSheet& sheet = out.sheet;
    sheet.title = fields.title;
    sheet.project = fields.project;
    sheet.tag = fields.tag;
    sheet.customer = fields.customer;
    sheet.date = date.toString(Qt::ISODate).toStdString();
    sheet.version = TARNVIK_VERSION;
    sheet.context = ReadCalculationContext(window, pipeName);
    sheet.chart = frontend::CurrentRangeChart(sheet.context, out.chartError);
    return out;
}

QString DefaultSheetFileName(std::string_view sensor, QDate date) {
    QString name = QString::fromUtf8(sensor.data(), static_cast<qsizetype>(sensor.size()));
    // A slash in the sensor name would make a directory part, so it becomes "-". For example "A/B"
    // gives "A-B sizing sheet " followed by the date and ".html". An empty name starts with
    // "sizing sheet".
    name.replace(QLatin1Char('/'), QLatin1Char('-'));
    if (!name.isEmpty()) name += QLatin1Char(' ');
    return name + QStringLiteral("sizing sheet ") + date.toString(Qt::ISODate) +
           QStringLiteral(".html");
}

QString WriteFileReplacing(const QString& path, std::string_view text) {
    // QSaveFile writes to a temporary file, and commit() renames it over path. On a short write
    // the error is read first, and then cancelWriting makes sure the old file is left unchanged.
    // An empty string means success.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return file.errorString();
    const auto size = static_cast<qint64>(text.size());
    if (file.write(text.data(), size) != size) {
        const QString error = file.errorString();
        file.cancelWriting();
        return error;
    }
    if (!file.commit()) return file.errorString();
    return {};
}

}  // namespace tarnvik::qt
