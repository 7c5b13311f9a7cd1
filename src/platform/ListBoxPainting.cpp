#include "platform/ControlImpl.h"
#include "platform/Graphics.h"
#include "platform/ListBoxView.h"
#include "platform/PictureImpl.h"
#include <QFontMetrics>
#include <QHeaderView>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace {

// Sizes seen by one list stay few (its columns by its row height); past this many the list's
// columns were resized often and the old sizes go.
constexpr size_t MaxCellPictures = 64;
// Enough for the texts of the columns of a long list; past it the old ones go together.
constexpr size_t MaxCutTexts = 2048;

// Where a row's own content starts in column 0: after its depth's indentation and arrow.
int contentLeft(const ListBoxTree& tree, int32_t row, int column) {
    if (column != 0 || !tree.list.hierarchical())
        return 0;
    QRect arrow = tree.arrowRect(row);
    return arrow.right() + 1 - tree.cellRect(row, 0).left();
}

} // namespace

Picture& CellPictures::fresh(Use use, QSize size, const ListBox& list) {
    const int w = std::max(1, size.width());
    const int h = std::max(1, size.height());
    if (pictures_.size() >= MaxCellPictures)
        pictures_.clear();
    std::unique_ptr<Picture>& pic = pictures_[{use, w, h}];
    if (!pic)
        pic = std::make_unique<Picture>(w, h);
    // Its pixels went onto the cell premultiplied last time (see drawCellPicture); whatever
    // they were, the handler gets a clear picture of the usual kind.
    pic->impl().image.reinterpretAsFormat(QImage::Format_ARGB32);
    pic->impl().image.fill(Qt::transparent);
    pic->setTransparent(0);
    Graphics& g = pic->graphics();
    g.reset();
    g.setTextSize(list.textSize());
    g.setBold(list.bold());
    return *pic;
}

const CutTexts::Cut& CutTexts::cut(const QFont& font, const std::string& text, int room) {
    if (font != font_) {
        cuts_.clear();
        font_ = font;
    }
    auto found = cuts_.find({text, room});
    if (found != cuts_.end())
        return found->second;
    if (cuts_.size() >= MaxCutTexts)
        cuts_.clear();
    const QFontMetrics metrics(font);
    Cut c;
    c.shown = metrics.elidedText(latin1(text), Qt::ElideRight, room);
    c.width = metrics.horizontalAdvance(c.shown);
    return cuts_.emplace(std::make_pair(text, room), std::move(c)).first->second;
}

namespace ListBoxPainting {

namespace {

// Lays what a handler drew over the cell. The painter would premultiply every pixel on the way
// anyway, in small pieces; done once in place beforehand, the copy takes the painter's direct
// path, with the same result.
void drawCellPicture(QPainter& p, const QPoint& at, Picture& picture) {
    QImage& image = picture.impl().image;
    image.convertTo(QImage::Format_ARGB32_Premultiplied);
    p.drawImage(at, image);
}

const CutTexts::Cut& cutToRoom(const ListBoxTree& tree, int32_t row, int column, int room) {
    return tree.cutTexts.cut(tree.font(), tree.list.cell(row, column), room);
}

} // namespace

TextPlace textPlace(const ListBoxTree& tree, int32_t row, int column, QSize cell) {
    const ListBox& list = tree.list;
    TextPlace place;
    int left = contentLeft(tree, row, column) + 2;
    PicturePtr picture = column == 0 ? list.rowPicture(row) : nullptr;
    if (picture)
        left += picture->width() + 2;
    QFontMetrics metrics(tree.font());
    place.room = std::max(0, cell.width() - left - 2);
    place.x = left;
    // Only a text that is not left-aligned needs its shown width for its place; cutting a text
    // to its room measures it, which a cell whose handler draws the text itself can do without.
    const TextAlign align = list.columnAlignment(column);
    if (align == TextAlign::Center || align == TextAlign::Right) {
        const CutTexts::Cut& cut = cutToRoom(tree, row, column, place.room);
        place.shown = cut.shown;
        place.cut = true;
        place.x +=
            align == TextAlign::Center ? (place.room - cut.width) / 2 : place.room - cut.width;
    }
    place.y = (cell.height() + metrics.ascent() - metrics.descent()) / 2;
    return place;
}

void paintCell(const ListBoxTree& tree, QPainter& p, const QRect& r, int32_t row, int column,
               bool selected) {
    const ListBox& list = tree.list;
    const bool inList = row >= 0 && row < list.rowCount();

    // What a handler draws lies over whatever the list draws of its own. Without a handler
    // there is nothing of its to draw.
    Picture* background = list.CellBackgroundPaint
                              ? &tree.cellPictures.fresh(CellPictures::Background, r.size(), list)
                              : nullptr;
    bool ownBackground =
        background && list.CellBackgroundPaint(background->graphics(), row, column);
    if (!ownBackground && selected)
        p.fillRect(r, tree.palette().brush(QPalette::Highlight));
    if (background)
        drawCellPicture(p, r.topLeft(), *background);
    if (!inList)
        return;

    TextPlace place = textPlace(tree, row, column, r.size());
    Picture* text =
        list.CellTextPaint ? &tree.cellPictures.fresh(CellPictures::Text, r.size(), list) : nullptr;
    bool ownText = text && list.CellTextPaint(text->graphics(), row, column, place.x, place.y);
    if (!ownText) {
        PicturePtr picture = column == 0 ? list.rowPicture(row) : nullptr;
        if (picture)
            p.drawImage(r.left() + contentLeft(tree, row, column) + 1,
                        r.top() + (r.height() - picture->height()) / 2, drawableImage(*picture));
        p.setFont(tree.font());
        p.setPen(tree.palette().color(selected ? QPalette::HighlightedText : QPalette::Text));
        if (!place.cut)
            place.shown = cutToRoom(tree, row, column, place.room).shown;
        p.drawText(r.topLeft() + QPoint(place.x, place.y), place.shown);
    }
    if (text)
        drawCellPicture(p, r.topLeft(), *text);

    p.setPen(QColor(200, 200, 200));
    if (list.gridVertical())
        p.drawLine(r.right(), r.top(), r.right(), r.bottom());
    if (list.gridHorizontal())
        p.drawLine(r.left(), r.bottom(), r.right(), r.bottom());
}

void paintArrow(const ListBoxTree& tree, QPainter& p, int32_t row) {
    QRect a = tree.arrowRect(row);
    QPointF c = QRectF(a).center();
    QPainterPath path;
    if (tree.list.expanded(row)) {
        path.moveTo(c + QPointF(-4, -2));
        path.lineTo(c + QPointF(4, -2));
        path.lineTo(c + QPointF(0, 3));
    } else {
        path.moveTo(c + QPointF(-2, -4));
        path.lineTo(c + QPointF(3, 0));
        path.lineTo(c + QPointF(-2, 4));
    }
    path.closeSubpath();
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.fillPath(path, QColor(90, 90, 90));
    p.restore();
}

} // namespace ListBoxPainting
