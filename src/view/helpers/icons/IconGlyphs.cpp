/*
 * Keeps a fixed table of outlines in SVG path syntax and answers lookups by exact, case-sensitive
 * name. Both public methods read the same table, so they agree on which names exist. The table is
 * built at the first lookup and stays unchanged afterwards, which means a new icon needs nothing
 * more than a new entry.
 */
#include "view/helpers/icons/IconGlyphs.h"

#include <QHash>

namespace felt {

namespace {
// The outlines are written as SVG path data: capital letters take absolute coordinates, small ones
// offsets from the current point. In ic_menu_white_3x, "M3 6h18v2H3z" goes to (3, 6), 18 right, 2
// down, back to x = 3 and closes, which gives a bar of 18 by 2; the other two bars start at y = 11
// and 16. Numbers may run together where the syntax allows it, so "a.5.5" holds two radii of 0.5.
const QHash<QString, QString>& glyphs()
{
    // Many circles are one large arc that ends 0.001 beside its start, because SVG skips an arc
    // whose two ends coincide; rounding that offset to 0 would make the circle vanish. In
    // ic_access_time_white_3x the outer circle and the inner one have opposite sweep flags, so the
    // ring stays hollow under both the nonzero and the even-odd fill rule. Keep the direction when
    // editing such a pair. If a name is entered twice, the later outline replaces the earlier one
    // without a warning.
    static const QHash<QString, QString> g{
        {QStringLiteral("ic_close_white_3x"), QStringLiteral("M6.4 5L12 10.6 17.6 5 19 6.4 13.4 12 19 17.6 17.6 19 12 13.4 6.4 19 5 17.6 10.6 12 5 6.4z")},
        {QStringLiteral("ic_refresh_white_3x"), QStringLiteral("M12 4a8 8 0 1 0 7.75 10h-2.1A6 6 0 1 1 12 6c1.66 0 3.14.69 4.22 1.78L13 11h7V4l-2.35 2.35A7.96 7.96 0 0 0 12 4z")},
        {QStringLiteral("ic_update_white_3x"), QStringLiteral("M21 10.1h-6.8l2.7-2.8A7 7 0 1 0 19 12h2a9 9 0 1 1-2.6-6.4L21 3z M11.5 8H13v4.2l3.5 2.1-.8 1.3-4.2-2.6z")},
        {QStringLiteral("ic_menu_white_3x"), QStringLiteral("M3 6h18v2H3z M3 11h18v2H3z M3 16h18v2H3z")},
        {QStringLiteral("medal"), QStringLiteral("M7 2h4l1.6 4.2L14.2 2H17l-3.2 7.3A6.5 6.5 0 1 1 9.6 9.2z M12 11a4.5 4.5 0 1 0 0.001 0z")},
        {QStringLiteral("ic_expand_more_white_3x"), QStringLiteral("M7.4 8.6L12 13.2l4.6-4.6L18 10l-6 6-6-6z")},
        {QStringLiteral("ic_expand_less_white_3x"), QStringLiteral("M7.4 15.4L12 10.8l4.6 4.6L18 14l-6-6-6 6z")},
        {QStringLiteral("ic_help_white_3x"), QStringLiteral("M12 2a10 10 0 1 0 0.001 0z M11 16h2v2h-2z M12 6a4 4 0 0 0-4 4h2a2 2 0 1 1 2 2h-1v3h2v-1.2A4 4 0 0 0 12 6z")},
        {QStringLiteral("ic_alarm_on_white_3x"), QStringLiteral("M12 4a9 9 0 1 0 0.001 0z M12 6a7 7 0 1 1-0.001 0z M10.5 14.4l-2.1-2.1-1.1 1.1 3.2 3.2 6-6-1.1-1.1z M7.3 1.6L8.6 3.1 3.9 7 2.6 5.5z M16.7 1.6l4.7 3.9-1.3 1.5-4.7-3.9z")},
        {QStringLiteral("addChipsIcon"), QStringLiteral("M10 3a7 7 0 1 0 0.001 0z M10 5.5a4.5 4.5 0 1 1-0.001 0z M16 13h2v3h3v2h-3v3h-2v-3h-3v-2h3z")},
        {QStringLiteral("ic_more_vert_white_3x"), QStringLiteral("M14 6a2 2 0 1 1-4 0a2 2 0 1 1 4 0z M14 12a2 2 0 1 1-4 0a2 2 0 1 1 4 0z M14 18a2 2 0 1 1-4 0a2 2 0 1 1 4 0z")},
        {QStringLiteral("ic_chevron_left_white_3x"), QStringLiteral("M15.4 7.4L14 6l-6 6 6 6 1.4-1.4L10.8 12z")},
        {QStringLiteral("ic_chevron_right_white_3x"), QStringLiteral("M8.6 7.4L10 6l6 6-6 6-1.4-1.4L13.2 12z")},
        {QStringLiteral("ic_repeat_one_white_3x"), QStringLiteral("M7 7h10v3l4-4-4-4v3H5v6h2z M17 17H7v-3l-4 4 4 4v-3h12v-6h-2z M11 9h2v6h-2z")},
        {QStringLiteral("ic_grid_on_white_3x"), QStringLiteral("M4.00 4.00h4.33v4.33h-4.33z M9.83 4.00h4.33v4.33h-4.33z M15.67 4.00h4.33v4.33h-4.33z M4.00 9.83h4.33v4.33h-4.33z M9.83 9.83h4.33v4.33h-4.33z M15.67 9.83h4.33v4.33h-4.33z M4.00 15.67h4.33v4.33h-4.33z M9.83 15.67h4.33v4.33h-4.33z M15.67 15.67h4.33v4.33h-4.33z")},
        {QStringLiteral("ic_format_list_numbered_white_3x"), QStringLiteral("M9 6h12v2H9z M9 11h12v2H9z M9 16h12v2H9z M3 5h2.5v4H4.2V6.2H3z M3 10.5h3v1.2l-1.6 1.6H6v1.2H3v-1.1l1.7-1.7H3z M3 15.5h3v3.5H3v-1.1h1.8v-.3H3.6v-.8h1.2v-.2H3z")},
        {QStringLiteral("ic_add_circle_white_3x"), QStringLiteral("M12 2a10 10 0 1 0 0.001 0z M11 7h2v4h4v2h-4v4h-2v-4H7v-2h4z")},
        {QStringLiteral("ic_notifications_white_3x"), QStringLiteral("M12 22a2 2 0 0 0 2-2h-4a2 2 0 0 0 2 2z M18 16v-5a6 6 0 0 0-5-5.9V4a1 1 0 0 0-2 0v1.1A6 6 0 0 0 6 11v5l-2 2v1h16v-1z")},
        {QStringLiteral("ic_access_time_white_3x"), QStringLiteral("M12 2a10 10 0 1 0 0.001 0z M12 4a8 8 0 1 1-0.001 0z M11 7h1.5v5.2l4 2.4-.8 1.2-4.7-2.8z")},
        {QStringLiteral("ic_delete_white_3x"), QStringLiteral("M6 19a2 2 0 0 0 2 2h8a2 2 0 0 0 2-2V7H6z M19 4h-3.5l-1-1h-5l-1 1H5v2h14z")},
        {QStringLiteral("ic_backup_white_3x"), QStringLiteral("M19.35 10.04A7.49 7.49 0 0 0 12 4a7.5 7.5 0 0 0-6.65 4.04A6 6 0 0 0 6 20h13a5 5 0 0 0 .35-9.96z M14 13v4h-4v-4H7l5-5 5 5z")},
        {QStringLiteral("ic_arrow_back_white_3x"), QStringLiteral("M20 11H7.8l5.6-5.6L12 4l-8 8 8 8 1.4-1.4L7.8 13H20z")},
        {QStringLiteral("ic_phonelink_lock_white_3x"), QStringLiteral("M6 1h10a2 2 0 0 1 2 2v18a2 2 0 0 1-2 2H6a2 2 0 0 1-2-2V3a2 2 0 0 1 2-2z M6 4v16h10V4z M9 12h4v4H9z M9.6 12v-1.2a1.4 1.4 0 0 1 2.8 0V12h-.9v-1.2a.5.5 0 0 0-1 0V12z")},
        {QStringLiteral("ic_account_box_white_3x"), QStringLiteral("M5 3h14a2 2 0 0 1 2 2v14a2 2 0 0 1-2 2H5a2 2 0 0 1-2-2V5a2 2 0 0 1 2-2z M12 6a3 3 0 1 0 0.001 0z M6 18h12v-1c0-2-4-3.1-6-3.1S6 15 6 17z")},
        {QStringLiteral("ic_lock_outline_white_3x"), QStringLiteral("M6 9h12a1 1 0 0 1 1 1v10a1 1 0 0 1-1 1H6a1 1 0 0 1-1-1V10a1 1 0 0 1 1-1z M7 11v8h10v-8z M8 9V7a4 4 0 0 1 8 0v2h-2V7a2 2 0 0 0-4 0v2z M11 13.5h2v3h-2z")},
        {QStringLiteral("ic_lock_open_white_3x"), QStringLiteral("M6 9h12a1 1 0 0 1 1 1v10a1 1 0 0 1-1 1H6a1 1 0 0 1-1-1V10a1 1 0 0 1 1-1z M7 11v8h10v-8z M14 9V7a4 4 0 0 1 8 0v1h-2V7a2 2 0 0 0-4 0v2z M11 13.5h2v3h-2z")},
        {QStringLiteral("ic_apps_white_3x"), QStringLiteral("M4.00 4.00h3.33v3.33h-3.33z M10.33 4.00h3.33v3.33h-3.33z M16.67 4.00h3.33v3.33h-3.33z M4.00 10.33h3.33v3.33h-3.33z M10.33 10.33h3.33v3.33h-3.33z M16.67 10.33h3.33v3.33h-3.33z M4.00 16.67h3.33v3.33h-3.33z M10.33 16.67h3.33v3.33h-3.33z M16.67 16.67h3.33v3.33h-3.33z")},
        {QStringLiteral("ic_settings_white_3x"), QStringLiteral("M21.50 12.00 L21.32 13.85 L18.65 14.76 L17.99 16.00 L18.72 18.72 L17.28 19.90 L14.76 18.65 L13.40 19.06 L12.00 21.50 L10.15 21.32 L9.24 18.65 L8.00 17.99 L5.28 18.72 L4.10 17.28 L5.35 14.76 L4.94 13.40 L2.50 12.00 L2.68 10.15 L5.35 9.24 L6.01 8.00 L5.28 5.28 L6.72 4.10 L9.24 5.35 L10.60 4.94 L12.00 2.50 L13.85 2.68 L14.76 5.35 L16.00 6.01 L18.72 5.28 L19.90 6.72 L18.65 9.24 L19.06 10.60z M15 12a3 3 0 1 0-6 0a3 3 0 1 0 6 0z")},
        {QStringLiteral("ic_search_white_3x"), QStringLiteral("M15.5 14h-.8l-.3-.3A6.5 6.5 0 1 0 14 15.5l.3.3v.8l5 5 1.5-1.5z M9.5 5a4.5 4.5 0 1 1-0.001 0z")},
        {QStringLiteral("ic_home_white_3x"), QStringLiteral("M10 20v-6h4v6h5v-8h3L12 3 2 12h3v8z")},
        {QStringLiteral("ic_poll_white_3x"), QStringLiteral("M5 3h14a2 2 0 0 1 2 2v14a2 2 0 0 1-2 2H5a2 2 0 0 1-2-2V5a2 2 0 0 1 2-2z M7 10v7h2v-7z M11 7v10h2V7z M15 13v4h2v-4z")},
        {QStringLiteral("ic_person_add_white_3x"), QStringLiteral("M15 4a4 4 0 1 0 0.001 0z M7 20v-2c0-2.7 5.3-4 8-4s8 1.3 8 4v2z M5 8h2v3h3v2H7v3H5v-3H2v-2h3z")},
        {QStringLiteral("ic_account_balance_white_3x"), QStringLiteral("M4 10h3v7H4z M10.5 10h3v7h-3z M2 19h20v3H2z M17 10h3v7h-3z M12 1L2 6v2h20V6z")},
    };
    // Returning a reference avoids copying the table at each lookup; it stays valid because the
    // static lives until the program ends.
    return g;
}
} // namespace

// An unknown name gives a null string, not an error. No entry has an empty outline, so an empty
// result means that the name isn't in the table.
QString IconGlyphs::path(const QString& name) const
{
    return glyphs().value(name);
}

// Needs the full key: "ic_home_white_3x" is found, while "home" or "IC_HOME_WHITE_3X" is not.
bool IconGlyphs::has(const QString& name) const
{
    return glyphs().contains(name);
}

} // namespace felt
