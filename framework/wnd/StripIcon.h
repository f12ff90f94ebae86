#pragma once
// Internal to framework/: a button image of a toolbar strip. At the image's own size it is the
// strip's pixels, set by hand for that grid; at any other size (a scaled screen asks for 1.5 or
// 2 device pixels to a pixel) it is drawn afresh from the strip's shapes at that size, so its
// edges stay sharp instead of being blown up. Without shapes every size gets the pixels.

#include <QIcon>

#include <memory>

class QPixmap;
class QSvgRenderer;

// The strip's shapes: an SVG drawing of the whole strip; nullptr when the path is empty or the
// drawing cannot be read.
std::shared_ptr<QSvgRenderer> LoadStripShapes(const QString& path);

// The image at `index` of a strip of images of `size` pixels side by side.
QIcon MakeStripIcon(const QPixmap& strip, std::shared_ptr<QSvgRenderer> shapes, int index,
                    QSize size);
