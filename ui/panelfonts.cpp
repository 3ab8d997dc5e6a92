#include "panelfonts.h"

#include <QFontDatabase>
#include <QFontInfo>

QFont fixedPitchFont(const QString &family, int pixelSize)
{
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    const QFontInfo chosen(font);
    if (chosen.family() == family && chosen.fixedPitch())
        return font;

    QFont fallback = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    fallback.setPixelSize(pixelSize);
    fallback.setStyleHint(QFont::TypeWriter);
    fallback.setFixedPitch(true);
    return fallback;
}
