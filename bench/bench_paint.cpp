// SPDX-License-Identifier: MIT
// The window's paint and display redraw on the framebuffer, offscreen.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "engine/display.h"
#include "ui/calculator/painter.h"
#include "ui/qt/calculator/calc_widget.h"
#include "ui/qt/calculator/calculator_document.h"

namespace {

// Times a repaint of the full client area and a redraw of the display alone, both on one widget
// that is built on the first call and then shared. The statics run in order: QApplication must
// exist before any widget is made, and the document before the widget that refers to it.
zelk::CalcWidget& widget() {
  static int argc = 1;
  static char name[] = "zelk_bench";
  static char* argv[] = {name, nullptr};
  static QApplication* app = [] {
    // Set before QApplication is constructed, because Qt picks its platform plugin there; a value
    // already in the environment wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    return new QApplication(argc, argv);
  }();
  (void)app;
  static zelk::CalculatorDocument doc;
  static zelk::CalcWidget w(doc);
  return w;
}

void BM_DrawParts(benchmark::State& state) {
  zelk::CalcWidget& w = widget();
  for (auto _ : state) {
    w.paintParts({0, 0, zelk::kClientWidth, zelk::kClientHeight}, true);
  }
}
BENCHMARK(BM_DrawParts)->Unit(benchmark::kMicrosecond);

void BM_DrawLedOnly(benchmark::State& state) {
  zelk::CalcWidget& w = widget();
  for (auto _ : state) {
    zelk::DRAWLEDONLY(w.document().calculator());
  }
}
BENCHMARK(BM_DrawLedOnly)->Unit(benchmark::kMicrosecond);

}  // namespace
