// SPDX-License-Identifier: MIT
// A canvas that draws nothing: tests derive from it and record only the
// calls they look at.
#pragma once

#include <memory>
#include <string_view>

#include "ui/platform/canvas.h"

namespace zelk::test {

class NullCanvas : public Canvas {
 public:
  void fillRect(const Rect&, Color) override {}
  void textOut(int, int, CanvasFont, std::string_view) override {}
  int textExtent(CanvasFont, std::string_view) override { return 0; }
  void copyRect(int, int, int, int, int, int) override {}
  std::unique_ptr<Canvas> createCompatible(int, int) override {
    return std::make_unique<NullCanvas>();
  }
  void copyFrom(Canvas&, int, int, int, int, int, int) override {}
  void setClip(const Rect&) override {}
  void clearClip() override {}
};

}  // namespace zelk::test
