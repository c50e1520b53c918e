// SPDX-License-Identifier: MIT
// The About box: modal, closed by OK or Enter only.
#pragma once

#include <QCoreApplication>
#include <QDialog>

namespace zelk {

class AboutDialog final : public QDialog {
  Q_DECLARE_TR_FUNCTIONS(AboutDialog)

 public:
  explicit AboutDialog(QWidget* parent);
  // Escape does not close the box.
  void reject() override {}
};

}  // namespace zelk
