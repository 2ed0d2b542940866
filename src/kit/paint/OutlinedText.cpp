/*
 * Lays text out at one fixed font size, then scales it to the wanted size and shrinks it further
 * if the item is too small. Measure and MeasureHeight derive the implicit size from that layout,
 * while Paint flows the text again into the item's real box. Both work on a Lines value, a copy of
 * the properties taken by Now, so painting needs nothing from the item and can run on another
 * thread. Lengths inside the layout are in units of LayoutSize; multiplying by size / LayoutSize
 * turns them into the item's units.
 */
#include "kit/paint/OutlinedText.h"

#include "kit/Kit.h"
#include "kit/paint/LetterStamp.h"
#include "kit/text/Markup.h"

#include <QGlyphRun>
#include <QPainter>
#include <QTextLayout>
#include <QtMath>

namespace corvana {
namespace {

/// All text is laid out at this one size and scaled, so that a single font serves every heading.
constexpr int LayoutSize = 48;
constexpr qreal LineHeight = LayoutSize * 1.18;
constexpr qreal Baseline = LayoutSize * 0.93;
constexpr qreal EndlessLine = 1e6;
constexpr qreal ShrinkSteps = 32;

bool IsEmoji(const QGlyphRun& run)
{
    // Emoji bring their own colours, so they are drawn as glyphs, without outline or stamp.
    return run.rawFont().familyName().contains("Emoji");
}

} // namespace

OutlinedText::OutlinedText(QQuickItem* parent) : CachedItem(parent)
{
    // These are the properties that change the implicit size; Measure also asks for the repaint.
    for (auto signal : {&OutlinedText::textChanged, &OutlinedText::sizeChanged, &OutlinedText::flowChanged})
        connect(this, signal, this, &OutlinedText::Measure);
}

void OutlinedText::componentComplete()
{
    CachedItem::componentComplete();
    // Measure does nothing until now, so properties set during creation cost one layout instead of
    // one each.
    Measure();
}

void OutlinedText::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    CachedItem::geometryChange(newGeometry, oldGeometry);
    // Only wrapped text changes its height with the width. Testing the width also stops the loop
    // when the new implicit height comes back as a geometry change.
    if (wrap_ && isComponentComplete() && newGeometry.width() != oldGeometry.width())
        MeasureHeight();
}

OutlinedText::Lines OutlinedText::Now() const
{
    return {text_, size_, wrap_, tagged_, color_, outlineColor_, alignment_, size()};
}

void OutlinedText::Measure()
{
    if (!isComponentComplete())
        return;
    QTextLayout layout;
    const Lines lines = Now();
    const qreal letters = lines.Flow(layout, EndlessLine).width() * size_ / LayoutSize;
    // At size 24, a layout 240 wide gives 120, plus 2.872 of outline on each side: 126 after
    // rounding up. Text without width gets no outline either.
    const qreal natural = letters > 0 ? qCeil(letters + 2 * lines.Outline()) : 0;
    setImplicitWidth(maxWidth_ > 0 ? std::min(natural, maxWidth_) : natural);
    // Comes after the width, since wrapping depends on width(), which may follow the implicit one.
    MeasureHeight();
    update();
}

void OutlinedText::MeasureHeight()
{
    const Lines lines = Now();
    // A plain single line needs no layout: at size 24 it takes 28.32 plus 2.872, rounded up to 32.
    qreal height = LineHeight;
    if (wrap_ || tagged_ || text_.contains('\n')) {
        QTextLayout layout;
        const qreal room = width() - 2 * lines.Outline();
        // The extra unit matches the one in FlowToFit, so that both break lines alike. Without any
        // room yet, the text counts as unwrapped.
        height = lines.Flow(layout, wrap_ && room > 0 ? room * LayoutSize / size_ + 1 : EndlessLine).height();
    }
    setImplicitHeight(qCeil(height * size_ / LayoutSize + lines.Outline()));
}

QRectF OutlinedText::PaintedRect() const
{
    // Accents, tails and the shadow may reach out of the line.
    const qreal reach = qCeil(Now().Outline() + size_ / 8 + std::max(0.0, size_ - height()) / 2);
    return boundingRect().adjusted(-2, -reach, 2, reach);
}

QByteArray OutlinedText::LookKey() const
{
    // FlowToFit divides by the size, so a size of zero must count as nothing to draw.
    return text_.isEmpty() || size_ <= 0 ? QByteArray()
                                         : KeyOf(text_, size_, wrap_, tagged_, color_, outlineColor_, alignment_);
}

void OutlinedText::Paint(QPainter& painter) const
{
    Now().Paint(painter);
}

std::function<void(QPainter&)> OutlinedText::PaintElsewhere() const
{
    return [lines = Now()](QPainter& painter) { lines.Paint(painter); };
}

qreal OutlinedText::Lines::Outline() const
{
    return 1 + size * 0.078;
}

QSizeF OutlinedText::Lines::Flow(QTextLayout& layout, qreal room) const
{
    QFont font(Kit::FontFamily);
    font.setPixelSize(LayoutSize);
    font.setWeight(QFont::ExtraBold);
    // The outline would close the gaps between words.
    font.setWordSpacing(LayoutSize * 0.14);
    font.setHintingPreference(QFont::PreferNoHinting);
    QTextOption option;
    // A word wider than the room stays whole and overruns it; FlowToFit then shrinks the text.
    option.setWrapMode(QTextOption::WordWrap);
    option.setUseDesignMetrics(true);
    layout.setFont(font);
    layout.setTextOption(option);
    layout.setCacheEnabled(true);
    // One character replaces another, so positions still match the spans that Paint counts
    // through.
    layout.setText((tagged ? Markup::ToPlain(text) : QString(text)).replace('\n', QChar::LineSeparator));

    QSizeF extent(0, 0);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(room);
        // Lines hang from the left, the middle or the right of x = 0.
        const qreal length = line.naturalTextWidth();
        const qreal x = alignment == Qt::AlignLeft ? 0 : alignment == Qt::AlignRight ? -length : -length / 2;
        // Puts baselines at 44.64, 101.28 and so on, whatever the ascent of a line's fonts.
        line.setPosition({x, extent.height() + Baseline - line.ascent()});
        extent = {std::max(extent.width(), length), extent.height() + LineHeight};
    }
    layout.endLayout();
    return extent;
}

qreal OutlinedText::Lines::FlowToFit(QTextLayout& layout, QSizeF& extent) const
{
    const QSizeF room = QSizeF(std::max(1.0, box.width() - 2 * Outline()), box.height()) * LayoutSize / size;
    qreal shrink = 1;
    extent = Flow(layout, wrap ? room.width() + 1 : EndlessLine);
    // Smaller letters leave more room in a line, so each step flows the text again in a wider
    // room. This ends at about 0.4, even if the text is still too high.
    while (wrap && layout.lineCount() > 1 && extent.height() * shrink > room.height() && shrink > 0.4) {
        shrink -= 0.06;
        extent = Flow(layout, room.width() / shrink);
    }
    if (extent.width() * shrink <= room.width())
        return shrink;
    // In steps, so that a number whose digits change keeps its size and its stamps.
    return std::max(1, qFloor(ShrinkSteps * room.width() / extent.width())) / ShrinkSteps;
}

void OutlinedText::Lines::Paint(QPainter& painter) const
{
    QTextLayout layout;
    QSizeF extent;
    const qreal shrink = FlowToFit(layout, extent);
    const qreal zoom = shrink * size / LayoutSize;
    const qreal anchor = alignment == Qt::AlignLeft    ? Outline()
                         : alignment == Qt::AlignRight ? box.width() - Outline()
                                                       : box.width() / 2;
    painter.translate(anchor, (box.height() - extent.height() * zoom) / 2);
    painter.scale(zoom, zoom);

    if (outlineColor.alpha() > 0) {
        // Print scales the reach by zoom, so it is divided out here. The outline thins with the
        // text only down to three quarters of its width.
        const LetterStamp ink{outlineColor, Outline() * std::max(shrink, 0.75) / zoom};
        // All outlines go first, so that none covers a neighbouring letter's face.
        for (const QGlyphRun& run : layout.glyphRuns()) {
            if (!IsEmoji(run))
                ink.Print(painter, run);
        }
    }

    painter.setPen(color);
    int start = 0;
    for (const Markup::Span& span : tagged ? Markup::Parse(text) : std::vector{Markup::Span{.text = text}}) {
        const LetterStamp face{span.color.isValid() ? span.color : color};
        const int length = static_cast<int>(span.text.size());
        for (const QGlyphRun& run : layout.glyphRuns(start, length)) {
            if (IsEmoji(run))
                painter.drawGlyphRun({}, run);
            else
                face.Print(painter, run);
        }
        start += length;
    }
}

} // namespace corvana
