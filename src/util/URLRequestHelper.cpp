#include "util/URLRequestHelper.h"

#include <QHostAddress>
#include <QSslSocket>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>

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

// What the socket takes from the system before this side reads it: a flood
// waits in the system's buffers, never in memory here.
constexpr qint64 READ_BUFFER_BYTES = 64 * 1024;
// A status line and headers longer than this are no answer of the web service.
constexpr qsizetype MAX_HEAD_BYTES = 64 * 1024;
constexpr qsizetype MAX_LINE_BYTES = 4096;

bool isLoopbackHost(const QString& host)
{
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

bool isTls(const QUrl& u) { return u.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0; }
int portOf(const QUrl& u) { return u.port(isTls(u) ? 443 : 80); }

bool isRedirect(int status) { return status == 301 || status == 302 || status == 303 || status == 307 || status == 308; }

} // namespace

// One HTTP/1.1 exchange on its own connection: the request goes out, the head
// and the body are read as they come, the connection closes. Reports once,
// through `answered` (status, Location, body) or `failed`.
class HttpExchange : public QObject {
public:
    using Answered = std::function<void(int status, const QUrl& location, const QByteArray& body)>;

    HttpExchange(QObject* parent, const QUrl& url, bool post, const QByteArray& body, Answered answered,
        std::function<void()> failed)
        : QObject(parent)
        , m_answered(std::move(answered))
        , m_failed(std::move(failed))
        , m_silence(new QTimer(this))
    {
        m_silence->setSingleShot(true);
        connect(m_silence, &QTimer::timeout, this, [this] { fail(); });
        m_silence->start(timeoutMs());

        QByteArray target = url.path(QUrl::FullyEncoded).toLatin1();
        if (target.isEmpty())
            target = "/";
        if (url.hasQuery())
            target += '?' + url.query(QUrl::FullyEncoded).toLatin1();
        QByteArray host = url.host(QUrl::FullyEncoded).toLatin1();
        if (host.contains(':'))
            host = '[' + host + ']';
        if (url.port() != -1)
            host += ':' + QByteArray::number(url.port());
        m_request = (post ? "POST " : "GET ") + target + " HTTP/1.1\r\nHost: " + host
            + "\r\nAccept: */*\r\nConnection: close\r\n";
        if (post)
            m_request += "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: "
                + QByteArray::number(body.size()) + "\r\n";
        m_request += "\r\n" + body;

        if (isTls(url)) {
            if (!QSslSocket::supportsSsl()) {
                QTimer::singleShot(0, this, [this] { fail(); });
                return;
            }
            auto* tls = new QSslSocket(this);
            m_socket = tls;
            hookUp();
            // Verified against the system's trusted certificates and the host name.
            connect(tls, &QSslSocket::encrypted, this, [this] { m_socket->write(m_request); });
            tls->connectToHostEncrypted(url.host(), quint16(portOf(url)));
        } else {
            m_socket = new QTcpSocket(this);
            hookUp();
            connect(m_socket, &QAbstractSocket::connected, this, [this] { m_socket->write(m_request); });
            m_socket->connectToHost(url.host(), quint16(portOf(url)));
        }
    }

    // No report after this; the connection goes at once.
    void abandon()
    {
        m_done = true;
        m_silence->stop();
        if (m_socket) {
            m_socket->disconnect(this);
            m_socket->abort();
        }
    }

private:
    enum class Phase { Head, Body, ChunkSize, ChunkData, ChunkEnd, Trailers };

    void hookUp()
    {
        m_socket->setReadBufferSize(READ_BUFFER_BYTES);
        connect(m_socket, &QIODevice::readyRead, this, [this] { readAvailable(); });
        connect(m_socket, &QIODevice::bytesWritten, this, [this] { m_silence->start(timeoutMs()); });
        connect(m_socket, &QAbstractSocket::errorOccurred, this, [this](QAbstractSocket::SocketError e) {
            if (e == QAbstractSocket::RemoteHostClosedError)
                closed();
            else
                fail();
        });
        connect(m_socket, &QAbstractSocket::disconnected, this, [this] { closed(); });
    }

    void readAvailable()
    {
        m_silence->start(timeoutMs());
        while (!m_done) {
            const QByteArray chunk = m_socket->read(READ_BUFFER_BYTES);
            if (chunk.isEmpty())
                return;
            m_in += chunk;
            process();
        }
    }

    // The peer has closed: a body that runs to the close is complete.
    void closed()
    {
        if (m_done)
            return;
        readAvailable();
        if (m_done)
            return;
        if (m_phase == Phase::Body && m_left < 0)
            return answer();
        fail();
    }

    void process()
    {
        while (!m_done) {
            switch (m_phase) {
            case Phase::Head: {
                const qsizetype end = m_in.indexOf("\r\n\r\n");
                if (end < 0) {
                    if (m_in.size() > MAX_HEAD_BYTES)
                        fail();
                    return;
                }
                const QByteArray head = m_in.left(end);
                m_in.remove(0, end + 4);
                readHead(head);
                break;
            }
            case Phase::Body:
                if (m_left >= 0) {
                    const qsizetype n = qsizetype(std::min<qint64>(m_left, m_in.size()));
                    take(n);
                    m_left -= n;
                    if (!m_done && m_left == 0)
                        answer();
                } else {
                    take(m_in.size()); // to the close
                }
                return;
            case Phase::ChunkSize: {
                QByteArray line;
                if (!nextLine(line))
                    return;
                bool ok = false;
                const qint64 size = line.split(';').first().trimmed().toLongLong(&ok, 16);
                if (!ok || size < 0)
                    return fail();
                if (size == 0) {
                    m_phase = Phase::Trailers;
                } else {
                    m_left = size;
                    m_phase = Phase::ChunkData;
                }
                break;
            }
            case Phase::ChunkData: {
                if (m_in.isEmpty())
                    return;
                const qsizetype n = qsizetype(std::min<qint64>(m_left, m_in.size()));
                take(n);
                m_left -= n;
                if (m_left == 0)
                    m_phase = Phase::ChunkEnd;
                break;
            }
            case Phase::ChunkEnd:
                if (m_in.size() < 2)
                    return;
                if (!m_in.startsWith("\r\n"))
                    return fail();
                m_in.remove(0, 2);
                m_phase = Phase::ChunkSize;
                break;
            case Phase::Trailers: {
                QByteArray line;
                if (!nextLine(line))
                    return;
                if (line.isEmpty())
                    return answer();
                break;
            }
            }
        }
    }

    bool nextLine(QByteArray& line)
    {
        const qsizetype end = m_in.indexOf("\r\n");
        if (end < 0) {
            if (m_in.size() > MAX_LINE_BYTES)
                fail();
            return false;
        }
        line = m_in.left(end);
        m_in.remove(0, end + 2);
        return true;
    }

    void readHead(const QByteArray& head)
    {
        const QList<QByteArray> lines = head.split('\n');
        const QList<QByteArray> statusLine = lines.first().trimmed().split(' ');
        bool ok = false;
        m_status = statusLine.size() >= 2 ? statusLine[1].toInt(&ok) : 0;
        if (!statusLine.first().startsWith("HTTP/1.") || !ok || m_status < 100 || m_status > 599)
            return fail();
        if (m_status < 200)
            return; // an interim answer: the real head follows
        qint64 length = -1;
        bool chunked = false;
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const QByteArray line = lines[i].trimmed();
            const qsizetype colon = line.indexOf(':');
            if (colon <= 0)
                continue;
            const QByteArray name = line.left(colon).trimmed().toLower();
            const QByteArray value = line.mid(colon + 1).trimmed();
            if (name == "content-length") {
                bool digits = !value.isEmpty();
                for (char c : value)
                    digits = digits && c >= '0' && c <= '9';
                const qint64 n = value.toLongLong(&ok);
                if (!digits || !ok || (length >= 0 && n != length))
                    return fail();
                length = n;
            } else if (name == "transfer-encoding") {
                chunked = value.toLower().contains("chunked");
            } else if (name == "location") {
                m_location = QUrl(QString::fromLatin1(value));
            }
        }
        if (isRedirect(m_status) || m_status == 204 || m_status == 304 || (!chunked && length == 0))
            return answer();
        if (chunked) {
            m_phase = Phase::ChunkSize;
            return;
        }
        if (length > maxBytes())
            return fail();
        m_left = length; // -1: to the close
        m_phase = Phase::Body;
    }

    // Body bytes from the front of what was read; past the cap the exchange ends.
    void take(qsizetype n)
    {
        m_body += m_in.left(n);
        m_in.remove(0, n);
        if (m_body.size() > maxBytes())
            fail();
    }

    // The outcome is reported from the event loop, never from inside the
    // socket's own notification: what the caller does with it (screens,
    // dialogs, another request) runs outside the socket's code.
    void answer()
    {
        if (m_done)
            return;
        abandon();
        QTimer::singleShot(0, this, [answered = m_answered, status = m_status, location = m_location,
                                        body = std::exchange(m_body, {})] { answered(status, location, body); });
    }

    void fail()
    {
        if (m_done)
            return;
        abandon();
        m_body.clear();
        m_in.clear();
        QTimer::singleShot(0, this, [failed = m_failed] { failed(); });
    }

    Answered m_answered;
    std::function<void()> m_failed;
    QTimer* m_silence;
    QAbstractSocket* m_socket = nullptr;
    QByteArray m_request;
    QByteArray m_in;
    QByteArray m_body;
    Phase m_phase = Phase::Head;
    qint64 m_left = -1;
    int m_status = 0;
    QUrl m_location;
    bool m_done = false;
};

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
    , m_formBody(formBody(variables))
    , m_hasBody(!variables.isEmpty())
    , m_at(url)
{
    if (!isAllowedUrl(url)) {
        // Report from the event loop, as a started request would.
        QTimer::singleShot(0, this, [this]() { finish(false, {}); });
        return;
    }
    // Bytes that keep trickling in never end the silence time-out: the whole
    // request has its own deadline.
    auto* deadline = new QTimer(this);
    deadline->setSingleShot(true);
    connect(deadline, &QTimer::timeout, this, [this]() { finish(false, {}); });
    deadline->start(deadlineMs());
    send(m_at, m_hasBody);
}

URLRequestHelper::~URLRequestHelper()
{
    if (m_exchange)
        m_exchange->abandon();
}

void URLRequestHelper::send(const QUrl& url, bool post)
{
    if (m_exchange) {
        m_exchange->abandon();
        m_exchange->deleteLater();
    }
    m_exchange = new HttpExchange(
        this, url, post, post ? m_formBody : QByteArray(),
        [this, post](int status, const QUrl& location, const QByteArray& body) {
            if (!isRedirect(status)) {
                const bool ok = status >= 200 && status <= 299;
                return finish(ok, ok ? QString::fromUtf8(body) : QString());
            }
            const QUrl next = m_at.resolved(location);
            if (location.isEmpty() || ++m_redirects > MAX_REDIRECTS || !isAllowedRedirect(m_at, next, m_hasBody))
                return finish(false, {});
            m_at = next;
            // 307 and 308 repeat the request as it was; the others fetch the new address.
            send(next, post && (status == 307 || status == 308));
        },
        [this] { finish(false, {}); });
}

void URLRequestHelper::giveUp()
{
    finish(false, {});
}

void URLRequestHelper::finish(bool ok, const QString& text)
{
    if (m_done)
        return;
    m_done = true;
    if (m_exchange)
        m_exchange->abandon();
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
