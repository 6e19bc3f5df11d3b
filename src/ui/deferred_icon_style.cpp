/*
 * Delays loading a style's standard icons until they are needed. standardIcon returns a QIcon
 * around an engine that only remembers the request; the first drawing or size query goes through
 * Icon(), which asks the base style and keeps the result for later calls.
 */
#include "deferred_icon_style.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QWidget>

namespace zendolo::ui {

namespace {

/// An icon asked of a style, read from it the first time it is drawn or measured.
class DeferredIconEngine final : public QIconEngine {
 public:
  DeferredIconEngine(const QStyle* style, QStyle::StandardPixmap which, const QWidget* widget)
      : style_(const_cast<QStyle*>(style)), which_(which), widget_(const_cast<QWidget*>(widget)) {}

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    Icon().paint(painter, rect, Qt::AlignCenter, mode, state);
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return Icon().pixmap(size, mode, state);
  }
  QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override {
    return Icon().pixmap(size, scale, mode, state);
  }
  QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return Icon().actualSize(size, mode, state);
  }
  QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
    return Icon().availableSizes(mode, state);
  }
  bool isNull() override { return Icon().isNull(); }
  // The copy takes read_ and icon_ along, so cloning an icon already read causes no second read.
  QIconEngine* clone() const override { return new DeferredIconEngine(*this); }

 private:
  const QIcon& Icon() {
    // If the style is gone before the first read, the empty icon_ is returned; after a read the
    // style is no longer needed.
    if (!read_ && style_) {
      icon_ = style_->standardIcon(which_, nullptr, widget_);
      read_ = true;
    }
    return icon_;
  }

  // Watched, not changed: the style or the widget may go before the icon.
  QPointer<QStyle> style_;
  QStyle::StandardPixmap which_;
  QPointer<QWidget> widget_;
  bool read_ = false;
  QIcon icon_;
};

}  // namespace

// The option is dropped, as it may not outlive the call. Passing the base style rather than this
// one keeps the later read from yielding another deferred icon.
QIcon DeferredIconStyle::standardIcon(StandardPixmap icon, const QStyleOption*, const QWidget* widget) const {
  return QIcon(new DeferredIconEngine(baseStyle(), icon, widget));
}

void DeferredIconStyle::Install() {
  if (!qobject_cast<DeferredIconStyle*>(QApplication::style())) QApplication::setStyle(new DeferredIconStyle);
}

}  // namespace zendolo::ui
