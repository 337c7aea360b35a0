#include "ui/controls/accessibility.h"

#include <QAccessibleWidget>
#include <QFrame>
#include <QGroupBox>
#include <QLineEdit>

#include "ui/controls/announcer.h"
#include "ui/controls/item_view_accessible.h"
#include "ui/controls/line_edit_accessible.h"
#include "ui/controls/list_box.h"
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

// How a reader is to read a kind of control.
struct Reading {
  const QMetaObject& kind;
  QAccessibleInterface* (*read)(QWidget* control);  // null where Qt's own reading stands
};

// The program's readings, each for the controls whose most derived class with a reading (here or
// in Qt) is the row's kind: Qt asks for the classes of a control from the most derived up, and
// takes the first reading it is given.
const Reading kReadings[] = {
    {StringGrid::staticMetaObject,
     [](QWidget* grid) -> QAccessibleInterface* {
       return new StringGridAccessible(static_cast<StringGrid*>(grid));
     }},
    {ListBox::staticMetaObject,
     [](QWidget* list) -> QAccessibleInterface* {
       return new ItemViewAccessible(static_cast<ListBox*>(list), QAccessible::List);
     }},
    {PanelStatusBar::staticMetaObject,
     [](QWidget* bar) -> QAccessibleInterface* {
       return new StatusBarAccessible(static_cast<PanelStatusBar*>(bar));
     }},
    // The program's edits only display a number, and take no typing.
    {QLineEdit::staticMetaObject,
     [](QWidget* edit) -> QAccessibleInterface* {
       return new LineEditAccessible(static_cast<QLineEdit*>(edit));
     }},
    {Announcer::staticMetaObject,
     [](QWidget* announcer) -> QAccessibleInterface* {
       return new QAccessibleWidget(announcer, QAccessible::Notification);
     }},
    // A plain frame: a panel of controls, not a window's frame.
    {QFrame::staticMetaObject,
     [](QWidget* panel) -> QAccessibleInterface* {
       return new ShownControlsAccessible(panel, QAccessible::Pane);
     }},
    {QGroupBox::staticMetaObject,
     [](QWidget* group) -> QAccessibleInterface* {
       return new ShownControlsAccessible(group, QAccessible::Grouping);
     }},
    // A window made of plain widgets, which Qt would read as a filler; a plain widget inside a
    // window keeps Qt's reading.
    {QWidget::staticMetaObject,
     [](QWidget* widget) -> QAccessibleInterface* {
       return widget->isWindow() ? new ShownControlsAccessible(widget, QAccessible::Window)
                                 : nullptr;
     }},
};

QAccessibleInterface* ReadControl(const QString& className, QObject* object) {
  auto* widget = qobject_cast<QWidget*>(object);
  if (widget == nullptr) return nullptr;
  for (const Reading& reading : kReadings) {
    if (className == QLatin1StringView(reading.kind.className())) return reading.read(widget);
  }
  return nullptr;
}

}  // namespace

void InstallControlAccessibility() { QAccessible::installFactory(ReadControl); }
