#include "star_icon.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QVector3D>
#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <numbers>

namespace wavemix {
namespace {

constexpr int kSize = 64;
constexpr int kPoints = 5;
constexpr double kOuterRadius = 30.5;
constexpr double kInnerRadius = 12.5;
// Height of the star's centre above its points, in pixels: the ridges run
// from the centre down to the points and the notches.
constexpr double kRidgeHeight = 14.0;

// The ramp that every colour of the star is taken from: deep brown through
// orange to pale yellow, t from 0 to 1.
QRgb Orange(double t) {
    struct Stop {
        double t;
        int r, g, b;
    };
    static constexpr std::array<Stop, 4> kStops{{
        {0.0, 90, 30, 0},
        {0.45, 230, 110, 10},
        {0.75, 255, 165, 40},
        {1.0, 255, 240, 170},
    }};
    t = std::clamp(t, 0.0, 1.0);
    for (std::size_t i = 1; i < kStops.size(); ++i) {
        if (t <= kStops[i].t) {
            const Stop& a = kStops[i - 1];
            const Stop& b = kStops[i];
            const double f = (t - a.t) / (b.t - a.t);
            return qRgb(static_cast<int>(std::lround(a.r + f * (b.r - a.r))),
                        static_cast<int>(std::lround(a.g + f * (b.g - a.g))),
                        static_cast<int>(std::lround(a.b + f * (b.b - a.b))));
        }
    }
    return qRgb(kStops.back().r, kStops.back().g, kStops.back().b);
}

QList<QRgb> Palette() {
    QList<QRgb> colors;
    colors.reserve(256);
    colors.append(qRgba(0, 0, 0, 0));
    for (int i = 0; i < 255; ++i) colors.append(Orange(i / 254.0));
    return colors;
}

int NearestColor(QRgb pixel, const QList<QRgb>& palette) {
    int best = 1;
    int bestDistance = INT_MAX;
    for (int i = 1; i < palette.size(); ++i) {
        const int dr = qRed(pixel) - qRed(palette[i]);
        const int dg = qGreen(pixel) - qGreen(palette[i]);
        const int db = qBlue(pixel) - qBlue(palette[i]);
        const int distance = dr * dr + dg * dg + db * db;
        if (distance < bestDistance) {
            bestDistance = distance;
            best = i;
        }
    }
    return best;
}

// Brightness of a facet lit from the upper left and a little from the front.
double Lighting(QVector3D a, QVector3D b, QVector3D c) {
    QVector3D normal = QVector3D::crossProduct(b - a, c - a).normalized();
    if (normal.z() < 0) normal = -normal;
    const QVector3D light = QVector3D(-0.6f, -0.7f, 0.8f).normalized();
    return std::max(0.0f, QVector3D::dotProduct(normal, light));
}

}  // namespace

QImage MakeStarIcon() {
    QImage canvas(kSize, kSize, QImage::Format_ARGB32);
    canvas.fill(Qt::transparent);
    {
        QPainter painter(&canvas);
        painter.setRenderHint(QPainter::Antialiasing);
        const QPointF centre(kSize / 2.0, kSize / 2.0 + 1.0);
        const QVector3D apex(centre.x(), centre.y(), kRidgeHeight);
        // Ten outline vertices, point and notch in turn, the first point upward.
        std::array<QPointF, 2 * kPoints> outline;
        for (int i = 0; i < 2 * kPoints; ++i) {
            const double radius = i % 2 == 0 ? kOuterRadius : kInnerRadius;
            const double angle = -std::numbers::pi / 2 + i * std::numbers::pi / kPoints;
            outline[i] = centre + QPointF(radius * std::cos(angle), radius * std::sin(angle));
        }
        // Each arm has two facets, one on either side of its ridge; each facet
        // is shaded by its slope to the light, lighter towards the centre.
        for (int i = 0; i < 2 * kPoints; ++i) {
            const QPointF& p = outline[i];
            const QPointF& q = outline[(i + 1) % (2 * kPoints)];
            const double light =
                Lighting(apex, QVector3D(p.x(), p.y(), 0), QVector3D(q.x(), q.y(), 0));
            QPainterPath facet;
            facet.moveTo(centre);
            facet.lineTo(p);
            facet.lineTo(q);
            facet.closeSubpath();
            QLinearGradient shade(centre, (p + q) / 2);
            shade.setColorAt(0, QColor(Orange(0.25 + 0.75 * light)));
            shade.setColorAt(1, QColor(Orange(0.1 + 0.7 * light)));
            painter.setPen(Qt::NoPen);
            painter.setBrush(shade);
            painter.drawPath(facet);
        }
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(QColor(Orange(0.05)), 1.0));
        painter.drawPolygon(outline.data(), static_cast<int>(outline.size()));
    }

    // 256 colours: index 0 for the ground, the ramp for the star. Edge pixels
    // that are at least half covered become opaque.
    const QList<QRgb> palette = Palette();
    QImage icon(kSize, kSize, QImage::Format_Indexed8);
    icon.setColorTable(palette);
    for (int y = 0; y < kSize; ++y) {
        const QRgb* source = reinterpret_cast<const QRgb*>(canvas.constScanLine(y));
        uchar* target = icon.scanLine(y);
        for (int x = 0; x < kSize; ++x) {
            target[x] =
                qAlpha(source[x]) < 128 ? 0 : static_cast<uchar>(NearestColor(source[x], palette));
        }
    }
    return icon;
}

}  // namespace wavemix
