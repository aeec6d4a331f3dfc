/*
 * Looks up a symbol in a named library, first in the application's directory, then in the extra
 * one if set; null when neither yields it.
 */
#include "platform/ProgramModules.h"

#include <QCoreApplication>
#include <QLibrary>
#include <QStringList>

namespace felt::ProgramModules {

namespace {
QString& extraDirectory()
{
    static QString dir;
    return dir;
}
} // namespace

void setExtraDirectory(const QString& dir) { extraDirectory() = dir; }

void* resolve(const QString& name, const char* symbol)
{
    QStringList dirs { QCoreApplication::applicationDirPath() };
    if (!extraDirectory().isEmpty())
        dirs << extraDirectory();
    for (const QString& dir : dirs) {
        // Destroying a QLibrary does not unload it, so the returned address outlives this loop.
        QLibrary library(dir + QLatin1Char('/') + name);
        if (QFunctionPointer f = library.resolve(symbol))
            return reinterpret_cast<void*>(f);
    }
    return nullptr;
}

} // namespace felt::ProgramModules
