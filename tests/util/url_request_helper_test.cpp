/*
 * Drives URLRequestHelper over real loopback sockets and checks which callback runs, how often and
 * with what text. Most tests start a small server, let run() create one request and spin the event
 * loop until a callback counts up, then compare the Outcome with what the server recorded. The
 * address and redirect rules are also tested as plain static functions, without a network. Tests
 * that change the static deadline or timeout keep the old value and put it back, since those
 * settings are shared by the whole process. The last tests send raw or oversized replies to see
 * where parsing and memory use stop.
 */
#include "util/URLRequestHelper.h"

#include "support/BlackHolePort.h"
#include "support/FloodWebServer.h"
#include "support/ServerListServer.h"

#include <gtest/gtest.h>

#include <QHttpServer>
#include <QHttpServerRequest>
#include <QHttpServerResponse>
#include <QSignalSpy>
#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>
#include <QPointer>
#include <QTest>
#include <QThread>

using namespace felt;
using felt::test::BlackHolePort;
using felt::test::FloodWebServer;
using felt::test::ServerListServer;

namespace {

// A loopback web service that records what reaches it.
struct WebService {
    QHttpServer server;
    quint16 port = 0;
    // These hold the latest request only, so a test that reads them should make a single request
    // or check between requests.
    QByteArray lastMethod;
    QByteArray lastQuery;
    QByteArray lastBody;
    QByteArray lastContentType;
    int requests = 0;

    WebService()
    {
        // The last two bytes are the UTF-8 form of "é" and the reply names no charset, so a test
        // that gets "é" back knows the text was decoded as UTF-8.
        server.route("/ok", [this](const QHttpServerRequest& r) {
            record(r);
            return QHttpServerResponse("text/plain", QByteArray("{\"a\":1} \xc3\xa9"));
        });
        server.route("/fail", [this](const QHttpServerRequest& r) {
            record(r);
            return QHttpServerResponse("text/plain", QByteArray("no"), QHttpServerResponse::StatusCode::InternalServerError);
        });
        // Port 0 lets the system choose a free port, so parallel runs don't collide. A failed
        // listen leaves port at 0.
        port = server.listen(QHostAddress::LocalHost, 0);
    }
    void record(const QHttpServerRequest& r)
    {
        ++requests;
        // Anything other than POST is recorded as "GET", so "GET" here really means "not a POST".
        lastMethod = r.method() == QHttpServerRequest::Method::Post ? "POST" : "GET";
        // Kept percent-encoded, so a comparison sees the characters as they were sent and not a
        // decoded form.
        lastQuery = r.url().query(QUrl::FullyEncoded).toUtf8();
        lastBody = r.body();
        lastContentType = r.value("Content-Type");
    }
    QString url(const char* path) const { return QStringLiteral("http://127.0.0.1:%1%2").arg(port).arg(path); }
};

// Counts instead of flags: a request that calls back twice, or calls both callbacks, shows up as a
// wrong sum.
struct Outcome {
    int successes = 0;
    int failures = 0;
    QString text;
};

// Starts one request and blocks in the event loop until it calls back. Empty vars make a GET,
// filled ones a POST. The request is created with a bare new and not deleted here: it removes
// itself, which awaitGone() can observe. After 5 s without a callback the outcome stays at zero on
// both counts, and the caller's expectations fail. The callbacks write through a reference, so the
// outcome has to live until the request is done.
void run(const QString& url, Outcome& outcome, const URLRequestHelper::Variables& vars = {}, QObject* context = nullptr)
{
    new URLRequestHelper(
        url,
        [&outcome](const QString& t) {
            ++outcome.successes;
            outcome.text = t;
        },
        [&outcome]() { ++outcome.failures; }, vars, context);
    (void)QTest::qWaitFor([&]() { return outcome.successes + outcome.failures > 0; }, 5000);
    QTest::qWait(20); // a second callback would show up here
}

// Waits until a request has let its reply go, as a running client's event loop
// would, so no aborted connection outlives the test.
void awaitGone(const QPointer<URLRequestHelper>& request)
{
    (void)QTest::qWaitFor([&] { return request.isNull(); }, 2000);
}

// The query in the address has to reach the server unchanged, and the two bytes C3 A9 must come
// back as the single character "é".
TEST(URLRequestHelper, GetReturnsTheText)
{
    WebService web;
    ASSERT_NE(web.port, 0);
    Outcome o;
    run(web.url("/ok?nocache=123"), o);
    EXPECT_EQ(o.successes, 1);
    EXPECT_EQ(o.failures, 0);
    EXPECT_EQ(o.text, QStringLiteral("{\"a\":1} é"));
    EXPECT_EQ(web.lastMethod, "GET");
    EXPECT_EQ(web.lastQuery, "nocache=123");
}

// Form values are percent-encoded one by one, so "p+w&d=1%" travels as "p%2Bw%26d%3D1%25" and its
// "&" and "=" can't be taken for separators. A space becomes %20, not "+". The variables keep the
// order in which they were given, and none of them appears in the query, where logs would pick
// them up.
TEST(URLRequestHelper, PostSendsFormVariablesInTheBodyOnly)
{
    WebService web;
    Outcome o;
    run(web.url("/ok"), o, {{"username", "al ice"}, {"password", "p+w&d=1%"}, {"email", "a@b.cd"}});
    EXPECT_EQ(o.successes, 1);
    EXPECT_EQ(web.lastMethod, "POST");
    EXPECT_TRUE(web.lastQuery.isEmpty());
    EXPECT_EQ(web.lastContentType, "application/x-www-form-urlencoded");
    EXPECT_EQ(web.lastBody, "username=al%20ice&password=p%2Bw%26d%3D1%25&email=a%40b.cd");
}

TEST(URLRequestHelper, FailuresReachOnlyTheFailureCallback)
{
    WebService web;
    // Nothing is expected to listen on port 1, so the connection is refused. The other cases fail
    // elsewhere: at the HTTP status, at the name lookup (the .invalid domain is reserved and never
    // resolves), and at the address rule.
    const QString refused = QStringLiteral("http://127.0.0.1:1/nothing");
    const QString cases[] = {web.url("/fail"), refused, QStringLiteral("http://example.invalid/x"),
                             QStringLiteral("ftp://127.0.0.1/x"), QStringLiteral("not a url")};
    for (const QString& url : cases) {
        // A new Outcome for each address, so one case's failure can't be counted for the next.
        Outcome o;
        run(url, o);
        EXPECT_EQ(o.successes, 0) << url.toStdString();
        EXPECT_EQ(o.failures, 1) << url.toStdString();
    }
}

TEST(URLRequestHelper, AllowedAddresses)
{
    EXPECT_TRUE(URLRequestHelper::isAllowedUrl("https://host.example/poker/php/getNetwork.php"));
    EXPECT_TRUE(URLRequestHelper::isAllowedUrl("http://127.0.0.1:8080/x"));
    EXPECT_TRUE(URLRequestHelper::isAllowedUrl("http://[::1]:8080/x"));
    EXPECT_TRUE(URLRequestHelper::isAllowedUrl("http://localhost/x"));
    EXPECT_FALSE(URLRequestHelper::isAllowedUrl("http://host.example/x"));
    EXPECT_FALSE(URLRequestHelper::isAllowedUrl("file:///etc/passwd"));
    EXPECT_FALSE(URLRequestHelper::isAllowedUrl("https:///nohost"));
}

TEST(URLRequestHelper, NoCallbackAfterTheContextIsGone)
{
    WebService web;
    Outcome o;
    // The context stands for the object that asked for the request. Once it is destroyed, neither
    // callback may run, because they would usually touch that object.
    auto* context = new QObject;
    new URLRequestHelper(
        web.url("/ok"), [&o](const QString&) { ++o.successes; }, [&o]() { ++o.failures; }, {}, context);
    // Deleted before the event loop runs again, so no reply can have been delivered yet. The wait
    // below ignores its result, because the request may be dropped before it ever reaches the
    // server.
    delete context;
    (void)QTest::qWaitFor([&]() { return web.requests > 0; }, 2000);
    // Leaves time for a late callback to arrive before the counts are read.
    QTest::qWait(100);
    EXPECT_EQ(o.successes + o.failures, 0);
}

TEST(URLRequestHelper, RedirectRule)
{
    struct Case {
        const char* from;
        const char* to;
        // Whether form data would be sent on to the new address, which makes the rule stricter.
        bool hasBody;
        bool allowed;
    } cases[] = {
        { "https://web.example/a", "https://web.example/b", true, true },
        { "https://web.example/a", "https://cdn.example/b", false, true },
        { "https://web.example/a", "https://cdn.example/b", true, false },
        { "https://web.example/a", "https://web.example:8443/b", true, false },
        { "https://web.example/a", "https://WEB.example:443/b", true, true },
        { "https://web.example/a", "http://web.example/b", false, false },
        { "https://web.example/a", "http://127.0.0.1/b", false, false },
        { "http://127.0.0.1:8080/a", "http://web.example/b", false, false },
        { "http://127.0.0.1:8080/a", "https://127.0.0.1:8080/b", true, true },
        { "http://127.0.0.1:8080/a", "http://127.0.0.1:8081/b", true, false },
        { "http://127.0.0.1:8080/a", "http://localhost:8080/b", true, false },
        { "http://127.0.0.1:8080/a", "http://localhost:8080/b", false, true },
        { "https://web.example/a", "file:///etc/passwd", false, false },
    };
    for (const Case& c : cases)
        EXPECT_EQ(URLRequestHelper::isAllowedRedirect(QUrl(c.from), QUrl(c.to), c.hasBody), c.allowed)
            << c.from << " -> " << c.to << (c.hasBody ? " with a body" : "");
}

// Two loopback web services: a redirect from the first names the second.
struct RedirectCase {
    const char* name;
    bool post;
    QString target; // where the first server sends the client
    // True if the second server should be asked and its answer returned, false if the request
    // should fail instead.
    bool followed;
};

TEST(URLRequestHelper, RedirectsPassTheAddressRuleAndFormsStayWithTheirHost)
{
    ServerListServer first, second;
    ASSERT_TRUE(first.listen());
    ASSERT_TRUE(second.listen());
    // The second server answers with a text of its own, so receiving it proves that the redirect
    // was followed and the first body, "moved", was not taken for the answer.
    second.setFormHandler([](const ServerListServer::Request&, ServerListServer::Reply& r) {
        r.body = R"({"at":"second"})";
        return true;
    });
    const QString path = QStringLiteral("/poker/php/forgotPassword/");
    const QString onSecond = QStringLiteral("127.0.0.1:%1%2").arg(second.port()).arg(path);
    const QList<RedirectCase> cases = {
        { "GET to another port", false, "http://" + onSecond, true },
        { "GET to another loopback name", false, QStringLiteral("http://localhost:%1%2").arg(second.port()).arg(path), true },
        { "POST to another port", true, "http://" + onSecond, false },
        { "POST to another loopback name", true, QStringLiteral("http://localhost:%1%2").arg(second.port()).arg(path), false },
        { "GET to a file", false, "file:///etc/passwd", false },
    };
    for (const RedirectCase& c : cases) {
        SCOPED_TRACE(c.name);
        first.clearRequests();
        second.clearRequests();
        // Replaced in each round, since the target belongs to the current case.
        first.setFormHandler([&c](const ServerListServer::Request&, ServerListServer::Reply& r) {
            r.status = 307; // keeps the method and the body
            r.location = c.target.toUtf8();
            r.body = "moved";
            return true;
        });
        Outcome o;
        // baseUrl() already ends in a slash, so the leading one of path is dropped.
        run(first.baseUrl() + path.mid(1), o,
            c.post ? URLRequestHelper::Variables { { "email", "me@example.org" } } : URLRequestHelper::Variables {});
        // The first server is asked exactly once in each case, refused or not: a refusal must not
        // lead to a retry.
        ASSERT_EQ(first.requests().size(), 1);
        EXPECT_EQ(o.successes, c.followed ? 1 : 0);
        EXPECT_EQ(o.failures, c.followed ? 0 : 1);
        if (c.followed) {
            EXPECT_EQ(o.text, R"({"at":"second"})");
            EXPECT_EQ(second.requests().size(), 1);
        } else {
            // Gives a request that was wrongly sent time to arrive, otherwise an empty list would
            // prove nothing.
            QTest::qWait(50);
            EXPECT_TRUE(second.requests().isEmpty()) << "nothing reaches the refused address";
        }
    }
    // A form redirected on its own host is followed with its body.
    first.clearRequests();
    // One handler plays both roles by path: the first address answers 307 with a relative
    // location, and any other path gives the final answer. The client has to resolve the location
    // against the address it asked.
    first.setFormHandler([&](const ServerListServer::Request& req, ServerListServer::Reply& r) {
        if (req.path == path) {
            r.status = 307;
            r.location = "/poker/php/forgotPassword/v2/";
        } else {
            r.body = R"({"isSuccess":true})";
        }
        return true;
    });
    Outcome o;
    run(first.baseUrl() + path.mid(1), o, { { "email", "me@example.org" } });
    EXPECT_EQ(o.successes, 1);
    ASSERT_EQ(first.requests().size(), 2);
    // Index 1 is the request to the v2 address. The form field is found there only if the redirect
    // kept the method and the body.
    EXPECT_EQ(first.requests()[1].formValue("email"), "me@example.org");
}

// Redirect chains on one host, /hop/0 to /hop/N: each address is asked once
// and the last answers. Along 307s and 308s a form goes once to every address
// (the one that answers included); any other redirect asks the next address
// without it. A loop, or more than MAX_REDIRECTS hops, fails with no address
// asked twice and none past the limit.
TEST(URLRequestHelper, ARedirectChainAsksEachHopOnce)
{
    ServerListServer web;
    ASSERT_TRUE(web.listen());
    const URLRequestHelper::Variables form { { "email", "me@example.org" } };
    // The limit cases are built from MAX_REDIRECTS, while the names and the "five" cases assume
    // that it is 5. If the limit changes, those need to change with it.
    const struct Case {
        const char* name;
        int status;
        int hops;
        bool loop; // the last hop leads back to the first address
        bool withForm;
        bool answered;
    } cases[] = {
        { "two 307s", 307, 2, false, true, true },
        { "three 307s", 307, 3, false, true, true },
        { "five 307s", 307, 5, false, true, true },
        { "five 308s", 308, 5, false, true, true },
        { "three 302s", 302, 3, false, false, true },
        { "three 302s after a form", 302, 3, false, true, true },
        { "six 307s", 307, URLRequestHelper::MAX_REDIRECTS + 1, false, true, false },
        { "six 302s", 302, URLRequestHelper::MAX_REDIRECTS + 1, false, false, false },
        { "a loop of two 307s", 307, 2, true, true, false },
        { "a loop of three 302s", 302, 3, true, false, false },
        { "a hop back to itself", 301, 1, true, false, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        web.clearRequests();
        web.setFormHandler([&c](const ServerListServer::Request& req, ServerListServer::Reply& r) {
            // The path "/hop/3" splits at the slashes into "", "hop" and "3", so section 2 is the
            // hop number.
            const int at = req.path.section(QLatin1Char('/'), 2).toInt();
            if (at < c.hops) {
                r.status = c.status;
                // With 3 hops and a loop, /hop/0 leads to 1, 1 to 2, and 2 back to 0. Without a
                // loop, 2 leads to 3, which isn't below hops and gives the final answer.
                r.location = "/hop/" + QByteArray::number(c.loop && at == c.hops - 1 ? 0 : at + 1);
                r.body = "moved";
            } else {
                r.body = R"({"at":"last"})";
            }
            return true;
        });
        Outcome o;
        run(web.baseUrl() + "hop/0", o, c.withForm ? form : URLRequestHelper::Variables {});
        // A request sent after the callback would still be recorded in this time and make the
        // count below too high.
        QTest::qWait(50);
        EXPECT_EQ(o.successes, c.answered ? 1 : 0);
        EXPECT_EQ(o.failures, c.answered ? 0 : 1);
        if (c.answered) {
            EXPECT_EQ(o.text, R"({"at":"last"})");
        }
        // Asked in order, each once: the whole chain, or up to where it was refused.
        const int asked = c.answered ? c.hops + 1 : std::min(c.hops, URLRequestHelper::MAX_REDIRECTS + 1);
        const QList<ServerListServer::Request> requests = web.requests();
        EXPECT_EQ(requests.size(), asked);
        // The loop below indexes up to asked, so a list of another length has to be skipped after
        // it has been reported.
        if (requests.size() != asked)
            continue;
        // 307 and 308 oblige the client to repeat the method and the body. After a 302 the form
        // goes to /hop/0 only, and the later hops are plain GETs.
        const bool formTravels = c.status == 307 || c.status == 308;
        for (int i = 0; i < asked; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(requests[i].path, QStringLiteral("/hop/%1").arg(i));
            const bool withForm = c.withForm && (i == 0 || formTravels);
            EXPECT_EQ(requests[i].method, withForm ? "POST" : "GET");
            EXPECT_EQ(requests[i].formValue(QStringLiteral("email")), withForm ? QStringLiteral("me@example.org") : QString());
        }
    }
}

// The transfer timeout watches for silence, and a slow trickle never triggers it. At one byte
// every 100 ms the 56-byte body would need about 5.6 s, so the 1.5 s deadline cuts it off after
// roughly 15 bytes. The last two expectations check both sides of that: some bytes came, but not
// all of them.
TEST(URLRequestHelper, AReplyThatDripsEndsAtTheRequestDeadline)
{
    ServerListServer web;
    ASSERT_TRUE(web.listen());
    const QByteArray body = R"({"isSuccess":true,"userMessage":"every byte on its own"})";
    web.setFormHandler([&](const ServerListServer::Request&, ServerListServer::Reply& r) {
        r.body = body;
        r.dripMs = 100; // never silent for long, never done in time
        return true;
    });
    const int before = URLRequestHelper::requestDeadline();
    URLRequestHelper::setRequestDeadline(1500);
    Outcome o;
    // QPointer turns null when the request destroys itself, which lets awaitGone() wait for its
    // end without touching a dead object.
    const QPointer<URLRequestHelper> request =
        new URLRequestHelper(web.baseUrl() + "form", [&o](const QString&) { ++o.successes; }, [&o]() { ++o.failures; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return o.successes + o.failures > 0; }, 10000));
    awaitGone(request);
    URLRequestHelper::setRequestDeadline(before);
    EXPECT_EQ(o.failures, 1);
    EXPECT_EQ(o.successes, 0);
    EXPECT_GT(web.drippedBytes(), 0) << "bytes were coming";
    EXPECT_LT(web.drippedBytes(), body.size());
}

// Covers two kinds of silence: a connection that isn't established, and a server that sends the
// head of its reply but no body. Both must end as one failure, by the 500 ms transfer timeout.
TEST(URLRequestHelper, ASilentRequestEndsAtTheTransferTimeoutLongBeforeTheDeadline)
{
    BlackHolePort neverConnects;
    ServerListServer neverAnswers;
    ASSERT_TRUE(neverAnswers.listen());
    neverAnswers.setFormHandler([](const ServerListServer::Request&, ServerListServer::Reply& r) {
        r.body = "{}";
        r.dripMs = 60000; // the head, then silence
        return true;
    });
    const int before = URLRequestHelper::transferTimeout();
    URLRequestHelper::setTransferTimeout(500);
    const QString cases[] = { QStringLiteral("http://127.0.0.1:%1/x").arg(neverConnects.port()), neverAnswers.baseUrl() + "form" };
    for (const QString& url : cases) {
        SCOPED_TRACE(url.toStdString());
        Outcome o;
        const QPointer<URLRequestHelper> request =
            new URLRequestHelper(url, [&o](const QString&) { ++o.successes; }, [&o]() { ++o.failures; });
        // The deadline is 30 s away: only the silence can end it in this wait.
        EXPECT_TRUE(QTest::qWaitFor([&] { return o.successes + o.failures > 0; }, 10000));
        awaitGone(request);
        EXPECT_EQ(o.failures, 1);
    }
    URLRequestHelper::setTransferTimeout(before);
}

// Answers every request with the bytes it was given, then closes.
class RawWebServer {
public:
    explicit RawWebServer(QByteArray answer)
        : m_answer(std::move(answer))
    {
        m_server.listen(QHostAddress::LocalHost);
        QObject::connect(&m_server, &QTcpServer::newConnection, &m_server, [this] {
            QTcpSocket* s = m_server.nextPendingConnection();
            QObject::connect(s, &QTcpSocket::readyRead, s, [this, s] {
                // peek() leaves the bytes in the buffer, so a request head that arrives in several
                // pieces is looked at again as a whole until its closing blank line is there.
                if (!s->peek(65536).contains("\r\n\r\n"))
                    return;
                // Removes the head from the buffer. If it stayed, another readyRead would find it
                // again and send a second answer.
                s->readAll();
                s->write(m_answer);
                // Closes only after the pending bytes are written, so even a long answer goes out
                // whole. For answers without a length, this close marks the end of the body.
                s->disconnectFromHost();
            });
        });
    }
    QString url() const { return QStringLiteral("http://127.0.0.1:%1/x").arg(m_server.serverPort()); }

private:
    QByteArray m_answer;
    // Declared after m_answer and so destroyed before it. The sockets are children of the server
    // and go with it, so no handler outlives the bytes it writes.
    QTcpServer m_server;
};

// A body as "Content-Encoding: deflate" sends it (a zlib stream).
QByteArray deflated(const QByteArray& body)
{
    return qCompress(body).mid(4); // without the length qCompress puts first
}

// Each case is the literal byte sequence of one reply. In "chunked", the sizes 3 and 2 give "hel"
// and "lo", while the chunk extension ";x=y" and the trailer "T: 1" must not reach the text.
// "compressed past the cap" is small on the wire but unpacks to one byte more than the cap, so the
// cap has to count unpacked bytes. "shorter than its length" promises 9 bytes and closes after 5,
// which must fail instead of passing on a partial text.
TEST(URLRequestHelper, RepliesAreReadAsHttpSendsThem)
{
    const QByteArray ok = "HTTP/1.1 200 OK\r\n";
    struct Case {
        const char* name;
        QByteArray answer;
        const char* text; // nullptr: the request fails
        bool orNothing = false; // or it answers an empty text: never the bytes past the fault
    } cases[] = {
        { "length", ok + "Content-Length: 5\r\n\r\nhello", "hello" },
        { "to the close", ok + "Connection: close\r\n\r\nhello", "hello" },
        { "chunked", ok + "Transfer-Encoding: chunked\r\n\r\n3\r\nhel\r\n2;x=y\r\nlo\r\n0\r\nT: 1\r\n\r\n", "hello" },
        { "an interim answer first", "HTTP/1.1 100 Continue\r\n\r\n" + ok + "Content-Length: 2\r\n\r\nok", "ok" },
        { "no content", "HTTP/1.1 204 No Content\r\n\r\n", "" },
        { "compressed", ok + "Content-Encoding: deflate\r\nContent-Length: " + QByteArray::number(deflated("hello").size()) + "\r\n\r\n" + deflated("hello"), "hello" },
        { "compressed past the cap", ok + "Content-Encoding: deflate\r\nConnection: close\r\n\r\n" + deflated(QByteArray(URLRequestHelper::maxReplyBytes() + 1, ' ')), nullptr },
        { "shorter than its length", ok + "Content-Length: 9\r\n\r\nhello", nullptr },
        { "two lengths", ok + "Content-Length: 5\r\nContent-Length: 6\r\n\r\nhello", nullptr },
        { "a length with letters", ok + "Content-Length: 5x\r\n\r\nhello", nullptr },
        // Read as a size of 0: the body ends there.
        { "a chunk size that is not hex", ok + "Transfer-Encoding: chunked\r\n\r\nzz\r\nhello\r\n0\r\n\r\n", nullptr, true },
        { "a chunk without its end", ok + "Transfer-Encoding: chunked\r\n\r\n3\r\nhelXX", nullptr },
        { "not HTTP", "SSH-2.0-OpenSSH\r\n\r\n", nullptr },
        { "a head without end", ok + "X: " + QByteArray(70000, 'x'), nullptr },
        { "an error status", "HTTP/1.1 503 Busy\r\nContent-Length: 2\r\n\r\n{}", nullptr },
        { "a redirect without an address", "HTTP/1.1 302 Found\r\nContent-Length: 0\r\n\r\n", nullptr },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RawWebServer web(c.answer);
        Outcome o;
        run(web.url(), o);
        // Either callback is acceptable here, but only one of them, and the "hello" behind the bad
        // chunk size must not come through as text.
        if (c.orNothing) {
            EXPECT_EQ(o.successes + o.failures, 1);
            EXPECT_EQ(o.text, QString());
            continue;
        }
        // Tests the pointer and not the length: "no content" expects "", which is a success with
        // an empty text, while nullptr expects a failure.
        EXPECT_EQ(o.successes, c.text ? 1 : 0);
        EXPECT_EQ(o.failures, c.text ? 0 : 1);
        if (c.text) {
            EXPECT_EQ(o.text, QString::fromLatin1(c.text));
        }
    }
}

// Resident memory of this process, and its peak since the last reset, in bytes.
qint64 statusBytes(const char* field)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    // A line looks like "VmRSS:    12345 kB". The field name is cut off, the first word of the
    // rest is the number, and the kernel counts in units of 1024 bytes. The field has to be passed
    // with its colon.
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(qstrlen(field)).trimmed().split(' ').first().toLongLong() * 1024;
    return -1;
}

#if defined(__SANITIZE_ADDRESS__)
// Some compilers define __SANITIZE_ADDRESS__, others answer through __has_feature. The latter is
// asked in an inner #if, because a preprocessor that doesn't know it can't parse the call even
// behind a defined() check.
constexpr bool kAddressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kAddressSanitizer = true;
#else
constexpr bool kAddressSanitizer = false;
#endif
#else
constexpr bool kAddressSanitizer = false;
#endif

// On Linux, writing "5" to clear_refs sets the peak resident size (VmHWM) back to the current one.
// The byte is buffered and goes out when f closes on return, so the reset is done before the
// caller starts to measure. Returns false where the file can't be opened.
bool resetPeak()
{
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    return f.open(QIODevice::WriteOnly) && f.write("5") == 1;
}

TEST(URLRequestHelper, AHugeReplyIsCutOffAtTheCapAndNeverHeld)
{
    constexpr qint64 huge = 200LL * 1024 * 1024;
    // Both forms matter: an announced length could be refused from the head alone, while a reply
    // ended by closing has to be counted as it arrives.
    for (bool announced : { false, true }) {
        SCOPED_TRACE(announced ? "with its length" : "ended by closing");
        FloodWebServer flood(huge, announced);
        // Taken before the peak is reset, so the growth computed later is the peak during the
        // request minus this starting size.
        const qint64 before = statusBytes("VmRSS:");
        if (before < 0 || !resetPeak())
            GTEST_SKIP() << "no memory figures from /proc";
        int failures = 0;
        new URLRequestHelper(
            flood.url(), [](const QString&) {},
            [&failures] {
                ++failures;
                // The failure road builds a dialog meanwhile; the flood goes on.
                QThread::msleep(300);
            },
            { { "email", "me@example.org" } });
        ASSERT_TRUE(QTest::qWaitFor([&] { return failures > 0; }, 10000));
        QTest::qWait(100);
        EXPECT_EQ(failures, 1);
        // The most this process held meanwhile: the cap and a little more.
        // Under the address sanitizer freed blocks stay in its quarantine, so
        // the peak counts what was let go too and says nothing of what was held.
        const qint64 grown = statusBytes("VmHWM:") - before;
        if (!kAddressSanitizer) {
            EXPECT_LT(grown, URLRequestHelper::maxReplyBytes() + 8LL * 1024 * 1024) << grown;
        }
        // A quarter of 200 MiB is 50 MiB. The bound is loose because the sender also counts bytes
        // that were only on their way when the transfer ended.
        EXPECT_LT(flood.sentBytes(), huge / 4) << "the transfer was stopped";
    }
}

} // namespace
