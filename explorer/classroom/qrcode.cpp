/*
 * Has libqrencode encode the text, then paints each dark module as a square on a white image,
 * whose unpainted border is the quiet zone.
 */
#include "qrcode.h"

#include <qrencode.h>

#include <QPainter>

#include <memory>

namespace classroom {

namespace {

struct FreeCode
{
    void operator()(QRcode *code) const { QRcode_free(code); }
};

} // namespace

QImage qrCode(const QString &text, int moduleSize)
{
    const QByteArray bytes = text.toUtf8();
    // Version 0 lets the library choose the code's size, and the deleter frees the code on each
    // return below.
    const std::unique_ptr<QRcode, FreeCode> code(
        QRcode_encodeString8bit(bytes.constData(), 0, QR_ECLEVEL_M));
    if (!code || moduleSize < 1)
        return {};
    constexpr int kQuiet = 4;
    const int modules = code->width;
    // A code 29 modules wide at 10 pixels each gives (29 + 8) * 10 = 370 pixels a side.
    const int side = (modules + 2 * kQuiet) * moduleSize;
    QImage picture(side, side, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    for (int y = 0; y < modules; ++y) {
        for (int x = 0; x < modules; ++x) {
            // The lowest bit of each module says whether it is dark.
            if (code->data[y * modules + x] & 1)
                painter.fillRect((x + kQuiet) * moduleSize, (y + kQuiet) * moduleSize, moduleSize,
                                 moduleSize, Qt::black);
        }
    }
    return picture;
}

} // namespace classroom
