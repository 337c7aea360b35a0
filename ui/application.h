// What the program sets up around its window: the widget style, the palette, the direction (left
// to right), the application's font, assistive technology's reading of the controls, the keys of
// the buttons, Qt's own texts in German, and showing the window so that it has the keyboard.
#pragma once

class DesktopScale;
class IndexSource;
class TForm1;

// Call before the QApplication exists. Where no session bus can be found, tells D-Bus that
// there is none, so that Qt's connection for accessibility fails at once; D-Bus would otherwise
// start a bus of its own through dbus-launch, which writes into the home folder and keeps
// running after the program has ended.
void DoNotStartASessionBus();

// Call before the QApplication exists. GNOME's platform theme loads GTK, whose own accessibility
// bridge would show a screen reader a second, empty application of the program's name beside
// the one Qt shows; the program's window is all Qt's.
void KeepGtkOffTheAccessibilityBus();

// Call once, after the QApplication exists and before the window is built.
void PrepareApplication();

// Shows the window and makes it the active one, also where no window manager would.
void ShowMainWindow(TForm1& window);

// The program after the QApplication exists: prepares it, builds the window on the index source,
// laid out to suit the screen with what the desktop's scale factors leave to the layout, shows it
// and runs the event loop until the window closes. Returns the loop's exit status.
int RunMainWindow(const DesktopScale& desktopScale, IndexSource& indices);
