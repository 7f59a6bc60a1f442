#include "widgets/elidedlabel.h"

#include <algorithm>

#include <QEvent>
#include <QFontMetrics>
#include <QHash>
#include <QList>
#include <QRegularExpression>
#include <QTextDocument>

namespace {
const QChar kEllipsis(0x2026);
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
        return;
    }
    const QString cut = fm.elidedText(m_plain, Qt::ElideRight, qMax(0, room));
    setToolTip(m_toolTip.isEmpty() ? m_plain : m_toolTip);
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
