#pragma once

#include "util/URLRequestHelper.h"

#include <QHash>
#include <QString>

namespace felt {

// The sign-up form as data: its local checks, its web variables and where a
// server error code puts its text. Field names are those of the web form.
struct RegisterForm {
    QString username;
    QString password;
    QString passwordConfirm;
    QString nickName;
    QString email;
    QString firstName;
    QString lastName;

    // The field errors of a submission, by field name; empty when it passes.
    QHash<QString, QString> validate() const;
    URLRequestHelper::Variables variables(int signupTypeID) const;
    // SHA-1 of last name, separator and first name, as the endpoint expects.
    static QString secHash(const QString& firstName, const QString& lastName);
    // 6 in a debug build, else 4 on Android, 3 on iOS, else -1.
    static int signupTypeFor(bool debugBuild, bool android, bool ios);
    static int signupTypeID();

    // Where a server error shows: a field name, "alert" (a second alert) or
    // "" (nothing more), with the text to show.
    struct Placement {
        QString target;
        QString text;
    };
    static Placement serverError(int errorCode, const QString& message);
};

} // namespace felt
