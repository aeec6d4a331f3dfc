#pragma once

#include "util/LangObject.h"

#include <QList>

namespace felt {

class LocListener;

// The current and fallback languages, and the views to notify when they change.
class LocData {
public:
    LocData() = delete;

    static inline const QString LANGUAGE_CHANGE = QStringLiteral("LANGUAGE_CHANGE");

    // The current language object.
    static const LangObject& language();
    // The fallback language object.
    static const LangObject& fallback();
    // The current map and the English map; nullptr when none (before init).
    static const LangDictionary* Dic();
    static const LangDictionary* DefaultDic();

    // Stores both, then notifies every registered view in registration order.
    static void setLanguage(const LangObject& current, const LangObject& fallback);

    static void addListener(LocListener* listener);
    static void removeListener(LocListener* listener);
    static bool hasListener(const LocListener* listener);
    static qsizetype listenerCount();

    // Forgets both languages (tests).
    static void reset();
};

} // namespace felt
