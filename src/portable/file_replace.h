// Writing a whole document to a file without ever leaving half of one:
// the text goes to a new file beside the target, is flushed to the disk,
// and then replaces the target in one step (rename on POSIX, MoveFileExW
// on Windows). The sizing sheet and project files rely on it.
#pragma once

#include <string>
#include <string_view>

namespace tarnvik::portable {

// path is UTF-8. Empty on success, else why the file could not be
// written (portable/error_text.h); the target is then as it was, and no
// temporary file is left behind. A link keeps pointing at the new text;
// what is not a plain file (a device, a pipe) is written in place.
std::string WriteFileReplacing(const std::string& path, std::string_view text);

}  // namespace tarnvik::portable
