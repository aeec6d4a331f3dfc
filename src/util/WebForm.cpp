/*
 * Sends form posts and sorts each answer text into a JSON object or something else, with readers
 * for the object's fields. The text goes through parseObject before a callback is picked, so
 * onObject sees only what parsed as a whole object. The readers turn a missing or wrongly typed
 * field into false, the fallback or an empty string.
 */
#include "util/WebForm.h"

#include <QJsonDocument>
#include <QJsonValue>

#include <cmath>

namespace felt {

void WebForm::post(const QString& url, const URLRequestHelper::Variables& variables, OnObject onObject,
    std::function<void()> onNotObject, std::function<void()> onFailure, QObject* context)
{
    new URLRequestHelper(
        url,
        [onObject = std::move(onObject), onNotObject = std::move(onNotObject)](const QString& text) {
            QJsonObject o;
            if (!parseObject(text, o)) {
                if (onNotObject)
                    onNotObject();
                return;
            }
            if (onObject)
                onObject(o);
        },
        std::move(onFailure), variables, context);
}

bool WebForm::parseObject(const QString& text, QJsonObject& out)
{
    QJsonParseError error {};
    const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return false;
    // Written on success only; after a failed parse the caller's object is as it was.
    out = doc.object();
    return true;
}

bool WebForm::flag(const QJsonObject& o, const QString& key)
{
    const QJsonValue v = o.value(key);
    if (v.isBool())
        return v.toBool();
    return v.isDouble() && v.toDouble() == 1.0;
}

int WebForm::integer(const QJsonObject& o, const QString& key, int fallback)
{
    const QJsonValue v = o.value(key);
    if (!v.isDouble())
        return fallback;
    const double d = v.toDouble();
    // The range is checked before the cast because converting an out-of-range double to int is
    // undefined. 7.0 gives 7, while 7.5 and 2147483648 give the fallback.
    if (!std::isfinite(d) || d != std::floor(d) || d < -2147483648.0 || d > 2147483647.0)
        return fallback;
    return int(d);
}

QString WebForm::text(const QJsonObject& o, const QString& key)
{
    const QJsonValue v = o.value(key);
    return v.isString() ? v.toString() : QString();
}

} // namespace felt
