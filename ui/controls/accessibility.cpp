#include "ui/controls/accessibility.h"

#include <QAccessibleWidget>

#include "ui/controls/panel_status_bar.h"
#include "ui/controls/string_grid.h"
#include "ui/controls/string_grid_accessible.h"

namespace {

// A control whose children for a reader are some of its child widgets, in their order.
class ChildWidgetsAccessible : public QAccessibleWidget {
 public:
  using QAccessibleWidget::QAccessibleWidget;

  int childCount() const override { return static_cast<int>(Children().size()); }
  QAccessibleInterface* child(int index) const override {
    const QWidgetList children = Children();
    return index >= 0 && index < children.size()
               ? QAccessible::queryAccessibleInterface(children[index])
               : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    return static_cast<int>(Children().indexOf(qobject_cast<QWidget*>(child->object())));
  }

 protected:
  virtual QWidgetList Children() const = 0;
};

// The status bar's children are its panels as it reads them, each value with its caption; the
// captions on their own and the size grip are left out.
class StatusBarAccessible : public ChildWidgetsAccessible {
 public:
  explicit StatusBarAccessible(PanelStatusBar* bar)
      : ChildWidgetsAccessible(bar, QAccessible::StatusBar) {}

 protected:
  QWidgetList Children() const override {
    return static_cast<PanelStatusBar*>(widget())->ReadPanels();
  }
};

// A window's, panel's or group's children are its controls that are shown. A reader that met a
// control while it was hidden would keep it for invisible once it is shown, because Qt then
// tells only that it is showing, not that it is visible: Orca lost the verdict that way.
class ShownControlsAccessible : public ChildWidgetsAccessible {
 public:
  using ChildWidgetsAccessible::ChildWidgetsAccessible;

 protected:
  QWidgetList Children() const override {
    QWidgetList shown;
    for (QWidget* child : widget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      if (!child->isWindow() && !child->isHidden()) shown.push_back(child);
    }
    return shown;
  }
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
  if (className == u"QFrame") return new ShownControlsAccessible(widget, QAccessible::Pane);
  if (className == u"QGroupBox") return new ShownControlsAccessible(widget, QAccessible::Grouping);
  if (className == u"QWidget" && widget->isWindow()) {
    return new ShownControlsAccessible(widget, QAccessible::Window);
  }
  return nullptr;
}

}  // namespace

void InstallControlAccessibility() { QAccessible::installFactory(ReadControl); }
