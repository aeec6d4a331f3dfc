#include "ServerListServer.h"

#include <QHostAddress>
#include <QHttpServer>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QSslCertificate>
#include <QSslKey>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>
#include <QUrlQuery>

#include <memory>

namespace felt::test {

namespace {

QString methodName(QHttpServerRequest::Method m)
{
    switch (m) {
    case QHttpServerRequest::Method::Get:
        return QStringLiteral("GET");
    case QHttpServerRequest::Method::Post:
        return QStringLiteral("POST");
    case QHttpServerRequest::Method::Put:
        return QStringLiteral("PUT");
    case QHttpServerRequest::Method::Delete:
        return QStringLiteral("DELETE");
    case QHttpServerRequest::Method::Head:
        return QStringLiteral("HEAD");
    default:
        return QStringLiteral("OTHER");
    }
}

} // namespace

ServerListServer::ServerListServer(QObject* parent)
    : QObject(parent)
    , m_server(new QHttpServer(this))
    , m_json(networkJson(true, {}))
{
    m_clock.start();
    m_server->setMissingHandler([this](const QHttpServerRequest& request, QHttpServerResponder&& responder) {
        Request r;
        r.method = methodName(request.method());
        r.path = request.url().path();
        r.query = request.url().query(QUrl::FullyEncoded);
        const QUrlQuery query(request.url());
        r.hasNocache = query.hasQueryItem(QStringLiteral("nocache"));
        r.nocache = query.queryItemValue(QStringLiteral("nocache"), QUrl::FullyDecoded);
        r.atMs = m_clock.elapsed();
        r.body = request.body();
        for (const QByteArray& pair : r.body.split('&')) {
            if (pair.isEmpty())
                continue;
            const qsizetype eq = pair.indexOf('=');
            const auto decode = [](QByteArray part) {
                part.replace('+', ' ');
                return QString::fromUtf8(QByteArray::fromPercentEncoding(part));
            };
            r.form.append({ decode(pair.left(eq < 0 ? pair.size() : eq)), eq < 0 ? QString() : decode(pair.mid(eq + 1)) });
        }
        m_requests.append(r);
        emit requestReceived(r);

        {
            Reply reply;
            bool answered = m_formHandler && m_formHandler(r, reply);
            if (!answered && request.method() == QHttpServerRequest::Method::Post && m_formReplies.contains(r.path)) {
                reply = m_formReplies.value(r.path);
                answered = true;
            }
            if (answered) {
                serve(std::move(responder), reply);
                return;
            }
        }

        // What to answer is fixed when the request arrives, so a test may change the
        // settings for the next request while this one is still waiting.
        QByteArray body;
        QByteArray mime = "application/json";
        auto status = QHttpServerResponder::StatusCode(m_status);
        if (r.path != QLatin1String(LIST_PATH) || request.method() != QHttpServerRequest::Method::Get) {
            body = "not found";
            mime = "text/plain";
            status = QHttpServerResponder::StatusCode::NotFound;
        } else if (m_status == 200) {
            body = m_json;
        } else {
            body = "error " + QByteArray::number(m_status);
            mime = "text/plain";
        }

        if (m_delayMs <= 0) {
            responder.write(body, mime, status);
            ++m_answered;
            return;
        }
        // The waiting responder is owned here, so it never outlives the server's sockets.
        auto held = std::make_shared<QHttpServerResponder>(std::move(responder));
        m_waiting.push_back(held);
        QPointer<QTcpSocket> socket = held->socket();
        std::weak_ptr<QHttpServerResponder> weak = held;
        QTimer::singleShot(m_delayMs, this, [this, weak, socket, body, mime, status] {
            const auto responder = weak.lock();
            if (!responder)
                return;
            std::erase(m_waiting, responder);
            // A client that gave up has taken its socket with it.
            if (!socket || socket->state() != QAbstractSocket::ConnectedState)
                return;
            responder->write(body, mime, status);
            ++m_answered;
        });
    });
}

ServerListServer::~ServerListServer()
{
    m_waiting.clear();
    delete m_server;
}

void ServerListServer::serve(QHttpServerResponder&& responder, const Reply& reply)
{
    const auto status = QHttpServerResponder::StatusCode(reply.status);
    if (reply.dripMs <= 0) {
        if (reply.location.isEmpty())
            responder.write(reply.body, reply.mime, status);
        else
            responder.write(reply.body, { { "Content-Type", reply.mime }, { "Location", reply.location } }, status);
        ++m_answered;
        return;
    }
    // Held here, as a delayed answer is, while its body goes out byte by byte.
    auto held = std::make_shared<QHttpServerResponder>(std::move(responder));
    m_waiting.push_back(held);
    held->writeStatusLine(status);
    held->writeHeader("Content-Type", reply.mime);
    held->writeHeader("Content-Length", QByteArray::number(reply.body.size()));
    held->writeBody(QByteArray()); // ends the headers
    ++m_answered;
    drip(held, reply.body, 0, reply.dripMs);
}

void ServerListServer::drip(const std::shared_ptr<QHttpServerResponder>& responder, const QByteArray& body,
    qsizetype at, int everyMs)
{
    std::weak_ptr<QHttpServerResponder> weak = responder;
    QPointer<QTcpSocket> socket = responder->socket();
    QTimer::singleShot(everyMs, this, [this, weak, socket, body, at, everyMs] {
        const auto held = weak.lock();
        if (!held)
            return;
        if (!socket || socket->state() != QAbstractSocket::ConnectedState || at >= body.size()) {
            std::erase(m_waiting, held);
            return;
        }
        socket->write(body.mid(at, 1));
        ++m_dripped;
        drip(held, body, at + 1, everyMs);
    });
}

bool ServerListServer::listen()
{
    return listen(0);
}

bool ServerListServer::listenTls(const QSslCertificate& certificate, const QSslKey& key)
{
    m_server->sslSetup(certificate, key);
    m_tls = true;
    return listen(0);
}

QString ServerListServer::Request::formValue(const QString& name) const
{
    for (const auto& [k, v] : form)
        if (k == name)
            return v;
    return {};
}

bool ServerListServer::Request::hasFormValue(const QString& name) const
{
    for (const auto& [k, v] : form)
        if (k == name)
            return true;
    return false;
}

QList<ServerListServer::Request> ServerListServer::posts(const QString& path) const
{
    QList<Request> out;
    for (const Request& r : m_requests)
        if (r.method == QLatin1String("POST") && r.path == path)
            out << r;
    return out;
}

bool ServerListServer::listen(quint16 port)
{
    m_port = m_server->listen(QHostAddress::LocalHost, port);
    return m_port != 0;
}

QString ServerListServer::baseUrl() const
{
    return QStringLiteral("%1://127.0.0.1:%2/").arg(m_tls ? QStringLiteral("https") : QStringLiteral("http")).arg(m_port);
}

QString ServerListServer::listUrl() const
{
    return baseUrl() + QLatin1String(LIST_PATH + 1);
}

bool ServerListServer::waitForRequests(int count, int timeoutMs)
{
    return QTest::qWaitFor([&] { return m_requests.size() >= count; }, timeoutMs);
}

QByteArray ServerListServer::networkJson(bool accepting, const QList<ServerEntry>& servers)
{
    return networkJson(accepting, servers, Notices {});
}

QByteArray ServerListServer::networkJson(bool accepting, const QList<ServerEntry>& servers, const Notices& notices)
{
    QJsonObject network;
    network.insert(QStringLiteral("isAcceptingConnections"), accepting ? 1 : 0);
    const auto put = [&](const char* key, const QJsonValue& v) {
        if (!v.isUndefined())
            network.insert(QLatin1String(key), v);
    };
    put("downForMaintenanceMessage", notices.downForMaintenanceMessage);
    put("connectionMessage", notices.connectionMessage);
    put("maintenanceFinishedDateTime", notices.maintenanceFinishedDateTime);
    put("maintenanceFinishedDateTimeMS", notices.maintenanceFinishedDateTimeMS);

    QJsonArray list;
    for (const ServerEntry& s : servers) {
        QJsonObject o;
        o.insert(QStringLiteral("id"), s.id);
        o.insert(QStringLiteral("name"), s.name);
        o.insert(QStringLiteral("IP"), s.ip);
        o.insert(QStringLiteral("port"), s.port);
        o.insert(QStringLiteral("state"), s.state);
        list.append(o);
    }
    QJsonObject root;
    root.insert(QStringLiteral("GameServerNetwork"), network);
    root.insert(QStringLiteral("GameServers"), list);
    return QJsonDocument(root).toJson(QJsonDocument::Compact);
}

} // namespace felt::test
