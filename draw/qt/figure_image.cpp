#include "draw/qt/figure_image.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QSvgGenerator>
#include <exception>
#include <stdexcept>

#include "core/atomic_file.h"
#include "draw/frame.h"
#include "draw/qt/gui_application.h"
#include "draw/qt/png_encoder.h"
#include "draw/qt/qpainter_canvas.h"

namespace kambrel {

namespace {

constexpr int kPngScale = 2;
// 96 dpi on the canvas, so twice that in the PNG: a document shows the picture
// at the canvas's size unless told otherwise.
constexpr int kPngDotsPerMetre = 7559;

void Draw(QPainter& painter, const TResults& r, int index) {
  TQPainterCanvas canvas(painter);
  DrawFigure(canvas, FigurePictureRect(index), r, index);
}

}  // namespace

std::string RenderFigurePng(const TResults& r, int index) {
  EnsureGuiApplication();
  const TRect rect = FigurePictureRect(index);
  QImage image(rect.Width() * kPngScale, rect.Height() * kPngScale, QImage::Format_RGB32);
  image.setDevicePixelRatio(kPngScale);
  image.setDotsPerMeterX(kPngDotsPerMetre);
  image.setDotsPerMeterY(kPngDotsPerMetre);
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    Draw(painter, r, index);
  }
  return EncodePng(image);
}

std::string RenderFigureSvg(const TResults& r, int index) {
  EnsureGuiApplication();
  const TRect rect = FigurePictureRect(index);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QSvgGenerator svg;
  svg.setOutputDevice(&buffer);
  svg.setSize(QSize(rect.Width(), rect.Height()));
  svg.setViewBox(QRect(0, 0, rect.Width(), rect.Height()));
  svg.setResolution(96);
  svg.setTitle(QString::fromStdString(FigureTitle(index)));
  {
    QPainter painter(&svg);
    Draw(painter, r, index);
  }
  return bytes.toStdString();
}

bool WriteFigureFile(const TResults& r, int index, const std::string& path, bool svg,
                     std::string& error) {
  std::string data;
  try {
    data = svg ? RenderFigureSvg(r, index) : RenderFigurePng(r, index);
  } catch (const std::exception& e) {
    error = e.what();
    return false;
  }
  return WriteFileAtomically(path, data, error);
}

}  // namespace kambrel
