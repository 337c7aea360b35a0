// Desktops' colour schemes as Qt 6.4's platform themes give them to a program on this machine
// (read off QApplication::palette() under each), and a mid grey that hides what is drawn in the
// inverse of the face: the window's tests and pictures under people's colours.
#pragma once

#include <QPalette>
#include <ostream>

struct Scheme {
  const char* name;
  QRgb windowText, face, light, dark, mid, shadow, text, base, highlight, highlightedText;
  QRgb disabledText;
};

// A failing case is named by its scheme.
inline void PrintTo(const Scheme& s, std::ostream* os) { *os << s.name; }

inline QPalette PaletteOf(const Scheme& s) {
  QPalette palette(QColor(s.windowText), QColor(s.face), QColor(s.light), QColor(s.dark),
                   QColor(s.mid), QColor(s.text), QColor(Qt::white), QColor(s.base),
                   QColor(s.face));
  palette.setColor(QPalette::Shadow, QColor(s.shadow));
  palette.setColor(QPalette::Highlight, QColor(s.highlight));
  palette.setColor(QPalette::HighlightedText, QColor(s.highlightedText));
  for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
    palette.setColor(QPalette::Disabled, role, QColor(s.disabledText));
  }
  palette.setColor(QPalette::Disabled, QPalette::Base, QColor(s.face));
  return palette;
}

// clang-format off
inline const Scheme kSchemes[] = {
    // Where a desktop gives no colours; Qt 6.4 gives the same under GTK's HighContrast and
    // HighContrastInverse.
    {"QtsOwnLightGrey", 0x000000, 0xefefef, 0xffffff, 0x9f9f9f, 0xb8b8b8, 0x767676, 0x000000,
     0xffffff, 0x308cc6, 0xffffff, 0xbebebe},
    {"AdwaitaDark", 0xf0f0f0, 0x323232, 0x4b4b4b, 0x212121, 0x262626, 0x191919, 0xf0f0f0,
     0x242424, 0x308cc6, 0xf0f0f0, 0x828282},
    {"BreezeDark", 0xeff0f1, 0x31363b, 0x181b1d, 0x626c76, 0x41484e, 0x767676, 0xeff0f1,
     0x232629, 0x3daee9, 0xfcfcfc, 0x626c76},
    {"KdeBlackWhiteAndYellow", 0xffffff, 0x000000, 0x000000, 0x000000, 0x000000, 0x767676,
     0xffffff, 0x000000, 0xffff00, 0x000000, 0x000000},
    {"MidGrey", 0x000000, 0x808080, 0xc0c0c0, 0x404040, 0x606060, 0x202020, 0x000000,
     0xffffff, 0x000080, 0xffffff, 0x9a9a9a},
};
// clang-format on
