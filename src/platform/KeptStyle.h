#pragma once
// Platform-internal: the style of a list's scroll bars and heading.
#include <QImage>
#include <QPainter>
#include <QProxyStyle>
#include <functional>
#include <vector>

class QWidget;

// The application's style, keeping what it drew of a scroll bar or a heading section and
// handing that picture out again while nothing it was drawn from has changed. The style draws
// these with shaded fills and translucent lines as tall or as wide as the list, which the
// painter hands to other threads piece by piece; a kept picture is copied in one go. A heading's
// text too wide for its column is cut with "…".
class KeptStyle : public QProxyStyle {
  public:
    KeptStyle();
    // The one instance, ending with the application.
    static KeptStyle* instance();

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;

  private:
    struct Kept {
        std::vector<qint64> key;
        QPen pen;
        QBrush brush;
        QFont font;
        QImage picture;
    };
    // Draws with `draw` onto the painter what the style would draw at `rect`, from a kept
    // picture when one has the same key and the painter the same state.
    void drawKept(std::vector<qint64> key, const QRect& rect, QPainter* painter,
                  const std::function<void(QPainter*)>& draw) const;

    mutable std::vector<Kept> kept_; // the most recently used first
};
