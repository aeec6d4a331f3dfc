#include "Loc.h"
#include "util/LangObject.h"
#include "util/LocData.h"
#include "util/LocalizationHelper.h"

#include <QStringList>

#include <cstdint>
#include <cstdlib>

// The bytes are a language file: parsed, installed as the language, and every
// text looked up and filled with arguments that look like placeholders themselves.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    int skipped = -1;
    const felt::LangDictionary dic = felt::LocalizationHelper::parse(text, &skipped);
    if (skipped < 0)
        std::abort();
    const felt::LangObject lang{QStringLiteral("English"), dic};
    felt::LocData::setLanguage(lang, lang);
    const QStringList args{QStringLiteral("*x2*"), QStringLiteral("*x1*"), QString(), QStringLiteral("*x")};
    for (auto it = dic.begin(); it != dic.end(); ++it) {
        if (it.key().isEmpty() || it.value().isEmpty())
            std::abort(); // empty keys and texts are skipped lines
        if (felt::Loc(it.key()) != it.value())
            std::abort();
        felt::LocArg(it.key(), args);
    }
    felt::LocData::reset();
    return 0;
}
