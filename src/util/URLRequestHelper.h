#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <utility>

class QNetworkAccessManager;
class QNetworkReply;

namespace felt {

// One request to the web service. Without variables a GET of the address;
// with variables a POST of them as URL-encoded form data (the address carries
// no query). Exactly one callback runs: onSuccess with the response text, or
// onFailure (no details) for any failure. Only https is used, and plain http
// to a loopback host (the test servers).
//
// Create it with new: it starts at once and deletes itself after its callback.
// When context is given and destroyed first, no callback runs.
class URLRequestHelper : public QObject {
    Q_OBJECT
public:
    using Variables = QList<std::pair<QString, QString>>;

    URLRequestHelper(const QString& url, std::function<void(const QString&)> onSuccess,
                     std::function<void()> onFailure, const Variables& variables = {}, QObject* context = nullptr);
    ~URLRequestHelper() override;

    // The form body of the variables: name=value pairs joined by "&", every
    // reserved character percent-encoded ("+" included).
    static QByteArray formBody(const Variables& variables);
    // Whether an address may be requested.
    static bool isAllowedUrl(const QString& url);

    // Ends an unfinished request with onFailure (a caller's deadline; the
    // time-out below only measures silence).
    void giveUp();

    // Time-out of a transfer in milliseconds (15000 by default).
    static void setTransferTimeout(int ms);
    static int transferTimeout();
    // A reply longer than this many bytes fails (1 MiB by default).
    static void setMaxReplyBytes(qint64 bytes);
    static qint64 maxReplyBytes();

private:
    void finish(bool ok, const QString& text);

    std::function<void(const QString&)> m_onSuccess;
    std::function<void()> m_onFailure;
    QPointer<QObject> m_context;
    bool m_hasContext = false;
    QPointer<QNetworkReply> m_reply;
    bool m_done = false;
};

} // namespace felt
