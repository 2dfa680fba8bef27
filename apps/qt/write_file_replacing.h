// A file written whole or not at all: the sizing sheet the window saves
// never leaves half a page behind, and an older file of the same name stays
// as it was until the new one is complete.
#pragma once

#include <QString>
#include <string_view>

namespace tarnvik::qt {

// Writes text to a new file beside path and renames it over path, so the
// old file stays whole until the new one is. Empty on success, else why not.
QString WriteFileReplacing(const QString& path, std::string_view text);

}  // namespace tarnvik::qt
