#pragma once

#include "util/URLRequestHelper.h"

#include <QJsonObject>
#include <QObject>
#include <QString>

#include <functional>

namespace felt {

// The web forms (sign-up, recovery, avatar): a POST of URL-encoded variables
// whose answer should be a JSON object. onObject takes such an answer;
// onNotObject an answer that is something else; onFailure the request that
// got no answer (a transport failure, an HTTP error, an oversized reply, the
// deadline). Exactly one callback runs, none when context is given and gone first.
class WebForm {
public:
    WebForm() = delete;

    using OnObject = std::function<void(const QJsonObject&)>;
    static void post(const QString& url, const URLRequestHelper::Variables& variables, OnObject onObject,
        std::function<void()> onNotObject, std::function<void()> onFailure, QObject* context = nullptr);

    // The object of a reply text, or none (the bool is false) when it is not one.
    static bool parseObject(const QString& text, QJsonObject& out);

    // Typed fields: anything of another type counts as absent.
    // A flag is true for true or the number 1.
    static bool flag(const QJsonObject& o, const QString& key);
    static int integer(const QJsonObject& o, const QString& key, int fallback = 0);
    static QString text(const QJsonObject& o, const QString& key);
};

} // namespace felt
