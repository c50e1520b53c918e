// Reading the kept state at start and writing it back as the user works.
#include "ui/qt/files/state_keeper.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <cstdlib>

#include "engine/display.h"
#include "ui/atomic_file.h"
#include "ui/qt/calculator/calc_widget.h"
#include "ui/qt/platform/edit_control_qt.h"
#include "ui/qt/platform/user_message.h"
#include "ui/state_file.h"
#include "ui/tape.h"

namespace zelk {

StateKeeper::StateKeeper(CalcWidget& calc, QString path)
    : QObject(&calc), calc_(calc), path_(std::move(path)) {
  timer_.setSingleShot(true);
  timer_.setInterval(kSaveDelayMs);
  connect(&timer_, &QTimer::timeout, this, [this] { save(); });
  calc_.addChangeObserver(this, [this] { changed(); });
  // The user's own edits of the tape are kept too.
  connect(&calc_.edit(), &QPlainTextEdit::textChanged, this, [this] { changed(); });
  calc_.window()->installEventFilter(this);
  connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this, [this] { save(); });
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
  if (fresh) return;
  const QString problem = restore();
  if (!problem.isEmpty()) tellUser(calc_.window(), problem);
}

QString StateKeeper::restore() {
  Calculator& calc = calc_.calculator();
  const LoadResult loaded = loadStateFile(path_.toStdString(), calc);
  if (loaded.status == LoadStatus::Loaded) {
    // The file holds UTF-8; the tape control holds Latin-1 text, so what
    // it cannot show comes back as '?' (ASCII, so it stays as it is).
    const QByteArray tape = QString::fromUtf8(loaded.tapeText).toLatin1();
    calc_.tape().restore(std::string_view(tape.constData(), static_cast<size_t>(tape.size())));
    DRAWLEDONLY(calc);
    if (flows_ != nullptr) *flows_ = loaded.flows;
    lastWritten_ = currentState();
    timer_.stop();
    return {};
  }
  if (loaded.status == LoadStatus::Missing) return {};

  const QString reason = QString::fromStdString(loaded.reason);
  const QString aside = QString::fromStdString(setAsideBadFile(path_.toStdString()));
  if (aside.isEmpty()) {
    keeping_ = false;
    return QStringLiteral(
               "The kept state in %1 could not be used because %2, and as it could not be "
               "set aside either, Zelk starts fresh and keeps nothing this time.")
        .arg(path_, reason);
  }
  return QStringLiteral(
             "The kept state in %1 could not be used because %2, so Zelk starts "
             "fresh; the file was set aside as %3.")
      .arg(path_, reason, aside);
}

std::string StateKeeper::currentState() const {
  // X already holds a number being typed, so what is written is that number
  // ended; shifts, prompts and an error on the display are not part of it.
  QString tape = calc_.edit().toPlainText();
  tape.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
  return serializeState(calc_.calculator(), tape.toUtf8().toStdString(),
                        flows_ != nullptr ? *flows_ : CashFlowSheet{});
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

  const QFileInfo file(path_);
  const QString dir = file.absolutePath();
  std::string error;
  bool ok = false;
  const bool existed = QFileInfo::exists(dir);
  if (!QDir().mkpath(dir)) {
    error = "its folder cannot be created";
  } else {
    // A folder made here is the user's alone, as XDG state folders are.
    if (!existed) {
      QFile::setPermissions(
          dir, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    ok = writeFileAtomically(path_.toStdString(), state, error);
  }
  if (ok) {
    lastWritten_ = state;
    lastError_.clear();
    ++writeCount_;
    return true;
  }
  lastError_ = QString::fromStdString(error);
  if (!failureTold_) {
    failureTold_ = true;
    tellUser(calc_.window(),
             QStringLiteral("Zelk cannot keep its state in %1: %2.").arg(path_, lastError_));
  }
  return false;
}

bool StateKeeper::eventFilter(QObject* watched, QEvent* e) {
  if (watched == calc_.window() && e->type() == QEvent::Close) save();
  return QObject::eventFilter(watched, e);
}

}  // namespace zelk
