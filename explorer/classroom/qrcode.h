#pragma once

// A QR code of a text, drawn by libqrencode, as a picture a phone's camera reads from the
// projector.

#include <QImage>
#include <QString>

namespace classroom {

// Returns the QR code of text (medium error correction) as a black-on-white picture of
// moduleSize pixels a module with the standard four-module quiet zone; a null image where text
// is too long to encode.
QImage qrCode(const QString &text, int moduleSize);

} // namespace classroom
