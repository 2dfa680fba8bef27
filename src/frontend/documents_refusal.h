// When the results a window shows may not be handed out. After "Pressure
// is not correct!" the window keeps the rejected pressure in its box but
// shows the results of the pressure before: a copy or a sheet made then
// would print the one beside the other. Every driver asks here before it
// copies the results or makes a sizing sheet, and shows the reason.
#pragma once

#include <string>

#include "dialog/dialog.h"

namespace tarnvik::frontend {

// Why the results may not be copied nor put on a sheet now, as a sentence
// for the user; empty where they may. That is while the enabled process
// pressure box holds a value the window rejects (below -1 bar(g), read
// as the window reads it), until the user corrects it.
std::string WhyNoDocuments(const dialog::Dialog& window);

}  // namespace tarnvik::frontend
