// Writes the star icon as a PNG file of the given size, for the icon theme.
// Used at build time, so that the installed icons come from the same drawer as
// the window's.
#include <QImage>
#include <QString>
#include <cstdio>
#include <cstdlib>

#include "star_icon.h"

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s SIZE FILE.png\n", argv[0]);
        return 2;
    }
    const int size = std::atoi(argv[1]);
    if (size <= 0) {
        std::fprintf(stderr, "%s: bad size %s\n", argv[0], argv[1]);
        return 2;
    }
    const QImage star = wavemix::MakeStarIcon().convertToFormat(QImage::Format_ARGB32);
    // Whole multiples keep the drawn pixels crisp; other sizes are smoothed.
    const Qt::TransformationMode mode =
        size % star.width() == 0 ? Qt::FastTransformation : Qt::SmoothTransformation;
    const QImage icon = star.scaled(size, size, Qt::IgnoreAspectRatio, mode);
    if (!icon.save(QString::fromLocal8Bit(argv[2]), "PNG")) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[2]);
        return 1;
    }
    return 0;
}
