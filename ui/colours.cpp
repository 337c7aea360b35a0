#include "ui/colours.h"

QPalette ClassicPalette() {
  const QColor face(0xef, 0xef, 0xef);
  QPalette palette(/*windowText=*/Qt::black, /*button=*/face, /*light=*/Qt::white,
                   /*dark=*/QColor(0x9f, 0x9f, 0x9f), /*mid=*/QColor(0xb8, 0xb8, 0xb8),
                   /*text=*/Qt::black, /*brightText=*/Qt::white, /*base=*/Qt::white,
                   /*window=*/face);
  palette.setColor(QPalette::Midlight, QColor(0xca, 0xca, 0xca));
  palette.setColor(QPalette::Shadow, QColor(0x76, 0x76, 0x76));
  palette.setColor(QPalette::Highlight, QColor(0x30, 0x8c, 0xc6));
  palette.setColor(QPalette::AlternateBase, QColor(0xf7, 0xf7, 0xf7));
  const QColor greyed(0xbe, 0xbe, 0xbe);
  for (const auto role :
       {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::Dark}) {
    palette.setColor(QPalette::Disabled, role, greyed);
  }
  palette.setColor(QPalette::Disabled, QPalette::Base, face);
  palette.setColor(QPalette::Disabled, QPalette::Shadow, QColor(0xb1, 0xb1, 0xb1));
  palette.setColor(QPalette::Disabled, QPalette::Highlight, QColor(0x91, 0x91, 0x91));
  return palette;
}
