// Sign-up, recovery and the privacy policy, through the real screens, the
// pop-up manager and the web forms over loopback HTTP.
#include "AccountFixture.h"

#include "Loc.h"
#include "PHPConstants.h"
#include "util/URLRequestHelper.h"
#include "util/Utils.h"
#include "view/account/ForgotDialog.h"
#include "view/account/LoginDialog.h"
#include "view/account/PrivacyPolicyScreen.h"
#include "view/account/RegisterForm.h"
#include "view/account/RegisterScreen.h"
#include "view/lobby/LobbyScreen.h"

using namespace felt;
using namespace felt::test;

namespace {

// Keys both sides of a sign-up exchange on the loopback server: setFormReply stores the canned
// answer under this path before the button is clicked, and posts reads back what arrived under it.
// It has to equal the path the form posts to, or the post counts below come out as zero.
const QString kRegister = QStringLiteral("/poker/php/register/");

// Takes the addresses handed to the browser.
class UrlSink : public QObject {
    Q_OBJECT
public:
    // Kept as a list in order of arrival, so a test can tell one hand-over to the browser from
    // two.
    QList<QUrl> opened;
public slots:
    // Found by its name, from the string "open" given to setUrlHandler, so it must stay a slot
    // taking one QUrl. A rename still compiles and then fails at run time.
    void open(const QUrl& url) { opened << url; }
};

// The messages of the network-error dialogs shown: a web form's must say that
// the service could not be reached, never that no game server is connected.
QStringList networkErrorTexts()
{
    // Gets one entry per open dialog, so comparing the whole list checks the number of dialogs as
    // well as their wording. With no such dialog open it stays empty.
    QStringList out;
    for (QQuickItem* d : PopupManager::instance()->popUpsOfType(QStringLiteral("NetworkErrorDialog")))
        out << d->findChild<QQuickItem*>(QStringLiteral("messageLabel"))->property("text").toString();
    return out;
}

// Takes the lower bound first. The bounds themselves are allowed: with 6 and 25, lengths 5 and 26
// are refused.
QString lengthError(int a, int b) { return LocArg(QStringLiteral("FieldLengthErrorX"), { QString::number(a), QString::number(b) }); }

// The base that the form tests start from: it passes every local rule, so whatever a test changes
// is the sole cause of the error it sees. The user name has five characters, just the shortest
// length allowed.
RegisterForm valid()
{
    // Filled by position: user name, password, confirmation, nickname, e-mail, first name, last
    // name. All are strings, so reordering the fields of RegisterForm would put values in the
    // wrong place without a compile error.
    return { QStringLiteral("alice"), QStringLiteral("pass+word"), QStringLiteral("pass+word"), QStringLiteral("Alice7"),
        QStringLiteral("alice@example.org"), QStringLiteral("Alice"), QStringLiteral("Liddell") };
}

class Registration : public AccountFixture {
protected:
    // Takes the route from the login dialog and lays the screen out before looking it up. The
    // check here is not fatal and a null pointer can come back, which is why the tests assert the
    // result before using it.
    RegisterScreen* open()
    {
        LoginDialog::openRegisterScreen();
        render();
        auto* s = current<RegisterScreen>();
        EXPECT_NE(s, nullptr);
        return s;
    }
    // Searches the screen that is current at the moment of the call and finds visible items only.
    // A null result therefore also means "hidden", which is how the tests check errorLabel.
    QQuickItem* item(const char* name) { return visibleIn(sm->currentScreen(), QString::fromLatin1(name)); }
    // Types all seven fields anew, so it can be called again on a form that already holds text, as
    // the loop over the server's answers does.
    void fill(const RegisterForm& f, bool agree = true)
    {
        type(item("usernameInput"), f.username);
        type(item("passwordInput"), f.password);
        type(item("confirmPasswordInput"), f.passwordConfirm);
        type(item("nicknameInput"), f.nickName);
        type(item("emailInput"), f.email);
        type(item("firstNameInput"), f.firstName);
        type(item("lastNameInput"), f.lastName);
        // Set as a property, not clicked: a click would toggle the box, and a second call of fill
        // would then take the consent away again.
        item("privacyCheck")->setProperty("checked", agree);
        scene.settle();
    }
    // Gives the empty string when the field shows no error. The field must be visible, since the
    // result of item is used directly.
    QString shownError(const char* field) { return item(field)->property("errorString").toString(); }
};

} // namespace

// validate returns a map from field name to message. The whole map is compared, so an error on a
// field that should have none fails the case just as a missing one does.
TEST(RegisterFormChecks, EachFieldGetsItsFirstFailingRule)
{
    const QString required = Loc(QStringLiteral("FieldRequiredError"));
    struct Case {
        const char* name;
        // Changes a copy of the valid form in place. For example "alice " has six characters,
        // inside the 5 to 15 allowed, so the rule against outer blanks is the one that can fire.
        // "12345" is put in both password fields, so that the length rule is tested without a
        // mismatch.
        std::function<void(RegisterForm&)> change;
        // Empty when the form must pass.
        QHash<QString, QString> errors;
    } cases[] = {
        { "valid", [](RegisterForm&) {}, {} },
        { "password of 5 with a matching confirmation", [](RegisterForm& f) { f.password = f.passwordConfirm = "12345"; },
            { { "password", lengthError(6, 25) } } },
        { "password of 26", [](RegisterForm& f) { f.password = f.passwordConfirm = QString(26, 'p'); },
            { { "password", lengthError(6, 25) } } },
        { "confirmation differs", [](RegisterForm& f) { f.passwordConfirm = "pass+worD"; },
            { { "password", Loc(QStringLiteral("PasswordsDoNotMatch")) } } },
        { "too short and different: the match error replaces the length error",
            [](RegisterForm& f) { f.password = "123"; f.passwordConfirm = "1234"; },
            { { "password", Loc(QStringLiteral("PasswordsDoNotMatch")) } } },
        { "user name of 4", [](RegisterForm& f) { f.username = "abcd"; }, { { "username", lengthError(5, 15) } } },
        { "user name of 16", [](RegisterForm& f) { f.username = QString(16, 'u'); }, { { "username", lengthError(5, 15) } } },
        { "five letters and a blank", [](RegisterForm& f) { f.username = "alice "; },
            { { "username", Loc(QStringLiteral("BeginOrEndWithSpaceCharError")) } } },
        { "nickname with a leading blank", [](RegisterForm& f) { f.nickName = " Alice"; },
            { { "nickName", Loc(QStringLiteral("BeginOrEndWithSpaceCharError")) } } },
        { "e-mail without an at sign", [](RegisterForm& f) { f.email = "alice.example.org"; },
            { { "email", Loc(QStringLiteral("EnterValidEmail")) } } },
        { "a blank first name is not empty and has no length rule", [](RegisterForm& f) { f.firstName = " "; }, {} },
        { "everything empty", [](RegisterForm& f) { f = RegisterForm {}; },
            { { "password", required }, { "username", required }, { "passwordConfirm", required },
                { "nickName", required }, { "firstName", required }, { "lastName", required }, { "email", required } } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh form in each round, so the changes of one case do not reach the next.
        RegisterForm f = valid();
        c.change(f);
        EXPECT_EQ(f.validate(), c.errors);
    }
}

// Pins what the server receives, names and order included, and where each of its error codes is
// shown. A code is turned into a target, which is a field name or "alert", and a text.
TEST(RegisterFormChecks, VariablesAndServerErrorPlacement)
{
    // The argument is the sign-up type. It comes back as text in the last pair, signupTypeID.
    const auto vars = valid().variables(6);
    QStringList names;
    for (const auto& [k, v] : vars)
        names << k;
    EXPECT_EQ(names, QStringList({ "username", "password", "passwordConfirm", "nickName", "email", "firstName", "lastName",
                         "secHash", "signupTypeID" }));
    EXPECT_EQ(vars.last().second, "6");
    // The last name goes first in the hashed text, joined by a bar, although the first name is the
    // first argument. Swapping them gives another hash.
    EXPECT_EQ(RegisterForm::secHash("Alice", "Liddell"), Utils::sha1(QStringLiteral("Liddell|Alice")));
    // Four combinations of the three flags are pinned. The second flag alone gives 4 and together
    // with the first 6, the third alone gives 3, and with none set the result is -1.
    EXPECT_EQ(RegisterForm::signupTypeFor(true, true, false), 6);
    EXPECT_EQ(RegisterForm::signupTypeFor(false, true, false), 4);
    EXPECT_EQ(RegisterForm::signupTypeFor(false, false, true), 3);
    EXPECT_EQ(RegisterForm::signupTypeFor(false, false, false), -1);

    const QString m = QStringLiteral("server says");
    // Most codes pass the server's own message on. Codes 9, 10, 11, 16, 20 and 23 replace it with
    // a local text, so "server says" must not appear for them. Codes 1, 19 and 20 belong to no
    // field and go to an alert. The values 0, 24 and -1 lie outside 1 to 23 and give an empty
    // target with an empty text.
    const std::map<int, std::pair<const char*, QString>> table = {
        { 1, { "alert", m } }, { 2, { "username", m } }, { 3, { "password", m } }, { 4, { "passwordConfirm", m } },
        { 5, { "nickName", m } }, { 6, { "email", m } }, { 7, { "firstName", m } }, { 8, { "lastName", m } },
        { 9, { "nickName", Loc(QStringLiteral("ENGLISH_CHARS_ONLY_NICKNAME")) } },
        { 10, { "username", Loc(QStringLiteral("ENGLISH_CHARS_ONLY_USERNAME")) } },
        { 11, { "password", Loc(QStringLiteral("ENGLISH_CHARS_ONLY_PASSWORD")) } }, { 12, { "nickName", m } },
        { 13, { "username", m } }, { 14, { "password", m } }, { 15, { "password", m } },
        { 16, { "email", Loc(QStringLiteral("EMAIL_INVALID")) } }, { 17, { "firstName", m } }, { 18, { "lastName", m } },
        { 19, { "alert", m } }, { 20, { "alert", Loc(QStringLiteral("SEND_EMAIL_ERROR")) } }, { 21, { "nickName", m } },
        { 22, { "username", m } }, { 23, { "email", Loc(QStringLiteral("ALREADY_EXISTS_EMAIL")) } },
        { 0, { "", QString() } }, { 24, { "", QString() } }, { -1, { "", QString() } },
    };
    for (const auto& [code, want] : table) {
        const auto got = RegisterForm::serverError(code, m);
        EXPECT_EQ(got.target, QString::fromLatin1(want.first)) << code;
        EXPECT_EQ(got.text, want.second) << code;
    }
}

// Each answer names the text it is about, and the screen compares that with what the field holds
// now. This lets answers arrive late or out of order without marking the wrong name.
TEST_F(Registration, LiveChecksSendTheTrimmedTextAndOnlyTheCurrentAnswerCounts)
{
    RegisterScreen* s = open();
    ASSERT_TRUE(s);
    type(item("usernameInput"), QStringLiteral("abcd"));
    // Gives a message sent by mistake the time to arrive. Without the pause the empty list would
    // prove nothing.
    settleFor(50);
    EXPECT_TRUE(server.messages(Move::c_signupIsFree_username).isEmpty()) << "four characters send nothing";
    // Seven characters as typed, five once trimmed, which is enough for a query. The server must
    // see "abcde" without the blanks.
    type(item("usernameInput"), QStringLiteral(" abcde "));
    ASSERT_TRUE(waitFor([&] { return server.messages(Move::c_signupIsFree_username).size() == 1; }));
    // The reader walks through the message, so the number has to be read before the name.
    WireReader r = fieldsOf(server.messages(Move::c_signupIsFree_username)[0]);
    EXPECT_EQ(r.readInt(), 77);
    EXPECT_EQ(r.readString(), "abcde");
    // Makes "abcde" out of date while its answer is still open, which sets up the late reply that
    // follows.
    type(item("usernameInput"), QStringLiteral("abcdef"));
    ASSERT_TRUE(waitFor([&] { return server.messages(Move::c_signupIsFree_username).size() == 2; }));

    // The answer about "abcde" comes late: nothing changes.
    server.sendPayload(0, PayloadBuilder(Move::s_signupIsFree_username).boolean(false).str("abcde").payload());
    settleFor(50);
    EXPECT_EQ(shownError("usernameInput"), "");
    // The same refusal, now about the text in the field, so this one shows.
    server.sendPayload(0, PayloadBuilder(Move::s_signupIsFree_username).boolean(false).str("abcdef").payload());
    ASSERT_TRUE(waitFor([&] { return shownError("usernameInput") != ""; }));
    EXPECT_EQ(shownError("usernameInput"), LocArg(QStringLiteral("Register_UsernameTakenX"), { QStringLiteral("abcdef") }));
    // A later answer about the same text replaces the earlier one and clears the error.
    server.sendPayload(0, PayloadBuilder(Move::s_signupIsFree_username).boolean(true).str("abcdef").payload());
    ASSERT_TRUE(waitFor([&] { return shownError("usernameInput") == ""; }));

    // Nicknames take the same path with a message pair of their own, so the count starts at one
    // again.
    type(item("nicknameInput"), QStringLiteral("Nick77"));
    ASSERT_TRUE(waitFor([&] { return server.messages(Move::c_signupIsFree_nickname).size() == 1; }));
    server.sendPayload(0, PayloadBuilder(Move::s_signupIsFree_nickname).boolean(false).str("Nick77").payload());
    ASSERT_TRUE(waitFor([&] { return shownError("nicknameInput") != ""; }));
    EXPECT_EQ(shownError("nicknameInput"), LocArg(QStringLiteral("Register_NicknameTakenX"), { QStringLiteral("Nick77") }));

    // The confirmation is checked on its own changes only.
    type(item("passwordInput"), QStringLiteral("secret1"));
    type(item("confirmPasswordInput"), QStringLiteral("secret"));
    EXPECT_EQ(shownError("confirmPasswordInput"), Loc(QStringLiteral("PasswordsDoNotMatch")));
    // Making the two passwords equal clears the error at once, without a submit.
    type(item("confirmPasswordInput"), QStringLiteral("secret1"));
    EXPECT_EQ(shownError("confirmPasswordInput"), "");
}

// Covers the two local gates before a post: consent first, then the field rules. One test counts
// the posts for both, at its end.
TEST_F(Registration, LocalRefusalsShowTheirAlertAndSendNothing)
{
    RegisterScreen* s = open();
    ASSERT_TRUE(s);
    RegisterForm f = valid();
    // All fields are valid and the consent alone is missing, so the alert can have no other cause
    // and errorLabel stays hidden.
    fill(f, false);
    scene.click(item("registerButton"));
    EXPECT_EQ(alerts(), QStringList({ Loc(QStringLiteral("Error")) + ": " + Loc(QStringLiteral("PrivacyPolicyMustAgree")) }));
    EXPECT_FALSE(item("errorLabel"));
    // alerts() lists what is open now. The consent alert must go, or it would turn up in the
    // second comparison.
    PopupManager::instance()->removeAllPopUps();

    f.password = f.passwordConfirm = QStringLiteral("12345");
    fill(f, true);
    scene.click(item("registerButton"));
    EXPECT_EQ(shownError("passwordInput"), lengthError(6, 25));
    EXPECT_TRUE(item("errorLabel"));
    EXPECT_EQ(alerts(), QStringList({ Loc(QStringLiteral("Error")) + ": " + Loc(QStringLiteral("OneOrMoreErrors")) }));
    scene.save(QStringLiteral("register_local_errors"));
    // A post would arrive a moment after the click, so the test waits before it claims that there
    // was none.
    settleFor(50);
    EXPECT_TRUE(web.posts(kRegister).isEmpty());
}

// Runs one open form through a table of answers. A refusal with an error code brings the general
// alert, plus either a field text or a second alert; an unreadable body brings nothing; a failed
// request brings the network-error dialog.
TEST_F(Registration, EachServerAnswerShowsWhereItBelongs)
{
    const QString error = Loc(QStringLiteral("Error"));
    const QString general = error + ": " + Loc(QStringLiteral("OneOrMoreErrors"));
    const QString webError = Loc(QStringLiteral("WebServiceErrorMessage"));
    struct Case {
        const char* name;
        ServerListServer::Reply reply;
        const char* field; // "" when no field gets a text
        QString fieldText;
        // In the order shown: the general alert first, then the one with the server's or the local
        // text. Markup in the message is expected back unchanged.
        QStringList alerts;
        QStringList networkErrors;
    } cases[] = {
        { "code 1", { 200, R"({"isSuccess":false,"errorCode":1,"message":"<b>Blocked</b>"})" }, "", {},
            { general, error + ": <b>Blocked</b>" }, {} },
        { "code 2", { 200, R"({"isSuccess":false,"errorCode":2,"message":"Name in use"})" }, "usernameInput", "Name in use",
            { general }, {} },
        { "code 9", { 200, R"({"isSuccess":false,"errorCode":9,"message":"x"})" }, "nicknameInput",
            Loc(QStringLiteral("ENGLISH_CHARS_ONLY_NICKNAME")), { general }, {} },
        { "code 20", { 200, R"({"isSuccess":false,"errorCode":20,"message":"x"})" }, "", {},
            { general, error + ": " + Loc(QStringLiteral("SEND_EMAIL_ERROR")) }, {} },
        { "code 23", { 200, R"({"isSuccess":false,"errorCode":23,"message":"x"})" }, "emailInput",
            Loc(QStringLiteral("ALREADY_EXISTS_EMAIL")), { general }, {} },
        { "unknown code", { 200, R"({"isSuccess":false,"errorCode":77})" }, "", {}, { general }, {} },
        { "code as text", { 200, R"({"isSuccess":false,"errorCode":"2","message":"x"})" }, "", {}, { general }, {} },
        // An answer that is not JSON brings the form back without a word.
        { "not JSON", { 200, "Fatal error on line 3" }, "", {}, {}, {} },
        { "HTTP 500", { 500, R"({"isSuccess":true})" }, "", {}, {}, { webError } },
        // Valid bytes that never end come to the request's deadline.
        { "dripped", { 200, R"({"isSuccess":true,"message":"slowly"})", "application/json", {}, 100 }, "", {}, {},
            { webError } },
    };
    // The deadline is shared by all requests of the process, so the old value is kept and put back
    // after the loop.
    const int deadline = URLRequestHelper::requestDeadline();
    // Short enough for the dripped answer to run into it well within the 8000 that the loop waits
    // for the form to return.
    URLRequestHelper::setRequestDeadline(1500);
    // The same screen serves all the cases, which also shows that the form can be sent again after
    // each kind of failure.
    RegisterScreen* s = open();
    ASSERT_TRUE(s);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PopupManager::instance()->removeAllPopUps();
        // Together with the removed pop-ups this gives each case a clean count: one post, and its
        // own alerts only.
        web.clearRequests();
        web.setFormReply(kRegister, c.reply);
        fill(valid());
        scene.click(item("registerButton"));
        // The state changes within the click itself, before any answer can arrive, so it is
        // checked without waiting.
        ASSERT_EQ(s->currentStateVesk(), "loading");
        ASSERT_TRUE(waitFor([&] { return s->currentStateVesk() == "loadedGroup"; }, 8000));
        // Lets a second post or a late alert appear before the exact counts are compared.
        settleFor(30);
        EXPECT_EQ(web.posts(kRegister).size(), 1);
        EXPECT_EQ(alerts(), c.alerts);
        EXPECT_EQ(networkErrorTexts(), c.networkErrors);
        // All seven fields are read, not just the expected one. A text left over from the case
        // before would show up here.
        for (const char* f : { "usernameInput", "passwordInput", "confirmPasswordInput", "nicknameInput", "emailInput",
                 "firstNameInput", "lastNameInput" })
            EXPECT_EQ(shownError(f), QString::fromLatin1(f) == QLatin1String(c.field) ? c.fieldText : QString()) << f;
        // The label goes with the refusals that carry an error code. After an unreadable body or a
        // failed request it stays hidden, just as no alert is shown.
        EXPECT_EQ(item("errorLabel") != nullptr, !c.alerts.isEmpty());
        EXPECT_EQ(current<RegisterScreen>(), s) << "the form stays with what was typed";
        EXPECT_EQ(item("usernameInput")->property("text").toString(), "alice");
    }
    URLRequestHelper::setRequestDeadline(deadline);
    PopupManager::instance()->removeAllPopUps();
    web.setFormReply(kRegister, { 200, R"({"isSuccess":false,"errorCode":1,"message":"<b>Blocked</b>"})" });
    // The form still holds the valid entries and the consent from the last round, so it can be
    // sent as it is.
    scene.click(item("registerButton"));
    // Code 1 opens two alerts, the general one and the server's text.
    ASSERT_TRUE(waitFor([&] { return alerts().size() == 2; }));
    scene.save(QStringLiteral("register_server_alert"));
}

TEST_F(Registration, ADoubleTapSendsOnceAndSuccessOpensTheLoginDialogEvenAfterTheScreenClosed)
{
    RegisterScreen* s = open();
    ASSERT_TRUE(s);
    web.setFormReply(kRegister, { 200, R"({"isSuccess":true,"message":"ok"})" });
    // Holds the answer back long enough for the second submit and the closing of the screen to
    // fall before it.
    web.setDelayMs(300);
    fill(valid());
    scene.click(item("registerButton"));
    EXPECT_EQ(s->currentStateVesk(), "loading");
    // Called on the screen itself while it is loading. The form passed is empty, so if it were
    // handled a second post or an error alert would show up in the checks below.
    s->submit({}, true); // the second tap of a double tap
    scene.save(QStringLiteral("register_loading"));
    // The request must have reached the server before the screen closes; otherwise the test would
    // not show that an answer outlives its screen.
    ASSERT_TRUE(web.waitForRequests(1));
    // The player leaves before the answer.
    QPointer<RegisterScreen> guard(s);
    s->close();
    scene.settle();
    ASSERT_TRUE(waitFor([&] { return popupsOf("LoginDialogView") == 1; }));
    settleFor(50);
    EXPECT_EQ(web.posts(kRegister).size(), 1);
    EXPECT_EQ(alerts(), QStringList({ Loc(QStringLiteral("Register")) + ": " + Loc(QStringLiteral("CheckEmailCompleteRegistration")) }));
    EXPECT_EQ(PopupManager::instance()->topPopUp(), topAlert()) << "the alert stands above the login dialog";
    EXPECT_EQ(sm->currentTag(), HomeScreen::getTag());
    // A successful sign-up does not log the player in: the alert asks for the e-mail to be checked
    // first.
    EXPECT_FALSE(LocalPlayer::isLoggedIn);
    scene.save(QStringLiteral("register_success"));
}

TEST_F(Registration, PrivacyPolicyGoesToTheBrowserAndClosingItBringsTheFormBack)
{
    UrlSink sink;
    // From here on https addresses go to the sink instead of a real browser. The handler is set
    // for the whole process.
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &sink, "open");
    RegisterScreen* s = open();
    ASSERT_TRUE(s);
    // Any text will do: it is read again after the page closes, to show that the form was kept and
    // not rebuilt.
    type(item("usernameInput"), QStringLiteral("typed1"));
    scene.click(item("privacyPolicyLink"));
    auto* page = current<PrivacyPolicyScreen>();
    ASSERT_TRUE(page);
    ASSERT_TRUE(waitFor([&] { return page->currentStateVesk() == "loadedGroup"; }));
    ASSERT_EQ(sink.opened.size(), 1);
    EXPECT_EQ(sink.opened[0].toString(), PHPConstants::PRIVACY_POLICY_URL());
    EXPECT_TRUE(sink.opened[0].toString().endsWith(QLatin1String("/privacypolicy/")));
    scene.save(QStringLiteral("privacy_policy"));
    scene.click(visibleIn(sm->currentScreen(), QStringLiteral("closeIcon")));
    EXPECT_EQ(current<RegisterScreen>(), s);
    EXPECT_EQ(item("usernameInput")->property("text").toString(), "typed1");

    // A failed load closes the page and shows the network error over the form.
    scene.click(item("privacyPolicyLink"));
    // Each visit opens the page anew, so the pointer from the visit before must not be used again.
    page = current<PrivacyPolicyScreen>();
    ASSERT_TRUE(page);
    // Stands in for a load that fails; no request has to go wrong for it.
    page->pageFailed();
    EXPECT_EQ(current<RegisterScreen>(), s);
    EXPECT_EQ(networkErrorTexts(), QStringList({ Loc(QStringLiteral("WebServiceErrorMessage")) }));
    render();
    scene.save(QStringLiteral("web_service_error"));

    // Back on the page opens the public lobby, not the form.
    PopupManager::instance()->removeAllPopUps();
    scene.click(item("privacyPolicyLink"));
    page = current<PrivacyPolicyScreen>();
    ASSERT_TRUE(page);
    page->backPressed();
    EXPECT_EQ(sm->currentTag(), LobbyScreen::getTag());
    // The sink is a local object, so the process-wide handler must be taken back before it goes
    // out of scope.
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
}

// Runs both recovery dialogs through the same steps: local refusals, a refusal by the service,
// then success, all in one dialog that stays open until the last step.
TEST_F(AccountFixture, RecoveryDialogsCheckLocallyAndShowTheServiceAnswer)
{
    struct Kind {
        // The object name of the link in the login dialog. It has to match letter for letter,
        // spelling included.
        const char* link;
        const char* type;
        const char* path;
        const char* successKey;
    } kinds[] = { { "forgotPassword", "ForgotPasswordDialogView", "/poker/php/forgotPassword/", "CheckEmail" },
        { "forgotUseraname", "ForgotUsernameDialogView", "/poker/php/forgotUsername/", "CheckEmailForUsername" } };
    for (const Kind& k : kinds) {
        SCOPED_TRACE(k.type);
        PopupManager::instance()->removeAllPopUps();
        web.clearRequests();
        QQuickItem* login = LoginDialog::pop();
        render();
        scene.click(visibleIn(login, QString::fromLatin1(k.link)));
        ASSERT_EQ(popupsOf(k.type), 1) << PopupManager::instance()->count();
        QQuickItem* dialog = PopupManager::instance()->popUpsOfType(QString::fromLatin1(k.type))[0];
        render();
        QQuickItem* email = visibleIn(dialog, QStringLiteral("emailInput"));
        // The dialog hands out its button as a property, so the test needs no object name for it.
        QQuickItem* ok = dialog->property("okButton").value<QQuickItem*>();
        ASSERT_TRUE(email && ok);
        // One case for each missing part: nothing at all, no dot, no at sign.
        const struct { const char* text; const char* error; } local[] = {
            { "", "FieldsRequired" }, { "me@example", "EnterValidEmail" }, { "me.example.org", "EnterValidEmail" } };
        for (const auto& l : local) {
            type(email, QString::fromUtf8(l.text));
            scene.click(ok);
            EXPECT_EQ(email->property("errorString").toString(), Loc(QString::fromLatin1(l.error))) << l.text;
        }
        settleFor(30);
        EXPECT_TRUE(web.posts(QString::fromLatin1(k.path)).isEmpty());

        // Both characters anywhere will do; the address goes as typed.
        web.setFormReply(QString::fromLatin1(k.path), { 200, R"({"isSuccess":false,"userMessage":"<i>Unknown</i> address"})" });
        type(email, QStringLiteral(" a.b@ "));
        scene.click(ok);
        ASSERT_TRUE(waitFor([&] { return visibleIn(dialog, QStringLiteral("errorMessageLabel")) != nullptr; }));
        // The blanks at both ends are still there: unlike the live name checks, this form does not
        // trim.
        EXPECT_EQ(web.posts(QString::fromLatin1(k.path))[0].formValue(QStringLiteral("email")), " a.b@ ");
        EXPECT_EQ(visibleIn(dialog, QStringLiteral("errorMessageLabel"))->property("text").toString(), "<i>Unknown</i> address");
        // Plain text makes the tags in the service's message appear as characters instead of being
        // taken as markup.
        EXPECT_EQ(visibleIn(dialog, QStringLiteral("errorMessageLabel"))->property("textFormat").toInt(), int(Qt::PlainText));
        scene.save(QStringLiteral("recovery_refused_") + QString::fromLatin1(k.link));

        // The dialog that was just refused is used again, so a refusal must leave it ready to
        // send.
        web.setFormReply(QString::fromLatin1(k.path), { 200, R"({"isSuccess":true})" });
        type(email, QStringLiteral("me@example.org"));
        scene.click(ok);
        ASSERT_TRUE(waitFor([&] { return popupsOf(k.type) == 0; }));
        EXPECT_EQ(alerts(), QStringList({ Loc(QStringLiteral("Sent")) + ": " + Loc(QString::fromLatin1(k.successKey)) }));
        EXPECT_TRUE(PopupManager::instance()->isPopUp(login)) << "the login dialog is there again underneath";
    }
}

// Three endings in which no answer is shown as such: the dialog closed first, a body without
// usable fields, and a failed request.
TEST_F(AccountFixture, RecoveryAnswersAfterTheDialogClosedAreSkippedAndFailuresShowTheWebError)
{
    web.setFormReply(QStringLiteral("/poker/php/forgotPassword/"), { 200, R"({"isSuccess":true})" });
    web.setDelayMs(200);
    QQuickItem* dialog = PopupManager::instance()->pop(QStringLiteral("ForgotPasswordDialogView"));
    render();
    type(visibleIn(dialog, QStringLiteral("emailInput")), QStringLiteral("me@example.org"));
    scene.click(dialog->property("okButton").value<QQuickItem*>());
    EXPECT_TRUE(dialog->property("isLoading").toBool());
    // Closes the dialog but does not call the request back: the next line still sees it arrive at
    // the server.
    scene.click(dialog->property("loadingCancel").value<QQuickItem*>()); // the way out while loading
    ASSERT_TRUE(web.waitForRequests(1));
    // Twice the server's delay, so the answer has come in by the time the pop-ups are counted.
    settleFor(400);
    EXPECT_EQ(PopupManager::instance()->count(), 0) << "no alert for a dialog that is gone";

    // An answer that is not JSON: the form again, with no message.
    web.setDelayMs(0);
    // An empty array holds no isSuccess and no userMessage, so there is nothing to show.
    web.setFormReply(QStringLiteral("/poker/php/forgotPassword/"), { 200, "[]" });
    dialog = PopupManager::instance()->pop(QStringLiteral("ForgotPasswordDialogView"));
    render();
    type(visibleIn(dialog, QStringLiteral("emailInput")), QStringLiteral("me@example.org"));
    QQuickItem* ok = dialog->property("okButton").value<QQuickItem*>();
    scene.click(ok);
    ASSERT_TRUE(waitFor([&] { return !dialog->property("isLoading").toBool(); }));
    settleFor(30);
    // The one pop-up is the dialog itself, so no alert was opened.
    EXPECT_EQ(PopupManager::instance()->count(), 1);
    EXPECT_FALSE(visibleIn(dialog, QStringLiteral("errorMessageLabel")));

    // No answer: the dialog stays, with the web service's error above it.
    web.setFormReply(QStringLiteral("/poker/php/forgotPassword/"), { 502, "{}" });
    // The address typed before is still in the field, so the click alone sends the form again.
    scene.click(ok);
    ASSERT_TRUE(waitFor([&] { return popupsOf("NetworkErrorDialog") == 1; }));
    EXPECT_EQ(networkErrorTexts(), QStringList({ Loc(QStringLiteral("WebServiceErrorMessage")) }));
    EXPECT_TRUE(PopupManager::instance()->isPopUp(dialog));
    EXPECT_FALSE(dialog->property("isLoading").toBool());
}

// Password recovery behind redirects on its own host: through three 307s the
// form reaches the address that answers once, and its answer shows; a loop
// fails as no answer does, with the web service's error, each address asked once.
TEST_F(AccountFixture, RecoveryFollowsARedirectChainOnceAndALoopShowsTheWebError)
{
    const QString path = QStringLiteral("/poker/php/forgotPassword/");
    for (const bool loop : { false, true }) {
        SCOPED_TRACE(loop ? "a loop" : "three hops");
        PopupManager::instance()->removeAllPopUps();
        web.clearRequests();
        // Used for every form request of the round. It refers to the local variables of this test,
        // so it is replaced in the next round and removed at the end.
        web.setFormHandler([&](const ServerListServer::Request& req, ServerListServer::Reply& r) {
            // Reads the hop from the path: the start address is hop 0, and for one ending in "/v2"
            // the last section is "v2", which gives 2 without its first letter.
            const int hop = req.path == path ? 0 : req.path.section(QLatin1Char('/'), -1).mid(1).toInt();
            if (hop < 3) {
                // A 307 makes the client repeat the same method and body at the new address. That
                // is why the e-mail can be checked at every hop.
                r.status = 307;
                // Hops 0, 1 and 2 lead to v1, v2 and v3, and v3 answers. In a loop hop 2 points
                // back to the start instead.
                r.location = loop && hop == 2 ? path.toUtf8() : "/poker/php/forgotPassword/v" + QByteArray::number(hop + 1);
            } else {
                r.body = R"({"isSuccess":true})";
            }
            return true;
        });
        QQuickItem* dialog = PopupManager::instance()->pop(QStringLiteral("ForgotPasswordDialogView"));
        render();
        type(visibleIn(dialog, QStringLiteral("emailInput")), QStringLiteral("me@example.org"));
        scene.click(dialog->property("okButton").value<QQuickItem*>());
        if (loop) {
            ASSERT_TRUE(waitFor([&] { return popupsOf("NetworkErrorDialog") == 1; }));
            EXPECT_EQ(networkErrorTexts(), QStringList({ Loc(QStringLiteral("WebServiceErrorMessage")) }));
            EXPECT_TRUE(PopupManager::instance()->isPopUp(dialog));
        } else {
            ASSERT_TRUE(waitFor([&] { return popupsOf("ForgotPasswordDialogView") == 0; }));
            EXPECT_EQ(alerts(), QStringList({ Loc(QStringLiteral("Sent")) + ": " + Loc(QStringLiteral("CheckEmail")) }));
        }
        // Lets a surplus request arrive before the list of addresses is compared.
        settleFor(50);
        QStringList asked;
        for (const ServerListServer::Request& r : web.requests()) {
            asked << r.path;
            EXPECT_EQ(r.formValue(QStringLiteral("email")), QStringLiteral("me@example.org")) << r.path.toStdString();
        }
        // In a loop the start address appears once: the redirect back to it is not followed.
        QStringList chain { path, path + QStringLiteral("v1"), path + QStringLiteral("v2") };
        if (!loop)
            chain << path + QStringLiteral("v3");
        EXPECT_EQ(asked, chain);
    }
    web.setFormHandler({});
}

#include "account_forms_test.moc"
