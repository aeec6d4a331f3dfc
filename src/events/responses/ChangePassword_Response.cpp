/*
 * Stores an error id and derives the matching text through Loc, so that the two change together.
 */
#include "events/responses/ChangePassword_Response.h"

#include "Loc.h"

namespace felt {

void ChangePassword_Response::errorMessageID(qint32 id)
{
    m_errorMessageID = id;
    switch (id) {
    case ERROR_MESSAGE____NEW_PASSWORDS_DONT_MATCH:
        errorMessage = Loc(QStringLiteral("ERROR_MESSAGE____NEW_PASSWORDS_DONT_MATCH"));
        break;
    case ERROR_MESSAGE____OLD_PASS_DOESNT_MATCH:
        errorMessage = Loc(QStringLiteral("ERROR_MESSAGE____OLD_PASS_DOESNT_MATCH"));
        break;
    default:
        // Drops the text of an earlier id when the record is reused.
        errorMessage.clear();
        break;
    }
}

} // namespace felt
