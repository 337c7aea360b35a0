// The person's settings of text size, contrast and theme where GNOME keeps them, read through the
// desktop portal (org.freedesktop.portal.Settings) as the program starts and followed when they
// change. Qt 6.4 takes none of them on GNOME's Wayland session, and on X11 only the text size,
// as the settings daemon's Xft.dpi. Outside a GNOME session, or where no portal answers, the
// look is GNOME's default and never changes. Linux only.
#pragma once

#include <QObject>
#include <QString>

class QDBusMessage;

class GnomeLook : public QObject {
  Q_OBJECT

 public:
  explicit GnomeLook(QObject* parent);

  // Whether the portal answered as the program started; where it did not, the look is GNOME's
  // default and says nothing of the desktop's palette.
  bool Answered() const { return answered_; }

  // GNOME's Large Text and the like: how much larger than normal text is to be.
  double TextScaling() const { return textScaling_; }
  // The High Contrast switch, or a high-contrast theme chosen by name.
  bool HighContrast() const;
  // The theme's dark variant (Adwaita-dark), or for high contrast a dark style as well.
  bool Dark() const;

 signals:
  void Changed();

 private slots:
  void SettingChanged(const QDBusMessage& change);

 private:
  // Takes a setting the portal gives; true where it is one of the look's and changed it.
  bool Take(const QString& group, const QString& key, const QVariant& value);

  bool answered_ = false;
  double textScaling_ = 1.0;
  bool highContrastSwitch_ = false;
  QString theme_;
  bool preferDark_ = false;
};
