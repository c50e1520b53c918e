// SPDX-License-Identifier: MIT
// One result of a worksheet in its form: the figure, in full on hover,
// and its "To X" button, greyed while there is no figure to send.
#pragma once

#include <QString>
#include <optional>

class QFormLayout;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QWidget;

namespace zelk {

class CalculatorDocument;

class ResultRow {
 public:
  // Adds the row to `form` under `caption`; `name` is what a screen reader
  // says for the figure. The figure is `objectName + "Result"`, the button
  // `objectName + "ToX"`. The row stays where it is made (the button
  // refers to it).
  ResultRow(QFormLayout& form, const QString& caption, const QString& name,
            const QString& objectName, CalculatorDocument& doc, QWidget* window);
  ResultRow(const ResultRow&) = delete;
  ResultRow& operator=(const ResultRow&) = delete;

  // The figure, or a dash and a greyed button when there is none.
  void show(std::optional<double> value);
  void setVisible(bool visible);
  bool isVisible() const;
  std::optional<double> value() const { return value_; }
  QLabel& label() { return *label_; }

 private:
  QFormLayout& form_;
  QHBoxLayout* row_;
  QLabel* label_;
  QPushButton* toX_;
  std::optional<double> value_;
};

// A figure of a worksheet to ten significant digits in the locale
// ("6.167781186", "94,63436162").
QString figureText(double value);

}  // namespace zelk
