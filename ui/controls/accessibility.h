// How assistive technology reads the controls where Qt's own reading is wrong: the grids as
// tables of their cells alone, the status bar as a status bar of its values, each with its
// caption, without the size grip, an announcer as a notification, a plain frame as a panel rather
// than a window, a window of plain widgets as a window rather than a filler, and a window, panel
// or group as a container of its shown controls alone.
#pragma once

// Call once, after the QApplication exists and before any window is shown.
void InstallControlAccessibility();
