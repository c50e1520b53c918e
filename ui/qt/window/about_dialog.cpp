// SPDX-License-Identifier: MIT
// The About box's contents.
#include "ui/qt/window/about_dialog.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "ui/qt/window/app_icon.h"

namespace zelk {

// Lays out a fixed-size modal box with the icon beside four lines of text and a centred OK button
// below, its title bar asking for no close button.
AboutDialog::AboutDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setWindowTitle(QStringLiteral("Model Zelk"));
  setModal(true);

  auto* icon = new QLabel(this);
  icon->setPixmap(quendralPixmap());
  icon->setAlignment(Qt::AlignTop);

  auto* name = new QLabel(QStringLiteral("<b>Model Zelk</b>"), this);
  auto* what = new QLabel(tr("RPN Financial Calculator"), this);
  auto* version = new QLabel(tr("Version %1").arg(QStringLiteral(ZELK_VERSION)), this);
  auto* licence = new QLabel(tr("Released under the MIT licence."), this);

  auto* ok = new QPushButton(tr("OK"), this);
  // As the default button OK also answers Enter; accept() is the way out, because the class
  // overrides reject() to do nothing.
  ok->setDefault(true);
  ok->setObjectName(QStringLiteral("ok"));
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);

  auto* text = new QVBoxLayout;
  text->addWidget(name);
  text->addWidget(what);
  text->addWidget(version);
  text->addWidget(licence);
  auto* row = new QHBoxLayout;
  row->addWidget(icon);
  row->addSpacing(12);
  row->addLayout(text);
  row->addStretch();
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ok);
  buttons->addStretch();
  auto* all = new QVBoxLayout(this);
  all->addLayout(row);
  all->addLayout(buttons);
  // The box takes the size its contents ask for and cannot be resized, so longer translated texts
  // widen it.
  all->setSizeConstraint(QLayout::SetFixedSize);
}

}  // namespace zelk
