#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <functional>
#include <utility>

class QNetworkReply;

namespace felt {

// One request to the web service. Without variables a GET of the address;
// with variables a POST of them as URL-encoded form data (the address carries
// no query). Exactly one callback runs: onSuccess with the response text, or
// onFailure (no details) for any failure. Only https is used, and plain http
// to a loopback host (the test servers); a redirect is followed only to an
// address that passes the same rule, never from https to http, and a request
// with a body only to the host and port it was addressed to. Each hop is asked
// once, at most MAX_REDIRECTS of them; a hop back to an address already asked
// (a loop) or one more is a failure. A 307 or 308 asks the next address as the
// last was asked, the form with it; the others ask it with a GET.
//
// Requests share the application's network manager. The body is taken as it
// arrives through a small read buffer, so a reply that floods in is never held
// beyond the cap, and it is cut off the moment it passes it.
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
    // Whether a redirect from one address to another may be followed.
    static bool isAllowedRedirect(const QUrl& from, const QUrl& to, bool hasBody);

    // Ends an unfinished request with onFailure (a caller's own deadline).
    void giveUp();

    // Time-out of a silent transfer in milliseconds (15000 by default).
    static void setTransferTimeout(int ms);
    static int transferTimeout();
    // Deadline of the whole request, however its bytes trickle in (30000 by default).
    static void setRequestDeadline(int ms);
    static int requestDeadline();
    // A reply longer than this many bytes fails (1 MiB by default); no more
    // than that is ever held.
    static void setMaxReplyBytes(qint64 bytes);
    static qint64 maxReplyBytes();
    // Redirects followed for one request at most.
    static constexpr int MAX_REDIRECTS = 5;

private:
    void send();
    void headArrived();
    void bodyArrived();
    // Takes the redirect the reply names; false when it is refused.
    bool follow(int status);
    void replyFinished();
    void limitReadBuffer();
    bool stop();
    void finish(bool ok, const QString& text);
    void finishLater(bool ok, const QString& text);
    void report(bool ok, const QString& text);
    void dropReply();

    std::function<void(const QString&)> m_onSuccess;
    std::function<void()> m_onFailure;
    QPointer<QObject> m_context;
    bool m_hasContext = false;
    bool m_hasBody = false;
    QByteArray m_form; // the body, while it still travels
    QUrl m_at; // the address the request is at now
    QList<QUrl> m_asked; // every address asked so far
    qint64 m_cap = 0;
    QByteArray m_body;
    QPointer<QNetworkReply> m_reply;
    bool m_done = false;
};

} // namespace felt
