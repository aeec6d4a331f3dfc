/*
 * Looks up texts through the Loc functions and turns a language change into a new revision number.
 * The constructor registers the single instance as a listener, and languageChanged() then makes
 * QML read its texts and the writing direction again.
 */
#include "view/helpers/Texts.h"

#include <QQmlEngine>

#include "Loc.h"
#include "util/LocalizationHelper.h"

namespace felt {

Texts::Texts()
{
    LocListenerAdd(this);
}

Texts* Texts::instance()
{
    static Texts* self = new Texts;
    return self;
}

Texts* Texts::create(QQmlEngine*, QJSEngine*)
{
    Texts* t = instance();
    QQmlEngine::setObjectOwnership(t, QQmlEngine::CppOwnership);
    return t;
}

QString Texts::loc(const QString& key)
{
    return felt::Loc(key);
}

QString Texts::locArg(const QString& key, const QStringList& args)
{
    return felt::LocArg(key, args);
}

QString Texts::get(const QString& key, int) const
{
    return loc(key);
}

QString Texts::arg(const QString& key, const QStringList& args, int) const
{
    return locArg(key, args);
}

bool Texts::rightToLeft() const
{
    return LocalizationHelper::language() == QLatin1String("Arabic");
}

void Texts::languageChanged()
{
    // Raised before the signal, so that bindings re-run by it read the new number.
    ++m_revision;
    emit revisionChanged();
}

} // namespace felt
