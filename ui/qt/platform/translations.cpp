// SPDX-License-Identifier: MIT
// Translations are compiled into the program (resources :/i18n/zelk_LANG.qm),
// so an uninstalled build and the tests read the same ones as a package.
#include "ui/qt/platform/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "ui/text/ui_text.h"

namespace zelk {
namespace {

std::string translateUiText(const char* context, const char* source) {
  return QCoreApplication::translate(context, source).toStdString();
}

}  // namespace

QString installTranslations(QCoreApplication& app) {
  // The system locale's uiLanguages() follows LANGUAGE first, then the
  // locale variables, in the order gettext programs use.
  const QLocale locale;
  // The English texts' plural forms ("1 day", "2 days"), under every
  // language: a translation installed later is asked first.
  auto* plurals = new QTranslator(&app);
  if (plurals->load(QStringLiteral(":/i18n/zelk_en.qm"))) {
    app.installTranslator(plurals);
  } else {
    delete plurals;
  }
  auto* own = new QTranslator(&app);
  QString language;
  if (own->load(locale, QStringLiteral("zelk"), QStringLiteral("_"), QStringLiteral(":/i18n")) &&
      own->language() != QLatin1String("en")) {
    app.installTranslator(own);
    language = own->language();
  } else {
    delete own;
  }
  // The toolkit's own words (Cancel, Save, the file dialog), when the system
  // has them; only worth loading beside a translation of Zelk's own.
  if (!language.isEmpty()) {
    auto* toolkit = new QTranslator(&app);
    if (toolkit->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
      app.installTranslator(toolkit);
    else
      delete toolkit;
  }
  setTextTranslator(translateUiText);
  return language;
}

}  // namespace zelk
