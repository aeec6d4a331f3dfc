/*
 * Takes a picked picture through scaling, cropping and preview to an upload, and keeps the avatar
 * control's flags in step with each stage. The path is pick(), picked(), cropped(), save() and
 * send(), and the web reply ends in answered(), answeredWithoutObject() or transportFailed(). A
 * successful change is not shown from the local picture: load() asks for the account again, and
 * that reply sets the avatar. Callbacks hold a QPointer, since the widget may be destroyed while a
 * dialog or request is open.
 */
#include "view/lobby/playerAccount/AvatarManagementWidget.h"

#include "Loc.h"
#include "PHPConstants.h"
#include "events/LobbyEventDispatcher.h"
#include "events/responses/GetMyAccountResponse.h"
#include "models/LocalPlayer.h"
#include "network/MessageDispatcher.h"
#include "network/ServerConnection.h"
#include "network/ServerConnectionManager.h"
#include "util/WebForm.h"
#include "view/helpers/UIHelper.h"
#include "view/helpers/avatar/AvatarPolicy.h"
#include "view/helpers/imageSelector/CameraImageSelector.h"
#include "view/helpers/imageSelector/ImageSelectRoundPortion.h"

#include <QBuffer>
#include <QFileInfo>
#include <QPointer>

namespace felt {

AvatarManagementWidget::AvatarManagementWidget(QObject* parent)
    : QObject(parent)
{
    bindTyped<std::shared_ptr<GetMyAccountResponse>>(LobbyEventDispatcher::GET_MY_ACCOUNT,
        [this](const std::shared_ptr<GetMyAccountResponse>& r) {
            if (!r)
                return;
            setAvatar(r->avatar.value_or(QString()));
            setCurrentStateVesk(QStringLiteral("loaded"));
        });
    // Joins the dispatcher after the reply handler is bound. The destructor must undo this, or the
    // dispatcher would keep a listener that no longer exists.
    LobbyEventDispatcher::addListener(this);
}

AvatarManagementWidget::~AvatarManagementWidget() { LobbyEventDispatcher::removeListener(this); }

// The limit on the longer side is tested first and wins. 4000 x 3000 gives 0.25, so 1000 x 750,
// while 800 x 400 gives 1.25, so 1000 x 500. A size such as 900 x 600 stays at 1.0, and a zero
// side never becomes a divisor.
double AvatarManagementWidget::preScaleFactor(int width, int height)
{
    const int longer = std::max(width, height);
    const int shorter = std::min(width, height);
    if (longer > 1000)
        return 1000.0 / longer;
    if (shorter > 0 && shorter < 500)
        return 500.0 / shorter;
    return 1.0;
}

QImage AvatarManagementWidget::prepare(const QImage& cutOut)
{
    // An empty cut-out gives a null image, which cropped() takes as nothing to show, and the width
    // test keeps the division below valid. A cut-out 592 wide gets the factor 296 / 592 = 0.5.
    if (cutOut.isNull() || cutOut.width() <= 0)
        return {};
    return CameraImageSelector::scaleBitmap(Picture { cutOut, true }, double(FINAL_WIDTH) / cutOut.width());
}

QString AvatarManagementWidget::tempFileName(const QDateTime& local)
{
    const QDate d = local.date();
    const QTime t = local.time();
    // Qt counts months from 1 and weekdays from 1 (Monday) to 7 (Sunday), hence the minus 1 and
    // the remainder. A Sunday in January gives 0 and 0. Numbers are not padded, so 09:07:02 ends
    // the name with 972.
    return QStringLiteral("IMG%1%2%3%4%5%6")
        .arg(d.year())
        .arg(d.month() - 1)
        .arg(d.dayOfWeek() % 7)
        .arg(t.hour())
        .arg(t.minute())
        .arg(t.second());
}

QString AvatarManagementWidget::fileNameFor(const QString& file, qint64 nowMs)
{
    // Only the name is sent, never the folders it was picked from.
    const QString name = file.isEmpty() ? QString() : QFileInfo(file).fileName();
    // A path that ends in a slash has no file name and falls through to the generated one, as an
    // empty path does.
    if (!name.isEmpty())
        return name;
    return QStringLiteral("FileName") + QString::number(nowMs) + QStringLiteral(".jpg");
}

QByteArray AvatarManagementWidget::jpeg(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // QImage::save needs a device open for writing, and the buffer writes straight into the
    // returned array.
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG", JPEG_QUALITY);
    return bytes;
}

URLRequestHelper::Variables AvatarManagementWidget::uploadForm(const QString& username, const QString& password,
    const QImage& prepared, const QString& fileName, const QDateTime& local)
{
    const QByteArray data = jpeg(prepared);
    // The size field counts the JPEG bytes, not the Base64 text: 3000 bytes travel as 4000
    // characters with a fileSize of 3000.
    return { { QStringLiteral("option"), QStringLiteral("2") }, { QStringLiteral("username"), username },
        { QStringLiteral("password"), password }, { QStringLiteral("contents"), QString::fromLatin1(data.toBase64()) },
        { QStringLiteral("tempFile"), tempFileName(local) }, { QStringLiteral("fileName"), fileName },
        { QStringLiteral("fileSize"), QString::number(data.size()) } };
}

URLRequestHelper::Variables AvatarManagementWidget::deleteForm(const QString& username, const QString& password)
{
    return { { QStringLiteral("option"), QStringLiteral("0") }, { QStringLiteral("username"), username },
        { QStringLiteral("password"), password } };
}

void AvatarManagementWidget::setCurrentStateVesk(const QString& s)
{
    // Other state names are ignored. Setting the current state again is not skipped, so it still
    // hides the save control and emits.
    if (s != QLatin1String("loaded") && s != QLatin1String("loading"))
        return;
    // Each change of state hides the save control.
    m_isSaveButton = false;
    m_state = s;
    emit changed();
}

void AvatarManagementWidget::setAvatar(const QString& address)
{
    // Address and preview exclude each other: this drops the preview, and setAvatarTexture()
    // clears the address.
    m_preview = QImage();
    if (!AvatarPolicy::isLoadable(address)) {
        m_address.clear();
        m_isAddIconVisible = true;
        m_isResetButton = false;
        m_isDefaultAvatar = true;
    } else {
        m_address = address;
        m_isAddIconVisible = false;
        m_isResetButton = true;
        m_isDefaultAvatar = false;
    }
    emit changed();
}

void AvatarManagementWidget::setAvatarTexture(const QImage& picture)
{
    m_address.clear();
    m_preview = picture;
    m_isAddIconVisible = false;
    m_isResetButton = true;
    m_isDefaultAvatar = false;
    emit changed();
}

void AvatarManagementWidget::pick()
{
    QPointer<AvatarManagementWidget> self(this);
    CameraImageSelector::getImage([self](const QString& code, const Picture& picture, const QString& file) {
        if (self)
            self->picked(code, picture, file);
    });
}

void AvatarManagementWidget::picked(const QString& code, const Picture& picture, const QString& file)
{
    // The failure code becomes part of the text key, so each code the selector can return needs
    // its own localized entry.
    if (code != CameraImageSelector::SUCCESS) {
        UIHelper::alert(Loc(QStringLiteral("CameraImageSelector.") + code), Loc(QStringLiteral("Error")), false, true);
        return;
    }
    m_fileName = fileNameFor(file, QDateTime::currentMSecsSinceEpoch());
    const QImage scaled
        = CameraImageSelector::scaleBitmap(picture, preScaleFactor(picture.bitmap.width(), picture.bitmap.height()));
    // Without a usable bitmap the crop step is not opened, and the avatar shown stays as it was.
    if (scaled.isNull())
        return;
    QPointer<AvatarManagementWidget> self(this);
    ImageSelectRoundPortion::create(scaled, [self](const QImage& cutOut) {
        if (self)
            self->cropped(cutOut);
    });
}

void AvatarManagementWidget::cropped(const QImage& cutOut)
{
    const QImage prepared = prepare(cutOut);
    if (prepared.isNull())
        return;
    m_final = prepared;
    setAvatarTexture(prepared);
    // Must come after any state change, because setCurrentStateVesk() turns the flag off. An
    // account reply that arrives while a preview shows therefore also withdraws the save control.
    m_isSaveButton = true;
    emit changed();
}

void AvatarManagementWidget::save()
{
    // m_final outlives its upload, so the flag is what says it may be sent. send() moves to
    // loading, which clears the flag, and a second save() then returns here.
    if (m_final.isNull() || !m_isSaveButton)
        return;
    send(uploadForm(LocalPlayer::username, LocalPlayer::password, m_final, m_fileName, QDateTime::currentDateTime()));
}

void AvatarManagementWidget::reset()
{
    QPointer<AvatarManagementWidget> self(this);
    UIHelper::alert_YesNo(Loc(QStringLiteral("DeleteYourAvatar?")), Loc(QStringLiteral("Avatar")), [self](bool yes) {
        // Both answers close the question, but only yes deletes, and only while the widget still
        // exists.
        if (yes && self)
            self->deleteConfirmed();
    });
}

void AvatarManagementWidget::deleteConfirmed()
{
    send(deleteForm(LocalPlayer::username, LocalPlayer::password));
}

void AvatarManagementWidget::send(const URLRequestHelper::Variables& form)
{
    QPointer<AvatarManagementWidget> self(this);
    // One of three outcomes follows: a JSON object, an answer that is not one, or no answer at
    // all. Upload and deletion share this path and differ only in their form.
    WebForm::post(
        PHPConstants::UPDATE_AVATAR_URL(), form,
        [self](const QJsonObject& reply) {
            if (self)
                self->answered(reply);
        },
        [self] {
            if (self)
                self->answeredWithoutObject();
        },
        [self] {
            if (self)
                self->transportFailed();
        },
        this);
    setCurrentStateVesk(QStringLiteral("loading"));
}

void AvatarManagementWidget::anyAnswer()
{
    // The game servers hear of every answer, whatever it says.
    setCurrentStateVesk(QStringLiteral("loaded"));
    for (ServerConnection* c : ServerConnectionManager::getConnections())
        if (c && c->isConnected && c->isLoggedIn)
            MessageDispatcher::avatarWasUpdated(c->nio, c->playerID);
}

void AvatarManagementWidget::answeredWithoutObject()
{
    anyAnswer();
    // Nothing says the picture was kept, so it is not shown as kept.
    UIHelper::alert(Loc(QStringLiteral("ErrorUpdating")), Loc(QStringLiteral("Error")));
}

void AvatarManagementWidget::answered(const QJsonObject& reply)
{
    anyAnswer();
    if (WebForm::flag(reply, QStringLiteral("success"))) {
        // Shows the picture the server now reports, or the default one after a deletion.
        load();
        return;
    }
    const int code = WebForm::integer(reply, QStringLiteral("errorCode"), 0);
    // The code completes the text key, so code 2 looks up AvatarUpdateError2.
    if (code == 1 || code == 2)
        UIHelper::alert(Loc(QStringLiteral("AvatarUpdateError%1").arg(code)), Loc(QStringLiteral("Error")));
}

void AvatarManagementWidget::transportFailed()
{
    // The request got no answer, so the game servers are not told. A preview stays visible, but
    // its save control is hidden until another picture is cropped.
    setCurrentStateVesk(QStringLiteral("loaded"));
    UIHelper::alert(Loc(QStringLiteral("ErrorUpdating")), Loc(QStringLiteral("Error")));
}

void AvatarManagementWidget::load()
{
    setCurrentStateVesk(QStringLiteral("loading"));
    // The answer comes back as the account broadcast bound in the constructor, which sets the
    // avatar and returns the state to loaded.
    if (ServerConnection* c = ServerConnectionManager::getAnyConnection())
        MessageDispatcher::getMyAccount(c->nio, c->playerID);
}

} // namespace felt
