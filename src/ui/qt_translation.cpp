/*
 * Installs Qt's Hungarian texts for the whole application, remembering success so that the
 * destructor removes just what was really installed.
 */
#include "qt_translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace zendolo::ui {

QtTranslation::QtTranslation() {
  loaded_ = translator_.load(QStringLiteral("qtbase_hu"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
            QCoreApplication::installTranslator(&translator_);
}

QtTranslation::~QtTranslation() {
  if (loaded_) QCoreApplication::removeTranslator(&translator_);
}

}  // namespace zendolo::ui
