// scale-icon: enlarges the program's pixel-art icon by a whole factor, each pixel becoming a
// square block, so that the larger icons show the same picture without blur.
//
// Usage: scale-icon INPUT.png FACTOR OUTPUT.png

#include <QImage>
#include <QString>

#include <cstdio>

int main(int argc, char *argv[])
{
    if (argc != 4) {
        std::fprintf(stderr, "Usage: scale-icon INPUT.png FACTOR OUTPUT.png\n");
        return 2;
    }
    bool isNumber = false;
    const int factor = QString::fromLocal8Bit(argv[2]).toInt(&isNumber);
    if (!isNumber || factor < 1 || factor > 64) {
        std::fprintf(stderr, "scale-icon: the factor must be a whole number from 1 to 64\n");
        return 2;
    }
    const QImage picture =
        QImage(QString::fromLocal8Bit(argv[1]), "PNG").convertToFormat(QImage::Format_ARGB32);
    if (picture.isNull()) {
        std::fprintf(stderr, "scale-icon: cannot read %s as PNG\n", argv[1]);
        return 1;
    }

    QImage enlarged(picture.size() * factor, QImage::Format_ARGB32);
    for (int y = 0; y < enlarged.height(); ++y) {
        for (int x = 0; x < enlarged.width(); ++x)
            enlarged.setPixel(x, y, picture.pixel(x / factor, y / factor));
    }
    if (!enlarged.save(QString::fromLocal8Bit(argv[3]), "PNG")) {
        std::fprintf(stderr, "scale-icon: cannot write %s\n", argv[3]);
        return 1;
    }
    return 0;
}
