#include "ui/controls/accessibility_bus_guard.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QHash>
#include <QTimer>
#include <QXmlStreamReader>

namespace {

// Where Qt's bridge answers for the program's objects: on the connection it names "a11y", under
// this path, the application as "root" and every other object by its accessibility id.
const QString kBridgeConnection = QStringLiteral("a11y");
const QString kObjectsPath = QStringLiteral("/org/a11y/atspi/accessible");
const QString kIntrospectable = QStringLiteral("org.freedesktop.DBus.Introspectable");
const QString kProperties = QStringLiteral("org.freedesktop.DBus.Properties");
// Answered by the bridge without being described.
const QString kGetInterfaces = QStringLiteral("org.a11y.atspi.Accessible.GetInterfaces");
// Described by the bridge, and never answered.
const QString kGetBoundedRanges = QStringLiteral("org.a11y.atspi.Text.GetBoundedRanges");
// Counted by the bridge from its start offset to its end offset, one character at a time.
const QString kGetRangeExtents = QStringLiteral("org.a11y.atspi.Text.GetRangeExtents");

// What an object's description says it answers, each member as "interface.Member": a method with
// the signature of its arguments, a property with whether it is read or written.
struct Description {
  QHash<QString, QString> methods;
  QHash<QString, bool> propertiesWritable;
};

Description Read(const QString& introspection) {
  Description description;
  // The bridge describes the interfaces alone, without the node around them.
  QXmlStreamReader xml(QStringLiteral("<node>%1</node>").arg(introspection));
  QString interface;
  QString method;
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    const QXmlStreamAttributes attributes = xml.attributes();
    const QString name = attributes.value(QLatin1StringView("name")).toString();
    if (xml.name() == u"interface") {
      interface = name;
    } else if (xml.name() == u"method") {
      method = interface + u'.' + name;
      description.methods.insert(method, {});
    } else if (xml.name() == u"arg" && attributes.value(QLatin1StringView("direction")) == u"in") {
      description.methods[method] += attributes.value(QLatin1StringView("type"));
    } else if (xml.name() == u"property") {
      description.propertiesWritable.insert(
          interface + u'.' + name,
          attributes.value(QLatin1StringView("access")).contains(u"write"));
    }
  }
  return description;
}

QAccessibleInterface* ObjectAt(const QString& path) {
  const QString name = path.section(u'/', -1);
  if (name == u"root") return QAccessible::queryAccessibleInterface(qApp);
  bool isId = false;
  const QAccessible::Id id = name.toUInt(&isId);
  return isId ? QAccessible::accessibleInterface(id) : nullptr;
}

class BusGuard : public QDBusVirtualObject {
 public:
  BusGuard(QDBusVirtualObject* bridge) : QDBusVirtualObject(bridge), bridge_(bridge) {}

  QString introspect(const QString& path) const override { return bridge_->introspect(path); }

  bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
    const auto [error, why] = Refusal(message);
    if (why.isEmpty()) return bridge_->handleMessage(message, connection);
    return connection.send(message.createErrorReply(error, why));
  }

 private:
  struct Refused {
    QDBusError::ErrorType error = QDBusError::NoError;
    QString why;  // empty: the bridge may answer
  };

  Refused Refusal(const QDBusMessage& message) const {
    const QString interface = message.interface();
    const QString signature = message.signature();
    // Qt's bus library answers it from the description.
    if (interface == kIntrospectable) return {};
    const Description& description = DescriptionAt(message.path());
    if (interface == kProperties) {
      const bool set = message.member() == u"Set" && signature == u"ssv";
      if (!set && !(message.member() == u"Get" && signature == u"ss")) {
        return {QDBusError::NotSupported, QStringLiteral("Only Get and Set are answered")};
      }
      const QVariantList arguments = message.arguments();
      const QString property = arguments[0].toString() + u'.' + arguments[1].toString();
      const auto found = description.propertiesWritable.find(property);
      if (found == description.propertiesWritable.end() || (set && !*found)) {
        return {QDBusError::UnknownProperty, property};
      }
      return {};
    }
    const QString method = interface + u'.' + message.member();
    if (method == kGetInterfaces && signature.isEmpty()) return {};
    const auto found = description.methods.find(method);
    if (found == description.methods.end() || *found != signature) {
      return {QDBusError::UnknownMethod, method + u'(' + signature + u')'};
    }
    if (method == kGetBoundedRanges) return {QDBusError::NotSupported, method};
    if (method == kGetRangeExtents) return RangeRefusal(message);
    return {};
  }

  // A text's range is answered where it lies within the text (an end of -1 is the text's end).
  static Refused RangeRefusal(const QDBusMessage& message) {
    QAccessibleInterface* object = ObjectAt(message.path());
    QAccessibleTextInterface* text = object == nullptr ? nullptr : object->textInterface();
    const QVariantList arguments = message.arguments();
    const int start = arguments[0].toInt();
    const int end = arguments[1].toInt();
    if (text != nullptr && start >= 0 && end <= text->characterCount()) return {};
    return {QDBusError::InvalidArgs, QStringLiteral("The range lies outside the text")};
  }

  const Description& DescriptionAt(const QString& path) const {
    // Objects of the same kinds have the same description.
    const QString introspection = bridge_->introspect(path);
    auto found = descriptions_.find(introspection);
    if (found == descriptions_.end()) {
      found = descriptions_.insert(introspection, Read(introspection));
    }
    return *found;
  }

  QDBusVirtualObject* bridge_;
  mutable QHash<QString, Description> descriptions_;
};

void TakeBridgesPlace() {
  QDBusConnection connection(kBridgeConnection);
  auto* bridge = qobject_cast<QDBusVirtualObject*>(connection.objectRegisteredAt(kObjectsPath));
  if (bridge == nullptr || dynamic_cast<BusGuard*>(bridge) != nullptr) return;
  connection.unregisterObject(kObjectsPath);
  connection.registerVirtualObject(kObjectsPath, new BusGuard(bridge), QDBusConnection::SubPath);
}

// Qt's bridge comes up just after it turns accessibility on.
class BridgeWatch : public QAccessible::ActivationObserver {
 public:
  void accessibilityActiveChanged(bool active) override {
    if (active) QTimer::singleShot(0, qApp, TakeBridgesPlace);
  }
};

}  // namespace

void GuardAccessibilityBus() {
  static BridgeWatch watch;
  QAccessible::installActivationObserver(&watch);
  // Where it came up before.
  QTimer::singleShot(0, qApp, TakeBridgesPlace);
}
