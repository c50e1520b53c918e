// The About box: modal, closed by OK or Enter only.
#pragma once

#include <QDialog>

namespace zelk {

class AboutDialog final : public QDialog {
 public:
  explicit AboutDialog(QWidget* parent);
  // Escape does not close the box.
  void reject() override {}
};

}  // namespace zelk
