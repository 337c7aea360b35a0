#include "ui/classic_style.h"

#include <qdrawutil.h>

#include <QFrame>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>
#include <QStyleOptionFrame>
#include <QStyleOptionGroupBox>
#include <QStyleOptionSlider>
#include <algorithm>
#include <cmath>

#include "ui/controls/contrast.h"
#include "ui/controls/scroll_bar.h"
#include "ui/fonts.h"
#include "ui/layout_scale.h"

namespace {

// The four colours of a Windows bevel two pixels deep: the outer and the inner ring, each split
// into its top-left and its bottom-right part.
struct Shades {
  QColor outerTopLeft;
  QColor outerBottomRight;
  QColor innerTopLeft;
  QColor innerBottomRight;
};

// A push button's bevel, raised or pressed.
Shades ButtonShades(const QPalette& palette, bool sunken) {
  if (sunken)
    return {palette.shadow().color(), palette.light().color(), palette.dark().color(),
            palette.button().color()};
  return {palette.light().color(), palette.shadow().color(), palette.button().color(),
          palette.dark().color()};
}

// A scroll bar's arrows and thumb: a button's bevel with the light and the face colours
// exchanged.
Shades ScrollBarShades(const QPalette& palette, bool sunken) {
  if (sunken)
    return {palette.shadow().color(), palette.button().color(), palette.dark().color(),
            palette.light().color()};
  return {palette.button().color(), palette.shadow().color(), palette.light().color(),
          palette.dark().color()};
}

// A sunken frame round a field, a list or a grid.
Shades SunkenFrameShades(const QPalette& palette) {
  return {palette.dark().color(), palette.light().color(), palette.shadow().color(),
          palette.window().color()};
}

// Lines of one pixel fill exactly the pixels they are drawn on only where a pixel is one device
// pixel and the painter neither turns nor scales.
bool OneDevicePixelAPixel(const QPainter& painter) {
  return painter.device()->devicePixelRatio() == 1 &&
         painter.worldTransform().type() <= QTransform::TxTranslate;
}

// One ring of a bevel, filled: its top-left part stops one pixel short of the far corners,
// which its bottom-right part takes.
void FillRing(QPainter& painter, const QRect& r, const QColor& topLeft, const QColor& bottomRight) {
  const int x = r.x(), y = r.y(), w = r.width(), h = r.height();
  painter.fillRect(x, y, w - 1, 1, topLeft);
  painter.fillRect(x, y + 1, 1, h - 2, topLeft);
  painter.fillRect(x, y + h - 1, w, 1, bottomRight);
  painter.fillRect(x + w - 1, y, 1, h - 1, bottomRight);
}

// The bevel the Windows style strokes as four corner lines, filled ring by ring. A bevel smaller
// than five pixels either way has the outer ring only and no inside.
void FillShades(QPainter& painter, const QRect& r, const Shades& shades, const QBrush* inside) {
  if (r.width() < 2 || r.height() < 2) return;
  FillRing(painter, r, shades.outerTopLeft, shades.outerBottomRight);
  if (r.width() <= 4 || r.height() <= 4) return;
  FillRing(painter, r.adjusted(1, 1, -1, -1), shades.innerTopLeft, shades.innerBottomRight);
  if (inside != nullptr) painter.fillRect(r.adjusted(2, 2, -2, -2), *inside);
}

// The etched frame of a group box: a dark rectangle one pixel in from the bottom right, and a
// light one one pixel in from the top left.
void FillEtchedFrame(QPainter& painter, const QRect& r, const QPalette& palette) {
  const int x1 = r.left(), y1 = r.top(), x2 = r.right(), y2 = r.bottom();
  const int w = r.width(), h = r.height();
  const QColor dark = palette.dark().color();
  const QColor light = palette.light().color();
  painter.fillRect(x1, y1, w - 1, 1, dark);
  painter.fillRect(x1, y2 - 1, w - 1, 1, dark);
  painter.fillRect(x1, y1, 1, h - 1, dark);
  painter.fillRect(x2 - 1, y1, 1, h - 1, dark);
  painter.fillRect(x1 + 1, y1 + 1, w - 3, 1, light);
  painter.fillRect(x1 + 1, y1 + 2, 1, h - 4, light);
  painter.fillRect(x1, y2, w, 1, light);
  painter.fillRect(x2, y1, 1, h - 1, light);
}

}  // namespace

ClassicStyle::ClassicStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Windows"))) {}

void ClassicStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                 QPainter* painter, const QWidget* widget) const {
  const auto* focus = qstyleoption_cast<const QStyleOptionFocusRect*>(option);
  if (element == PE_FrameFocusRect && focus != nullptr && !focus->backgroundColor.isValid()) {
    // The Windows style dots a focus mark in the inverse of the painter's background, the face:
    // clear on a light or a dark face, lost on a mid grey one. There the mark is black or white,
    // whichever stands out on the face.
    const QColor face = option->palette.color(QPalette::Button);
    const QRgb background = painter->background().color().rgb();
    if (ContrastRatio(QColor(~background & RGB_MASK), face) < kGraphicContrast) {
      QStyleOptionFocusRect onFace(*focus);
      onFace.backgroundColor = ContrastingMark(face) == Qt::black ? Qt::white : Qt::black;
      QProxyStyle::drawPrimitive(element, &onFace, painter, widget);
      return;
    }
  }
  if (option == nullptr || !OneDevicePixelAPixel(*painter) ||
      !FilledPrimitive(element, *option, *painter)) {
    QProxyStyle::drawPrimitive(element, option, painter, widget);
  }
}

void ClassicStyle::drawControl(ControlElement element, const QStyleOption* option,
                               QPainter* painter, const QWidget* widget) const {
  if ((element == CE_ScrollBarAddLine || element == CE_ScrollBarSubLine) && option != nullptr) {
    DrawScrollBarButton(element == CE_ScrollBarAddLine, *option, *painter, widget);
    return;
  }
  if (option == nullptr || !OneDevicePixelAPixel(*painter) ||
      !FilledControl(element, *option, *painter)) {
    QProxyStyle::drawControl(element, option, painter, widget);
  }
}

int ClassicStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                              const QWidget* widget) const {
  // The classic scroll bar's thickness and a button image's size, at the window's layout scale,
  // which holds every factor the desktop asks for, its text resolution included: Qt's own
  // metrics would grow with the text resolution once more.
  constexpr int kClassicPixels = 16;
  const QVariant factor =
      widget != nullptr ? widget->window()->property(kLayoutScaleProperty) : QVariant();
  if ((metric == PM_ScrollBarExtent || metric == PM_ButtonIconSize) && factor.isValid()) {
    return LayoutScale(factor.toDouble()).Length(kClassicPixels);
  }
  // Qt's shortest thumb of a scroll bar grows with the text resolution: at the layout scale
  // instead, as Qt has it at 96 dots an inch.
  if (metric == PM_ScrollBarSliderMin && factor.isValid()) {
    const double dpi = option != nullptr ? option->fontMetrics.fontDpi() : widget->logicalDpiX();
    const double atOwnResolution = QProxyStyle::pixelMetric(metric, option, widget) * 96 / dpi;
    return LayoutScale(factor.toDouble()).Length(static_cast<int>(std::lround(atOwnResolution)));
  }
  return QProxyStyle::pixelMetric(metric, option, widget);
}

QRect ClassicStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                                   SubControl part, const QWidget* widget) const {
  const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
  if (control == CC_GroupBox && part == SC_GroupBoxLabel && box != nullptr && widget != nullptr) {
    return TitleRoom(*box, *widget);
  }
  const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
  if (control != CC_ScrollBar || bar == nullptr ||
      qobject_cast<const ScrollBar*>(widget) == nullptr ||
      !(part & (SC_ScrollBarSlider | SC_ScrollBarSubPage | SC_ScrollBarAddPage))) {
    return QProxyStyle::subControlRect(control, option, part, widget);
  }
  // The track between the arrow buttons, and in it a thumb as long as the bar is thick, placed
  // along the track's free length as the position lies in the range.
  const bool horizontal = bar->orientation == Qt::Horizontal;
  const QRect r = bar->rect;
  const int along = horizontal ? r.width() : r.height();
  const int across = horizontal ? r.height() : r.width();
  const int arrow = proxy()->pixelMetric(PM_ScrollBarExtent, bar, widget);
  const int track = std::max(0, along - 2 * arrow);
  const int thumb = std::min(across, track);
  const int start = arrow + sliderPositionFromValue(bar->minimum, bar->maximum, bar->sliderPosition,
                                                    track - thumb, bar->upsideDown);
  int from = start;
  int length = thumb;
  if (part == SC_ScrollBarSubPage) {
    from = arrow;
    length = start - arrow;
  } else if (part == SC_ScrollBarAddPage) {
    from = start + thumb;
    length = arrow + track - from;
  }
  const QRect inBar = horizontal ? QRect(from, 0, length, across) : QRect(0, from, across, length);
  return visualRect(bar->direction, r, inBar);
}

// A group box's title is drawn clipped to its room, which is as high as its font's metrics in
// whole pixels. Drawn at more device pixels a pixel, the title's descenders reach further down
// than those metrics say: the room is made as deep as the title's ink in the device's pixels.
QRect ClassicStyle::TitleRoom(const QStyleOptionGroupBox& box, const QWidget& widget) const {
  QRect room = QProxyStyle::subControlRect(CC_GroupBox, &box, SC_GroupBoxLabel, &widget);
  const double ratio = widget.devicePixelRatioF();
  if (ratio == 1 || box.text.isEmpty()) return room;
  const QFontMetrics device(FontAsDrawn(widget));
  const int inkDepth = device.ascent() + device.boundingRect(box.text).bottom() + 1;
  room.setHeight(std::max(room.height(), static_cast<int>(std::ceil(inkDepth / ratio))));
  return room;
}

// Fills the primitives the Windows style would stroke; false for those it is left to draw.
bool ClassicStyle::FilledPrimitive(PrimitiveElement element, const QStyleOption& option,
                                   QPainter& painter) const {
  const State state = option.state;
  switch (element) {
    case PE_FrameGroupBox: {
      const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(&option);
      if (frame == nullptr || frame->lineWidth != 1 || frame->midLineWidth != 0 ||
          (frame->features & QStyleOptionFrame::Flat) || frame->rect.width() < 5 ||
          frame->rect.height() < 5) {
        return false;
      }
      FillEtchedFrame(painter, frame->rect, frame->palette);
      return true;
    }
    case PE_PanelButtonCommand: {
      const auto* button = qstyleoption_cast<const QStyleOptionButton*>(&option);
      // A checked button is filled with a dither, and a pressed default button gets a single
      // dark line; an unbevelled one is only filled.
      const bool checked = (state & State_On) && !(state & State_Sunken);
      const bool pressedDefault = button != nullptr &&
                                  (button->features & QStyleOptionButton::DefaultButton) &&
                                  (state & State_Sunken);
      if (button == nullptr || checked || pressedDefault ||
          !(state & (State_Raised | State_On | State_Sunken))) {
        return false;
      }
      FillShades(painter, option.rect,
                 ButtonShades(option.palette, state & (State_Sunken | State_On)),
                 &option.palette.brush(QPalette::Button));
      return true;
    }
    case PE_Frame: {
      const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(&option);
      if (frame == nullptr || !(state & State_Sunken) || (state & State_Raised)) return false;
      FillShades(painter, option.rect, SunkenFrameShades(option.palette), nullptr);
      return true;
    }
    default:
      return false;
  }
}

// A scroll bar's arrow button: raised with the scroll bar's bevel, or pressed and flat, with an
// arrow in proportion to the button, which on a small scroll bar stays visible.
void ClassicStyle::DrawScrollBarButton(bool add, const QStyleOption& option, QPainter& painter,
                                       const QWidget* widget) const {
  const QRect r = option.rect;
  const QBrush& face = option.palette.brush(QPalette::Button);
  if (option.state & State_Sunken) {
    painter.fillRect(r, face);
    const QColor dark = option.palette.dark().color();
    if (OneDevicePixelAPixel(painter)) {
      FillRing(painter, r, dark, dark);
    } else {
      painter.save();
      painter.setPen(dark);
      painter.setBrush(Qt::NoBrush);
      painter.drawRect(r.adjusted(0, 0, -1, -1));
      painter.restore();
    }
  } else if (OneDevicePixelAPixel(painter)) {
    FillShades(painter, r, ScrollBarShades(option.palette, option.state & State_On), &face);
  } else {
    // The button's bevel with the light and the face colours exchanged, stroked.
    QPalette exchanged = option.palette;
    exchanged.setColor(QPalette::Button, option.palette.light().color());
    exchanged.setColor(QPalette::Light, option.palette.button().color());
    qDrawWinButton(&painter, r, exchanged, option.state & State_On, &face);
  }
  PrimitiveElement arrow = add ? PE_IndicatorArrowDown : PE_IndicatorArrowUp;
  if (option.state & State_Horizontal) {
    const bool leftToRight = option.direction == Qt::LeftToRight;
    arrow = add == leftToRight ? PE_IndicatorArrowRight : PE_IndicatorArrowLeft;
  }
  // A quarter of the button on every side: four pixels on the classic 16-pixel button.
  const int inset = std::min(r.width(), r.height()) / 4;
  QStyleOption arrowOption(option);
  arrowOption.rect = r.adjusted(inset, inset, -inset, -inset);
  proxy()->drawPrimitive(arrow, &arrowOption, &painter, widget);
}

// Fills the panels' frames and the scroll bar's thumb; false for what the Windows style is left
// to draw.
bool ClassicStyle::FilledControl(ControlElement element, const QStyleOption& option,
                                 QPainter& painter) const {
  const State state = option.state;
  switch (element) {
    case CE_ShapedFrame: {
      // A panel one pixel deep, as round the status bar's panels: a single ring, dark at the
      // top left when sunken and light when raised.
      const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(&option);
      if (frame == nullptr || frame->frameShape != QFrame::Panel || frame->lineWidth != 1 ||
          !(state & (State_Sunken | State_Raised)) || frame->rect.width() < 2 ||
          frame->rect.height() < 2) {
        return false;
      }
      const QColor dark = option.palette.dark().color();
      const QColor light = option.palette.light().color();
      if (state & State_Sunken) {
        FillRing(painter, frame->rect, dark, light);
      } else {
        FillRing(painter, frame->rect, light, dark);
      }
      return true;
    }
    case CE_ScrollBarSlider:
      // A disabled scroll bar's thumb is a dither.
      if (!(state & State_Enabled)) return false;
      FillShades(painter, option.rect, ScrollBarShades(option.palette, false),
                 &option.palette.brush(QPalette::Button));
      return true;
    default:
      return false;
  }
}
