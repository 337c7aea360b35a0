#include "ui/web_page.h"

#include <emscripten/val.h>

#include <QSize>
#include <string>

void LimitThePageToTheWindow(QSize window) {
  // The page hands Qt the elements its screens stand in; the program has one.
  emscripten::val style = emscripten::val::module_property("qtContainerElements")[0]["style"];
  style.set("width", "min(100vw, " + std::to_string(window.width()) + "px)");
  style.set("height", "min(100vh, " + std::to_string(window.height()) + "px)");
}

void TellThePageTheProgramEnded(int status) {
  emscripten::val detail = emscripten::val::object();
  detail.set("status", status);
  emscripten::val options = emscripten::val::object();
  options.set("detail", detail);
  emscripten::val::global("window").call<void>(
      "dispatchEvent",
      emscripten::val::global("CustomEvent").new_(std::string("nachlasswaage-ended"), options));
}
