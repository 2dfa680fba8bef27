// The numbers of the window program's resources, shared by the resource
// script and the code that loads them.
#pragma once

// The window's icon: a 32 x 32 and a 16 x 16 image, 16 colours each.
#define IDI_APP_ICON 128
// The logo painted on the window: 139 x 45 pixels, 24 bits per pixel,
// background red 255, green 255, blue 254.
#define IDB_LOGO 146
