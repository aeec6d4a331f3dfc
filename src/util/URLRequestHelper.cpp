#include "util/URLRequestHelper.h"

#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QCoreApplication>
#include <QPointer>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

namespace felt {

namespace {

int& timeoutMs()
{
    static int ms = 15000;
    return ms;
}

qint64& maxBytes()
{
    static qint64 bytes = 1 << 20;
    return bytes;
}

QNetworkAccessManager& manager()
{
    // Owned by the application, so its network threads stop before the process
    // tears down; made again if a new application comes after.
    static QPointer<QNetworkAccessManager> nam;
    if (!nam)
        nam = new QNetworkAccessManager(QCoreApplication::instance());
    return *nam;
}

bool isLoopbackHost(const QString& host)
{
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

} // namespace

bool URLRequestHelper::isAllowedUrl(const QString& url)
{
    const QUrl u(url, QUrl::StrictMode);
    if (!u.isValid() || u.host().isEmpty())
        return false;
    const QString scheme = u.scheme().toLower();
    if (scheme == QLatin1String("https"))
        return true;
    return scheme == QLatin1String("http") && isLoopbackHost(u.host());
}

QByteArray URLRequestHelper::formBody(const Variables& variables)
{
    QByteArray body;
    for (const auto& [name, value] : variables) {
        if (!body.isEmpty())
            body += '&';
        body += QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(value);
    }
    return body;
}

void URLRequestHelper::setTransferTimeout(int ms)
{
    timeoutMs() = ms;
}

int URLRequestHelper::transferTimeout()
{
    return timeoutMs();
}

void URLRequestHelper::setMaxReplyBytes(qint64 bytes)
{
    maxBytes() = bytes;
}

qint64 URLRequestHelper::maxReplyBytes()
{
    return maxBytes();
}

URLRequestHelper::URLRequestHelper(const QString& url, std::function<void(const QString&)> onSuccess,
                                   std::function<void()> onFailure, const Variables& variables, QObject* context)
    : m_onSuccess(std::move(onSuccess))
    , m_onFailure(std::move(onFailure))
    , m_context(context)
    , m_hasContext(context != nullptr)
{
    if (!isAllowedUrl(url)) {
        // Report from the event loop, as a started request would.
        QTimer::singleShot(0, this, [this]() { finish(false, {}); });
        return;
    }
    QNetworkRequest request{QUrl(url)};
    request.setTransferTimeout(timeoutMs());
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    if (variables.isEmpty()) {
        m_reply = manager().get(request);
    } else {
        request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/x-www-form-urlencoded"));
        m_reply = manager().post(request, formBody(variables));
    }
    // An oversized reply is cut off as soon as it shows, never read whole.
    const qint64 cap = maxBytes();
    connect(m_reply, &QNetworkReply::downloadProgress, this, [this, cap](qint64 received, qint64 total) {
        if (received > cap || total > cap)
            finish(false, {});
    });
    connect(m_reply, &QNetworkReply::finished, this, [this, cap]() {
        QNetworkReply* reply = m_reply;
        if (!reply)
            return finish(false, {});
        const bool ok = reply->error() == QNetworkReply::NoError;
        if (!ok)
            return finish(false, {});
        const QByteArray body = reply->read(cap + 1);
        if (body.size() > cap)
            return finish(false, {});
        finish(true, QString::fromUtf8(body));
    });
}

void URLRequestHelper::giveUp()
{
    if (m_done)
        return;
    if (m_reply) {
        m_reply->disconnect(this);
        m_reply->abort();
    }
    finish(false, {});
}

URLRequestHelper::~URLRequestHelper()
{
    if (m_reply) {
        m_reply->disconnect(this);
        m_reply->abort();
        m_reply->deleteLater();
    }
}

void URLRequestHelper::finish(bool ok, const QString& text)
{
    if (m_done)
        return;
    m_done = true;
    const bool contextGone = m_hasContext && !m_context;
    if (!contextGone) {
        if (ok) {
            if (m_onSuccess)
                m_onSuccess(text);
        } else if (m_onFailure) {
            m_onFailure();
        }
    }
    deleteLater();
}

} // namespace felt
