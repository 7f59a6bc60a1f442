#include "widgets/elidedlabel.h"

#include <algorithm>

#include <QEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QGuiApplication>
#include <QHash>
#include <QHelpEvent>
#include <QList>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QScreen>
#include <QTextDocument>
#include <QToolTip>
#include <QVBoxLayout>

namespace {
const QChar kEllipsis(0x2026);
// Dark text on the pale tool-tip yellow: a contrast of about 19:1.
const QString kPaleBackground = QStringLiteral("#ffffdc");
const QString kDarkText = QStringLiteral("#000000");
const QString kBorder = QStringLiteral("#767676");
// The box's text width, less where the screen is narrower.
constexpr int kBoxTextWidth = 420;
}

QString readableToolTipStyle()
{
    return QStringLiteral("QToolTip { color: %1; background-color: %2; border: 1px solid %3; padding: 2px; }")
        .arg(kDarkText, kPaleBackground, kBorder);
}

ElidedLabel::ElidedLabel(QWidget *parent)
    : QLabel(parent)
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

void ElidedLabel::setFullText(const QString &text, const QString &toolTip)
{
    // Set each second with the same text: nothing to lay out again.
    if (text == m_full && toolTip == m_toolTip && QLabel::text() == m_shown)
        return;
    m_full = text;
    m_toolTip = toolTip;
    m_prefix.clear();
    m_colour.clear();
    static const QRegularExpression coloured(QStringLiteral("^([^<]*)<font color=([#\\w]+)>([^<]*)</font>$"));
    const QRegularExpressionMatch m = coloured.match(text);
    if (m.hasMatch()) {
        m_colour = m.captured(2);
        QTextDocument doc;
        doc.setHtml(m.captured(1));
        m_prefix = doc.toPlainText();
        doc.setHtml(m.captured(3));
        m_plain = m_prefix + doc.toPlainText();
    } else if (Qt::mightBeRichText(text)) {
        QTextDocument doc;
        doc.setHtml(text);
        m_plain = doc.toPlainText();
    } else {
        m_plain = text;
    }
    // Whole until the layout has given the label its room for this text: the fit follows
    // from the resize, or from the queued call where the size stays.
    QLabel::setTextFormat(Qt::AutoText);
    QLabel::setText(m_full);
    m_shown = m_full;
    setToolTip(m_toolTip);
    m_cut = false;
    markMore();
    updateGeometry();
    if (!m_fitQueued) {
        m_fitQueued = true;
        QMetaObject::invokeMethod(this, [this] {
            m_fitQueued = false;
            fit();
        }, Qt::QueuedConnection);
    }
}

QSize ElidedLabel::sizeHint() const
{
    ensurePolished();
    const QMargins frame = contentsMargins();
    const int m = 2 * margin();
    return QSize(fontMetrics().horizontalAdvance(m_plain) + frame.left() + frame.right() + m + 1,
                 QLabel::sizeHint().height());
}

QSize ElidedLabel::minimumSizeHint() const
{
    ensurePolished();
    const QMargins frame = contentsMargins();
    const int least = fontMetrics().horizontalAdvance(m_plain.left(3) + kEllipsis);
    return QSize(qMin(sizeHint().width(), least + frame.left() + frame.right() + 2 * margin() + 1),
                 QLabel::minimumSizeHint().height());
}

void ElidedLabel::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    fit();
}

void ElidedLabel::showEvent(QShowEvent *event)
{
    QLabel::showEvent(event);
    fit();
}

void ElidedLabel::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        fit();
}

void ElidedLabel::fit()
{
    // A hidden label has no room yet: it keeps its whole text until it is shown.
    if (!isVisible())
        return;
    const int room = contentsRect().width() - 2 * margin();
    const QFontMetrics fm = fontMetrics();
    if (m_plain.isEmpty() || fm.horizontalAdvance(m_plain) <= room) {
        QLabel::setTextFormat(Qt::AutoText);
        QLabel::setText(m_full);
        m_shown = m_full;
        setToolTip(m_toolTip);
        m_cut = false;
        markMore();
        return;
    }
    const QString cut = fm.elidedText(m_plain, Qt::ElideRight, qMax(0, room));
    setToolTip(m_toolTip.isEmpty() ? m_plain : m_toolTip);
    m_cut = true;
    markMore();
    if (m_colour.isEmpty()) {
        QLabel::setTextFormat(Qt::PlainText);
        QLabel::setText(cut);
        m_shown = cut;
        return;
    }
    // The coloured part keeps its colour as far as it is shown.
    const QString shown = cut.endsWith(kEllipsis) ? cut.chopped(1) : cut;
    QString html;
    if (shown.size() <= m_prefix.size()) {
        html = shown.toHtmlEscaped() + kEllipsis;
    } else {
        html = m_prefix.toHtmlEscaped() + QStringLiteral("<font color=") + m_colour + QLatin1Char('>')
            + shown.mid(m_prefix.size()).toHtmlEscaped() + kEllipsis + QStringLiteral("</font>");
    }
    QLabel::setTextFormat(Qt::RichText);
    QLabel::setText(html);
    m_shown = html;
}

QString ElidedLabel::wholeText() const
{
    return m_toolTip.isEmpty() ? m_plain : m_toolTip;
}

bool ElidedLabel::hasMore() const
{
    return !m_plain.isEmpty() && (m_cut || (!m_toolTip.isEmpty() && m_toolTip != m_plain));
}

void ElidedLabel::markMore()
{
    if (hasMore())
        setCursor(Qt::PointingHandCursor);
    else
        unsetCursor();
    if (!m_box)
        return;
    if (!hasMore()) {
        m_box->close();
        return;
    }
    // An open box follows the new text.
    if (auto *text = m_box->findChild<QLabel *>(QStringLiteral("wholeText"))) {
        text->setText(wholeText());
        m_box->adjustSize();
    }
}

QFrame *ElidedLabel::showWholeText()
{
    if (!hasMore())
        return nullptr;
    if (m_box)
        m_box->close();
    // A child of the label, so that it goes with it; its own sheet sets every colour.
    auto *box = new QFrame(this, Qt::Popup);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setObjectName(QStringLiteral("wholeTextBox"));
    box->setStyleSheet(QStringLiteral("QFrame#wholeTextBox { background-color: %1; border: 1px solid %2; }"
                                      "QLabel#wholeText { color: %3; background-color: %1; border: none;"
                                      " font-size: 12px; }")
                           .arg(kPaleBackground, kBorder, kDarkText));
    auto *text = new QLabel(box);
    text->setObjectName(QStringLiteral("wholeText"));
    text->setTextFormat(Qt::PlainText);
    text->setText(wholeText());
    text->setWordWrap(true);
    text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(8, 6, 8, 6);
    layout->addWidget(text);

    const QPoint at = mapToGlobal(QPoint(0, 0));
    QScreen *screen = QGuiApplication::screenAt(at);
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    text->setFixedWidth(qMin(kBoxTextWidth, area.width() - 40));
    box->adjustSize();
    // Above the label, kept on the screen.
    QPoint place(at.x(), at.y() - box->height() - 2);
    place.setX(qBound(area.left(), place.x(), area.right() + 1 - box->width()));
    if (place.y() < area.top())
        place.setY(at.y() + height() + 2);
    box->move(place);
    box->show();
    m_box = box;
    return box;
}

bool ElidedLabel::event(QEvent *event)
{
    // The whole text wraps in the tool tip, whatever its length.
    if (event->type() == QEvent::ToolTip && !toolTip().isEmpty()) {
        const auto *help = static_cast<QHelpEvent *>(event);
        // Rich text wraps; the table keeps a long text's lines as wide as the box's. The
        // tip's font comes from the style sheets: room to spare for a line that fits.
        const QFontMetrics fm(QToolTip::font());
        const int width = qMin(fm.horizontalAdvance(toolTip()) + 4 * fm.averageCharWidth(), kBoxTextWidth);
        QToolTip::showText(help->globalPos(),
                           QStringLiteral("<table width=%1><tr><td>%2</td></tr></table>")
                               .arg(QString::number(width), toolTip().toHtmlEscaped()),
                           this);
        return true;
    }
    return QLabel::event(event);
}

void ElidedLabel::mousePressEvent(QMouseEvent *event)
{
    m_pressed = event->button() == Qt::LeftButton;
    QLabel::mousePressEvent(event);
}

void ElidedLabel::mouseReleaseEvent(QMouseEvent *event)
{
    const bool click = m_pressed && event->button() == Qt::LeftButton && rect().contains(event->pos());
    m_pressed = false;
    QLabel::mouseReleaseEvent(event);
    if (click) {
        QToolTip::hideText();
        showWholeText();
    }
}

void shareWidth(const QList<ElidedLabel *> &labels, int width)
{
    QList<ElidedLabel *> open = labels;
    QHash<ElidedLabel *, int> given;
    int left = qMax(0, width);
    // The narrowest first: whoever fits in an equal share keeps its whole width.
    std::sort(open.begin(), open.end(),
              [](ElidedLabel *a, ElidedLabel *b) { return a->sizeHint().width() < b->sizeHint().width(); });
    while (!open.isEmpty()) {
        const int share = left / open.size();
        ElidedLabel *narrowest = open.first();
        const int wants = narrowest->sizeHint().width();
        if (wants > share) {
            for (int i = 0; i < open.size(); ++i)
                given[open.at(i)] = share + (i < left % open.size() ? 1 : 0);
            break;
        }
        given[narrowest] = wants;
        left -= wants;
        open.removeFirst();
    }
    for (ElidedLabel *label : labels) {
        const int w = given.value(label);
        if (label->minimumWidth() != w || label->maximumWidth() != w)
            label->setFixedWidth(w);
    }
}
