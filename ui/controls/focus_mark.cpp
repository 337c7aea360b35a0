#include "ui/controls/focus_mark.h"

#include <QApplication>
#include <QPainter>
#include <QTextLayout>
#include <QtMath>
#include <cmath>

namespace {

// The relative luminance of a colour, as the contrast ratios of the web's accessibility
// guidelines are reckoned.
double Luminance(const QColor& colour) {
  const auto linear = [](double c) {
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
         0.0722 * linear(colour.blueF());
}

}  // namespace

void DrawFocusMark(QPainter& painter, const QRect& rect, const QColor& background) {
  // Above this luminance black contrasts more with the background than white does.
  constexpr double kEqualContrast = 0.179;
  QPen dotted(Luminance(background) > kEqualContrast ? Qt::black : Qt::white, 0);
  dotted.setDashPattern({1, 1});
  painter.save();
  painter.setPen(dotted);
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(rect.adjusted(0, 0, -1, -1));
  painter.restore();
}

void FocusMarkDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const {
  QStyleOptionViewItem item(option);
  initStyleOption(&item, index);
  item.state &= ~QStyle::State_HasFocus;
  const QStyle& style = item.widget != nullptr ? *item.widget->style() : *QApplication::style();
  if (!DrawPlainItem(*painter, item, style)) {
    style.drawControl(QStyle::CE_ItemViewItem, &item, painter, item.widget);
  }
  if (option.state & QStyle::State_HasFocus) {
    const bool selected = option.state & QStyle::State_Selected;
    DrawFocusMark(*painter, option.rect,
                  option.palette.color(selected ? QPalette::Highlight : QPalette::Base));
  }
}

// An unselected item of one plain line of text, left-aligned, without check box, icon or
// background of its own: the style fills nothing for it and draws its text in the item's
// rectangle less the focus frame's margin, centred by its line height, clipped to the item.
bool FocusMarkDelegate::DrawPlainItem(QPainter& painter, const QStyleOptionViewItem& item,
                                      const QStyle& style) const {
  constexpr QStyleOptionViewItem::ViewItemFeatures kNotPlain =
      QStyleOptionViewItem::WrapText | QStyleOptionViewItem::HasCheckIndicator |
      QStyleOptionViewItem::HasDecoration;
  if ((item.features & kNotPlain) ||
      (item.state & (QStyle::State_Selected | QStyle::State_Editing)) ||
      item.backgroundBrush.style() != Qt::NoBrush || item.direction != Qt::LeftToRight ||
      (item.displayAlignment & Qt::AlignHorizontal_Mask & ~Qt::AlignAbsolute) != Qt::AlignLeft) {
    return false;
  }
  if (item.text.isEmpty()) return true;
  const QTextLayout* layout = texts_.PlainLine(painter, item.text, item.font);
  if (layout == nullptr) return false;
  const QTextLine line = layout->lineAt(0);
  const int margin = style.pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, item.widget) + 1;
  const QRect textRect = item.rect.adjusted(margin, 0, -margin, 0);
  // A text wider than its room is elided by the style.
  if (line.naturalTextWidth() > textRect.width()) return false;
  const QRect lineRect =
      QStyle::alignedRect(Qt::LayoutDirectionAuto, item.displayAlignment,
                          QSize(textRect.width(), qCeil(line.height())), textRect);
  QPalette::ColorGroup group =
      (item.state & QStyle::State_Enabled) ? QPalette::Normal : QPalette::Disabled;
  if (group == QPalette::Normal && !(item.state & QStyle::State_Active)) group = QPalette::Inactive;
  painter.save();
  painter.setClipRect(item.rect, Qt::IntersectClip);
  painter.setPen(item.palette.color(group, QPalette::Text));
  line.draw(&painter, QPointF(textRect.x(), lineRect.top()));
  painter.restore();
  return true;
}
