// SPDX-License-Identifier: MIT
// The window's texts in the user's language: Zelk's own translation and
// the toolkit's, chosen from LANGUAGE, LC_ALL, LC_MESSAGES and LANG.
#pragma once

#include <QString>

class QCoreApplication;

namespace zelk {

// Loads and installs the translations for the user's languages, and routes
// the texts composed below the Qt layer through them. Returns the language
// of Zelk's translation in use ("de"), empty when the texts stay English.
// Call once, before the first window is built.
QString installTranslations(QCoreApplication& app);

}  // namespace zelk
