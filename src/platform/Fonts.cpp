/*
 * Stores the shared font settings; both flags are taken on every call, while fontChanged needs a
 * non-empty family that differs from the current one.
 */
#include "platform/Fonts.h"

namespace felt {

Fonts* Fonts::instance()
{
    static Fonts* self = new Fonts;
    return self;
}

void Fonts::updateFONT(const QString& family, bool isTextBlockTextRenderer, bool isRegularFontSizing)
{
    Fonts* f = instance();
    f->m_textBlock = isTextBlockTextRenderer;
    f->m_regularSizing = isRegularFontSizing;
    if (family.isEmpty() || family == f->m_font)
        return;
    f->m_font = family;
    emit f->fontChanged(family);
}

} // namespace felt
