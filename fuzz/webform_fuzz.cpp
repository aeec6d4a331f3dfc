#include "util/URLRequestHelper.h"
#include "util/WebForm.h"

#include <QCoreApplication>
#include <QJsonObject>
#include <QJsonValue>
#include <QUrl>

#include <cmath>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QCoreApplication app(*argc, *argv);
    return 0;
}

namespace {

// The fields the forms' screens read, with every typed reader, each held to
// what it promises: a value of another type counts as absent.
void readFields(const QJsonObject& o)
{
    QStringList keys = o.keys();
    keys << QStringLiteral("isSuccess") << QStringLiteral("success") << QStringLiteral("errorCode")
         << QStringLiteral("message") << QStringLiteral("userMessage");
    for (const QString& key : keys) {
        const QJsonValue v = o.value(key);
        if (felt::WebForm::flag(o, key) && !(v.isBool() ? v.toBool() : v.isDouble() && v.toDouble() == 1.0))
            std::abort();
        const int n = felt::WebForm::integer(o, key, -7);
        if (n != -7 && !(v.isDouble() && double(n) == v.toDouble()))
            std::abort();
        const QString t = felt::WebForm::text(o, key);
        if (!t.isEmpty() && !(v.isString() && v.toString() == t))
            std::abort();
    }
}

} // namespace

// The bytes are a form's reply: read as its object, and every field taken out
// as the screens take them. The same bytes as a redirect's Location from a form
// address: a hop that is followed keeps to the address rule.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    QJsonObject o;
    if (felt::WebForm::parseObject(QString::fromUtf8(bytes), o))
        readFields(o);

    const QUrl from(QStringLiteral("https://web.example/poker/php/register/"));
    const QUrl to = from.resolved(QUrl::fromEncoded(bytes));
    for (bool hasBody : { false, true }) {
        if (!felt::URLRequestHelper::isAllowedRedirect(from, to, hasBody))
            continue;
        if (to.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) != 0)
            std::abort(); // never down to plain http
        if (hasBody && (to.host().compare(from.host(), Qt::CaseInsensitive) != 0 || to.port(443) != 443))
            std::abort(); // a form's body stays with its host
    }
    return 0;
}
