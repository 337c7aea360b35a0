// The web page the program runs in: Qt's screen is as large as the browser's viewport, so that the
// window fits it as it fits a screen, and the element that holds the screen shows only the
// window, so that the page shows nothing of the screen beside it; the page is told when the window
// is first painted, so that it shows its loading line until then, and when the program has ended,
// which a page cannot tell of its own; and the browser's look as the person set it
// (prefers-color-scheme, forced-colors, prefers-contrast), which Qt 6.4 does not take, is read and
// followed. WebAssembly only.
#pragma once

#include <QObject>

class QWidget;

// The browser's look: forced colours (Windows' contrast themes) or more contrast asked for, and
// a dark colour scheme; Changed where the person changes one while the page is open.
class WebLook : public QObject {
  Q_OBJECT

 public:
  explicit WebLook(QObject* parent);
  ~WebLook() override;

  bool HighContrast() const;
  bool Dark() const;

 signals:
  void Changed();
};

// Keeps the element that holds the page's screen at the window's size, in the page's pixels, as
// the window changes it; the window stands in the screen's top left corner.
void KeepThePageToTheWindow(QWidget& window);

// Tells the page, by the event "nachlasswaage-painted", when the window is first painted.
void TellThePageOnceTheWindowIsPainted(QWidget& window);

// Tells the page that the program has ended, with its exit status, by the event
// "nachlasswaage-ended" on the page's window; what the program said on standard error the page
// has heard already.
void TellThePageTheProgramEnded(int status);
