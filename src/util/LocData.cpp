#include "util/LocData.h"

#include "Loc.h"
#include "util/LocalizationHelper.h"
#include "util/Utils.h"

namespace felt {

namespace {

struct State {
    LangObject current;
    LangObject fallback;
    QList<LocListener*> listeners;
};

State& state()
{
    static State s;
    return s;
}

} // namespace

const LangObject& LocData::language()
{
    return state().current;
}

const LangDictionary* LocData::Dic()
{
    const auto& dic = state().current.dic;
    return dic ? &*dic : nullptr;
}

const LangObject& LocData::fallback()
{
    return state().fallback;
}

const LangDictionary* LocData::DefaultDic()
{
    const auto& dic = state().fallback.dic;
    return dic ? &*dic : nullptr;
}

void LocData::setLanguage(const LangObject& current, const LangObject& fallback)
{
    state().current = current;
    state().fallback = fallback;
    // Numbers and dates follow the language before any view shows them again.
    Utils::setShownLocale(LocalizationHelper::localeOf(current.language));
    // A view may register or remove views while it handles the notice: those
    // removed before their turn are skipped, those added hear later notices only.
    const QList<LocListener*> snapshot = state().listeners;
    for (LocListener* listener : snapshot) {
        if (state().listeners.contains(listener))
            listener->languageChanged();
    }
}

void LocData::addListener(LocListener* listener)
{
    if (listener && !state().listeners.contains(listener))
        state().listeners.append(listener);
}

void LocData::removeListener(LocListener* listener)
{
    state().listeners.removeAll(listener);
}

bool LocData::hasListener(const LocListener* listener)
{
    return state().listeners.contains(const_cast<LocListener*>(listener));
}

qsizetype LocData::listenerCount()
{
    return state().listeners.size();
}

void LocData::reset()
{
    state().current = {};
    state().fallback = {};
    Utils::setShownLocale(LocalizationHelper::localeOf(LocalizationHelper::DEFAULT_LANGUAGE));
}

} // namespace felt
