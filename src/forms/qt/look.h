#pragma once

namespace forms::qt {

// The look that every window shares: the Fusion style and, for what the windows do not set themselves
// (the menus), the windows' own font. Call it once the QApplication exists.
void applyLook();

}  // namespace forms::qt
