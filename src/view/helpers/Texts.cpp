#include "view/helpers/Texts.h"

#include <QHash>
#include <QQmlEngine>

#if __has_include("Loc.h")
#include "Loc.h"
#define FELT_HAS_LOC 1
#endif

namespace felt {

namespace {
#ifndef FELT_HAS_LOC
// The English texts of the keys the toolkit shows, until the session core's
// lookup is present.
const QHash<QString, QString>& fallbackTexts()
{
    static const QHash<QString, QString> t{
        {QStringLiteral("OK"), QStringLiteral("OK")},
        {QStringLiteral("Yes"), QStringLiteral("Yes")},
        {QStringLiteral("No"), QStringLiteral("No")},
        {QStringLiteral("Show"), QStringLiteral("Show")},
        {QStringLiteral("Hide"), QStringLiteral("Hide")},
        {QStringLiteral("FieldIsRequired"), QStringLiteral("*x1* is required")},
        {QStringLiteral("Validate_NumberMinMax"), QStringLiteral("*x1* must be between *x2* and *x3*")},
        {QStringLiteral("SelectDate"), QStringLiteral("Select *x1*")},
        {QStringLiteral("NetworkError"), QStringLiteral("Network Error")},
        {QStringLiteral("NetworkErrorMessage"),
            QStringLiteral("You are not connected to a game server. Please check your connection and try again.")},
        {QStringLiteral("Loading"), QStringLiteral("Loading...")},
        {QStringLiteral("NoRecords"), QStringLiteral("No records found")},
        {QStringLiteral("Back"), QStringLiteral("Back")},
        {QStringLiteral("Cancel"), QStringLiteral("Cancel")},
        {QStringLiteral("day"), QStringLiteral("day")},
        {QStringLiteral("days"), QStringLiteral("days")},
        {QStringLiteral("hr"), QStringLiteral("hr")},
        {QStringLiteral("hrs"), QStringLiteral("hrs")},
        {QStringLiteral("min"), QStringLiteral("min")},
        {QStringLiteral("mins"), QStringLiteral("mins")},
        {QStringLiteral("sec"), QStringLiteral("sec")},
        {QStringLiteral("secs"), QStringLiteral("secs")},
    };
    return t;
}
#endif
} // namespace

Texts::Texts() = default;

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
#ifdef FELT_HAS_LOC
    return felt::Loc(key);
#else
    const auto& t = fallbackTexts();
    auto it = t.find(key);
    return it == t.end() ? QStringLiteral("[%1]").arg(key) : it.value();
#endif
}

QString Texts::locArg(const QString& key, const QStringList& args)
{
#ifdef FELT_HAS_LOC
    return felt::LocArg(key, args);
#else
    // One pass from left to right, so an argument's own "*x2*" stays as it is.
    const QString text = loc(key);
    QString out;
    QList<bool> used(args.size(), false);
    qsizetype i = 0;
    while (i < text.size()) {
        bool replaced = false;
        if (text.at(i) == QLatin1Char('*')) {
            for (qsizetype a = 0; a < args.size(); ++a) {
                const QString marker = QStringLiteral("*x%1*").arg(a + 1);
                if (!used[a] && text.mid(i, marker.size()) == marker) {
                    out += args[a];
                    used[a] = true;
                    i += marker.size();
                    replaced = true;
                    break;
                }
            }
        }
        if (!replaced)
            out += text.at(i++);
    }
    return out;
#endif
}

QString Texts::get(const QString& key, int) const
{
    return loc(key);
}

QString Texts::arg(const QString& key, const QStringList& args, int) const
{
    return locArg(key, args);
}

void Texts::languageChanged()
{
    ++m_revision;
    emit revisionChanged();
}

} // namespace felt
