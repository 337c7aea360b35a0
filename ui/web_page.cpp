#include "ui/web_page.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <QEvent>
#include <QSize>
#include <QWidget>
#include <string>

namespace {

constexpr char kDark[] = "(prefers-color-scheme: dark)";
constexpr char kForcedColours[] = "(forced-colors: active)";
constexpr char kMoreContrast[] = "(prefers-contrast: more)";

emscripten::val MediaQuery(const char* query) {
  return emscripten::val::global("window").call<emscripten::val>("matchMedia", std::string(query));
}

bool Matches(const char* query) { return MediaQuery(query)["matches"].as<bool>(); }

// The look the browser's change events reach: the program has one.
WebLook* followed = nullptr;

// Called by the browser with the change event, which says only one query's answer.
void LookChanged(emscripten::val /*change*/) {
  if (followed != nullptr) emit followed->Changed();
}

void Tell(const char* event, emscripten::val detail) {
  emscripten::val options = emscripten::val::object();
  options.set("detail", detail);
  emscripten::val::global("window").call<void>(
      "dispatchEvent", emscripten::val::global("CustomEvent").new_(std::string(event), options));
}

// Gives the element that holds the page's screen the window's size whenever it changes.
class WindowSize : public QObject {
 public:
  using QObject::QObject;

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Resize) {
      // The page hands Qt the elements its screens stand in; the program has one.
      emscripten::val style = emscripten::val::module_property("qtContainerElements")[0]["style"];
      const QSize size = static_cast<QWidget*>(watched)->frameGeometry().size();
      style.set("width", std::to_string(size.width()) + "px");
      style.set("height", std::to_string(size.height()) + "px");
    }
    return QObject::eventFilter(watched, event);
  }
};

// Tells the page of the window's first paint, and then leaves.
class FirstPaint : public QObject {
 public:
  using QObject::QObject;

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      Tell("nachlasswaage-painted", emscripten::val::object());
      deleteLater();
    }
    return QObject::eventFilter(watched, event);
  }
};

}  // namespace

EMSCRIPTEN_BINDINGS(web_look) { emscripten::function("nachlasswaageLookChanged", &LookChanged); }

WebLook::WebLook(QObject* parent) : QObject(parent) {
  followed = this;
  const emscripten::val changed = emscripten::val::module_property("nachlasswaageLookChanged");
  for (const char* query : {kDark, kForcedColours, kMoreContrast}) {
    MediaQuery(query).call<void>("addEventListener", std::string("change"), changed);
  }
}

WebLook::~WebLook() { followed = nullptr; }

bool WebLook::HighContrast() const { return Matches(kForcedColours) || Matches(kMoreContrast); }

bool WebLook::Dark() const { return Matches(kDark); }

void KeepThePageToTheWindow(QWidget& window) { window.installEventFilter(new WindowSize(&window)); }

void TellThePageOnceTheWindowIsPainted(QWidget& window) {
  window.installEventFilter(new FirstPaint(&window));
}

void TellThePageTheProgramEnded(int status) {
  emscripten::val detail = emscripten::val::object();
  detail.set("status", status);
  Tell("nachlasswaage-ended", detail);
}
