/*
 * Shows a pixmap at the widget's top-left corner over a see-through background, then the focus
 * frame. loadPicture takes named resource pictures through the shared pixmap cache, and setPicture
 * takes any pixmap and forgets the name.
 */
#include "ImageControl.h"

#include "ResourceImages.h"

#include <QPainter>
#include <QPixmapCache>

ImageControl::ImageControl(QWidget* parent) : VbControl(parent) {
  setScale(Scale::Twips);
  setAttribute(Qt::WA_TranslucentBackground);
}

void ImageControl::setPicture(const QPixmap& picture, bool fitToPicture) {
  picture_ = picture;
  pictureName_.clear();
  if (fitToPicture && !picture.isNull()) resize(picture.size());
  update();
}

void ImageControl::loadPicture(const QString& name) {
  if (name == pictureName_) return;  // already showing: no repaint
  // Hovering reloads skins on every move of the pointer: keep them decoded.
  const QString key = QStringLiteral("res:") + name;
  QPixmap pixmap;
  if (!QPixmapCache::find(key, &pixmap)) {
    pixmap = QPixmap::fromImage(res::LoadResPicture(name));
    QPixmapCache::insert(key, pixmap);
  }
  setPicture(pixmap, false);
  // Set after setPicture, which clears it, so the next loadPicture of this same name returns early
  // without a repaint.
  pictureName_ = name;
}

void ImageControl::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (!picture_.isNull()) painter.drawPixmap(0, 0, picture_);
  paintFocusFrame(painter);
}
