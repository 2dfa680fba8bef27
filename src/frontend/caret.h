// Where the caret goes when the window rewrites the text of a box the user
// is typing in (the pipe inner diameter box turns a typed comma into a
// point). The user's place in the text must survive the rewrite, in every
// driver alike.
#pragma once

#include <string_view>

namespace tarnvik::frontend {

// The caret at `caret` in `before`, once the box reads `after`. The text
// in front of the change and the text behind it keep the caret where it
// was relative to them; a caret inside the changed part goes to the end
// of the change. A caret outside `before` (as a driver may hold one after
// the text changed under it) first moves to the nearest end of `before`.
//
// Positions count UTF-16 code units, as Qt's QString and the browser's
// input elements do, so the texts are UTF-16 too.
int CaretAfterRewrite(std::u16string_view before, std::u16string_view after, int caret);

}  // namespace tarnvik::frontend
