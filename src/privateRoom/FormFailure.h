#pragma once

#include <QString>
#include <QStringList>

namespace felt {

// The first check a game-creation form fails: the text key shown (with its
// arguments), the field it is shown on and the page (tab) that holds the field.
// A form's validator returns this or the request it would send.
struct FormFailure {
    QString key;
    QStringList args;
    QString field;
    int page = 0;

    bool operator==(const FormFailure&) const = default;
};

} // namespace felt
