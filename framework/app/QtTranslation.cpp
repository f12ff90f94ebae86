/*
 * Loads Qt's base catalogue for zh_CN and installs it in the running application; without an
 * application object, or when a step fails, nothing stays installed.
 */
#include "framework/app/QtTranslation.h"

#include "framework/base/QtText.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

bool AfxLoadQtTranslation(const std::string& folder) {
    QCoreApplication* app = QCoreApplication::instance();
    if (app == nullptr) return false;
    const QString path =
        folder.empty() ? QLibraryInfo::path(QLibraryInfo::TranslationsPath) : ToQString(folder);
    auto translator = std::make_unique<QTranslator>(app);
    if (!translator->load(QStringLiteral("qtbase_zh_CN"), path)) return false;
    if (!QCoreApplication::installTranslator(translator.get())) return false;
    // installTranslator takes no ownership; the parent given above deletes the translator with the
    // application.
    translator.release();
    return true;
}
