// A status bar of caption and value pairs side by side, each of the two a fixed-width panel
// showing one text, with a size grip at the right end, on a background of its own in the window's
// face colour. The panels are QLabel children named "Panel<i>", left to right, a pair's caption
// before its value.
#pragma once

#include <QString>
#include <QWidget>
#include <cstddef>
#include <vector>

class QLabel;

class PanelStatusBar : public QWidget {
  Q_OBJECT

 public:
  explicit PanelStatusBar(QWidget* parent);

  // Adds a pair at the right end. Assistive technology reads its value together with its
  // caption, as in "Summe: 608", once, and hears of each new value; the caption is not read on
  // its own.
  void AddPair(const QString& caption, int captionWidth, const QString& value, int valueWidth);
  // Every pair anew at its widths, left to right, as the window's layout changes its scale.
  struct Widths {
    int caption;
    int value;
  };
  void SetPairWidths(const std::vector<Widths>& widths);
  void SetValue(std::size_t pair, const QString& value);
  QString Value(std::size_t pair) const;
  // A pair's value with its caption, as assistive technology reads it.
  QString ReadPair(std::size_t pair) const;
  // The panels that assistive technology meets, left to right: the values.
  QWidgetList ReadPanels() const;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  struct Pair {
    QLabel* caption;
    QLabel* value;
    QString readCaption;  // the caption as it is read before the value, without its colon
  };

  void Place(QLabel& panel, int& left, int width) const;

  std::vector<Pair> pairs_;
  int panelsWidth_ = 0;
  QWidget* sizeGrip_;
};
