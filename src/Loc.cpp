/*
 * Looks up interface texts by key and fills their numbered placeholders. LocArg and LocCount end
 * in Loc, which reads the dictionaries LocData holds at that moment, so a text fetched earlier
 * stays in its old language until it is fetched again.
 */
#include "Loc.h"

#include "util/LocData.h"

#include <algorithm>

namespace felt {

LocListener::~LocListener()
{
    LocData::removeListener(this);
}

QString Loc(const QString& key)
{
    if (const LangDictionary* dic = LocData::Dic()) {
        const auto it = dic->constFind(key);
        if (it != dic->constEnd())
            return it.value();
    }
    if (const LangDictionary* fallback = LocData::DefaultDic()) {
        const auto it = fallback->constFind(key);
        if (it != fallback->constEnd())
            return it.value();
    }
    // A key missing from both dictionaries stays visible on screen instead of leaving a blank.
    return QLatin1Char('[') + key + QLatin1Char(']');
}

QString LocArg(const QString& key, const QStringList& args)
{
    const QString text = Loc(key);
    if (args.isEmpty())
        return text;

    // Where each placeholder first occurs in the template.
    struct Slot {
        qsizetype at;
        qsizetype length;
        qsizetype arg;
    };
    QList<Slot> places;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString mark = QStringLiteral("*x%1*").arg(i + 1);
        const qsizetype at = text.indexOf(mark);
        if (at >= 0)
            places.append({at, mark.size(), i});
    }
    // A translation may order its placeholders freely: "*x2* of *x1*" with "5" and "9" finds them
    // at 8 and 0, and sorted they give "9 of 5".
    std::sort(places.begin(), places.end(), [](const Slot& a, const Slot& b) { return a.at < b.at; });

    QString out;
    out.reserve(text.size());
    qsizetype pos = 0;
    for (const Slot& s : places) {
        // In "*x1*x2*" the marks share a star: the first is filled and the second stays as the
        // plain rest "x2*".
        if (s.at < pos)
            continue; // overlaps a placeholder already filled
        out += QStringView(text).mid(pos, s.at - pos);
        out += args[s.arg];
        pos = s.at + s.length;
    }
    out += QStringView(text).mid(pos);
    return out;
}

QString LocCount(const QString& key, const QStringList& args, const QList<int>& counted)
{
    QString form = key;
    // Placeholder numbers start at 1, so n reads args[n - 1]; numbers outside the list are passed
    // over.
    for (int n : counted)
        if (n >= 1 && n <= args.size() && args[n - 1] == QLatin1String("1"))
            form += QStringLiteral("_x%1one").arg(n);
    // The form only where the shown language has one: English's would be a word
    // of another language.
    const LangDictionary* dic = LocData::Dic();
    const bool hasForm = form != key
        && (dic ? dic->contains(form) : (LocData::DefaultDic() && LocData::DefaultDic()->contains(form)));
    return LocArg(hasForm ? form : key, args);
}

void LocListenerAdd(LocListener* listener)
{
    LocData::addListener(listener);
}

void LocListenerRemove(LocListener* listener)
{
    LocData::removeListener(listener);
}

} // namespace felt
