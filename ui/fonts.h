// The window's fonts: each named after the Windows font the window was laid out with, and
// drawn with its stand-in, a Liberation font: the system's on Linux, and where the system has
// none, the program's own: on Windows in the folder fonts/ beside it, in a web page built in.
#pragma once

#include <QFont>

struct FontChoice {
  const char* family;  // the Windows font
  int pixelHeight;
  bool bold = false;
  bool italic = false;
};

inline constexpr FontChoice kWindowFont{"MS Sans Serif", 11};
inline constexpr FontChoice kValueFont{"Courier New", 16, true};
inline constexpr FontChoice kVerdictFont{"Times New Roman", 32, true, true};
inline constexpr FontChoice kAccountFont{"Times New Roman", 19, true, true};
inline constexpr FontChoice kBalanceCaptionFont{"Times New Roman", 16, true, true};

#if defined(Q_OS_WIN) || defined(Q_OS_WASM)
// Makes the program's own fonts known to Qt. Call once the QApplication exists.
void LoadOwnFonts();
#endif

// The stand-in font of the choice's size and style.
QFont FontOf(const FontChoice& choice);

class QWidget;

// A control's font at the size in device pixels that Qt draws it at on a screen of more device
// pixels a pixel: its glyphs are larger in proportion than the font's whole-pixel metrics say.
QFont FontAsDrawn(const QWidget& control);
