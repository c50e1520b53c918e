// SPDX-License-Identifier: MIT
// Reading the kept state at start and writing it back as the user works.
#include "ui/qt/files/state_keeper.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <cstdlib>

#include "engine/display.h"
#include "ui/calculator/tape.h"
#include "ui/files/state_file.h"
#include "ui/qt/calculator/calculator_document.h"
#include "ui/qt/platform/edit_control_qt.h"
#include "ui/qt/platform/user_message.h"

namespace zelk {

StateKeeper::StateKeeper(CalculatorDocument& doc, QWidget& window, QString path)
    : QObject(&window),
      doc_(doc),
      window_(window),
      path_(std::move(path)),
      kept_(path_.toStdString()) {
  timer_.setSingleShot(true);
  timer_.setInterval(kSaveDelayMs);
  connect(&timer_, &QTimer::timeout, this, [this] { save(); });
  doc_.addChangeObserver(this, [this] { changed(); });
  // The user's own edits of the tape are kept too.
  connect(&doc_.tapeEdit(), &QPlainTextEdit::textChanged, this, [this] { changed(); });
  window_.installEventFilter(this);
  connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this, [this] { save(); });
  // The session manager may end the program without closing the window.
  if (auto* gui = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
    connect(gui, &QGuiApplication::commitDataRequest, this, [this] { sessionEnding(); });
  }
}

QString StateKeeper::defaultPath() {
  // A relative XDG_STATE_HOME is invalid and must be ignored.
  QString base = QString::fromLocal8Bit(qgetenv("XDG_STATE_HOME"));
  if (base.isEmpty() || QDir::isRelativePath(base)) {
    base = QDir::homePath() + QStringLiteral("/.local/state");
  }
  return base + QStringLiteral("/zelk/state.json");
}

void StateKeeper::start(bool fresh) {
  QString problem;
  if (lock(problem) && !fresh) problem = restore();
  if (!problem.isEmpty()) tellUser(&window_, problem);
}

bool StateKeeper::lock(QString& problem) {
  std::string error;
  if (kept_.makeFolder(error) && kept_.acquire(kLockWait)) return true;
  keeping_ = false;
  if (error.empty() && kept_.lock().failure() == LockFailure::Busy) {
    problem = tr("Another Zelk (zelk-batch or a window) is using the kept state in %1, so "
                 "this window starts fresh and keeps nothing.")
                  .arg(path_);
    return false;
  }
  if (error.empty()) error = kept_.lock().error();
  problem = tr("Zelk cannot keep its state in %1: %2, so this window keeps nothing.")
                .arg(path_, QString::fromStdString(error));
  return false;
}

QString StateKeeper::restore() {
  Calculator& calc = doc_.calculator();
  const LoadResult loaded = kept_.load(calc);
  if (loaded.status == LoadStatus::Loaded) {
    // The file holds UTF-8; the tape control holds Latin-1 text, so what
    // it cannot show comes back as '?' (ASCII, so it stays as it is).
    const QByteArray tape = QString::fromUtf8(loaded.tapeText).toLatin1();
    doc_.tape().restore(std::string_view(tape.constData(), static_cast<size_t>(tape.size())));
    DRAWLEDONLY(calc);
    if (flows_ != nullptr) *flows_ = loaded.flows;
    if (bond_ != nullptr) *bond_ = loaded.bond;
    lastWritten_ = currentState();
    timer_.stop();
    return {};
  }
  if (loaded.status == LoadStatus::Missing) return {};

  const QString reason = QString::fromStdString(loaded.reason);
  const QString aside = QString::fromStdString(kept_.setAsideBad());
  if (aside.isEmpty()) {
    keeping_ = false;
    return tr("The kept state in %1 could not be used because %2, and as it could not be "
              "set aside either, Zelk starts fresh and keeps nothing this time.")
        .arg(path_, reason);
  }
  return tr("The kept state in %1 could not be used because %2, so Zelk starts "
            "fresh; the file was set aside as %3.")
      .arg(path_, reason, aside);
}

std::string StateKeeper::currentState() const {
  // X already holds a number being typed, so what is written is that number
  // ended; shifts, prompts and an error on the display are not part of it.
  QString tape = doc_.tapeEdit().toPlainText();
  tape.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
  return serializeState(doc_.calculator(), tape.toUtf8().toStdString(),
                        flows_ != nullptr ? *flows_ : CashFlowSheet{},
                        bond_ != nullptr ? *bond_ : BondSheet{});
}

void StateKeeper::changed() {
  // A timer already running is left alone: a steady stream of keys still
  // gets written once a second, not postponed until it stops.
  if (keeping_ && !timer_.isActive()) timer_.start();
}

bool StateKeeper::save() {
  timer_.stop();
  if (!keeping_) return true;
  const std::string state = currentState();
  if (state == lastWritten_) return true;

  const SaveOutcome outcome = kept_.save(state);
  if (!outcome.conflictPath.empty() && !conflictTold_) {
    // Told once: a program that keeps rewriting the file behind the window
    // leaves a row of conflict files, not a row of boxes.
    conflictTold_ = true;
    tellUser(&window_, QString::fromStdString(describeConflict(kept_.path(), outcome)));
  }
  if (outcome.written) {
    lastWritten_ = state;
    lastError_.clear();
    ++writeCount_;
    return true;
  }
  const std::string& error = outcome.error;
  lastError_ = QString::fromStdString(error);
  if (!failureTold_) {
    failureTold_ = true;
    tellUser(&window_, tr("Zelk cannot keep its state in %1: %2.").arg(path_, lastError_));
  }
  return false;
}

bool StateKeeper::eventFilter(QObject* watched, QEvent* e) {
  if (watched == &window_ && e->type() == QEvent::Close) save();
  return QObject::eventFilter(watched, e);
}

}  // namespace zelk
