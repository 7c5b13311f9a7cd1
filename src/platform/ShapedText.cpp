#include "platform/ShapedText.h"
#include "platform/ControlImpl.h"
#include "platform/FittedText.h"
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTextLayout>
#include <cmath>
#include <limits>
#include <tuple>
#include <unordered_map>

namespace {

// Enough for every text of a few lists and canvases; past it the old layouts go together.
constexpr size_t MaxShaped = 4096;

struct Key {
    std::string family;
    int32_t size;
    bool bold;
    QString text;
    bool operator==(const Key& o) const {
        return std::tie(size, bold, text, family) == std::tie(o.size, o.bold, o.text, o.family);
    }
};

struct KeyHash {
    size_t operator()(const Key& k) const {
        const size_t h = qHash(k.text) ^ std::hash<std::string>()(k.family);
        return h ^ (static_cast<size_t>(k.size) << 1) ^ static_cast<size_t>(k.bold);
    }
};

using ShapedTexts = std::unordered_map<Key, ShapedText, KeyHash>;

ShapedTexts& shapedTexts() {
    static ShapedTexts shaped;
    return shaped;
}

// Forgets the layouts when the application's default font changes.
class FontWatch : public QObject {
  public:
    using QObject::QObject;
    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() == QEvent::ApplicationFontChange)
            shapedTexts().clear();
        return QObject::eventFilter(object, event);
    }
};

bool watched = false;

void forgetShapedTexts() {
    shapedTexts().clear();
    watched = false;
}

// Layouts hold the application's fonts: they go when the application's default font changes,
// and before the application takes its fonts down at its end.
void watchTheApplication() {
    if (watched || !qGuiApp)
        return;
    watched = true;
    qAddPostRoutine(forgetShapedTexts);
    qGuiApp->installEventFilter(new FontWatch(qGuiApp));
}

} // namespace

// Sizes are pixels, as for the controls' fonts: a text drawn here at a list's or label's size is
// the size of that control's own text.
QFont contextFont(const std::string& family, int32_t size, bool bold) {
    QFont f = layoutFont(size, bold);
    if (!family.empty())
        f.setFamily(QString::fromLatin1(family.c_str()));
    return f;
}

ShapedText& shapedText(const std::string& family, int32_t size, bool bold, const QString& text) {
    ShapedTexts& shaped = shapedTexts();
    Key key{family, size, bold, text};
    auto found = shaped.find(key);
    if (found != shaped.end())
        return found->second;
    if (shaped.size() >= MaxShaped)
        shaped.clear();
    watchTheApplication();
    QTextLayout layout(text, contextFont(family, size, bold));
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(std::numeric_limits<int>::max() / 2);
    layout.endLayout();
    ShapedText s;
    s.runs = layout.glyphRuns();
    s.ascent = line.ascent();
    s.advance = line.horizontalAdvance();
    return shaped.emplace(std::move(key), std::move(s)).first->second;
}

int inkEnd(ShapedText& shaped) {
    if (shaped.inkEnd)
        return *shaped.inkEnd;
    // Room around the line for letters that reach past their advance or line; the baseline on a
    // whole pixel, as where the text is drawn.
    const int ascent = static_cast<int>(std::ceil(shaped.ascent));
    const int margin = 2 * ascent + 2;
    QImage image(static_cast<int>(std::ceil(shaped.advance)) + 2 * margin, ascent + 2 * margin,
                 QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        for (const QGlyphRun& run : shaped.runs)
            painter.drawGlyphRun(QPointF(margin, margin + ascent - shaped.ascent), run);
    }
    const InkColumns ink = inkColumns(image);
    const int end = ink.first < ink.end ? ink.end - margin : 0;
    shaped.inkEnd = end;
    return end;
}
