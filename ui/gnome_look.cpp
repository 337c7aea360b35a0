#include "ui/gnome_look.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QRegularExpression>

#include "ui/screen_fit.h"

namespace {

const QString kPortal = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPortalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kSettings = QStringLiteral("org.freedesktop.portal.Settings");
const QString kInterface = QStringLiteral("org.gnome.desktop.interface");
const QString kAccessibility = QStringLiteral("org.gnome.desktop.a11y.interface");
const QString kAppearance = QStringLiteral("org.freedesktop.appearance");

// A portal that is there answers at once; one that does not answer must not hold up the start.
constexpr int kReadTimeout = 1000;

bool OnGnome() {
  return qEnvironmentVariable("XDG_CURRENT_DESKTOP").split(u':').contains(u"GNOME");
}

}  // namespace

GnomeLook::GnomeLook(QObject* parent) : QObject(parent) {
  if (!OnGnome()) return;
  QDBusConnection bus = QDBusConnection::sessionBus();
  bus.connect(kPortal, kPortalPath, kSettings, QStringLiteral("SettingChanged"), this,
              SLOT(SettingChanged(QDBusMessage)));
  QDBusMessage readAll =
      QDBusMessage::createMethodCall(kPortal, kPortalPath, kSettings, QStringLiteral("ReadAll"));
  readAll << QStringList{kInterface, kAccessibility, kAppearance};
  const QDBusMessage reply = bus.call(readAll, QDBus::Block, kReadTimeout);
  if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) return;
  answered_ = true;
  theme_ = qEnvironmentVariable("GTK_THEME");
  // a{sa{sv}}: each group with its settings.
  const auto groups = reply.arguments().constFirst().value<QDBusArgument>();
  groups.beginMap();
  while (!groups.atEnd()) {
    QString group;
    QVariantMap settings;
    groups.beginMapEntry();
    groups >> group >> settings;
    groups.endMapEntry();
    for (auto setting = settings.cbegin(); setting != settings.cend(); ++setting) {
      Take(group, setting.key(), setting.value());
    }
  }
  groups.endMap();
}

bool GnomeLook::HighContrast() const {
  return highContrastSwitch_ || theme_.startsWith(u"HighContrast");
}

bool GnomeLook::Dark() const {
  // GTK's own rule for a theme's dark variant: "Adwaita-dark", "Adwaita:dark".
  static const QRegularExpression darkVariant(QStringLiteral("[:-]dark"),
                                              QRegularExpression::CaseInsensitiveOption);
  if (HighContrast()) return theme_ == u"HighContrastInverse" || preferDark_;
  return darkVariant.match(theme_).hasMatch();
}

void GnomeLook::SettingChanged(const QDBusMessage& change) {
  // (ssv): the group, the key and the value.
  const QVariantList arguments = change.arguments();
  if (!answered_ || change.signature() != u"ssv") return;
  const QVariant value = arguments[2].value<QDBusVariant>().variant();
  if (Take(arguments[0].toString(), arguments[1].toString(), value)) emit Changed();
}

bool GnomeLook::Take(const QString& group, const QString& key, const QVariant& value) {
  const auto take = [](auto& setting, const auto& taken) {
    const bool changed = setting != taken;
    setting = taken;
    return changed;
  };
  if (group == kInterface && key == u"text-scaling-factor") {
    // A factor no desktop can mean is left out, as a scale factor is.
    const double factor = value.toDouble();
    const bool meant =
        factor >= DesktopScale::kSmallestFactor && factor <= DesktopScale::kLargestFactor;
    return take(textScaling_, meant ? factor : 1.0);
  }
  // GTK_THEME names the theme for GTK and Qt whatever the settings say.
  if (group == kInterface && key == u"gtk-theme" && !qEnvironmentVariableIsSet("GTK_THEME")) {
    return take(theme_, value.toString());
  }
  if (group == kAccessibility && key == u"high-contrast") {
    return take(highContrastSwitch_, value.toBool());
  }
  // The portal's own name for GNOME's style: 1 prefers dark.
  if (group == kAppearance && key == u"color-scheme") return take(preferDark_, value.toUInt() == 1);
  return false;
}
