#include "util/URLRequestHelper.h"

#include <gtest/gtest.h>

#include <QHttpServer>
#include <QHttpServerRequest>
#include <QHttpServerResponse>
#include <QSignalSpy>
#include <QTest>

using namespace felt;

namespace {

// A loopback web service that records what reaches it.
struct WebService {
    QHttpServer server;
    quint16 port = 0;
    QByteArray lastMethod;
    QByteArray lastQuery;
    QByteArray lastBody;
    QByteArray lastContentType;
    int requests = 0;

    WebService()
    {
        server.route("/ok", [this](const QHttpServerRequest& r) {
            record(r);
            return QHttpServerResponse("text/plain", QByteArray("{\"a\":1} \xc3\xa9"));
        });
        server.route("/fail", [this](const QHttpServerRequest& r) {
            record(r);
            return QHttpServerResponse("text/plain", QByteArray("no"), QHttpServerResponse::StatusCode::InternalServerError);
        });
        port = server.listen(QHostAddress::LocalHost, 0);
    }
    void record(const QHttpServerRequest& r)
    {
        ++requests;
        lastMethod = r.method() == QHttpServerRequest::Method::Post ? "POST" : "GET";
        lastQuery = r.url().query(QUrl::FullyEncoded).toUtf8();
        lastBody = r.body();
        lastContentType = r.value("Content-Type");
    }
    QString url(const char* path) const { return QStringLiteral("http://127.0.0.1:%1%2").arg(port).arg(path); }
};

struct Outcome {
    int successes = 0;
    int failures = 0;
    QString text;
};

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
    const QString refused = QStringLiteral("http://127.0.0.1:1/nothing");
    const QString cases[] = {web.url("/fail"), refused, QStringLiteral("http://example.invalid/x"),
                             QStringLiteral("ftp://127.0.0.1/x"), QStringLiteral("not a url")};
    for (const QString& url : cases) {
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
    auto* context = new QObject;
    new URLRequestHelper(
        web.url("/ok"), [&o](const QString&) { ++o.successes; }, [&o]() { ++o.failures; }, {}, context);
    delete context;
    (void)QTest::qWaitFor([&]() { return web.requests > 0; }, 2000);
    QTest::qWait(100);
    EXPECT_EQ(o.successes + o.failures, 0);
}

} // namespace
