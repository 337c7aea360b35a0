#include "ui/controls/accessibility.h"

#include <QAccessibleWidget>
#include <QLabel>

#include "ui/controls/panel_status_bar.h"
#include "ui/controls/string_grid.h"
#include "ui/controls/string_grid_accessible.h"

namespace {

// The status bar's children for a reader are its panels as it reads them, each value with its
// caption; the captions on their own and the size grip are left out.
class StatusBarAccessible : public QAccessibleWidget {
 public:
  explicit StatusBarAccessible(PanelStatusBar* bar)
      : QAccessibleWidget(bar, QAccessible::StatusBar) {}

  int childCount() const override { return static_cast<int>(Panels().size()); }
  QAccessibleInterface* child(int index) const override {
    const QList<QLabel*> panels = Panels();
    return index >= 0 && index < panels.size()
               ? QAccessible::queryAccessibleInterface(panels[index])
               : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    return static_cast<int>(Panels().indexOf(qobject_cast<QLabel*>(child->object())));
  }

 private:
  QList<QLabel*> Panels() const { return static_cast<PanelStatusBar*>(widget())->ReadPanels(); }
};

// Asked for each class of an object from the most derived up, before Qt's own readings.
QAccessibleInterface* ReadControl(const QString& className, QObject* object) {
  auto* widget = qobject_cast<QWidget*>(object);
  if (widget == nullptr) return nullptr;
  if (className == u"StringGrid") return new StringGridAccessible(static_cast<StringGrid*>(widget));
  if (className == u"PanelStatusBar") {
    return new StatusBarAccessible(static_cast<PanelStatusBar*>(widget));
  }
  if (className == u"Announcer") return new QAccessibleWidget(widget, QAccessible::Notification);
  if (className == u"QFrame") return new QAccessibleWidget(widget, QAccessible::Pane);
  if (className == u"QWidget" && widget->isWindow()) {
    return new QAccessibleWidget(widget, QAccessible::Window);
  }
  return nullptr;
}

}  // namespace

void InstallControlAccessibility() { QAccessible::installFactory(ReadControl); }
