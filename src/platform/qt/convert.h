/*
 * Carries text both ways between the program and Qt, and images to Qt; the results own their data.
 */
#pragma once

#include <QImage>
#include <QString>

#include "base/image.h"
#include "base/text.h"

namespace folivo {

[[nodiscard]] inline QString ToQt(TextView text) {
  return QString(reinterpret_cast<const QChar*>(text.data()), static_cast<qsizetype>(text.size()));
}
[[nodiscard]] inline Text FromQt(const QString& text) { return text.toStdU16String(); }

// A copy of the pixels.
[[nodiscard]] inline QImage ToQt(const Image& image) {
  const auto* bytes = reinterpret_cast<const uchar*>(image.Pixels().data());
  // The inner QImage merely refers to the caller's pixels, so without the copy it would dangle
  // once the image is gone.
  return QImage(bytes, image.Width(), image.Height(), QImage::Format_ARGB32).copy();
}

}  // namespace folivo
