#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>

namespace felt {

// The device's photo library: permission, a browser that returns one chosen
// item, and the loading of that item's bytes. One backend per platform.
class PhotoSource : public QObject {
    Q_OBJECT
public:
    enum class Permission { Granted, Denied, NotDetermined };

    // What loading an item gave at once: its bytes, or nothing yet (the
    // answer then comes as loaded() or loadFailed()).
    struct LoadResult {
        bool ready = false;
        QByteArray bytes;
    };

    using QObject::QObject;
    ~PhotoSource() override = default;

    virtual bool canBrowse() const = 0;
    virtual Permission permission() const = 0;
    // Asks the player; the answer comes as permissionAnswered(). false when
    // the request cannot be made.
    virtual bool requestPermission() = 0;
    // Opens the browser; the answer comes as selected() or cancelled().
    virtual void browse() = 0;
    virtual LoadResult load(const QString& item) = 0;

signals:
    void permissionAnswered(bool granted);
    // item: the chosen file, or empty when the platform names none.
    void selected(const QString& item);
    void cancelled();
    // The browser could not be shown at all.
    void browseFailed();
    void loaded(const QByteArray& bytes);
    void loadFailed();
};

// A photo library that tests script: each answer is chosen in advance.
class ScriptedPhotoSource : public PhotoSource {
    Q_OBJECT
public:
    using PhotoSource::PhotoSource;

    bool browsing = true;
    Permission current = Permission::Granted;
    bool requestPossible = true;
    bool grantOnRequest = true;
    bool cancelBrowser = false;
    QString chosenItem;
    QByteArray bytes;
    bool asynchronous = false;
    bool failAsyncLoad = false;

    int permissionRequests = 0;
    int browserOpened = 0;
    QStringList loads;

    bool canBrowse() const override { return browsing; }
    Permission permission() const override { return current; }
    bool requestPermission() override
    {
        ++permissionRequests;
        if (!requestPossible)
            return false;
        current = grantOnRequest ? Permission::Granted : Permission::Denied;
        emit permissionAnswered(grantOnRequest);
        return true;
    }
    void browse() override
    {
        ++browserOpened;
        if (cancelBrowser)
            emit cancelled();
        else
            emit selected(chosenItem);
    }
    LoadResult load(const QString& item) override
    {
        loads.append(item);
        if (asynchronous) {
            if (failAsyncLoad)
                emit loadFailed();
            else
                emit loaded(bytes);
            return {};
        }
        return {true, bytes};
    }
};

} // namespace felt
