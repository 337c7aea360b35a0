#include "ui/controls/focus_mark.h"

#include <QPainter>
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
  QStyleOptionViewItem withoutFocus(option);
  withoutFocus.state &= ~QStyle::State_HasFocus;
  QStyledItemDelegate::paint(painter, withoutFocus, index);
  if (option.state & QStyle::State_HasFocus) {
    const bool selected = option.state & QStyle::State_Selected;
    DrawFocusMark(*painter, option.rect,
                  option.palette.color(selected ? QPalette::Highlight : QPalette::Base));
  }
}
