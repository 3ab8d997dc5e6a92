#pragma once

#include <QFont>
#include <QString>

// Returns family at pixelSize pixels when that family is installed and fixed-pitch; otherwise the
// system's fixed-pitch font at that size, so that columns of figures stay aligned.
QFont fixedPitchFont(const QString &family, int pixelSize);
