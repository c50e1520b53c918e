// SPDX-License-Identifier: MIT
// The cash-flow diagram window beside the calculator: the diagram of the
// five financial registers, following them live, sharp at the window's
// zoom, read as a loan, savings or as typed as the user chooses, and said in
// one sentence for screen readers.
#pragma once

#include <QCoreApplication>
#include <QWidget>
#include <array>
#include <optional>
#include <string>

#include "ui/money/diagram.h"
#include "ui/money/diagram_painter.h"
#include "ui/money/money_registers.h"
#include "ui/qt/platform/framebuffer_widget.h"

class QComboBox;

namespace zelk {

class CalculatorDocument;

class DiagramView final : public FramebufferWidget {
  Q_DECLARE_TR_FUNCTIONS(DiagramView)

 public:
  explicit DiagramView(CalculatorDocument& doc, QWidget* parent = nullptr);

  // Looks at the registers again; redraws when what they describe changed.
  void refresh();
  // The way the money goes as the user chose it; none: the automatic one.
  void setReading(std::optional<DiagramReading> reading);
  std::optional<DiagramReading> reading() const { return chosen_; }
  const DiagramModel& model() const { return model_; }
  const DiagramGeometry& layout() const { return geometry_; }
  // The size in the picture's own pixels.
  QSize clientSize() const override;

 protected:
  void drawPicture() override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  // A new framebuffer with the diagram drawn in it.
  void render();

  CalculatorDocument& doc_;
  std::optional<DiagramReading> chosen_;
  DiagramModel model_;
  DiagramGeometry geometry_;
  MoneyRegisters seen_;
};

class DiagramWindow final : public QWidget {
  Q_DECLARE_TR_FUNCTIONS(DiagramWindow)

 public:
  DiagramWindow(CalculatorDocument& doc, QWidget* parent);
  DiagramView& view() { return *view_; }
  // Automatic, As typed, Loan, Savings.
  QComboBox& readingChoice() { return *choice_; }
  // Shows the window beside `main`, or on top when already shown.
  void showBeside(const QWidget& main);

 private:
  // A new zoom of the calculator keeps the diagram's own size.
  void followZoom();
  // `size` made to fit the screen's room, frame included.
  QSize fitted(QSize size) const;

  DiagramView* view_;
  QComboBox* choice_;
};

// The diagram window of `main` beside it, made the first time it is asked
// for.
void showDiagramWindow(QWidget& main, CalculatorDocument& doc);

}  // namespace zelk
