// Dialog template 102: the calculator window's 74 controls, their captions,
// geometry and marks. The dialog model takes its radio groups from it and
// the Qt view its placement.
#pragma once

#include "dialog/dialog_template.h"

namespace tarnvik {

const dialog::DialogTemplate& MainDialogTemplate();

}  // namespace tarnvik
