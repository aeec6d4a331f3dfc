#pragma once

#include <QString>

namespace felt {

// The outcome of a password change; filled by the decoder.
struct ChangePassword_Response {
    static constexpr qint32 ERROR_MESSAGE____NEW_PASSWORDS_DONT_MATCH = 1;
    static constexpr qint32 ERROR_MESSAGE____OLD_PASS_DOESNT_MATCH = 2;

    bool isSuccess = false;
    QString errorMessage; // empty for an id without a text

    // Stores the error id and sets errorMessage from it.
    void errorMessageID(qint32 id);
    qint32 errorMessageID() const { return m_errorMessageID; }

private:
    qint32 m_errorMessageID = 0;
};

} // namespace felt
