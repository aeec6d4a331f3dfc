#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QHash>
#include <QJsonValue>
#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>
#include <vector>

class QSslCertificate;
class QSslKey;

class QHttpServer;
class QHttpServerResponder;

namespace felt::test {

// The web service's game-server list on 127.0.0.1 (ephemeral port, plain HTTP).
// GET /poker/php/getNetwork.php?nocache=... is answered with the JSON the test set,
// after an optional delay and with an optional status; every request is recorded.
// The web forms (POST to a path given a reply, or to a form handler) are served
// too, and listenTls() serves everything over HTTPS instead.
class ServerListServer : public QObject {
    Q_OBJECT
public:
    static constexpr const char* LIST_PATH = "/poker/php/getNetwork.php";

    struct Request {
        QString method; // "GET", "POST", ...
        QString path;
        QString query; // the whole query, undecoded
        QString nocache; // the nocache value; empty when absent
        bool hasNocache = false;
        qint64 atMs = 0; // since the server was created
        QByteArray body; // as sent
        // The form variables of a URL-encoded body, decoded as a web server would
        // ("+" is a blank there, so one sent unencoded arrives as a blank).
        QList<std::pair<QString, QString>> form;
        QString formValue(const QString& name) const;
        bool hasFormValue(const QString& name) const;
    };
    // What a form POST is answered with.
    struct Reply {
        int status = 200;
        QByteArray body;
        QByteArray mime = "application/json";
        QByteArray location {}; // sent as a Location header (a redirect, with a 3xx status)
        // A body sent a byte at a time, one every dripMs (its length announced).
        int dripMs = 0;
    };
    using FormHandler = std::function<bool(const Request&, Reply&)>;

    struct ServerEntry {
        qint32 id = 0;
        QString name;
        QString ip;
        QJsonValue port; // a number, or a text
        QString state = QStringLiteral("RUNNING");
    };

    // The service-wide notices of a list; an unset one is left out of the JSON.
    struct Notices {
        QJsonValue downForMaintenanceMessage = QJsonValue::Undefined;
        QJsonValue connectionMessage = QJsonValue::Undefined;
        QJsonValue maintenanceFinishedDateTime = QJsonValue::Undefined;
        QJsonValue maintenanceFinishedDateTimeMS = QJsonValue::Undefined;
    };

    explicit ServerListServer(QObject* parent = nullptr);
    ~ServerListServer() override;

    bool listen(); // 127.0.0.1, ephemeral port
    bool listen(quint16 port);
    // HTTPS with this certificate and key, ephemeral port.
    bool listenTls(const QSslCertificate& certificate, const QSslKey& key);
    quint16 port() const { return m_port; }
    QString baseUrl() const; // "http://127.0.0.1:PORT/" ("https://" after listenTls)
    QString phpUrl() const { return baseUrl() + QStringLiteral("poker/php/"); }
    // A POST to path (e.g. "/poker/php/register/") is answered with reply.
    void setFormReply(const QString& path, const Reply& reply) { m_formReplies.insert(path, reply); }
    // Asked first for every request; true when it answered.
    void setFormHandler(FormHandler handler) { m_formHandler = std::move(handler); }
    QList<Request> posts(const QString& path) const;
    QString listUrl() const; // baseUrl + "poker/php/getNetwork.php"

    void setJson(const QByteArray& body) { m_json = body; } // sent as is, even when not JSON
    void setStatus(int httpStatus) { m_status = httpStatus; } // 200 unless set
    void setDelayMs(int ms) { m_delayMs = ms; } // answers later, without blocking the event loop

    QList<Request> requests() const { return m_requests; }
    bool waitForRequests(int count, int timeoutMs = 5000);
    int answered() const { return m_answered; } // responses written so far
    qint64 drippedBytes() const { return m_dripped; } // body bytes of dripped replies sent so far
    void clearRequests() { m_requests.clear(); }

    // {"GameServerNetwork": {"isAcceptingConnections": 1 or 0, ...}, "GameServers": [...]}
    static QByteArray networkJson(bool accepting, const QList<ServerEntry>& servers);
    static QByteArray networkJson(bool accepting, const QList<ServerEntry>& servers, const Notices& notices);

signals:
    void requestReceived(const felt::test::ServerListServer::Request& request);

private:
    QHttpServer* m_server = nullptr;
    quint16 m_port = 0;
    QByteArray m_json;
    int m_status = 200;
    int m_delayMs = 0;
    int m_answered = 0;
    QList<Request> m_requests;
    QHash<QString, Reply> m_formReplies;
    FormHandler m_formHandler;
    bool m_tls = false;
    void serve(QHttpServerResponder&& responder, const Reply& reply);
    void drip(const std::shared_ptr<QHttpServerResponder>& responder, const QByteArray& body, qsizetype at, int everyMs);
    std::vector<std::shared_ptr<QHttpServerResponder>> m_waiting;
    qint64 m_dripped = 0;
    QElapsedTimer m_clock;
};

} // namespace felt::test
