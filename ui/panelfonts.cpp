/*
 * Asks Qt which font it would really use for a family, and turns to the system's where that is
 * another face or not fixed-pitch.
 */
#include "panelfonts.h"

#include <QFontDatabase>
#include <QFontInfo>

QFont fixedPitchFont(const QString &family, int pixelSize)
{
    const auto sized = [pixelSize](QFont font) {
        font.setPixelSize(pixelSize);
        font.setStyleHint(QFont::TypeWriter);
        font.setFixedPitch(true);
        return font;
    };
    const QFont font = sized(QFont(family));
    const QFontInfo chosen(font);
    // Qt substitutes silently for a missing family, so the resolved name is compared.
    if (chosen.family() == family && chosen.fixedPitch())
        return font;
    return sized(QFontDatabase::systemFont(QFontDatabase::FixedFont));
}
