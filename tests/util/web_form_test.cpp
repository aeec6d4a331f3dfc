// The web forms' client over real loopback HTTP and HTTPS.
#include "util/WebForm.h"

#include "support/ServerListServer.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QTemporaryDir>
#include <QTest>

using namespace felt;
using felt::test::ServerListServer;

namespace {

// One counter for each of the three ways a form can end. Exactly one of them should reach 1.
struct Outcome {
    int objects = 0;
    int notObjects = 0;
    int failures = 0;
    QJsonObject object;
};

// Sends one form and blocks in the event loop until one of the three callbacks has run. If none
// comes within 8 s, the outcome is returned with all counts at zero and the caller's expectations
// fail.
Outcome post(const QString& url, const URLRequestHelper::Variables& vars)
{
    Outcome o;
    WebForm::post(url, vars,
        [&o](const QJsonObject& obj) {
            ++o.objects;
            o.object = obj;
        },
        [&o] { ++o.notObjects; }, [&o] { ++o.failures; });
    (void)QTest::qWaitFor([&] { return o.objects + o.notObjects + o.failures > 0; }, 8000);
    QTest::qWait(20); // a second callback would show here
    return o;
}

// The tests post to phpUrl() + "register/", which has to give this same path, because replies are
// set and requests are looked up by it.
const QString kPath = QStringLiteral("/poker/php/register/");

// A self-signed certificate for 127.0.0.1, made by openssl for this run.
struct Certificate {
    QSslCertificate cert;
    QSslKey key;
    // Writes the key and the certificate into dir under the given name, so two calls with the same
    // dir need different names. If openssl is missing or fails, the files can't be read and the
    // result holds a null certificate, which the caller has to check for.
    static Certificate make(const QString& dir, const QString& name)
    {
        const QString keyFile = dir + QLatin1Char('/') + name + QStringLiteral(".key");
        const QString certFile = dir + QLatin1Char('/') + name + QStringLiteral(".pem");
        QProcess p;
        // -nodes leaves the key unencrypted, so it can be read below without a passphrase. The
        // address is given as subjectAltName, since the client checks the certificate against the
        // host it connects to, and that host is an IP address.
        p.start(QStringLiteral("openssl"),
            { QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"), QStringLiteral("rsa:2048"),
                QStringLiteral("-nodes"), QStringLiteral("-keyout"), keyFile, QStringLiteral("-out"), certFile,
                QStringLiteral("-days"), QStringLiteral("1"), QStringLiteral("-subj"), QStringLiteral("/CN=127.0.0.1"),
                QStringLiteral("-addext"), QStringLiteral("subjectAltName=IP:127.0.0.1") });
        p.waitForFinished(30000);
        Certificate c;
        QFile kf(keyFile), cf(certFile);
        if (kf.open(QIODevice::ReadOnly) && cf.open(QIODevice::ReadOnly)) {
            c.key = QSslKey(kf.readAll(), QSsl::Rsa);
            c.cert = QSslCertificate(cf.readAll());
        }
        return c;
    }
};

} // namespace

// The HTTP status is judged before the body: a valid object with status 500 or 404 is still a
// failure. With status 200, anything that doesn't parse to a JSON object, including an empty or
// truncated body, goes to the second callback.
TEST(WebForm, AJsonObjectAnAnswerOfAnotherKindAndNoAnswerEachHaveTheirCallback)
{
    ServerListServer web;
    ASSERT_TRUE(web.listen());
    // Lowered so that the last case can exceed the cap with a small body: 6 + 5000 + 2 = 5008
    // bytes against 4096.
    URLRequestHelper::setMaxReplyBytes(4096);
    enum Kind { Object, NotObject, Failure };
    struct Case {
        const char* name;
        int status;
        QByteArray body;
        Kind kind;
    } cases[] = {
        { "object", 200, R"({"isSuccess":true,"message":"ok"})", Object },
        { "array", 200, "[1,2,3]", NotObject },
        { "text", 200, "<html>oops</html>", NotObject },
        { "empty", 200, "", NotObject },
        { "truncated", 200, R"({"isSuccess":tr)", NotObject },
        { "server error with a JSON body", 500, R"({"isSuccess":true})", Failure },
        { "not found", 404, R"({"isSuccess":true})", Failure },
        { "over the cap", 200, "{\"m\":\"" + QByteArray(5000, 'x') + "\"}", Failure },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        web.setFormReply(kPath, { c.status, c.body });
        const Outcome o = post(web.phpUrl() + QStringLiteral("register/"), { { QStringLiteral("a"), QStringLiteral("b") } });
        EXPECT_EQ(o.objects, c.kind == Object ? 1 : 0);
        EXPECT_EQ(o.notObjects, c.kind == NotObject ? 1 : 0);
        EXPECT_EQ(o.failures, c.kind == Failure ? 1 : 0);
    }
    // The cap is static and would otherwise stay at 4096 for later tests in this process.
    URLRequestHelper::setMaxReplyBytes(1 << 20);
}

TEST(WebForm, ReservedCharactersAndOtherScriptsArriveIntact)
{
    ServerListServer web;
    ASSERT_TRUE(web.listen());
    web.setFormReply(kPath, { 200, "{}" });
    QByteArray binary;
    // 37 is odd, so its multiples modulo 256 run through all 256 byte values before they repeat.
    // The 300 bytes therefore contain each value at least once, zero included.
    for (int i = 0; i < 300; ++i)
        binary.append(char((i * 37) & 0xff));
    const QString base64 = QString::fromLatin1(binary.toBase64()); // holds "+", "/" and "="
    // A "+" is the character most easily lost, since form decoding turns an unescaped one into a
    // space. The test would prove little without one.
    ASSERT_TRUE(base64.contains(QLatin1Char('+')));
    // The password holds a literal "%25" that must not arrive decoded as "%", and the email has
    // outer spaces that must not be trimmed.
    const URLRequestHelper::Variables vars = { { QStringLiteral("password"), QStringLiteral("a+b & c=d %25 100%") },
        { QStringLiteral("firstName"), QStringLiteral("Zoë Ünal 李雷 Сергей") },
        { QStringLiteral("contents"), base64 }, { QStringLiteral("email"), QStringLiteral(" spaced@x.org ") } };
    const Outcome o = post(web.phpUrl() + QStringLiteral("register/"), vars);
    ASSERT_EQ(o.objects, 1);
    const QList<ServerListServer::Request> posts = web.posts(kPath);
    ASSERT_EQ(posts.size(), 1);
    const auto& r = posts.first();
    for (const auto& [name, value] : vars)
        EXPECT_EQ(r.formValue(name), value) << name.toStdString();
    EXPECT_EQ(QByteArray::fromBase64(r.formValue(QStringLiteral("contents")).toLatin1()), binary);
}

// Values are not converted between types. A flag is true only for true and the number 1, so 2, "1"
// and "true" all count as false, as does an absent field. An integer that is fractional or given
// as a string yields the caller's fallback, here -1, and a text field holding a number yields an
// empty text.
TEST(WebForm, TypedFieldsIgnoreValuesOfAnotherType)
{
    QJsonObject o;
    ASSERT_TRUE(WebForm::parseObject(QStringLiteral(
        R"({"t":true,"one":1,"f":false,"two":2,"s1":"1","st":"true","n":3,"frac":3.5,"ns":"3","m":"hi","mn":5})"), o));
    EXPECT_TRUE(WebForm::flag(o, QStringLiteral("t")));
    EXPECT_TRUE(WebForm::flag(o, QStringLiteral("one")));
    for (const char* k : { "f", "two", "s1", "st", "absent" })
        EXPECT_FALSE(WebForm::flag(o, QString::fromLatin1(k))) << k;
    EXPECT_EQ(WebForm::integer(o, QStringLiteral("n"), -1), 3);
    EXPECT_EQ(WebForm::integer(o, QStringLiteral("frac"), -1), -1);
    EXPECT_EQ(WebForm::integer(o, QStringLiteral("ns"), -1), -1);
    EXPECT_EQ(WebForm::text(o, QStringLiteral("m")), "hi");
    EXPECT_EQ(WebForm::text(o, QStringLiteral("mn")), "");
}

// Both servers use self-signed certificates for the same address, so the only difference is that
// one certificate was added to the client's authorities. The same form must succeed on the first
// server and fail on the second.
TEST(WebForm, HttpsNeedsATrustedCertificate)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const Certificate trusted = Certificate::make(dir.path(), QStringLiteral("trusted"));
    const Certificate stranger = Certificate::make(dir.path(), QStringLiteral("stranger"));
    ASSERT_FALSE(trusted.cert.isNull());
    ASSERT_FALSE(stranger.cert.isNull());

    // The default configuration applies to the whole process, so it is saved here and put back at
    // the end. It has to be changed before the first request, because connections take their
    // authorities from it.
    const QSslConfiguration before = QSslConfiguration::defaultConfiguration();
    QSslConfiguration conf = before;
    conf.addCaCertificate(trusted.cert);
    QSslConfiguration::setDefaultConfiguration(conf);

    ServerListServer good, bad;
    ASSERT_TRUE(good.listenTls(trusted.cert, trusted.key));
    ASSERT_TRUE(bad.listenTls(stranger.cert, stranger.key));
    ASSERT_TRUE(good.phpUrl().startsWith(QLatin1String("https://")));
    good.setFormReply(kPath, { 200, R"({"isSuccess":true})" });
    bad.setFormReply(kPath, { 200, R"({"isSuccess":true})" });

    const Outcome ok = post(good.phpUrl() + QStringLiteral("register/"), { { QStringLiteral("u"), QStringLiteral("v") } });
    EXPECT_EQ(ok.objects, 1);
    EXPECT_EQ(good.posts(kPath).size(), 1);
    const Outcome refused = post(bad.phpUrl() + QStringLiteral("register/"), { { QStringLiteral("u"), QStringLiteral("v") } });
    EXPECT_EQ(refused.objects, 0);
    EXPECT_EQ(refused.failures, 1);
    // The certificate is checked during the TLS handshake, before any HTTP is sent, so the form
    // fields must not have left the client.
    EXPECT_TRUE(bad.posts(kPath).isEmpty()) << "nothing is sent to a server that is not trusted";
    QSslConfiguration::setDefaultConfiguration(before);
}
