#include "util/URLRequestHelper.h"

#include <QCoreApplication>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

#include <algorithm>

namespace felt {

namespace {

int& timeoutMs()
{
    static int ms = 15000;
    return ms;
}

int& deadlineMs()
{
    static int ms = 30000;
    return ms;
}

qint64& maxBytes()
{
    static qint64 bytes = 1 << 20;
    return bytes;
}

// What the network thread takes in for a reply before this side reads it: a
// flood waits in the system's buffers, never in memory here.
constexpr qint64 READ_BUFFER_BYTES = 64 * 1024;

QNetworkAccessManager& manager()
{
    // Made again if a new application comes after. Deleted first thing as the
    // application goes: its network thread still hands socket events to the
    // application, and it must stop before the application clears itself, not
    // after, as it would among the application's children.
    static QPointer<QNetworkAccessManager> nam;
    if (!nam) {
        nam = new QNetworkAccessManager(QCoreApplication::instance());
        qAddPostRoutine([] { delete nam.data(); });
    }
    return *nam;
}

bool isLoopbackHost(const QString& host)
{
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

bool isTls(const QUrl& u) { return u.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0; }
int portOf(const QUrl& u) { return u.port(isTls(u) ? 443 : 80); }

// The length a reply announces; -1 when none. False when what it announces
// is no length: letters, or lengths that differ (repeated headers arrive
// joined by commas).
bool announcedLength(const QByteArray& header, qint64& length)
{
    length = -1;
    if (header.isEmpty())
        return true;
    for (const QByteArray& part : header.split(',')) {
        const QByteArray value = part.trimmed();
        bool digits = !value.isEmpty();
        for (char c : value)
            digits = digits && c >= '0' && c <= '9';
        bool ok = false;
        const qint64 n = value.toLongLong(&ok);
        if (!digits || !ok || (length >= 0 && n != length))
            return false;
        length = n;
    }
    return true;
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

bool URLRequestHelper::isAllowedRedirect(const QUrl& from, const QUrl& to, bool hasBody)
{
    if (!isAllowedUrl(to.toString(QUrl::FullyEncoded)))
        return false;
    if (isTls(from) && !isTls(to))
        return false;
    if (!hasBody)
        return true;
    // A form's body (a password, an e-mail address) goes to its own host only.
    return from.host().compare(to.host(), Qt::CaseInsensitive) == 0 && portOf(from) == portOf(to);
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

void URLRequestHelper::setTransferTimeout(int ms) { timeoutMs() = ms; }
int URLRequestHelper::transferTimeout() { return timeoutMs(); }
void URLRequestHelper::setRequestDeadline(int ms) { deadlineMs() = ms; }
int URLRequestHelper::requestDeadline() { return deadlineMs(); }
void URLRequestHelper::setMaxReplyBytes(qint64 bytes) { maxBytes() = bytes; }
qint64 URLRequestHelper::maxReplyBytes() { return maxBytes(); }

URLRequestHelper::URLRequestHelper(const QString& url, std::function<void(const QString&)> onSuccess,
                                   std::function<void()> onFailure, const Variables& variables, QObject* context)
    : m_onSuccess(std::move(onSuccess))
    , m_onFailure(std::move(onFailure))
    , m_context(context)
    , m_hasContext(context != nullptr)
    , m_hasBody(!variables.isEmpty())
    , m_at(url)
    , m_cap(maxBytes())
{
    if (!isAllowedUrl(url)) {
        finishLater(false, {}); // as a started request would
        return;
    }
    // Bytes that keep trickling in never end the silence time-out: the whole
    // request has its own deadline.
    auto* deadline = new QTimer(this);
    deadline->setSingleShot(true);
    connect(deadline, &QTimer::timeout, this, [this]() { finish(false, {}); });
    deadline->start(deadlineMs());

    if (m_hasBody)
        m_form = formBody(variables);
    send();
}

void URLRequestHelper::send()
{
    m_asked.append(m_at);
    QNetworkRequest request(m_at);
    request.setTransferTimeout(timeoutMs());
    // Redirects are taken here, hop by hop, each put to the address rule.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    if (!m_form.isNull()) {
        request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/x-www-form-urlencoded"));
        m_reply = manager().post(request, m_form);
    } else {
        m_reply = manager().get(request);
    }
    limitReadBuffer();
    connect(m_reply, &QNetworkReply::metaDataChanged, this, &URLRequestHelper::headArrived);
    connect(m_reply, &QIODevice::readyRead, this, &URLRequestHelper::bodyArrived);
    connect(m_reply, &QNetworkReply::finished, this, &URLRequestHelper::replyFinished);
}

URLRequestHelper::~URLRequestHelper()
{
    dropReply();
}

void URLRequestHelper::headArrived()
{
    qint64 length = -1;
    if (!announcedLength(m_reply->rawHeader("Content-Length"), length) || length > m_cap)
        finishLater(false, {});
}

void URLRequestHelper::bodyArrived()
{
    // Taken at once, so the network thread reads on only as this side keeps up;
    // never more than one byte past the cap, however much a compressed body
    // would inflate to.
    m_body += m_reply->read(m_cap + 1 - m_body.size());
    if (m_body.size() > m_cap)
        finishLater(false, {});
}

bool URLRequestHelper::follow(int status)
{
    const QUrl to = m_reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
    if (to.isEmpty())
        return false;
    const QUrl next = m_at.resolved(to);
    // Addresses compared as they go on the wire, without their fragments.
    const auto asked = [&next](const QUrl& u) {
        return u.adjusted(QUrl::RemoveFragment).toEncoded() == next.adjusted(QUrl::RemoveFragment).toEncoded();
    };
    if (int(m_asked.size()) > MAX_REDIRECTS || std::any_of(m_asked.cbegin(), m_asked.cend(), asked)
        || !isAllowedRedirect(m_at, next, m_hasBody))
        return false;
    // A 307 or 308 asks again as it was asked; any other redirect of a form asks with a GET.
    if (status != 307 && status != 308)
        m_form = QByteArray();
    dropReply();
    m_at = next;
    m_body.clear();
    send();
    return true;
}

void URLRequestHelper::limitReadBuffer()
{
    // The network thread takes the size only once it holds the request, which
    // for a POST comes after the manager's own queued start: so it is handed
    // over once more after that.
    m_reply->setReadBufferSize(READ_BUFFER_BYTES);
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (m_reply)
                m_reply->setReadBufferSize(READ_BUFFER_BYTES);
        },
        Qt::QueuedConnection);
}

void URLRequestHelper::replyFinished()
{
    if (m_done)
        return;
    if (m_reply->error() != QNetworkReply::NoError)
        return finishLater(false, {});
    bodyArrived();
    if (m_done)
        return;
    const int status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status >= 300 && status <= 399 && status != 304 && follow(status))
        return;
    // A redirect refused or left without an address, or any other status, is no answer.
    const bool ok = status >= 200 && status <= 299;
    finishLater(ok, ok ? QString::fromUtf8(m_body) : QString());
}

void URLRequestHelper::giveUp()
{
    finish(false, {});
}

void URLRequestHelper::dropReply()
{
    if (!m_reply)
        return;
    m_reply->disconnect(this);
    m_reply->abort(); // closes its connection at once
    m_reply->deleteLater();
    m_reply = nullptr;
}

bool URLRequestHelper::stop()
{
    if (m_done)
        return false;
    m_done = true;
    dropReply();
    m_body.clear();
    return true;
}

void URLRequestHelper::finish(bool ok, const QString& text)
{
    if (stop())
        report(ok, text);
}

void URLRequestHelper::finishLater(bool ok, const QString& text)
{
    // Reported from the event loop, never from inside the reply's own signal:
    // what the caller does next (screens, dialogs, another request) runs
    // outside the network code.
    if (stop())
        QMetaObject::invokeMethod(this, [this, ok, text] { report(ok, text); }, Qt::QueuedConnection);
}

void URLRequestHelper::report(bool ok, const QString& text)
{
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
