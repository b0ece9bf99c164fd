#pragma once

class QApplication;

namespace forms::qt {

// The look that every window shares: the Fusion style and, for what the windows do not set themselves
// (the menus), the windows' own font.
void applyLook(QApplication& application);

}  // namespace forms::qt
