// The web page the program runs in: the element it gave Qt for its screen is kept no larger than
// the window, so that the page shows the window at its own size and nothing of the screen beside
// it; the page is told when the window is first painted, so that it shows its loading line until
// then, and when the program has ended, which a page cannot tell of its own; and the
// browser's look as the person set it (prefers-color-scheme, forced-colors, prefers-contrast),
// which Qt 6.4 does not take, is read and followed. WebAssembly only.
#pragma once

#include <QObject>

class QSize;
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

// Keeps the page's screen element within the size, in the page's pixels: as large as the
// viewport where that is smaller, so that the window fits a smaller viewport as it fits a smaller
// screen, and follows it as it changes.
void LimitThePageToTheWindow(QSize window);

// Tells the page, by the event "nachlasswaage-painted", when the window is first painted.
void TellThePageOnceTheWindowIsPainted(QWidget& window);

// Tells the page that the program has ended, with its exit status, by the event
// "nachlasswaage-ended" on the page's window; what the program said on standard error the page
// has heard already.
void TellThePageTheProgramEnded(int status);
