// SPDX-License-Identifier: MIT
// The window in German, as LANGUAGE=de (set for this test) asks: the menus
// and their items, and the texts composed below the toolkit, come
// translated; the display, the tape and the keypad are the calculator's
// own and stay exactly as they are in English.
#include <QFile>
#include <QHash>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QtTest>
#include <functional>
#include <string>

#include "ui/qt/calculator/calc_widget.h"
#include "ui/qt/platform/translations.h"
#include "ui/qt/sheets/date_field.h"
#include "ui/qt/sheets/dates_window.h"
#include "ui/text/number_exchange.h"
#include "ui/text/pasted_number.h"
#include "window_fixture.h"

namespace {

// Every menu's title and its items' texts, depth first, without separators.
QStringList menuTexts(const QMenuBar& bar) {
  QStringList out;
  std::function<void(const QList<QAction*>&)> walk = [&](const QList<QAction*>& actions) {
    for (QAction* a : actions) {
      if (a->isSeparator()) continue;
      out << a->text();
      if (a->menu() != nullptr) walk(a->menu()->actions());
    }
  };
  walk(bar.actions());
  return out;
}

// Items of one menu whose access keys (the letter after &) clash.
QStringList clashingAccessKeys(const QMenuBar& bar) {
  QStringList clashes;
  std::function<void(const QList<QAction*>&)> walk = [&](const QList<QAction*>& actions) {
    QHash<QChar, QString> taken;
    for (QAction* a : actions) {
      const QString text = a->text().section(QLatin1Char('\t'), 0, 0);
      const qsizetype at = text.indexOf(QRegularExpression(QStringLiteral("&[^&]")));
      if (at >= 0) {
        const QChar key = text[at + 1].toLower();
        if (taken.contains(key)) clashes << taken[key] + QStringLiteral(" / ") + text;
        taken[key] = text;
      }
      if (a->menu() != nullptr) walk(a->menu()->actions());
    }
  };
  walk(bar.actions());
  return clashes;
}

QString refusalOf(const char* pasted) {
  std::string why;
  const bool parsed = zelk::parsePastedNumber(pasted, why).has_value();
  return parsed ? QString() : QString::fromStdString(why);
}

}  // namespace

class LanguageTest : public QObject, WindowFixture {
  Q_OBJECT

  struct Seen {
    QStringList bar, menus, clashes;
    QImage picture;
    QString tape;
    QString refusal;
  };
  // A window opened, a few keys typed, what it shows; then closed.
  Seen look() {
    useEmptyFolders();
    openWindow();
    type("12.5\r3*4bn");
    Seen s;
    for (QAction* a : w->menuBar()->actions()) s.bar << a->text();
    s.menus = menuTexts(*w->menuBar());
    s.clashes = clashingAccessKeys(*w->menuBar());
    s.picture = widget().framebuffer().copy();
    s.tape = tape();
    s.refusal = refusalOf("12abc");
    closeWindow();
    return s;
  }

 private slots:
  void germanWordsTheSameCalculator() {
    const Seen english = look();
    QCOMPARE(english.bar, (QStringList{"&Edit", "&View", "&About", "&Help"}));
    QCOMPARE(zelk::installTranslations(*qApp), QStringLiteral("de"));
    const Seen german = look();
    QCOMPARE(german.bar, (QStringList{"&Bearbeiten", "&Ansicht", "&Info", "&Hilfe"}));
    // Every item of every menu is in German.
    QCOMPARE(german.menus.size(), english.menus.size());
    QStringList untranslated;
    for (qsizetype k = 0; k < english.menus.size(); ++k)
      if (german.menus[k] == english.menus[k]) untranslated << english.menus[k];
    QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join(QStringLiteral(" | "))));
    // Shortcuts written as the desktop writes them, where the toolkit's own
    // German is installed.
    QVERIFY(english.menus.contains(QStringLiteral("&Quit\tCtrl+Q")));
    if (QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) +
                      QStringLiteral("/qtbase_de.qm")))
      QVERIFY(german.menus.contains(QStringLiteral("&Beenden\tStrg+Q")));
    // In each German menu every item has an access key of its own. (The
    // English Edit and View menus share a few, kept as users know them.)
    QVERIFY2(german.clashes.isEmpty(), qPrintable(german.clashes.join(QStringLiteral(" | "))));
    // A refusal composed below the toolkit.
    QCOMPARE(english.refusal, QStringLiteral("letters after the number"));
    QVERIFY2(german.refusal.contains(QStringLiteral("Buchstaben")), qPrintable(german.refusal));
    // The display, the keypad and the tape are the calculator's own.
    QCOMPARE(german.tape, english.tape);
    QVERIFY(german.picture == english.picture);
  }

  // Counts of days in German: "1 Tag", "2 Tage".
  void germanDaysCountedRight() {
    QCOMPARE(zelk::installTranslations(*qApp), QStringLiteral("de"));
    useEmptyFolders();
    openWindow();
    action("datesAction")->trigger();
    auto* dates = w->findChild<zelk::DatesWindow*>(QStringLiteral("datesWindow"));
    QVERIFY(dates != nullptr);
    const struct {
      const char* start;
      const char* days;
      const char* said;
    } cases[] = {{"9999-12-31", "1", "9999-12-31 plus 1 Tag liegt"},
                 {"9999-12-30", "2", "9999-12-30 plus 2 Tage liegt"}};
    for (const auto& c : cases) {
      dates->start().edit().setText(QLatin1String(c.start));
      dates->days().setText(QLatin1String(c.days));
      const QString said = dates->findChild<QLabel*>(QStringLiteral("shiftedDate"))->text();
      QVERIFY2(said.startsWith(QString::fromUtf8(c.said)), qPrintable(said));
    }
    closeWindow();
  }
};

QTEST_MAIN(LanguageTest)
#include "test_language.moc"
