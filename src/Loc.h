#pragma once

#include <QString>
#include <QList>
#include <QStringList>

namespace felt {

// A view that applies its texts again when the language changes. It leaves the
// registry by itself when destroyed, so no notice ever reaches a dead view.
class LocListener {
public:
    LocListener() = default;
    LocListener(const LocListener&) = delete;
    LocListener& operator=(const LocListener&) = delete;
    virtual ~LocListener();

    // The "LANGUAGE_CHANGE" notice.
    virtual void languageChanged() = 0;
};

// The key's text in the current language, else in English, else "[key]".
QString Loc(const QString& key);

// Loc(key) with "*x1*", "*x2*", ... filled by args in one pass over the text:
// each placeholder is filled at its first occurrence only, and text that an
// argument brings in is never filled again.
QString LocArg(const QString& key, const QStringList& args);

// LocArg of the form of the key that says each counted placeholder's count:
// for every placeholder of `counted` (1 for "*x1*") whose argument is "1", the
// key takes "_x<n>one" ("remainingEntrantsString_x2one": one table). A language
// whose words do not change with the count has no such form, and the key's own
// text is taken.
QString LocCount(const QString& key, const QStringList& args, const QList<int>& counted);

// Registers a view for the language-change notice (at most once).
void LocListenerAdd(LocListener* listener);
void LocListenerRemove(LocListener* listener);

} // namespace felt
